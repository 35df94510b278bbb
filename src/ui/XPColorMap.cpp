/*
 * Converts between RGB and the 0..240 HLS scale in integer arithmetic, and builds the XP menu
 * colour map from the desktop's colours. Each conversion clamps its input first, so out-of-range
 * values are pulled into range rather than wrapped. UpdateColors uses BlendColors and
 * HighlightColor. HighlightColor goes from RGB to HLS, shifts the luminance and converts back.
 */
#include "ui/XPColorMap.h"

#include <algorithm>

namespace tallivoranda::ui {

namespace {

constexpr int HlsMax = 240;
constexpr int RgbMax = 255;
// Greys get hue 160, since they have no hue to measure.
constexpr int UndefinedHue = HlsMax * 2 / 3;

int Clamp(int value, int high)
{
    return std::clamp(value, 0, high);
}

Rgb Clamped(Rgb color)
{
    return { Clamp(color.R, RgbMax), Clamp(color.G, RgbMax), Clamp(color.B, RgbMax) };
}

// One channel from the two magic values of the HLS conversion.
int HueToRgb(int n1, int n2, int hue)
{
    // Wraps the hue by one turn: -80 becomes 160, and 320 becomes 80.
    if (hue < 0)
        hue += HlsMax;
    if (hue > HlsMax)
        hue -= HlsMax;
    // Below 40 the channel rises from n1 toward n2; adding 20 rounds the division by 40, so hue 20
    // lands about halfway.
    if (hue < HlsMax / 6)
        return n1 + ((n2 - n1) * hue + HlsMax / 12) / (HlsMax / 6);
    if (hue < HlsMax / 2)
        return n2;
    if (hue < HlsMax * 2 / 3)
        return n1 + ((n2 - n1) * (HlsMax * 2 / 3 - hue) + HlsMax / 12) / (HlsMax / 6);
    return n1;
}

} // namespace

Rgb BlendColors(Rgb a, Rgb b, int percentOfA)
{
    a = Clamped(a);
    b = Clamped(b);
    const int p = std::clamp(percentOfA, 0, 100);
    // Every term is non-negative, so adding 50 before dividing rounds halves up.
    const auto channel
        = [p](int x, int y) { return Clamp((p * x + (100 - p) * y + 50) / 100, 255); };
    return { channel(a.R, b.R), channel(a.G, b.G), channel(a.B, b.B) };
}

Hls RgbToHls(Rgb color)
{
    color = Clamped(color);
    const int high = std::max({ color.R, color.G, color.B });
    const int low = std::min({ color.R, color.G, color.B });
    Hls hls;
    // The mean of max and min, rescaled and rounded: pure red (255,0,0) gives (61200 + 255) / 510
    // = 120.
    hls.L = ((high + low) * HlsMax + RgbMax) / (2 * RgbMax);
    if (high == low) {
        hls.H = UndefinedHue;
        return hls;
    }
    const int range = high - low;
    // The dark half divides by max + min and the light half by its complement; for pure red,
    // (61200 + 127) / 255 gives S = 240.
    if (hls.L <= HlsMax / 2)
        hls.S = (range * HlsMax + (high + low) / 2) / (high + low);
    else
        hls.S = (range * HlsMax + (2 * RgbMax - high - low) / 2) / (2 * RgbMax - high - low);
    const auto delta
        = [&](int channel) { return ((high - channel) * (HlsMax / 6) + range / 2) / range; };
    const int r = delta(color.R);
    const int g = delta(color.G);
    const int b = delta(color.B);
    if (color.R == high)
        hls.H = b - g;
    else if (color.G == high)
        hls.H = HlsMax / 3 + r - b;
    else
        hls.H = HlsMax * 2 / 3 + g - r;
    if (hls.H < 0)
        hls.H += HlsMax;
    if (hls.H > HlsMax)
        hls.H -= HlsMax;
    return hls;
}

Rgb HlsToRgb(Hls hls)
{
    const int lum = Clamp(hls.L, HlsMax);
    const int sat = Clamp(hls.S, HlsMax);
    if (sat == 0) {
        // Greys scale straight across: lum 240 gives 255, and lum 120 gives 127.
        const int grey = lum * RgbMax / HlsMax;
        return { grey, grey, grey };
    }
    // magic2 is the upper and magic1 the lower channel value on the 0..240 scale; lum 120 with sat
    // 240 gives magic2 = 57720 / 240 = 240 and magic1 = 0.
    const int magic2 = lum <= HlsMax / 2 ? (lum * (HlsMax + sat) + HlsMax / 2) / HlsMax
                                         : lum + sat - (lum * sat + HlsMax / 2) / HlsMax;
    const int magic1 = 2 * lum - magic2;
    const auto channel = [&](int hue) {
        return Clamp((HueToRgb(magic1, magic2, hue) * RgbMax + HlsMax / 2) / HlsMax, RgbMax);
    };
    // Red is read a third of a turn ahead of the hue, and blue a third behind it.
    return { channel(hls.H + HlsMax / 3), channel(hls.H), channel(hls.H - HlsMax / 3) };
}

Rgb HighlightColor(Rgb color, int luminance)
{
    Hls hls = RgbToHls(color);
    // Pure red (S 240, L 120) takes this branch and drops to L 105 with a luminance of 15.
    if (hls.S > 220)
        hls.L -= luminance;
    else
        hls.L += luminance;
    // Clamped so that the shifted luminance stays within 0..240 before converting back.
    hls.L = Clamp(hls.L, HlsMax);
    return HlsToRgb(hls);
}

void XPColorMapEx::UpdateColors(const SystemColors& system)
{
    Color = system.ButtonFace;
    MenuColor = system.Window;
    BtnFrameColor = system.Highlight;
    BtnSelectedColor = system.ButtonFace;
    DisabledFontColor = system.GrayText;
    DisabledFontShadow = system.ButtonHighlight;
    DisabledColor = Rgb::FromBgr(DisabledBgr);
    FontColor = system.WindowText;
    FrameTopLeftInner = White;
    FrameBottomRightInner = White;
    FrameTopLeftOuter = Rgb::FromBgr(OuterFrameBgr);
    FrameBottomRightOuter = Rgb::FromBgr(OuterFrameBgr);
    HighlightColor = ui::HighlightColor(system.ButtonFace, HighlightLuminance);
    UnusedColor = HighlightColor;
    HotColorDefault = true;
    HotFontColorDefault = true;
    // 33 percent of the highlight colour and 67 percent white.
    SelectedColor = BlendColors(system.Highlight, White, SelectedHighlightPercent);
    SelectedFontColor = Black;
    ShadowColor = system.DarkShadow;
}

} // namespace tallivoranda::ui
