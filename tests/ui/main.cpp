#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Points the home folder and every per-user folder of the desktop (settings, state with the
// trace file, data, cache) at a private temporary folder before anything reads them, so that
// no test, whatever its fixture forgets, reaches the user's settings, trace or files.
bool UsePrivateHome(const QTemporaryDir& home)
{
    if (!home.isValid())
        return false;
    const QDir folder(home.path());
    // An X display keeps finding its authority where it was.
    if (qEnvironmentVariableIsEmpty("XAUTHORITY") && !qEnvironmentVariableIsEmpty("HOME"))
        qputenv("XAUTHORITY", qgetenv("HOME") + "/.Xauthority");
    qputenv("HOME", QFile::encodeName(folder.path()));
    const char* variables[][2] = { { "XDG_CONFIG_HOME", "config" }, { "XDG_STATE_HOME", "state" },
        { "XDG_DATA_HOME", "data" }, { "XDG_CACHE_HOME", "cache" } };
    for (const auto& [variable, name] : variables) {
        if (!folder.mkpath(QLatin1String(name)))
            return false;
        qputenv(variable, QFile::encodeName(folder.filePath(QLatin1String(name))));
    }
    // Qt's own test locations lie under the home folder above.
    QStandardPaths::setTestModeEnabled(true);
    return true;
}

} // namespace

// GUI tests run with a real QApplication on the offscreen platform. Nothing else is installed:
// each test hands its ports, with the fixed clock, to the windows it makes (FakeUser).
int main(int argc, char* argv[])
{
    const QTemporaryDir home;
    if (!UsePrivateHome(home)) {
        std::fprintf(stderr, "gui_tests: no private home folder, so no test runs\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM",
        qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Every test starts from the same locale, whatever the machine's; a test that needs another
    // sets it for its own time (DefaultLocale.h).
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
