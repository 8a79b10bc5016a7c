#pragma once
// Shrinking a picture drawn at a multiple of its size: each halving takes the rounded mean of
// every 2 x 2 block, channel by channel.
#include "platform/canvas.h"

#include <cstdint>

// The rounded mean (halves to even) of four pixels, channel by channel; opaque.
inline uint32_t MeanOfFourPixels(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    // The three colour channels side by side in 16-bit lanes of a 64-bit word.
    auto spread = [](uint32_t p) { return (p & 0xFFull) | ((p & 0xFF00ull) << 8) | ((p & 0xFF0000ull) << 16); };
    constexpr uint64_t LaneLow = 0x000100010001ull;
    constexpr uint64_t LaneByte = 0x00FF00FF00FFull;
    const uint64_t s = spread(a) + spread(b) + spread(c) + spread(d);
    // Round up when the remainder is 3, or 2 with an odd quotient.
    const uint64_t up = (s >> 1) & ((s | (s >> 2)) & LaneLow) & LaneLow;
    const uint64_t m = ((s >> 2) & LaneByte) + up;
    return 0xFF000000u | uint32_t(m & 0xFF) | uint32_t((m >> 8) & 0xFF00) | uint32_t((m >> 16) & 0xFF0000);
}

// Out[i] := MeanOfFourPixels(Top[2i], Top[2i + 1], Bottom[2i], Bottom[2i + 1]) for i < Count.
// Out may be Top or Bottom itself: each pixel is written after the ones it is made from are read.
void HalveRow(const uint32_t* Top, const uint32_t* Bottom, uint32_t* Out, int Count);

// Writes into Dest the picture of Source shrunk by Factor: factors 2 and 3 halve once, 4 to 7
// twice, 8 three times. The caller sizes Dest to Source's size divided by Factor.
void DownsampleImage(const Canvas& Source, Canvas& Dest, int Factor);

// Source halved Halvings times over into a picture of Width x Height, in one pass over
// Source: pixel (c, r) is made from the 2^Halvings square block at (2^Halvings c, 2^Halvings r),
// halving by halving, each step rounding as MeanOfFourPixels does. Only the pixels inside the
// outermost rows and columns are computed; those are left black. Source must cover the blocks
// of the computed pixels. Raises PictureTooLargeError when the result cannot be had.
QImage ReduceByHalvings(const QImage& Source, int Halvings, int Width, int Height);
