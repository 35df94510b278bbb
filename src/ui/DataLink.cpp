#include "ui/DataLink.h"

#include "base/Exceptions.h"
#include "base/Platform.h"

TDataLink::TDataLink(QObject* parent)
    : QObject(parent)
{
    m_poll.setInterval(PollInterval);
    connect(&m_poll, &QTimer::timeout, this, &TDataLink::CheckSource);
}

TDataLink::~TDataLink()
{
    if (m_dataSet)
        m_dataSet->DetachObserver(this);
}

void TDataLink::SetDataSet(TMemDataSet* dataSet)
{
    Bind(dataSet, nullptr);
}

void TDataLink::SetDataSource(TDataSource* source)
{
    Bind(source ? source->DataSet : nullptr, source);
}

void TDataLink::Bind(TMemDataSet* dataSet, TDataSource* source)
{
    if (m_dataSet)
        m_dataSet->DetachObserver(this);
    m_dataSet = dataSet;
    m_source = source;
    if (m_dataSet)
        m_dataSet->AttachObserver(this);
    Resync();
}

bool TDataLink::Active() const
{
    return m_dataSet && m_dataSet->Active();
}

void TDataLink::CheckSource()
{
    if (m_stale && SourceEnabled())
        Resync();
}

void TDataLink::Resync()
{
    m_stale = false;
    m_poll.stop();
    if (OnResync)
        OnResync();
}

void TDataLink::DataEvent(TMemDataSet&, TDataEvent event, TField* field)
{
    if (!SourceEnabled()) {
        m_stale = true;
        if (!m_poll.isActive())
            m_poll.start();
        return;
    }
    if (m_stale) {
        // Whatever this notification says, the widget is behind by more than that.
        Resync();
        return;
    }
    if (OnDataEvent)
        OnDataEvent(event, field);
}

void TDataLink::UpdateRecord(TMemDataSet&)
{
    if (OnUpdateRecord)
        OnUpdateRecord();
}

bool RunShowingErrors(const std::function<void()>& operation)
{
    try {
        operation();
        return true;
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        Prompt().ErrorBox(e.Message());
    } catch (const std::exception& e) {
        Prompt().ErrorBox(e.what());
    }
    return false;
}
