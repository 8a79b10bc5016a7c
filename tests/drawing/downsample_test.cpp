/*
 * Checks DownsampleImage, which shrinks a canvas by an integer factor into the top-left corner of
 * a destination, and its row kernel HalveRow against MeanOfFourPixels. The tests show that means
 * of exactly one half round to even. A factor that is not a power of two gives the size of the
 * nearest lower power: 3 gives 40 like 2, and 7 gives 20 like 4. Pixels past the result stay as
 * they were, and the kernel is checked at every pixel count from 0 to 13, also in place.
 */
#include "drawing/downsample.h"
#include "picture_checks.h"

#include <QRandomGenerator>
#include <vector>

TEST(Downsample, EachPixelIsTheRoundedMeanOfItsBlockHalvesToEven)
{
    // Filled with 0, so every block not set below averages to ColorBlack.
    Canvas source(100, 100, 0);
    // Block (0, 0): red 127.5 -> 128; block (1, 0): red 126.5 -> 126; block (2, 0): 100.25 -> 100.
    const int reds[3][4] = {{127, 128, 127, 128}, {126, 127, 126, 127}, {100, 100, 100, 101}};
    for (int b = 0; b < 3; ++b)
        for (int k = 0; k < 4; ++k)
            source.setPixel(2 * b + k % 2, k / 2, MakeColor(reds[b][k], 10, 250));
    Canvas dest(50, 50);
    DownsampleImage(source, dest, 2);
    EXPECT_EQ(dest.pixel(0, 0), MakeColor(128, 10, 250));
    EXPECT_EQ(dest.pixel(1, 0), MakeColor(126, 10, 250));
    EXPECT_EQ(dest.pixel(2, 0), MakeColor(100, 10, 250));
    EXPECT_EQ(dest.pixel(49, 49), ColorBlack);
}

TEST(Downsample, FactorsHalveOnceTwiceOrThreeTimes)
{
    const struct { int factor; int size; } cases[] = {{2, 40}, {3, 40}, {4, 20}, {7, 20}, {8, 10}};
    for (const auto& c : cases) {
        // Left half black and right half white, so the edge in the result falls at size / 2.
        Canvas source(80, 80, ColorWhite);
        source.brush.color = ColorBlack;
        source.fillRect(QRect(0, 0, 40, 80));  // the left half black
        // A Red margin of five pixels on each side shows any write past the result.
        Canvas dest(c.size + 5, c.size + 5, Red);
        DownsampleImage(source, dest, c.factor);
        EXPECT_EQ(dest.pixel(c.size / 2 - 1, 0), ColorBlack) << c.factor;
        EXPECT_EQ(dest.pixel(c.size / 2, 0), ColorWhite) << c.factor;
        EXPECT_EQ(dest.pixel(c.size - 1, c.size - 1), ColorWhite) << c.factor;
        EXPECT_EQ(dest.pixel(c.size, c.size), Red) << c.factor;  // beyond the result: untouched
    }
}

// The row kernel works four pixels at a time with a tail one by one: on noise, every count and
// the in-place use (the output over the top row) give the means of MeanOfFourPixels.
TEST(Downsample, RowKernelMatchesThePixelMeanAtEveryCountAndInPlace)
{
    // A fixed seed makes any failure repeat.
    QRandomGenerator random(7);
    for (int count = 0; count <= 13; ++count) {
        // Each source row holds one pixel more than the count's pairs use, past the last pair.
        std::vector<uint32_t> top(2 * count + 1), bottom(2 * count + 1);
        for (size_t i = 0; i < top.size(); ++i) {
            // Opaque alpha with random colour channels.
            top[i] = 0xFF000000u | (random.generate() & 0xFFFFFFu);
            bottom[i] = 0xFF000000u | (random.generate() & 0xFFFFFFu);
        }
        std::vector<uint32_t> expected(count);
        for (int i = 0; i < count; ++i)
            expected[i] = MeanOfFourPixels(top[2 * i], top[2 * i + 1], bottom[2 * i], bottom[2 * i + 1]);
        std::vector<uint32_t> out(count);
        HalveRow(top.data(), bottom.data(), out.data(), count);
        EXPECT_EQ(out, expected) << count << " pixels";
        // In place, output i lands on top[i], at or before its inputs top[2i] and top[2i + 1].
        HalveRow(top.data(), bottom.data(), top.data(), count);
        EXPECT_EQ(std::vector<uint32_t>(top.begin(), top.begin() + count), expected) << count << " pixels in place";
    }
}
