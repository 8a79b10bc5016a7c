// Hue, lightness and saturation on the 0 to 240 scale, and back.
#include "platform/hls_color.h"

#include <gtest/gtest.h>

// White and black carry no hue, and the table expects 160 for them, the same hue as pure blue. The
// primaries sit a third of the scale apart: red 0, green 80, blue 160. Grey 128 gives lightness
// 120 and saturation 0.
TEST(HlsColorTest, ConvertsBothWaysOnThe240Scale)
{
    struct Case { BgrColor colour; int h, l, s; };
    const Case cases[] = {
        {MakeColor(255, 255, 255), 160, 240, 0},
        {MakeColor(0, 0, 0), 160, 0, 0},
        {MakeColor(255, 0, 0), 0, 120, 240},
        {MakeColor(0, 255, 0), 80, 120, 240},
        {MakeColor(0, 0, 255), 160, 120, 240},
        {MakeColor(128, 128, 128), 160, 120, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        const HlsColor hls = ColorRGBToHLS(c.colour);
        EXPECT_EQ(hls.hue, c.h);
        EXPECT_EQ(hls.lightness, c.l);
        EXPECT_EQ(hls.saturation, c.s);
    }
    // An exact round trip is only required for these four colours, the primaries and the two
    // extremes.
    for (const BgrColor colour : {MakeColor(255, 0, 0), MakeColor(0, 0, 255), MakeColor(255, 255, 255), MakeColor(0, 0, 0)}) {
        const HlsColor hls = ColorRGBToHLS(colour);
        EXPECT_EQ(ColorHLSToRGB(hls.hue, hls.lightness, hls.saturation), colour);
    }
    // A colour near a given one: the same hue and saturation at another lightness.
    const HlsColor blue = ColorRGBToHLS(MakeColor(32, 96, 192));
    // Raising the lightness by 40 on the 0 to 240 scale should keep the hue. The tolerances of 1
    // and 2 allow for the result passing through whole 0 to 255 channels.
    const BgrColor lighter = ColorHLSToRGB(blue.hue, blue.lightness + 40, blue.saturation);
    EXPECT_NEAR(ColorRGBToHLS(lighter).lightness, blue.lightness + 40, 1);
    EXPECT_NEAR(ColorRGBToHLS(lighter).hue, blue.hue, 2);
}
