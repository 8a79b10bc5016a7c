#include "drawing/downsample.h"

#include "platform/picture_memory.h"

#include <algorithm>

namespace {

QImage Halve(const QImage& a)
{
    const int w = a.width() / 2, h = a.height() / 2;
    QImage b = NewPicture(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    if (w == 0 || h == 0)
        b.fill(0);  // nothing below writes this picture
    for (int r = 0; r < h; ++r) {
        const QRgb* top = reinterpret_cast<const QRgb*>(a.constScanLine(2 * r));
        const QRgb* bottom = reinterpret_cast<const QRgb*>(a.constScanLine(2 * r + 1));
        QRgb* out = reinterpret_cast<QRgb*>(b.scanLine(r));
        for (int c = 0; c < w; ++c)
            out[c] = MeanOfFourPixels(top[2 * c], top[2 * c + 1], bottom[2 * c], bottom[2 * c + 1]);
    }
    return b;
}

}  // namespace

void DownsampleImage(const Canvas& Source, Canvas& Dest, int Factor)
{
    const int halvings = Factor >= 8 ? 3 : Factor >= 4 ? 2 : 1;
    QImage picture = Source.image();
    for (int i = 0; i < halvings; ++i)
        picture = Halve(picture);
    const int w = std::min(picture.width(), Dest.width()), h = std::min(picture.height(), Dest.height());
    Dest.copyRect(QRect(0, 0, w, h), picture, QRect(0, 0, w, h));
}
