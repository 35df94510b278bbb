/*
 * Turns the application's Qt palette into an XP-style colour map, and that map into a Qt style
 * sheet for menu bars, menus and tool bars. SystemColorsFromPalette reads palette roles into plain
 * RGB triples. ApplicationColorMap hands them to the map's UpdateColors. XPMenuStyleSheet writes
 * the map's colours into the sheet's rules, and SetMenuStyle applies that sheet, or an empty one,
 * to the given widgets.
 */
#include "ui/MenuStyle.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QWidget>

namespace tallivoranda::ui {

namespace {

Rgb ToRgb(const QColor& color)
{
    // Alpha is dropped: only the three colour channels reach the colour map.
    return { color.red(), color.green(), color.blue() };
}

QString Css(Rgb color)
{
    // QColor::name gives the #rrggbb form that the style sheet takes; R 255, G 128, B 0 becomes
    // #ff8000.
    return QColor(color.R, color.G, color.B).name();
}

} // namespace

SystemColors SystemColorsFromPalette(const QPalette& palette)
{
    SystemColors colors;
    colors.ButtonFace = ToRgb(palette.color(QPalette::Active, QPalette::Button));
    colors.ButtonHighlight = ToRgb(palette.color(QPalette::Active, QPalette::Light));
    colors.Window = ToRgb(palette.color(QPalette::Active, QPalette::Base));
    colors.WindowText = ToRgb(palette.color(QPalette::Active, QPalette::Text));
    colors.Highlight = ToRgb(palette.color(QPalette::Active, QPalette::Highlight));
    // Grey text is the only colour taken from the Disabled group; every other entry reads the
    // Active group.
    colors.GrayText = ToRgb(palette.color(QPalette::Disabled, QPalette::Text));
    colors.DarkShadow = ToRgb(palette.color(QPalette::Active, QPalette::Shadow));
    return colors;
}

XPColorMapEx ApplicationColorMap()
{
    XPColorMapEx map;
    map.UpdateColors(SystemColorsFromPalette(QApplication::palette()));
    return map;
}

QString XPMenuStyleSheet(const XPColorMapEx& map)
{
    // Hot colours left to the style ("default") mean: no rule of our own for them.
    const QString hotFont = map.HotFontColorDefault
        ? QString()
        : QStringLiteral("color: %1;").arg(Css(map.FontColor));
    // The first arg call fills %1 to %9, and the second fills %10 and %11, which are then the
    // lowest markers left. An empty hotFont leaves the QToolButton rule without a colour of its
    // own.
    return QStringLiteral(
        "QMenuBar { background: %1; color: %2; }"
        "QMenuBar::item { background: transparent; padding: 3px 8px; border: 1px solid "
        "transparent; }"
        "QMenuBar::item:selected { background: %3; border: 1px solid %4; color: %5; }"
        "QMenuBar::item:pressed { background: %6; border: 1px solid %7; }"
        "QMenu { background: %6; color: %2; border: 1px solid %7; padding: 2px; }"
        "QMenu::item { background: transparent; padding: 3px 24px 3px 28px; "
        "border: 1px solid transparent; }"
        "QMenu::item:selected { background: %3; border: 1px solid %4; color: %5; }"
        "QMenu::item:disabled { color: %8; }"
        "QMenu::icon { padding-left: 6px; }"
        "QMenu::separator { height: 1px; background: %9; margin: 3px 2px 3px 28px; }"
        "QToolBar { background: %1; border: none; spacing: 2px; padding: 1px; }"
        "QToolBar::separator { background: %9; width: 1px; margin: 3px 3px; }"
        "QToolButton { background: transparent; border: 1px solid transparent; padding: 2px; %10 }"
        "QToolButton:hover { background: %3; border: 1px solid %4; }"
        "QToolButton:pressed, QToolButton:checked { background: %11; border: 1px solid %4; }"
        "QToolButton:disabled { color: %8; }")
        .arg(Css(map.Color), Css(map.FontColor), Css(map.SelectedColor), Css(map.BtnFrameColor),
            Css(map.SelectedFontColor), Css(map.MenuColor), Css(map.FrameTopLeftOuter),
            Css(map.DisabledFontColor), Css(map.DisabledColor))
        .arg(hotFont, Css(map.HighlightColor));
}

void SetMenuStyle(bool xp, std::initializer_list<QWidget*> widgets)
{
    // An empty sheet clears any earlier one, so the widget falls back to the platform's style.
    const QString sheet = xp ? XPMenuStyleSheet(ApplicationColorMap()) : QString();
    for (QWidget* widget : widgets) {
        // Null entries are skipped, so callers may pass pointers that are null.
        if (widget)
            widget->setStyleSheet(sheet);
    }
}

} // namespace tallivoranda::ui
