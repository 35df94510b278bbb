#include "settings/WindowPlace.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tallivoranda::settings {

namespace {

// The part of the frame that is not the client area; known once the window system has framed
// the window, else taken from the main window, whose decoration a new window will share.
QMargins FrameMargins(const QWidget& window, const QWidget* mainWindow)
{
    const QWidget* framed = window.frameGeometry() != window.geometry() ? &window : mainWindow;
    if (!framed)
        return {};
    const QRect frame = framed->frameGeometry();
    const QRect client = framed->geometry();
    return { client.left() - frame.left(), client.top() - frame.top(),
        frame.right() - client.right(), frame.bottom() - client.bottom() };
}

// The screen that shows most of the frame; when none shows any, the main window's screen or
// the primary one.
QScreen* ScreenOf(const QRect& frame, const QWidget* mainWindow)
{
    QScreen* best = nullptr;
    qint64 bestArea = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect shared = screen->geometry().intersected(frame);
        const qint64 area = qint64(shared.width()) * shared.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    if (!best && mainWindow)
        best = mainWindow->screen();
    return best ? best : QGuiApplication::primaryScreen();
}

// Places its window each time it is about to be shown.
class WindowPlacer final : public QObject {
public:
    WindowPlacer(QWidget& window, bool placeStored)
        : QObject(&window)
        , PlaceStored(placeStored)
        , m_window(window)
    {
        window.installEventFilter(this);
    }

    bool PlaceStored;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A window's show event comes before the window system shows it.
        if (watched == &m_window && event->type() == QEvent::Show && m_window.isWindow())
            Place();
        return false;
    }

private:
    void Place()
    {
        QWidget& window = m_window;
        if (window.windowState()
            & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
            return;
        QWidget* mainWindow = window.parentWidget() ? window.parentWidget()->window() : nullptr;
        if (mainWindow == &window || (mainWindow && !mainWindow->isVisible()))
            mainWindow = nullptr;

        const QMargins margins = FrameMargins(window, mainWindow);
        QRect frame(window.pos(), window.size().grownBy(margins));
        const bool sizeable = IsSizeable(window);
        const bool first = !m_shown && !PlaceStored && mainWindow;
        m_shown = true;
        const QScreen* screen = first ? mainWindow->screen() : ScreenOf(frame, mainWindow);
        if (!screen)
            return;
        const QRect available = screen->availableGeometry();
        if (first) {
            frame = FirstPlace(frame.size(), mainWindow->frameGeometry(), available,
                qobject_cast<QDialog*>(&window) == nullptr);
        }
        frame = FitOnScreen(frame, available, sizeable);

        const QSize client = sizeable ? frame.size().shrunkBy(margins) : window.size();
        if (window.frameGeometry() != window.geometry()) {
            // Framed already: Qt places the frame.
            if (frame.topLeft() != window.pos())
                window.move(frame.topLeft());
            if (client != window.size())
                window.resize(client);
            return;
        }
        // Before its first showing Qt does not know the window's frame and would put the
        // client area where the frame should go, the title bar above it; so the client area
        // is placed, inside the frame the main window's decoration gives.
        const QRect target(frame.topLeft() + QPoint(margins.left(), margins.top()), client);
        if (target != window.geometry())
            window.setGeometry(target);
    }

    QWidget& m_window;
    bool m_shown = false;
};

} // namespace

bool IsSizeable(const QWidget& window)
{
    if (window.minimumSize() == window.maximumSize()
        || window.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint))
        return false;
    const QLayout* layout = window.layout();
    return !layout || layout->sizeConstraint() != QLayout::SetFixedSize;
}

QRect FitOnScreen(QRect frame, const QRect& available, bool sizeable)
{
    if (sizeable)
        frame.setSize(frame.size().boundedTo(available.size()));
    const int right = available.left() + available.width() - frame.width();
    const int bottom = available.top() + available.height() - frame.height();
    frame.moveTo(std::max(available.left(), std::min(frame.left(), right)),
        std::max(available.top(), std::min(frame.top(), bottom)));
    return frame;
}

QRect FirstPlace(const QSize& frame, const QRect& mainFrame, const QRect& available, bool beside)
{
    QRect place({ 0, 0 }, frame);
    if (!beside) {
        place.moveCenter(mainFrame.center());
    } else {
        const int right = mainFrame.left() + mainFrame.width();
        const int left = mainFrame.left() - frame.width();
        int x = right - frame.width(); // over the main window's right-hand part
        if (right + frame.width() <= available.left() + available.width())
            x = right;
        else if (left >= available.left())
            x = left;
        place.moveTo(x, mainFrame.top());
    }
    // The size stays: a first showing has the window's own design size.
    return FitOnScreen(place, available, false);
}

void KeepOnScreen(QWidget& window, bool placeStored)
{
    for (QObject* child : window.children()) {
        if (auto* placer = dynamic_cast<WindowPlacer*>(child)) {
            placer->PlaceStored = placeStored;
            return;
        }
    }
    new WindowPlacer(window, placeStored);
}

} // namespace tallivoranda::settings
