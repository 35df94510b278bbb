#pragma once

#include "document/DMTable.h"
#include "document/MemDataSet.h"

#include <QObject>
#include <QTimer>

#include <functional>

// The link between one data-aware widget and its table, reached directly or through a data
// source. A disabled data source holds the table's notifications back from the widget; the link
// remembers that it missed some and asks the widget to resynchronise once when the source is
// enabled again. The data source is a plain flag, so the link notices the change at the next
// notification, or by looking at the flag every PollInterval milliseconds while it is stale.
// The table must outlive the link.
class TDataLink final : public QObject, private IDataSetObserver {
    Q_OBJECT

public:
    static constexpr int PollInterval = 100;

    explicit TDataLink(QObject* parent = nullptr);
    ~TDataLink() override;

    // Binding replaces the previous table or source and asks for a resynchronisation.
    void SetDataSet(TMemDataSet* dataSet);
    void SetDataSource(TDataSource* source);
    TMemDataSet* DataSet() const { return m_dataSet; }
    TDataSource* DataSource() const { return m_source; }

    // A table is bound and open.
    bool Active() const;
    bool SourceEnabled() const { return !m_source || m_source->Enabled; }
    // True while notifications were missed and no resynchronisation has followed.
    bool Stale() const { return m_stale; }
    // Resynchronises now when the source is enabled and notifications were missed.
    void CheckSource();

    // Set by the widget. OnDataEvent receives the notifications that get through; OnResync
    // replaces the missed ones. OnUpdateRecord writes what the widget holds into the fields when
    // the table finishes a pending edit; what it throws makes that table operation fail.
    std::function<void(TDataEvent, TField*)> OnDataEvent;
    std::function<void()> OnResync;
    std::function<void()> OnUpdateRecord;

private:
    void DataEvent(TMemDataSet& dataSet, TDataEvent event, TField* field) override;
    void UpdateRecord(TMemDataSet& dataSet) override;
    void Bind(TMemDataSet* dataSet, TDataSource* source);
    void Resync();

    TMemDataSet* m_dataSet = nullptr;
    TDataSource* m_source = nullptr;
    bool m_stale = false;
    QTimer m_poll;
};

// Runs a table operation for a widget: an exception from the table is shown in an error box
// through the installed prompt, the silent abort shows nothing (its handler has already said
// what there was to say). Returns false when the operation failed.
bool RunShowingErrors(const std::function<void()>& operation);
