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
// told; the window decides what they do. The column whose title orders the schedule shows the
// order's direction. Column widths are the window's, except where the user resized a column by
// hand. Rows can be selected together (Ctrl+A selects them all) and copied (Ctrl+C) as
// tab-separated text under the column titles, which pastes into a spreadsheet.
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

    // The selected rows (the current row when none is selected) as Ctrl+C copies them: the
    // column titles, then a line per row in the grid's order, cells separated by tabs.
    QString SelectedRowsText() const;
    void CopySelectedRows() const;

signals:
    // A double click anywhere in the grid.
    void DblClick();
    // A click on the title of a column.
    void TitleClick(int column);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Puts the view's current cell on the schedule's current row.
    void FollowSchedule();
    void ApplyWidths();
    void ShowSortIndicator();

    ScheduleDocument& m_document;
    ScheduleModel* m_model;
    std::vector<int> m_configured;
    std::map<ScheduleField, int> m_userWidths;
    bool m_applyingWidths = false;
    bool m_following = false;
};

} // namespace tallivoranda::ui
