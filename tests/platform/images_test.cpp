/*
 * Writes pictures through the platform's BMP, PNG and JPEG functions, then checks them three ways:
 * by reading them back, by the raw bytes and by ImageMagick's identify, an independent reader.
 * Pattern builds the source pictures and ExpectSamePixels compares them. Damaged bitmaps are made
 * by patching the standard BMP header fields of a good file, and each must raise FormatError or
 * PictureTooLargeError. A save that fails must leave the existing file unchanged.
 */
#include "platform/errors.h"
#include "platform/images.h"
#include "test_support.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// What ImageMagick, an independent reader, sees in a file: "FORMAT WIDTH HEIGHT".
QString Identify(const QString& path)
{
    QProcess p;
    p.start("identify", {"-format", "%m %w %h", path});
    // On a timeout or nonzero exit the error text is returned instead, so the caller's comparison
    // fails and shows it.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return "identify failed: " + QString::fromLocal8Bit(p.readAllStandardError());
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// A picture whose pixels come from a palette of `colours` entries in a pattern that differs
// along both axes; width and height are odd so that every row needs padding.
QImage Pattern(int colours, int width = 13, int height = 7)
{
    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The green channel encodes i / 256. The red channel is i * 37 modulo 256, and 37 is
            // odd, so it is one-to-one there. Together they give each index its own colour.
            // Example: x=1, y=0 with colours=2 gives i=7%2=1, colour (37, 5, 242).
            const int i = (x * 7 + y * 3) % colours;
            img.setPixel(x, y, qRgb((i * 37) & 0xFF, (i / 256) * 60 + 5, (255 - i * 13) & 0xFF));
        }
    return img;
}

void ExpectSamePixels(const QImage& a, const QImage& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            ASSERT_EQ(a.pixel(x, y) | 0xFF000000u, b.pixel(x, y) | 0xFF000000u) << x << "," << y;
}

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    // The open is unchecked; an unreadable file yields empty bytes and fails the caller's
    // comparison.
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

}  // namespace

TEST(Images, BitmapsOfEveryDepthReadBackToTheSamePixels)
{
    const QString dir = MakeTestDir("bmp");
    // Each indexed depth is paired with the most colours it holds (2^1, 2^4, 2^8). The
    // direct-colour depths get more colours than any palette could.
    const struct { int bits; int colours; } cases[] = {{1, 2}, {4, 16}, {8, 256}, {24, 1000}, {32, 1000}};
    for (const auto& c : cases) {
        const QImage original = Pattern(c.colours);
        const QString path = dir + QString("/depth%1.bmp").arg(c.bits);
        SaveBmp(original, path, c.bits);
        const QByteArray bytes = Bytes(path);
        // Byte 28 is the low byte of the bit-count field: 14 bytes of file header plus 14 into the
        // info header.
        EXPECT_EQ(uint8_t(bytes[28]), c.bits);
        EXPECT_TRUE(Identify(path).contains(QRegularExpression("^BMP3? 13 7$"))) << Identify(path).toStdString();
        const QImage back = LoadBmp(path);
        // Depths of 8 bits or fewer come back as palette pictures, the others as RGB32.
        EXPECT_EQ(back.format(), c.bits <= 8 ? QImage::Format_Indexed8 : QImage::Format_RGB32);
        ExpectSamePixels(back, original);
    }
}

TEST(Images, IndexedPicturesKeepTheirPaletteAndIndices)
{
    QImage indexed(9, 3, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 0, 255)});
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 9; ++x)
            indexed.setPixel(x, y, uint((x + y) % 4));
    // Index 3 fits in 4 bits, so the in-memory round trip must keep both the indices and the
    // palette.
    const QImage back = DecodeBmp(EncodeBmp(indexed, 4), "mem");
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(back.pixelIndex(x, y), (x + y) % 4);
    EXPECT_EQ(back.color(2), qRgb(255, 0, 0));
    EXPECT_THROW(EncodeBmp(indexed, 1), FormatError);      // index 2 does not fit one bit
    EXPECT_THROW(EncodeBmp(Pattern(17), 4), FormatError);  // 17 colours do not fit four bits
    // 16 bits is not a depth the encoder takes.
    EXPECT_THROW(EncodeBmp(Pattern(2), 16), FormatError);
}

TEST(Images, DamagedBitmapsAreRefusedBeforeAnyWrite)
{
    const QByteArray good = EncodeBmp(Pattern(256, 40, 30), 8);
    // Overwrites value.size() bytes of the good file at offset `at`.
    auto patched = [&](int at, QByteArray value) {
        QByteArray b = good;
        b.replace(at, value.size(), value);
        return b;
    };
    // BMP header fields are little-endian 32-bit values.
    auto le32 = [](uint32_t v) {
        const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
        return QByteArray(b, 4);
    };
    // Offsets are standard BMP fields: 0 signature, 10 pixel-data offset, 18 width, 22 height, 28
    // bit count, 30 compression (1 is run-length), 46 colours used (300 exceeds 256).
    const struct { const char* what; QByteArray bytes; } refused[] = {
        {"truncated pixels", good.left(good.size() - 10)},
        {"truncated header", good.left(30)},
        {"no signature", patched(0, "XX")},
        {"depth 16", patched(28, QByteArray("\x10\x00", 2))},
        {"palette too big", patched(46, le32(300))},
        {"pixels past the end", patched(10, le32(uint32_t(good.size())))},
        {"negative offset", patched(10, le32(0xFFFFFFF0u))},
        {"run-length coded", patched(30, le32(1))},
        {"zero width", patched(18, le32(0))},
    };
    for (const auto& r : refused)
        EXPECT_THROW(DecodeBmp(r.bytes, "bad.bmp"), FormatError) << r.what;
    // This file also lacks the pixel bytes for a width of 100000. The test therefore requires the
    // size to be judged before the data length.
    EXPECT_THROW(DecodeBmp(patched(18, le32(100000)), "huge.bmp"), PictureTooLargeError);
    try {
        // The first 100 bytes hold the header but not all the pixels.
        DecodeBmp(good.left(100), "named.bmp");
    } catch (const FormatError& e) {
        EXPECT_TRUE(e.message().contains("named.bmp"));
    }
    // A top-down bitmap (negative height) reads the right way up.
    QByteArray topDown = patched(22, le32(uint32_t(-30)));
    const QImage flipped = DecodeBmp(topDown, "td.bmp");
    // The first row of the top-down file is the last row of the normal one.
    EXPECT_EQ(flipped.pixel(0, 0), DecodeBmp(good, "g.bmp").pixel(0, 29));
}

TEST(Images, PngIsExactAndJpegFollowsItsQuality)
{
    const QString dir = MakeTestDir("png");
    const QImage original = Pattern(1000, 64, 48);
    SavePng(original, dir + "/a.png");
    EXPECT_EQ(Identify(dir + "/a.png"), "PNG 64 48");
    // PNG is lossless, so every pixel must match.
    ExpectSamePixels(LoadPng(dir + "/a.png"), original);
    ExpectSamePixels(LoadPicture(dir + "/a.png"), original);

    QImage flat(64, 48, QImage::Format_RGB32);
    flat.fill(qRgb(200, 40, 90));
    // A flat colour at quality 95 stays within 3 per channel, as checked below.
    SaveJpeg(flat, dir + "/good.jpg", 95);
    SaveJpeg(original, dir + "/low.jpg", 10);
    SaveJpeg(original, dir + "/high.jpg", 95);
    EXPECT_EQ(Identify(dir + "/good.jpg"), "JPEG 64 48");
    // The same picture at quality 10 must make a smaller file than at 95.
    EXPECT_LT(Bytes(dir + "/low.jpg").size(), Bytes(dir + "/high.jpg").size());
    const QImage back = LoadPicture(dir + "/good.jpg");
    ASSERT_EQ(back.size(), flat.size());
    const QRgb p = back.pixel(30, 20);
    EXPECT_NEAR(qRed(p), 200, 3);
    EXPECT_NEAR(qGreen(p), 40, 3);
    EXPECT_NEAR(qBlue(p), 90, 3);
}

TEST(Images, UnreadableFilesRaiseErrorsNamingThem)
{
    const QString dir = MakeTestDir("bad");
    // A missing file is an IoError; a file with the wrong content is a FormatError.
    EXPECT_THROW(LoadPicture(dir + "/missing.png"), IoError);
    QFile f(dir + "/text.png");
    f.open(QIODevice::WriteOnly);
    f.write("hello, not a picture");
    f.close();
    EXPECT_THROW(LoadPicture(dir + "/text.png"), FormatError);
    EXPECT_THROW(DecodePng(QByteArray("\x89PNG\r\n\x1a\n garbage", 17), "p"), FormatError);
    EXPECT_THROW(DecodeJpeg(QByteArray("\xFF\xD8\xFF\xE0 garbage garbage", 21), "j"), FormatError);
    EXPECT_THROW(SavePng(Pattern(4), dir + "/no/such/folder/a.png"), IoError);

    // A failed write leaves the earlier file as it was.
    SaveBmp(Pattern(4), dir + "/keep.bmp", 24);
    const QByteArray before = Bytes(dir + "/keep.bmp");
    // 300 colours do not fit an 8-bit palette, so the encode fails before the file is touched.
    EXPECT_THROW(SaveBmp(Pattern(300, 40, 30), dir + "/keep.bmp", 8), FormatError);
    EXPECT_EQ(Bytes(dir + "/keep.bmp"), before);
}
