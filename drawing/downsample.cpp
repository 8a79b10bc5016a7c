#include "drawing/downsample.h"

#include "platform/picture_memory.h"

#include <algorithm>

namespace {

// Mean of four channel values, a half going to the even neighbour.
inline uint32_t Mean4(uint32_t sum)
{
    const uint32_t q = sum >> 2, rest = sum & 3;
    return q + (rest > 2 || (rest == 2 && (q & 1)));
}

QImage Halve(const QImage& a)
{
    const int w = a.width() / 2, h = a.height() / 2;
    QImage b = NewPicture(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    b.fill(0);
    for (int r = 0; r < h; ++r) {
        const QRgb* top = reinterpret_cast<const QRgb*>(a.constScanLine(2 * r));
        const QRgb* bottom = reinterpret_cast<const QRgb*>(a.constScanLine(2 * r + 1));
        QRgb* out = reinterpret_cast<QRgb*>(b.scanLine(r));
        for (int c = 0; c < w; ++c) {
            const QRgb p[4] = {top[2 * c], top[2 * c + 1], bottom[2 * c], bottom[2 * c + 1]};
            const uint32_t red = Mean4(qRed(p[0]) + qRed(p[1]) + qRed(p[2]) + qRed(p[3]));
            const uint32_t green = Mean4(qGreen(p[0]) + qGreen(p[1]) + qGreen(p[2]) + qGreen(p[3]));
            const uint32_t blue = Mean4(qBlue(p[0]) + qBlue(p[1]) + qBlue(p[2]) + qBlue(p[3]));
            out[c] = qRgb(int(red), int(green), int(blue));
        }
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
