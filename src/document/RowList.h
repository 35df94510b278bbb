#pragma once

#include "document/Namespace.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tallivoranda::document {

// What changed in a list of rows. Rows are counted from 0.
struct RowChange {
    enum class Kind {
        Insert, // Count rows now start at First
        Remove, // the Count rows from First are gone
        Move, // the row at First now stands at To (the list's own numbering after the move)
        Update, // row First changed, in Column only, or in every column when Column is -1
        Reset, // anything else: the list is to be read again
    };
    Kind What = Kind::Reset;
    int First = 0;
    int Count = 0;
    int To = 0;
    int Column = -1;
};

// Told of every change to a list: RowsChanging before the rows change (a view's begin...),
// RowsChanged after (its end...). An update is told after only.
class RowListener {
public:
    virtual ~RowListener() = default;
    virtual void RowsChanging(const RowChange& change) = 0;
    virtual void RowsChanged(const RowChange& change) = 0;
};

// An ordered list of plain rows that tells its listeners exactly what changes. Copying copies
// the rows, never the listeners; assigning rows tells this list's own listeners one reset.
template <class Row> class RowList {
public:
    RowList() = default;
    RowList(const RowList& other)
        : m_rows(other.m_rows)
    {
    }
    RowList& operator=(const RowList& other)
    {
        if (this != &other)
            Assign(other.m_rows);
        return *this;
    }

    int Count() const { return static_cast<int>(m_rows.size()); }
    bool Empty() const { return m_rows.empty(); }
    const Row& operator[](int row) const { return m_rows.at(Index(row)); }
    const std::vector<Row>& Rows() const { return m_rows; }
    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }

    void Insert(int at, Row row)
    {
        if (at < 0 || at > Count())
            throw std::out_of_range("RowList::Insert");
        const RowChange change { RowChange::Kind::Insert, at, 1 };
        Tell(&RowListener::RowsChanging, change);
        m_rows.insert(m_rows.begin() + at, std::move(row));
        Tell(&RowListener::RowsChanged, change);
    }
    void Append(Row row) { Insert(Count(), std::move(row)); }

    void Remove(int first, int count = 1)
    {
        if (count <= 0)
            return;
        if (first < 0 || first + count > Count())
            throw std::out_of_range("RowList::Remove");
        const RowChange change { RowChange::Kind::Remove, first, count };
        Tell(&RowListener::RowsChanging, change);
        m_rows.erase(m_rows.begin() + first, m_rows.begin() + first + count);
        Tell(&RowListener::RowsChanged, change);
    }

    // Moves one row so that it stands at index to afterwards.
    void Move(int from, int to)
    {
        Index(from);
        Index(to);
        if (from == to)
            return;
        const RowChange change { RowChange::Kind::Move, from, 1, to };
        Tell(&RowListener::RowsChanging, change);
        if (from < to)
            std::rotate(m_rows.begin() + from, m_rows.begin() + from + 1, m_rows.begin() + to + 1);
        else
            std::rotate(m_rows.begin() + to, m_rows.begin() + from, m_rows.begin() + from + 1);
        Tell(&RowListener::RowsChanged, change);
    }

    // Replaces a row; column says which column changed (-1: any). Nothing is told when the row
    // is unchanged.
    void Update(int row, Row value, int column = -1)
    {
        Row& stored = m_rows.at(Index(row));
        if (stored == value)
            return;
        stored = std::move(value);
        Tell(&RowListener::RowsChanged, RowChange { RowChange::Kind::Update, row, 1, row, column });
    }

    void Assign(std::vector<Row> rows)
    {
        const RowChange change {};
        Tell(&RowListener::RowsChanging, change);
        m_rows = std::move(rows);
        Tell(&RowListener::RowsChanged, change);
    }
    void Clear() { Assign({}); }

    // Listening does not change the rows, so a const list can be listened to.
    void AddListener(RowListener* listener) const
    {
        if (listener
            && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
            m_listeners.push_back(listener);
    }
    void RemoveListener(RowListener* listener) const
    {
        m_listeners.erase(
            std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
    }

private:
    std::size_t Index(int row) const
    {
        if (row < 0 || row >= Count())
            throw std::out_of_range("RowList row");
        return static_cast<std::size_t>(row);
    }
    void Tell(void (RowListener::*what)(const RowChange&), const RowChange& change)
    {
        // A listener may leave the list while it is told.
        const std::vector<RowListener*> listeners = m_listeners;
        for (RowListener* listener : listeners)
            if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
                (listener->*what)(change);
    }

    std::vector<Row> m_rows;
    mutable std::vector<RowListener*> m_listeners;
};

} // namespace tallivoranda::document
