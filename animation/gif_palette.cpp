/*
 * Builds the colour list of an animated GIF and maps pictures onto it. CreateColourCounts puts the
 * key colour and the play's colours at the head of a count list, counts every pixel of the stills,
 * and calls MergeColourCounts to thin the rarer colours until at most MaxGifColors remain.
 * GifPalette takes that list as its colour table, finds each pixel's nearest entry with a cache,
 * and writes 8-bit pictures. compareImages paints the pixels that match the previous frame in the
 * key colour.
 */
#include "animation/gif_palette.h"

#include <algorithm>
#include <limits>

namespace {

// These counts are far above what one colour of an ordinary still reaches, so sorting puts the key
// colour first and the play's colours after it, unless a still colour reaches these counts.
constexpr int KeyColorCount = 9999999;
constexpr int PlayColorCount = 999999;
// Entries that each merging pass protects at most.
constexpr int MaxProtectedIndex = 100;

int DistanceSquared(int r1, int g1, int b1, int r2, int g2, int b2)
{
    return (r1 - r2) * (r1 - r2) + (g1 - g2) * (g1 - g2) + (b1 - b2) * (b1 - b2);
}

} // namespace

void SortColourCounts(ColourCountList& List)
{
    // An exchange sort, quadratic in the list length. After pass i, List[i] holds the largest
    // remaining count. The strict < never swaps two equal counts with each other.
    for (qsizetype i = 0; i + 1 < List.size(); ++i)
        for (qsizetype j = i + 1; j < List.size(); ++j)
            if (List[i].count < List[j].count)
                std::swap(List[i], List[j]);
}

void MergeColourCounts(ColourCountList& List, int ProtectedCount)
{
    // Pass r protects indices 0..K and zeroes each later entry whose squared distance to any
    // protected entry is at most r². For example, with ProtectedCount 3: pass 1 has K 4 and T 1,
    // pass 2 has K 14 and T 4, pass 3 has K 24 and T 9, and so on until K reaches 100.
    for (int r = 1; List.size() > MaxGifColors; ++r) {
        // Re-sorting on each pass brings the most used remaining colours into the protected head.
        SortColourCounts(List);
        const int K = std::min(ProtectedCount + 1 + 10 * (r - 1), MaxProtectedIndex);
        const int T = r * r;
        const qsizetype last = List.size() - 1;
        for (int a = 0; a <= K; ++a)
            for (qsizetype b = K + 1; b <= last; ++b)
                if (DistanceSquared(List[b].red, List[b].green, List[b].blue, List[a].red, List[a].green, List[a].blue) <= T)
                    List[b].count = 0;
        // Walks backwards so that removeAt does not shift entries still to be checked. Index K is
        // never zeroed, so only the tail beyond it loses entries.
        for (qsizetype i = last; i >= K; --i)
            if (List[i].count == 0)
                List.removeAt(i);
    }
}

ColourCountList CreateColourCounts(const QStringList& PlayColors, const QList<QImage>& Stills)
{
    ColourCountList list;
    AddColourCount(RedOf(GifKeyColor), GreenOf(GifKeyColor), BlueOf(GifKeyColor), KeyColorCount, list);
    for (const QString& text : PlayColors) {
        const int v = text.toInt();
        AddColourCount(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF, PlayColorCount, list);
    }
    // Index of the first entry of each colour, so that counting stays linear in the pixels.
    QHash<QRgb, qsizetype> first;
    // Filled from the end, so that when the key colour equals a play colour, the lowest index is
    // the one kept.
    for (qsizetype i = list.size() - 1; i >= 0; --i)
        first[qRgb(list[i].red, list[i].green, list[i].blue)] = i;
    for (const QImage& still : Stills) {
        const QImage picture = still.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                // Alpha is forced to opaque so the key matches the qRgb values built from the list
                // entries.
                const QRgb colour = row[x] | 0xFF000000u;
                auto found = first.constFind(colour);
                if (found != first.cend()) {
                    ++list[*found].count;
                    continue;
                }
                // The new colour's index is recorded as the current list length, before its count
                // of 1 is added.
                first.insert(colour, list.size());
                AddColourCount(qRed(colour), qGreen(colour), qBlue(colour), 1, list);
            }
        }
    }
    // The key colour and all play colours are passed as protected, by their number.
    MergeColourCounts(list, PlayColors.size());
    return list;
}

GifPalette::GifPalette(const ColourCountList& List)
{
    for (const ColourCount& k : List)
        colours_.append(qRgb(k.red, k.green, k.blue));
}

int GifPalette::indexOf(QRgb pixel)
{
    // Uses the same opaque-alpha form as the stored colours, so cache keys agree whatever alpha
    // the pixel had.
    pixel |= 0xFF000000u;
    auto found = known_.constFind(pixel);
    if (found != known_.cend())
        return *found;
    // A linear search for the least squared distance. The strict < keeps the lowest index on a
    // tie; for example, a pixel equally far from entries 3 and 7 takes 3. The answer is cached in
    // known_ for later pixels.
    int best = 0, bestDistance = std::numeric_limits<int>::max();
    for (int j = 0; j < colours_.size(); ++j) {
        const int d = DistanceSquared(qRed(pixel), qGreen(pixel), qBlue(pixel), qRed(colours_[j]), qGreen(colours_[j]),
                                      qBlue(colours_[j]));
        if (d < bestDistance) {
            best = j;
            bestDistance = d;
        }
    }
    known_.insert(pixel, best);
    return best;
}

QImage GifPalette::Gifconvert24to8(const QImage& Picture)
{
    const QImage source = Picture.convertToFormat(QImage::Format_RGB32);
    QImage result(source.size(), QImage::Format_Indexed8);
    // Padding to 256 entries gives the indexed image a full table. The extra entries are black,
    // and no pixel maps to them, because indexOf only returns indices of colours_.
    QList<QRgb> table = colours_;
    while (table.size() < 256)
        table.append(qRgb(0, 0, 0));
    result.setColorTable(table);
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = result.scanLine(y);
        QRgb previous = 0;
        // A value of -1 forces a fresh lookup at the start of each row.
        int previousIndex = -1;
        for (int x = 0; x < source.width(); ++x) {
            // Neighbouring pixels mostly share their colour.
            if (previousIndex < 0 || in[x] != previous) {
                previous = in[x];
                previousIndex = indexOf(previous);
            }
            out[x] = uchar(previousIndex);
        }
    }
    return result;
}

void compareImages(QImage& Current, const QImage& Previous)
{
    // The loop below reads 32-bit pixels, so any other format is converted first. Previous is then
    // brought to the same format.
    if (Current.format() != QImage::Format_RGB32 && Current.format() != QImage::Format_ARGB32)
        Current = Current.convertToFormat(QImage::Format_RGB32);
    const QImage previous = Previous.convertToFormat(Current.format());
    const QRgb key = ToRgb(GifKeyColor);
    // Only the overlap of the two sizes is compared; the rest of Current is left as it is.
    const int w = std::min(Current.width(), previous.width()), h = std::min(Current.height(), previous.height());
    for (int y = 0; y < h; ++y) {
        QRgb* cur = reinterpret_cast<QRgb*>(Current.scanLine(y));
        const QRgb* prev = reinterpret_cast<const QRgb*>(previous.constScanLine(y));
        // Colours are compared without the alpha byte.
        for (int x = 0; x < w; ++x)
            if ((cur[x] & 0xFFFFFF) == (prev[x] & 0xFFFFFF))
                cur[x] = key;
    }
}
