#pragma once
// The one palette of an animated GIF: the key colour, the play's own colours and the colours
// of its stills, merged down to at most 254, and the reduction of a picture to it.
#include "data/point_lists.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QStringList>

// Marks pixels unchanged since the previous frame of a sequence; always palette index 0.
constexpr BgrColor GifKeyColor = 32767;  // red 255, green 127, blue 0
constexpr int GifKeyIndex = 0;
// The most colours the list keeps.
constexpr int MaxGifColors = 254;

// Orders the list by use count, largest first.
void SortColourCounts(ColourCountList& List);
// Merges the rarer colours into their near neighbours, in passes that protect more entries and
// allow a larger distance each time, until at most MaxGifColors remain. The first
// ProtectedCount + 1 entries (the key colour and the play's colours) always stay.
void MergeColourCounts(ColourCountList& List, int ProtectedCount);
// The colour list of an animation: the key colour, the colours of PlayColors (decimal texts of
// colour values) and every colour of the stills by use, merged down to at most MaxGifColors.
ColourCountList CreateColourCounts(const QStringList& PlayColors, const QList<QImage>& Stills);

// Reduces 32-bit pictures to indices of the colour list: each pixel takes the nearest entry
// (squared distance, the lower index on a tie).
class GifPalette {
public:
    explicit GifPalette(const ColourCountList& List);
    int indexOf(QRgb pixel);
    QList<QRgb> colours() const { return colours_; }
    // The 8-bit picture of a 32-bit one, with the list's colours as its colour table.
    QImage Gifconvert24to8(const QImage& Picture);

private:
    QList<QRgb> colours_;
    QHash<QRgb, int> known_;
};

// Paints every pixel of Current that equals the same pixel of Previous in the key colour.
void compareImages(QImage& Current, const QImage& Previous);
