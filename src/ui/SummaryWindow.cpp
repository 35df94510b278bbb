/*
 * Shows a SummaryGrid, which each subclass builds in Build, in a QTableWidget. Display rebuilds
 * the table when the window is shown by the program and after a sort. Grid row 0 gives the column
 * titles, and rows 1 on become table rows in the order RowOrder returns. Each label cell stores
 * its grid row under SummaryRowRole, so a chosen table row maps back to its grid row even after
 * sorting. Enter or a double click leads through ChooseCell to the subclass's Choose, which sets
 * up the filter window. The window's place is restored from the settings store on construction and
 * saved on destruction.
 */
#include "ui/SummaryWindow.h"

#include "document/GameStore.h"
#include "document/ScheduleDocument.h"
#include "reports/LocationSummaryGrid.h"
#include "reports/ScheduleSummaryGrid.h"
#include "reports/TimeSummaryGrid.h"
#include "settings/SettingsStore.h"
#include "settings/WindowPlace.h"
#include "ui/CoreText.h"
#include "ui/FilterWindow.h"
#include "ui/QtConvert.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tallivoranda::ui {

namespace {

// Besides being the starting size, DefaultSize is how the constructor tells whether a saved place
// was restored.
const QSize DefaultSize(420, 300);
// A window fitted to a large grid stays within these, in pixels, and scrolls.
constexpr int MaxFitWidth = 1000;
constexpr int MaxFitHeight = 600;

// The summary row of a table row is kept in the row's label cell.
constexpr int SummaryRowRole = Qt::UserRole + 1;

// The team filter of a location or time cell: the row's team, none on the "All Teams" row.
void SetTeamOfRow(ScheduleDocument& data, FilterWindow& filter, int row)
{
    // The filter is cleared first, so the "All Teams" row, or any row past TeamCount, leaves no
    // team set. Rows 1 to TeamCount are teams.
    filter.SetTeamKey(-1);
    filter.chkTeam->setChecked(false);
    if (row >= 1 && row <= data.Games.TeamCount) {
        filter.SetTeamKey(ScheduleSummaryGridKey(data, row));
        filter.chkTeam->setChecked(true);
    }
}

} // namespace

SummaryGridWindow::SummaryGridWindow(ScheduleDocument& document, const QString& caption,
    const QString& settingsName, int labelPixels, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , grdSummary(new QTableWidget)
    , m_data(document)
    , m_settingsName(settingsName)
    , m_labelPixels(labelPixels)
{
    setWindowTitle(caption);
    grdSummary->setObjectName(QStringLiteral("grdSummary"));
    grdSummary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdSummary->setShowGrid(false);
    grdSummary->verticalHeader()->hide();
    grdSummary->setWordWrap(false);
    // One line of text per row.
    grdSummary->verticalHeader()->setMinimumSectionSize(1);
    grdSummary->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    grdSummary->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grdSummary->horizontalHeader()->setHighlightSections(false);
    grdSummary->setSelectionMode(QAbstractItemView::SingleSelection);
    grdSummary->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grdSummary->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Key presses come to the table itself, while mouse events come to its viewport, so the filter
    // is installed on both.
    grdSummary->installEventFilter(this);
    // A double click anywhere on a cell chooses it, whether or not a press on it came first.
    grdSummary->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grdSummary);

    // The window is sized first, so a place restored from the settings replaces the default.
    resize(DefaultSize);
    if (TheSettingsStore)
        TheSettingsStore->RestoreWindow(*this, m_settingsName);
    // Without a place of its own the window takes the size of its grid when first filled.
    m_fitToGrid = size() == DefaultSize;
    // Resizes made by Display happen while m_sizingColumns is set, so only other resizes of the
    // label column count as the user's.
    connect(grdSummary->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
        if (column == 0 && !m_sizingColumns)
            m_labelSetByUser = true;
    });
}

SummaryGridWindow::~SummaryGridWindow()
{
    // The window's place is saved under its settings name for the next construction to restore.
    if (TheSettingsStore)
        TheSettingsStore->StoreWindow(*this, m_settingsName);
}

void SummaryGridWindow::Display()
{
    // The grid is built again on every display, so the table reflects the document as it is now.
    const SummaryGrid grid = Build();
    // Only the user's own resizing counts as the user's width.
    const QScopedValueRollback sizing(m_sizingColumns, true);
    // Painting is turned off while the table is refilled, so no half-filled table is drawn.
    grdSummary->setUpdatesEnabled(false);
    grdSummary->clearContents();
    grdSummary->setColumnCount(grid.Columns());
    // Grid row 0 is the title row, so the table has one row fewer. A grid with no rows gives 0.
    grdSummary->setRowCount(std::max(0, grid.Rows() - 1));

    QStringList titles;
    for (int c = 0; c < grid.Columns(); ++c)
        titles << FromUtf8(grid.Cell(c, 0));
    grdSummary->setHorizontalHeaderLabels(titles);

    const QBrush labelBrush = palette().button();
    const std::vector<int> order = RowOrder(grid);
    // Table row i shows grid row order[i].
    for (int tableRow = 0; tableRow < static_cast<int>(order.size()); ++tableRow) {
        const int r = order[static_cast<std::size_t>(tableRow)];
        for (int c = 0; c < grid.Columns(); ++c) {
            auto* item = new QTableWidgetItem(FromUtf8(grid.Cell(c, r)));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (c == 0) {
                // The grid row is stored so that choosing and Filled can find the right grid row
                // whatever the sort order is.
                item->setData(SummaryRowRole, r);
                item->setBackground(labelBrush);
            } else {
                // Count columns are right-aligned.
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            grdSummary->setItem(tableRow, c, item);
        }
    }

    // Widths in characters of the main window's font; the label column keeps the width the
    // user gives it.
    for (int c = 0; c < grid.Columns(); ++c) {
        // A width of 0 in the grid leaves that column as it is.
        if (grid.ColWidths[c] > 0)
            grdSummary->setColumnWidth(c, grid.ColWidths[c] * CharWidth());
    }
    // The designed width of the label column, widened so that every team name shows whole:
    // measured on every display, since the next schedule may bring longer names.
    if (!m_labelSetByUser && m_labelPixels > 0 && grid.Columns() > 0 && grid.ColWidths[0] == 0) {
        grdSummary->resizeColumnToContents(0);
        grdSummary->setColumnWidth(0, std::max(m_labelPixels, grdSummary->columnWidth(0)));
    }
    if (m_fitToGrid) {
        // The fit happens only once. The flag is cleared first, so later displays keep whatever
        // size the user gives the window.
        m_fitToGrid = false;
        FitToGrid();
    }

    // The subclass's hook runs after every item exists and before painting resumes.
    Filled(grid);
    grdSummary->setUpdatesEnabled(true);
}

void SummaryGridWindow::FitToGrid()
{
    // The window's content size is the frame plus room for a scroll bar, plus the column widths,
    // and for the height also the header's.
    const int frame = 2 * grdSummary->frameWidth();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    int width = frame + scrollBar;
    for (int c = 0; c < grdSummary->columnCount(); ++c)
        width += grdSummary->columnWidth(c);
    int height = frame + scrollBar + grdSummary->horizontalHeader()->sizeHint().height();
    for (int r = 0; r < grdSummary->rowCount(); ++r)
        height += grdSummary->rowHeight(r);
    // The size is clamped between the default and the maximum. For example, columns summing to
    // 1200 pixels give a width of 1000, and the grid scrolls.
    resize(std::clamp(width, DefaultSize.width(), MaxFitWidth),
        std::clamp(height, DefaultSize.height(), MaxFitHeight));
    // The window was placed before it knew its size: a grown window is kept wholly on screen.
    if (const QScreen* screen = this->screen()) {
        const QRect outer = frameGeometry();
        // The fit is done on the frame geometry, including the window decorations.
        const QRect fitted = FitOnScreen(outer, screen->availableGeometry(), true);
        if (fitted != outer) {
            move(fitted.topLeft());
            // outer.size() minus size() is the decoration's extra, so subtracting it turns the
            // fitted outer size back into a client size.
            resize(fitted.size() - (outer.size() - size()));
        }
    }
}

// By default the order is grid rows 1 to Rows()-1 as built. A grid with only titles gives an empty
// order.
std::vector<int> SummaryGridWindow::RowOrder(const SummaryGrid& grid) const
{
    std::vector<int> order;
    for (int r = 1; r < grid.Rows(); ++r)
        order.push_back(r);
    return order;
}

int SummaryGridWindow::SummaryRow(int tableRow) const
{
    const QTableWidgetItem* label = grdSummary->item(tableRow, 0);
    // A table row without a label item, such as -1 when nothing is current, gives 0, and
    // ChooseCell rejects that.
    return label ? label->data(SummaryRowRole).toInt() : 0;
}

void SummaryGridWindow::ChooseCell(int tableRow, int column)
{
    const int row = SummaryRow(tableRow);
    // Nothing is chosen for row 0 or below, or when no filter window has been set.
    if (row < 1 || !filterWindow)
        return;
    Choose(row, column);
}

void SummaryGridWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only shows the program makes, not spontaneous ones from the window system, rebuild the
    // table.
    if (!event->spontaneous())
        Display();
}

bool SummaryGridWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grdSummary && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter and Return choose the current cell and are consumed, so the table does not act on
        // them as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ChooseCell(grdSummary->currentRow(), grdSummary->currentColumn());
            return true;
        }
    }
    if (watched == grdSummary->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = grdSummary->indexAt(mouse->position().toPoint());
        // Only a left double click on a cell counts. The cell becomes current first, so the
        // highlight matches the choice, and the event is consumed.
        if (mouse->button() == Qt::LeftButton && index.isValid()) {
            grdSummary->setCurrentCell(index.row(), index.column());
            ChooseCell(index.row(), index.column());
            return true;
        }
    }
    // Every other event goes on as usual.
    return QWidget::eventFilter(watched, event);
}

// The schedule summary uses a designed label width, selects whole rows, and sorts when a column
// title is clicked.
SummaryWindow::SummaryWindow(ScheduleDocument& document, QWidget* parent)
    : SummaryGridWindow(document, tr("Schedule Summary"), QStringLiteral("Summary"),
        SummaryLabelColumnPixels, parent)
{
    setObjectName(QStringLiteral("frmSummary"));
    setProperty("helpContext", HelpContext);
    grdSummary->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSummary->horizontalHeader()->setSectionsClickable(true);
    connect(grdSummary->horizontalHeader(), &QHeaderView::sectionClicked, this,
        &SummaryWindow::SortByColumn);
}

void SummaryWindow::SortByColumn(int column)
{
    // Clicking the same column flips the direction; a new column starts ascending. For example,
    // clicking column 3 twice gives ascending, then descending.
    if (column == m_sortColumn) {
        m_sortOrder = m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    } else {
        m_sortColumn = column;
        m_sortOrder = Qt::AscendingOrder;
    }
    QHeaderView* header = grdSummary->horizontalHeader();
    header->setSortIndicatorShown(m_sortColumn >= 0);
    header->setSortIndicator(m_sortColumn, m_sortOrder);
    // Display rebuilds the table in the new order.
    Display();
}

std::vector<int> SummaryWindow::RowOrder(const SummaryGrid& grid) const
{
    std::vector<int> order = SummaryGridWindow::RowOrder(grid);
    // Without a valid sort column, or with no rows, the grid's order is returned. The empty check
    // also keeps end() - 1 from being taken on an empty vector.
    if (m_sortColumn < 0 || m_sortColumn >= grid.Columns() || order.empty())
        return order;
    // The last row sums up the teams and stays where it is.
    const auto teamsEnd = order.end() - 1;
    const int column = m_sortColumn;
    // The label column compares as text using the locale. The others compare as whole numbers
    // after trimming, and text that is not a number counts as 0.
    const auto less = [&](int a, int b) {
        const std::string& x = grid.Cell(column, a);
        const std::string& y = grid.Cell(column, b);
        if (column == 0)
            return QString::localeAwareCompare(FromUtf8(x), FromUtf8(y)) < 0;
        return FromUtf8(x).trimmed().toInt() < FromUtf8(y).trimmed().toInt();
    };
    // stable_sort keeps tied rows in the grid's order in both directions. Descending swaps the
    // arguments rather than reversing the result, so ties are not reversed.
    if (m_sortOrder == Qt::AscendingOrder)
        std::stable_sort(order.begin(), teamsEnd, less);
    else
        std::stable_sort(order.begin(), teamsEnd, [&](int a, int b) { return less(b, a); });
    return order;
}

void SummaryWindow::Filled(const SummaryGrid& grid)
{
    // Columns 4 and 5 hold the clash and streak counts. A grid with fewer than 6 columns gets no
    // warnings.
    constexpr int clashesColumn = 4;
    constexpr int streaksColumn = 5;
    if (grid.Columns() <= streaksColumn)
        return;
    const QColor warning(Qt::darkRed);
    for (int tableRow = 0; tableRow < grdSummary->rowCount(); ++tableRow) {
        const int row = SummaryRow(tableRow);
        // Only team rows are marked; the totals row past TeamCount is skipped.
        if (row < 1 || row > m_data.Games.TeamCount)
            continue;
        // Counts are read from the grid row stored in the label cell, so the marks stay with their
        // teams after sorting.
        const bool clashes = FromUtf8(grid.Cell(clashesColumn, row)).trimmed().toInt() > 0;
        const bool streaks = FromUtf8(grid.Cell(streaksColumn, row)).trimmed().toInt() > 0;
        if (!clashes && !streaks)
            continue;
        for (int c = 0; c < grdSummary->columnCount(); ++c) {
            QTableWidgetItem* item = grdSummary->item(tableRow, c);
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
            item->setForeground(warning);
        }
        // The tool tip sits on the label cell and names whichever problems the team has.
        grdSummary->item(tableRow, 0)
            ->setToolTip(clashes && streaks ? tr("Time clashes and home or away streaks")
                    : clashes               ? tr("Time clashes")
                                            : tr("Home or away streaks"));
    }
}

SummaryGrid SummaryWindow::Build()
{
    // The grid is built with the Qt translator, so its titles show in the user's language.
    return ScheduleSummaryGrid(m_data, QtTranslator());
}

void SummaryWindow::Choose(int row, int)
{
    // A team row filters the schedule to that team. The totals row hides the filter window if it
    // is showing. The column plays no part here.
    if (row <= m_data.Games.TeamCount) {
        const int key = ScheduleSummaryGridKey(m_data, row);
        filterWindow->Choose([&] {
            filterWindow->SetTeamKey(key);
            filterWindow->chkTeam->setChecked(true);
        });
    } else if (filterWindow->isVisible()) {
        filterWindow->hide();
    }
}

// With a label width of 0, Display leaves the label column at the grid's width. Single cells are
// selected, since a cell picks both a team and a location.
LocationSummaryWindow::LocationSummaryWindow(
    ScheduleDocument& document, VenueAssigner& locations, QWidget* parent)
    : SummaryGridWindow(
        document, tr("Location Summary"), QStringLiteral("LocationSummary"), 0, parent)
    , m_locations(locations)
{
    setObjectName(QStringLiteral("LocationSummaryForm"));
    setProperty("helpContext", HelpContext);
    grdSummary->setSelectionBehavior(QAbstractItemView::SelectItems);
}

SummaryGrid LocationSummaryWindow::Build()
{
    return LocationSummaryGrid(m_data, m_locations, QtTranslator());
}

void LocationSummaryWindow::Choose(int row, int column)
{
    // The row sets the team filter, or clears it on the totals row, and the column sets the
    // location.
    filterWindow->Choose([&] {
        SetTeamOfRow(m_data, *filterWindow, row);
        filterWindow->SetLocationKey(LocationSummaryGridKey(m_data, column));
        filterWindow->chkLocation->setChecked(true);
    });
}

// Like the location summary, but a cell picks a team and a time.
TimeSummaryWindow::TimeSummaryWindow(
    ScheduleDocument& document, TimeAssigner& times, QWidget* parent)
    : SummaryGridWindow(document, tr("Time Summary"), QStringLiteral("TimeSummary"), 0, parent)
    , m_times(times)
{
    setObjectName(QStringLiteral("TimeSummaryForm"));
    setProperty("helpContext", HelpContext);
    grdSummary->setSelectionBehavior(QAbstractItemView::SelectItems);
}

SummaryGrid TimeSummaryWindow::Build()
{
    return TimeSummaryGrid(m_data, m_times, QtTranslator());
}

void TimeSummaryWindow::Choose(int row, int column)
{
    // The row sets the team filter, or clears it on the totals row, and the column sets the time.
    filterWindow->Choose([&] {
        SetTeamOfRow(m_data, *filterWindow, row);
        filterWindow->SetTimeKey(TimeSummaryGridKey(m_data, column));
        filterWindow->chkTime->setChecked(true);
    });
}

} // namespace tallivoranda::ui
