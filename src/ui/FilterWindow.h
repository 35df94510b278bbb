#pragma once

#include "base/Platform.h"
#include "presenters/FilterPresenter.h"
#include "ui/Namespace.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::ui {

class TimesModel;
class LocationsModel;
class TeamsModel;

// The "Filters" window: a small window beside the main one whose seven check boxes and their
// controls narrow the schedule table (and with it the grid, the exports and the printed pages).
// Every change of a control filters the table again at once; there is no Apply button. The
// filter is on only while the window shows: hiding it, by the user or by the main window before
// it rewrites the rows, unticks every box and shows all games again.
class FilterWindow : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 104;

    // Installs the filter's test in the schedule table and restores its place ("Filter").
    // The clock gives the dates' start when there are no playing dates.
    FilterWindow(ScheduleDocument& document, ClockSource& clock, QWidget* parent = nullptr);
    // Stores its place.
    ~FilterWindow() override;

    // Rebuilds the setting from the controls and filters the table again (or not at all when
    // no box is ticked).
    void SetFilters();
    // Back to no filter: no box ticked, nothing chosen, both dates back to their earliest so
    // that the next showing proposes the schedule's dates again.
    void Initialise();
    // Keep and bring back the whole filter state around a temporary filter; the controls are
    // not touched.
    void Save();
    void Restore();

    // How the summary windows filter from outside: setControls sets keys and ticks boxes
    // without each change filtering on its own, then the table is filtered once and the window
    // is shown if it is hidden.
    void Choose(const std::function<void()>& setControls);

    ScheduleFilter& Filter() { return m_filter; }
    // Shows the time with the key in the time box; a key that names no time shows none, and is
    // kept while the times list changes.
    void SetTimeKey(int key);
    int TimeKey() const { return m_timeKey; }
    // The same for the location box.
    void SetLocationKey(int key);
    int LocationKey() const { return m_locationKey; }
    // And for the team box.
    void SetTeamKey(int key);
    int TeamKey() const { return m_teamKey; }

    QCheckBox* const chkFromDate;
    QDateEdit* const DateFrom;
    QCheckBox* const chkToDate;
    QDateEdit* const DateTo;
    QCheckBox* const chkHideBlankDates;
    QCheckBox* const chkTime;
    // The playing times by name, as the times list has them.
    QComboBox* const cboTime;
    QCheckBox* const chkLocation;
    // The locations by name, as the locations list has them.
    QComboBox* const cboLocation;
    QCheckBox* const chkTeam;
    // The teams by name, as the teams list has them.
    QComboBox* const cboTeam;
    QCheckBox* const chkDoubleBooked;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void PrepareToShow();
    void FinishHiding();
    void Changed();
    void UntickAll();
    // The time box shows the chosen key's time, wherever the list has moved it.
    void ShowTimeKey();
    void ShowLocationKey();
    void ShowTeamKey();

    ScheduleDocument& m_data;
    TimesModel* m_times;
    int m_timeKey = 0;
    LocationsModel* m_locations;
    int m_locationKey = 0;
    TeamsModel* m_teams;
    int m_teamKey = 0;
    ScheduleFilter m_filter;
    // Set while several controls change together, so that the table is filtered once after.
    bool m_quiet = false;
    ClockSource& m_clock;
};

} // namespace tallivoranda::ui
