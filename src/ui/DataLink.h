#pragma once

#include "document/MemDataSet.h"
#include "document/ScheduleDocument.h"
#include "ui/Namespace.h"

#include <QObject>

#include <functional>

namespace tallivoranda::ui {

// The link between one data-aware widget and its table, reached directly or through a data
// source. A disabled data source holds the table's notifications back from the widget; the link
// remembers that it missed some and, when the source tells it that it is enabled again, asks the
// widget to resynchronise once. A row change whose start got through always gets its end
// through, so the widget is never left in the middle of one. The table and the data source must
// outlive the link.
class TDataLink final : public QObject, private IDataSetObserver, private TDataSource::ILink {
    Q_OBJECT

public:
    explicit TDataLink(QObject* parent = nullptr);
    ~TDataLink() override;

    // Binding replaces the previous table or source and asks for a resynchronisation.
    void SetDataSet(TMemDataSet* dataSet);
    void SetDataSource(TDataSource* source);
    TMemDataSet* DataSet() const { return m_dataSet; }
    TDataSource* DataSource() const { return m_source; }

    // A table is bound and open.
    bool Active() const;
    bool SourceEnabled() const { return !m_source || m_source->Enabled(); }
    // True while notifications were missed and no resynchronisation has followed.
    bool Stale() const { return m_stale; }

    // Set by the widget. OnDataEvent receives the notifications that get through; OnResync
    // replaces the missed ones. OnRowsChanging and OnRowsChanged receive the row changes; a
    // widget without OnRowsChanged gets a DataSetChange where a row change ends. OnUpdateRecord
    // writes what the widget holds into the fields when the table finishes a pending edit; what
    // it throws makes that table operation fail.
    std::function<void(TDataEvent, TField*)> OnDataEvent;
    std::function<void()> OnResync;
    std::function<void(const TRowChange&)> OnRowsChanging;
    std::function<void(const TRowChange&)> OnRowsChanged;
    std::function<void()> OnUpdateRecord;

signals:
    // The data source was disabled (the widget is detached) or enabled again; sent after the
    // resynchronisation that an enable brings.
    void SourceSwitched(bool enabled);

private:
    void DataEvent(TMemDataSet& dataSet, TDataEvent event, TField* field) override;
    void RowsChanging(TMemDataSet& dataSet, const TRowChange& change) override;
    void RowsChanged(TMemDataSet& dataSet, const TRowChange& change) override;
    void UpdateRecord(TMemDataSet& dataSet) override;
    void SourceEnabledChanged(TDataSource& source) override;
    void Bind(TMemDataSet* dataSet, TDataSource* source);
    void Resync();
    // False when the notification is held back (and so missed).
    bool PassOn();

    TMemDataSet* m_dataSet = nullptr;
    TDataSource* m_source = nullptr;
    bool m_stale = false;
    int m_rowChanges = 0; // row changes whose start was passed on and whose end is to come
};

// Runs a table operation for a widget: an exception from the table is shown in an error box
// through the prompt (without one it is dropped), the silent abort shows nothing (its handler
// has already said what there was to say). Returns false when the operation failed.
bool RunShowingErrors(Prompter* prompt, const std::function<void()>& operation);

// The prompt that shows the errors of work on a table, null for none (or no table).
inline Prompter* ErrorPromptOf(const TMemDataSet* table)
{
    return table ? table->ErrorPrompt : nullptr;
}

} // namespace tallivoranda::ui
