#include "ui/DatesDialog.h"

#include "base/DateFormat.h"
#include "base/Platform.h"
#include "base/TextUtils.h"
#include "base/Values.h"
#include "document/CalendarPeriod.h"
#include "document/ScheduleDocument.h"
#include "settings/SettingsStore.h"
#include "ui/DBGrid.h"
#include "ui/DataLink.h"
#include "ui/PlayingDatesModel.h"
#include "ui/PlayingDaysDialog.h"
#include "ui/QtConvert.h"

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

namespace tallivoranda::ui {

namespace {

const QString SettingsName = QStringLiteral("Calendar");
constexpr const char* DeleteRecordQuestion = "Delete record?";

// The design's sizes, in pixels; larger fonts widen the columns so that nothing is cut.
constexpr int DesignWidth = 503;
constexpr int DesignHeight = 356;
constexpr int DesignMinimumHeight = 125;
constexpr int DesignColumnWidth = 100;
constexpr int DesignDayWidth = 32;
constexpr int DesignDatesWidth = 80;
constexpr int ButtonSize = 20;
// Columns of the calendar grid.
constexpr int FromDateColumn = 0;
constexpr int ToDateColumn = 1;
constexpr int GameDaysColumn = 2;
// Room around a cell's text.
constexpr int CellPadding = 12;

bool Pending(const TMemDataSet& table)
{
    return table.State() == TDataSetState::Edit || table.State() == TDataSetState::Insert;
}

// Wide enough for the row indicator (where there is one), every column and a vertical scroll bar.
int GridWidth(const QTableView& grid)
{
    const QHeaderView& indicator = *grid.verticalHeader();
    int width = 2 * grid.frameWidth()
        + (indicator.isHidden() ? 0
                                : std::max(indicator.minimumWidth(), indicator.sizeHint().width()))
        + grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int column = 0; column < grid.model()->columnCount(); ++column)
        width += grid.columnWidth(column);
    return width;
}

} // namespace

DatesDialog::DatesDialog(
    ScheduleDocument& document, Prompter& prompt, PlayingDaysDialog* playingDays, QWidget* parent)
    : QDialog(parent)
    , DBNavigator(new TDBNavigator)
    , btnOK(new QPushButton(QStringLiteral("&OK")))
    , pnlCalendar(new QWidget)
    , grdCalendar(new TDBGrid)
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
    disconnect(qApp, nullptr, this, nullptr);
    if (TheSettingsStore)
        TheSettingsStore->StoreWindow(*this, SettingsName);
    m_data.Periods().FreeEditPeriod();
}

void DatesDialog::BuildWindow()
{
    m_data.Periods().CreateEditPeriod();
    setObjectName(QStringLiteral("CalendarForm"));
    setWindowTitle(QStringLiteral("Dates"));
    setProperty("helpContext", HelpContext);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setSizeGripEnabled(true);

    DBNavigator->setObjectName(QStringLiteral("DBNavigator"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    pnlCalendar->setObjectName(QStringLiteral("pnlCalendar"));
    grdCalendar->setObjectName(QStringLiteral("grdCalendar"));
    Splitter->setObjectName(QStringLiteral("Splitter"));
    grdDates->setObjectName(QStringLiteral("grdDates"));
    DateTimePicker->setObjectName(QStringLiteral("DateTimePicker"));
    BitBtn->setObjectName(QStringLiteral("BitBtn"));

    btnOK->setDefault(true);
    btnOK->setFocusPolicy(Qt::ClickFocus);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    DBNavigator->SetDataSource(&m_data.CalendarSource);
    connect(DBNavigator, &TDBNavigator::Click, this, &DatesDialog::DBNavigatorClick);
    // A date being picked reaches its row before a navigator button acts on the table.
    for (int button = nbFirst; button <= nbCancel; ++button)
        connect(DBNavigator->Button(static_cast<TNavigateBtn>(button)), &QToolButton::pressed, this,
            [this] {
                if (InPicker(QApplication::focusWidget()))
                    DatePickerLeft();
            });

    // Dates are picked and game days chosen in the dialog: the grid itself only browses, and
    // its keys are the window's (CalendarKeyPressed).
    grdCalendar->SetDataSource(&m_data.CalendarSource);
    grdCalendar->SetReadOnly(true);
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
    grdDates->setFocusPolicy(Qt::ClickFocus);
    QPalette buttonFace = grdDates->palette();
    buttonFace.setColor(QPalette::Base, buttonFace.color(QPalette::Button));
    buttonFace.setColor(QPalette::AlternateBase, buttonFace.color(QPalette::Button));
    grdDates->setPalette(buttonFace);

    DateTimePicker->setCalendarPopup(true);
    DateTimePicker->setDisplayFormat(PickerFormat());
    DateTimePicker->setDateRange(ToQDate(MinDate), ToQDate(MaxDate));
    DateTimePicker->hide();
    BitBtn->setText(QStringLiteral("..."));
    BitBtn->setToolTip(QStringLiteral("Playing days"));
    BitBtn->setFocusPolicy(Qt::NoFocus);
    BitBtn->hide();
    connect(BitBtn, &QToolButton::clicked, this, &DatesDialog::EditPlayingDays);

    // The picker's height sets the rows' height, so that it covers a cell without being cut; a
    // row also holds its grid line.
    QHeaderView& rows = *grdCalendar->verticalHeader();
    rows.setDefaultSectionSize(
        std::max(rows.defaultSectionSize(), DateTimePicker->sizeHint().height() + 1));

    // The picker and the button follow the current cell wherever it goes.
    const auto place = [this] { PlaceCellEditor(); };
    connect(grdCalendar->selectionModel(), &QItemSelectionModel::currentChanged, this, place);
    connect(grdCalendar->model(), &QAbstractItemModel::modelReset, this, place);
    connect(grdCalendar->horizontalHeader(), &QHeaderView::sectionResized, this, place);
    connect(grdCalendar->verticalScrollBar(), &QScrollBar::valueChanged, this, place);
    connect(grdCalendar->horizontalScrollBar(), &QScrollBar::valueChanged, this, place);

    // Leaving the picker for another control of the window writes its date; its own calendar
    // pop-up and another application taking the focus do not.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (!InPicker(old) || InPicker(now) || !now || now->window()->windowType() == Qt::Popup)
            return;
        DatePickerLeft();
    });

    auto* top = new QHBoxLayout;
    top->setContentsMargins(4, 4, 4, 4);
    top->addWidget(DBNavigator);
    top->addSpacing(8);
    top->addWidget(btnOK);
    top->addStretch(1);

    Splitter->addWidget(grdCalendar);
    Splitter->addWidget(grdDates);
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

    SizeGrids();
    setMinimumHeight(DesignMinimumHeight);
    resize(std::max(DesignWidth,
               grdCalendar->minimumWidth() + Splitter->handleWidth() + GridWidth(*grdDates)),
        DesignHeight);
    Splitter->setSizes({ grdCalendar->minimumWidth(), width() - grdCalendar->minimumWidth() });
    if (TheSettingsStore)
        TheSettingsStore->RestoreWindow(*this, SettingsName);
}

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
    grdCalendar->SetColumns({ { "FromDate", "From Date", dateWidth },
        { "ToDate", "To Date", dateWidth }, { "GameDays", "Game Days", daysWidth } });

    int dayWidth = DesignDayWidth;
    for (int day = 1; day <= 7; ++day)
        dayWidth = std::max(
            dayWidth, text.horizontalAdvance(QString::fromUtf8(DayNames[day])) + CellPadding);
    // A date late in a long month, as the list shows it.
    const std::string sample = FormatDateTime(m_data.Formats.Date, EncodeDate(2028, 9, 28));
    const int datesWidth = std::max(
        DesignDatesWidth, text.horizontalAdvance(QString::fromUtf8(sample)) + CellPadding);
    grdDates->setColumnWidth(PlayingDatesModel::DayColumn, dayWidth);
    grdDates->setColumnWidth(PlayingDatesModel::DateColumn, datesWidth);

    const int calendarWidth = GridWidth(*grdCalendar);
    grdCalendar->setMinimumWidth(calendarWidth);
    const int panelWidth = layout() ? layout()->itemAt(0)->sizeHint().width() : 0;
    setMinimumWidth(std::max(calendarWidth + 10, panelWidth));
}

bool DatesDialog::InPicker(const QWidget* widget) const
{
    return widget && (widget == DateTimePicker || DateTimePicker->isAncestorOf(widget));
}

void DatesDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        PrepareToShow();
}

void DatesDialog::PrepareToShow()
{
    m_editing.Show();
    DateTimePicker->hide();
    BitBtn->hide();
    m_pickerID = m_pickerColumn = -1;
    DateTimePicker->setDateRange(ToQDate(MinDate), ToQDate(MaxDate));
    // The date style may have changed since the last showing.
    SizeGrids();
    grdCalendar->setFocus(Qt::OtherFocusReason);
    if (m_data.CalendarData.RecordCount() == 0)
        AddPeriod();
    PlaceCellEditor();
}

void DatesDialog::AddPeriod()
{
    RunShowingErrors(&m_prompt, [this] { m_editing.AddPeriod(); });
}

void DatesDialog::DBNavigatorClick(TNavigateBtn button)
{
    // The navigator's own row is dropped when the period is added; a refused insert (a full
    // calendar) has said so already.
    if (button == nbInsert && m_data.CalendarData.State() == TDataSetState::Insert)
        AddPeriod();
}

void DatesDialog::PlaceCellEditor()
{
    if (m_placing)
        return;
    m_placing = true;
    const QModelIndex current = grdCalendar->currentIndex();
    ScheduleDocument& tallies = m_data;
    if (!current.isValid() || tallies.CalendarData.RowCount() == 0
        || current.row() != grdCalendar->Model()->CurrentRow()) {
        DateTimePicker->hide();
        BitBtn->hide();
        m_placing = false;
        return;
    }
    const QRect cell = grdCalendar->visualRect(current);
    if (current.column() >= GameDaysColumn) {
        DateTimePicker->hide();
        const int side = std::min(ButtonSize, cell.height());
        BitBtn->setGeometry(
            cell.right() + 1 - side, cell.top() + (cell.height() - side) / 2, side, side);
        BitBtn->show();
        BitBtn->raise();
    } else {
        BitBtn->hide();
        const int id = tallies.CalendarID->AsInteger();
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
    ScheduleDocument& tallies = m_data;
    if (tallies.CalendarData.RowCount() == 0 || m_pickerColumn < FromDateColumn
        || m_pickerColumn > ToDateColumn || tallies.CalendarID->AsInteger() != m_pickerID)
        return;
    const bool fromDate = m_pickerColumn == FromDateColumn;
    const DateTime picked = FromQDate(DateTimePicker->date());
    // Looking at a date changes nothing: only a new date puts the row into edit.
    if ((fromDate ? tallies.CalendarFromDate : tallies.CalendarToDate)->AsDateTime() == picked)
        return;
    RunShowingErrors(&m_prompt, [&] { m_editing.SetPeriodDate(fromDate, picked); });
}

void DatesDialog::EditPlayingDays()
{
    ScheduleDocument& tallies = m_data;
    if (tallies.CalendarData.RowCount() == 0)
        return;
    m_editing.BeginGameDays();
    const bool accepted = m_playingDays->Execute(m_editing.EditPeriod());
    RunShowingErrors(&m_prompt, [&] { m_editing.EndGameDays(accepted); });
    BitBtn->hide();
    const int row = grdCalendar->Model()->CurrentRow();
    if (row >= 0)
        grdCalendar->setCurrentIndex(grdCalendar->Model()->index(row, FromDateColumn));
    grdCalendar->setFocus(Qt::OtherFocusReason);
}

bool DatesDialog::CalendarKeyPressed(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const QModelIndex current = grdCalendar->currentIndex();
    const bool gameDays = current.isValid() && current.column() >= GameDaysColumn;
    switch (event->key()) {
    case Qt::Key_Insert:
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
            DateTimePicker->setFocus(Qt::OtherFocusReason);
        }
        return true;
    case Qt::Key_F4:
        if (!gameDays)
            return false;
        EditPlayingDays();
        return true;
    case Qt::Key_Delete: {
        // The grid only browses, so deleting, confirmed, is done here.
        TMemDataSet& calendar = m_data.CalendarData;
        if (modifiers != Qt::ControlModifier || calendar.RowCount() == 0)
            return false;
        if (m_prompt.ConfirmOkCancel(DeleteRecordQuestion))
            RunShowingErrors(&m_prompt, [&calendar] { calendar.Delete(); });
        return true;
    }
    default:
        return false;
    }
}

bool DatesDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grdCalendar && event->type() == QEvent::KeyPress
        && CalendarKeyPressed(static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == grdCalendar->viewport() && event->type() == QEvent::Resize)
        PlaceCellEditor();
    return QDialog::eventFilter(watched, event);
}

void DatesDialog::MayClose()
{
    TMemDataSet& calendar = m_data.CalendarData;
    if (Pending(calendar) && !RunShowingErrors(&m_prompt, [&calendar] { calendar.Post(); }))
        // Closing is always allowed: a row the table refuses goes.
        RunShowingErrors(&m_prompt, [&calendar] { calendar.Cancel(); });
    m_editing.Close();
}

void DatesDialog::done(int result)
{
    if (InPicker(QApplication::focusWidget()))
        DatePickerLeft();
    MayClose();
    DateTimePicker->hide();
    BitBtn->hide();
    QDialog::done(result);
}

} // namespace tallivoranda::ui
