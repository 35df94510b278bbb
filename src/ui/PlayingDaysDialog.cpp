/*
 * Edits the game counts of one calendar period in a grid. PrepareToShow builds a
 * PlayingDaysPresenter from the period. FillGrid then copies the presenter's cells into the table,
 * with its row 0 and column 0 used as titles. While the dialog is open, the grid's CanLeaveCell
 * hook and the delegate's always-open editor check each cell as the user leaves it. Reset hands
 * the typed texts to the presenter and refills the grid from it. On OK, done reads every cell,
 * including the one still in the editor, checks each one and stores the counts into the period
 * only when all of them pass.
 */
#include "ui/PlayingDaysDialog.h"

#include "base/Exceptions.h"
#include "base/Platform.h"
#include "document/CalendarPeriod.h"
#include "document/ScheduleDocument.h"
#include "presenters/PlayingDaysPresenter.h"
#include "settings/SettingsStore.h"
#include "ui/CoreText.h"
#include "ui/QtConvert.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace tallivoranda::ui {

namespace {

// Key under which the settings store saves and restores this window's place and size.
const QString SettingsName = QStringLiteral("Dates");

// The design's sizes, in pixels; larger fonts widen them so that nothing is cut.
constexpr int DesignWidth = 417;
constexpr int DesignHeight = 318;
constexpr int DesignRowHeight = 19;
constexpr int DesignTitleWidth = 64;

} // namespace

// The count grid: moving to another cell, by key or by mouse, first asks whether the current
// cell may be left. Enter, in a cell or its editor, belongs to the dialog's default button.
class PlayingDaysDialog::CountGrid final : public QTableWidget {
public:
    // Asked before the cursor moves to another cell; when it is unset, moves are never refused.
    std::function<bool()> CanLeaveCell;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            // Ignoring the key passes it up to the dialog, where Enter presses the default button
            // (OK) instead of moving or committing in the grid.
            event->ignore();
            return;
        }
        QTableWidget::keyPressEvent(event);
    }

    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        const QModelIndex target = QTableWidget::moveCursor(action, modifiers);
        // A refused move returns the current index, so the cursor stays where it is.
        if (target.isValid() && target != currentIndex() && CanLeaveCell && !CanLeaveCell())
            return currentIndex();
        return target;
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const QModelIndex index = indexAt(event->position().toPoint());
        // Accepting the event swallows the click, so a press on another cell neither selects it
        // nor starts editing it.
        if (index.isValid() && index != currentIndex() && CanLeaveCell && !CanLeaveCell()) {
            event->accept();
            return;
        }
        QTableWidget::mousePressEvent(event);
    }
};

// The cell editor: a line edit that stays open when the focus leaves it (for a message box or
// a button), so that what it holds is checked and read where it is.
class PlayingDaysDialog::CountDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QLineEdit* Editor() const { return m_editor; }
    QModelIndex EditorIndex() const { return m_index; }
    // Closes the open editor without writing its text.
    void Close()
    {
        if (m_editor)
            emit closeEditor(m_editor, QAbstractItemDelegate::NoHint);
    }

    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        // Records the newest editor and its cell, so CellText can read text that has not yet been
        // written to the item.
        m_editor = editor;
        m_index = index;
        return editor;
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        // Clears the record only for the tracked editor. Without this check, an older editor
        // destroyed after a newer one opens would wipe the record of the newer one.
        if (editor == m_editor)
            m_editor = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Returning false skips the base filter's focus-out handling, which would commit the text
        // and close the editor. The editor stays open while a message box or button has the focus.
        if (event->type() == QEvent::FocusOut)
            return false;
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    // Mutable because createEditor and destroyEditor are const. QPointer becomes null if the
    // editor is deleted by any other route.
    mutable QPointer<QLineEdit> m_editor;
    mutable QPersistentModelIndex m_index;
};

PlayingDaysDialog::PlayingDaysDialog(ScheduleDocument& document, Prompter& prompt, QWidget* parent)
    : QDialog(parent)
    , lblNumberOfGames(new QLabel(tr("Number of Games")))
    , grdGameCount(new CountGrid)
    , btnOK(new QPushButton(tr("&OK")))
    , btnCancel(new QPushButton(tr("&Cancel")))
    , btnReset(new QPushButton(tr("&Reset")))
    , m_grid(static_cast<CountGrid*>(grdGameCount))
    , m_delegate(new CountDelegate(this))
    , m_data(document)
    , m_prompt(prompt)
{
    BuildWindow();
}

PlayingDaysDialog::~PlayingDaysDialog()
{
    // Without a settings store, the window's place is not saved.
    if (TheSettingsStore)
        TheSettingsStore->StoreWindow(*this, SettingsName);
}

void PlayingDaysDialog::BuildWindow()
{
    setObjectName(QStringLiteral("dlgDates"));
    setWindowTitle(tr("Playing Days"));
    setProperty("helpContext", HelpContext);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setSizeGripEnabled(true);

    lblNumberOfGames->setObjectName(QStringLiteral("lblNumberOfGames"));
    grdGameCount->setObjectName(QStringLiteral("grdGameCount"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnReset->setObjectName(QStringLiteral("btnReset"));
    lblNumberOfGames->setBuddy(grdGameCount);
    btnOK->setDefault(true);
    btnCancel->setAutoDefault(false);
    btnReset->setAutoDefault(false);

    grdGameCount->setItemDelegate(m_delegate);
    // Seven columns, one per day. FillGrid's width loop reads seven column titles, so the
    // presenter must supply that many days.
    grdGameCount->setColumnCount(7);
    grdGameCount->setSelectionMode(QAbstractItemView::SingleSelection);
    // The editor is always open on the current cell.
    grdGameCount->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grdGameCount->setTabKeyNavigation(true);
    grdGameCount->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdGameCount->horizontalHeader()->setHighlightSections(false);
    grdGameCount->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdGameCount->verticalHeader()->setHighlightSections(false);
    grdGameCount->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Example: with a font height of 16 the rows are max(19, 22) = 22 pixels tall. With smaller
    // fonts they stay at the design's 19.
    const int rowHeight = std::max(DesignRowHeight, fontMetrics().height() + 6);
    grdGameCount->verticalHeader()->setDefaultSectionSize(rowHeight);
    // Any cursor move by key or mouse first validates the cell being left.
    m_grid->CanLeaveCell = [this] { return CheckCurrentCount(); };

    // OK goes through accept and so through done(Accepted), where all counts are checked before
    // the dialog closes.
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnReset, &QPushButton::clicked, this, &PlayingDaysDialog::ResetCounts);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addSpacing(12);
    buttons->addWidget(btnReset);
    buttons->addStretch(1);

    auto* layout = new QGridLayout(this);
    layout->addWidget(lblNumberOfGames, 0, 0);
    layout->addWidget(grdGameCount, 1, 0);
    layout->addLayout(buttons, 1, 1);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(1, 1);

    // Starts at the design size; a saved place and size, when a settings store exists, replaces
    // it.
    resize(DesignWidth, DesignHeight);
    if (TheSettingsStore)
        TheSettingsStore->RestoreWindow(*this, SettingsName);
}

bool PlayingDaysDialog::PrepareToShow(CalendarPeriod& period)
{
    // The presenter is built locally and kept only if Show succeeds, so a failure leaves m_logic
    // and m_period as they were.
    auto logic = std::make_unique<PlayingDaysPresenter>(
        period, m_data.Times, m_data.Formats, QtTranslator());
    try {
        logic->Show();
    } catch (const Error& error) {
        m_prompt.ErrorBox(error.Shown());
        return false;
    }
    m_logic = std::move(logic);
    // Kept until done, which stores into it on OK and then clears it.
    m_period = &period;
    FillGrid();
    return true;
}

bool PlayingDaysDialog::Execute(CalendarPeriod& period)
{
    if (!PrepareToShow(period))
        return false;
    return exec() == QDialog::Accepted;
}

void PlayingDaysDialog::FillGrid()
{
    const PlayingDaysPresenter& logic = *m_logic;
    QTableWidget& grid = *grdGameCount;
    // The grid's texts are the logic's from here on.
    m_delegate->Close();
    grid.clearContents();
    // The presenter's row 0 holds the day titles and its column 0 the time titles, so the table
    // has one row fewer. Cells is addressed as column first, then row.
    grid.setRowCount(logic.RowCount() - 1);

    QStringList days;
    for (int col = 1; col < PlayingDaysPresenter::ColCount; ++col)
        days << FromUtf8(logic.Cells(col, 0));
    grid.setHorizontalHeaderLabels(days);
    QStringList times;
    for (int row = 1; row < logic.RowCount(); ++row)
        times << FromUtf8(logic.Cells(0, row));
    grid.setVerticalHeaderLabels(times);
    for (int row = 1; row < logic.RowCount(); ++row)
        for (int col = 1; col < PlayingDaysPresenter::ColCount; ++col)
            grid.setItem(row - 1, col - 1, new QTableWidgetItem(FromUtf8(logic.Cells(col, row))));

    // Each day column holds its name and one more character; the title column is 64 wide. A
    // title that needs more gets it.
    const QFontMetrics titles(grid.horizontalHeader()->font());
    // Two header margins plus 4. Example: with a margin of 4, the padding is 12.
    const int padding = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin) + 4;
    int width = 0;
    for (int col = 0; col < 7; ++col) {
        const int chars = static_cast<int>(days[col].size()) + 1;
        // Example: for the title "Mon", 4 characters times CharWidth, against the title's advance
        // plus padding; the larger of the two wins.
        const int w = std::max(chars * CharWidth(), titles.horizontalAdvance(days[col]) + padding);
        grid.setColumnWidth(col, w);
        width += w;
    }
    // Row titles are at least 64 pixels wide and grow to fit the longest time title plus padding.
    int titleWidth = DesignTitleWidth;
    for (const QString& time : times)
        titleWidth = std::max(titleWidth,
            QFontMetrics(grid.verticalHeader()->font()).horizontalAdvance(time) + padding);
    grid.verticalHeader()->setFixedWidth(titleWidth);

    // Wide enough for every column and a scroll bar beside them.
    const int gridWidth = 2 * grid.frameWidth() + titleWidth + width
        + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    grid.setMinimumWidth(gridWidth);
}

QString PlayingDaysDialog::CellText(int row, int column) const
{
    // The open editor's text is newer than its item, which receives only what the delegate
    // commits, so it wins for the editor's own cell.
    if (QLineEdit* editor = m_delegate->Editor()) {
        const QModelIndex index = m_delegate->EditorIndex();
        if (index.isValid() && index.row() == row && index.column() == column)
            return editor->text();
    }
    const QTableWidgetItem* item = grdGameCount->item(row, column);
    return item ? item->text() : QString();
}

void PlayingDaysDialog::GridToLogic()
{
    if (!m_logic)
        return;
    // Table cell (row, col) is the presenter's cell (col + 1, row + 1); row 0 and column 0 are
    // titles.
    for (int row = 0; row < grdGameCount->rowCount(); ++row)
        for (int col = 0; col < grdGameCount->columnCount(); ++col)
            m_logic->SetCell(col + 1, row + 1, CellText(row, col).toStdString());
}

bool PlayingDaysDialog::CheckCurrentCount()
{
    const QModelIndex current = grdGameCount->currentIndex();
    // With no current cell there is nothing to leave, so the move is allowed.
    if (!current.isValid())
        return true;
    try {
        // CheckCount raises Error for text that is neither blank nor a count.
        PlayingDaysPresenter::CheckCount(CellText(current.row(), current.column()).toStdString());
        return true;
    } catch (const Error& error) {
        m_prompt.ErrorBox(error.Shown());
    }
    // The editor may have been closed on the way (Tab closes it before moving): it opens again
    // once the move is refused.
    QTimer::singleShot(0, this, &PlayingDaysDialog::EditCurrentCell);
    return false;
}

void PlayingDaysDialog::EditCurrentCell()
{
    const QModelIndex current = grdGameCount->currentIndex();
    // Skipped when the dialog is hidden, for example after done has closed it before the timer
    // fires.
    if (!current.isValid() || !isVisible())
        return;
    // Opens an editor only when none is tracked on the current cell; an existing one just gets the
    // focus.
    if (!m_delegate->Editor() || m_delegate->EditorIndex() != current)
        grdGameCount->edit(current);
    if (QLineEdit* editor = m_delegate->Editor())
        editor->setFocus(Qt::OtherFocusReason);
}

void PlayingDaysDialog::ResetCounts()
{
    if (!m_logic)
        return;
    // The typed texts reach the presenter first, so the row Reset keeps holds what was typed, not
    // what was last filled in.
    GridToLogic();
    try {
        m_logic->Reset();
    } catch (const Error& error) {
        m_prompt.ErrorBox(error.Shown());
        // On failure the grid is left untouched, and the user keeps their typed counts.
        return;
    }
    FillGrid();
    // After the refill the first cell becomes current with its editor open, just as it is when the
    // dialog is shown.
    grdGameCount->setCurrentCell(0, 0);
    EditCurrentCell();
}

void PlayingDaysDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    grdGameCount->setFocus(Qt::OtherFocusReason);
    // The first cell is selected only when the grid has rows; otherwise only the focus moves to
    // the grid.
    if (grdGameCount->rowCount() > 0) {
        grdGameCount->setCurrentCell(0, 0);
        EditCurrentCell();
    }
}

void PlayingDaysDialog::done(int result)
{
    // Only an accept with a prepared period validates and stores. Cancel, Escape and the close
    // button go straight to closing and store nothing.
    if (result == QDialog::Accepted && m_logic && m_period) {
        GridToLogic();
        // Cells are checked row by row, left to right; the first bad one becomes current and is
        // reported.
        for (int row = 0; row < grdGameCount->rowCount(); ++row) {
            for (int col = 0; col < grdGameCount->columnCount(); ++col) {
                try {
                    PlayingDaysPresenter::CheckCount(CellText(row, col).toStdString());
                } catch (const Error& error) {
                    grdGameCount->setCurrentCell(row, col);
                    m_prompt.ErrorBox(error.Shown());
                    // After the editor's own handling of the key that closed the dialog, if any.
                    QTimer::singleShot(0, this, &PlayingDaysDialog::EditCurrentCell);
                    // Returning without calling QDialog::done keeps the dialog open.
                    return;
                }
            }
        }
        // Reached only after every cell has passed the check.
        m_logic->Store(*m_period);
    }
    // Cleared for every result, so a later done without a new PrepareToShow stores nothing.
    m_period = nullptr;
    QDialog::done(result);
}

} // namespace tallivoranda::ui
