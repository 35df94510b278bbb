/*
 * Helpers shared by the table tests: OpenTable builds and opens a table from definition texts,
 * AppendRow posts one row, and IntColumn and TextColumn read the visible rows by index without
 * moving the cursor. Three recorders capture what the table reports: its handler events, the
 * notifications an observer receives, and row-by-row changes, which are checked against a copy
 * kept in step with them. Each recorder's Take hands back its list and empties it, so a test
 * checks only what happened since its previous Take.
 */
#pragma once

#include "document/MemDataSet.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace tallivoranda::document;

// An open table with the given definition texts ("Name;type;size;required").
inline std::unique_ptr<TMemDataSet> OpenTable(
    const std::vector<std::string>& definitions, const std::string& name = "T")
{
    auto table = std::make_unique<TMemDataSet>(name);
    // The definitions are set before Open, so the opened table has these fields.
    table->SetFieldsDefinitionItems(definitions);
    table->Open();
    return table;
}

using TRowValues = std::initializer_list<std::pair<const char*, TVariant>>;

// Fields not named keep what the table and any OnNewRecord handler gave them, such as a
// counter-filled id.
inline void AppendRow(TMemDataSet& table, TRowValues values)
{
    table.Append();
    for (const auto& [name, value] : values)
        table.FieldByName(name).SetValue(value);
    table.Post();
}

// A column of the view read row by row without moving the cursor.
inline std::vector<int> IntColumn(TMemDataSet& table, const std::string& field)
{
    std::vector<int> values;
    // RowCount includes a pending inserted row, so a column read during an insert includes it too.
    for (int row = 1; row <= table.RowCount(); ++row) {
        const TVariant value = table.ValueAt(row, table.FieldByName(field));
        // A null reads as 0, so a null and a stored zero look the same here.
        values.push_back(VarIsNull(value) ? 0 : std::get<int>(value));
    }
    return values;
}

inline std::vector<std::string> TextColumn(TMemDataSet& table, const std::string& field)
{
    std::vector<std::string> values;
    for (int row = 1; row <= table.RowCount(); ++row)
        values.push_back(table.DisplayTextAt(row, table.FieldByName(field)));
    return values;
}

// Records the table's events in the order they fire.
struct TEventLog {
    std::vector<std::string> Items;

    // Replaces all thirteen handlers, dropping any set earlier; each one captures this, so the log
    // must outlive the table's use of them.
    void Wire(TMemDataSet& table)
    {
        // Makes a handler that appends its event name; the names are string literals, so the
        // stored pointers stay valid.
        auto log = [this](const char* name) {
            return [this, name](TMemDataSet&) { Items.push_back(name); };
        };
        table.BeforeInsert = log("BeforeInsert");
        table.AfterInsert = log("AfterInsert");
        table.OnNewRecord = log("OnNewRecord");
        table.BeforeEdit = log("BeforeEdit");
        table.AfterEdit = log("AfterEdit");
        table.BeforePost = log("BeforePost");
        table.AfterPost = log("AfterPost");
        table.BeforeCancel = log("BeforeCancel");
        table.AfterCancel = log("AfterCancel");
        table.BeforeDelete = log("BeforeDelete");
        table.AfterDelete = log("AfterDelete");
        table.BeforeScroll = log("BeforeScroll");
        table.AfterScroll = log("AfterScroll");
    }
    std::vector<std::string> Take() { return std::exchange(Items, {}); }
};

// Records the notifications an attached view receives.
class TRecordingView : public IDataSetObserver {
public:
    std::vector<std::string> Events;
    int UpdateRecordCalls = 0;
    std::function<void(TMemDataSet&)> OnUpdateRecord;

    void DataEvent(TMemDataSet&, TDataEvent event, TField* field) override
    {
        static const char* const names[]
            = { "FieldChange", "RecordChange", "DataSetChange", "DataSetScroll", "StateChange" };
        // The cast indexes names by the event's value, so the list has to follow TDataEvent's
        // enumerator order.
        std::string text = names[static_cast<int>(event)];
        if (field)
            text += ":" + field->FieldName();
        Events.push_back(text);
    }
    void UpdateRecord(TMemDataSet& dataSet) override
    {
        ++UpdateRecordCalls;
        // Lets a test write a pending value as a view would when the table asks it to finish
        // editing.
        if (OnUpdateRecord)
            OnUpdateRecord(dataSet);
    }
    std::vector<std::string> Take() { return std::exchange(Events, {}); }
};

// Follows the rows one by one as an item model does: keeps its own copy of one column, changes
// it as each row change says, and notes every point where the copy and the table disagree
// (before a change: the rows must still read as they were; after it: as the change says).
class TRowFollowingView : public IDataSetObserver {
public:
    TRowFollowingView(TMemDataSet& table, const std::string& field)
        : Rows(TextColumn(table, field))
        , m_field(field)
    {
    }

    std::vector<std::string> Rows;
    std::vector<std::string> Changes; // "Inserted 2", "Moved 1>3", "Reset", ...
    std::vector<std::string> Mismatches;

    void DataEvent(TMemDataSet& table, TDataEvent event, TField*) override
    {
        // Full events reread the whole column; so does a StateChange on an inactive table, because
        // closing sends only that. FieldChange updates just the cursor's row when it lies within
        // the copy.
        if (event == TDataEvent::DataSetChange || event == TDataEvent::RecordChange
            || (event == TDataEvent::StateChange && !table.Active())) {
            if (event == TDataEvent::DataSetChange)
                Changes.push_back("Reset");
            Rows = TextColumn(table, m_field);
        } else if (event == TDataEvent::FieldChange && table.RecNo() >= 1
            && table.RecNo() <= static_cast<int>(Rows.size())) {
            Rows[table.RecNo() - 1]
                = table.DisplayTextAt(table.RecNo(), table.FieldByName(m_field));
        }
    }
    void RowsChanging(TMemDataSet& table, const TRowChange& change) override
    {
        // Before any change, the table must still read as the copy has it.
        if (TextColumn(table, m_field) != Rows)
            Mismatches.push_back("before " + Describe(change));
    }
    void RowsChanged(TMemDataSet& table, const TRowChange& change) override
    {
        // The change is applied to the copy and the result compared with the table; the copy is
        // then reset to the table, so one mismatch does not carry into later checks.
        const std::vector<std::string> now = TextColumn(table, m_field);
        const auto at = [](int row) { return static_cast<std::ptrdiff_t>(row - 1); };
        switch (change.Kind) {
        case TRowChange::Inserted:
            // The copy has no text for a new row, so it is taken from the table as it now reads.
            Rows.insert(Rows.begin() + at(change.Row), now.at(change.Row - 1));
            break;
        case TRowChange::Removed:
            Rows.erase(Rows.begin() + at(change.Row));
            break;
        case TRowChange::Moved: {
            // Taken out at Row and put back at ToRow: with x, a, c, "Moved 1>3" gives a, c, x.
            const std::string moved = Rows.at(change.Row - 1);
            Rows.erase(Rows.begin() + at(change.Row));
            Rows.insert(Rows.begin() + at(change.ToRow), moved);
            break;
        }
        // Rows keep their places; any new content comes in through the reset to the table below.
        case TRowChange::Changed:
            break;
        }
        if (now != Rows)
            Mismatches.push_back("after " + Describe(change));
        Rows = now;
        Changes.push_back(Describe(change));
    }
    std::vector<std::string> Take() { return std::exchange(Changes, {}); }

private:
    std::string m_field;

    static std::string Describe(const TRowChange& change)
    {
        // Indexed by Kind, so this list has to follow the order of TRowChange's kinds.
        static const char* const kinds[] = { "Inserted", "Removed", "Moved", "Changed" };
        std::string text = std::string(kinds[change.Kind]) + " " + std::to_string(change.Row);
        if (change.Kind == TRowChange::Moved)
            text += ">" + std::to_string(change.ToRow);
        return text;
    }
};
