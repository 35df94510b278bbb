#include "document/GameStore.h"
#include "support/DocumentFixture.h"
#include "support/qt/NoHelp.h"
#include "support/qt/TemporarySettings.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace tallivoranda::document;
using namespace tallivoranda::ui;

class DesktopProgram : public DocumentFixture {
protected:
    ~DesktopProgram() override { Data.Games.Clear(); }

    TemporarySettings Settings;
};

TEST_F(DesktopProgram, EveryWindowShowsTheProgramIcon)
{
    QApplication::setWindowIcon(QIcon());
    NoHelp help;
    MainWindow window(Data, help, User.Ports());
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/icons/tallivoranda.svg")));
    const QImage icon = QApplication::windowIcon().pixmap(48, 48).toImage();
    ASSERT_FALSE(icon.isNull());
    // Drawn, not blank: the page's green header is somewhere near the top.
    bool green = false;
    for (int x = 0; x < icon.width() && !green; ++x) {
        const QColor c = icon.pixelColor(x, icon.height() / 6);
        green = c.alpha() > 200 && c.green() > c.red() + 40 && c.green() > c.blue() + 40;
    }
    EXPECT_TRUE(green);
    EXPECT_EQ(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

// The test program itself keeps every test away from the user's folders, whatever a fixture
// forgets: the home folder and the per-user folders are private temporary ones.
TEST(TestEnvironment, EveryPerUserFolderIsPrivate)
{
    const QString home = QDir::homePath();
    EXPECT_TRUE(home.startsWith(QDir::tempPath() + QLatin1Char('/'))) << home.toStdString();
    for (const char* variable : { "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME" }) {
        const QString folder = qEnvironmentVariable(variable);
        EXPECT_TRUE(folder.startsWith(home + QLatin1Char('/'))) << variable;
    }
    EXPECT_TRUE(QStandardPaths::isTestModeEnabled());
    EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                    .startsWith(home + QLatin1Char('/')));
}
