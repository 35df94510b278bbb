// The edit cycle of the in-memory table: insert, append, edit, post, cancel and delete, with
// their events, the storing of posted records and the autoinc numbering.

#include "document/MemDataSetImpl.h"

#include <algorithm>
#include <optional>

namespace tallivoranda::document {

// Returns the autoinc number only while the state is still Insert, so callers drop the buffer
// before switching to Browse. A post clears the buffer itself and keeps the number taken.
void TMemDataSet::TImpl::DropBuffer()
{
    // A cancelled insert gives its autoinc number back.
    if (State == TDataSetState::Insert && DrewAutoInc)
        --AutoInc;
    DrewAutoInc = false;
    Buffer = TRecord();
    EditRecord = nullptr;
    ModifiedFlag = false;
}

void TMemDataSet::TImpl::BeginInsert(bool append)
{
    CheckActive();
    Owner.CheckBrowseMode();
    Fire(Owner.BeforeInsert);
    Fire(Owner.BeforeScroll);
    const int count = View().Count();
    // P and the display row: with 5 rows and the cursor on 3, Insert gives 3/3 and Append gives
    // 6/6. On an empty view the cursor is 0, so Insert gives P 0 and row 1.
    InsertPos = append ? count + 1 : Cursor;
    InsertRow = append ? count + 1 : std::max(Cursor, 1);
    Appending = append;
    Buffer = NewRecord();
    EditRecord = nullptr;
    DrewAutoInc = false;
    // Each autoinc field draws its number by pre-increment: with AutoInc at 7 the cell gets 8.
    for (int i = 0; i < Defs.Count(); ++i) {
        if (Defs[i].DataType == ftAutoInc) {
            Buffer.Cells[i].Int = ++AutoInc;
            Buffer.Cells[i].HasValue = true;
            DrewAutoInc = true;
        }
    }
    ModifiedFlag = false;
    {
        // The scope closes before OnNewRecord, so views see the new row and the Insert state as
        // one change.
        TRowChangeScope rows(*this, { TRowChange::Inserted, InsertRow });
        SetState(TDataSetState::Insert);
    }
    try {
        Fire(Owner.OnNewRecord);
    } catch (...) {
        // A throwing OnNewRecord undoes the insert. Views are told the row is removed, the buffer
        // is dropped while the state is still Insert, and an append puts the cursor back on the
        // last row.
        TRowChangeScope rows(*this, { TRowChange::Removed, InsertRow });
        DropBuffer();
        if (Appending)
            Cursor = View().Count();
        SetState(TDataSetState::Browse);
        rows.Finish();
        throw;
    }
    // Values set by OnNewRecord do not count as modifications, so CheckBrowseMode still cancels an
    // insert the user never touched.
    ModifiedFlag = false;
    Fire(Owner.AfterInsert);
    Fire(Owner.AfterScroll);
}

void TMemDataSet::TImpl::SetCursorAfterStore(int viewIndex)
{
    // viewIndex: the record's new index in the view, -1 when the view refused it.
    const int count = View().Count();
    // A stored record at view index 4 puts the cursor on 5. A record the view refused puts the
    // cursor on the first row, or on 0 when the view is empty.
    if (viewIndex >= 0)
        Cursor = viewIndex + 1;
    else
        Cursor = count > 0 ? 1 : 0;
    BofFlag = EofFlag = count == 0;
}

TMemDataSet::TImpl::TStorePlan TMemDataSet::TImpl::PlanEdit()
{
    TStorePlan plan;
    plan.Record = EditRecord ? EditRecord : CurrentRecord();
    plan.FromRow = Cursor;
    // With no record the plan does not move, and StoreEdit stores nothing.
    if (!plan.Record)
        return plan;
    SettleOrders();
    for (const auto& order : Indexes.Items) {
        if (!order->Live)
            continue;
        for (int no : order->FieldNos) {
            if (!SameCellValue(plan.Record->Cells[no], Buffer.Cells[no])) {
                plan.Affected.push_back(order.get());
                break;
            }
        }
    }
    TMemIndexDef* view = ViewOrder();
    // Only a change to the view's own order moves the row. Under natural order an edit never moves
    // it.
    plan.Moves = view
        && std::find(plan.Affected.begin(), plan.Affected.end(), view) != plan.Affected.end();
    if (!plan.Moves)
        return plan;
    // Taken out under the old values, placed again under the new ones (the buffer's, which the
    // record takes); the filter tests the new values.
    const int index = FindInList(view->List, view, plan.Record);
    if (index >= 0)
        plan.FromRow = index + 1;
    // ViewIndex stays -1 when the filter rejects the new values, and PostInternal then reports the
    // row as removed.
    if (!view->IsFilter || TestFilter(&Buffer))
        plan.ViewIndex = PlacePosition(*view, Buffer, index);
    return plan;
}

TMemDataSet::TImpl::TStorePlan TMemDataSet::TImpl::PlanInsert()
{
    TStorePlan plan;
    SettleOrders();
    const int count = Natural.Count();
    // With 10 records and P = 3 the record goes to natural index 2. With P = 0 or when appending
    // it goes to the end.
    plan.NaturalIndex = Appending || InsertPos <= 0 ? count : std::min(InsertPos - 1, count);
    plan.FromRow = InsertRow;
    plan.Moves = true;
    TMemIndexDef* view = ViewOrder();
    if (!view)
        plan.ViewIndex = plan.NaturalIndex;
    else if (!view->IsFilter || TestFilter(&Buffer))
        plan.ViewIndex = PlacePosition(*view, Buffer, -1);
    return plan;
}

void TMemDataSet::TImpl::StoreEdit(const TStorePlan& plan)
{
    TRecord* record = plan.Record;
    if (!record)
        return;
    // The plan's orders are the live ones whose fields change; an order brought up to date
    // since (a search from an event handler) is placed again as well.
    std::vector<TMemIndexDef*> affected = plan.Affected;
    for (const auto& order : Indexes.Items) {
        if (!order->Live
            || std::find(affected.begin(), affected.end(), order.get()) != affected.end())
            continue;
        for (const int no : order->FieldNos) {
            if (!SameCellValue(record->Cells[no], Buffer.Cells[no])) {
                affected.push_back(order.get());
                break;
            }
        }
    }
    // Stamping comes before the removals and placements, while the record still holds its old
    // values to compare against.
    StampChanges(*record, Buffer, ++PostClock);
    for (TMemIndexDef* order : affected)
        RemoveRecord(*order, record);
    record->Cells = std::move(Buffer.Cells);
    record->Lookups = std::move(Buffer.Lookups);
    const TMemIndexDef* view = ViewOrder();
    // The view's order takes the record at the planned index, so its place matches the row change
    // the views were told. Other orders search for their own place. The view's order is in the
    // list only when the plan moves.
    for (TMemIndexDef* order : affected) {
        if (order != view)
            PlaceRecord(*order, record);
        else if (plan.ViewIndex >= 0)
            order->List.Insert(plan.ViewIndex, record);
    }
    // When the view's order did not change, the cursor stays on the same row.
    if (plan.Moves)
        SetCursorAfterStore(plan.ViewIndex);
}

void TMemDataSet::TImpl::StoreInsert(const TStorePlan& plan)
{
    // The new record joins the natural list, which owns it. Its Changed stamps are cleared and
    // Placed is set to this post.
    TRecord* record = new TRecord(std::move(Buffer));
    record->Placed = ++PostClock;
    record->Changed.clear();
    Natural.Insert(plan.NaturalIndex, record);
    const TMemIndexDef* view = ViewOrder();
    std::vector<TMemIndexDef*> orders;
    for (const auto& order : Indexes.Items)
        if (order->Live)
            orders.push_back(order.get());
    for (TMemIndexDef* order : orders) {
        if (order != view)
            PlaceRecord(*order, record);
        else if (plan.ViewIndex >= 0)
            order->List.Insert(plan.ViewIndex, record);
    }
    SetCursorAfterStore(plan.ViewIndex);
}

void TMemDataSet::TImpl::PostInternal()
{
    Fire(Owner.BeforePost);
    // BeforePost runs before this check, so a handler that ends the edit makes the post a quiet
    // no-op.
    if (!Editing())
        return;
    const bool inserting = State == TDataSetState::Insert;
    const TStorePlan plan = inserting ? PlanInsert() : PlanEdit();
    // An edit on row 2 placed at view index 5 is reported as a move from row 2 to row 6. When the
    // index plus one equals the old row, it is reported as a plain change.
    TRowChange change { TRowChange::Changed, plan.FromRow };
    if (plan.Moves && plan.ViewIndex < 0)
        change.Kind = TRowChange::Removed;
    else if (plan.Moves && plan.ViewIndex + 1 != plan.FromRow)
        change = { TRowChange::Moved, plan.FromRow, plan.ViewIndex + 1 };
    // Views are told before anything is stored and hear the end only after the state is back to
    // Browse.
    TRowChangeScope rows(*this, change);
    if (inserting)
        StoreInsert(plan);
    else
        StoreEdit(plan);
    Buffer = TRecord();
    EditRecord = nullptr;
    DrewAutoInc = false;
    ModifiedFlag = false;
    SetState(TDataSetState::Browse);
    rows.Finish();
    Fire(Owner.AfterPost);
}

void TMemDataSet::TImpl::CancelInternal()
{
    const bool inserting = State == TDataSetState::Insert;
    Fire(Owner.BeforeCancel);
    if (inserting)
        Fire(Owner.BeforeScroll);
    const bool appending = Appending;
    std::optional<TRowChangeScope> rows;
    if (inserting)
        rows.emplace(*this, TRowChange { TRowChange::Removed, InsertRow });
    DropBuffer();
    const int count = View().Count();
    // A cancelled append returns the cursor to the last row. A cancelled Insert leaves the cursor
    // where it was.
    if (inserting && appending)
        Cursor = count;
    BofFlag = EofFlag = count == 0;
    SetState(TDataSetState::Browse);
    // Cancelling an edit changes no rows, so views get only a record-change notice.
    if (rows)
        rows->Finish();
    else
        Notify(TDataEvent::RecordChange);
    Fire(Owner.AfterCancel);
    if (inserting)
        Fire(Owner.AfterScroll);
}

// ---- public edit cycle

void TMemDataSet::Insert()
{
    m_impl->BeginInsert(false);
}

void TMemDataSet::Append()
{
    m_impl->BeginInsert(true);
}

void TMemDataSet::Edit()
{
    TImpl& d = *m_impl;
    d.CheckActive();
    if (d.Editing())
        return;
    // Editing an empty view starts an insert instead.
    if (d.View().Empty()) {
        d.BeginInsert(false);
        return;
    }
    d.Fire(BeforeEdit);
    d.EditRecord = d.CurrentRecord();
    // The buffer copies the record whole, including its Placed and Changed stamps.
    d.Buffer = *d.EditRecord;
    d.ComputeLookups(nullptr);
    d.ModifiedFlag = false;
    d.SetState(TDataSetState::Edit);
    d.Notify(TDataEvent::RecordChange);
    d.Fire(AfterEdit);
}

void TMemDataSet::Post()
{
    TImpl& d = *m_impl;
    d.CheckActive();
    if (d.Editing())
        d.UpdateRecordViews();
    // The check comes after UpdateRecordViews, so it judges the state that call leaves.
    if (!d.Editing())
        throw TableError("Dataset not in edit or insert mode");
    d.PostInternal();
}

void TMemDataSet::Cancel()
{
    TImpl& d = *m_impl;
    if (d.Editing())
        d.CancelInternal();
}

void TMemDataSet::Delete()
{
    TImpl& d = *m_impl;
    d.CheckActive();
    // Deleting during an insert only cancels it, and no stored record is touched.
    if (d.State == TDataSetState::Insert) {
        Cancel();
        return;
    }
    if (d.View().Empty())
        throw TableError("Cannot perform this operation on an empty dataset");
    d.Fire(BeforeDelete);
    d.Fire(BeforeScroll);
    TRecord* record
        = d.State == TDataSetState::Edit && d.EditRecord ? d.EditRecord : d.CurrentRecord();
    if (!record)
        throw TableError("Cannot perform this operation on an empty dataset");
    // The cursor's row is used when it holds the record. Otherwise the view is searched.
    const int row = d.Cursor >= 1 && d.View()[d.Cursor - 1] == record
        ? d.Cursor
        : d.FindInList(d.View(), d.ViewOrder(), record) + 1;
    TImpl::TRowChangeScope rows(d, { TRowChange::Removed, row });
    // The natural list is the view when no order is current: the index is then the cursor's.
    int natural = -1;
    if (!d.ViewOrder() && d.Cursor >= 1 && d.Natural[d.Cursor - 1] == record)
        natural = d.Cursor - 1;
    else
        natural = d.Natural.IndexOf(record);
    if (natural >= 0)
        d.Natural.Erase(natural);
    // The record leaves every order, stale ones included, before it is freed.
    for (const auto& order : d.Indexes.Items)
        d.RemoveRecord(*order, record);
    delete record;
    d.Buffer = TRecord();
    d.EditRecord = nullptr;
    d.ModifiedFlag = false;
    const int count = d.View().Count();
    // Deleting the last of 5 rows leaves 4, and the cursor moves to row 4.
    if (d.Cursor > count)
        d.Cursor = count;
    d.BofFlag = d.EofFlag = count == 0;
    d.SetState(TDataSetState::Browse);
    rows.Finish();
    d.Fire(AfterDelete);
    d.Fire(AfterScroll);
}

void TMemDataSet::CheckBrowseMode()
{
    TImpl& d = *m_impl;
    d.CheckActive();
    if (!d.Editing())
        return;
    d.UpdateRecordViews();
    if (!d.Editing())
        return;
    // An unmodified edit or insert is cancelled, which for an insert gives its autoinc number
    // back.
    if (d.ModifiedFlag)
        d.PostInternal();
    else
        d.CancelInternal();
}

bool TMemDataSet::Modified() const
{
    // Outside Edit and Insert this is false, whatever the flag holds.
    return m_impl->Editing() && m_impl->ModifiedFlag;
}

} // namespace tallivoranda::document
