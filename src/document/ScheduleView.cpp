/*
 * Keeps the schedule's rows and the sorted and filtered views of them that the grid shows. Each
 * written row is normalised into a Stored record in a deque indexed by id, and m_natural lists the
 * ids in writing order. Each Order holds its own id list, sorted by its field keys. The view reads
 * the filter order when one is built, else the current order, else m_natural, and it maps list
 * positions to rows, mirroring runs of equal keys when descending. Every write first settles the
 * orders: shown ones are brought up to date, and hidden ones are marked stale at the logical clock
 * and later rebuilt by Freshen from placement stamps. Listeners hear RowsChanging before and
 * RowsChanged after each visible change, except while a batch is open.
 */
#include "document/ScheduleView.h"

#include "base/TextUtils.h"
#include "base/Utf8.h"
#include "document/CreationSort.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <stdexcept>

namespace tallivoranda::document {

namespace {

// Must follow the ScheduleField enumerators, because ScheduleFieldName indexes this by enum value
// and ScheduleFieldIndex returns a position here as a field number.
constexpr const char* FieldNames[ScheduleFieldCount] = { "Status", "RoundNo", "GameNo", "Day",
    "Date", "Time", "IntTime", "Location", "HomeTeam", "AwayTeam" };
// SetOrderBy names its orders with this prefix plus the field list, with semicolons turned to
// underscores: "Date;IntTime" becomes "@ORDERBY_Date_IntTime".
const std::string OrderPrefix = "@ORDERBY_";
// The filter order carries this name; it is made by BuildFilter and erased by DropFilter.
const std::string FilterOrderName = "@FILTER_INDEX";

// Compares byte by byte, ignoring case. The length test comes first because the three-iterator
// std::equal would read past the end of a shorter b. The unsigned char cast keeps bytes above 127
// inside toupper's domain.
bool SameText(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x))
            == std::toupper(static_cast<unsigned char>(y));
    });
}

// The appended ';' flushes the last name too. Names are trimmed, and empty ones are skipped, so "
// Date ; ;IntTime;" gives {"Date", "IntTime"}.
std::vector<std::string> SplitFields(const std::string& fields)
{
    std::vector<std::string> names;
    std::string name;
    for (const char c : fields + ';') {
        if (c == ';') {
            name = Trim(name);
            if (!name.empty())
                names.push_back(name);
            name.clear();
        } else {
            name += c;
        }
    }
    return names;
}

// Field numbers in list order. The first unknown name throws std::invalid_argument, and an empty
// list gives no keys, which makes an order that ties on every row.
std::vector<int> ResolveFields(const std::string& fields)
{
    std::vector<int> keys;
    for (const std::string& name : SplitFields(fields)) {
        const int key = ScheduleFieldIndex(name);
        if (key < 0) {
            std::string message = "Field '";
            message += name;
            message += "' not found";
            throw std::invalid_argument(message);
        }
        keys.push_back(key);
    }
    return keys;
}

// Blanks control characters first, so the cut by Utf8Length and Utf8Left measures the blanked
// text.
void FitText(std::string& text, std::size_t size)
{
    BlankControlCharacters(text);
    if (Utf8Length(text) > size)
        text = Utf8Left(text, size);
}

// Three-way sign. The string cases pass a compare() result with 0, which turns any magnitude into
// -1, 0 or 1.
int Sign(int64_t a, int64_t b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

const char* ScheduleFieldName(ScheduleField field)
{
    // No range check: field must be one of the enumerators.
    return FieldNames[static_cast<int>(field)];
}

std::array<ScheduleColumn, ScheduleFieldCount> DefaultScheduleColumns()
{
    const auto centred = ColumnAlignment::Center;
    return { { { "Status", 6 }, { "Round", 5, true, centred }, { "Game", 4, true, centred },
        { "Day", 3 }, { "Date", 9 }, { "Time", 7 }, { "IntTime", 0 }, { "Location", 20 },
        { "Home Team", 20 }, { "Away Team", 20 } } };
}

std::string ScheduleTimeText(std::string text)
{
    // The same blanking and 8-character limit that Stored applies to Time.
    FitText(text, 8);
    return text;
}

int ScheduleFieldIndex(const std::string& name)
{
    // The returned position is the field's enum value.
    for (int i = 0; i < ScheduleFieldCount; ++i)
        if (SameText(name, FieldNames[i]))
            return i;
    return -1;
}

// A row as stored, with the keys its date and time sort by and when it was last placed: at
// its writing, or for an order not shown, at the last change of one of that order's fields.
struct ScheduleView::Stored {
    ScheduleRow Row;
    // The date part of the timestamp of the row's full Date, taken before Date is cut to the day;
    // Date sorts by this.
    int32_t DateKey = 0;
    // The time part of IntTime's timestamp; IntTime sorts by this.
    int32_t TimeKey = 0;
    // The clock value at Append; it stays set when the row's values are replaced.
    uint64_t Placed = 0;
    // Per field, the clock value of the last replace that changed it while some order keyed on it
    // was stale; PlacedIn reads these.
    std::array<uint64_t, ScheduleFieldCount> Changed {};

    // Any IntTime passed in is ignored: IntTime is always read from the Time text after that text
    // is cut to 8 characters.
    explicit Stored(ScheduleRow row)
        : Row(std::move(row))
    {
        FitText(Row.Status, 2);
        FitText(Row.Day, 3);
        FitText(Row.Time, 8);
        FitText(Row.Location, 40);
        FitText(Row.HomeTeam, 40);
        FitText(Row.AwayTeam, 40);
        DateKey = DateTimeToTimeStamp(Row.Date).Date;
        Row.Date = DateOf(Row.Date);
        Row.IntTime = StrToTimeOrZero(Row.Time);
        TimeKey = DateTimeToTimeStamp(Row.IntTime).Time;
    }

    // Strings compare case-sensitively by bytes. Date and IntTime compare by their timestamp keys,
    // while Time compares as text, so "10:00" sorts before "9:00".
    int CompareField(const Stored& other, int field) const
    {
        const ScheduleRow& a = Row;
        const ScheduleRow& b = other.Row;
        switch (static_cast<ScheduleField>(field)) {
        case ScheduleField::Status:
            return Sign(a.Status.compare(b.Status), 0);
        case ScheduleField::RoundNo:
            return Sign(a.RoundNo, b.RoundNo);
        case ScheduleField::GameNo:
            return Sign(a.GameNo, b.GameNo);
        case ScheduleField::Day:
            return Sign(a.Day.compare(b.Day), 0);
        case ScheduleField::Date:
            return Sign(DateKey, other.DateKey);
        case ScheduleField::Time:
            return Sign(a.Time.compare(b.Time), 0);
        case ScheduleField::IntTime:
            return Sign(TimeKey, other.TimeKey);
        case ScheduleField::Location:
            return Sign(a.Location.compare(b.Location), 0);
        case ScheduleField::HomeTeam:
            return Sign(a.HomeTeam.compare(b.HomeTeam), 0);
        case ScheduleField::AwayTeam:
            return Sign(a.AwayTeam.compare(b.AwayTeam), 0);
        }
        return 0;
    }
};

// An order: its field list and its rows (ids). Only the orders the view reads are kept sorted
// as rows are written; any other goes stale, its list as it stood when it did, and catches up
// when it is shown again (Freshen).
struct ScheduleView::Order {
    std::string Name;
    std::string Fields;
    // Resolved from Fields when the order is made; Compare walks them left to right.
    std::vector<int> Keys;
    // Ids sorted by Keys while Live; a filter order holds only the rows that passed the test.
    std::vector<int> List;
    bool IsFilter = false;
    bool Live = true;
    // The clock when the order was last marked stale; Freshen treats a row as moved if PlacedIn
    // exceeds this.
    uint64_t StaleSince = 0;
};

ScheduleView::ScheduleView() = default;
ScheduleView::~ScheduleView() = default;

// Members start default-initialised, so the assignment's Tell calls reach no listeners, and the
// filter test, listeners and batch count stay empty.
ScheduleView::ScheduleView(const ScheduleView& other)
{
    *this = other;
}

ScheduleView& ScheduleView::operator=(const ScheduleView& other)
{
    if (this == &other)
        return *this;
    // Orders are copied deeply, and m_current and m_filter are remapped to the copies by position,
    // because pointers into other's orders would belong to the other view.
    Tell(&RowListener::RowsChanging, RowChange {});
    m_records = other.m_records;
    m_natural = other.m_natural;
    m_orders.clear();
    m_current = m_filter = nullptr;
    for (const auto& order : other.m_orders) {
        m_orders.push_back(std::make_unique<Order>(*order));
        if (order.get() == other.m_current)
            m_current = m_orders.back().get();
        if (order.get() == other.m_filter)
            m_filter = m_orders.back().get();
    }
    m_orderBy = other.m_orderBy;
    m_filtered = other.m_filtered;
    m_descending = other.m_descending;
    m_clock = other.m_clock;
    m_cursor = other.m_cursor;
    Tell(&RowListener::RowsChanged, RowChange {});
    return *this;
}

// ---- the view

ScheduleView::Order* ScheduleView::ViewOrder() const
{
    // A built filter takes precedence over the current order; null means the order written.
    return m_filter ? m_filter : m_current;
}

const std::vector<int>& ScheduleView::View() const
{
    const Order* order = ViewOrder();
    return order ? order->List : m_natural;
}

bool ScheduleView::Reversed() const
{
    const Order* order = ViewOrder();
    // Keyless orders are never reversed, including a filter built with no current order and a
    // field list such as ";" that resolves to no keys.
    return m_descending && order && !order->Keys.empty();
}

// The row at position i of an order's list with the one at skip left out (when skip >= 0).
const ScheduleView::Stored& ScheduleView::Skipping(
    const std::vector<int>& list, int skip, int i) const
{
    // For i at or past skip, it reads i + 1, so the list looks one shorter: [7, 3, 9] with skip 1
    // gives 7 at 0 and 9 at 1.
    return m_records[static_cast<std::size_t>(
        list[static_cast<std::size_t>(skip >= 0 && i >= skip ? i + 1 : i)])];
}

// The first position in the view's order list of the rows whose keys equal the values' (the
// row at skip left out, when skip >= 0).
int ScheduleView::RunStart(const Stored& values, int skip) const
{
    // A lower bound: the first position whose row does not sort before values. This needs a shown
    // order whose list is sorted by its keys.
    const Order& order = *ViewOrder();
    const std::vector<int>& list = order.List;
    const auto at = [&](int i) -> const Stored& { return Skipping(list, skip, i); };
    int lo = 0;
    // The skipped entry is left out of the range.
    int hi = static_cast<int>(list.size()) - (skip >= 0 ? 1 : 0);
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (Compare(at(mid), values, order) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// The run of rows with the same keys as the row at a position of the view's order list.
std::pair<int, int> ScheduleView::RunOf(int index) const
{
    const Order& order = *ViewOrder();
    const std::vector<int>& list = order.List;
    const Stored& record
        = m_records[static_cast<std::size_t>(list[static_cast<std::size_t>(index)])];
    // Equal rows sit together in a sorted list, so "equal to record" is true up to the run's end,
    // as partition_point needs.
    const auto end = std::partition_point(list.begin() + index + 1, list.end(), [&](int id) {
        return Compare(m_records[static_cast<std::size_t>(id)], record, order) == 0;
    });
    return { RunStart(record, -1), static_cast<int>(end - list.begin()) };
}

// Descending, the runs come last first, each in its ascending order: the run [start, end) of
// a list of size rows shows at the rows [size - end, size - start), which are the mirrored
// positions of the same run.
int ScheduleView::ListToRow(int index) const
{
    if (index < 0 || !Reversed())
        return index;
    const auto [start, end] = RunOf(index);
    // For 5 rows with runs [0,2) and [2,5), index 3 lies in [2,5), which shows first, at rows
    // 0..2; 5 - 5 + (3 - 2) gives row 1.
    return Count() - end + (index - start);
}

int ScheduleView::RowToList(int row) const
{
    // Out-of-range rows pass through unchanged, so operator[] then throws from at().
    if (row < 0 || row >= Count() || !Reversed())
        return row;
    // The mirrored position size - 1 - row always falls inside the run shown at that row. Row 1 of
    // the example above mirrors to 3, in [2,5), and 2 + (1 - 0) gives index 3.
    const auto [start, end] = RunOf(Count() - 1 - row);
    return start + (row - (Count() - end));
}

int ScheduleView::Count() const
{
    return static_cast<int>(View().size());
}

const ScheduleRow& ScheduleView::operator[](int row) const
{
    return m_records[static_cast<std::size_t>(View().at(static_cast<std::size_t>(RowToList(row))))]
        .Row;
}

const ScheduleRow& ScheduleView::StoredRow(int index) const
{
    return m_records[static_cast<std::size_t>(m_natural.at(static_cast<std::size_t>(index)))].Row;
}

// The first match in list order; while descending, this need not be the first match shown.
int ScheduleView::Find(int round, int game) const
{
    const std::vector<int>& view = View();
    for (std::size_t index = 0; index < view.size(); ++index) {
        const ScheduleRow& shown = m_records[static_cast<std::size_t>(view[index])].Row;
        if (shown.RoundNo == round && shown.GameNo == game)
            return ListToRow(static_cast<int>(index));
    }
    return -1;
}

void ScheduleView::SetCurrent(int row)
{
    // Rows out of range are ignored. m_cursor is stored 1-based.
    if (row >= 0 && row < Count())
        m_cursor = row + 1;
}

// ---- comparing and placing

int ScheduleView::Compare(const Stored& a, const Stored& b, const Order& order) const
{
    // Lexicographic over the order's keys; with no keys, every pair is equal.
    for (const int key : order.Keys)
        if (const int result = a.CompareField(b, key); result != 0)
            return result;
    return 0;
}

ScheduleView::Order& ScheduleView::MakeOrder(
    const std::string& name, const std::string& fields, bool isFilter)
{
    auto order = std::make_unique<Order>();
    order->Name = name;
    order->Fields = fields;
    // Resolved first, so an unknown field throws before anything is added.
    order->Keys = ResolveFields(fields);
    order->IsFilter = isFilter;
    // Other orders sort the rows in writing order with CreationSort; a filter order starts empty
    // and BuildFilter fills it.
    if (!isFilter) {
        order->List = m_natural;
        const Order& made = *order;
        CreationSort(order->List, [this, &made](int a, int b) {
            return Compare(m_records[static_cast<std::size_t>(a)],
                m_records[static_cast<std::size_t>(b)], made);
        });
    }
    m_orders.push_back(std::move(order));
    return *m_orders.back();
}

ScheduleView::Order* ScheduleView::FindOrder(const std::string& name) const
{
    for (const auto& order : m_orders)
        if (SameText(order->Name, name))
            return order.get();
    return nullptr;
}

void ScheduleView::SettleOrders()
{
    for (const auto& order : m_orders) {
        // Shown orders are freshened so that a write can place rows into them exactly. Hidden
        // orders are stamped only when they first go stale, so StaleSince keeps the earliest
        // moment.
        if (order.get() == m_current || order.get() == m_filter) {
            Freshen(*order);
        } else if (order->Live) {
            order->Live = false;
            order->StaleSince = m_clock;
        }
    }
}

uint64_t ScheduleView::PlacedIn(const Stored& record, const Order& order) const
{
    // When this order would last have placed the row: its append, or a later change of one of the
    // order's key fields.
    uint64_t stamp = record.Placed;
    for (const int key : order.Keys)
        stamp = std::max(stamp, record.Changed[static_cast<std::size_t>(key)]);
    return stamp;
}

void ScheduleView::Freshen(Order& order)
{
    if (order.Live)
        return;
    // Placing puts a row after every row with an equal key, and a change of a row's key fields
    // takes it out and places it again. So among equal keys, the rows not placed since the
    // order went stale come first, as they stood, and the others follow in the order of their
    // last placing: those sorted by that and then stably by key, merged after the first ones
    // on equal keys, give exactly the list placing would have kept.
    const uint64_t since = order.StaleSince;
    // A row not placed since then has unchanged key fields, so these stay in sorted order as they
    // stood.
    std::vector<int> kept;
    for (const int id : order.List)
        if (PlacedIn(m_records[static_cast<std::size_t>(id)], order) <= since)
            kept.push_back(id);
    std::vector<std::pair<uint64_t, int>> placed;
    // Collects both rows appended since and rows whose keys changed since; the latter were left
    // out of kept above.
    for (const int id : m_natural)
        if (const uint64_t stamp = PlacedIn(m_records[static_cast<std::size_t>(id)], order);
            stamp > since)
            placed.emplace_back(stamp, id);
    // Each clock value goes to one row's append or replace only, so stamps are distinct and this
    // sort gives one result.
    std::sort(placed.begin(), placed.end(),
        [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> arrivals;
    for (const auto& entry : placed)
        arrivals.push_back(entry.second);
    const auto less = [this, &order](int a, int b) {
        return Compare(m_records[static_cast<std::size_t>(a)],
                   m_records[static_cast<std::size_t>(b)], order)
            < 0;
    };
    // Stable, so equal keys keep their placing order, and std::merge takes from kept first on
    // ties. Kept [A] and arrivals C@3, B@5, all with one key, give [A, C, B], as placing C and
    // then B would have.
    std::stable_sort(arrivals.begin(), arrivals.end(), less);
    std::vector<int> merged;
    merged.reserve(kept.size() + arrivals.size());
    std::merge(kept.begin(), kept.end(), arrivals.begin(), arrivals.end(),
        std::back_inserter(merged), less);
    order.List = std::move(merged);
    order.Live = true;
}

// An upper bound: after every equal row. With skip, the row at skip is left out, which gives the
// index after that row's removal.
int ScheduleView::PlacePosition(const Order& order, const Stored& values, int skip) const
{
    const std::vector<int>& list = order.List;
    const auto at = [&](int i) -> const Stored& { return Skipping(list, skip, i); };
    // After every row with an equal key.
    int lo = 0;
    int hi = static_cast<int>(list.size()) - (skip >= 0 ? 1 : 0);
    // A row sorting at or after the last one goes straight to the end without a search.
    if (hi > 0 && Compare(values, at(hi - 1), order) >= 0)
        lo = hi;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (Compare(values, at(mid), order) < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

int ScheduleView::PlaceRecord(Order& order, int id)
{
    const Stored& record = m_records[static_cast<std::size_t>(id)];
    // A filter order refuses a row that fails the test and returns -1.
    if (order.IsFilter && !TestFilter(record))
        return -1;
    const int index = PlacePosition(order, record, -1);
    order.List.insert(order.List.begin() + index, id);
    return index;
}

int ScheduleView::FindInList(const std::vector<int>& list, const Order* order, int id) const
{
    // The row is searched by its stored values, so callers must look it up before changing those
    // values, as ReplaceRecord does.
    if (order && !order->Keys.empty()) {
        // The row lies among those with its key: find the first of them, then walk on.
        const Stored& record = m_records[static_cast<std::size_t>(id)];
        const auto first = std::partition_point(list.begin(), list.end(), [&](int other) {
            return Compare(m_records[static_cast<std::size_t>(other)], record, *order) < 0;
        });
        for (auto it = first; it != list.end(); ++it) {
            if (*it == id)
                return static_cast<int>(it - list.begin());
            if (Compare(m_records[static_cast<std::size_t>(*it)], record, *order) != 0)
                break;
        }
    }
    // With no keys, or when the row is not in its run, a full scan; -1 when the row is absent, as
    // for a row filtered out.
    const auto found = std::find(list.begin(), list.end(), id);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// ---- filter

bool ScheduleView::TestFilter(const Stored& record) const
{
    // With no test set, every row passes.
    return !m_filterTest || m_filterTest(record.Row);
}

void ScheduleView::BuildFilter()
{
    // Does nothing when a filter is already built.
    if (m_filter)
        return;
    const Order* base = m_current;
    // Takes the current order's fields, so later rows are placed by the same keys. Membership is
    // taken in the base list's order, which leaves the list sorted and calls the test in view
    // order.
    Order& filter = MakeOrder(FilterOrderName, base ? base->Fields : std::string(), true);
    for (const int id : base ? base->List : m_natural)
        if (TestFilter(m_records[static_cast<std::size_t>(id)]))
            filter.List.push_back(id);
    m_filter = &filter;
}

void ScheduleView::DropFilter()
{
    if (!m_filter)
        return;
    const Order* filter = m_filter;
    m_filter = nullptr;
    m_orders.erase(std::remove_if(m_orders.begin(), m_orders.end(),
                       [filter](const auto& order) { return order.get() == filter; }),
        m_orders.end());
}

void ScheduleView::SetFilterTest(std::function<bool(const ScheduleRow&)> test)
{
    // Only stored: a built filter keeps its rows, and the new test applies to later writes or to
    // the next rebuild.
    m_filterTest = std::move(test);
}

void ScheduleView::SetFiltered(bool filtered)
{
    // Unchanged settings are ignored, so a new test takes effect only after turning the filter off
    // and on.
    if (filtered == m_filtered)
        return;
    Tell(&RowListener::RowsChanging, RowChange {});
    m_filtered = filtered;
    if (filtered)
        BuildFilter();
    else
        DropFilter();
    m_cursor = View().empty() ? 0 : 1;
    Tell(&RowListener::RowsChanged, RowChange {});
}

// ---- orders

void ScheduleView::RepositionOn(int id)
{
    // An id of -1, or an id absent from the new view, gives 0 here, and the first row becomes
    // current.
    const int position = id >= 0 ? ListToRow(FindInList(View(), ViewOrder(), id)) + 1 : 0;
    m_cursor = position > 0 ? position : (View().empty() ? 0 : 1);
}

void ScheduleView::SelectOrder(Order* order, bool descending)
{
    if (order == m_current && descending == m_descending)
        return;
    // Taken as an id before the switch, because m_cursor is a row position in the old view.
    const int current
        = m_cursor > 0 ? View()[static_cast<std::size_t>(RowToList(m_cursor - 1))] : -1;
    Tell(&RowListener::RowsChanging, RowChange {});
    // A filter is built again over a new order; turned round, it shows the same rows.
    const bool refilter = m_filter != nullptr && order != m_current;
    if (refilter)
        DropFilter();
    // A hidden order was stale and skipped by SettleOrders, so it is caught up before it is shown.
    // The filter is built after m_current is set so that it copies the new order.
    if (order)
        Freshen(*order);
    m_current = order;
    m_descending = descending;
    if (refilter)
        BuildFilter();
    RepositionOn(current);
    Tell(&RowListener::RowsChanged, RowChange {});
}

void ScheduleView::SetOrderBy(const std::string& fields, bool descending)
{
    // An empty list forces ascending, so the order written is never descending.
    descending = descending && !fields.empty();
    if (fields == m_orderBy && descending == m_descending)
        return;
    if (fields.empty()) {
        m_orderBy.clear();
        SelectOrder(nullptr, false);
        return;
    }
    // Validates before any change, so unknown fields throw without side effects.
    ResolveFields(fields);
    std::string name = OrderPrefix + fields;
    std::replace(name.begin(), name.end(), ';', '_');
    // The lookup ignores case, so "date" finds the order made for "Date", and m_orderBy takes that
    // order's stored spelling.
    Order* order = FindOrder(name);
    if (!order)
        order = &MakeOrder(name, fields, false);
    m_orderBy = order->Fields;
    SelectOrder(order, descending);
}

void ScheduleView::AddOrder(const std::string& name, const std::string& fields)
{
    // Duplicate names throw regardless of case. The order stays until deleted and goes stale at
    // the next write while hidden.
    if (FindOrder(name))
        throw std::invalid_argument("Duplicate order name '" + name + "'");
    MakeOrder(name, fields, false);
}

void ScheduleView::DeleteOrder(const std::string& name)
{
    const Order* order = FindOrder(name);
    if (!order)
        return;
    // Refused because m_current or m_filter would be left pointing at a destroyed order.
    if (order == m_current || order == m_filter)
        throw std::invalid_argument("The order '" + name + "' is shown");
    m_orders.erase(std::remove_if(m_orders.begin(), m_orders.end(),
                       [order](const auto& kept) { return kept.get() == order; }),
        m_orders.end());
}

bool ScheduleView::HasOrder(const std::string& name) const
{
    return FindOrder(name) != nullptr;
}

// ---- writing rows

void ScheduleView::Clear()
{
    Tell(&RowListener::RowsChanging, RowChange {});
    m_records.clear();
    m_natural.clear();
    // m_clock keeps running, so stale orders, now empty, take in every later row when they are
    // freshened, while ids restart at 0.
    for (const auto& order : m_orders)
        order->List.clear();
    m_cursor = 0;
    Tell(&RowListener::RowsChanged, RowChange {});
}

void ScheduleView::Append(ScheduleRow row)
{
    // Normalised before anything else, so the view position below is computed from the stored
    // values.
    Stored record(std::move(row));
    SettleOrders();
    Order* view = ViewOrder();
    int viewIndex = -1;
    int shownAt = -1;
    if (!view) {
        // The order written puts the row last.
        viewIndex = shownAt = static_cast<int>(m_natural.size());
    } else if (!view->IsFilter || TestFilter(record)) {
        viewIndex = PlacePosition(*view, record, -1);
        // Descending, the row comes last of its run, which shows mirrored.
        shownAt = Reversed() ? Count() - RunStart(record, -1) : viewIndex;
    }

    const RowChange change { RowChange::Kind::Insert, shownAt, 1 };
    // A row the filter refuses is not announced.
    if (viewIndex >= 0)
        Tell(&RowListener::RowsChanging, change);
    record.Placed = ++m_clock;
    // Ids are indices into m_records.
    const int id = static_cast<int>(m_records.size());
    m_records.push_back(std::move(record));
    m_natural.push_back(id);
    for (const auto& order : m_orders) {
        // Stale orders skip the row; Freshen takes it in later through its Placed stamp.
        if (!order->Live)
            continue;
        if (order.get() != view)
            PlaceRecord(*order, id);
        else if (viewIndex >= 0)
            order->List.insert(order->List.begin() + viewIndex, id);
    }
    // The new row becomes current, or the first row when the filter refused it.
    m_cursor = shownAt >= 0 ? shownAt + 1 : (View().empty() ? 0 : 1);
    if (shownAt >= 0)
        Tell(&RowListener::RowsChanged, change);
}

void ScheduleView::Replace(int row, ScheduleRow values)
{
    // A bad row throws from at() before anything changes. The cursor is set first so that, when
    // the view keeps its place, ReplaceRecord reports the change at this row.
    const int id = View().at(static_cast<std::size_t>(RowToList(row)));
    m_cursor = row + 1;
    ReplaceRecord(id, std::move(values));
}

void ScheduleView::ReplaceStored(int index, ScheduleRow values)
{
    const int id = m_natural.at(static_cast<std::size_t>(index));
    // Makes the row's position in the view current, or the first row when the view does not show
    // it.
    RepositionOn(id);
    ReplaceRecord(id, std::move(values));
}

void ScheduleView::ReplaceRecord(int id, ScheduleRow values)
{
    // The new values are normalised like any written row. Live orders whose key fields differ are
    // re-placed now, and stale ones only get stamps.
    const Stored fresh(std::move(values));
    Stored& record = m_records[static_cast<std::size_t>(id)];
    SettleOrders();
    const auto changes = [&](const Order& order) {
        return std::any_of(order.Keys.begin(), order.Keys.end(),
            [&](int key) { return record.CompareField(fresh, key) != 0; });
    };
    std::vector<Order*> affected;
    for (const auto& order : m_orders)
        if (order->Live && changes(*order))
            affected.push_back(order.get());
    Order* view = ViewOrder();
    // The view moves only if its own keys change; the order written never moves a row.
    const bool moves = view && std::find(affected.begin(), affected.end(), view) != affected.end();
    int fromRow = m_cursor - 1;
    int viewIndex = -1; // in the view's order list
    int toRow = -1;
    if (moves) {
        const int index = FindInList(view->List, view, id);
        if (index >= 0)
            fromRow = ListToRow(index);
        if (!view->IsFilter || TestFilter(fresh)) {
            // Computed with the row's old slot skipped, which gives the index that the insert
            // after the erase below expects.
            viewIndex = PlacePosition(*view, fresh, index);
            // A row entering the filter makes the view one row longer.
            const int size = Count() + (index >= 0 ? 0 : 1);
            toRow = Reversed() ? size - 1 - RunStart(fresh, index) : viewIndex;
        }
    }

    // A change a view sees: the row moved (or left a filtered view), and its values changed.
    const bool leaves = moves && viewIndex < 0 && fromRow >= 0;
    const bool shifts = moves && viewIndex >= 0 && toRow != fromRow;
    if (leaves)
        Tell(&RowListener::RowsChanging, RowChange { RowChange::Kind::Remove, fromRow, 1 });
    else if (shifts)
        Tell(&RowListener::RowsChanging, RowChange { RowChange::Kind::Move, fromRow, 1, toRow });

    // One stamp for the whole replace, given only to the changed key fields of stale orders.
    const uint64_t stamp = ++m_clock;
    for (const auto& order : m_orders) {
        if (order->Live)
            continue;
        for (const int key : order->Keys)
            if (record.CompareField(fresh, key) != 0)
                record.Changed[static_cast<std::size_t>(key)] = stamp;
    }
    // Erased while the record still holds its old values, because FindInList searches by key.
    for (Order* order : affected) {
        const int index = FindInList(order->List, order, id);
        if (index >= 0)
            order->List.erase(order->List.begin() + index);
    }
    // Placed and Changed stay as they were; only the values and their keys are replaced.
    record.Row = fresh.Row;
    record.DateKey = fresh.DateKey;
    record.TimeKey = fresh.TimeKey;
    for (Order* order : affected) {
        if (order != view)
            PlaceRecord(*order, id);
        else if (viewIndex >= 0)
            order->List.insert(order->List.begin() + viewIndex, id);
    }
    if (moves)
        m_cursor = toRow >= 0 ? toRow + 1 : (View().empty() ? 0 : 1);

    if (leaves) {
        Tell(&RowListener::RowsChanged, RowChange { RowChange::Kind::Remove, fromRow, 1 });
    } else {
        if (shifts)
            Tell(&RowListener::RowsChanged, RowChange { RowChange::Kind::Move, fromRow, 1, toRow });
        // The Update is reported at the new row when the row moved, else at the current row.
        const int shown = moves ? toRow : fromRow;
        if (shown >= 0)
            Tell(&RowListener::RowsChanged,
                RowChange { RowChange::Kind::Update, shown, 1, shown, -1 });
    }
}

void ScheduleView::AddListener(RowListener* listener) const
{
    // Null and already-added listeners are ignored.
    if (listener
        && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void ScheduleView::RemoveListener(RowListener* listener) const
{
    m_listeners.erase(
        std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void ScheduleView::BeginBatch()
{
    // Only the outermost batch announces the reset; EndBatch decrements before telling, so its
    // RowsChanged gets through.
    if (m_batches == 0)
        Tell(&RowListener::RowsChanging, RowChange {});
    ++m_batches;
}

void ScheduleView::EndBatch()
{
    if (m_batches > 0 && --m_batches == 0)
        Tell(&RowListener::RowsChanged, RowChange {});
}

void ScheduleView::Tell(void (RowListener::*what)(const RowChange&), const RowChange& change) const
{
    // Changes inside a batch go untold; the batch's reset stands for them.
    if (m_batches > 0)
        return;
    // Works on a copy and rechecks membership, so a listener removed during a call is not called
    // afterwards.
    const std::vector<RowListener*> listeners = m_listeners;
    for (RowListener* listener : listeners)
        if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
            (listener->*what)(change);
}

} // namespace tallivoranda::document
