#pragma once
// Reads an animated GIF back with giflib for the tests: every frame as the viewer shows it
// (earlier frames showing through transparent pixels), its display time, transparency and
// the repeat count.
#include <QImage>
#include <QList>
#include <QString>
#include <optional>

struct ReadGifFrame {
    QImage shown;           // the whole picture after this frame
    QRect area;             // the part the frame itself covers
    int delay = 0;          // hundredths of a second
    int transparentIndex = -1;
    QImage indices;         // the frame's own indices over the whole picture (0 outside its area)
};

struct ReadGif {
    QList<ReadGifFrame> frames;
    std::optional<int> loopCount;  // from the NETSCAPE2.0 extension
    QList<QRgb> colours;
};

// Empty when giflib cannot read the file.
std::optional<ReadGif> ReadGifFile(const QString& path);
