#pragma once
// Tells whether a JPEG file holds its whole image: a movie copies a baseline JPEG as it is,
// and players warn about, or do not draw, one whose data is cut short.
#include <QByteArray>

// True when the bytes start a JPEG and reach its end-of-image marker through every segment
// and the entropy-coded data of every scan; false for a file cut short or damaged on the way.
bool JpegIsWhole(const QByteArray& Bytes);
