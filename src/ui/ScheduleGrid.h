#pragma once

#include "ui/ScheduleModel.h"

#include <QTableView>

#include <map>
#include <vector>

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::ui {

// The main window's grid of games: a read-only view of the schedule whose current row is the
// schedule's current row, both ways. A click on a column title and a double click anywhere are
// told; the window decides what they do. Column widths are the window's, except where the user
// resized a column by hand.
class ScheduleGrid : public QTableView {
    Q_OBJECT

public:
    explicit ScheduleGrid(ScheduleDocument& document, QWidget* parent = nullptr);

    ScheduleModel* Model() const { return m_model; }

    // The fields shown as columns, in order.
    void SetColumns(std::vector<ScheduleField> fields);
    // Widths in pixels, in column order; a column the user resized keeps the user's width.
    void SetConfiguredWidths(const std::vector<int>& pixels);
    bool ColumnWidthSetByUser(int column) const;

signals:
    // A double click anywhere in the grid.
    void DblClick();
    // A click on the title of a column.
    void TitleClick(int column);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    // Puts the view's current cell on the schedule's current row.
    void FollowSchedule();
    void ApplyWidths();

    ScheduleDocument& m_document;
    ScheduleModel* m_model;
    std::vector<int> m_configured;
    std::map<ScheduleField, int> m_userWidths;
    bool m_applyingWidths = false;
    bool m_following = false;
};

} // namespace tallivoranda::ui
