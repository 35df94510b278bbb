/*
 * Shows the schedule in a read-only QTableView over a ScheduleModel that the grid owns, and keeps
 * the grid's current row and the schedule's current row in step both ways. When the model reports
 * settled rows, FollowSchedule moves the grid's current cell to the schedule's row. When the user
 * moves the current cell, currentChanged writes the row back to the schedule. The flags
 * m_following and m_applyingWidths stop the grid's own changes from echoing back as user actions.
 * Column widths the user sets are kept per field and applied again after each model reset. The
 * header's sort indicator is read back from the schedule's order.
 */
#include "ui/ScheduleGrid.h"

#include "document/ScheduleDocument.h"
#include "document/ScheduleOrder.h"
#include "ui/GridHeaders.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>

namespace tallivoranda::ui {

namespace {

// Column titles that make room for the sort indicator only in the sorted column, so that the
// other columns keep their widths whichever column is sorted.
class ScheduleGridTitles : public QHeaderView {
public:
    explicit ScheduleGridTitles(QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent)
    {
    }

protected:
    // The base size keeps room for a sort indicator. For every column except the sorted one, this
    // removes the extra width the style gives a section that has an indicator, so only the sorted
    // column keeps that room.
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
        // There is nothing to remove when no indicator is shown, for the sorted column itself, or
        // without a model, which is needed for the title text.
        if (!isSortIndicatorShown() || logicalIndex == sortIndicatorSection() || !model())
            return size;
        QStyleOptionHeader plain;
        initStyleOption(&plain);
        plain.section = logicalIndex;
        plain.text = model()->headerData(logicalIndex, orientation()).toString();
        QStyleOptionHeader marked = plain;
        marked.sortIndicator = QStyleOptionHeader::SortDown;
        // The room is the style's width for the same section with and without SortDown. It is
        // clamped at zero below, so a style that adds nothing never widens a column.
        const int room
            = style()->sizeFromContents(QStyle::CT_HeaderSection, &marked, {}, this).width()
            - style()->sizeFromContents(QStyle::CT_HeaderSection, &plain, {}, this).width();
        size.setWidth(size.width() - std::max(0, room));
        return size;
    }
};

} // namespace

ScheduleGrid::ScheduleGrid(ScheduleDocument& document, QWidget* parent)
    : QTableView(parent)
    , m_document(document)
    , m_model(new ScheduleModel(document, this))
{
    // The titles header is installed before setModel, so the custom header is the one the model is
    // attached to.
    setHorizontalHeader(new ScheduleGridTitles(this));
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setTabKeyNavigation(true);
    setWordWrap(false);

    StyleGridHeaders(*this);
    QHeaderView* titles = horizontalHeader();
    titles->setSectionsClickable(true);

    // Resizes made by ApplyWidths are not recorded. Widths are keyed by field, not by position, so
    // a user width stays with its field when SetColumns reorders or removes columns.
    connect(titles, &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        if (!m_applyingWidths && column >= 0 && column < m_model->columnCount())
            m_userWidths[m_model->ColumnField(column)] = size;
    });
    // The signal goes out first, so the window can reorder the schedule before the indicator is
    // read back from it.
    connect(titles, &QHeaderView::sectionClicked, this, [this](int column) {
        emit TitleClick(column);
        ShowSortIndicator();
    });
    // The model emits RowsSettled after every change it relays. Following then puts the current
    // cell back on the schedule's current row, which may have moved or been reset.
    connect(m_model, &ScheduleModel::RowsSettled, this, &ScheduleGrid::FollowSchedule);
    // A reset can change the number and order of columns, so widths and the indicator are set
    // again. SetColumns resets the model and so reaches both slots.
    connect(m_model, &QAbstractItemModel::modelReset, this, &ScheduleGrid::ApplyWidths);
    connect(m_model, &QAbstractItemModel::modelReset, this, &ScheduleGrid::ShowSortIndicator);
    // This first sync puts the current cell on the schedule's row and shows its order before any
    // change arrives.
    FollowSchedule();
    ShowSortIndicator();
}

void ScheduleGrid::SetColumns(std::vector<ScheduleField> fields)
{
    m_model->SetColumns(std::move(fields));
    // The reset in SetColumns clears the view's current index, so the current cell is placed back
    // on the schedule's row.
    FollowSchedule();
    ShowSortIndicator();
}

// The sorted column is the first column whose field's order equals the schedule's OrderBy. An
// empty OrderBy, or no such column, leaves sorted at -1 and hides the indicator.
void ScheduleGrid::ShowSortIndicator()
{
    // The title clicks' orders: the column whose click makes the order shown is the sorted one.
    const ScheduleView& schedule = m_document.Schedule;
    int sorted = -1;
    if (!schedule.OrderBy().empty())
        for (int column = 0; column < m_model->columnCount() && sorted < 0; ++column)
            if (ScheduleOrderForField(ScheduleFieldName(m_model->ColumnField(column)))
                == schedule.OrderBy())
                sorted = column;
    QHeaderView* titles = horizontalHeader();
    titles->setSortIndicatorShown(sorted >= 0);
    titles->setSortIndicator(
        sorted, schedule.Descending() ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// Row numbers are sorted so the lines follow the grid's order. For example, selecting rows 5 then
// 2 gives the title line, then row 2, then row 5. Hidden columns are skipped in the title line and
// in every row alike, so the cells stay under their titles.
QString ScheduleGrid::SelectedRowsText() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.push_back(index.row());
    if (rows.empty() && currentIndex().isValid())
        rows.push_back(currentIndex().row());
    std::sort(rows.begin(), rows.end());
    // The cell callback gives the text of one column. The first flag puts tabs only between cells,
    // never before the first one.
    const auto line = [this](const auto& cell) {
        QString text;
        bool first = true;
        for (int column = 0; column < m_model->columnCount(); ++column) {
            if (isColumnHidden(column))
                continue;
            if (!first)
                text += QLatin1Char('\t');
            first = false;
            // A tab or line break inside a cell would split it; a space keeps it one cell.
            QString value = cell(column);
            value.replace(QLatin1Char('\t'), QLatin1Char(' '));
            value.replace(QLatin1Char('\n'), QLatin1Char(' '));
            value.replace(QLatin1Char('\r'), QLatin1Char(' '));
            text += value;
        }
        // Every line ends in a newline, the last one too.
        return text + QLatin1Char('\n');
    };
    QString text = line([this](int column) { return m_model->ColumnTitle(column); });
    for (const int row : rows)
        text += line([this, row](int column) {
            return m_model->index(row, column).data(Qt::DisplayRole).toString();
        });
    return text;
}

void ScheduleGrid::CopySelectedRows() const
{
    // An empty grid copies nothing and leaves the clipboard as it was.
    if (m_model->rowCount() > 0)
        QApplication::clipboard()->setText(SelectedRowsText());
}

void ScheduleGrid::keyPressEvent(QKeyEvent* event)
{
    // QKeySequence::Copy matches the platform's copy shortcut. The event is accepted so the table
    // view's own copy handling does not run as well.
    if (event == QKeySequence::Copy) {
        CopySelectedRows();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void ScheduleGrid::SetConfiguredWidths(const std::vector<int>& pixels)
{
    // The widths are kept so that each later reset can apply them again.
    m_configured = pixels;
    ApplyWidths();
}

bool ScheduleGrid::ColumnWidthSetByUser(int column) const
{
    return column >= 0 && column < m_model->columnCount()
        && m_userWidths.count(m_model->ColumnField(column)) > 0;
}

// A user width wins over a configured one. Configured widths apply by position, and columns past
// the end of the configured list keep their current width. For example, with configured {80, 120}
// and the field at column 1 resized by the user to 200, column 0 gets 80, column 1 gets 200 and
// column 2 is left as it is.
void ScheduleGrid::ApplyWidths()
{
    m_applyingWidths = true;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const auto user = m_userWidths.find(m_model->ColumnField(column));
        if (user != m_userWidths.end())
            setColumnWidth(column, user->second);
        else if (static_cast<std::size_t>(column) < m_configured.size())
            setColumnWidth(column, m_configured[static_cast<std::size_t>(column)]);
    }
    m_applyingWidths = false;
}

void ScheduleGrid::FollowSchedule()
{
    const int row = m_document.Schedule.Current();
    const QModelIndex now = currentIndex();
    // When the schedule's row is out of range or there are no columns, only the header pointer is
    // updated and the current cell is left where it is.
    if (row < 0 || row >= m_model->rowCount() || m_model->columnCount() == 0) {
        m_model->ShowCurrentRow();
        return;
    }
    // When the current cell is already on that row, nothing happens, so the user's column is kept.
    if (now.isValid() && now.row() == row)
        return;
    // This stops currentChanged from writing the same row back into the schedule.
    m_following = true;
    // The current column is kept when there is one; otherwise the first column is used.
    const int column = now.isValid() ? now.column() : 0;
    selectionModel()->setCurrentIndex(m_model->index(row, column),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_following = false;
    m_model->ShowCurrentRow();
}

void ScheduleGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // An invalid current index, such as during a reset, is not written to the schedule.
    if (m_following || !current.isValid())
        return;
    // The schedule's current row follows the user, then the header pointer is moved to it.
    m_document.Schedule.SetCurrent(current.row());
    m_model->ShowCurrentRow();
}

void ScheduleGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class handles the click first. The signal is sent wherever the click lands, on a
    // cell or not.
    QTableView::mouseDoubleClickEvent(event);
    emit DblClick();
}

} // namespace tallivoranda::ui
