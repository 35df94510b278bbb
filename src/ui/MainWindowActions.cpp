// The main window's commands: the actions with their captions, shortcuts, hints and images,
// the menu bar, the tool bar and the grid's pop-up menu, and the commands that are not about
// files.

#include "ui/MainWindow.h"

#include "commands/DetailChanges.h"
#include "commands/DocumentCommands.h"
#include "commands/ModifyGame.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"
#include "engine/Generate.h"
#include "engine/TimeAssigner.h"
#include "help/HelpController.h"
#include "help/HelpTopics.h"
#include "presenters/GeneratePresenter.h"
#include "presenters/ModifyPresenter.h"
#include "ui/AboutDialog.h"
#include "ui/BlackoutsDialog.h"
#include "ui/DatesDialog.h"
#include "ui/FilterWindow.h"
#include "ui/GenerateDialog.h"
#include "ui/LocationsDialog.h"
#include "ui/ModifyDialog.h"
#include "ui/NameDialog.h"
#include "ui/OptionsDialog.h"
#include "ui/OverviewWindow.h"
#include "ui/ProgressWindow.h"
#include "ui/ScheduleGrid.h"
#include "ui/SummaryWindow.h"
#include "ui/TeamPreferencesDialog.h"
#include "ui/TeamsDialog.h"
#include "ui/TimesDialog.h"
#include "ui/UndoHistory.h"

#include <QAction>
#include <QFile>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <optional>
#include <utility>

namespace tallivoranda::ui {

namespace {

// A window that is not modal comes up, or to the front when it is up already.
void ShowWindow(QWidget* window)
{
    // Before CreateWindows the window pointers are null, so a command that shows one of them does
    // nothing until then instead of failing.
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

// The filter window hides before the schedule rows are rewritten, which removes the filter: the
// rows are written by position in the order they were filled.
void HideFilter(FilterWindow* form)
{
    if (form)
        form->hide();
}

// An image from the desktop's icon theme, or the one bundled with the program.
QIcon ThemeIcon(const char* name)
{
    // The bundled image is looked up as an SVG under the ":/icons/" resource prefix by the same
    // name; "document-new", for example, is looked for as ":/icons/document-new.svg".
    const QString themeName = QString::fromLatin1(name);
    const QString bundled = QStringLiteral(":/icons/") + themeName + QStringLiteral(".svg");
    // Without a bundled file the theme alone decides, so the action may end up with no image on a
    // desktop whose theme lacks that name.
    if (!QFile::exists(bundled))
        return QIcon::fromTheme(themeName);
    return QIcon::fromTheme(themeName, QIcon(bundled));
}

} // namespace

// Builds every command and connects its handler; it uses m_history, which must already exist, and
// it must run before CreateMenus, which places these action pointers in the menus.
void MainWindow::CreateActions()
{
    // The hint becomes both the status-bar tip and the tool tip; an empty hint leaves both unset,
    // a null icon leaves the action without an image, and an empty shortcut leaves it without a
    // key.
    const auto make
        = [this](QAction*& action, const char* name, const QString& caption, const QString& hint,
              const char* icon = nullptr, QKeySequence shortcut = {}) {
              action = new QAction(caption, this);
              action->setObjectName(QString::fromLatin1(name));
              if (!hint.isEmpty()) {
                  action->setStatusTip(hint);
                  action->setToolTip(hint);
              }
              if (icon)
                  action->setIcon(ThemeIcon(icon));
              if (!shortcut.isEmpty())
                  action->setShortcut(shortcut);
          };
    make(ActionNew, "ActionNew", tr("&New"), tr("New"), "document-new",
        QKeySequence(QStringLiteral("Ctrl+N")));
    make(ActionOpen, "ActionOpen", tr("&Open..."), tr("Open"), "document-open",
        QKeySequence(QStringLiteral("Ctrl+O")));
    make(ActionSave, "ActionSave", tr("&Save"), tr("Save"), "document-save",
        QKeySequence(QStringLiteral("Ctrl+S")));
    make(ActionSaveAs, "ActionSaveAs", tr("Save &As..."), tr("Save As"), "document-save-as");
    // Undo and Redo name the step they take back or do again; the stack enables them.
    ActionUndo = m_history->Stack().createUndoAction(this, tr("&Undo"));
    ActionUndo->setObjectName(QStringLiteral("ActionUndo"));
    ActionUndo->setIcon(ThemeIcon("edit-undo"));
    // Undo takes the platform's standard keys, which differ by desktop.
    ActionUndo->setShortcuts(QKeySequence::Undo);
    ActionRedo = m_history->Stack().createRedoAction(this, tr("&Redo"));
    ActionRedo->setObjectName(QStringLiteral("ActionRedo"));
    ActionRedo->setIcon(ThemeIcon("edit-redo"));
    // Redo answers to both common keys; the first one listed is the one menus show.
    ActionRedo->setShortcuts(
        { QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y")) });
    for (QAction* action : { ActionUndo, ActionRedo }) {
        // The tip names the step, as the menu does.
        action->setStatusTip(action->text().remove(QLatin1Char('&')));
        action->setToolTip(action->statusTip());
        // The stack rewrites the text whenever the step on top changes: "&Undo Teams" gives the
        // tip "Undo Teams". Setting the tips emits changed again, and the comparison above stops
        // that second round from setting them once more.
        connect(action, &QAction::changed, action, [action] {
            const QString tip = action->text().remove(QLatin1Char('&'));
            if (action->toolTip() != tip) {
                action->setToolTip(tip);
                action->setStatusTip(tip);
            }
        });
    }
    // Copy and Select All have no image and use the platform's standard keys.
    make(ActionCopy, "ActionCopy", tr("&Copy"), tr("Copy the selected games"), nullptr,
        QKeySequence::Copy);
    make(ActionSelectAll, "ActionSelectAll", tr("Select &All"), tr("Select every game shown"),
        nullptr, QKeySequence::SelectAll);
    make(ActionExport, "ActionExport", tr("&Export..."), tr("Export"), "document-export");
    make(ActionPrintPreview, "ActionPrintPreview", tr("Print Pre&view"), tr("Print Preview"),
        "document-print-preview");
    make(ActionPrint, "ActionPrint", tr("&Print..."), tr("Print"), "document-print",
        QKeySequence(QStringLiteral("Ctrl+P")));
    make(ActionExit, "ActionExit", tr("E&xit"), tr("Exit"), "application-exit");
    make(ActionName, "ActionName", tr("&Name..."), tr("Name"));
    make(ActionTeams, "ActionTeams", tr("&Teams..."), tr("Teams"));
    make(ActionTimes, "ActionTimes", tr("Ti&mes..."), tr("Times"));
    make(ActionDates, "ActionDates", tr("&Dates / Times..."), tr("Dates / Times"));
    make(ActionLocations, "ActionLocations", tr("&Locations..."), tr("Locations"));
    make(ActionPreferences, "ActionPreferences", tr("Team Lo&cations..."), tr("Team Locations"));
    make(ActionBlackouts, "ActionBlackouts", tr("&Blackout Dates..."), tr("Blackout Dates"));
    // Overview, Contents and the home page have no hint, so they get no tips.
    make(ActionOverview, "ActionOverview", tr("&Overview"), QString());
    make(ActionGenerate, "ActionGenerate", tr("&Generate..."), tr("Generate"), "system-run");
    make(ActionModify, "ActionModify", tr("&Modify..."), tr("Modify"));
    make(ActionLock, "ActionLock", tr("&Lock Game"), tr("Lock Game"));
    make(ActionOptions, "ActionOptions", tr("O&ptions..."), tr("Options"));
    make(ActionFilter, "ActionFilter", tr("&Filter..."), tr("Filter"), "view-filter");
    make(ActionSummariseSchedule, "ActionSummariseSchedule", tr("&Schedule Summary"),
        tr("Summarise Schedule"), "summary-schedule");
    make(ActionSummariseLocation, "ActionSummariseLocation", tr("&Location Summary"),
        tr("Summarise Locations"), "summary-location");
    make(ActionSummariseTime, "ActionSummariseTime", tr("&Time Summary"), tr("Summarise Times"),
        "summary-time");
    make(ActionContents, "ActionContents", tr("&Contents and Index"), QString(), "help-contents");
    make(ActionHomePage, "ActionHomePage", tr("Vostrel &Software Home Page"), QString());
    make(ActionAbout, "ActionAbout", tr("&About..."), tr("About Tallivoranda"), "help-about");

    // A command counts as built once it has a handler; one without a handler stays disabled
    // rather than doing nothing.
    const auto handle = [this](QAction* action, auto handler) {
        // The window is the connection's context, so the connection goes when the window does.
        connect(action, &QAction::triggered, this, handler);
        m_handledActions.insert(action);
    };
    handle(ActionNew, &MainWindow::NewSchedule);
    handle(ActionOpen, &MainWindow::ChooseAndOpen);
    handle(ActionSave, &MainWindow::Save);
    handle(ActionSaveAs, &MainWindow::SaveAs);
    // Exit closes the window the same way as the title bar's close button, through closeEvent.
    handle(ActionExit, &QWidget::close);
    handle(ActionName, &MainWindow::RenameSchedule);
    handle(ActionTeams, &MainWindow::EditTeams);
    handle(ActionTimes, &MainWindow::EditTimes);
    handle(ActionDates, &MainWindow::EditDates);
    handle(ActionLocations, &MainWindow::EditLocations);
    handle(ActionPreferences, &MainWindow::EditPreferences);
    handle(ActionBlackouts, &MainWindow::EditBlackouts);
    handle(ActionGenerate, &MainWindow::Generate);
    handle(ActionModify, &MainWindow::ModifySelectedGame);
    handle(ActionLock, &MainWindow::ToggleLock);
    handle(ActionExport, &MainWindow::ExportSchedule);
    // grdSchedule is read when the command runs, not when it is connected, so the grid need only
    // exist by then.
    handle(ActionCopy, [this] { grdSchedule->CopySelectedRows(); });
    handle(ActionSelectAll, [this] { grdSchedule->selectAll(); });
    handle(ActionOverview, &MainWindow::ShowOverview);
    handle(ActionOptions, &MainWindow::EditOptions);
    handle(ActionPrint, &MainWindow::PrintSchedule);
    handle(ActionPrintPreview, &MainWindow::PreviewPrint);
    handle(ActionHomePage, &MainWindow::OpenHomePage);
    handle(ActionContents, [this] { m_help.ShowContents(); });
    handle(ActionAbout, &MainWindow::ShowAbout);
    // The report windows are read when the command runs, so before CreateWindows these commands
    // find null and do nothing.
    handle(ActionFilter, [this] { ShowWindow(filterWindow); });
    handle(ActionSummariseSchedule, [this] { ShowWindow(summaryWindow); });
    handle(ActionSummariseLocation, [this] { ShowWindow(locationSummaryWindow); });
    handle(ActionSummariseTime, [this] { ShowWindow(timeSummaryWindow); });
    // Each action listed here has a handler above, so each starts enabled; an entry with no
    // handler would start disabled.
    for (QAction* action : { ActionExport, ActionPrintPreview, ActionPrint, ActionOverview,
             ActionOptions, ActionFilter, ActionSummariseSchedule, ActionSummariseLocation,
             ActionSummariseTime, ActionContents })
        action->setEnabled(m_handledActions.contains(action));
}

void MainWindow::CreateMenus()
{
    QMenuBar* bar = menuBar();
    // Each menu gets an object name as well as its title, so it can be found by name.
    const auto menu = [&](QMenu*& m, const char* name, const QString& title) {
        m = bar->addMenu(title);
        m->setObjectName(QString::fromLatin1(name));
    };
    menu(mnuFile, "mnuFile", tr("&File"));
    mnuFile->addAction(ActionNew);
    mnuFile->addAction(ActionOpen);
    // The Reopen submenu is created empty here.
    mnuReopen = mnuFile->addMenu(tr("&Reopen"));
    mnuReopen->setObjectName(QStringLiteral("mnuReopen"));
    mnuFile->addSeparator();
    mnuFile->addActions({ ActionSave, ActionSaveAs, ActionExport });
    mnuFile->addSeparator();
    mnuFile->addActions({ ActionPrintPreview, ActionPrint });
    mnuFile->addSeparator();
    mnuFile->addAction(ActionExit);

    menu(mnuEdit, "mnuEdit", tr("&Edit"));
    mnuEdit->addActions({ ActionUndo, ActionRedo });
    mnuEdit->addSeparator();
    mnuEdit->addActions({ ActionCopy, ActionSelectAll });

    menu(mnuDetails, "mnuDetails", tr("&Details"));
    mnuDetails->addActions({ ActionName, ActionTeams });
    mnuDetails->addSeparator();
    mnuDetails->addActions({ ActionTimes, ActionDates });
    mnuDetails->addSeparator();
    mnuDetails->addActions({ ActionLocations, ActionPreferences, ActionBlackouts });
    mnuDetails->addSeparator();
    mnuDetails->addAction(ActionOverview);

    menu(mnuSchedule, "mnuSchedule", tr("&Schedule"));
    mnuSchedule->addActions({ ActionGenerate, ActionModify, ActionOptions });

    menu(mnuView, "mnuView", tr("&View"));
    mnuView->addActions(
        { ActionFilter, ActionSummariseSchedule, ActionSummariseLocation, ActionSummariseTime });

    menu(mnuHelp, "mnuHelp", tr("&Help"));
    mnuHelp->addActions({ ActionContents, ActionHomePage, ActionAbout });

    ToolBar = addToolBar(tr("Tool bar"));
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    // The tool bar shows only images, with the hints as tool tips, and stays where it is placed.
    ToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar->setMovable(false);
    ToolBar->addActions({ ActionNew, ActionOpen, ActionSave });
    ToolBar->addSeparator();
    ToolBar->addActions({ ActionUndo, ActionRedo });
    ToolBar->addSeparator();
    ToolBar->addActions({ ActionPrintPreview, ActionPrint });
    ToolBar->addSeparator();
    ToolBar->addAction(ActionGenerate);
    ToolBar->addSeparator();
    ToolBar->addActions(
        { ActionFilter, ActionSummariseSchedule, ActionSummariseLocation, ActionSummariseTime });

    // The pop-up menu belongs to the window rather than the menu bar. It shares the action
    // objects, so enabling or renaming an action, such as Lock, changes it in every menu at once.
    pmnuSchedule = new QMenu(this);
    pmnuSchedule->setObjectName(QStringLiteral("pmnuSchedule"));
    pmnuSchedule->addActions({ ActionFilter, ActionModify, ActionLock, ActionPrint });
    pmnuSchedule->addSeparator();
    pmnuSchedule->addActions(
        { ActionSummariseSchedule, ActionSummariseLocation, ActionSummariseTime });

    // The hints show here.
    statusBar();
}

// The name editor and the caption update run as one step of the history named "Schedule Name", so
// an undo puts back the old name.
void MainWindow::RenameSchedule()
{
    m_history->Record(
        [this] {
            EditName();
            UpdateCaption();
        },
        tr("Schedule Name"));
}

// The editor's title is read at once to name the step, so each editor must exist (CreateWindows)
// before its Details command runs. ApplyDetailChanges runs whichever button closed the editor,
// then clears the document's change flags.
void MainWindow::RunEditor(QDialog* editor)
{
    m_history->Record(
        [this, editor] {
            editor->exec();
            ApplyDetailChanges();
        },
        editor->windowTitle());
}

// The name box is set from the restored name so that the next rename starts from it. The dates
// window's change flag is cleared so that a restored calendar is not later taken for an edit made
// in that window.
void MainWindow::ShowRestoredSchedule()
{
    HideFilter(filterWindow);
    if (nameDialog)
        nameDialog->edtName->setText(QString::fromStdString(m_data.ScheduleName));
    if (datesDialog)
        datesDialog->ClearCalendarChanged();
    UpdateCaption();
    RefreshSummaries();
    UpdateActions();
}

void MainWindow::EditTeams()
{
    RunEditor(teamsDialog);
}

void MainWindow::EditTimes()
{
    RunEditor(timesDialog);
}

void MainWindow::EditDates()
{
    RunEditor(datesDialog);
}

void MainWindow::EditLocations()
{
    RunEditor(locationsDialog);
}

void MainWindow::EditPreferences()
{
    RunEditor(teamPreferencesDialog);
}

void MainWindow::EditBlackouts()
{
    RunEditor(blackoutsDialog);
}

// The filter is hidden before the step starts, because generating rewrites the rows. The whole
// run, including the dialog, is one history step named by the Generate dialog's title.
void MainWindow::Generate()
{
    HideFilter(filterWindow);
    m_history->Record(
        [this] {
            // The ports are taken once, so the presenter's prompts and the generation share the
            // same ones.
            const PortSet ports = Ports();
            GeneratePresenter presenter(m_data, ports.Prompt);
            // The request is handed on as the dialog returned it, whether it holds a value or is
            // empty.
            const std::optional<GenerateRequest> request = generateDialog->Execute(presenter);
            GenerateScheduleDocument(
                *m_engine, request,
                [this] {
                    // The engine calls this when it needs the progress window, so the window
                    // exists by the time work starts.
                    progressWindow->show();
                    progressWindow->raise();
                },
                ports)
                .RethrowError();
        },
        generateDialog->windowTitle());
    // The summaries are rebuilt after the step, whether or not a schedule was generated.
    RefreshSummaries();
}

void MainWindow::ModifySelectedGame()
{
    ModifyGame();
}

void MainWindow::ToggleLock()
{
    // The enabled state is computed again first, because it is otherwise only brought up to date
    // when the application goes idle and may be stale here.
    UpdateActions();
    if (!ActionLock->isEnabled())
        return;
    const std::optional<std::pair<int, int>> game = GameToModify(m_data);
    if (!game)
        return;
    const auto [round, number] = *game;
    // The new state is the opposite of the game's current one, and the step is named for that
    // direction.
    const bool lock = !m_data.Games.GetLocked(round, number);
    // The round and game are copied into the step, so a redo acts on the same game even if the
    // selection has moved.
    m_history->Record([this, round, number, lock] { SetGameLocked(m_data, round, number, lock); },
        lock ? tr("Lock Game") : tr("Unlock Game"));
    // The caption follows the new state straight away rather than waiting for the next selection
    // change.
    UpdateLockText();
}

void MainWindow::UpdateLockText()
{
    const std::optional<std::pair<int, int>> game = GameToModify(m_data);
    // With no game to modify the command reads "Lock Game". If game 3 of round 2 is the current
    // game and is locked, it reads "Un&lock Game".
    const bool locked = game && m_data.Games.GetLocked(game->first, game->second);
    const QString hint = locked ? tr("Unlock Game") : tr("Lock Game");
    ActionLock->setText(locked ? tr("Un&lock Game") : tr("&Lock Game"));
    ActionLock->setStatusTip(hint);
    ActionLock->setToolTip(hint);
}

void MainWindow::ShowOverview()
{
    // Not modal: the report stays open beside the grid and follows the schedule.
    overviewWindow->show();
    overviewWindow->raise();
    overviewWindow->activateWindow();
}

void MainWindow::EditOptions()
{
    // Widths the user gave the columns survive the columns being laid out again.
    StoreColumnWidths();
    // The widths are stored before this check, so Cancel also keeps the widths the user gave.
    if (optionsDialog->exec() != QDialog::Accepted)
        return;
    // Columns are laid out again only when the titles changed, using the widths just stored.
    if (optionsDialog->TitlesChanged())
        ApplyColumns();
    // The menu style and the overview's styles are the two places this option reaches.
    if (optionsDialog->XPStyleChanged()) {
        ApplyMenuStyle();
        overviewWindow->SetStyles();
    }
    // Rewrites the rows, so that a new date style shows.
    ApplyDetailChanges();
}

void MainWindow::ModifyGame()
{
    // As in ToggleLock, the enabled state is computed again before it is read.
    UpdateActions();
    // Without Generate enabled, or with no games per round, there is no game to modify, and
    // nothing is recorded.
    if (!ActionGenerate->isEnabled() || m_data.Games.GamesPerRound == 0)
        return;
    // Set inside the step through the reference it is captured by, and read once Record returns.
    bool modified = false;
    m_history->Record(
        [this, &modified] {
            ModifyPresenter logic(m_data, Ports());
            modified = ModifyCurrentGame(
                *m_engine->Times, logic, [this](ModifyPresenter& dialog, int round, int game) {
                    // The title is set for the chosen game, for example "Modify Round 2, Game 5"
                    // for round 2, game 5.
                    modifyDialog->setWindowTitle(
                        tr("Modify Round %1, Game %2").arg(round).arg(game));
                    return modifyDialog->Execute(dialog);
                });
        },
        [this] { return modifyDialog->windowTitle(); });
    // The summaries are rebuilt only when the game was actually changed.
    if (modified)
        RefreshSummaries();
}

// The program's own home page in the help; the about box, which links to the maker's site, when
// the help is missing.
void MainWindow::OpenHomePage()
{
    // The about box is the fallback whenever the help cannot show the topic.
    if (!m_help.ShowTopic(QString::fromStdString(HelpTopicName(WebSiteHelpContext))))
        aboutDialog->exec();
}

void MainWindow::ShowAbout()
{
    aboutDialog->exec();
}

void MainWindow::ApplyDetailChanges()
{
    ScheduleDocument& tallies = m_data;
    // The dates window reports its own change: the playing dates or times it left differ from
    // those it found.
    const bool datesChanged = datesDialog && datesDialog->CalendarChanged();
    HideFilter(filterWindow);
    {
        // The grid takes no part while the games and the table are rewritten.
        const ScheduleView::Batch detached(tallies.Schedule);
        // The block ends the batch before the change flags are cleared, so the grid is attached
        // again by then.
        commands::ApplyDetailChanges(*m_engine, datesChanged, Ports());
    }
    // The flags are cleared so that the next editor starts from a document with no changes
    // pending.
    tallies.ClearChangeFlags();
    if (datesDialog)
        datesDialog->ClearCalendarChanged();
    RefreshSummaries();
}

void MainWindow::RebuildGrid()
{
    HideFilter(filterWindow);
    // Both grid methods hide the filter first and show the busy cursor through the window's own
    // ports; RebuildGrid calls RebuildScheduleTable, RefreshGrid calls RefreshScheduleTable.
    RebuildScheduleTable(m_data, *m_engine->Times, m_ports.BusyCursor);
    RefreshSummaries();
}

void MainWindow::RefreshGrid()
{
    HideFilter(filterWindow);
    RefreshScheduleTable(m_data, *m_engine->Times, m_ports.BusyCursor);
    RefreshSummaries();
}

void MainWindow::RefreshSummaries()
{
    // Only visible reports are rebuilt, and windows not created yet are skipped, so calling this
    // before CreateWindows does nothing.
    for (SummaryGridWindow* summary : std::initializer_list<SummaryGridWindow*> {
             summaryWindow, locationSummaryWindow, timeSummaryWindow }) {
        if (summary && summary->isVisible())
            summary->Display();
    }
    // The overview is rebuilt under the same rule, only while it is visible.
    if (overviewWindow && overviewWindow->isVisible())
        overviewWindow->Build();
}

} // namespace tallivoranda::ui
