/*
 * Builds the filter window's controls, keeps the three combo boxes in step with the document's
 * times, locations and teams lists, and turns control changes into one rebuild of the
 * FilterControls applied to the ScheduleFilter. The combo boxes are tracked by record key, not by
 * row: a user's choice stores the key, and ShowTimeKey and its siblings move the box back to that
 * key whenever its model resets or its rows change. The m_quiet flag stops filtering while several
 * controls are set together, and each batch puts back the flag's earlier value when it ends.
 * Showing by code proposes dates from the schedule; hiding by code unticks every box and turns the
 * filter off.
 */
#include "ui/FilterWindow.h"

#include "base/DateTime.h"
#include "base/Platform.h"
#include "base/Values.h"
#include "document/GameTimeList.h"
#include "document/ScheduleDocument.h"
#include "settings/SettingsStore.h"
#include "ui/LocationsModel.h"
#include "ui/QtConvert.h"
#include "ui/TeamsModel.h"
#include "ui/TimesModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHideEvent>
#include <QLocale>
#include <QShowEvent>
#include <QSignalBlocker>

#include <cmath>

namespace tallivoranda::ui {

namespace {

// The name the window's state is restored under in the constructor and stored under in the
// destructor.
const QString SettingsName = QStringLiteral("Filter");

// Sets the object name and hands back the same widget, so a control can be named inside the member
// initialiser list.
template <typename T> T* Named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The box's caption stands on the left of the box.
QCheckBox* NewCheck(const char* name, const QString& caption)
{
    auto* box = Named(new QCheckBox(caption), name);
    // Done with the widget's layout direction rather than with a separate label, so clicking the
    // caption still toggles the box.
    box->setLayoutDirection(Qt::RightToLeft);
    return box;
}

// Each picker spans MinDate to MaxDate; MinDate also stands for "no date set", which PrepareToShow
// looks for.
QDateEdit* NewPicker(const char* name)
{
    auto* picker = Named(new QDateEdit, name);
    picker->setCalendarPopup(true);
    picker->setDateRange(ToQDate(MinDate), ToQDate(MaxDate));
    picker->setDisplayFormat(PickerFormat());
    picker->setMinimumWidth(124);
    return picker;
}

} // namespace

FilterWindow::FilterWindow(ScheduleDocument& document, ClockSource& clock, QWidget* parent)
    : QDialog(parent)
    , chkFromDate(NewCheck("chkFromDate", tr("From date:")))
    , DateFrom(NewPicker("DateFrom"))
    , chkToDate(NewCheck("chkToDate", tr("To date:")))
    , DateTo(NewPicker("DateTo"))
    , chkHideBlankDates(Named(new QCheckBox(tr(" Hide blank dates")), "chkHideBlankDates"))
    , chkTime(NewCheck("chkTime", tr("Time:")))
    , cboTime(Named(new QComboBox, "cboTime"))
    , chkLocation(NewCheck("chkLocation", tr("Location:")))
    , cboLocation(Named(new QComboBox, "cboLocation"))
    , chkTeam(NewCheck("chkTeam", tr("Team:")))
    , cboTeam(Named(new QComboBox, "cboTeam"))
    , chkDoubleBooked(Named(new QCheckBox(tr(" Only double bookings")), "chkDoubleBooked"))
    , m_data(document)
    , m_times(new TimesModel(document, this))
    , m_locations(new LocationsModel(document, this))
    , m_teams(new TeamsModel(document, this))
    , m_filter(document)
    , m_clock(clock)
{
    setObjectName(QStringLiteral("FilterForm"));
    setWindowTitle(tr("Filters"));
    setProperty("helpContext", HelpContext);
    // Not modal, so the main window stays usable while the filter is on.
    setModal(false);
    cboTime->setProperty("helpContext", HelpContext);
    cboTime->setModel(m_times);
    cboTime->setMinimumWidth(197);
    // After the box's own handling, which would choose the first time of a list that was empty.
    connect(m_times, &QAbstractItemModel::modelReset, this, &FilterWindow::ShowTimeKey);
    connect(m_times, &QAbstractItemModel::rowsInserted, this, &FilterWindow::ShowTimeKey);
    connect(m_times, &QAbstractItemModel::rowsRemoved, this, &FilterWindow::ShowTimeKey);
    connect(m_times, &QAbstractItemModel::rowsMoved, this, &FilterWindow::ShowTimeKey);
    cboLocation->setProperty("helpContext", HelpContext);
    cboLocation->setModel(m_locations);
    cboLocation->setMinimumWidth(197);
    // The same repositioning for locations and, below, for teams; without it an edit of the list
    // would leave the box on a row number that may now hold another record.
    connect(m_locations, &QAbstractItemModel::modelReset, this, &FilterWindow::ShowLocationKey);
    connect(m_locations, &QAbstractItemModel::rowsInserted, this, &FilterWindow::ShowLocationKey);
    connect(m_locations, &QAbstractItemModel::rowsRemoved, this, &FilterWindow::ShowLocationKey);
    connect(m_locations, &QAbstractItemModel::rowsMoved, this, &FilterWindow::ShowLocationKey);
    cboTeam->setProperty("helpContext", HelpContext);
    cboTeam->setModel(m_teams);
    cboTeam->setMinimumWidth(197);
    connect(m_teams, &QAbstractItemModel::modelReset, this, &FilterWindow::ShowTeamKey);
    connect(m_teams, &QAbstractItemModel::rowsInserted, this, &FilterWindow::ShowTeamKey);
    connect(m_teams, &QAbstractItemModel::rowsRemoved, this, &FilterWindow::ShowTeamKey);
    connect(m_teams, &QAbstractItemModel::rowsMoved, this, &FilterWindow::ShowTeamKey);

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(8);
    grid->addWidget(chkFromDate, 0, 0);
    grid->addWidget(DateFrom, 0, 1, Qt::AlignLeft);
    grid->addWidget(chkToDate, 1, 0);
    grid->addWidget(DateTo, 1, 1, Qt::AlignLeft);
    grid->addWidget(chkHideBlankDates, 2, 0, 1, 2, Qt::AlignHCenter);
    grid->addWidget(chkTime, 3, 0);
    grid->addWidget(cboTime, 3, 1);
    grid->addWidget(chkLocation, 4, 0);
    grid->addWidget(cboLocation, 4, 1);
    grid->addWidget(chkTeam, 5, 0);
    grid->addWidget(cboTeam, 5, 1);
    grid->addWidget(chkDoubleBooked, 6, 0, 1, 2, Qt::AlignHCenter);
    // The window takes the size its layout asks for and cannot be resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // Ticking or unticking a box from code filters as a click does; setting a box to the state
    // it already has changes nothing.
    for (QCheckBox* box : { chkFromDate, chkToDate, chkHideBlankDates, chkTime, chkLocation,
             chkTeam, chkDoubleBooked })
        connect(box, &QCheckBox::toggled, this, &FilterWindow::Changed);
    for (QDateEdit* picker : { DateFrom, DateTo })
        connect(picker, &QDateEdit::dateChanged, this, &FilterWindow::Changed);
    // activated comes only from the user's choice, never from setCurrentIndex. Rows count from 0
    // and the document's positions from 1, so choosing the third row (item 2) stores the key at
    // position 3.
    connect(cboTime, &QComboBox::activated, this, [this](int item) {
        m_timeKey = m_data.TimeKeyAt(item + 1);
        Changed();
    });
    connect(cboLocation, &QComboBox::activated, this, [this](int item) {
        m_locationKey = m_data.LocationKeyAt(item + 1);
        Changed();
    });
    connect(cboTeam, &QComboBox::activated, this, [this](int item) {
        m_teamKey = m_data.TeamKeyAt(item + 1);
        Changed();
    });

    // Without a settings store the window keeps its default place.
    if (TheSettingsStore)
        TheSettingsStore->RestoreWindow(*this, SettingsName);
    // Runs with m_quiet set, so building the window does not filter the table.
    Initialise();
}

FilterWindow::~FilterWindow()
{
    if (TheSettingsStore)
        TheSettingsStore->StoreWindow(*this, SettingsName);
}

void FilterWindow::Changed()
{
    // Every control signal ends here; while m_quiet is set the change only stays in the control,
    // and the batch's caller filters once afterwards.
    if (!m_quiet)
        SetFilters();
}

void FilterWindow::SetFilters()
{
    // Reads every control afresh, so the result never depends on which control changed. The boxes
    // pass their shown text, not the stored key: a box with no current item passes an empty text.
    FilterControls controls;
    controls.FromDateChecked = chkFromDate->isChecked();
    controls.FromDate = FromQDate(DateFrom->date());
    controls.ToDateChecked = chkToDate->isChecked();
    controls.ToDate = FromQDate(DateTo->date());
    controls.HideBlankDatesChecked = chkHideBlankDates->isChecked();
    controls.TimeChecked = chkTime->isChecked();
    controls.TimeText = cboTime->currentText().toStdString();
    controls.LocationChecked = chkLocation->isChecked();
    controls.LocationText = cboLocation->currentText().toStdString();
    controls.TeamChecked = chkTeam->isChecked();
    controls.TeamText = cboTeam->currentText().toStdString();
    controls.DoubleBookedChecked = chkDoubleBooked->isChecked();
    ApplyFilterControls(m_filter, controls);
}

void FilterWindow::UntickAll()
{
    // The earlier value is put back rather than false, so unticking inside a larger quiet batch
    // leaves that batch quiet. Nothing is filtered here; the caller decides.
    const bool quiet = m_quiet;
    m_quiet = true;
    for (QCheckBox* box : { chkFromDate, chkToDate, chkHideBlankDates, chkTime, chkLocation,
             chkTeam, chkDoubleBooked })
        box->setChecked(false);
    m_quiet = quiet;
}

void FilterWindow::Initialise()
{
    const bool quiet = m_quiet;
    m_quiet = true;
    // Key 0 names no record, so the boxes show nothing.
    SetTimeKey(0);
    SetLocationKey(0);
    SetTeamKey(0);
    // Both dates go back to MinDate, the marker that PrepareToShow replaces with the schedule's
    // first and last dates.
    DateFrom->setDate(ToQDate(MinDate));
    DateTo->setDate(ToQDate(MinDate));
    UntickAll();
    m_quiet = quiet;
    // Reset directly after the flag is restored, rather than rebuilt from the now empty controls
    // through SetFilters.
    m_filter.Initialise();
}

void FilterWindow::SetTimeKey(int key)
{
    m_timeKey = key;
    ShowTimeKey();
}

void FilterWindow::ShowTimeKey()
{
    const QSignalBlocker quiet(cboTime);
    // Position 1 becomes index 0; a position of 0 gives index -1, which leaves the box with no
    // current item. Signals are blocked, so listeners of the box's index signals do not see this
    // move made from code.
    cboTime->setCurrentIndex(m_data.TimePositionOfKey(m_timeKey) - 1);
}

void FilterWindow::SetLocationKey(int key)
{
    m_locationKey = key;
    ShowLocationKey();
}

void FilterWindow::ShowLocationKey()
{
    const QSignalBlocker quiet(cboLocation);
    cboLocation->setCurrentIndex(m_data.LocationPositionOfKey(m_locationKey) - 1);
}

void FilterWindow::SetTeamKey(int key)
{
    m_teamKey = key;
    ShowTeamKey();
}

void FilterWindow::ShowTeamKey()
{
    const QSignalBlocker quiet(cboTeam);
    cboTeam->setCurrentIndex(m_data.TeamPositionOfKey(m_teamKey) - 1);
}

void FilterWindow::Save()
{
    m_filter.Save();
}

void FilterWindow::Restore()
{
    m_filter.Restore();
}

void FilterWindow::Choose(const std::function<void()>& setControls)
{
    // setControls runs quietly, so its ticks and date changes reach Changed without filtering;
    // SetFilters then applies them together.
    const bool quiet = m_quiet;
    m_quiet = true;
    setControls();
    m_quiet = quiet;
    SetFilters();
    // show() sends a showEvent that is not spontaneous, so PrepareToShow proposes dates and
    // filters once more.
    if (isHidden()) {
        show();
        raise();
    }
}

void FilterWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a showing by code prepares the dates; a spontaneous one, made by the window system,
    // leaves the controls and the filter as they are.
    if (!event->spontaneous())
        PrepareToShow();
}

void FilterWindow::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // The window manager hides it with a minimised main window; that removes no filter.
    if (!event->spontaneous())
        FinishHiding();
}

void FilterWindow::PrepareToShow()
{
    const bool quiet = m_quiet;
    m_quiet = true;
    // Dates the user set are kept from one showing to the next; the earliest date means none
    // was set, and the schedule's first and last playing dates are proposed.
    const GameTimeList* dates = m_data.GameTimes();
    // A picker still at MinDate gets the first or last entry of GameTimes; a date the user set
    // stays.
    if (dates && dates->Count() > 0) {
        if (FromQDate(DateFrom->date()) <= DateOf(MinDate))
            DateFrom->setDate(ToQDate(dates->Items(0).Date));
        if (FromQDate(DateTo->date()) <= DateOf(MinDate))
            DateTo->setDate(ToQDate(dates->Items(dates->Count() - 1).Date));
        // When From falls after To, whether kept or proposed, From moves back to To, so the range
        // holds at least that one day.
        if (DateTo->date() < DateFrom->date())
            DateFrom->setDate(DateTo->date());
    } else {
        // With no playing dates both pickers show the clock's today, over any date the user set.
        const QDate today = ToQDate(m_clock.Now());
        DateFrom->setDate(today);
        DateTo->setDate(today);
    }
    m_quiet = quiet;
    // Filters once after all the date changes, because the flag kept each dateChanged from
    // filtering on its own.
    SetFilters();
}

void FilterWindow::FinishHiding()
{
    // The boxes are unticked quietly and the filter is switched off in one step, so the table is
    // not filtered again once per box; the dates stay for the next showing.
    UntickAll();
    m_filter.FilterOff();
}

} // namespace tallivoranda::ui
