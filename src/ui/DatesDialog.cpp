/*
 * Shows the calendar periods in a browse-only grid beside a list of playing dates, and edits them
 * through a DatesPresenter (m_editing) that holds the current row and its pending edit. A date
 * editor and a small tool button are children of the grid's viewport. PlaceCellEditor moves them
 * over the current cell whenever the current index, a column width, a scroll position or the
 * viewport size changes. Commands from the buttons and keys go through Run, which reports a
 * refusal through the prompter and then brings the view's current index back to the presenter's
 * row. The m_following flag keeps that move from being taken as a row change by the user. The
 * document's edit period is created in BuildWindow and freed in the destructor, and each
 * non-spontaneous show resets the editors and resizes the grids.
 */
#include "ui/DatesDialog.h"

#include "base/DateFormat.h"
#include "base/Platform.h"
#include "base/TextUtils.h"
#include "base/Values.h"
#include "document/CalendarPeriod.h"
#include "document/ScheduleDocument.h"
#include "settings/SettingsStore.h"
#include "ui/CalendarModel.h"
#include "ui/PlayingDatesModel.h"
#include "ui/PlayingDaysDialog.h"
#include "ui/QtConvert.h"
#include "ui/RecordIcons.h"
#include "ui/ShowErrors.h"

#include <QApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <functional>

namespace tallivoranda::ui {

namespace {

// Key under which the window's place is stored in the destructor and restored at the end of
// BuildWindow.
const QString SettingsName = QStringLiteral("Calendar");

// The design's sizes, in pixels; larger fonts widen the columns so that nothing is cut.
constexpr int DesignWidth = 503;
constexpr int DesignHeight = 356;
constexpr int DesignMinimumHeight = 125;
constexpr int DesignColumnWidth = 100;
constexpr int DesignDayWidth = 32;
constexpr int DesignDatesWidth = 80;
// Largest side of BitBtn, and also the room SizeGrids keeps for it in the game-days column.
constexpr int ButtonSize = 20;
// Columns of the calendar grid.
constexpr int FromDateColumn = CalendarModel::FromDateColumn;
constexpr int ToDateColumn = CalendarModel::ToDateColumn;
// Code below treats every column from GameDaysColumn on as a game-days cell, and only
// FromDateColumn to ToDateColumn as cells the picker writes back.
constexpr int GameDaysColumn = CalendarModel::GameDaysColumn;
// Room around a cell's text.
constexpr int CellPadding = 12;

// The button has no parent until BuildWindow adds it to the navigator layout. It takes no focus,
// so pressing it leaves the focus in the picker, which the pressed handlers rely on. Its icon is
// tinted with the ButtonText colour of its palette at creation.
QToolButton* MakeButton(const char* name, const QString& hint, RecordIcon icon)
{
    auto* tool = new QToolButton;
    tool->setObjectName(QLatin1String(name));
    tool->setAutoRaise(true);
    tool->setFocusPolicy(Qt::NoFocus);
    tool->setIcon(RecordIconOf(icon, tool->palette().color(QPalette::ButtonText)));
    tool->setIconSize(QSize(16, 16));
    tool->setToolTip(hint);
    tool->setAccessibleName(hint);
    return tool;
}

// Wide enough for the row indicator (where there is one), every column and a vertical scroll bar.
int GridWidth(const QTableView& grid)
{
    const QHeaderView& indicator = *grid.verticalHeader();
    // Frame on both sides, the row header (at least its minimum width), and a scroll bar's width
    // that is always reserved; the column widths are added below. Example: frame 1, header 20,
    // scroll bar 16, columns 100+100+120 give 2+20+16+320 = 358.
    int width = 2 * grid.frameWidth()
        + (indicator.isHidden() ? 0
                                : std::max(indicator.minimumWidth(), indicator.sizeHint().width()))
        + grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int column = 0; column < grid.model()->columnCount(); ++column)
        width += grid.columnWidth(column);
    return width;
}

} // namespace

// DateTimePicker and BitBtn are built on grdCalendar's viewport, which works because members are
// initialised in declaration order and grdCalendar is declared before them. Without a given
// playing-days dialog, one is made with this window as its parent.
DatesDialog::DatesDialog(
    ScheduleDocument& document, Prompter& prompt, PlayingDaysDialog* playingDays, QWidget* parent)
    : QDialog(parent)
    , btnFirst(MakeButton("btnFirst", tr("First record"), RecordIcon::First))
    , btnPrior(MakeButton("btnPrior", tr("Prior record"), RecordIcon::Prior))
    , btnNext(MakeButton("btnNext", tr("Next record"), RecordIcon::Next))
    , btnLast(MakeButton("btnLast", tr("Last record"), RecordIcon::Last))
    , btnInsert(MakeButton("btnInsert", tr("Insert record"), RecordIcon::Insert))
    , btnDelete(MakeButton("btnDelete", tr("Delete record"), RecordIcon::Delete))
    , btnPost(MakeButton("btnPost", tr("Post edit"), RecordIcon::Post))
    , btnCancel(MakeButton("btnCancel", tr("Cancel edit"), RecordIcon::Cancel))
    , btnOK(new QPushButton(tr("&OK")))
    , pnlCalendar(new QWidget)
    , grdCalendar(new QTableView)
    , Splitter(new QSplitter(Qt::Horizontal))
    , grdDates(new QTableView)
    , DateTimePicker(new QDateEdit(grdCalendar->viewport()))
    , BitBtn(new QToolButton(grdCalendar->viewport()))
    , m_data(document)
    , m_editing(document)
    , m_playingDays(playingDays ? playingDays : new PlayingDaysDialog(document, prompt, this))
    , m_prompt(prompt)
{
    BuildWindow();
}

DatesDialog::~DatesDialog()
{
    // Drops the focusChanged connection first. Child widgets are deleted in the base destructors
    // after this body, and focus moving then must not run the lambda on this window.
    disconnect(qApp, nullptr, this, nullptr);
    if (TheSettingsStore)
        TheSettingsStore->StoreWindow(*this, SettingsName);
    // Pairs with CreateEditPeriod at the start of BuildWindow.
    m_data.Periods().FreeEditPeriod();
}

void DatesDialog::BuildWindow()
{
    m_data.Periods().CreateEditPeriod();
    setObjectName(QStringLiteral("CalendarForm"));
    setWindowTitle(tr("Dates"));
    setProperty("helpContext", HelpContext);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setSizeGripEnabled(true);

    btnOK->setObjectName(QStringLiteral("btnOK"));
    pnlCalendar->setObjectName(QStringLiteral("pnlCalendar"));
    grdCalendar->setObjectName(QStringLiteral("grdCalendar"));
    Splitter->setObjectName(QStringLiteral("Splitter"));
    grdDates->setObjectName(QStringLiteral("grdDates"));
    DateTimePicker->setObjectName(QStringLiteral("DateTimePicker"));
    BitBtn->setObjectName(QStringLiteral("BitBtn"));

    btnOK->setDefault(true);
    // Tab does not reach OK; a click does.
    btnOK->setFocusPolicy(Qt::ClickFocus);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    const std::array buttons { btnFirst, btnPrior, btnNext, btnLast, btnInsert, btnDelete, btnPost,
        btnCancel };
    // A date being picked reaches its row before a button acts on the calendar.
    for (QToolButton* button : buttons)
        connect(button, &QToolButton::pressed, this, [this] {
            // pressed comes before clicked, and the buttons take no focus, so a date still being
            // picked is written here before the clicked handler below moves, posts or cancels.
            if (InPicker(QApplication::focusWidget()))
                DatePickerLeft();
        });
    connect(btnFirst, &QToolButton::clicked, this, [this] { MoveTo(0); });
    // Clamped at the first row; MoveTo also drops any row out of range.
    connect(btnPrior, &QToolButton::clicked, this,
        [this] { MoveTo(std::max(0, m_editing.CurrentRow() - 1)); });
    // On the last row this asks for Count, which MoveTo ignores.
    connect(btnNext, &QToolButton::clicked, this, [this] { MoveTo(m_editing.CurrentRow() + 1); });
    // With an empty calendar this asks for -1, which MoveTo ignores.
    connect(btnLast, &QToolButton::clicked, this, [this] { MoveTo(m_data.Calendar.Count() - 1); });
    connect(btnInsert, &QToolButton::clicked, this, &DatesDialog::AddPeriod);
    connect(btnDelete, &QToolButton::clicked, this, &DatesDialog::DeleteRow);
    connect(btnPost, &QToolButton::clicked, this, &DatesDialog::PostRow);
    connect(btnCancel, &QToolButton::clicked, this, &DatesDialog::CancelRow);

    // Dates are picked and game days chosen in the dialog: the grid itself only browses, and
    // its keys are the window's (CalendarKeyPressed).
    m_calendar = new CalendarModel(m_data, m_editing, grdCalendar);
    grdCalendar->setModel(m_calendar);
    grdCalendar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCalendar->setSelectionMode(QAbstractItemView::SingleSelection);
    grdCalendar->setSelectionBehavior(QAbstractItemView::SelectItems);
    grdCalendar->setWordWrap(false);
    // Tab moves between the grid's cells rather than leaving the grid.
    grdCalendar->setTabKeyNavigation(true);
    grdCalendar->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdCalendar->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // As wide for the row being edited as for the others, so that the columns stay put.
    grdCalendar->verticalHeader()->setMinimumWidth(
        grdCalendar->fontMetrics().horizontalAdvance(QStringLiteral("MM")));
    grdCalendar->verticalHeader()->setHighlightSections(false);
    grdCalendar->horizontalHeader()->setHighlightSections(false);
    grdCalendar->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grdCalendar->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Key presses on the grid go to CalendarKeyPressed, and resizes of its viewport move the cell
    // editors.
    grdCalendar->installEventFilter(this);
    grdCalendar->viewport()->installEventFilter(this);

    grdDates->setModel(new PlayingDatesModel(m_data, grdDates));
    grdDates->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDates->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdDates->setSelectionMode(QAbstractItemView::SingleSelection);
    grdDates->setWordWrap(false);
    grdDates->verticalHeader()->hide();
    grdDates->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdDates->verticalHeader()->setDefaultSectionSize(grdDates->fontMetrics().height() + 6);
    grdDates->horizontalHeader()->setHighlightSections(false);
    grdDates->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The list is reached by clicking only, never by Tab.
    grdDates->setFocusPolicy(Qt::ClickFocus);
    // Plain and alternating rows both take the button colour.
    QPalette buttonFace = grdDates->palette();
    buttonFace.setColor(QPalette::Base, buttonFace.color(QPalette::Button));
    buttonFace.setColor(QPalette::AlternateBase, buttonFace.color(QPalette::Button));
    grdDates->setPalette(buttonFace);

    DateTimePicker->setCalendarPopup(true);
    DateTimePicker->setDisplayFormat(PickerFormat());
    // PickerWidth measures the dates at both ends of this range.
    DateTimePicker->setDateRange(ToQDate(MinDate), ToQDate(MaxDate));
    // Hidden until PlaceCellEditor puts it over a date cell of the current row.
    DateTimePicker->hide();
    BitBtn->setText(QStringLiteral("..."));
    BitBtn->setToolTip(tr("Playing days"));
    BitBtn->setFocusPolicy(Qt::NoFocus);
    BitBtn->hide();
    connect(BitBtn, &QToolButton::clicked, this, &DatesDialog::EditPlayingDays);

    // The picker's height sets the rows' height, so that it covers a cell without being cut; a
    // row also holds its grid line.
    QHeaderView& rows = *grdCalendar->verticalHeader();
    // Example: a font 16 high gives 22, and a picker hint of 24 gives 25, so the rows are 25 high.
    rows.setDefaultSectionSize(
        std::max(grdCalendar->fontMetrics().height() + 6, DateTimePicker->sizeHint().height() + 1));

    // The picker and the button follow the current cell wherever it goes.
    const auto place = [this] { PlaceCellEditor(); };
    // Only a change of row reaches the presenter; a change of column just moves the editors.
    connect(grdCalendar->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& current, const QModelIndex& previous) {
            if (current.row() != previous.row())
                ViewRowChanged(current.row());
            PlaceCellEditor();
        });
    // Rows added, deleted or moved by a post: the view stands on the presenter's row.
    const auto follow = [this] { ShowCurrentRow(); };
    // Queued, so ShowCurrentRow runs from the event loop after the step that changed the rows has
    // returned, not while the view is still handling the change.
    connect(m_calendar, &QAbstractItemModel::rowsInserted, this, follow, Qt::QueuedConnection);
    connect(m_calendar, &QAbstractItemModel::rowsRemoved, this, follow, Qt::QueuedConnection);
    connect(m_calendar, &QAbstractItemModel::rowsMoved, this, follow, Qt::QueuedConnection);
    connect(m_calendar, &QAbstractItemModel::modelReset, this, follow, Qt::QueuedConnection);
    // An edit started or ended changes which of Post and Cancel are enabled.
    connect(m_calendar, &QAbstractItemModel::dataChanged, this, [this] { UpdateButtons(); });
    connect(grdCalendar->horizontalHeader(), &QHeaderView::sectionResized, this, place);
    connect(grdCalendar->verticalScrollBar(), &QScrollBar::valueChanged, this, place);
    connect(grdCalendar->horizontalScrollBar(), &QScrollBar::valueChanged, this, place);

    // Leaving the picker for another control of the window writes its date; its own calendar
    // pop-up and another application taking the focus do not.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Goes on only when the focus leaves the picker and its parts for a widget that exists and
        // is not in a pop-up window. The pop-up test is needed because isAncestorOf stops at
        // window boundaries, so InPicker is false for the picker's calendar pop-up.
        if (!InPicker(old) || InPicker(now) || !now || now->window()->windowType() == Qt::Popup)
            return;
        DatePickerLeft();
    });

    auto* top = new QHBoxLayout;
    top->setContentsMargins(4, 4, 4, 4);
    auto* navigator = new QHBoxLayout;
    navigator->setSpacing(0);
    for (QToolButton* button : buttons)
        navigator->addWidget(button);
    top->addLayout(navigator);
    top->addSpacing(8);
    top->addWidget(btnOK);
    top->addStretch(1);

    Splitter->addWidget(grdCalendar);
    Splitter->addWidget(grdDates);
    // Neither grid can be collapsed, and extra width goes to the dates list while the calendar
    // keeps its width.
    Splitter->setChildrenCollapsible(false);
    Splitter->setStretchFactor(0, 0);
    Splitter->setStretchFactor(1, 1);
    auto* panel = new QHBoxLayout(pnlCalendar);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(Splitter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(top);
    layout->addWidget(pnlCalendar, 1);

    // Runs before resize, which reads the calendar's minimum width that SizeGrids sets.
    SizeGrids();
    setMinimumHeight(DesignMinimumHeight);
    resize(std::max(DesignWidth,
               grdCalendar->minimumWidth() + Splitter->handleWidth() + GridWidth(*grdDates)),
        DesignHeight);
    // The calendar gets its minimum width and the dates list the rest; a restored place below may
    // then change the window's size.
    Splitter->setSizes({ grdCalendar->minimumWidth(), width() - grdCalendar->minimumWidth() });
    if (TheSettingsStore)
        TheSettingsStore->RestoreWindow(*this, SettingsName);
}

// Result = the picker's size hint, less the text it measured, plus the widest text and 4. Example:
// hint 120, measured 80 and widest 95 give 120 - 80 + 95 + 4 = 139.
int DatesDialog::PickerWidth() const
{
    // The picker's own hint measures the first and last dates it accepts; its frame and button
    // take what the hint holds beyond that text. The widest month decides the text.
    const QFontMetrics text(DateTimePicker->font());
    const QString format = DateTimePicker->displayFormat();
    const QLocale locale = DateTimePicker->locale();
    const auto advance = [&](const QDate& date) {
        return text.horizontalAdvance(locale.toString(date, format) + u' ');
    };
    const int hinted
        = std::max(advance(DateTimePicker->minimumDate()), advance(DateTimePicker->maximumDate()));
    int widest = hinted;
    // One date per month, so that month names of every length in the format are measured; day 28
    // exists in every month.
    for (int month = 1; month <= 12; ++month)
        widest = std::max(widest, advance(QDate(2028, month, 28)));
    return DateTimePicker->sizeHint().width() - hinted + widest + 4;
}

void DatesDialog::SizeGrids()
{
    // The design's widths, widened where today's fonts need more: the picker over a date cell,
    // the longest game days with the button beside them, the longest day and date of the list.
    const QFontMetrics text(grdCalendar->font());
    const int dateWidth = std::max(DesignColumnWidth, PickerWidth());
    const int daysWidth = std::max(DesignColumnWidth,
        text.horizontalAdvance(QString::fromUtf8(DaysToCodes(MaskToDays("SMTWTFS")))) + ButtonSize
            + CellPadding);
    // No column is narrower than its title, which other languages make longer.
    const auto titled = [](const QTableView& grid, int column, int width) {
        return std::max(width, grid.horizontalHeader()->sectionSizeHint(column));
    };
    grdCalendar->setColumnWidth(FromDateColumn, titled(*grdCalendar, FromDateColumn, dateWidth));
    grdCalendar->setColumnWidth(ToDateColumn, titled(*grdCalendar, ToDateColumn, dateWidth));
    grdCalendar->setColumnWidth(GameDaysColumn, titled(*grdCalendar, GameDaysColumn, daysWidth));

    int dayWidth = DesignDayWidth;
    // DayNames is read at indexes 1 to 7.
    for (int day = 1; day <= 7; ++day)
        dayWidth = std::max(
            dayWidth, text.horizontalAdvance(QString::fromUtf8(DayNames[day])) + CellPadding);
    // A date late in a long month, as the list shows it.
    const std::string sample = FormatDateTime(m_data.Formats.Date, EncodeDate(2028, 9, 28));
    const int datesWidth = std::max(
        DesignDatesWidth, text.horizontalAdvance(QString::fromUtf8(sample)) + CellPadding);
    grdDates->setColumnWidth(PlayingDatesModel::DayColumn, dayWidth);
    grdDates->setColumnWidth(PlayingDatesModel::DateColumn,
        titled(*grdDates, PlayingDatesModel::DateColumn, datesWidth));

    // The calendar never gets narrower than its columns, header and scroll bar. Layout item 0 is
    // the button row, so the window is at least as wide as that row.
    const int calendarWidth = GridWidth(*grdCalendar);
    grdCalendar->setMinimumWidth(calendarWidth);
    const int panelWidth = layout() ? layout()->itemAt(0)->sizeHint().width() : 0;
    setMinimumWidth(std::max(calendarWidth + 10, panelWidth));
}

bool DatesDialog::InPicker(const QWidget* widget) const
{
    // Only the picker and widgets inside its own window count.
    return widget && (widget == DateTimePicker || DateTimePicker->isAncestorOf(widget));
}

void DatesDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example after the window is
    // restored, and they do not reset the window.
    if (!event->spontaneous())
        PrepareToShow();
}

void DatesDialog::PrepareToShow()
{
    m_editing.Show();
    DateTimePicker->hide();
    BitBtn->hide();
    // Forgetting the picker's cell makes the next PlaceCellEditor load its date from the
    // presenter.
    m_pickerID = m_pickerColumn = -1;
    DateTimePicker->setDateRange(ToQDate(MinDate), ToQDate(MaxDate));
    // The date style may have changed since the last showing.
    SizeGrids();
    grdCalendar->setFocus(Qt::OtherFocusReason);
    if (m_data.Calendar.Empty())
        AddPeriod();
    ShowCurrentRow();
}

void DatesDialog::Run(const std::function<void()>& step)
{
    // The view follows the presenter's row afterwards, not while the rows change.
    m_following = true;
    RunShowingErrors(&m_prompt, step);
    m_following = false;
    ShowCurrentRow();
}

void DatesDialog::AddPeriod()
{
    Run([this] { m_editing.AddPeriod(); });
}

void DatesDialog::PostRow()
{
    Run([this] { m_editing.Post(); });
}

void DatesDialog::CancelRow()
{
    Run([this] { m_editing.Cancel(); });
}

void DatesDialog::DeleteRow()
{
    // The question is only asked when there is a row to delete.
    if (m_data.Calendar.Empty() || !m_prompt.ConfirmOkCancel(tr("Delete record?").toStdString()))
        return;
    Run([this] { m_editing.Delete(); });
}

void DatesDialog::MoveTo(int row)
{
    if (row >= 0 && row < m_data.Calendar.Count())
        Run([this, row] { m_editing.SetCurrentRow(row); });
}

void DatesDialog::ViewRowChanged(int row)
{
    // Leaving a row posts its edit; a refused post keeps the view on it.
    if (!m_following && row >= 0)
        Run([this, row] { m_editing.SetCurrentRow(row); });
}

void DatesDialog::ShowCurrentRow()
{
    const int row = m_editing.CurrentRow();
    const QModelIndex current = grdCalendar->currentIndex();
    // Keeps the view's column, or uses the from-date column when there is no current index.
    if (row >= 0 && current.row() != row) {
        m_following = true;
        grdCalendar->setCurrentIndex(
            m_calendar->index(row, current.isValid() ? current.column() : FromDateColumn));
        m_following = false;
    }
    // The model then redraws its row titles for the new current row.
    m_calendar->CurrentRowChanged();
    UpdateButtons();
    PlaceCellEditor();
}

void DatesDialog::UpdateButtons()
{
    const int row = m_editing.CurrentRow();
    const int count = m_data.Calendar.Count();
    // Example: with 3 rows, row 0 disables First and Prior, and row 2 disables Next and Last. With
    // no current row (-1) all four are off.
    btnFirst->setEnabled(row > 0);
    btnPrior->setEnabled(row > 0);
    btnNext->setEnabled(row >= 0 && row < count - 1);
    btnLast->setEnabled(row >= 0 && row < count - 1);
    btnInsert->setEnabled(true);
    btnDelete->setEnabled(count > 0);
    btnPost->setEnabled(m_editing.Editing());
    btnCancel->setEnabled(m_editing.Editing());
}

void DatesDialog::PlaceCellEditor()
{
    // A call made while this body runs returns at once.
    if (m_placing)
        return;
    m_placing = true;
    const QModelIndex current = grdCalendar->currentIndex();
    // With no current cell, an empty calendar, or a view not yet on the presenter's row, both
    // editors stay hidden.
    if (!current.isValid() || m_data.Calendar.Empty() || current.row() != m_editing.CurrentRow()) {
        DateTimePicker->hide();
        BitBtn->hide();
        m_placing = false;
        return;
    }
    const QRect cell = grdCalendar->visualRect(current);
    if (current.column() >= GameDaysColumn) {
        DateTimePicker->hide();
        // A square right-aligned in the cell and centred in height. Example: a cell with top 50,
        // height 25 and right edge 319 gives side 20 at x 300, y 52.
        const int side = std::min(ButtonSize, cell.height());
        BitBtn->setGeometry(
            cell.right() + 1 - side, cell.top() + (cell.height() - side) / 2, side, side);
        BitBtn->show();
        BitBtn->raise();
    } else {
        BitBtn->hide();
        // The row is tracked by its ID, so a row that moves to another index does not keep an old
        // picker date.
        const int id = m_data.Calendar[current.row()].ID;
        // A date being picked stays as it is while the picker is over the same cell.
        if (!InPicker(QApplication::focusWidget()) || id != m_pickerID
            || current.column() != m_pickerColumn)
            DateTimePicker->setDate(
                ToQDate(m_editing.PickerDate(current.column() == FromDateColumn)));
        m_pickerID = id;
        m_pickerColumn = current.column();
        DateTimePicker->setGeometry(cell);
        DateTimePicker->show();
        DateTimePicker->raise();
    }
    m_placing = false;
}

void DatesDialog::DatePickerLeft()
{
    const int row = m_editing.CurrentRow();
    // Only a date cell of the row the picker was placed over is written back.
    if (row < 0 || m_pickerColumn < FromDateColumn || m_pickerColumn > ToDateColumn
        || m_data.Calendar[row].ID != m_pickerID)
        return;
    const bool fromDate = m_pickerColumn == FromDateColumn;
    const DateTime picked = FromQDate(DateTimePicker->date());
    // Looking at a date changes nothing: only a new date puts the row into edit.
    const CalendarRow shown = m_editing.ShownRow(row);
    if ((fromDate ? shown.FromDate : shown.ToDate) == picked)
        return;
    // This does not go through Run, so the view stays where it is; only the buttons are refreshed
    // for the new edit.
    RunShowingErrors(&m_prompt, [&] { m_editing.SetPeriodDate(fromDate, picked); });
    UpdateButtons();
}

void DatesDialog::EditPlayingDays()
{
    if (m_data.Calendar.Empty())
        return;
    // The presenter prepares its edit period, the dialog edits it, and EndGameDays keeps or drops
    // the change according to OK or Cancel.
    m_editing.BeginGameDays();
    const bool accepted = m_playingDays->Execute(m_editing.EditPeriod());
    RunShowingErrors(&m_prompt, [&] { m_editing.EndGameDays(accepted); });
    BitBtn->hide();
    UpdateButtons();
    const int row = m_editing.CurrentRow();
    // Moving to the from-date puts the picker, not the button, over the cell.
    if (row >= 0)
        grdCalendar->setCurrentIndex(m_calendar->index(row, FromDateColumn));
    grdCalendar->setFocus(Qt::OtherFocusReason);
}

bool DatesDialog::CalendarKeyPressed(QKeyEvent* event)
{
    // The keypad flag is ignored, so keypad Insert and Delete act like the main keys.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const QModelIndex current = grdCalendar->currentIndex();
    const bool gameDays = current.isValid() && current.column() >= GameDaysColumn;
    switch (event->key()) {
    case Qt::Key_Insert:
        // Returns true when the key was handled; false leaves it to the grid.
        if (modifiers != Qt::NoModifier)
            return false;
        AddPeriod();
        return true;
    case Qt::Key_F2:
        if (!current.isValid())
            return false;
        if (gameDays) {
            EditPlayingDays();
        } else if (DateTimePicker->isVisible()) {
            // F2 on a date cell hands the focus to the picker. The key is still taken when the
            // picker is hidden.
            DateTimePicker->setFocus(Qt::OtherFocusReason);
        }
        return true;
    case Qt::Key_F4:
        if (!gameDays)
            return false;
        EditPlayingDays();
        return true;
    case Qt::Key_Delete:
        // The grid only browses, so deleting, confirmed, is done here.
        if (modifiers != Qt::ControlModifier || m_data.Calendar.Empty())
            return false;
        DeleteRow();
        return true;
    case Qt::Key_Escape:
        // Escape drops an edit; without one it closes the window.
        if (!m_editing.Editing())
            return false;
        CancelRow();
        return true;
    default:
        return false;
    }
}

bool DatesDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grdCalendar && event->type() == QEvent::KeyPress
        && CalendarKeyPressed(static_cast<QKeyEvent*>(event)))
        return true;
    // A resize of the viewport changes the cells' rectangles, so the editors move.
    if (watched == grdCalendar->viewport() && event->type() == QEvent::Resize)
        PlaceCellEditor();
    return QDialog::eventFilter(watched, event);
}

void DatesDialog::MayClose()
{
    // A post that RunShowingErrors reports as failed is followed by Cancel, so the window is left
    // with no pending edit before Close.
    if (m_editing.Editing() && !RunShowingErrors(&m_prompt, [this] { m_editing.Post(); }))
        // Closing is always allowed: a row the calendar refuses goes.
        RunShowingErrors(&m_prompt, [this] { m_editing.Cancel(); });
    m_editing.Close();
}

void DatesDialog::done(int result)
{
    // Accept and reject both end here, so a picked date is written, then posted, before the window
    // closes.
    if (InPicker(QApplication::focusWidget()))
        DatePickerLeft();
    MayClose();
    DateTimePicker->hide();
    BitBtn->hide();
    QDialog::done(result);
}

} // namespace tallivoranda::ui
