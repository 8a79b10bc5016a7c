#pragma once
// Animated GIF89a files: one colour table for every frame, frames of any part of the picture,
// display times, an optional repeat count and a transparent colour per frame.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <memory>

class GifWriter {
public:
    // A picture of the size with the colour table (at most 256 colours; padded with black to
    // a power of two). LoopCount: none below 0, else the NETSCAPE2.0 repeat count (0 forever).
    // Raises FormatError when the size or the table cannot be encoded.
    GifWriter(int Width, int Height, const QList<QRgb>& Palette, int LoopCount);
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // Appends an 8-bit picture (indices into the colour table) placed at Position of the
    // animation as a frame shown for DelayCs hundredths of a second and left in place
    // afterwards; TransparentIndex below 0 for none.
    void addFrame(const QImage& Indexed, QPoint Position, int DelayCs, int TransparentIndex);
    int frameCount() const { return frames_; }
    // Ends the file and gives its bytes; no frame can follow.
    QByteArray finish();

private:
    struct Encoder;
    // Before the encoder, which may still write into it while it goes.
    QByteArray bytes_;
    std::unique_ptr<Encoder> encoder_;
    int width_ = 0;
    int height_ = 0;
    int frames_ = 0;
};
