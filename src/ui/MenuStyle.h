#pragma once

#include "ui/XPColorMap.h"

#include <QString>

#include <initializer_list>

class QPalette;
class QWidget;

namespace tallivoranda::ui {

// The desktop's colours as the XP colour map reads them from a Qt palette: the button face is
// the palette's Button, the window (edit box) colour its Base, the dark 3-D shadow its Shadow,
// grey text the disabled Text.
SystemColors SystemColorsFromPalette(const QPalette& palette);

// The XP colour map of the application's current palette.
XPColorMapEx ApplicationColorMap();

// A style sheet for menu bars, menus and tool bars (and the menus and tool buttons inside them)
// in the colours of the map.
QString XPMenuStyleSheet(const XPColorMapEx& map);

// With xp, gives each widget (a menu bar, a menu or a tool bar; their own menus follow through
// the style sheet's cascade) the XP look in the application palette's colours; without, takes it
// away so that the platform's standard look shows.
void SetMenuStyle(bool xp, std::initializer_list<QWidget*> widgets);

} // namespace tallivoranda::ui
