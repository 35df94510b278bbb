#pragma once

#include <QFontMetrics>
#include <QHeaderView>
#include <QString>
#include <QTableView>

namespace tallivoranda::ui {

// The look the program's grids share: column titles left-aligned and never highlighted, and row
// titles of one fixed height, wide enough for the pointer at the current row.
inline void StyleGridHeaders(QTableView& grid)
{
    QHeaderView* titles = grid.horizontalHeader();
    titles->setHighlightSections(false);
    titles->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QHeaderView* pointer = grid.verticalHeader();
    pointer->setSectionResizeMode(QHeaderView::Fixed);
    pointer->setDefaultSectionSize(grid.fontMetrics().height() + 6);
    pointer->setDefaultAlignment(Qt::AlignCenter);
    pointer->setMinimumWidth(grid.fontMetrics().horizontalAdvance(QStringLiteral("MM")));
    pointer->setHighlightSections(false);
}

} // namespace tallivoranda::ui
