#pragma once

#include "document/PlayingDates.h"
#include "ui/RowRelayModel.h"

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::ui {

// The playing dates of a document as a read-only table: the day's short name, titled " ", and
// the date in the document's date format, titled "Game Dates". It follows the list's changes
// one to one.
class PlayingDatesModel : public RowRelayModel {
public:
    enum Column { DayColumn = 0, DateColumn = 1, ColumnCount = 2 };

    explicit PlayingDatesModel(const ScheduleDocument& document, QObject* parent = nullptr);
    ~PlayingDatesModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const ScheduleDocument& m_document;
    const PlayingDateList& m_dates;
};

} // namespace tallivoranda::ui
