#pragma once

#include "base/DateTime.h"
#include "document/RowList.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tallivoranda::document {

// The columns of the schedule grid in their stored order.
enum class ScheduleField {
    Status,
    RoundNo,
    GameNo,
    Day,
    Date,
    Time,
    IntTime,
    Location,
    HomeTeam,
    AwayTeam,
};
inline constexpr int ScheduleFieldCount = 10;

// The name of a field ("HomeTeam").
const char* ScheduleFieldName(ScheduleField field);

// How the grid, the exports and the printed pages show a column: its title (the field's name
// when empty), its width in characters, whether it is shown, and its alignment.
enum class ColumnAlignment { Left, Center };
struct ScheduleColumn {
    std::string Label;
    int DisplayWidth = 0;
    bool Visible = true;
    ColumnAlignment Alignment = ColumnAlignment::Left;
};
// Every column with its usual title and width, shown.
std::array<ScheduleColumn, ScheduleFieldCount> DefaultScheduleColumns();

// A time's text as the schedule keeps it: control characters blanked, at most 8 characters.
std::string ScheduleTimeText(std::string text);

// The field a name stands for ("RoundNo", "hometeam"), regardless of case; -1 for none.
int ScheduleFieldIndex(const std::string& name);

// One game as the grid shows it. The texts are kept as stored: control characters blanked and
// cut to their column's size (Status 2, Day 3, Time 8, the names 40 characters). Date is the
// day alone; IntTime is the time of day the Time text reads as (0 when it reads as none).
struct ScheduleRow {
    std::string Status;
    int RoundNo = 0;
    int GameNo = 0;
    std::string Day;
    DateTime Date = 0;
    std::string Time;
    DateTime IntTime = 0;
    std::string Location;
    std::string HomeTeam;
    std::string AwayTeam;
    bool operator==(const ScheduleRow&) const = default;
};

// The rows of the schedule grid, as its view shows them: in the order they were written, in an
// order by a field list, or filtered, with a current row.
//
// The orders keep equal keys exactly as the grid always has: an order made over rows is a
// quicksort of them in the order they were written (CreationSort), which does not keep equal
// keys in that order; a row written while an order is shown is placed after every row with an
// equal key; and an order not shown meanwhile catches up, when shown again, as if it had
// placed every row written since. Which rows tie therefore depends on when each order was
// first made, and the grid's users see that history.
class ScheduleView {
public:
    ScheduleView();
    ~ScheduleView();
    // A copy holds the same rows, orders, filter setting and current row; the filter test and
    // the listeners stay each view's own.
    ScheduleView(const ScheduleView& other);
    ScheduleView& operator=(const ScheduleView& other);

    // ---- the view
    int Count() const;
    const ScheduleRow& operator[](int row) const;
    // The current row, -1 when the view is empty.
    int Current() const { return m_cursor - 1; }
    void SetCurrent(int row);
    // The row of the view showing a game, -1 when none does.
    int Find(int round, int game) const;
    // Every row in the order written, whatever the view.
    int StoredCount() const { return static_cast<int>(m_natural.size()); }
    const ScheduleRow& StoredRow(int index) const;

    // ---- writing rows
    // No rows; the orders stay made, empty.
    void Clear();
    // A new row, which becomes the current row (the first row when the filter refuses it).
    void Append(ScheduleRow row);
    // New values for a row of the view, which stays the current row where the view places it.
    void Replace(int row, ScheduleRow values);
    // The same for a row in the order written.
    void ReplaceStored(int index, ScheduleRow values);

    // ---- orders
    // The view's order: a field list ("Date;IntTime"), or empty for the order written. The
    // current row stays the current row. Unknown fields throw std::invalid_argument.
    //
    // Descending shows the order's keys from the greatest down; rows whose keys are all equal
    // stay in the order the ascending view shows them. The order written has no keys and is
    // never descending.
    void SetOrderBy(const std::string& fields, bool descending = false);
    const std::string& OrderBy() const { return m_orderBy; }
    bool Descending() const { return m_descending; }
    // A named order kept beside those of SetOrderBy, made now over the rows there are.
    void AddOrder(const std::string& name, const std::string& fields);
    bool HasOrder(const std::string& name) const;
    // Forgets a named order that the view does not show.
    void DeleteOrder(const std::string& name);
    // How many orders are made, the filter's included.
    int OrderCount() const { return static_cast<int>(m_orders.size()); }

    // ---- filter
    // The test of a row while filtered, called in view order as the filter is built and for a
    // row as it is written (it may carry state from row to row).
    void SetFilterTest(std::function<bool(const ScheduleRow&)> test);
    // Filters with the test (built again over the order shown), or shows every row; either way
    // the current row is the first.
    void SetFiltered(bool filtered);
    bool Filtered() const { return m_filtered; }

    // Told of every change of the view: inserted or moved rows, a changed row, or a reset for
    // an order, a filter or the rows cleared. A change of the current row alone is not told.
    void AddListener(RowListener* listener) const;
    void RemoveListener(RowListener* listener) const;

    // Many changes told as one reset: the reset begins with the outermost batch and ends with
    // it; nothing is told in between.
    void BeginBatch();
    void EndBatch();
    bool Batching() const { return m_batches > 0; }
    class Batch {
    public:
        explicit Batch(ScheduleView& view)
            : m_view(view)
        {
            m_view.BeginBatch();
        }
        ~Batch() { m_view.EndBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        ScheduleView& m_view;
    };

private:
    struct Stored;
    struct Order;

    Order* ViewOrder() const;
    const std::vector<int>& View() const;
    // Between a position in the view's order list and a row of the view: the same, except
    // while descending, where the runs of equal keys come in the reverse order.
    bool Reversed() const;
    int ListToRow(int index) const;
    int RowToList(int row) const;
    const Stored& Skipping(const std::vector<int>& list, int skip, int i) const;
    int RunStart(const Stored& values, int skip) const;
    std::pair<int, int> RunOf(int index) const;
    int Compare(const Stored& a, const Stored& b, const Order& order) const;
    Order& MakeOrder(const std::string& name, const std::string& fields, bool isFilter);
    Order* FindOrder(const std::string& name) const;
    void SettleOrders();
    void Freshen(Order& order);
    uint64_t PlacedIn(const Stored& record, const Order& order) const;
    int PlacePosition(const Order& order, const Stored& values, int skip) const;
    int PlaceRecord(Order& order, int id);
    int FindInList(const std::vector<int>& list, const Order* order, int id) const;
    bool TestFilter(const Stored& record) const;
    void BuildFilter();
    void DropFilter();
    void SelectOrder(Order* order, bool descending);
    void RepositionOn(int id);
    void ReplaceRecord(int id, ScheduleRow values);
    void Tell(void (RowListener::*what)(const RowChange&), const RowChange& change) const;

    std::deque<Stored> m_records; // by id; a cleared table starts again
    std::vector<int> m_natural; // ids in the order written
    std::vector<std::unique_ptr<Order>> m_orders;
    Order* m_current = nullptr;
    Order* m_filter = nullptr;
    std::string m_orderBy;
    bool m_filtered = false;
    bool m_descending = false;
    std::function<bool(const ScheduleRow&)> m_filterTest;
    uint64_t m_clock = 0;
    int m_cursor = 0; // 1-based in the view, 0 when empty
    mutable std::vector<RowListener*> m_listeners;
    int m_batches = 0;
};

} // namespace tallivoranda::document
