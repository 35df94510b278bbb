#pragma once

#include "ui/Namespace.h"

#include <cstdint>

namespace tallivoranda::ui {

// The colours of the XP menu look, computed from the desktop's colours. Kept free of Qt so that
// the arithmetic can be checked on its own; MenuStyle turns the map into a style sheet.

// A colour as red, green and blue, each 0..255.
struct Rgb {
    int R = 0;
    int G = 0;
    int B = 0;

    bool operator==(const Rgb&) const = default;

    // Windows colour integers keep red in the lowest byte: 0x00BBGGRR.
    static constexpr Rgb FromBgr(std::uint32_t value)
    {
        return { int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF) };
    }
};

inline constexpr Rgb White { 255, 255, 255 };
inline constexpr Rgb Black { 0, 0, 0 };

// p percent of a and 100 - p percent of b, channel by channel, rounded to the nearest
// (halves away from zero); every channel is kept within 0..255 and p within 0..100.
Rgb BlendColors(Rgb a, Rgb b, int percentOfA);

// Hue, luminance and saturation on the 0..240 scale of the Windows colour dialog (hue 160
// undefined for greys).
struct Hls {
    int H = 0;
    int L = 0;
    int S = 0;
};
Hls RgbToHls(Rgb color);
Rgb HlsToRgb(Hls hls);

// A lighter shade for highlighted menu parts: strongly saturated colours (saturation above
// 220) are darkened by luminance instead, so that they do not wash out to white; every other
// colour gets luminance more, capped at white.
Rgb HighlightColor(Rgb color, int luminance);

// The desktop's colours the map is computed from.
struct SystemColors {
    Rgb ButtonFace;
    Rgb ButtonHighlight;
    Rgb Window; // background of edit boxes and lists
    Rgb WindowText;
    Rgb Highlight;
    Rgb GrayText;
    Rgb DarkShadow; // the dark 3-D shadow
};

// The colour map of the XP look. HotColor and HotFontColor are left to the style in use
// ("default"), which the two flags say.
struct XPColorMapEx {
    Rgb Color; // menu bar and tool bar
    Rgb MenuColor; // drop-down and pop-up menus
    Rgb BtnFrameColor; // frame of a hot tool button or menu item
    Rgb BtnSelectedColor;
    Rgb DisabledFontColor;
    Rgb DisabledFontShadow;
    Rgb DisabledColor;
    Rgb FontColor;
    Rgb FrameTopLeftInner;
    Rgb FrameBottomRightInner;
    Rgb FrameTopLeftOuter;
    Rgb FrameBottomRightOuter;
    Rgb HighlightColor;
    Rgb UnusedColor;
    bool HotColorDefault = true;
    bool HotFontColorDefault = true;
    Rgb SelectedColor; // the item under the mouse
    Rgb SelectedFontColor;
    Rgb ShadowColor;

    // Fixed greys of the XP frames and disabled parts, as Windows colour integers.
    static constexpr std::uint32_t DisabledBgr = 8421504;
    static constexpr std::uint32_t OuterFrameBgr = 8029834;
    static constexpr int HighlightLuminance = 15;
    static constexpr int SelectedHighlightPercent = 33;

    void UpdateColors(const SystemColors& system);
};

} // namespace tallivoranda::ui
