#pragma once
// Hue, lightness and saturation on the 0 to 240 scale of the desktop colour dialogs
// (lightness 240 is white, 0 black), and back to colours.
#include "platform/color.h"

constexpr int HlsMax = 240;

struct HlsColor {
    int hue = 0;
    int lightness = 0;
    int saturation = 0;
};

HlsColor ColorRGBToHLS(BgrColor Color);
// Values outside 0..240 are clamped.
BgrColor ColorHLSToRGB(int Hue, int Lightness, int Saturation);
