/*
 * Converts colours to hue, lightness and saturation on the 0..240 scale and back, in integer
 * arithmetic. Most divisions add about half their divisor first, so the results round instead of
 * truncating.
 */
#include "platform/hls_color.h"

#include <algorithm>

namespace {

constexpr int RgbMax = 255;
// The hue of a grey, which has none.
constexpr int UndefinedHue = HlsMax * 2 / 3;

int HueToRgb(int n1, int n2, int hue)
{
    if (hue < 0)
        hue += HlsMax;
    if (hue > HlsMax)
        hue -= HlsMax;
    if (hue < HlsMax / 6)
        return n1 + ((n2 - n1) * hue + HlsMax / 12) / (HlsMax / 6);
    if (hue < HlsMax / 2)
        return n2;
    if (hue < HlsMax * 2 / 3)
        return n1 + ((n2 - n1) * (HlsMax * 2 / 3 - hue) + HlsMax / 12) / (HlsMax / 6);
    return n1;
}

} // namespace

HlsColor ColorRGBToHLS(BgrColor Color)
{
    const int r = RedOf(Color), g = GreenOf(Color), b = BlueOf(Color);
    const int cMax = std::max({r, g, b}), cMin = std::min({r, g, b});
    HlsColor hls;
    // Pure red (255, 0, 0): lightness (255*240 + 255) / 510 = 120, saturation (61200 + 127) / 255
    // = 240, and delta(b) = delta(g) = 40, so the hue is 0.
    hls.lightness = ((cMax + cMin) * HlsMax + RgbMax) / (2 * RgbMax);
    if (cMax == cMin) {
        // Greys get hue 160 and keep saturation 0.
        hls.hue = UndefinedHue;
        return hls;
    }
    const int spread = cMax - cMin;
    if (hls.lightness <= HlsMax / 2)
        hls.saturation = (spread * HlsMax + (cMax + cMin) / 2) / (cMax + cMin);
    else
        hls.saturation = (spread * HlsMax + (2 * RgbMax - cMax - cMin) / 2) / (2 * RgbMax - cMax - cMin);
    auto delta = [&](int c) { return ((cMax - c) * (HlsMax / 6) + spread / 2) / spread; };
    if (r == cMax)
        hls.hue = delta(b) - delta(g);
    else if (g == cMax)
        hls.hue = HlsMax / 3 + delta(r) - delta(b);
    else
        hls.hue = HlsMax * 2 / 3 + delta(g) - delta(r);
    if (hls.hue < 0)
        hls.hue += HlsMax;
    if (hls.hue > HlsMax)
        hls.hue -= HlsMax;
    return hls;
}

BgrColor ColorHLSToRGB(int Hue, int Lightness, int Saturation)
{
    Hue = std::clamp(Hue, 0, HlsMax);
    Lightness = std::clamp(Lightness, 0, HlsMax);
    Saturation = std::clamp(Saturation, 0, HlsMax);
    if (Saturation == 0) {
        const int grey = Lightness * RgbMax / HlsMax;
        return MakeColor(grey, grey, grey);
    }
    // For (0, 120, 240): magic2 = (120*480 + 120) / 240 = 240 and magic1 = 0. The channels at hues
    // 80, 0 and -80 (wrapped to 160) then give 255, 0 and 0.
    const int magic2 = Lightness <= HlsMax / 2 ? (Lightness * (HlsMax + Saturation) + HlsMax / 2) / HlsMax
                                               : Lightness + Saturation - (Lightness * Saturation + HlsMax / 2) / HlsMax;
    const int magic1 = 2 * Lightness - magic2;
    auto channel = [&](int hue) { return std::clamp((HueToRgb(magic1, magic2, hue) * RgbMax + HlsMax / 2) / HlsMax, 0, RgbMax); };
    return MakeColor(channel(Hue + HlsMax / 3), channel(Hue), channel(Hue - HlsMax / 3));
}
