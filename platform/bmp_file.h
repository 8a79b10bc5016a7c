#pragma once
// Windows bitmap files: 1, 4 and 8 bits with a palette, 24 and 32 bits, rows bottom-up.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>

// Sizes of the file header and of the 40-byte info header that every bitmap written here has.
constexpr int BitmapFileHeaderSize = 14;
constexpr int BitmapInfoHeaderSize = 40;
// Where the palette of a bitmap stands: right after its info header, whatever the header's size.
constexpr int64_t BitmapPaletteOffset(uint32_t headerSize)
{
    return int64_t(BitmapFileHeaderSize) + headerSize;
}
// Where the colour masks of a bit-field bitmap stand: after a 40-byte info header (where the
// palette would be), or inside the longer header forms (108 and 124 bytes), whose members they are.
constexpr int64_t BitmapMasksOffset(uint32_t headerSize)
{
    return headerSize == uint32_t(BitmapInfoHeaderSize) ? BitmapPaletteOffset(headerSize)
                                                        : int64_t(BitmapFileHeaderSize) + BitmapInfoHeaderSize;
}
// Bytes of one stored row: the pixels' bits padded to whole 32-bit words.
constexpr int64_t BitmapRowBytes(int64_t width, int bitsPerPixel)
{
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

// Reads a bitmap: an indexed picture (Format_Indexed8 with the file's palette) for 1, 4 and
// 8 bits, Format_RGB32 otherwise. The header is checked before anything is allocated; a file
// that does not hold what its header says raises FormatError naming `name`, a picture too
// large raises PictureTooLargeError.
QImage DecodeBmp(const QByteArray& bytes, const QString& name);
QImage LoadBmp(const QString& path);

// Writes a bitmap of 1, 4, 8, 24 or 32 bits per pixel. For 1 to 8 bits an indexed picture
// keeps its palette and indices; any other picture gets a palette of its own colours, and
// raises FormatError when it has more colours than the depth holds.
QByteArray EncodeBmp(const QImage& picture, int bitsPerPixel);
void SaveBmp(const QImage& picture, const QString& path, int bitsPerPixel);
