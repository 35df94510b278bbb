// Orders of the in-memory table: comparing records, creating orders by the table's quicksort,
// keeping them sorted, selecting the current order, the filter order and the key searches.

#include "document/MemDataSetImpl.h"

#include "document/CreationSort.h"

#include "base/Platform.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>

namespace tallivoranda::document {

namespace {

// Returns -1, 0 or 1. Example: key "AB" against "ABC" gives 0 with partialKey, since only two
// characters count, and -1 without it, since the two common bytes tie and the key is the shorter.
int CompareStrings(
    const std::string& key, const std::string& other, bool caseInsensitive, bool partialKey)
{
    // Zero-terminated byte strings compared as unsigned bytes; a partial key compares only as
    // many characters as the key has. Stored strings hold no zero byte, so the end of the
    // shorter string decides a tie in its favour.
    if (!caseInsensitive) {
        // For a whole compare the length is the longer size, so a tie on the common bytes is equal
        // only when both sizes match. For a partial key it is the key's size, so a key longer than
        // the other string ranks after it.
        const std::size_t length = partialKey ? key.size() : std::max(key.size(), other.size());
        const std::size_t common = std::min({ length, key.size(), other.size() });
        const int result = std::memcmp(key.data(), other.data(), common);
        if (result != 0)
            return result < 0 ? -1 : 1;
        if (common == length)
            return 0;
        return key.size() > common ? 1 : -1;
    }
    // Past the end of either string its byte reads as zero, so the loop ends at the first zero
    // both sides share. Only a to z are folded to upper case. Example: "abc" against "ABD" ties on
    // two bytes, then 'C' is below 'D', giving -1.
    const std::size_t limit = partialKey ? key.size() : std::numeric_limits<std::size_t>::max();
    for (std::size_t i = 0; i < limit; ++i) {
        unsigned a = i < key.size() ? static_cast<unsigned char>(key[i]) : 0u;
        unsigned b = i < other.size() ? static_cast<unsigned char>(other[i]) : 0u;
        if (caseInsensitive) {
            if (a >= 'a' && a <= 'z')
                a -= 'a' - 'A';
            if (b >= 'a' && b <= 'z')
                b -= 'a' - 'A';
        }
        if (a != b)
            return a < b ? -1 : 1;
        if (a == 0)
            return 0;
    }
    return 0;
}

// True when keys match orderFields position by position: as the whole list when leading is false,
// or as a prefix when it is true. Example: order fields {2,5,1} and keys {2,5} give true when
// leading and false otherwise.
bool SameFieldNos(const std::vector<int>& orderFields, const std::vector<int>& keys, bool leading)
{
    if (leading ? orderFields.size() < keys.size() : orderFields.size() != keys.size())
        return false;
    return std::equal(keys.begin(), keys.end(), orderFields.begin());
}

} // namespace

// The first field that differs decides, and Descending flips only that result, so equal records
// stay 0 either way; Equal kind fields never decide. Example: Integer fields with 3 against 7 give
// -1, or 1 when descending.
int CompareRecords(const TRecord& a, const TRecord& b, const TCompareSpec& spec)
{
    for (std::size_t k = 0; k < spec.Count; ++k) {
        const TCell& x = a.Cells[spec.FieldNos[k]];
        const TCell& y = b.Cells[spec.FieldNos[k]];
        int result = 0;
        switch (spec.Kinds[k]) {
        case TCompareKind::String:
            result = CompareStrings(x.Str, y.Str, spec.CaseInsensitive, spec.PartialKey);
            break;
        case TCompareKind::Integer:
            result = x.Int < y.Int ? -1 : (x.Int > y.Int ? 1 : 0);
            break;
        case TCompareKind::Float:
            result = x.Num < y.Num ? -1 : (x.Num > y.Num ? 1 : 0);
            break;
        case TCompareKind::Equal:
            break;
        }
        if (result != 0)
            return spec.Descending ? -result : result;
    }
    return 0;
}

// ---- TRecordList

int TRecordList::BlockOf(int index) const
{
    // m_starts holds each block's first overall index in rising order, and the last start not
    // above index names the block. Example: starts {0,3,7} and index 5: upper_bound stops at 7,
    // giving block 1, offset 2.
    const auto it = std::upper_bound(m_starts.begin(), m_starts.end(), index);
    return static_cast<int>(it - m_starts.begin()) - 1;
}

void TRecordList::Renumber(std::size_t fromBlock)
{
    // The first renumbered block starts right after the one before it; block 0 always starts at 0.
    int start = fromBlock == 0 ? 0 : m_starts[fromBlock - 1] + int(m_blocks[fromBlock - 1].size());
    for (std::size_t b = fromBlock; b < m_blocks.size(); ++b) {
        m_starts[b] = start;
        start += static_cast<int>(m_blocks[b].size());
    }
}

TRecord* TRecordList::operator[](int index) const
{
    const int b = BlockOf(index);
    return m_blocks[b][index - m_starts[b]];
}

void TRecordList::Insert(int index, TRecord* record)
{
    if (m_blocks.empty()) {
        m_blocks.emplace_back();
        m_starts.push_back(0);
    }
    // An index equal to the count appends to the end of the last block.
    const int b = index >= m_count ? static_cast<int>(m_blocks.size()) - 1 : BlockOf(index);
    auto& block = m_blocks[b];
    block.insert(block.begin() + (index - m_starts[b]), record);
    ++m_count;
    // A block that reaches twice BlockSize is split, the new block taking everything past
    // BlockSize. Since Assign makes blocks of at most BlockSize, no block holds 2*BlockSize
    // entries after an insert.
    if (block.size() >= 2 * BlockSize) {
        std::vector<TRecord*> upper(block.begin() + BlockSize, block.end());
        block.resize(BlockSize);
        m_blocks.insert(m_blocks.begin() + b + 1, std::move(upper));
        // The new block's start is filled in by the loop below.
        m_starts.insert(m_starts.begin() + b + 1, 0);
    }
    // Every block after b moved by one entry; block b's own start is unchanged.
    for (std::size_t k = b + 1; k < m_blocks.size(); ++k)
        m_starts[k] = m_starts[k - 1] + static_cast<int>(m_blocks[k - 1].size());
}

void TRecordList::Erase(int index)
{
    const int b = BlockOf(index);
    auto& block = m_blocks[b];
    block.erase(block.begin() + (index - m_starts[b]));
    --m_count;
    // An emptied block goes with its start, and index b then names the block that followed it.
    if (block.empty()) {
        m_blocks.erase(m_blocks.begin() + b);
        m_starts.erase(m_starts.begin() + b);
    }
    // When the erased entry was in the last block, no block follows it and nothing needs
    // renumbering.
    if (static_cast<std::size_t>(b) < m_blocks.size())
        Renumber(b);
}

void TRecordList::Clear()
{
    m_blocks.clear();
    m_starts.clear();
    m_count = 0;
}

// Linear scan by pointer over all blocks; -1 when the record is absent.
int TRecordList::IndexOf(const TRecord* record) const
{
    for (std::size_t b = 0; b < m_blocks.size(); ++b) {
        const auto& block = m_blocks[b];
        const auto it = std::find(block.begin(), block.end(), record);
        if (it != block.end())
            return m_starts[b] + static_cast<int>(it - block.begin());
    }
    return -1;
}

std::vector<TRecord*> TRecordList::ToVector() const
{
    std::vector<TRecord*> all;
    all.reserve(m_count);
    for (const auto& block : m_blocks)
        all.insert(all.end(), block.begin(), block.end());
    return all;
}

void TRecordList::Assign(const std::vector<TRecord*>& records)
{
    Clear();
    // Blocks of BlockSize entries each, the last possibly shorter. An empty vector leaves no
    // blocks at all, and Insert then creates the first one.
    for (std::size_t i = 0; i < records.size(); i += BlockSize) {
        const std::size_t end = std::min(records.size(), i + BlockSize);
        m_blocks.emplace_back(records.begin() + i, records.begin() + end);
        m_starts.push_back(static_cast<int>(i));
    }
    m_count = static_cast<int>(records.size());
}

// ---- TMemIndexDef, TMemIndexDefs

bool TMemIndexDef::Uses(int fieldNo) const
{
    return std::find(FieldNos.begin(), FieldNos.end(), fieldNo) != FieldNos.end();
}

TMemIndexDef* TMemIndexDefs::Find(const std::string& name) const
{
    // The first order, in creation order, whose name matches by SameText.
    for (const auto& item : Items)
        if (SameText(item->Name, name))
            return item.get();
    return nullptr;
}

void TMemIndexDefs::Remove(TMemIndexDef* order)
{
    // Current and Filter are cleared first, because erasing the owning pointer destroys the order
    // they may point to.
    if (Current == order)
        Current = nullptr;
    if (Filter == order)
        Filter = nullptr;
    Items.erase(std::remove_if(Items.begin(), Items.end(),
                    [order](const auto& item) { return item.get() == order; }),
        Items.end());
}

bool IsReservedIndexName(const std::string& name)
{
    return SameText(name, FilterIndexName) || SameText(name, RangeIndexName);
}

// ---- creating and keeping orders

std::vector<int> TMemDataSet::TImpl::ResolveFields(
    const std::string& fieldList, std::vector<TCompareKind>* kinds)
{
    // Field numbers come back in list order. When kinds is given, each field's compare kind is
    // appended alongside, so the two vectors line up. An empty list yields no fields, and an
    // unknown name throws.
    std::vector<int> nos;
    if (fieldList.empty())
        return nos;
    for (const std::string& name : SplitFieldList(fieldList)) {
        const int no = Defs.IndexOf(name);
        if (no < 0)
            throw TableError("Field '" + name + "' not found");
        nos.push_back(no);
        if (kinds)
            kinds->push_back(CompareKindOf(Defs[no]));
    }
    return nos;
}

TMemIndexDef& TMemDataSet::TImpl::CreateIndex(const std::string& name, const std::string& fields,
    bool descending, bool caseInsensitive, bool isFilter)
{
    // A filter order passes the same check, so FilterIndexName must not already be present.
    if (Indexes.Find(name))
        throw TableError("Duplicate index name '" + name + "'");
    auto order = std::make_unique<TMemIndexDef>();
    order->Name = name;
    order->Fields = fields;
    order->Descending = descending;
    order->CaseInsensitive = caseInsensitive;
    order->IsFilter = isFilter;
    order->FieldNos = ResolveFields(fields, &order->Kinds);
    // A non-filter order is sorted at once from the natural order by CreationSort with the
    // three-way comparator. A filter order stays empty for BuildFilter to fill with the records it
    // accepts.
    if (!isFilter) {
        std::vector<TRecord*> records = Natural.ToVector();
        const TCompareSpec spec = order->Spec();
        CreationSort(records,
            [&spec](const TRecord* a, const TRecord* b) { return CompareRecords(*a, *b, spec); });
        order->List.Assign(records);
    }
    Indexes.Items.push_back(std::move(order));
    // The reference stays valid while the order is in Items, since each order is its own heap
    // object; Remove destroys it.
    return *Indexes.Items.back();
}

void TMemDataSet::TImpl::ResolveIndexes()
{
    // Re-reads each order's field numbers and kinds from its Fields text, so the orders follow the
    // current field definitions.
    for (auto& order : Indexes.Items) {
        std::vector<TCompareKind> kinds;
        order->FieldNos = ResolveFields(order->Fields, &kinds);
        order->Kinds = std::move(kinds);
    }
}

int TMemDataSet::TImpl::PlaceRecord(TMemIndexDef& order, TRecord* record)
{
    // A filter order admits only records the filter handler accepts; -1 tells the caller the
    // record is not in it.
    if (order.IsFilter && !TestFilter(record))
        return -1;
    // The slot lies after every equal key, so the new record follows those already present.
    const int index = PlacePosition(order, *record, -1);
    order.List.Insert(index, record);
    return index;
}

void TMemDataSet::TImpl::SettleOrders()
{
    for (const auto& order : Indexes.Items) {
        // Current and Filter, which make up the view, are brought up to date. Every other live
        // order is only marked stale as of the current PostClock. An order that is already stale
        // keeps its earlier StaleSince.
        if (order.get() == Indexes.Current || order.get() == Indexes.Filter) {
            Freshen(*order);
        } else if (order->Live) {
            order->Live = false;
            order->StaleSince = PostClock;
        }
    }
}

TPostStamp TMemDataSet::TImpl::PlacedIn(const TRecord& record, const TMemIndexDef& order) const
{
    // The later of when the record was placed and when any of this order's key fields last
    // changed. Example: Placed 4 and Changed[2] 9 give 9 for an order on field 2 and 4 for an
    // order on field 3.
    TPostStamp stamp = record.Placed;
    if (!record.Changed.empty())
        for (const int no : order.FieldNos)
            if (static_cast<std::size_t>(no) < record.Changed.size())
                stamp = std::max(stamp, record.Changed[no]);
    return stamp;
}

void TMemDataSet::TImpl::StampChanges(
    TRecord& record, const TRecord& values, TPostStamp stamp) const
{
    for (const auto& order : Indexes.Items) {
        // Only stale orders need stamps, because a live order is kept up to date by taking the
        // record out and placing it again.
        if (order->Live)
            continue;
        for (const int no : order->FieldNos) {
            // A field whose new value equals the old one keeps its stamp. Changed is sized to the
            // record's cells, all zero, on first need.
            if (SameCellValue(record.Cells[no], values.Cells[no]))
                continue;
            if (record.Changed.empty())
                record.Changed.assign(record.Cells.size(), 0);
            record.Changed[no] = stamp;
        }
    }
}

void TMemDataSet::TImpl::Freshen(TMemIndexDef& order)
{
    if (order.Live)
        return;
    // Placing puts a record after every record with an equal key, and a post that changes a
    // record's key fields takes it out and places it again. So among equal keys, the records not
    // placed since the order went stale come first, as they stood, and the others follow in the
    // order of their last placing: those others sorted by that and then stably by key, merged
    // after the first ones on equal keys, give exactly the list placing would have kept.
    const TPostStamp since = order.StaleSince;
    // Records not placed since the order went stale keep their sequence from the list, which was
    // sorted when the order was last live, so they need no sort.
    std::vector<TRecord*> kept;
    kept.reserve(static_cast<std::size_t>(order.List.Count()));
    for (TRecord* record : order.List.ToVector())
        if (PlacedIn(*record, order) <= since)
            kept.push_back(record);
    std::vector<std::pair<TPostStamp, TRecord*>> placed;
    // Arrivals come from the natural order, because a record placed after the order went stale may
    // not be in its list at all.
    for (TRecord* record : Natural.ToVector())
        if (const TPostStamp stamp = PlacedIn(*record, order); stamp > since)
            placed.emplace_back(stamp, record);
    const auto byStamp = [](const auto& a, const auto& b) { return a.first < b.first; };
    // The sort is skipped when the stamps already rise.
    if (!std::is_sorted(placed.begin(), placed.end(), byStamp))
        std::sort(placed.begin(), placed.end(), byStamp);
    std::vector<TRecord*> arrivals;
    arrivals.reserve(placed.size());
    for (const auto& entry : placed)
        arrivals.push_back(entry.second);
    const TCompareSpec spec = order.Spec();
    const auto less
        = [&spec](const TRecord* a, const TRecord* b) { return CompareRecords(*a, *b, spec) < 0; };
    if (!std::is_sorted(arrivals.begin(), arrivals.end(), less))
        std::stable_sort(arrivals.begin(), arrivals.end(), less);
    std::vector<TRecord*> merged;
    merged.reserve(kept.size() + arrivals.size());
    // std::merge takes from the first range on ties, which puts kept records before arrivals with
    // the same key.
    std::merge(kept.begin(), kept.end(), arrivals.begin(), arrivals.end(),
        std::back_inserter(merged), less);
    order.List.Assign(merged);
    order.Live = true;
}

int TMemDataSet::TImpl::PlacePosition(
    const TMemIndexDef& order, const TRecord& values, int skip) const
{
    const TCompareSpec spec = order.Spec();
    const TRecordList& list = order.List;
    // With skip at zero or above, the list reads as if the entry at skip were absent: indexes from
    // skip on shift up by one. This lets a record still in the list be placed relative to the
    // others.
    auto at = [&](int i) -> const TRecord& { return *list[skip >= 0 && i >= skip ? i + 1 : i]; };
    // After every record with an equal key. Records often come in order: one comparison with
    // the last record finds the same place as the search would.
    int lo = 0;
    // One fewer entry is counted when one is skipped.
    int hi = list.Count() - (skip >= 0 ? 1 : 0);
    if (hi > 0 && CompareRecords(values, at(hi - 1), spec) >= 0)
        lo = hi;
    // Upper-bound search: lo ends at the first record that compares greater. Example: keys 1,2,2,3
    // and a value of 2. The last record is greater, so the search runs: mid 2 holds 2, so lo
    // becomes 3; mid 3 holds 3, so hi becomes 3. The result is 3, after both 2s.
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (CompareRecords(values, at(mid), spec) < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    // The index counts positions with the skipped entry left out.
    return lo;
}

int TMemDataSet::TImpl::RemoveRecord(TMemIndexDef& order, TRecord* record)
{
    // -1 when the list does not hold the record; nothing is erased then.
    const int index = FindInList(order.List, &order, record);
    if (index >= 0)
        order.List.Erase(index);
    return index;
}

int TMemDataSet::TImpl::FindInList(
    const TRecordList& list, const TMemIndexDef* order, const TRecord* record)
{
    if (order && !order->FieldNos.empty()) {
        // The record lies among those with its key: find the first of them, then walk on.
        const TCompareSpec spec = order->Spec();
        int lo = 0;
        int hi = list.Count();
        // Lower-bound search: lo ends at the first record whose key is not below the record's own.
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (CompareRecords(*list[mid], *record, spec) < 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        for (int i = lo; i < list.Count(); ++i) {
            const TRecord* candidate = list[i];
            if (candidate == record)
                return i;
            // The walk stops where the key changes. The record is then not where its key would put
            // it, as in a stale order, and the linear scan finds it.
            if (CompareRecords(*candidate, *record, spec) != 0)
                break;
        }
    }
    // Also reached with a null order or one without fields; -1 when the record is absent.
    return list.IndexOf(record);
}

int TMemDataSet::TImpl::PositionInView(const TRecord* record)
{
    // The result is a 1-based row in the view, and 0 when the view lacks the record, since
    // FindInList gives -1.
    return FindInList(View(), ViewOrder(), record) + 1;
}

void TMemDataSet::TImpl::RepositionOn(TRecord* record)
{
    const int position = record ? PositionInView(record) : 0;
    // The cursor stays on the record when the view holds it, and otherwise goes to row 1, or to 0
    // for an empty view. Bof and Eof are set together, only when the view is empty.
    Cursor = position > 0 ? position : (View().Empty() ? 0 : 1);
    BofFlag = EofFlag = View().Empty();
}

void TMemDataSet::TImpl::SelectIndex(const std::string& name, bool force)
{
    if (IsReservedIndexName(name))
        throw DataSetError(9);
    // A closed table only remembers the name, without looking it up.
    if (State == TDataSetState::Inactive) {
        IndexName = name;
        return;
    }
    Owner.CheckBrowseMode();
    const bool isCurrent = name.empty() ? Indexes.Current == nullptr
                                        : Indexes.Current && SameText(Indexes.Current->Name, name);
    // Nothing to do when this order is already selected under this name; force redoes the
    // selection anyway.
    if (!force && isCurrent && SameText(name, IndexName))
        return;
    // Taken before anything changes, so the cursor can come back to the same record in the new
    // view.
    TRecord* current = CurrentRecord();
    // A filter is built again over the new order.
    const bool refilter = Indexes.Filter != nullptr;
    // The filter order copies its base order's fields and sequence. So it is dropped now and built
    // again over the new base after the switch.
    if (refilter)
        DropFilter();
    TMemIndexDef* target = name.empty() ? nullptr : Indexes.Find(name);
    // A stale order is brought up to date before it becomes the view.
    if (target)
        Freshen(*target);
    Indexes.Current = target;
    IndexName = target ? target->Name : std::string();
    if (refilter)
        BuildFilter();
    RepositionOn(current);
    Notify(TDataEvent::DataSetChange);
    // By the time an unknown name throws here, the table is already on the natural order,
    // repositioned and notified.
    if (!name.empty() && !target)
        throw DataSetError(10);
}

void TMemDataSet::TImpl::OrderByOptions(bool& descending, bool& caseInsensitive) const
{
    // Case-insensitivity wins: with both options set, the order is case-insensitive and ascending.
    caseInsensitive = (Owner.Options & moSetOrderByCaseInsensitive) != 0;
    descending = !caseInsensitive && (Owner.Options & moSetOrderByDescending) != 0;
}

void TMemDataSet::TImpl::ApplyOrderBy()
{
    if (OrderByText.empty()) {
        SelectIndex(std::string(), false);
    } else {
        // Every field is checked before any order is created, so an unknown one leaves the orders
        // untouched.
        for (const std::string& name : SplitFieldList(OrderByText))
            if (Defs.IndexOf(name) < 0)
                throw TableError("Field '" + name + "' not found");
        std::string orderName = OrderByPrefix + OrderByText;
        // Example: the text "Name;City" gives OrderByPrefix followed by "Name_City".
        std::replace(orderName.begin(), orderName.end(), ';', '_');
        TMemIndexDef* order = Indexes.Find(orderName);
        // An existing order with that name is reused as it stands, with the options it was created
        // with.
        if (!order) {
            bool descending = false, caseInsensitive = false;
            OrderByOptions(descending, caseInsensitive);
            order = &CreateIndex(orderName, OrderByText, descending, caseInsensitive, false);
        }
        SelectIndex(order->Name, false);
        // The text becomes the field list of the order actually selected.
        OrderByText = order->Fields;
    }
    if (Owner.Options & moReleaseAutoIndexes)
        ReleaseAutoIndexes();
}

void TMemDataSet::TImpl::ReleaseAutoIndexes()
{
    // The filter order is the view while filtered and is kept.
    std::vector<TMemIndexDef*> discard;
    // The orders are collected first and removed afterwards, because Remove erases from Items.
    // Every non-filter order not named by IndexName goes, whichever call created it.
    for (const auto& order : Indexes.Items)
        if (!order->IsFilter && !SameText(order->Name, IndexName))
            discard.push_back(order.get());
    for (TMemIndexDef* order : discard)
        Indexes.Remove(order);
}

// ---- filter

bool TMemDataSet::TImpl::TestFilter(TRecord* record)
{
    // A handler that leaves accept alone admits the record.
    bool accept = true;
    TReadScope read(*this, record, TRowKind::Stored, false);
    TTempStateScope filter(*this, TDataSetState::Filter);
    try {
        Owner.OnFilterRecord(Owner, accept);
    } catch (const OperationCancelled&) {
        // Silent, as everywhere; the record keeps the accept value set so far.
    } catch (const std::exception& error) {
        // Any other std::exception is shown through ErrorPrompt when there is one, and filtering
        // goes on. The record keeps the accept value set so far.
        if (Owner.ErrorPrompt != nullptr)
            Owner.ErrorPrompt->ErrorBox(error.what());
    }
    return accept;
}

void TMemDataSet::TImpl::BuildFilter()
{
    // Nothing happens without a handler or while a filter order exists, so a rebuild must drop the
    // filter first.
    if (!Owner.OnFilterRecord || Indexes.Filter)
        return;
    TMemIndexDef* base = Indexes.Current;
    // The filter order takes its base's fields, direction and case setting, so searches over it
    // compare as they would over the base.
    TMemIndexDef& filter = CreateIndex(FilterIndexName, base ? base->Fields : std::string(),
        base && base->Descending, base && base->CaseInsensitive, true);
    std::vector<TRecord*> accepted;
    // Records are tested in the base's sequence, so the accepted ones keep that sequence and need
    // no sort.
    for (TRecord* record : (base ? base->List : Natural).ToVector())
        if (TestFilter(record))
            accepted.push_back(record);
    filter.List.Assign(accepted);
    Indexes.Filter = &filter;
    Indexes.FilterBaseName = IndexName;
}

void TMemDataSet::TImpl::DropFilter()
{
    if (Indexes.Filter)
        Indexes.Remove(Indexes.Filter);
    Indexes.FilterBaseName.clear();
}

// ---- searches

int TMemDataSet::TImpl::Search(
    const std::string& keyFields, const std::vector<TVariant>& keyValues, TLocateOptions options)
{
    std::vector<int> keys;
    std::vector<TCompareKind> kinds;
    // Key names are resolved here. A name the dataset knows but the table does not store raises
    // DataSetError(3); any other unknown name raises a TableError.
    for (const std::string& name : SplitFieldList(keyFields)) {
        const int no = Defs.IndexOf(name);
        if (no < 0) {
            if (Owner.FindField(name))
                throw DataSetError(3);
            throw TableError("Field '" + name + "' not found");
        }
        keys.push_back(no);
        kinds.push_back(CompareKindOf(Defs[no]));
    }
    // The key values go into a fresh scratch record, and a missing value becomes an empty variant.
    // Only the key cells are ever compared.
    Scratch = NewRecord();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const TMemFieldDef& def = Defs[keys[i]];
        TVariant value = i < keyValues.size() ? keyValues[i] : TVariant {};
        Scratch.Cells[keys[i]] = CellFromVariant(def.DataType, def.Size, std::move(value));
    }
    const bool caseInsensitive = (options & loCaseInsensitive) != 0;
    // The spec points into keys and kinds, which outlive every use below. Count limits the
    // comparison to the key fields.
    TCompareSpec spec { keys.data(), kinds.data(), keys.size(), caseInsensitive,
        (options & loPartialKey) != 0, false };

    // Binary search for the first record equal to the key; -1 when there is none.
    auto binarySearch = [&](const TMemIndexDef& order) {
        // Taking the order's direction keeps the comparisons in step with how the list is sorted.
        spec.Descending = order.Descending;
        const TRecordList& list = order.List;
        int lo = 0;
        int hi = list.Count();
        while (lo < hi) {
            int mid = (lo + hi) / 2;
            // Scratch is the left side, so a partial key compares only as many characters as it
            // has.
            const int result = CompareRecords(Scratch, *list[mid], spec);
            if (result == 0) {
                // The search may hit any equal record; stepping back finds the first of the run.
                while (mid > 0 && CompareRecords(Scratch, *list[mid - 1], spec) == 0)
                    --mid;
                return mid;
            }
            if (result < 0)
                hi = mid;
            else
                lo = mid + 1;
        }
        return -1;
    };
    auto fits
        = [&](const TMemIndexDef& order) { return !caseInsensitive || order.CaseInsensitive; };

    const TMemIndexDef* viewOrder = ViewOrder();
    // The view order may have more fields than the keys; its list is still sorted by those leading
    // fields. The index found maps straight to a 1-based row, and -1 becomes 0.
    if (viewOrder && SameFieldNos(viewOrder->FieldNos, keys, true) && fits(*viewOrder))
        return binarySearch(*viewOrder) + 1;
    for (const auto& order : Indexes.Items) {
        // Other orders must have exactly the key fields. A stale one is freshened first, and the
        // record found is then located in the view, giving 0 when the view lacks it.
        if (SameFieldNos(order->FieldNos, keys, false) && fits(*order)) {
            Freshen(*order);
            const int index = binarySearch(*order);
            return index < 0 ? 0 : PositionInView(order->List[index]);
        }
    }
    // With no fitting order, the view is scanned from the top with an ascending compare, and the
    // first match wins.
    spec.Descending = false;
    const TRecordList& view = View();
    for (int i = 0; i < view.Count(); ++i)
        if (CompareRecords(Scratch, *view[i], spec) == 0)
            return i + 1;
    return 0;
}

// ---- public operations on orders, the filter and searches

const std::string& TMemDataSet::OrderBy() const
{
    return m_impl->OrderByText;
}

void TMemDataSet::SetOrderBy(const std::string& fieldList)
{
    TImpl& d = *m_impl;
    // Unchanged text does nothing.
    if (fieldList == d.OrderByText)
        return;
    const std::string previous = d.OrderByText;
    d.OrderByText = fieldList;
    // A closed table applies its order when it opens.
    if (!Active())
        return;
    try {
        d.ApplyOrderBy();
    } catch (...) {
        // When ApplyOrderBy throws, the previous text is put back before the error goes on.
        d.OrderByText = previous;
        throw;
    }
}

const std::string& TMemDataSet::IndexName() const
{
    return m_impl->IndexName;
}

void TMemDataSet::SetIndexName(const std::string& name)
{
    m_impl->SelectIndex(name, false);
}

void TMemDataSet::AddIndex(
    const std::string& name, const std::string& fields, bool descending, bool caseInsensitive)
{
    if (IsReservedIndexName(name))
        throw DataSetError(9);
    // The new order is sorted at once but not selected. A duplicate name or an unknown field
    // throws.
    m_impl->CreateIndex(name, fields, descending, caseInsensitive, false);
}

void TMemDataSet::DeleteIndex(const std::string& name)
{
    TImpl& d = *m_impl;
    if (IsReservedIndexName(name))
        throw DataSetError(9);
    TMemIndexDef* order = d.Indexes.Find(name);
    if (!order)
        throw DataSetError(10);
    // Deleting the selected order first returns the table to the natural order.
    if (SameText(d.IndexName, order->Name))
        d.SelectIndex(std::string(), false);
    // An order named with OrderByPrefix that holds the OrderBy fields also clears the OrderBy
    // text.
    if (SameText(d.OrderByText, order->Fields) && order->Name.rfind(OrderByPrefix, 0) == 0)
        d.OrderByText.clear();
    d.Indexes.Remove(order);
}

bool TMemDataSet::HasIndex(const std::string& name) const
{
    return m_impl->Indexes.Find(name) != nullptr;
}

std::vector<std::string> TMemDataSet::IndexNames() const
{
    std::vector<std::string> names;
    // Names come in creation order, filter and automatic orders included.
    for (const auto& order : m_impl->Indexes.Items)
        names.push_back(order->Name);
    return names;
}

bool TMemDataSet::Filtered() const
{
    return m_impl->FilteredFlag;
}

void TMemDataSet::SetFiltered(bool filtered)
{
    TImpl& d = *m_impl;
    if (filtered == d.FilteredFlag)
        return;
    if (!Active()) {
        d.FilteredFlag = filtered;
        return;
    }
    CheckBrowseMode();
    d.FilteredFlag = filtered;
    // The current record is found again in the new view, and then First moves to the first row.
    TRecord* current = d.CurrentRecord();
    if (filtered)
        d.BuildFilter();
    else
        d.DropFilter();
    d.RepositionOn(current);
    d.Notify(TDataEvent::DataSetChange);
    First();
}

void TMemDataSet::Refilter()
{
    TImpl& d = *m_impl;
    if (!Active() || !d.FilteredFlag)
        return;
    CheckBrowseMode();
    TRecord* current = d.CurrentRecord();
    // The filter is dropped before the build, since BuildFilter does nothing while a filter order
    // exists. The handler then runs over every record again.
    d.DropFilter();
    d.BuildFilter();
    d.RepositionOn(current);
    d.Notify(TDataEvent::DataSetChange);
    First();
}

bool TMemDataSet::Locate(
    const std::string& keyFields, const std::vector<TVariant>& keyValues, TLocateOptions options)
{
    TImpl& d = *m_impl;
    d.CheckActive();
    d.Fire(BeforeScroll);
    CheckBrowseMode();
    // An order keyed exactly on keyFields is added when missing, so Search can find it by its
    // field list. Its name is OrderByPrefix plus keyFields as given.
    if (Options & moAddIndexOnLocate) {
        const std::string name = OrderByPrefix + keyFields;
        if (!d.Indexes.Find(name)) {
            bool descending = false, caseInsensitive = false;
            d.OrderByOptions(descending, caseInsensitive);
            d.CreateIndex(name, keyFields, descending, caseInsensitive, false);
        }
    }
    const int position = d.Search(keyFields, keyValues, options);
    // When nothing matches, the cursor stays where it was and AfterScroll does not fire.
    if (position == 0)
        return false;
    d.Cursor = position;
    d.BofFlag = d.EofFlag = false;
    d.Notify(TDataEvent::DataSetScroll);
    d.Fire(AfterScroll);
    return true;
}

bool TMemDataSet::Locate(
    const std::string& keyFields, const TVariant& keyValue, TLocateOptions options)
{
    return Locate(keyFields, std::vector<TVariant> { keyValue }, options);
}

TVariant TMemDataSet::Lookup(const std::string& keyFields, const std::vector<TVariant>& keyValues,
    const std::string& resultField)
{
    TImpl& d = *m_impl;
    d.CheckActive();
    CheckBrowseMode();
    // The result must be one field, known either to the dataset or to the stored definitions.
    if (resultField.find(';') != std::string::npos)
        throw DataSetError(1);
    if (!FindField(resultField) && d.Defs.IndexOf(resultField) < 0)
        throw TableError("Field '" + resultField + "' not found");
    // The search runs with no options: case-sensitive, whole keys.
    const int position = d.Search(keyFields, keyValues, 0);
    if (position == 0)
        return {};
    // The position is 1-based, so the record is read from the view at position - 1.
    return d.ReadByName(*d.View()[position - 1], resultField);
}

TVariant TMemDataSet::Lookup(
    const std::string& keyFields, const TVariant& keyValue, const std::string& resultField)
{
    return Lookup(keyFields, std::vector<TVariant> { keyValue }, resultField);
}

} // namespace tallivoranda::document
