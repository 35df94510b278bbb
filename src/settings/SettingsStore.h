#pragma once

#include <QString>

#include "settings/Namespace.h"

#include <array>
#include <memory>
#include <string>

class QSettings;
class QWidget;

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::settings {

// Where one window was and how large it was, in pixels: Top and Left of its frame on the
// desktop, Height and Width of its client area. 0 in a field means "as the window's design has
// it", so a record of zeros (a first run) changes nothing.
struct WindowRecord {
    int Top = 0;
    int Left = 0;
    int Height = 0;
    int Width = 0;

    bool operator==(const WindowRecord&) const = default;
};

// The user's settings kept between runs in the per-user settings store: the folders last used,
// the place of every window, the schedule grid's column titles, visibility and widths, the date
// style and the menu look. Everything is read once when the store is created and written once
// when it is destroyed; in between only memory changes, so a run that ends abnormally leaves
// the previous run's settings in place.
//
// The column settings are not kept here: they are applied to the schedule table's fields on
// reading and taken from them on writing.
class SettingsStore {
public:
    // Over the per-user store of the organisation "Vostrel" and the application "Tallivoranda"
    // (on Windows the registry key "Software\Vostrel\Tallivoranda").
    explicit SettingsStore(ScheduleDocument& data);
    // Over a store the caller keeps alive for the whole life of this object.
    SettingsStore(ScheduleDocument& data, QSettings& settings);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Written at the end but never read: every run starts without a schedule file.
    QString ScheduleFileName;
    // Starting folders of the open/save, export and overview save dialogs.
    QString ScheduleDirectory;
    QString ExportDirectory;
    QString OverviewDirectory;
    // The date display format as kept between runs, in the core formatter's tokens.
    std::string DateStyle;
    // The menu look ("XP Styles"): the drawn style of the program's own, or the desktop's.
    bool XPStyleMenus = true;
    // The export dialog's own choices: how long an iCalendar event lasts (minutes) and whether
    // CSV and TSV cells that look like formulas are protected.
    int ExportDuration = 90;
    bool GuardFormulas = false;

    // The bounds of stored numbers; a value outside them reads as its default. Places and sizes
    // are pixels (a negative place is a screen left of or above the primary one); a column's
    // width is in characters.
    static constexpr int MaxWindowExtent = 32767;
    static constexpr int MaxColumnWidth = 1000;
    static constexpr int MaxExportDuration = 24 * 60;
    static constexpr int MaxDateStyleLength = 100;

    // The prefixes of the window records, in the order they are read and written; the empty
    // prefix is the main window's.
    static constexpr std::array<const char*, 20> WindowPrefixes { "", "Blackouts", "Calendar",
        "Dates", "Filter", "Help", "Locations", "LocationSummary", "Modify", "Name", "Options",
        "Overview", "Preview", "Print", "Progress", "Summary", "Teams", "TeamPreferences", "Times",
        "TimeSummary" };

    // The record of one window by its prefix; std::out_of_range for a prefix not listed above.
    WindowRecord& Window(const QString& prefix);

    // Applies a record to a top-level window: the position when Top or Left is not 0, the size
    // when Height or Width is not 0 and the window can be resized (not a fixed-size dialog).
    // From then on the window is kept wholly on screen each time it is shown, and opens over or
    // beside the main window the first time when no place is stored (KeepOnScreen).
    static void RestoreWindow(QWidget& window, const WindowRecord& record);
    // Takes the window's position and size, but only in the normal state: a minimised,
    // maximised or full-screen window leaves the record as it was.
    static void StoreWindow(const QWidget& window, WindowRecord& record);
    // The same for the record of a prefix; each window calls these at creation and destruction.
    void RestoreWindow(QWidget& window, const QString& prefix);
    void StoreWindow(const QWidget& window, const QString& prefix);

    void ReadSettings();
    void WriteSettings();

    // The store itself, for the recent-files list kept beside the settings.
    QSettings& Settings() { return *m_settings; }

private:
    ScheduleDocument& m_data;
    std::unique_ptr<QSettings> m_ownSettings;
    QSettings* m_settings;
    std::array<WindowRecord, WindowPrefixes.size()> m_windows {};
};

// The one settings store; the main window creates it, sets this pointer and clears it before
// freeing the store. Every other window reaches its record through it. It is the GUI's one
// program-wide object: the help window is made by the context help, which the program's main
// makes before the main window and its store, and a window made on its own (without a main
// window, as the tests make them) keeps no place while the pointer is null.
extern SettingsStore* TheSettingsStore;

} // namespace tallivoranda::settings
