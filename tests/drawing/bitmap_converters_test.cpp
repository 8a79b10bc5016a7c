// Rewriting bitmaps in other depths: row layouts, palettes from the drawing's colours, nearest
// colours, 16-bit decoding, checked headers, and the file routines on the scratch files.
#include "drawing_fixture.h"

#include "data/folders.h"
#include "data/play_access.h"
#include "drawing/bitmap_converters.h"
#include "drawing/court.h"
#include "platform/bmp_file.h"
#include "platform/errors.h"
#include "platform/picture_file.h"
#include "platform/picture_memory.h"
#include "test_support.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>

namespace {

// This is the BgrColor of white, used for palette entries and nearest-colour searches.
constexpr BgrColor White = 0xFFFFFF;

// These helpers read little-endian header fields at a byte offset. Field16 reads the value
// unsigned.
int32_t Field32(const QByteArray& b, int at) { return qFromLittleEndian<int32_t>(b.constData() + at); }
int Field16(const QByteArray& b, int at) { return qFromLittleEndian<uint16_t>(b.constData() + at); }
uchar Byte(const QByteArray& b, int at) { return uchar(b[at]); }

// A bitmap of the given depth: 54-byte header, an optional 256-entry palette, rows padded.
QByteArray MakeBmp(int bits, int width, int height, const std::function<void(uchar* row, int y)>& fill,
                   const QList<BgrColor>& palette = {})
{
    // Rows are rounded up to whole 32-bit words. For example, 5 pixels at 8 bits is 40 bits, which
    // becomes 2 words or 8 bytes; at 24 bits it is 120 bits, which becomes 16 bytes.
    const int rowBytes = ((width * bits + 31) / 32) * 4;
    // Only 8-bit bitmaps carry a palette: 256 entries of 4 bytes each.
    const int paletteBytes = bits == 8 ? 1024 : 0;
    QByteArray b(54 + paletteBytes + rowBytes * height, '\0');
    b[0] = 'B';
    b[1] = 'M';
    // These are the standard BMP fields: file size at offset 2, pixel offset at 10, info header
    // size 40 at 14, width at 18, height at 22, planes at 26 and depth at 28.
    qToLittleEndian<int32_t>(b.size(), b.data() + 2);
    qToLittleEndian<int32_t>(54 + paletteBytes, b.data() + 10);
    qToLittleEndian<int32_t>(40, b.data() + 14);
    qToLittleEndian<int32_t>(width, b.data() + 18);
    qToLittleEndian<int32_t>(height, b.data() + 22);
    qToLittleEndian<uint16_t>(1, b.data() + 26);
    qToLittleEndian<uint16_t>(uint16_t(bits), b.data() + 28);
    qToLittleEndian<int32_t>(2835, b.data() + 38);
    // Entries are stored blue, green, red, with the fourth byte left zero. A palette given for any
    // other depth is ignored.
    for (int i = 0; i < palette.size() && paletteBytes; ++i) {
        b[54 + 4 * i] = char(BlueOf(palette[i]));
        b[54 + 4 * i + 1] = char(GreenOf(palette[i]));
        b[54 + 4 * i + 2] = char(RedOf(palette[i]));
    }
    for (int y = 0; y < height; ++y)
        fill(reinterpret_cast<uchar*>(b.data()) + 54 + paletteBytes + y * rowBytes, y);
    return b;
}

void ExpectSizesMatch(const QByteArray& out)
{
    EXPECT_EQ(Field32(out, 2), out.size()) << "bfSize";
    // The image size at offset 34 must equal every byte after the pixel offset.
    EXPECT_EQ(Field32(out, 34), out.size() - Field32(out, 10)) << "biSizeImage";
}

}  // namespace

TEST(BitmapConverters, RowsArePaddedToFourBytes)
{
    // 24 bits, 5 wide: pixel x has red 10 x.
    const QByteArray source = MakeBmp(24, 5, 2, [](uchar* row, int) {
        for (int x = 0; x < 5; ++x)
            row[3 * x + 2] = uchar(10 * x);
    });
    int start = 0;
    QStringList list;
    for (int x = 0; x < 5; ++x)
        list << QString::number(10 * x);
    const QList<BgrColor> palette256 = PaletteOfColorList(list, 256, start);
    const QByteArray eight = ConvertBitmapToPalette(source, 24, 8, palette256, start, "src");
    EXPECT_EQ(Field32(eight, 10), 1078);
    EXPECT_EQ(Field16(eight, 28), 8);
    EXPECT_EQ(eight.size(), 1078 + 2 * 8);
    ExpectSizesMatch(eight);
    EXPECT_EQ(Field32(eight, 38), 2835) << "other header fields stay";
    // List entry i sits at 255 - i; black (pixel 0) takes the black entry below the list.
    const int expected[5] = {250, 254, 253, 252, 251};
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(Byte(eight, 1078 + x), expected[x]);
    EXPECT_EQ(Byte(eight, 1078 + 5), 0) << "padding";

    const QList<BgrColor> palette16 = PaletteOfColorList(list, 16, start);
    const QByteArray four = ConvertBitmapToPalette(source, 24, 4, palette16, start, "src");
    EXPECT_EQ(Field32(four, 10), 118);
    EXPECT_EQ(four.size(), 118 + 2 * 4);
    ExpectSizesMatch(four);
    // At 4 bits the list sits at 15 down to 11 and black at 10. The pixels map to 10, 14, 13, 12
    // and 11, which packs into the bytes 0xAE, 0xDC and 0xB0.
    EXPECT_EQ(Byte(four, 118), 0xAE) << "first pixel in the high bits";
    EXPECT_EQ(Byte(four, 119), 0xDC);
    EXPECT_EQ(Byte(four, 120), 0xB0) << "an odd last pixel leaves the low bits 0";
    EXPECT_EQ(Byte(four, 121), 0);
}

TEST(BitmapConverters, PaletteFillsFromTheTopAndBlackGetsTheLowestEntryOfTheRange)
{
    int start = 0;
    // The list fills downward from 255, and one black entry goes below it at 252, which is
    // returned as start. Unused entries stay 0.
    const QList<BgrColor> palette = PaletteOfColorList({"255", "0", "16777215"}, 256, start);
    EXPECT_EQ(palette[255], 255);
    EXPECT_EQ(palette[254], 0);
    EXPECT_EQ(palette[253], White);
    EXPECT_EQ(palette[252], 0);
    EXPECT_EQ(palette[0], 0);
    EXPECT_EQ(start, 252);
    // Black matches 254 and 252 equally. The search covers only entries from start upward and
    // takes the lower one, so entry 0 is never considered.
    EXPECT_EQ(NearestPaletteEntry(palette, start, 0), 252) << "ties go to the lower entry";
    EXPECT_EQ(NearestPaletteEntry(palette, start, 0x0000F0), 255);
    EXPECT_EQ(NearestPaletteEntry(palette, start, 0xF0F0F0), 253);
    // Every distance 30000 or more: entry 0.
    int none = 0;
    // A 16-entry palette holding only black puts white far from every entry.
    const QList<BgrColor> far = PaletteOfColorList({"0"}, 16, none);
    EXPECT_EQ(NearestPaletteEntry(far, none, White), 0);
}

TEST(BitmapConverters, SixteenBitPixelsAreFiveFiveFive)
{
    // Pixel 0: all blue bits; pixel 1: blue 16; pixel 2: red 31 with the unused top bit set.
    const QByteArray source = MakeBmp(16, 3, 1, [](uchar* row, int) {
        row[0] = 0x1F;
        row[2] = 0x10;
        row[4] = 0x00;
        row[5] = 0xFC;
    });
    const QByteArray out = ConvertBitmapTo24(source, 16, "src");
    ExpectSizesMatch(out);
    // Output pixels are 3 bytes in blue, green, red order: pixel 1 starts at 57 and pixel 2 at 60.
    EXPECT_EQ(Byte(out, 54), 255);
    EXPECT_EQ(Byte(out, 57), 132) << "round(16 x 255 / 31)";
    EXPECT_EQ(Byte(out, 62), 255) << "red";
    EXPECT_EQ(Byte(out, 61), 0) << "green";
}

TEST(BitmapConverters, EightBitSourcesLookUpTheirPalette)
{
    // A BgrColor keeps blue in the high byte and red in the low byte, so 0x123456 becomes blue
    // 0x12 and red 0x56. Row 0 uses entry 7 and row 1 uses entry 0.
    QList<BgrColor> palette(256, 0);
    palette[7] = 0x123456;
    const QByteArray source = MakeBmp(8, 8, 2, [](uchar* row, int y) {
        for (int x = 0; x < 8; ++x)
            row[x] = uchar(y == 0 ? 7 : 0);
    }, palette);
    const QByteArray out = ConvertBitmapTo24(source, 8, "src");
    // 8 pixels at 24 bits is exactly 24 bytes, so the rows need no padding.
    EXPECT_EQ(out.size(), 54 + 2 * 24);
    EXPECT_EQ(Byte(out, 54), 0x12) << "blue";
    EXPECT_EQ(Byte(out, 56), 0x56) << "red";
    EXPECT_EQ(Byte(out, 54 + 24), 0);
    int start = 0;
    const QList<BgrColor> list = PaletteOfColorList({QString::number(0x123456), "0"}, 256, start);
    // In the new palette 0x123456 is at 255, the listed black at 254 and the extra black at 253,
    // which is start. Index-0 pixels are black and go to 253, the lowest match.
    const QByteArray same = ConvertBitmapToPalette(source, 8, 8, list, start, "src");
    EXPECT_EQ(same.size(), 1078 + 2 * 8);
    EXPECT_EQ(Byte(same, 1078), 255);
    EXPECT_EQ(Byte(same, 1078 + 8), 253);
}

TEST(BitmapConverters, HeadersAreCheckedBeforeAnythingIsAllocated)
{
    const QByteArray good = MakeBmp(24, 4, 4, [](uchar*, int) {});
    // Each bad case is a copy of the good bitmap with one field overwritten, as 4 bytes or, when
    // size is 2, as 2 bytes.
    auto with = [&](int at, int32_t value, int size = 4) {
        QByteArray b = good;
        if (size == 4)
            qToLittleEndian<int32_t>(value, b.data() + at);
        else
            qToLittleEndian<uint16_t>(uint16_t(value), b.data() + at);
        return b;
    };
    const struct { QByteArray bytes; const char* what; } cases[] = {
        {good.left(40), "shorter than the header"},
        {good.left(good.size() - 1), "pixel rows missing"},
        {with(14, 12), "old header"},
        {with(30, 1), "compressed"},
        {with(28, 32, 2), "other depth"},
        {with(18, 0), "no width"},
        {with(18, 100000), "width beyond the data"},
        {with(22, 1 << 30), "height far beyond the limit"},
        {with(10, 20), "pixels inside the header"},
        {QByteArray("XM") + good.mid(2), "not a bitmap"},
    };
    for (const auto& c : cases) {
        try {
            ConvertBitmapTo24(c.bytes, 24, "broken.bmp");
            // This is reached only if the conversion did not throw.
            ADD_FAILURE() << c.what;
        } catch (const ProgramError& e) {
            // Every error must name the file, except the too-large error, which is accepted by its
            // type alone.
            EXPECT_TRUE(e.message().contains("broken.bmp") || dynamic_cast<const PictureTooLargeError*>(&e)) << c.what;
        }
    }
}

// A picture our own writer stores with a palette of 15 colours, as it does for a drawing.
QImage FifteenColourPicture()
{
    QImage picture(9, 4, QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (int i = 0; i < 15; ++i)
        colours.append(qRgb(16 * i, 255 - 12 * i, (40 * i) % 256));
    picture.setColorTable(colours);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, uint((x + 3 * y) % 15));
    return picture;
}

// The colours of a picture, as a drawing's colour list gives them.
QStringList ColourListOf(const QImage& picture)
{
    QStringList list;
    for (const QRgb c : picture.colorTable())
        list.append(QString::number(FromRgb(c)));
    return list;
}

void ExpectSamePixels(const QImage& expected, const QImage& actual, const std::string& what)
{
    // ASSERT inside a helper only returns from the helper, so the test goes on after a mismatch.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            ASSERT_EQ(actual.pixel(x, y), expected.pixel(x, y)) << what << " at " << x << "," << y;
}

TEST(BitmapConverters, HeaderColourCountDescribesThePaletteWritten)
{
    const QImage picture = FifteenColourPicture();
    const QByteArray source = EncodeBmp(picture, 8);
    // Offset 46 holds the number of palette colours used.
    ASSERT_EQ(Field32(source, 46), 15) << "the source counts its own 15 colours";
    const struct {
        int bits;
        int entries;
    } outputs[] = {{8, 256}, {4, 16}};
    for (const auto& o : outputs) {
        int start = 0;
        const QList<BgrColor> palette = PaletteOfColorList(ColourListOf(picture), o.entries, start);
        const QByteArray out = ConvertBitmapToPalette(source, 8, o.bits, palette, start, "src");
        // The pixels start after a full palette: 54 + 1024 = 1078 at 8 bits and 54 + 64 = 118 at 4
        // bits.
        EXPECT_EQ(Field32(out, 10), 54 + 4 * o.entries) << o.bits;
        // 0: every entry of the depth is there, as the palette written holds them all.
        EXPECT_EQ(Field32(out, 46), 0) << o.bits;
        // Offset 50, the count of important colours, is also written as 0.
        EXPECT_EQ(Field32(out, 50), 0) << o.bits;
        ExpectSamePixels(picture, DecodeBmp(out, "converted"), std::to_string(o.bits) + " bits");
    }
    const QByteArray full = ConvertBitmapTo24(source, 8, "src");
    EXPECT_EQ(Field32(full, 46), 0) << "no palette at 24 bits";
    ExpectSamePixels(picture, DecodeBmp(full, "converted"), "24 bits");
}

// Another program reads the converted picture with the drawing's colours.
TEST(BitmapConverters, EightToEightBitOutputIsReadByImageMagick)
{
    // The test is skipped when no "convert" program is on the PATH.
    if (QStandardPaths::findExecutable("convert").isEmpty())
        GTEST_SKIP() << "ImageMagick is not installed (scripts/install-deps.sh installs it)";
    const QImage picture = FifteenColourPicture();
    int start = 0;
    const QList<BgrColor> palette = PaletteOfColorList(ColourListOf(picture), 256, start);
    const QString dir = MakeTestDir("imagemagick") + "/";
    WritePictureBytes(dir + "x.bmp", ConvertBitmapToPalette(EncodeBmp(picture, 8), 8, 8, palette, start, "src"));

    QProcess convert;
    convert.start("convert", {dir + "x.bmp", dir + "x.png"});
    // The conversion has 20 seconds to finish. Any text on its standard error counts as a failure
    // as well.
    ASSERT_TRUE(convert.waitForFinished(20000));
    const QString complaints = QString::fromLocal8Bit(convert.readAllStandardError());
    EXPECT_EQ(convert.exitCode(), 0) << complaints.toStdString();
    EXPECT_TRUE(complaints.isEmpty()) << complaints.toStdString();
    const QImage back(dir + "x.png");
    ExpectSamePixels(picture.convertToFormat(QImage::Format_RGB32), back.convertToFormat(QImage::Format_RGB32),
                     "ImageMagick");
}

class BitmapFileConversion : public DrawingFixture {
protected:
    void SetUp() override
    {
        DrawingFixture::SetUp();
        // Each test gets its own folder, and BitmapScratchFiles gives fixed file names inside it.
        folder_ = MakeTestDir("convert") + "/";
        files_ = BitmapScratchFiles(folder_);
    }
    QString folder_;
    BitmapFiles files_;
};

TEST_F(BitmapFileConversion, ScratchFilesLiveInTheGivenFolder)
{
    EXPECT_EQ(files_.Source, folder_ + "print~.bmp");
    EXPECT_EQ(files_.Target, folder_ + "print2~.bmp");
}

TEST_F(BitmapFileConversion, DrawnFieldConvertsToEightAndFourBitsWithItsOwnColours)
{
    AddCourt(1, 3);
    AddSequence(1, 1, false);
    Canvas field(369, 465);
    DrawCourt(field, 3, 1, 1.0);
    // The source is written at 32 bits, which is the input that Bmp32To8 and Bmp32To4 read.
    WritePictureBytes(files_.Source, EncodeBmp(field.image(), 32));
    for (int bits : {8, 4}) {
        bits == 8 ? Bmp32To8(files_, 1) : Bmp32To4(files_, 1);
        const QByteArray out = ReadPictureBytes(files_.Target);
        EXPECT_EQ(Field16(out, 28), bits);
        ExpectSizesMatch(out);
        const QImage back = DecodeBmp(out, "converted");
        // The sample points must come back with exactly the colours drawn, at both 8 and 4 bits.
        for (QPoint p : {QPoint(184, 150), QPoint(160, 410), QPoint(184, 394), QPoint(0, 0), QPoint(30, 400)})
            EXPECT_EQ(FromRgb(back.pixel(p)), field.pixel(p.x(), p.y())) << bits << " bits at " << p.x() << "," << p.y();
    }
    Bmp32To24(files_);
    // At 24 bits no palette is involved, so the whole picture must match the drawn field exactly.
    EXPECT_EQ(DecodeBmp(ReadPictureBytes(files_.Target), "c").convertToFormat(QImage::Format_RGB32), field.image());
}

TEST_F(BitmapFileConversion, FailedConversionKeepsThePreviousOutput)
{
    // The target is written first so the test can show that neither failure touches it.
    WritePictureBytes(files_.Target, "previous");
    WritePictureBytes(files_.Source, "BM broken");
    // A source that starts with "BM" but is too short throws FormatError.
    EXPECT_THROW(Bmp24To8(files_, 1), FormatError);
    QFile::remove(files_.Source);
    // A missing source throws IoError instead.
    EXPECT_THROW(Bmp32To24(files_), IoError);
    EXPECT_EQ(ReadPictureBytes(files_.Target), QByteArray("previous"));
}
