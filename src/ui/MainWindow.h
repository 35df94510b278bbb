#pragma once

#include "commands/ProgressTrace.h"
#include "ui/Namespace.h"

#include <QMainWindow>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QToolBar;
class QPrintDialog;

namespace tallivoranda::settings {
class RecentFiles;
class SettingsStore;
} // namespace tallivoranda::settings

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::commands {
class TraceFile;
}

namespace tallivoranda::help {
class HelpController;
}

namespace tallivoranda::engine {
struct EngineObjects;
}

namespace tallivoranda::ui {

class DatesDialog;
class ScheduleGrid;
class FilterWindow;
class LocationSummaryWindow;
class TimeSummaryWindow;
class OptionsDialog;
class ExportDialog;
enum class ExportType;
class AboutDialog;
class GenerateDialog;
class ModifyDialog;
class NameDialog;
class OverviewWindow;
class PrintDialog;
class PreviewDialog;
class ProgressWindow;
class SummaryWindow;
class LocationsDialog;
class TeamsDialog;
class TeamPreferencesDialog;
class BlackoutsDialog;
class TimesDialog;
class PlayingDaysDialog;
class UndoHistory;

// The program's one top-level window: the schedule grid with the menus, the tool bar and the
// grid's pop-up menu, and every command. It owns the settings store, the engine objects, the
// trace file and the recent-files list, and the program's other windows (CreateWindows).
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // Creates the settings store first, so that every window created later finds its place.
    // The document it shows and edits, the context help and the ports are the program's (or a
    // test's); they outlive the window, which hands the document on to every window it creates
    // and sends the Help menu's requests to the context help.
    MainWindow(ScheduleDocument& document, HelpController& help, const PortSet& ports,
        QWidget* parent = nullptr);
    // The other windows go first, in the reverse order of their creation, so that each stores
    // its place before the settings store writes every setting.
    ~MainWindow() override;

    // The other windows, once, after the main window (the program's main calls it).
    void CreateWindows();

    // The ports the commands run with: those the window was given, the progress going to the
    // progress window and the trace file once the windows exist.
    PortSet Ports() const;

    static constexpr int MinimumWidth = 480;
    static constexpr int MinimumHeight = 320;

    // The command-line arguments (without the program); joined with blanks, they name the
    // schedule opened when the window is first shown.
    QStringList CommandLine;

    // Menus.
    QMenu* mnuFile = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuReopen = nullptr;
    QMenu* mnuDetails = nullptr;
    QMenu* mnuSchedule = nullptr;
    QMenu* mnuView = nullptr;
    QMenu* mnuHelp = nullptr;
    QMenu* pmnuSchedule = nullptr; // the grid's pop-up menu
    QToolBar* ToolBar = nullptr;
    ScheduleGrid* grdSchedule = nullptr;

    // Commands.
    QAction* ActionNew = nullptr;
    QAction* ActionUndo = nullptr;
    QAction* ActionRedo = nullptr;
    QAction* ActionCopy = nullptr;
    QAction* ActionSelectAll = nullptr;
    QAction* ActionOpen = nullptr;
    QAction* ActionSave = nullptr;
    QAction* ActionSaveAs = nullptr;
    QAction* ActionExport = nullptr;
    QAction* ActionPrintPreview = nullptr;
    QAction* ActionPrint = nullptr;
    QAction* ActionExit = nullptr;
    QAction* ActionName = nullptr;
    QAction* ActionTeams = nullptr;
    QAction* ActionTimes = nullptr;
    QAction* ActionDates = nullptr;
    QAction* ActionLocations = nullptr;
    QAction* ActionBlackouts = nullptr;
    QAction* ActionPreferences = nullptr;
    QAction* ActionOverview = nullptr;
    QAction* ActionGenerate = nullptr;
    QAction* ActionModify = nullptr;
    // "Lock Game" or "Unlock Game", as the current game is (UpdateLockText).
    QAction* ActionLock = nullptr;
    QAction* ActionOptions = nullptr;
    QAction* ActionFilter = nullptr;
    QAction* ActionSummariseSchedule = nullptr;
    QAction* ActionSummariseLocation = nullptr;
    QAction* ActionSummariseTime = nullptr;
    QAction* ActionContents = nullptr;
    QAction* ActionHomePage = nullptr;
    QAction* ActionAbout = nullptr;

    // The other windows (null until CreateWindows).
    TimesDialog* timesDialog = nullptr;
    TeamsDialog* teamsDialog = nullptr;
    LocationsDialog* locationsDialog = nullptr;
    AboutDialog* aboutDialog = nullptr;
    ModifyDialog* modifyDialog = nullptr;
    NameDialog* nameDialog = nullptr;
    PlayingDaysDialog* playingDaysDialog = nullptr;
    ProgressWindow* progressWindow = nullptr;
    GenerateDialog* generateDialog = nullptr;
    TeamPreferencesDialog* teamPreferencesDialog = nullptr;
    BlackoutsDialog* blackoutsDialog = nullptr;
    DatesDialog* datesDialog = nullptr;
    FilterWindow* filterWindow = nullptr;
    SummaryWindow* summaryWindow = nullptr;
    OptionsDialog* optionsDialog = nullptr;
    TimeSummaryWindow* timeSummaryWindow = nullptr;
    LocationSummaryWindow* locationSummaryWindow = nullptr;
    OverviewWindow* overviewWindow = nullptr;
    PrintDialog* printDialog = nullptr;
    PreviewDialog* previewDialog = nullptr;

    RecentFiles* RecentFileList() const { return m_mruFiles.get(); }
    // The schedule's undo history: each command that changes the schedule is one step of it.
    UndoHistory& History() { return *m_history; }
    TraceFile& Trace() { return *m_trace; }

    // The current schedule file: its name without folder (empty for a schedule never saved)
    // and its folder, kept in the settings store.
    QString ScheduleFileName() const;
    QString ScheduleDirectory() const;

    // Enables every command by its rule: always, while there are teams, or while a schedule
    // exists. Runs whenever the application goes idle.
    void UpdateActions();

    void ResetSchedule();
    // Asks whether to save a modified schedule; false when the caller must keep the schedule on
    // screen: the answer was Cancel, or Yes but the schedule was not saved (the Save As dialog
    // cancelled, the save failed). True without asking when there is nothing to save.
    bool QuerySave();
    // Reads a schedule in place of the one on screen; a failed read throws and keeps it.
    void OpenSchedule(const QString& path);
    // Opens a schedule as Open does: the save prompt first, nothing opened on its Cancel. For
    // the recent files, a dropped file and the command line; false when cancelled.
    bool OpenScheduleAfterQuery(const QString& path);
    void SaveSchedule(const QString& folder, const QString& fileName);
    // False when the user cancelled the dialog.
    bool SaveScheduleAs();
    // Save: to the schedule's file, through Save As for a schedule never saved; false when
    // the Save As dialog was cancelled.
    bool SaveCurrentSchedule();
    void ApplyDetailChanges();
    void RebuildGrid();
    void RefreshGrid();
    void RefreshSummaries();
    void UpdateCaption();
    void EditName();
    void ModifyGame();
    // Columns are sized in the grid's font: a field's display width counts characters of the
    // font's average width, and a column is never narrower than its title or what it shows
    // whatever that width: any day name in the Day column, a long date in the date display
    // format in the Date column, the names of the locations and teams in their columns. The
    // widths follow the names each time the grid's rows are filled again, except where the user
    // resized a column. StoreColumnWidths turns the widths the user gave back into characters;
    // a column left as it was keeps its stored width.
    void ApplyColumns();
    void StoreColumnWidths();
    void FitColumns();
    int ColumnPixels(int column) const;
    void ApplyMenuStyle();
    void WriteTraceHeader();

    // Command handlers.
    void NewSchedule();
    void ChooseAndOpen();
    void Save();
    void SaveAs();
    void RenameSchedule();
    void EditTeams();
    void EditTimes();
    void EditDates();
    void EditLocations();
    void EditPreferences();
    void EditBlackouts();
    void Generate();
    void ModifySelectedGame();
    // Locks the current game, or unlocks it when it is locked, as one step of the history.
    void ToggleLock();
    void UpdateLockText();
    void ExportSchedule();
    void ShowOverview();
    void EditOptions();
    // Printing (MainWindowPrint.cpp): the print window, then the print dialog or the preview.
    void PrintSchedule();
    void PreviewPrint();
    void DoPrint();
    void OpenHomePage();
    void ShowAbout();

    void ScheduleTitleClicked(int column);

    // The file dialogs' filter; a name typed without an extension gets DefaultExtension.
    static QString ScheduleFileFilter();
    static constexpr const char* DefaultExtension = "tvd";
    static QString WithDefaultExtension(const QString& path);
    // Stand-ins for the open and save dialogs (given the path they would start with, they
    // return the chosen path, empty for Cancel); without them the dialogs are shown.
    std::function<QString(const QString& startPath)> AskOpenPath;
    std::function<QString(const QString& startPath)> AskSavePath;
    // Stand-in for running the export dialog: fills it in and returns true for Save, false for
    // Cancel; without it the dialog is shown.
    std::function<bool(ExportDialog& dialog)> AskExport;
    // Stand-ins for the print window and the print dialog: fill them in and return true for
    // OK, false for Cancel; without them the windows are shown.
    std::function<bool(PrintDialog& window)> AskPrintWindow;
    std::function<bool(QPrintDialog& dialog)> AskPrint;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateGrid();
    void PrepareToShow();
    bool MayClose();
    void FinishClosing();
    // Runs a modal detail editor, then brings the schedule up to date: one step of the undo
    // history, named by the editor's caption.
    void RunEditor(QDialog* editor);
    // Shows the schedule that an undo or a redo put back.
    void ShowRestoredSchedule();
    // Hides the report windows and empties the progress window, as every reset does.
    void ResetWindows();
    // The folder and name to start the file dialogs with.
    QString DialogStartPath() const;
    void SetScheduleFile(const QString& folder, const QString& fileName);

    ScheduleDocument& m_data;
    HelpController& m_help;
    std::unique_ptr<SettingsStore> m_settingsStore;
    std::unique_ptr<EngineObjects> m_engine;
    std::unique_ptr<TraceFile> m_trace;
    std::unique_ptr<ProgressTee> m_progressTee;
    std::unique_ptr<RecentFiles> m_mruFiles;
    UndoHistory* m_history = nullptr;
    PortSet m_ports;
    QList<QWidget*> m_windows; // the other windows, in the order of their creation
    QSet<QAction*> m_handledActions; // commands with a handler; the others stay disabled
    ExportType m_exportType {}; // the type last exported, for the next export (CSV at first)
    bool m_shown = false;
};

} // namespace tallivoranda::ui
