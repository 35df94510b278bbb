#include "ui/ScheduleGrid.h"

#include "document/ScheduleDocument.h"

#include <QHeaderView>
#include <QItemSelectionModel>

namespace tallivoranda::ui {

ScheduleGrid::ScheduleGrid(ScheduleDocument& document, QWidget* parent)
    : QTableView(parent)
    , m_document(document)
    , m_model(new ScheduleModel(document, this))
{
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(true);
    setWordWrap(false);

    QHeaderView* titles = horizontalHeader();
    titles->setSectionsClickable(true);
    titles->setHighlightSections(false);
    titles->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QHeaderView* indicator = verticalHeader();
    indicator->setSectionResizeMode(QHeaderView::Fixed);
    indicator->setDefaultSectionSize(fontMetrics().height() + 6);
    indicator->setDefaultAlignment(Qt::AlignCenter);
    indicator->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("MM")));
    indicator->setHighlightSections(false);

    connect(titles, &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        if (!m_applyingWidths && column >= 0 && column < m_model->columnCount())
            m_userWidths[m_model->ColumnField(column)] = size;
    });
    connect(titles, &QHeaderView::sectionClicked, this, &ScheduleGrid::TitleClick);
    connect(m_model, &ScheduleModel::RowsSettled, this, &ScheduleGrid::FollowSchedule);
    connect(m_model, &QAbstractItemModel::modelReset, this, &ScheduleGrid::ApplyWidths);
    FollowSchedule();
}

void ScheduleGrid::SetColumns(std::vector<ScheduleField> fields)
{
    m_model->SetColumns(std::move(fields));
    FollowSchedule();
}

void ScheduleGrid::SetConfiguredWidths(const std::vector<int>& pixels)
{
    m_configured = pixels;
    ApplyWidths();
}

bool ScheduleGrid::ColumnWidthSetByUser(int column) const
{
    return column >= 0 && column < m_model->columnCount()
        && m_userWidths.count(m_model->ColumnField(column)) > 0;
}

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
    if (row < 0 || row >= m_model->rowCount() || m_model->columnCount() == 0) {
        m_model->ShowCurrentRow();
        return;
    }
    if (now.isValid() && now.row() == row)
        return;
    m_following = true;
    const int column = now.isValid() ? now.column() : 0;
    selectionModel()->setCurrentIndex(m_model->index(row, column),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_following = false;
    m_model->ShowCurrentRow();
}

void ScheduleGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (m_following || !current.isValid())
        return;
    m_document.Schedule.SetCurrent(current.row());
    m_model->ShowCurrentRow();
}

void ScheduleGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    emit DblClick();
}

} // namespace tallivoranda::ui
