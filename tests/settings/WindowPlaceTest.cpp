/*
 * Checks how windows are brought onto the screen and first placed. FitOnScreen and FirstPlace are
 * tried as pure functions on a 1280x800 area. Then real widgets are shown on the offscreen
 * platform's primary screen, with places restored from the settings store. FitOnScreen moves a
 * frame wholly onto the area and shrinks it only when it is sizeable. FirstPlace puts a new window
 * beside the main window or centred over it. The on-screen tests set any stored record before the
 * window is constructed or shown, and wait for each window to be exposed before reading its frame
 * geometry.
 */
#include "settings/WindowPlace.h"

#include "base/Values.h"
#include "document/ScheduleDocument.h"
#include "settings/SettingsStore.h"
#include "support/qt/InstalledStore.h"
#include "ui/ProgressWindow.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using namespace tallivoranda::base;
using namespace tallivoranda::document;
using namespace tallivoranda::settings;
using namespace tallivoranda::ui;

// For the failure messages.
static std::ostream& operator<<(std::ostream& out, const QRect& rect)
{
    // Prints a rectangle as, for example, (0, 600) 300x200, so EXPECT_EQ failures on QRect and the
    // streamed frame geometries below read as a position and a size.
    return out << "(" << rect.x() << ", " << rect.y() << ") " << rect.width() << "x"
               << rect.height();
}

namespace {

// The work area for the pure cases: a 1280x800 screen at the origin, so a 300x200 frame fits with
// x from 0 to 980 and y from 0 to 600.
const QRect Desktop(0, 0, 1280, 800);

TEST(WindowPlace, FitOnScreenBringsAFrameWhollyOntoTheArea)
{
    // One row per situation; What labels a failure, and Sizeable says whether the frame may be
    // shrunk to fit.
    struct Case {
        const char* What;
        QRect Frame;
        bool Sizeable;
        QRect Expected;
    };
    // Traced past the bottom-left: x -50 becomes 0, and the bottom 700+200=900 lies past 800, so y
    // becomes 800-200=600. To the right, x 3000 becomes 1280-300=980. A larger sizeable frame
    // becomes the whole area, while a fixed one keeps 1500x900 with its top-left corner at the
    // area's origin.
    const Case cases[] = {
        { "already inside", { 100, 100, 300, 200 }, true, { 100, 100, 300, 200 } },
        { "past the bottom-left corner", { -50, 700, 300, 200 }, false, { 0, 600, 300, 200 } },
        { "on a monitor to the right", { 3000, 200, 300, 200 }, false, { 980, 200, 300, 200 } },
        { "above the top", { 400, -900, 300, 200 }, false, { 400, 0, 300, 200 } },
        { "larger, sizeable: shrunk", { 500, 100, 1500, 900 }, true, { 0, 0, 1280, 800 } },
        { "larger, fixed: its corner on screen", { 500, 100, 1500, 900 }, false,
            { 0, 0, 1500, 900 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitOnScreen(c.Frame, Desktop, c.Sizeable), c.Expected) << c.What;
    // An area that does not start at the origin (a taskbar on the left, a second monitor).
    EXPECT_EQ(
        FitOnScreen({ 0, 0, 300, 200 }, { 1280, 40, 1024, 728 }, false), QRect(1280, 40, 300, 200));
}

TEST(WindowPlace, FirstPlaceIsOverOrBesideTheMainWindow)
{
    struct Case {
        const char* What;
        QRect Main;
        bool Beside;
        QRect Expected;
    };
    // Every case places the same 300x400 frame.
    const QSize frame(300, 400);
    // Traced: centred over (100,100,800,600), whose centre is (500,400), the frame starts at
    // 500-150=350 and 400-200=200. Beside a main window ending at 750, 750+300 fits in 1280.
    // Beside one ending at 1100 it does not, so it goes left to 400-300=100. With no room on
    // either side it ends at the main window's right edge, 1100-300=800. A low window's top of 600
    // is pulled up to 800-400=400, and a centred top of -300 is pushed down to 0.
    const Case cases[] = {
        { "a dialog, centred", { 100, 100, 800, 600 }, false, { 350, 200, 300, 400 } },
        { "room on the right", { 50, 60, 700, 500 }, true, { 750, 60, 300, 400 } },
        { "room only on the left", { 400, 60, 700, 500 }, true, { 100, 60, 300, 400 } },
        { "no room beside: over its right part", { 100, 60, 1000, 500 }, true,
            { 800, 60, 300, 400 } },
        { "low main window: kept above the bottom", { 50, 600, 700, 200 }, true,
            { 750, 400, 300, 400 } },
        { "a dialog over a main window off the top", { 100, -300, 800, 400 }, false,
            { 350, 0, 300, 400 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstPlace(frame, c.Main, Desktop, c.Beside), c.Expected) << c.What;
}

// Through real windows on the offscreen platform's screen, as the program's windows restore
// their places from the settings store.
class WindowPlaceOnScreen : public ::testing::Test {
protected:
    // The primary screen's available geometry, the part not reserved for panels; all checks are
    // relative to it, so they hold whatever size the offscreen screen has.
    QRect Available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // The store whose window records each test fills in, keyed by window kind as with "Progress".
    InstalledStore Installed;
};

TEST_F(WindowPlaceOnScreen, AStoredPlaceOffScreenComesBack)
{
    const QRect screen = Available();
    // An empty screen would make every containment check meaningless, so the test stops here.
    ASSERT_FALSE(screen.isEmpty());
    // A record reads as top, left, height, width: this one lies 2000 below and 3000 right of the
    // screen and is 250 wide and 200 high. It is set before the window is constructed.
    Installed.Store.Window(QStringLiteral("Progress"))
        = { screen.bottom() + 2000, screen.right() + 3000, 200, 250 };
    ProgressWindow progress;
    progress.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&progress));
    EXPECT_TRUE(screen.contains(progress.frameGeometry())) << progress.frameGeometry();
    // Only the place is pulled back; the stored 250x200 size fits and is kept.
    EXPECT_EQ(progress.size(), QSize(250, 200));

    // A stored size larger than the screen shrinks to it; a place on screen stays as it is.
    QWidget large;
    // Height and width 500 beyond the screen, so the frame must be shrunk to stay contained.
    SettingsStore::RestoreWindow(large, { 10, 20, screen.height() + 500, screen.width() + 500 });
    large.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&large));
    EXPECT_TRUE(screen.contains(large.frameGeometry())) << large.frameGeometry();
    QWidget placed;
    placed.resize(200, 100);
    // Zero height and width, with the widget resized first; only the position, 40 right of and 30
    // below the screen's corner, is checked.
    SettingsStore::RestoreWindow(placed, { screen.top() + 30, screen.left() + 40, 0, 0 });
    placed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&placed));
    EXPECT_EQ(placed.pos(), screen.topLeft() + QPoint(40, 30));
}

TEST_F(WindowPlaceOnScreen, AFirstOpeningIsBesideOrOverTheMainWindow)
{
    const QRect screen = Available();
    QWidget main;
    main.setGeometry(
        screen.left() + 20, screen.top() + 30, screen.width() / 2, screen.height() / 2);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

    // Both windows are children of main, which the first placement measures them against: the
    // progress window goes beside it, and the dialog, with no stored place, is centred over it.
    ProgressWindow progress(&main);
    QDialog dialog(&main);
    dialog.resize(200, 120);
    // An empty record means no stored place, so the first opening decides where the dialog goes.
    SettingsStore::RestoreWindow(dialog, WindowRecord {});
    for (QWidget* window : { static_cast<QWidget*>(&progress), static_cast<QWidget*>(&dialog) }) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        const QRect frame = window->frameGeometry();
        // Containment in the available area comes first. The next check widens main's frame by one
        // pixel each way because QRect::intersects is false for rectangles that merely touch, as a
        // window placed beside does.
        EXPECT_TRUE(screen.contains(frame)) << frame;
        // Touching or overlapping the main window: nowhere else on the desktop.
        EXPECT_TRUE(frame.intersects(main.frameGeometry().adjusted(-1, -1, 1, 1))) << frame;
    }
    // QRect::right() is left + width - 1, so right() + 1 is the first column past the main window:
    // the progress window touches it without overlap and shares its top.
    EXPECT_EQ(progress.frameGeometry().left(), main.frameGeometry().right() + 1);
    EXPECT_EQ(progress.frameGeometry().top(), main.frameGeometry().top());
    // The dialog's centre equals the main window's, as in the centred pure case.
    EXPECT_EQ(dialog.frameGeometry().center(), main.frameGeometry().center());

    // Once opened, a window stays where it was put, even without a stored place.
    progress.hide();
    // Moved while hidden; showing again must keep this place rather than run the first placement
    // again.
    progress.move(screen.left() + 5, screen.top() + 6);
    progress.show();
    EXPECT_EQ(progress.pos(), screen.topLeft() + QPoint(5, 6));
}

} // namespace
