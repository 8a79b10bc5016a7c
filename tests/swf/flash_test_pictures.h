#pragma once
// Picture files for the object-layer tests: BMP files of 8, 24 and 32 bits built byte by byte
// (so that palette alpha bytes can be chosen), and JPEG files, baseline or progressive.
#include "platform/jpeg_file.h"
#include "test_support.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <functional>
#include <initializer_list>

namespace flashtest {

inline QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(char(v));
    return bytes;
}

inline void PutLE(QByteArray& b, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

// A bottom-up BMP of width x height; Pixel(x, y) gives the bytes of the pixel at x in picture
// row y (counted from the top): one index byte, or B G R, or B G R A. Palette entries are
// B G R A.
inline QByteArray Bmp(int width, int height, int bits, const QByteArray& palette,
                      const std::function<QByteArray(int x, int y)>& Pixel)
{
    const int rowBytes = (width * bits / 8 + 3) / 4 * 4;
    QByteArray pixels;
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row;
        for (int x = 0; x < width; ++x)
            row.append(Pixel(x, y));
        row.append(QByteArray(rowBytes - row.size(), '\0'));
        pixels.append(row);
    }
    const int offset = 14 + 40 + int(palette.size());
    QByteArray file("BM");
    PutLE(file, uint32_t(offset + pixels.size()), 4);
    PutLE(file, 0, 4);
    PutLE(file, uint32_t(offset), 4);
    PutLE(file, 40, 4);
    PutLE(file, uint32_t(width), 4);
    PutLE(file, uint32_t(height), 4);
    PutLE(file, 1, 2);
    PutLE(file, uint32_t(bits), 2);
    PutLE(file, 0, 4);
    PutLE(file, uint32_t(pixels.size()), 4);
    PutLE(file, 0, 4);
    PutLE(file, 0, 4);
    PutLE(file, uint32_t(palette.size() / 4), 4);
    PutLE(file, 0, 4);
    return file + palette + pixels;
}

// Entries of a grey palette, each with the given alpha byte.
inline QByteArray GreyPalette(int entries, uint8_t alpha)
{
    QByteArray palette;
    for (int i = 0; i < entries; ++i)
        palette.append(char(i)).append(char(i)).append(char(i)).append(char(alpha));
    return palette;
}

inline QString WriteFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder + "/" + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// A picture with a colour ramp, so that JPEG data is not trivial.
inline QImage Ramp(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 128));
    return picture;
}

inline QString WriteJpeg(const QString& folder, const QString& name, int width, int height)
{
    return WriteFile(folder, name, EncodeJpeg(Ramp(width, height), 80));
}

inline QString WriteProgressiveJpeg(const QString& folder, const QString& name, int width, int height)
{
    const QString path = folder + "/" + name;
    QImageWriter writer(path, "jpeg");
    writer.setProgressiveScanWrite(true);
    return writer.write(Ramp(width, height)) ? path : QString();
}

}  // namespace flashtest
