#include "ui/MainWindow.h"

#include <algorithm>

#include "base/DateFormat.h"
#include "base/DateTime.h"
#include "base/TextUtils.h"
#include "base/Values.h"
#include "commands/Tracer.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"
#include "document/ScheduleOrder.h"
#include "engine/Generate.h"
#include "engine/TimeAssigner.h"
#include "engine/VenueAssigner.h"
#include "help/HelpController.h"
#include "help/HelpTopics.h"
#include "settings/RecentFiles.h"
#include "settings/SettingsStore.h"
#include "ui/AboutDialog.h"
#include "ui/BlackoutsDialog.h"
#include "ui/DatesDialog.h"
#include "ui/FilterWindow.h"
#include "ui/GenerateDialog.h"
#include "ui/LocationsDialog.h"
#include "ui/MenuStyle.h"
#include "ui/ModifyDialog.h"
#include "ui/NameDialog.h"
#include "ui/OptionsDialog.h"
#include "ui/OverviewWindow.h"
#include "ui/PlayingDaysDialog.h"
#include "ui/PreviewDialog.h"
#include "ui/PrintDialog.h"
#include "ui/ProgressWindow.h"
#include "ui/QtConvert.h"
#include "ui/ScheduleGrid.h"
#include "ui/SummaryWindow.h"
#include "ui/TeamPreferencesDialog.h"
#include "ui/TeamsDialog.h"
#include "ui/TimesDialog.h"
#include "ui/UndoHistory.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStyle>
#include <QToolBar>
#include <QUrl>

// The bundled images live in the GUI library, which is static: they are registered by hand,
// outside any namespace as the resource system requires.
static void InitResources()
{
    Q_INIT_RESOURCE(ui);
}

namespace tallivoranda::ui {

namespace {

const QString ProductCaption = QStringLiteral("Tallivoranda");

// The schedule's fields shown as grid columns, in column order.
constexpr ScheduleField GridFields[] = { ScheduleField::Status, ScheduleField::RoundNo,
    ScheduleField::GameNo, ScheduleField::Day, ScheduleField::Date, ScheduleField::Time,
    ScheduleField::Location, ScheduleField::HomeTeam, ScheduleField::AwayTeam };

// Pixels around a cell's text: the item delegate's margin on either side, the grid line, and
// one for the text layout, which rounds a text's width up where the metrics round it off.
int CellMargin(const QWidget& grid)
{
    return 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 2;
}

// The widest of the names in one field of a detail list.
// The widest text a column shows whatever its display width: any time in the Time column, any
// day name in the Day column, any date in the Date column (a week of days in every month gives
// every month name and day name that the date display format may show), the names of the
// locations and the teams.
int WidestContent(ScheduleDocument& data, const std::string& fieldName, const QFontMetrics& metrics)
{
    int widest = 0;
    if (fieldName == "Location") {
        for (const LocationRow& row : data.Locations)
            widest = std::max(widest, metrics.horizontalAdvance(FromUtf8(row.Name)));
    } else if (fieldName == "HomeTeam" || fieldName == "AwayTeam") {
        for (const TeamRow& row : data.Teams)
            widest = std::max(widest, metrics.horizontalAdvance(FromUtf8(row.Name)));
    } else if (fieldName == "Day") {
        for (std::size_t day = 1; day < DayNames.size(); ++day)
            widest = std::max(widest, metrics.horizontalAdvance(FromUtf8(DayNames[day])));
    } else if (fieldName == "Time") {
        // With an am/pm marker a time ("10:00am") is wider than its seven average characters.
        for (int hour = 0; hour < 24; ++hour) {
            for (int minute = 0; minute < 60; ++minute) {
                const std::string text = TimeToText(EncodeTime(hour, minute, 0, 0), data.Formats);
                widest = std::max(widest, metrics.horizontalAdvance(FromUtf8(text)));
            }
        }
    } else if (fieldName == "Date") {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 22; day <= 28; ++day) {
                const DateTime date = EncodeDate(2000, month, day);
                widest = std::max(widest,
                    metrics.horizontalAdvance(FromUtf8(FormatDateTime(data.Formats.Date, date))));
            }
        }
    }
    return widest;
}

} // namespace

MainWindow::MainWindow(
    ScheduleDocument& document, HelpController& help, const PortSet& ports, QWidget* parent)
    : QMainWindow(parent)
    , m_data(document)
    , m_help(help)
    , m_ports(ports)
{
    InitResources();
    // Every window of the program shows its icon.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tallivoranda.svg")));
    setObjectName(QStringLiteral("frmUI"));
    setWindowTitle(ProductCaption + QStringLiteral("[*]"));
    resize(1000, 640);
    // Room for the menus and a few rows of the grid, however small the window is dragged or
    // stored.
    setMinimumSize(MinimumWidth, MinimumHeight);
    // Every help request (F1, the Help buttons of message boxes, the Help menu) goes to the
    // context help, which shows the topic page of its help context.
    m_help.TopicName = HelpTopicName;
    m_help.Owner = this;

    m_settingsStore = std::make_unique<SettingsStore>(m_data);
    TheSettingsStore = m_settingsStore.get();
    m_engine = std::make_unique<EngineObjects>(m_data);
    m_trace = std::make_unique<TraceFile>(
        TraceFileName, QCoreApplication::applicationDirPath().toStdString());
    m_history = new UndoHistory(m_data, this);
    connect(m_history, &UndoHistory::Restored, this, &MainWindow::ShowRestoredSchedule);

    CreateActions();
    CreateGrid();
    CreateMenus();

    TheSettingsStore->RestoreWindow(*this, QString());
    ApplyColumns();
    setAcceptDrops(true);

    // Commands are enabled by their rules whenever the event loop has nothing left to do.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
        &MainWindow::UpdateActions);
    UpdateActions();
}

MainWindow::~MainWindow()
{
    disconnect(QAbstractEventDispatcher::instance(), nullptr, this, nullptr);
    m_progressTee.reset();
    while (!m_windows.isEmpty())
        delete m_windows.takeLast();
    // The help window is a child of this one and would otherwise go after the store has
    // written the settings, its place never kept.
    m_help.FreeWindow();
    m_mruFiles.reset();

    StoreColumnWidths();
    TheSettingsStore->StoreWindow(*this, QString());
    m_engine.reset();
    TheSettingsStore = nullptr;
    m_settingsStore.reset();
    // Written once, at the very end.
    m_trace.reset();
}

void MainWindow::CreateWindows()
{
    if (!m_windows.isEmpty())
        return;
    timesDialog = new TimesDialog(m_data, this);
    teamsDialog = new TeamsDialog(m_data, this);
    locationsDialog = new LocationsDialog(m_data, this);
    aboutDialog = new AboutDialog(this);
    modifyDialog = new ModifyDialog(m_data, this);
    nameDialog = new NameDialog(this);
    playingDaysDialog = new PlayingDaysDialog(m_data, m_ports.Prompt, this);
    progressWindow = new ProgressWindow(this);
    summaryWindow = new SummaryWindow(m_data, this);
    optionsDialog = new OptionsDialog(m_data, this);
    generateDialog = new GenerateDialog(this);
    filterWindow = new FilterWindow(m_data, m_ports.Clock, this);
    teamPreferencesDialog = new TeamPreferencesDialog(m_data, this);
    blackoutsDialog = new BlackoutsDialog(m_data, this);
    datesDialog = new DatesDialog(m_data, m_ports.Prompt, playingDaysDialog, this);
    timeSummaryWindow = new TimeSummaryWindow(m_data, *m_engine->Times, this);
    locationSummaryWindow = new LocationSummaryWindow(m_data, *m_engine->Venues, this);
    overviewWindow
        = new OverviewWindow(m_data, *m_engine->Venues, *m_engine->Times, m_ports.Prompt, this);
    printDialog = new PrintDialog(m_data, this);
    previewDialog = new PreviewDialog(*printDialog, m_ports.Clock, this);
    for (SummaryGridWindow* summary : std::initializer_list<SummaryGridWindow*> {
             summaryWindow, timeSummaryWindow, locationSummaryWindow })
        summary->filterWindow = filterWindow;
    m_windows = { timesDialog, teamsDialog, locationsDialog, aboutDialog, modifyDialog, nameDialog,
        playingDaysDialog, progressWindow, summaryWindow, optionsDialog, generateDialog,
        filterWindow, teamPreferencesDialog, blackoutsDialog, datesDialog, timeSummaryWindow,
        locationSummaryWindow, overviewWindow, printDialog, previewDialog };

    // Every assignment pass shows its lines, whether generation or a changed detail list ran it:
    // a clash or double-booking warning is never written unseen.
    const auto showProgress = [this] {
        progressWindow->show();
        progressWindow->raise();
    };
    m_engine->Times->OnShowProgress = showProgress;
    m_engine->Venues->OnShowProgress = showProgress;

    m_progressTee = std::make_unique<ProgressTee>(progressWindow, m_trace.get());
}

PortSet MainWindow::Ports() const
{
    return m_progressTee ? m_ports.WithProgress(*m_progressTee) : m_ports;
}

QString MainWindow::ScheduleFileName() const
{
    return m_settingsStore->ScheduleFileName;
}

QString MainWindow::ScheduleDirectory() const
{
    return m_settingsStore->ScheduleDirectory;
}

void MainWindow::SetScheduleFile(const QString& folder, const QString& fileName)
{
    m_settingsStore->ScheduleDirectory = folder;
    m_settingsStore->ScheduleFileName = fileName;
}

void MainWindow::CreateGrid()
{
    grdSchedule = new ScheduleGrid(m_data, this);
    grdSchedule->setObjectName(QStringLiteral("grdSchedule"));
    grdSchedule->setContextMenuPolicy(Qt::CustomContextMenu);
    grdSchedule->installEventFilter(this);
    // Every refill of the rows (open, generate, details changed) may bring longer names.
    connect(grdSchedule->Model(), &QAbstractItemModel::modelReset, this, &MainWindow::FitColumns);
    connect(grdSchedule, &ScheduleGrid::DblClick, this, &MainWindow::ModifyGame);
    connect(grdSchedule, &ScheduleGrid::TitleClick, this, &MainWindow::ScheduleTitleClicked);
    connect(grdSchedule, &QWidget::customContextMenuRequested, this, [this](const QPoint& place) {
        UpdateLockText();
        pmnuSchedule->popup(grdSchedule->viewport()->mapToGlobal(place));
    });
    setCentralWidget(grdSchedule);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grdSchedule && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        ModifyGame();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::UpdateActions()
{
    const bool teams = !m_data.Teams.Empty();
    const bool schedule = m_data.ScheduleExists;
    for (QAction* action :
        { ActionSave, ActionSaveAs, ActionName, ActionTeams, ActionTimes, ActionDates,
            ActionLocations, ActionPreferences, ActionBlackouts, ActionOverview, ActionGenerate })
        action->setEnabled(teams && m_handledActions.contains(action));
    for (QAction* action : { ActionExport, ActionPrintPreview, ActionPrint, ActionModify,
             ActionLock, ActionFilter, ActionSummariseSchedule, ActionSummariseLocation,
             ActionSummariseTime, ActionCopy, ActionSelectAll })
        action->setEnabled(schedule && m_handledActions.contains(action));
    setWindowModified(m_data.Modified);
}

void MainWindow::UpdateCaption()
{
    std::string& name = m_data.ScheduleName;
    if (nameDialog)
        name = nameDialog->edtName->text().trimmed().toStdString();
    // The platform's mark of unsaved changes goes after the file's name; a "[*]" of the texts
    // themselves is doubled to show as it is.
    const auto literal = [](QString text) {
        return text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    };
    QString caption = ProductCaption + QStringLiteral(" - ") + literal(ScheduleFileName())
        + QStringLiteral("[*]");
    if (!name.empty())
        caption += QStringLiteral("      ") + literal(QString::fromStdString(name));
    setWindowTitle(caption);
}

void MainWindow::EditName()
{
    nameDialog->exec();
    const std::string name = nameDialog->edtName->text().trimmed().toStdString();
    if (name != m_data.ScheduleName) {
        m_data.ScheduleName = name;
        m_data.SetModified(true);
    }
}

int MainWindow::ColumnPixels(int column) const
{
    if (column < 0 || column >= grdSchedule->Model()->columnCount())
        return 0;
    const ScheduleField field = grdSchedule->Model()->ColumnField(column);
    const QFontMetrics cells(grdSchedule->font());
    const int text
        = std::max(m_data.ScheduleColumnOf(field).DisplayWidth * cells.averageCharWidth(),
            WidestContent(m_data, ScheduleFieldName(field), cells));
    // The header measures its title in its own font and style.
    return std::max(
        text + CellMargin(*grdSchedule), grdSchedule->horizontalHeader()->sectionSizeHint(column));
}

void MainWindow::ApplyColumns()
{
    std::vector<ScheduleField> columns;
    for (const ScheduleField field : GridFields)
        if (m_data.ScheduleColumnOf(field).Visible)
            columns.push_back(field);
    grdSchedule->SetColumns(std::move(columns));
    FitColumns();
}

void MainWindow::FitColumns()
{
    std::vector<int> widths;
    for (int c = 0; c < grdSchedule->Model()->columnCount(); ++c)
        widths.push_back(ColumnPixels(c));
    grdSchedule->SetConfiguredWidths(widths);
}

void MainWindow::StoreColumnWidths()
{
    const ScheduleModel& model = *grdSchedule->Model();
    const int average = std::max(1, QFontMetrics(grdSchedule->font()).averageCharWidth());
    for (int c = 0; c < model.columnCount(); ++c) {
        const int width = grdSchedule->horizontalHeader()->sectionSize(c);
        if (width <= 0 || !grdSchedule->ColumnWidthSetByUser(c))
            continue;
        const int text = std::max(1, width - CellMargin(*grdSchedule));
        // Within what the settings store reads back.
        m_data.ScheduleColumnOf(model.ColumnField(c)).DisplayWidth
            = std::min((text + average - 1) / average, int(SettingsStore::MaxColumnWidth));
    }
}

void MainWindow::ScheduleTitleClicked(int column)
{
    if (column < 0 || column >= grdSchedule->Model()->columnCount())
        return;
    // A second click on the title that ordered the grid turns the order round; a click on
    // another title orders by it ascending.
    ScheduleView& schedule = m_data.Schedule;
    const std::string order
        = ScheduleOrderForField(ScheduleFieldName(grdSchedule->Model()->ColumnField(column)));
    schedule.SetOrderBy(order, order == schedule.OrderBy() && !schedule.Descending());
}

void MainWindow::ApplyMenuStyle()
{
    // The menu bar's style sheet reaches its menus and their submenus; the pop-up menu is a
    // child of the window and takes its own.
    SetMenuStyle(TheSettingsStore->XPStyleMenus, { menuBar(), pmnuSchedule, ToolBar });
}

void MainWindow::WriteTraceHeader()
{
    m_trace->WriteLine(ProductName);
    m_trace->WriteLine(VersionLine().toStdString());
    m_trace->WriteRule();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        PrepareToShow();
    }
}

void MainWindow::PrepareToShow()
{
    m_data.SetScheduleExists(false);

    m_mruFiles = std::make_unique<RecentFiles>(mnuReopen);
    m_mruFiles->SetMaximum(4);
    m_mruFiles->ItemCommand = [this](const QString& path) { OpenScheduleAfterQuery(path); };
    m_mruFiles->LoadFromRegistry(m_settingsStore->Settings());

    ApplyMenuStyle();
    WriteTraceHeader();

    if (!CommandLine.isEmpty()) {
        QString path;
        for (const QString& argument : CommandLine)
            path += argument + QLatin1Char(' ');
        OpenScheduleAfterQuery(path.trimmed());
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!MayClose()) {
        event->ignore();
        return;
    }
    FinishClosing();
    event->accept();
}

bool MainWindow::MayClose()
{
    return QuerySave();
}

void MainWindow::FinishClosing()
{
    if (m_mruFiles) {
        m_mruFiles->SaveToRegistry(m_settingsStore->Settings());
        m_mruFiles.reset();
    }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.first().isLocalFile())
        event->acceptProposedAction();
    else
        QMainWindow::dragEnterEvent(event);
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile()) {
        QMainWindow::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    OpenScheduleAfterQuery(urls.first().toLocalFile());
}

} // namespace tallivoranda::ui
