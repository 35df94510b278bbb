#pragma once

#include "reports/SummaryGrid.h"
#include "ui/Namespace.h"

#include <QWidget>

#include <vector>

namespace tallivoranda::document {
class ScheduleDocument;
}

class QTableWidget;

namespace tallivoranda::engine {
class VenueAssigner;
class TimeAssigner;
} // namespace tallivoranda::engine

namespace tallivoranda::ui {

class FilterWindow;

// A summary window: a read-only grid over one of the summary grids, whose row 0 becomes the
// column titles and whose column 0 holds the row labels. It rebuilds the grid when it is shown
// and when the main window calls Display after a change of the schedule. Double-clicking a
// cell, or Enter on it, filters the main grid through the filter window.
class SummaryGridWindow : public QWidget {
    Q_OBJECT

public:
    ~SummaryGridWindow() override;

    // Rebuilds the grid from the schedule as it is now.
    void Display();
    // The summary's own grid row (1 = the first team) of a row of the window's grid, which
    // a sorted grid no longer shows in the summary's order.
    int SummaryRow(int tableRow) const;
    // Filters the main grid by the cell in the window's grid, as a double click does.
    void ChooseCell(int tableRow, int column);

    QTableWidget* const grdSummary;
    // The window that the choices filter through; set once it exists.
    FilterWindow* filterWindow = nullptr;

protected:
    // Restores its place and size under settingsName; labelPixels is the width of the label
    // column until the user changes it, 0 for the width the grid gives it.
    SummaryGridWindow(ScheduleDocument& document, const QString& caption,
        const QString& settingsName, int labelPixels, QWidget* parent);

    virtual SummaryGrid Build() = 0;
    // Filters by the cell at the summary's own row and column.
    virtual void Choose(int row, int column) = 0;
    // The summary's rows (1 to its last) in the order the window shows them.
    virtual std::vector<int> RowOrder(const SummaryGrid& grid) const;
    // Called after the grid was filled from the summary.
    virtual void Filled(const SummaryGrid&) { }

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The document the summary counts.
    ScheduleDocument& m_data;

private:
    void FitToGrid();

    QString m_settingsName;
    int m_labelPixels;
    bool m_labelSetByUser = false; // the user resized the label column: it keeps that width
    bool m_sizingColumns = false; // Display is setting the widths
    bool m_fitToGrid = false;
};

// "Schedule Summary": home and away games, clashes and streaks of every team.
class SummaryWindow : public SummaryGridWindow {
    Q_OBJECT

public:
    static constexpr int HelpContext = 103;

    explicit SummaryWindow(ScheduleDocument& document, QWidget* parent = nullptr);

    // Orders the team rows by the column, the "All teams" row staying last; a second click on
    // the same column turns the order round. Column -1 is the teams list's order.
    void SortByColumn(int column);
    int SortColumn() const { return m_sortColumn; }
    Qt::SortOrder SortOrder() const { return m_sortOrder; }

protected:
    SummaryGrid Build() override;
    std::vector<int> RowOrder(const SummaryGrid& grid) const override;
    // Team rows with clashes or streaks stand out.
    void Filled(const SummaryGrid& grid) override;
    // A team row filters on that team; the "All teams" row hides the filter window.
    void Choose(int row, int column) override;

private:
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

// "Location Summary": the games of every team at every location.
class LocationSummaryWindow : public SummaryGridWindow {
    Q_OBJECT

public:
    static constexpr int HelpContext = 112;

    LocationSummaryWindow(
        ScheduleDocument& document, VenueAssigner& locations, QWidget* parent = nullptr);

protected:
    SummaryGrid Build() override;
    // The team of the row (none on the "All Teams" row) and the location of the column.
    void Choose(int row, int column) override;

private:
    VenueAssigner& m_locations;
};

// "Time Summary": the games of every team at every playing time.
class TimeSummaryWindow : public SummaryGridWindow {
    Q_OBJECT

public:
    static constexpr int HelpContext = 113;

    TimeSummaryWindow(ScheduleDocument& document, TimeAssigner& times, QWidget* parent = nullptr);

protected:
    SummaryGrid Build() override;
    // The team of the row (none on the "All Teams" row) and the time of the column.
    void Choose(int row, int column) override;

private:
    TimeAssigner& m_times;
};

} // namespace tallivoranda::ui
