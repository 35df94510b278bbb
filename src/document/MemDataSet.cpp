// The in-memory table: life cycle, cursor, edit cycle, bookmarks and notifications.

#include "document/MemDataSet.h"

#include "base/TextUtils.h"
#include "document/MemDataSetImpl.h"

#include <algorithm>
#include <cstring>

namespace tallivoranda::document {

namespace {

const char* const ClosedDataSet = "Cannot perform this operation on a closed dataset";
const char* const OpenDataSet = "Cannot perform this operation on an open dataset";

} // namespace

// ---- TImpl basics

TMemDataSet::TImpl::~TImpl()
{
    // Records are freed with the table object even while it is still open.
    FreeRecords();
}

// Saves the previous override, kind and foreign flag and puts the new ones in. The destructor puts
// the saved ones back, so nested reads unwind in order and a throwing field read still restores
// them.
TMemDataSet::TImpl::TReadScope::TReadScope(
    TImpl& impl, TRecord* record, TRowKind kind, bool foreignRow)
    : m_impl(impl)
    , m_record(impl.Override)
    , m_kind(impl.OverrideKind)
    , m_foreign(impl.ForeignRow)
{
    impl.Override = record;
    impl.OverrideKind = kind;
    impl.ForeignRow = foreignRow;
}

TMemDataSet::TImpl::TReadScope::~TReadScope()
{
    m_impl.Override = m_record;
    m_impl.OverrideKind = m_kind;
    m_impl.ForeignRow = m_foreign;
}

// The same save-and-restore pattern for a temporary state; while InTempState is set, CurrentState
// reports TempState.
TMemDataSet::TImpl::TTempStateScope::TTempStateScope(TImpl& impl, TDataSetState state)
    : m_impl(impl)
    , m_previous(impl.TempState)
    , m_wasTemp(impl.InTempState)
{
    impl.TempState = state;
    impl.InTempState = true;
}

TMemDataSet::TImpl::TTempStateScope::~TTempStateScope()
{
    m_impl.TempState = m_previous;
    m_impl.InTempState = m_wasTemp;
}

// The filter's rows win over the selected order, and the selected order wins over the natural
// order; Cursor indexes this list.
TRecordList& TMemDataSet::TImpl::View()
{
    if (Indexes.Filter)
        return Indexes.Filter->List;
    return Indexes.Current ? Indexes.Current->List : Natural;
}

TMemIndexDef* TMemDataSet::TImpl::ViewOrder() const
{
    return Indexes.Filter ? Indexes.Filter : Indexes.Current;
}

// Cursor is 1-based; 0, or any value past the view, yields no record.
TRecord* TMemDataSet::TImpl::CurrentRecord()
{
    if (State == TDataSetState::Inactive)
        return nullptr;
    TRecordList& view = View();
    return Cursor >= 1 && Cursor <= view.Count() ? view[Cursor - 1] : nullptr;
}

// Precedence: a record set by TReadScope, then the edit buffer, then the cursor's record. kind
// tells the caller which one it got.
TRecord* TMemDataSet::TImpl::ActiveRecord(TRowKind& kind)
{
    if (Override) {
        kind = OverrideKind;
        return Override;
    }
    if (Editing()) {
        kind = TRowKind::Buffer;
        return &Buffer;
    }
    TRecord* record = CurrentRecord();
    kind = record ? TRowKind::Stored : TRowKind::None;
    return record;
}

TRecord TMemDataSet::TImpl::NewRecord() const
{
    TRecord record;
    record.Cells.resize(Defs.Count());
    record.Lookups.resize(LookupFields.size());
    return record;
}

// Each record is deleted once, through the natural list. The order lists are only emptied, so none
// keeps a pointer to freed memory.
void TMemDataSet::TImpl::FreeRecords()
{
    for (TRecord* record : Natural.ToVector())
        delete record;
    Natural.Clear();
    for (auto& order : Indexes.Items)
        order->List.Clear();
}

void TMemDataSet::TImpl::EmptyInternal()
{
    FreeRecords();
    Cursor = 0;
    BofFlag = EofFlag = true;
    // The autoinc counter restarts at 0 along with the records.
    AutoInc = 0;
}

TDataSetState TMemDataSet::TImpl::CurrentState() const
{
    // A view reading another row makes the table read as Browse, which is what makes field writes
    // through it fail.
    if (ForeignRow)
        return TDataSetState::Browse;
    return InTempState ? TempState : State;
}

void TMemDataSet::TImpl::SetState(TDataSetState state)
{
    if (State == state)
        return;
    State = state;
    Notify(TDataEvent::StateChange);
}

void TMemDataSet::TImpl::Notify(TDataEvent event, TField* field)
{
    if (DisableCount > 0)
        return;
    // Observers are copied first so one that attaches or detaches during the call does not break
    // the loop. One detached mid-loop still gets this event.
    const std::vector<IDataSetObserver*> observers = Observers;
    for (IDataSetObserver* observer : observers)
        observer->DataEvent(Owner, event, field);
}

TMemDataSet::TImpl::TRowChangeScope::TRowChangeScope(TImpl& impl, const TRowChange& change)
    : m_impl(impl)
    , m_change(change)
{
    if (impl.DisableCount > 0)
        return;
    // Only observers attached now are remembered. While notifications are disabled the list stays
    // empty and Finish tells nobody.
    m_told = impl.Observers;
    for (IDataSetObserver* observer : m_told)
        observer->RowsChanging(impl.Owner, m_change);
}

void TMemDataSet::TImpl::TRowChangeScope::Finish()
{
    if (m_finished)
        return;
    m_finished = true;
    // RowsChanged goes once, and only to remembered observers still attached, so no observer gets
    // a RowsChanged without its RowsChanging.
    for (IDataSetObserver* observer : m_told) {
        const auto& observers = m_impl.Observers;
        if (std::find(observers.begin(), observers.end(), observer) != observers.end())
            observer->RowsChanged(m_impl.Owner, m_change);
    }
}

void TMemDataSet::TImpl::UpdateRecordViews()
{
    if (DisableCount > 0)
        return;
    const std::vector<IDataSetObserver*> observers = Observers;
    for (IDataSetObserver* observer : observers)
        observer->UpdateRecord(Owner);
}

void TMemDataSet::TImpl::Fire(const TDataSetNotifyEvent& event)
{
    if (event)
        event(Owner);
}

void TMemDataSet::TImpl::CheckActive() const
{
    if (State == TDataSetState::Inactive)
        throw TableError(ClosedDataSet);
}

// ---- construction, definitions, field objects

TMemDataSet::TMemDataSet(std::string name)
    : m_name(std::move(name))
    , m_impl(std::make_unique<TImpl>(*this))
{
}

TMemDataSet::~TMemDataSet() = default;

TMemFieldDefs& TMemDataSet::FieldsDefinition()
{
    return m_impl->Defs;
}

void TMemDataSet::SetFieldsDefinitionItems(const std::vector<std::string>& items)
{
    if (Active())
        throw TableError(OpenDataSet);
    TMemFieldDefs defs;
    for (const std::string& item : items) {
        std::vector<std::string> parts = SplitFieldList(item);
        // Missing parts are padded with empty text. A bare "Name" gives type 1, size 1, not
        // required, and a part that is no integer falls back the same way. Only a required part of
        // exactly 1 counts.
        parts.resize(std::max<std::size_t>(parts.size(), 4));
        int type = 1, size = 1, required = 0;
        if (!TryStrToInt(parts[1], type))
            type = 1;
        if (!TryStrToInt(parts[2], size))
            size = 1;
        const bool isRequired = TryStrToInt(parts[3], required) && required == 1;
        defs.Add(parts[0], type, size, isRequired);
    }
    // The old definitions are replaced only after every item was parsed.
    m_impl->Defs = std::move(defs);
}

std::vector<std::string> TMemDataSet::FieldsDefinitionItems() const
{
    std::vector<std::string> items;
    const TMemFieldDefs& defs = m_impl->Defs;
    for (int i = 0; i < defs.Count(); ++i)
        items.push_back(defs[i].Name + ";" + std::to_string(defs[i].DataType) + ";"
            + std::to_string(defs[i].Size) + ";" + (defs[i].Required ? "1" : "0"));
    return items;
}

TField& TMemDataSet::AddField(const std::string& name, TFieldType type, int size)
{
    TImpl& d = *m_impl;
    if (Active())
        throw TableError(OpenDataSet);
    // The first declared field throws away the field objects the table made for itself, so from
    // then on it has only declared ones.
    if (d.DefaultFields) {
        d.FieldList.clear();
        d.DefaultFields = false;
    }
    // Names clash regardless of case, as FindField compares with SameText.
    if (FindField(name))
        throw TableError("Duplicate field name '" + name + "'");
    d.FieldList.push_back(std::make_unique<TField>(*this, name, type, size));
    d.FieldList.back()->m_index = static_cast<int>(d.FieldList.size()) - 1;
    return *d.FieldList.back();
}

TField& TMemDataSet::AddLookupField(const std::string& name, int size, TMemDataSet& lookupDataSet,
    const std::string& lookupKeyFields, const std::string& lookupResultField,
    const std::string& keyFields)
{
    TImpl& d = *m_impl;
    if (Active())
        throw TableError(OpenDataSet);
    if (d.DefaultFields) {
        d.FieldList.clear();
        d.DefaultFields = false;
    }
    if (FindField(name))
        throw TableError("Duplicate field name '" + name + "'");
    // A lookup field is a string field of kind Lookup; its value comes from the other table, not
    // from a definition.
    d.FieldList.push_back(
        std::make_unique<TField>(*this, name, ftString, size, TFieldKind::Lookup));
    TField& field = *d.FieldList.back();
    field.m_index = static_cast<int>(d.FieldList.size()) - 1;
    field.LookupDataSet = &lookupDataSet;
    field.LookupKeyFields = lookupKeyFields;
    field.LookupResultField = lookupResultField;
    field.KeyFields = keyFields;
    return field;
}

int TMemDataSet::FieldCount() const
{
    return static_cast<int>(m_impl->FieldList.size());
}

TField& TMemDataSet::Fields(int index)
{
    // at() raises std::out_of_range for a bad index rather than a TableError.
    return *m_impl->FieldList.at(index);
}

TField* TMemDataSet::FindField(const std::string& name)
{
    for (auto& field : m_impl->FieldList)
        if (SameText(field->FieldName(), name))
            return field.get();
    return nullptr;
}

TField& TMemDataSet::FieldByName(const std::string& name)
{
    if (TField* field = FindField(name))
        return *field;
    throw TableError("Field '" + name + "' not found");
}

TVariant TMemDataSet::FieldValues(const std::string& name)
{
    return FieldByName(name).Value();
}

std::vector<TVariant> TMemDataSet::FieldValueArray(const std::string& fieldNames)
{
    std::vector<TVariant> values;
    for (const std::string& name : SplitFieldList(fieldNames))
        values.push_back(FieldByName(name).Value());
    return values;
}

// ---- life cycle

void TMemDataSet::Open()
{
    TImpl& d = *m_impl;
    if (Active())
        return;
    // Without definitions, they are built from the data field objects. Lookup fields get none, and
    // a string field of size 0 gets 20.
    if (d.Defs.Count() == 0)
        for (auto& field : d.FieldList)
            if (field->FieldKind() == TFieldKind::Data)
                d.Defs.Add(field->FieldName(), field->DataType(),
                    field->DataType() == ftString && field->Size() == 0 ? 20 : field->Size());
    for (int i = 0; i < d.Defs.Count(); ++i)
        if (!IsSupportedFieldType(d.Defs[i].DataType))
            throw TableError("Field '" + d.Defs[i].Name + "' is of an unsupported type");
    d.BindFields();
    // Records loaded while closed must have one cell per definition, else DataSetError 5, and they
    // get room for the lookup values.
    for (TRecord* record : d.Natural.ToVector()) {
        if (record->Cells.size() != static_cast<std::size_t>(d.Defs.Count()))
            throw DataSetError(5);
        record->Lookups.resize(d.LookupFields.size());
    }
    d.ResolveIndexes();
    // Settle the view before anybody is told that the table is open.
    d.State = TDataSetState::Browse;
    ++d.DisableCount;
    try {
        if (!d.OrderByText.empty())
            d.ApplyOrderBy();
        else if (!d.IndexName.empty())
            d.SelectIndex(d.IndexName, true);
        if (d.FilteredFlag)
            d.BuildFilter();
    } catch (...) {
        // Any failure in selecting the order or building the filter leaves the table closed,
        // without filter, order or bound fields, and rethrows.
        --d.DisableCount;
        d.DropFilter();
        d.Indexes.Current = nullptr;
        d.State = TDataSetState::Inactive;
        d.UnbindFields();
        throw;
    }
    --d.DisableCount;
    // Bof is set after every open; Eof only when the view is empty.
    d.Cursor = d.View().Empty() ? 0 : 1;
    d.BofFlag = true;
    d.EofFlag = d.View().Empty();
    d.Notify(TDataEvent::StateChange);
    d.Notify(TDataEvent::DataSetChange);
}

void TMemDataSet::Close()
{
    TImpl& d = *m_impl;
    if (!Active())
        return;
    // The view and fields go before the state changes, so observers told of Inactive find the
    // table without rows. Records stay unless moEmptyTableOnClose is set.
    d.DropBuffer();
    d.DropFilter();
    d.Indexes.Current = nullptr;
    d.Cursor = 0;
    d.BofFlag = d.EofFlag = true;
    d.UnbindFields();
    d.SetState(TDataSetState::Inactive);
    if (Options & moEmptyTableOnClose)
        d.EmptyInternal();
}

bool TMemDataSet::Active() const
{
    return m_impl->State != TDataSetState::Inactive;
}

void TMemDataSet::SetActive(bool active)
{
    if (active)
        Open();
    else
        Close();
}

void TMemDataSet::EmptyTable()
{
    TImpl& d = *m_impl;
    // A pending edit is finished before its records are freed. A closed table empties without any
    // notification.
    if (Active())
        CheckBrowseMode();
    d.EmptyInternal();
    if (Active())
        d.Notify(TDataEvent::DataSetChange);
}

TDataSetState TMemDataSet::State() const
{
    return m_impl->CurrentState();
}

// ---- navigation

void TMemDataSet::First()
{
    TImpl& d = *m_impl;
    d.CheckActive();
    CheckBrowseMode();
    // BeforeScroll and AfterScroll fire even when the cursor stays, but DataSetScroll only when it
    // moves.
    d.Fire(BeforeScroll);
    const int before = d.Cursor;
    d.Cursor = d.View().Empty() ? 0 : 1;
    d.BofFlag = true;
    d.EofFlag = d.View().Empty();
    if (d.Cursor != before)
        d.Notify(TDataEvent::DataSetScroll);
    d.Fire(AfterScroll);
}

void TMemDataSet::Last()
{
    TImpl& d = *m_impl;
    d.CheckActive();
    CheckBrowseMode();
    d.Fire(BeforeScroll);
    const int before = d.Cursor;
    // On an empty view Cursor becomes 0 and both flags are set.
    d.Cursor = d.View().Count();
    d.EofFlag = true;
    d.BofFlag = d.View().Empty();
    if (d.Cursor != before)
        d.Notify(TDataEvent::DataSetScroll);
    d.Fire(AfterScroll);
}

void TMemDataSet::Next()
{
    MoveBy(1);
}

void TMemDataSet::Prior()
{
    MoveBy(-1);
}

int TMemDataSet::MoveBy(int distance)
{
    TImpl& d = *m_impl;
    d.CheckActive();
    CheckBrowseMode();
    d.Fire(BeforeScroll);
    const int before = d.Cursor;
    const int count = d.View().Count();
    // A move runs only when the cursor is not already at the edge it heads for. Example with five
    // rows at cursor 4: Next gives cursor 5 with Eof still false. A further Next computes 6, stops
    // at 5, sets Eof and returns 0.
    if ((distance > 0 && !d.EofFlag) || (distance < 0 && !d.BofFlag)) {
        d.BofFlag = d.EofFlag = false;
        // The sum is taken in 64 bits so a distance near the int limit cannot overflow.
        const long long target = static_cast<long long>(d.Cursor) + distance;
        if (target > count) {
            d.Cursor = count;
            d.EofFlag = true;
        } else if (target < 1) {
            // Example: MoveBy(-10) from cursor 3 stops at row 1, sets Bof and returns -2.
            d.Cursor = count > 0 ? 1 : 0;
            d.BofFlag = true;
        } else {
            d.Cursor = static_cast<int>(target);
        }
        if (count == 0)
            d.BofFlag = d.EofFlag = true;
    }
    if (d.Cursor != before)
        d.Notify(TDataEvent::DataSetScroll);
    d.Fire(AfterScroll);
    return d.Cursor - before;
}

bool TMemDataSet::Bof() const
{
    return !Active() || m_impl->BofFlag;
}

bool TMemDataSet::Eof() const
{
    return !Active() || m_impl->EofFlag;
}

bool TMemDataSet::IsEmpty() const
{
    if (!Active())
        return true;
    // A table inserting into an empty view is not empty.
    return m_impl->State != TDataSetState::Insert && m_impl->View().Empty();
}

int TMemDataSet::RecordCount() const
{
    return Active() ? m_impl->View().Count() : 0;
}

int TMemDataSet::RecNo() const
{
    if (!Active())
        return 0;
    return m_impl->State == TDataSetState::Insert ? m_impl->InsertRow : m_impl->Cursor;
}

void TMemDataSet::SetRecNo(int recNo)
{
    TImpl& d = *m_impl;
    d.CheckActive();
    CheckBrowseMode();
    // Positions outside the view, and the current one, are ignored silently without scroll events,
    // unlike First and Last.
    if (recNo == d.Cursor || recNo < 1 || recNo > d.View().Count())
        return;
    d.Fire(BeforeScroll);
    d.Cursor = recNo;
    d.BofFlag = d.EofFlag = false;
    d.Notify(TDataEvent::DataSetScroll);
    d.Fire(AfterScroll);
}

int TMemDataSet::RowCount() const
{
    if (!Active())
        return 0;
    return m_impl->View().Count() + (m_impl->State == TDataSetState::Insert ? 1 : 0);
}

// ---- bookmarks

TBookmark TMemDataSet::GetBookmark() const
{
    return Active() && !m_impl->View().Empty() ? m_impl->Cursor : 0;
}

void TMemDataSet::GotoBookmark(TBookmark bookmark)
{
    TImpl& d = *m_impl;
    d.CheckActive();
    CheckBrowseMode();
    // BeforeScroll fires before the range check, so a bad bookmark raises after BeforeScroll and
    // without AfterScroll.
    d.Fire(BeforeScroll);
    if (bookmark < 1 || bookmark > d.View().Count())
        throw TableError("Record not found");
    d.Cursor = bookmark;
    d.BofFlag = d.EofFlag = false;
    d.Notify(TDataEvent::DataSetScroll);
    d.Fire(AfterScroll);
}

std::string TMemDataSet::Bookmark() const
{
    const TBookmark bookmark = GetBookmark();
    if (bookmark == 0)
        return {};
    // The text is the raw bytes of the int in the machine's byte order.
    std::string text(sizeof bookmark, '\0');
    std::memcpy(text.data(), &bookmark, sizeof bookmark);
    return text;
}

void TMemDataSet::SetBookmark(const std::string& bookmark)
{
    if (bookmark.empty())
        return;
    TBookmark value = 0;
    // A text of the wrong length raises the closed-table error on a closed table, and "Record not
    // found" otherwise.
    if (bookmark.size() != sizeof value) {
        m_impl->CheckActive();
        throw TableError("Record not found");
    }
    std::memcpy(&value, bookmark.data(), sizeof value);
    GotoBookmark(value);
}

bool TMemDataSet::BookmarkValid(TBookmark bookmark) const
{
    return Active() && bookmark >= 1 && bookmark <= m_impl->View().Count();
}

int TMemDataSet::CompareBookmarks(TBookmark a, TBookmark b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// ---- notifications

void TMemDataSet::DisableControls()
{
    TImpl& d = *m_impl;
    // Only the outermost call records the state to compare against at the end.
    if (d.DisableCount++ == 0)
        d.DisabledState = d.State;
}

void TMemDataSet::EnableControls()
{
    TImpl& d = *m_impl;
    // An unmatched call is ignored, and inner calls only count down. Example: closing the table
    // inside the block sends one StateChange and no DataSetChange.
    if (d.DisableCount == 0 || --d.DisableCount > 0)
        return;
    if (d.State != d.DisabledState)
        d.Notify(TDataEvent::StateChange);
    if (d.State != TDataSetState::Inactive && d.DisabledState != TDataSetState::Inactive)
        d.Notify(TDataEvent::DataSetChange);
}

bool TMemDataSet::ControlsDisabled() const
{
    return m_impl->DisableCount > 0;
}

void TMemDataSet::AttachObserver(IDataSetObserver* observer)
{
    auto& observers = m_impl->Observers;
    // Null and an observer already attached are ignored, so each observer is told once per event.
    if (observer && std::find(observers.begin(), observers.end(), observer) == observers.end())
        observers.push_back(observer);
}

void TMemDataSet::DetachObserver(IDataSetObserver* observer)
{
    auto& observers = m_impl->Observers;
    observers.erase(std::remove(observers.begin(), observers.end(), observer), observers.end());
}

// ---- reading any row of the view

// The record shown in a row of the view: the new record sits at its row while inserting and
// the edit buffer stands for the edited row.
TRecord* TMemDataSet::TImpl::RowRecord(int row, TRowKind& kind)
{
    TImpl& d = *this;
    // While inserting, rows after the new one shift by one: with InsertRow 3, row 3 is the buffer
    // and row 4 reads stored index 2.
    int index = row - 1;
    if (d.State == TDataSetState::Insert) {
        if (row == d.InsertRow) {
            kind = TRowKind::Buffer;
            return &d.Buffer;
        }
        if (row > d.InsertRow)
            index = row - 2;
    } else if (d.State == TDataSetState::Edit && row == d.Cursor) {
        kind = TRowKind::Buffer;
        return &d.Buffer;
    }
    TRecordList& view = d.View();
    // Rows past the end, and any row of a closed table, give no record; the buffer checks come
    // first.
    if (d.State == TDataSetState::Inactive || index < 0 || index >= view.Count())
        return nullptr;
    kind = TRowKind::Stored;
    return view[index];
}

TVariant TMemDataSet::ValueAt(int recNo, TField& field)
{
    TImpl& d = *m_impl;
    TRowKind kind = TRowKind::None;
    TRecord* record = d.RowRecord(recNo, kind);
    if (!record)
        return {};
    // Read without an override, the field takes the active record, which is the edit buffer while
    // editing.
    if (kind == TRowKind::Buffer)
        return field.Value();
    // The cursor's own row reads as usual; any other row reads as browsing.
    const bool foreign = d.State != TDataSetState::Browse || record != d.CurrentRecord();
    TImpl::TReadScope read(d, record, TRowKind::Stored, foreign);
    return field.Value();
}

std::string TMemDataSet::DisplayTextAt(int recNo, TField& field)
{
    TImpl& d = *m_impl;
    TRowKind kind = TRowKind::None;
    TRecord* record = d.RowRecord(recNo, kind);
    if (!record)
        return {};
    if (kind == TRowKind::Buffer)
        return field.DisplayText();
    // The cursor's own row reads as usual; any other row reads as browsing.
    const bool foreign = d.State != TDataSetState::Browse || record != d.CurrentRecord();
    TImpl::TReadScope read(d, record, TRowKind::Stored, foreign);
    return field.DisplayText();
}

int32_t TMemDataSet::AutoIncValue() const
{
    return m_impl->AutoInc;
}

} // namespace tallivoranda::document
