// The main window as the user meets the largest schedule (254 rows in the teams table, 99
// rounds, 99 calendar periods): opening it, one click on each column title of the grid, and
// generating (Fair times and locations) with the orders those clicks left. The window runs on
// the offscreen platform; each step includes the events it posts (the grid's redraw).

#include "../LargestLeague.h"
#include "commands/DocumentCommands.h"
#include "document/CalendarPeriod.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"
#include "engine/Generate.h"
#include "help/HelpController.h"
#include "ui/GenerateDialog.h"
#include "ui/MainWindow.h"
#include "ui/ScheduleGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace tallivoranda::document;
using namespace tallivoranda::engine;
using namespace tallivoranda::commands;
using namespace tallivoranda::help;
using namespace tallivoranda::ui;

namespace {

// Writes the largest schedule to path: every team with a location, 40 locations, four times,
// 99 weekly periods of six days with 40 places at each time, 99 rounds with Fair times and
// locations.
void WriteLargestSchedule(ScheduleDocument& data, const std::string& path)
{
    bench::EnterLargestLeague(data);
    EngineObjects engine(data);
    GenerateScheduleDocument(engine, bench::NinetyNineFairRounds(data), {}, data.Ports());
    SaveScheduleDocument(data, path);
    data.SetModified(false);
}

// One window over one document for the whole run, its settings in a folder of its own.
struct Session {
    Session()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Settings.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Settings.path());
        Path = Settings.filePath(QStringLiteral("largest.tvd"));
        WriteLargestSchedule(Data, Path.toStdString());
        Window = std::make_unique<MainWindow>(Data, Help, Quiet.Ports());
        Window->CreateWindows();
        Window->show();
        QApplication::processEvents();
    }
    ~Session()
    {
        Data.SetModified(false);
        Window.reset();
    }

    void Open()
    {
        Data.SetModified(false);
        Window->OpenSchedule(Path);
        QApplication::processEvents();
    }

    void ClickTitle(int column)
    {
        emit Window->grdSchedule->horizontalHeader()->sectionClicked(column);
        QApplication::processEvents();
    }

    int Columns() const { return Window->grdSchedule->horizontalHeader()->count(); }

    // Generate with the settings stored in the schedule: the dialog is answered with OK.
    void Generate()
    {
        QTimer::singleShot(0, Window->generateDialog, [this] {
            Window->generateDialog->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        Window->ActionGenerate->trigger();
        QApplication::processEvents();
    }

    QTemporaryDir Settings;
    QString Path;
    QuietPorts Quiet;
    ScheduleDocument Data { Quiet.Ports() };
    // Without a help collection: no step shows help.
    HelpController Help { Settings.filePath(QStringLiteral("no-help.qhc")) };
    std::unique_ptr<MainWindow> Window;
};

Session* Current = nullptr;

void BM_OpenLargest(benchmark::State& state)
{
    for (auto _ : state)
        Current->Open();
}
BENCHMARK(BM_OpenLargest)->Unit(benchmark::kMillisecond);

// One click on a column title, each click the next title, right after opening (the table
// written afresh, every kept order to be brought up to date).
void BM_TitleClick(benchmark::State& state)
{
    int column = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Current->Open();
        state.ResumeTiming();
        Current->ClickTitle(column);
        column = (column + 1) % Current->Columns();
    }
}
BENCHMARK(BM_TitleClick)->Unit(benchmark::kMillisecond)->Iterations(27);

// Generate after the user has clicked every column title once: the table keeps nine orders.
void BM_GenerateAfterEveryTitle(benchmark::State& state)
{
    Current->Open();
    for (int column = 0; column < Current->Columns(); ++column)
        Current->ClickTitle(column);
    for (auto _ : state)
        Current->Generate();
    state.counters["orders"] = static_cast<double>(Current->Data.Schedule.OrderCount());
}
BENCHMARK(BM_GenerateAfterEveryTitle)->Unit(benchmark::kMillisecond);

// Generate over a freshly opened schedule: the table keeps no orders.
void BM_Generate(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Current->Open();
        state.ResumeTiming();
        Current->Generate();
    }
}
BENCHMARK(BM_Generate)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
        qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    {
        Session session;
        Current = &session;
        benchmark::RunSpecifiedBenchmarks();
        Current = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
