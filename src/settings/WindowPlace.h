#pragma once

#include "settings/Namespace.h"

#include <QRect>

class QWidget;

namespace tallivoranda::settings {

// Where windows go on the desktop. Every window restores its place through the settings store,
// which hands it to KeepOnScreen; the two geometry rules below are what it applies, kept apart
// so that they can be checked without a screen. All rectangles are window frames (the window
// with its title bar and borders) in desktop pixels.

// True when the user can resize the window: not a fixed-size dialog.
bool IsSizeable(const QWidget& window);

// The frame moved, and for a sizeable window shrunk, so that it lies wholly within the
// available area of a screen. A fixed-size window wider or taller than the area keeps its
// top-left corner in it.
QRect FitOnScreen(QRect frame, const QRect& available, bool sizeable);

// The frame of a window opened for the first time (no place stored): a dialog centred over the
// main window's frame; any other window beside it, top edges level, on the right when it fits
// there, else on the left, else over the main window's right-hand part; then fitted on screen.
QRect FirstPlace(const QSize& frame, const QRect& mainFrame, const QRect& available, bool beside);

// From now on, every time the window is shown (before it appears), it is kept wholly on a
// screen: a place that lies off every screen (a monitor since unplugged, a smaller desktop)
// comes back onto the nearest one. The first showing of a window without a stored place opens
// it over or beside the main window (its parent's window) by FirstPlace. Calling it again only
// updates whether a place is stored.
void KeepOnScreen(QWidget& window, bool placeStored);

} // namespace tallivoranda::settings
