// Snapshots of the in-memory table: its stored records with the orders, the filter and the
// cursor over them, copied and put back whole.

#include "document/MemDataSetImpl.h"

#include <algorithm>
#include <unordered_map>

namespace tallivoranda::document {

// Orders refer to records by their position in the natural order, so that a restored order
// keeps equal keys exactly as they stood (a fresh sort would not). A stale order is kept stale,
// with the records' post stamps, so that bringing it up to date later gives the same list.
struct TMemDataSetSnapshot {
    struct TOrder {
        TMemIndexDef Definition; // without its list
        std::vector<int> Rows;
    };

    bool Active = false;
    int FieldDefinitions = 0;
    std::vector<TRecord> Records; // natural order
    std::vector<TOrder> Orders;
    int Current = -1; // index into Orders; -1 for the natural order
    int Filter = -1;
    std::string FilterBaseName;
    std::string IndexName;
    std::string OrderByText;
    bool Filtered = false;
    int32_t AutoInc = 0;
    TPostStamp PostClock = 0;
    int Cursor = 0;
    bool Bof = true;
    bool Eof = true;
    int DisableCount = 0;
    TDataSetState DisabledState = TDataSetState::Inactive;
};

std::shared_ptr<const TMemDataSetSnapshot> TMemDataSet::TakeSnapshot() const
{
    const TImpl& d = *m_impl;
    auto snapshot = std::make_shared<TMemDataSetSnapshot>();
    TMemDataSetSnapshot& s = *snapshot;
    s.Active = d.State != TDataSetState::Inactive;
    s.FieldDefinitions = d.Defs.Count();

    const std::vector<TRecord*> natural = d.Natural.ToVector();
    std::unordered_map<const TRecord*, int> positions;
    positions.reserve(natural.size());
    s.Records.reserve(natural.size());
    for (const TRecord* record : natural) {
        positions.emplace(record, static_cast<int>(s.Records.size()));
        s.Records.push_back(*record);
    }

    for (const auto& order : d.Indexes.Items) {
        TMemDataSetSnapshot::TOrder copy { *order, {} };
        copy.Definition.List.Clear();
        copy.Rows.reserve(order->List.Count());
        for (const TRecord* record : order->List.ToVector())
            copy.Rows.push_back(positions.at(record));
        if (order.get() == d.Indexes.Current)
            s.Current = static_cast<int>(s.Orders.size());
        if (order.get() == d.Indexes.Filter)
            s.Filter = static_cast<int>(s.Orders.size());
        s.Orders.push_back(std::move(copy));
    }
    s.FilterBaseName = d.Indexes.FilterBaseName;
    s.IndexName = d.IndexName;
    s.OrderByText = d.OrderByText;
    s.Filtered = d.FilteredFlag;
    // An insert in progress has drawn a number that its cancel would give back.
    s.AutoInc = d.AutoInc - (d.State == TDataSetState::Insert && d.DrewAutoInc ? 1 : 0);
    s.PostClock = d.PostClock;
    s.Cursor = d.Cursor;
    s.Bof = d.BofFlag;
    s.Eof = d.EofFlag;
    s.DisableCount = d.DisableCount;
    s.DisabledState = d.DisabledState;
    return snapshot;
}

void TMemDataSet::RestoreSnapshot(const TMemDataSetSnapshot& s)
{
    TImpl& d = *m_impl;
    if (s.FieldDefinitions != d.Defs.Count())
        throw DataSetError(5);

    // Built whole before anything is replaced, so that a failure leaves the table as it is.
    std::vector<std::unique_ptr<TRecord>> records;
    records.reserve(s.Records.size());
    for (const TRecord& record : s.Records)
        records.push_back(std::make_unique<TRecord>(record));
    std::vector<std::unique_ptr<TMemIndexDef>> orders;
    orders.reserve(s.Orders.size());
    for (const TMemDataSetSnapshot::TOrder& copy : s.Orders) {
        auto order = std::make_unique<TMemIndexDef>(copy.Definition);
        std::vector<TRecord*> list;
        list.reserve(copy.Rows.size());
        for (const int row : copy.Rows)
            list.push_back(records.at(static_cast<std::size_t>(row)).get());
        order->List.Assign(list);
        orders.push_back(std::move(order));
    }

    // The edit belongs to the work being undone: its events would act on rows about to go.
    d.DropBuffer();
    if (s.Active && !Active())
        Open();
    else if (!s.Active && Active())
        Close();
    const TDataSetState before = d.State;

    d.FreeRecords();
    std::vector<TRecord*> natural;
    natural.reserve(records.size());
    for (auto& record : records)
        natural.push_back(record.release());
    d.Natural.Assign(natural);
    d.Indexes.Items = std::move(orders);
    d.Indexes.Current = s.Current >= 0 ? d.Indexes.Items[s.Current].get() : nullptr;
    d.Indexes.Filter = s.Filter >= 0 ? d.Indexes.Items[s.Filter].get() : nullptr;
    d.Indexes.FilterBaseName = s.FilterBaseName;
    d.IndexName = s.IndexName;
    d.OrderByText = s.OrderByText;
    d.FilteredFlag = s.Filtered;
    d.AutoInc = s.AutoInc;
    // Stale orders and the records' stamps come back as they stood; the clock only goes on.
    d.PostClock = std::max(d.PostClock, s.PostClock);
    d.Cursor = s.Cursor;
    d.BofFlag = s.Bof;
    d.EofFlag = s.Eof;
    d.DisableCount = s.DisableCount;
    d.DisabledState = s.DisabledState;
    d.State = s.Active ? TDataSetState::Browse : TDataSetState::Inactive;

    if (d.State != before)
        d.Notify(TDataEvent::StateChange);
    if (d.State != TDataSetState::Inactive)
        d.Notify(TDataEvent::DataSetChange);
}

} // namespace tallivoranda::document
