/*
 * Shrinks 32-bit RGB pictures by repeated 2 x 2 averaging. HalveRow is the shared step: it turns
 * two source rows into one output row, four pixels at a time with SSE2 when available and the rest
 * one at a time through MeanOfFourPixels, both rounding alike. DownsampleImage halves a whole
 * picture one to three times and copies the part that fits into Dest. ReduceByHalvings instead
 * works one band of source rows at a time, halving each band in a scratch buffer so that only one
 * band is held.
 */
#include "drawing/downsample.h"

#include "platform/picture_memory.h"

#include <algorithm>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__SSE2__)
// Four output pixels from eight pixels of each row: the 2 x 2 sums in 16-bit lanes, then the
// mean rounded as MeanOfFourPixels does: (s + 1 + (s / 4 odd)) / 4.
inline __m128i MeanOfFourBlocks(const uint32_t* top, const uint32_t* bottom)
{
    const __m128i zero = _mm_setzero_si128();
    // Each load takes four pixels, so two registers hold a row's eight pixels; unaligned loads let
    // rows start at any pixel.
    const __m128i t0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top));
    const __m128i t1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + 4));
    const __m128i b0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom));
    const __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + 4));
    // Column sums of pixels 0-1, 2-3, 4-5 and 6-7, one pixel per 64 bits.
    const __m128i c01 = _mm_add_epi16(_mm_unpacklo_epi8(t0, zero), _mm_unpacklo_epi8(b0, zero));
    const __m128i c23 = _mm_add_epi16(_mm_unpackhi_epi8(t0, zero), _mm_unpackhi_epi8(b0, zero));
    const __m128i c45 = _mm_add_epi16(_mm_unpacklo_epi8(t1, zero), _mm_unpacklo_epi8(b1, zero));
    const __m128i c67 = _mm_add_epi16(_mm_unpackhi_epi8(t1, zero), _mm_unpackhi_epi8(b1, zero));
    // Block sums of output pixels 0-1 and 2-3.
    const __m128i s01 = _mm_add_epi16(_mm_unpacklo_epi64(c01, c23), _mm_unpackhi_epi64(c01, c23));
    const __m128i s23 = _mm_add_epi16(_mm_unpacklo_epi64(c45, c67), _mm_unpackhi_epi64(c45, c67));
    const __m128i one = _mm_set1_epi16(1);
    // Adding one, plus one more when s / 4 is odd, rounds remainder 2 to even: s = 10 gives 11 / 4
    // = 2, s = 14 gives 16 / 4 = 4, s = 11 gives 12 / 4 = 3. Sums reach at most 1020, so 16-bit
    // lanes never overflow.
    auto rounded = [&](__m128i s) {
        const __m128i odd = _mm_and_si128(_mm_srli_epi16(s, 2), one);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(s, one), odd), 2);
    };
    // The alpha bytes are averaged along with the colours and then forced to 255 by the OR.
    const __m128i opaque = _mm_set1_epi32(int(0xFF000000u));
    return _mm_or_si128(_mm_packus_epi16(rounded(s01), rounded(s23)), opaque);
}
#endif

QImage Halve(const QImage& a)
{
    // Width and height round down, so an odd last row or column of the source is dropped.
    const int w = a.width() / 2, h = a.height() / 2;
    QImage b = NewPicture(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    if (w == 0 || h == 0)
        b.fill(0);  // nothing below writes this picture
    for (int r = 0; r < h; ++r)
        HalveRow(reinterpret_cast<const uint32_t*>(a.constScanLine(2 * r)),
                 reinterpret_cast<const uint32_t*>(a.constScanLine(2 * r + 1)), reinterpret_cast<uint32_t*>(b.scanLine(r)),
                 w);
    return b;
}

}  // namespace

void HalveRow(const uint32_t* Top, const uint32_t* Bottom, uint32_t* Out, int Count)
{
    int i = 0;
#if defined(__SSE2__)
    // The vector loop covers groups of four output pixels and the scalar loop the remaining 0 to
    // 3, giving the same result either way.
    for (; i + 4 <= Count; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(Out + i), MeanOfFourBlocks(Top + 2 * i, Bottom + 2 * i));
#endif
    for (; i < Count; ++i)
        Out[i] = MeanOfFourPixels(Top[2 * i], Top[2 * i + 1], Bottom[2 * i], Bottom[2 * i + 1]);
}

void DownsampleImage(const Canvas& Source, Canvas& Dest, int Factor)
{
    // A factor of 1 or less still halves once.
    const int halvings = Factor >= 8 ? 3 : Factor >= 4 ? 2 : 1;
    QImage picture = Source.image();
    for (int i = 0; i < halvings; ++i)
        picture = Halve(picture);
    // Only the overlap of the halved picture and Dest is copied, so a Dest of another size is not
    // overrun.
    const int w = std::min(picture.width(), Dest.width()), h = std::min(picture.height(), Dest.height());
    Dest.copyRect(QRect(0, 0, w, h), picture, QRect(0, 0, w, h));
}

QImage ReduceByHalvings(const QImage& Source, int Halvings, int Width, int Height)
{
    QImage result = NewPicture(Width, Height, QImage::Format_RGB32);
    // Opaque black, which the border rows and columns keep.
    result.fill(0xFF000000u);
    const int block = 1 << Halvings;
    const int inner = Width - 2;
    // A result at most two pixels wide or high has no inner pixels and stays black.
    if (inner <= 0 || Height <= 2)
        return result;
    // The band of Source rows under one result row, halved level by level in a scratch band:
    // level 1 has block / 2 rows of inner x block / 2 pixels, each later level half of both.
    std::vector<uint32_t> band(size_t(block / 2) * size_t(inner) * size_t(block / 2));
    // Source rows are offset by one block, so result column 1 starts at source x = block, matching
    // the skipped border column.
    auto sourceRow = [&](int y) { return reinterpret_cast<const uint32_t*>(Source.constScanLine(y)) + block; };
    for (int r = 1; r < Height - 1; ++r) {
        uint32_t* out = reinterpret_cast<uint32_t*>(result.scanLine(r)) + 1;
        // Result row r comes from source rows block r to block r + block - 1; the first halving
        // leaves block / 2 rows of inner block / 2 pixels, so block 8 and inner 100 give 4 rows of
        // 400.
        int rows = block / 2, count = inner * block / 2;
        // With a single halving the two source rows go straight into the result row.
        if (rows == 1) {
            HalveRow(sourceRow(block * r), sourceRow(block * r + 1), out, count);
            continue;
        }
        auto bandRow = [&](int j) { return band.data() + size_t(j) * size_t(inner) * size_t(block / 2); };
        for (int j = 0; j < rows; ++j)
            HalveRow(sourceRow(block * r + 2 * j), sourceRow(block * r + 2 * j + 1), bandRow(j), count);
        // Each level halves both the row count and the row length, pairing band rows 2j and 2j + 1
        // into row j in place, which HalveRow allows; the last level writes into the result row.
        while (rows > 1) {
            rows /= 2;
            count /= 2;
            for (int j = 0; j < rows; ++j)
                HalveRow(bandRow(2 * j), bandRow(2 * j + 1), rows == 1 ? out : bandRow(j), count);
        }
    }
    return result;
}
