// Damaged BMP and JPEG files given to the Flash export's readers: each is read or refused with
// an error of the program, never a crash or a foreign exception.
#include "platform/bmp_file.h"
#include "platform/jpeg_file.h"
#include "swf/bmp_reader.h"
#include "swf/jpeg_size.h"
#include "mutations.h"
#include "test_support.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>

namespace {

constexpr int Variants = 3000;
constexpr int InfoHeaderEnd = 54;

// Two colours, so that bitmaps of every depth hold it.
QImage SamplePicture()
{
    QImage picture(9, 5, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, (x + y) % 3 ? qRgb(200, 30, 0) : qRgb(0, 90, 255));
    return picture;
}

// A bitmap of that depth with its pixels replaced by run-length data.
QByteArray RunLengthBitmap(int bits, const QByteArray& runs)
{
    QByteArray bytes = EncodeBmp(SamplePicture(), bits);
    const int offset = uchar(bytes[10]) | uchar(bytes[11]) << 8;
    bytes.truncate(offset);
    bytes.append(runs);
    bytes[2] = char(bytes.size() & 0xFF);
    bytes[3] = char(bytes.size() >> 8);
    bytes[30] = char(bits == 8 ? BiRle8 : BiRle4);
    return bytes;
}

// A 16-bit bitmap (5-6-5 bit fields) with the masks after its 40-byte header.
QByteArray BitField16Bitmap()
{
    QByteArray bytes = EncodeBmp(SamplePicture(), 24).left(InfoHeaderEnd);
    bytes[28] = 16;
    bytes[30] = char(BiBitFields);
    bytes.append(QByteArray::fromHex("00f80000e00700001f000000"));
    bytes[10] = char(bytes.size());
    for (int i = 0; i < 5 * 20; ++i)
        bytes.append(char(i * 7));
    return bytes;
}

// A 1-bit bitmap with the 12-byte header of the oldest form.
QByteArray CoreHeaderBitmap()
{
    QByteArray bytes = QByteArray::fromHex("424d000000000000000000000000"  // offset set below
                                           "0c0000000800040001000100"      // 8 x 4, 1 plane, 1 bit
                                           "ffffff000000");
    bytes[10] = char(bytes.size());
    bytes.append(QByteArray::fromHex("a5000000ff0000000f00000055000000"));
    bytes[2] = char(bytes.size());
    return bytes;
}

void LoadBitmap(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    BMPReader reader;
    reader.LoadFromStream(&buffer);
    for (int y = 0; y < reader.RowCount(); ++y)
        reader.ScanLine(y);
    reader.CountColors();
}

} // namespace

TEST(PictureReaderRobustness, DamagedBitmapsReadOrRaiseFormatErrors)
{
    QList<QByteArray> samples;
    for (int bits : {1, 4, 8, 24, 32})
        samples.append(EncodeBmp(SamplePicture(), bits));
    // Runs, a literal, a move, line and bitmap ends.
    samples.append(RunLengthBitmap(8, QByteArray::fromHex("03010002020000000004010203040002010100000501000001")));
    samples.append(RunLengthBitmap(4, QByteArray::fromHex("0312000501234000000002010003040a0000000001")));
    samples.append(BitField16Bitmap());
    samples.append(CoreHeaderBitmap());
    ExpectReadOrProgramError(samples, Variants, 41, LoadBitmap);
}

TEST(PictureReaderRobustness, DamagedJpegsGiveASizeOrNone)
{
    const QString path = MakeTestDir("jpeg_size") + "/damaged.jpg";
    const QList<QByteArray> samples = {EncodeJpeg(SamplePicture(), 80)};
    ExpectReadOrProgramError(samples, Variants, 42, [&path](const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
        file.close();
        uint16_t width = 0, height = 0;
        GetJPEGSize(path, width, height);
    });
}

TEST(PictureReaderRobustness, HeightsWithoutAPositiveCounterpartAreRefused)
{
    // A top-down height of -2^31 has no positive value; it must not pass the size check.
    for (uint32_t height : {0x80000000u, 0x80000001u, 0xFFFF8000u}) {
        QByteArray bytes = EncodeBmp(SamplePicture(), 24);
        for (int i = 0; i < 4; ++i)
            bytes[22 + i] = char(uint8_t(height >> (8 * i)));
        EXPECT_THROW(LoadBitmap(bytes), FormatError) << std::hex << height;
    }
}
