#include "base/Version.h"
#include "document/ScheduleDocument.h"
#include "help/HelpController.h"
#include "ui/Application.h"
#include "ui/LocaleFormats.h"
#include "ui/MainWindow.h"
#include "ui/QtPlatform.h"
#include "ui/Translations.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

using namespace tallivoranda::base;
using namespace tallivoranda::document;
using namespace tallivoranda::help;
using namespace tallivoranda::ui;

namespace {

// True when Qt has somewhere to draw: an X or Wayland display, or a platform chosen explicitly.
bool HasDisplay()
{
    const char* names[] = { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" };
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!HasDisplay()) {
        std::fprintf(stderr,
            "tallivoranda: no display found.\n"
            "Run it from a desktop session, under a virtual display "
            "(xvfb-run ./start.sh), or use the command-line tool tallivoranda-cli.\n");
        return 1;
    }
    // A save past a file-size limit (ulimit -f, a quota) or into a pipe whose reader has gone
    // fails with a message, as on a full disk; the signals would end the program and lose the
    // schedule on screen.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    Application app(argc, argv);
    QApplication::setApplicationName("Tallivoranda");
    QApplication::setOrganizationName("Vostrel");
    QApplication::setApplicationVersion(Version::Text);
    // Desktops match the windows to the installed menu entry, and with it the icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.vostrel.Tallivoranda"));
    // The windows' language, and with it the default locale, before any window or date format
    // is made; what is left of the command line are the files to open.
    Translations translations;
    const QStringList arguments = ApplyLanguage(translations, app.arguments().mid(1));

    // The context help first: the prompts' Help buttons show their topics in it.
    HelpController help;
    QtPorts ports(help);

    int result = 0;
    {
        // The data module first, then the main window, then every other window once; they go
        // in the reverse order.
        ScheduleDocument data(ports.Ports());
        ApplyLocaleFormats(data.Formats);
        {
            MainWindow window(data, help, ports.Ports());
            window.CreateWindows();
            window.CommandLine = arguments;
            window.show();
            result = app.exec();
        }
    }
    return result;
}
