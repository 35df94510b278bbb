/*
 * Passes a table's observer notifications on to the widget's callbacks, and holds them back while
 * the data source is disabled. A held-back notification sets m_stale. At the next point where
 * notifications flow again (an enable, a notification that gets through, or a row change), one
 * Resync replaces everything that was missed. m_rowChanges counts the row changes whose start
 * reached the widget, so their ends and everything between always reach it as well.
 */
#include "ui/DataLink.h"

#include "base/Exceptions.h"
#include "base/Platform.h"

namespace tallivoranda::ui {

TDataLink::TDataLink(QObject* parent)
    : QObject(parent)
{
}

TDataLink::~TDataLink()
{
    // Detaches from both, so neither keeps calling the destroyed link.
    if (m_dataSet)
        m_dataSet->DetachObserver(this);
    if (m_source)
        m_source->DetachLink(this);
}

void TDataLink::SetDataSet(TMemDataSet* dataSet)
{
    Bind(dataSet, nullptr);
}

void TDataLink::SetDataSource(TDataSource* source)
{
    // A null source unbinds the table as well.
    Bind(source ? source->DataSet : nullptr, source);
}

void TDataLink::Bind(TMemDataSet* dataSet, TDataSource* source)
{
    // The old table and source are detached before the new ones are stored; the counter restarts
    // because row changes still open on the old table will not end here.
    if (m_dataSet)
        m_dataSet->DetachObserver(this);
    if (m_source)
        m_source->DetachLink(this);
    m_dataSet = dataSet;
    m_source = source;
    m_rowChanges = 0;
    if (m_dataSet)
        m_dataSet->AttachObserver(this);
    if (m_source)
        m_source->AttachLink(this);
    // A new binding always clears staleness and tells the widget to rebuild.
    Resync();
}

bool TDataLink::Active() const
{
    return m_dataSet && m_dataSet->Active();
}

void TDataLink::Resync()
{
    m_stale = false;
    if (OnResync)
        OnResync();
}

bool TDataLink::PassOn()
{
    // A held-back notification is dropped, not queued; only the stale flag records that it
    // happened.
    if (!SourceEnabled()) {
        m_stale = true;
        return false;
    }
    if (m_stale) {
        // Whatever this notification says, the widget is behind by more than that.
        Resync();
        return false;
    }
    return true;
}

void TDataLink::DataEvent(TMemDataSet&, TDataEvent event, TField* field)
{
    // What comes in the middle of a row change belongs to it.
    if (m_rowChanges == 0 && !PassOn())
        return;
    if (OnDataEvent)
        OnDataEvent(event, field);
}

void TDataLink::RowsChanging(TMemDataSet&, const TRowChange& change)
{
    if (!SourceEnabled()) {
        m_stale = true;
        return;
    }
    if (m_stale)
        Resync(); // the widget starts the change from the rows as they are now
    // Counted only after the checks, so a start that was held back can never be matched by a
    // delivered end.
    ++m_rowChanges;
    if (OnRowsChanging)
        OnRowsChanging(change);
}

void TDataLink::RowsChanged(TMemDataSet&, const TRowChange& change)
{
    if (m_rowChanges == 0) {
        // The start was held back: the widget catches up as a whole, now or when enabled.
        if (PassOn())
            Resync();
        return;
    }
    --m_rowChanges;
    if (OnRowsChanged)
        OnRowsChanged(change);
    else if (OnDataEvent)
        OnDataEvent(TDataEvent::DataSetChange, nullptr);
    // If the source was disabled while changes were open, the stale flag is settled once the last
    // open change ends and the source is enabled.
    if (m_rowChanges == 0 && m_stale && SourceEnabled())
        Resync();
}

void TDataLink::UpdateRecord(TMemDataSet&)
{
    if (OnUpdateRecord)
        OnUpdateRecord();
}

void TDataLink::SourceEnabledChanged(TDataSource& source)
{
    const bool enabled = source.Enabled();
    // While a row change is open the resync waits; the end of that change performs it.
    if (enabled && m_stale && m_rowChanges == 0)
        Resync();
    emit SourceSwitched(enabled);
}

bool RunShowingErrors(Prompter* prompt, const std::function<void()>& operation)
{
    // Only OperationCancelled, Error and std::exception are caught; exceptions of any other type
    // pass on to the caller.
    try {
        operation();
        return true;
    } catch (const OperationCancelled&) {
    } catch (const Error& e) {
        if (prompt)
            prompt->ErrorBox(e.Message());
    } catch (const std::exception& e) {
        if (prompt)
            prompt->ErrorBox(e.what());
    }
    return false;
}

} // namespace tallivoranda::ui
