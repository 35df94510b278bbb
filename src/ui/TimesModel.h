#pragma once

#include "document/TimeRow.h"
#include "ui/RowListModel.h"

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::ui {

// The playing times of a document as one column, "Time", written through the document's rules:
// a typed time must read as a time of day, renaming one renames it in the periods.
class TimesModel final : public RowListModelOf<TimeRow> {
    Q_OBJECT

public:
    explicit TimesModel(ScheduleDocument& document, QObject* parent = nullptr);

protected:
    QString ListText(int listRow, int column) const override;
    void SetListText(int listRow, int column, const QString& text) override;
    void CheckNewCell(int column, const QString& text) override;
    void InsertListRow(int listRow, const std::vector<QString>& cells) override;
    void RemoveListRow(int listRow) override;

private:
    ScheduleDocument& m_document;
};

} // namespace tallivoranda::ui
