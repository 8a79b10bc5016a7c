// Damaged bitmap, PNG and JPEG files: each is read or refused with an error of the program,
// never a crash or a foreign exception.
#include "platform/images.h"
#include "mutations.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

constexpr int Variants = 3000;
// Damaged sizes can ask for large pictures; a low limit keeps the test quick without
// changing what is checked.
constexpr int64_t TestPixelLimit = 1 << 20;

class PictureRobustness : public ::testing::Test {
protected:
    void SetUp() override { savedLimit_ = SetMaxPicturePixels(TestPixelLimit); }
    void TearDown() override { SetMaxPicturePixels(savedLimit_); }

private:
    int64_t savedLimit_ = 0;
};

QImage SamplePicture(bool alpha = false)
{
    QImage picture(11, 6, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba((x * 23) & 0xFF, (y * 40) & 0xFF, x % 2 ? 0 : 255, alpha ? x * 20 : 255));
    return picture;
}

// A 32-bit bitmap with bit-field masks after its 40-byte header.
QByteArray BitFieldBitmap()
{
    QByteArray bytes = EncodeBmp(SamplePicture(), 32);
    const QByteArray masks = QByteArray::fromHex("0000ff0000ff0000ff000000");
    bytes.insert(54, masks);
    bytes[10] = char(54 + masks.size());
    bytes[30] = 3;
    return bytes;
}

// The CRCs of a PNG's chunks made right again, so that damage inside a chunk reaches the
// decoder instead of stopping at the checksum.
QByteArray WithPngCrcs(QByteArray bytes)
{
    qsizetype at = 8;
    while (at + 12 <= bytes.size()) {
        const auto* p = reinterpret_cast<const uchar*>(bytes.constData()) + at;
        const quint32 length = quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
        if (length > quint32(bytes.size() - at - 12))
            break;
        const uLong crc = crc32(0, p + 4, uInt(length + 4));
        for (int i = 0; i < 4; ++i)
            bytes[at + 8 + length + i] = char(uchar(crc >> (24 - 8 * i)));
        at += 12 + length;
    }
    return bytes;
}

// The picture with its colours cut down to what a bitmap of that depth holds.
QImage FewColours(const QImage& picture, int bits)
{
    if (bits > 8)
        return picture;
    QList<QRgb> table;
    for (int i = 0; i < (1 << bits); ++i)
        table.append(qRgb(i * 255 >> bits, 255 - (i * 255 >> bits), i % 2 * 200));
    return picture.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
}

} // namespace

TEST_F(PictureRobustness, DamagedBitmapsReadOrRaiseFormatErrors)
{
    QList<QByteArray> samples;
    for (int bits : {1, 4, 8, 24, 32})
        samples.append(EncodeBmp(FewColours(SamplePicture(), bits), bits));
    samples.append(BitFieldBitmap());
    ExpectReadOrProgramError(samples, Variants, 1, [](const QByteArray& bytes) { DecodeBmp(bytes, "damaged.bmp"); });
}

TEST_F(PictureRobustness, DamagedPngsReadOrRaiseFormatErrors)
{
    const QList<QByteArray> samples = {EncodePng(SamplePicture()), EncodePng(SamplePicture(true))};
    ExpectReadOrProgramError(samples, Variants, 2, [](const QByteArray& bytes) { DecodePng(bytes, "damaged.png"); });
    ExpectReadOrProgramError(samples, Variants, 3,
                             [](const QByteArray& bytes) { DecodePng(WithPngCrcs(bytes), "damaged.png"); });
}

TEST_F(PictureRobustness, DamagedJpegsReadOrRaiseFormatErrors)
{
    const QList<QByteArray> samples = {EncodeJpeg(SamplePicture(), 90), EncodeJpeg(SamplePicture(), 10)};
    ExpectReadOrProgramError(samples, Variants, 4, [](const QByteArray& bytes) { DecodeJpeg(bytes, "damaged.jpg"); });
}

TEST_F(PictureRobustness, DamagedFilesOfAnyKindReadOrRaiseErrors)
{
    const QList<QByteArray> samples = {EncodeBmp(SamplePicture(), 8), EncodePng(SamplePicture()),
                                       EncodeJpeg(SamplePicture(), 75)};
    ExpectReadOrProgramError(samples, Variants, 5,
                             [](const QByteArray& bytes) { DecodePicture(bytes, "damaged picture"); });
}
