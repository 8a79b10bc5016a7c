// The BMP reader: row layout, palettes, run-length data, header checks, colour counting.
#include "swf/bmp_reader.h"
#include "platform/bmp_file.h"
#include "swf_test_util.h"
#include "test_support.h"

#include <QBuffer>
#include <QFile>

namespace {

// Writes the value little-endian, low byte first; for example 0x1234 becomes the bytes 34 12.
void PutU16(QByteArray& b, uint16_t v)
{
    b.append(char(v & 0xFF)).append(char(v >> 8));
}

// Writes the low 16 bits first, then the high 16 bits, so the whole value comes out little-endian.
void PutU32(QByteArray& b, uint32_t v)
{
    PutU16(b, uint16_t(v));
    PutU16(b, uint16_t(v >> 16));
}

// A BMP file with a 40-byte info header; Palette holds 4-byte entries (blue, green, red, alpha).
QByteArray Bmp(int32_t width, int32_t height, uint16_t bits, const QByteArray& palette, const QByteArray& pixels,
               uint32_t compression = BiRgb, uint32_t colorsUsed = 0)
{
    QByteArray b("BM");
    // The pixels start after the 14-byte file header, the 40-byte info header and the palette;
    // with a 256-entry palette that is 14 + 40 + 1024 = 1078.
    const uint32_t offset = 14 + 40 + uint32_t(palette.size());
    // The file size field covers the headers, the palette and the pixel bytes.
    PutU32(b, offset + uint32_t(pixels.size()));
    PutU32(b, 0);
    PutU32(b, offset);
    PutU32(b, 40);
    PutU32(b, uint32_t(width));
    // A negative height is stored in two's complement, so the tests can build top-down pictures
    // with the same helper.
    PutU32(b, uint32_t(height));
    PutU16(b, 1);
    PutU16(b, bits);
    PutU32(b, compression);
    // The image size field is set to the exact number of pixel bytes given, padding included.
    PutU32(b, uint32_t(pixels.size()));
    PutU32(b, 0);
    PutU32(b, 0);
    // A colorsUsed of 0 leaves the palette length to the reader; a nonzero value states how many
    // entries follow.
    PutU32(b, colorsUsed);
    PutU32(b, 0);
    return b + palette + pixels;
}

// Palette entries with the given alpha bytes; colour i is (i, 2i, 3i).
QByteArray Palette(int entries, uint8_t alpha = 0)
{
    // Each byte is truncated to 8 bits, so colour components wrap; for entry 100 the last colour
    // byte is 300 mod 256 = 44.
    QByteArray p;
    for (int i = 0; i < entries; ++i)
        p.append(char(i)).append(char(2 * i)).append(char(3 * i)).append(char(alpha));
    return p;
}

// Any FormatError or other exception from LoadFromStream reaches the calling test unchanged.
void Load(BMPReader& reader, const QByteArray& file)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    reader.LoadFromStream(&buffer);
}

// Copies one whole picture row of RowStride bytes, so the padding bytes at its end are part of the
// result.
QByteArray Row(const BMPReader& reader, int y)
{
    return QByteArray(reinterpret_cast<const char*>(reader.ScanLine(y)), reader.RowStride());
}

}  // namespace

// The stride is the row's bit length rounded up to whole bytes and then to a multiple of 4, and
// padding is what the rounding to 4 adds; for example 33 pixels of 1 bit are 5 bytes, stride 8,
// padding 3, and 5 pixels of 4 bits are 3 bytes, stride 4, padding 1.
TEST(BMPReader, RowLayoutByBitCount)
{
    const struct { int width; uint16_t bits; int stride; int padding; } cases[] = {
        {3, 8, 4, 1}, {3, 24, 12, 3}, {33, 1, 8, 3}, {3, 32, 12, 0}, {5, 4, 4, 1}, {3, 16, 8, 2}};
    for (const auto& c : cases) {
        BMPReader reader;
        const int stride = c.stride;
        // Indexed formats get a full palette of 2^bits entries, and exactly two strides of pixel
        // data are given so the file is not cut short.
        Load(reader, Bmp(c.width, 2, c.bits, c.bits <= 8 ? Palette(1 << c.bits) : QByteArray(),
                         QByteArray(2 * stride, '\x11')));
        EXPECT_EQ(reader.RowStride(), c.stride) << c.width << "x" << c.bits;
        EXPECT_EQ(reader.RowPadding(), c.padding) << c.width << "x" << c.bits;
        EXPECT_EQ(reader.RowCount(), 2);
        EXPECT_EQ(int(reader.ImageSize()), 2 * c.stride);
    }
}

// ScanLine and Row index picture rows from the top, while Rows() keeps the order the rows have in
// memory.
TEST(BMPReader, RowsComeTopFirstThroughScanLine)
{
    // Bottom-up: the file's first row is the picture's bottom row.
    BMPReader bottomUp;
    Load(bottomUp, Bmp(2, 2, 8, Palette(256, 255), FromHex("01 02 00 00 03 04 00 00")));
    EXPECT_EQ(Hex(Row(bottomUp, 0).left(2)), "03 04");
    EXPECT_EQ(Hex(Row(bottomUp, 1).left(2)), "01 02");
    EXPECT_EQ(bottomUp.Rows()[0][0], 1);  // memory order

    BMPReader topDown;
    Load(topDown, Bmp(2, -2, 8, Palette(256, 255), FromHex("01 02 00 00 03 04 00 00")));
    EXPECT_EQ(Hex(Row(topDown, 0).left(2)), "01 02");
    // Height keeps the sign given in the file rather than reporting the row count.
    EXPECT_EQ(topDown.Height(), -2);
}

TEST(BMPReader, PaletteAlphaRule)
{
    // When every palette entry has alpha 0, the alpha bytes are treated as unused: each is raised
    // to 255 and no index is marked transparent.
    BMPReader allZero;
    Load(allZero, Bmp(1, 1, 8, Palette(256, 0), FromHex("00 00 00 00")));
    EXPECT_EQ(allZero.TransparentIndex, -1);
    EXPECT_EQ(allZero.Palette()[17].rgbReserved, 255);

    QByteArray mixed = Palette(4, 255);
    // Byte 2 * 4 + 3 is the fourth byte of entry 2, its alpha; colorsUsed 4 below limits the
    // palette to these four entries.
    mixed[2 * 4 + 3] = 0;  // entry 2 transparent
    BMPReader real;
    Load(real, Bmp(1, 1, 8, mixed, FromHex("00 00 00 00"), BiRgb, 4));
    EXPECT_EQ(real.TransparentIndex, 2);
    EXPECT_EQ(real.Palette()[2].rgbReserved, 0);
    EXPECT_EQ(real.Palette()[1].rgbReserved, 255);

    // The all-zero alpha rule also applies to a 4-bit palette.
    BMPReader fourBit;
    Load(fourBit, Bmp(1, 1, 4, Palette(16, 0), FromHex("00 00 00 00")));
    EXPECT_EQ(fourBit.Palette()[15].rgbReserved, 255);
}

TEST(BMPReader, CountColorsPacksThePalette)
{
    // Width 3, rows 0 5 9 and 9 9 0: three colours.
    BMPReader reader;
    // The first file row 00 05 09 is the bottom picture row, so it is ScanLine row 1 below.
    Load(reader, Bmp(3, 2, 8, Palette(256, 255), FromHex("00 05 09 00 09 09 00 00")));
    EXPECT_EQ(reader.CountColors(), 3);
    // The palette is packed to the used colours and the pixels are rewritten to the new indices: 0
    // stays 0, 5 becomes 1, 9 becomes 2, and entry 2 keeps the old colour of index 9, whose red is
    // 3 * 9 = 27.
    EXPECT_EQ(reader.PaletteSize(), 3);
    EXPECT_EQ(reader.Palette()[1].rgbBlue, 5);
    EXPECT_EQ(reader.Palette()[2].rgbBlue, 9);
    EXPECT_EQ(reader.Palette()[2].rgbRed, 27);
    EXPECT_EQ(Hex(Row(reader, 1).left(3)), "00 01 02");
    EXPECT_EQ(Hex(Row(reader, 0).left(3)), "02 02 00");

    BMPReader nibbles;
    // The nibbles are 3, C, 3 with a padding nibble; packing turns 3 into 0 and 12 into 1, giving
    // the bytes 01 00, and entry 1 keeps the blue value 12 of old index 12.
    Load(nibbles, Bmp(3, 1, 4, Palette(16, 0), FromHex("3C 30 00 00")));
    EXPECT_EQ(nibbles.CountColors(), 2);
    EXPECT_EQ(Hex(Row(nibbles, 0).left(2)), "01 00");
    EXPECT_EQ(nibbles.Palette()[1].rgbBlue, 12);

    BMPReader onlyOne;
    // Only index 1 is used here, yet the count reported is 2.
    Load(onlyOne, Bmp(2, 1, 8, Palette(256, 255), FromHex("01 01 00 00")));
    EXPECT_EQ(onlyOne.CountColors(), 2);

    BMPReader mono;
    // Nine pixels of 1 bit, all set (FF and the top bit of 80), count as one colour.
    Load(mono, Bmp(9, 1, 1, Palette(2), FromHex("FF 80 00 00")));
    EXPECT_EQ(mono.CountColors(), 1);

    BMPReader rgb;
    // For 24 bits the count is taken over the pixel values; two identical pixels 01 02 03 give 1.
    Load(rgb, Bmp(2, 1, 24, QByteArray(), FromHex("01 02 03 01 02 03 00 00")));
    EXPECT_EQ(rgb.CountColors(), 1);
}

TEST(BMPReader, RunLengthDataIsDecodedWithinTheBitmap)
{
    // RLE8, 4 x 3: a run of 3, end of line; a literal of 3 (padded), end of line; a move right
    // by 1 and down by 1 that leaves the picture, then the end of the bitmap.
    const QByteArray rle8 = FromHex("03 07 00 00 00 03 01 02 03 00 00 00 00 02 01 01 05 09 00 01");
    BMPReader reader;
    Load(reader, Bmp(4, 3, 8, Palette(256, 255), rle8, BiRle8));
    // The picture is bottom-up, so Rows() in memory order matches the order in which the
    // run-length data fills the rows.
    EXPECT_EQ(Hex(QByteArray(reinterpret_cast<const char*>(reader.Rows()[0]), 4)), "07 07 07 00");
    EXPECT_EQ(Hex(QByteArray(reinterpret_cast<const char*>(reader.Rows()[1]), 4)), "01 02 03 00");
    // After the second end of line the position is row 2, column 0; the move down by 1 reaches row
    // 3, outside the 3-row picture, so the run 05 09 is dropped and row 2 stays zero.
    EXPECT_EQ(Hex(QByteArray(reinterpret_cast<const char*>(reader.Rows()[2]), 4)), "00 00 00 00");

    // Hostile data: runs far wider than the rows, moves past the last row, a literal that
    // runs off the data. Nothing is written outside the pixel rows.
    const QByteArray hostile = FromHex("FF 01 00 00 FF 02 00 02 FF FF 04 03 00 FE 01 02");
    BMPReader bounded;
    Load(bounded, Bmp(2, 2, 8, Palette(256, 255), hostile, BiRle8));
    // The run FF 01 of 255 pixels is clipped to the 2-pixel row; the last two bytes of each 4-byte
    // stride are padding and stay zero.
    EXPECT_EQ(Hex(QByteArray(reinterpret_cast<const char*>(bounded.Rows()[0]), 4)), "01 01 00 00");
    // After row 1 the move of 255 right and 255 down, the run 04 03 and the literal of 254 pixels
    // with only two data bytes leave both rows unchanged.
    EXPECT_EQ(Hex(QByteArray(reinterpret_cast<const char*>(bounded.Rows()[1]), 4)), "02 02 00 00");

    // RLE4, 5 x 1: a run of 3 pixels alternating 1 and 2, then a literal of 3, 4 and 5, whose
    // last pixel lies past the row and is dropped.
    BMPReader fourBit;
    Load(fourBit, Bmp(5, 1, 4, Palette(16), FromHex("03 12 00 03 34 50 00 01"), BiRle4));
    // The run gives pixels 1 2 1, the literal adds 3 and 4 at x = 3 and 4, and 5 would fall at x =
    // 5; packed two to a byte that is 12 13 40.
    EXPECT_EQ(Hex(QByteArray(reinterpret_cast<const char*>(fourBit.Rows()[0]), 3)), "12 13 40");
}

TEST(BMPReader, RefusesHeadersItCannotTake)
{
    const QByteArray pixel = FromHex("00 00 00 00");
    QByteArray header20 = Bmp(1, 1, 24, QByteArray(), pixel);
    // Byte 14 is the low byte of the info header size, turning 40 into 20.
    header20[14] = char(20);
    QByteArray notBmp = Bmp(1, 1, 24, QByteArray(), pixel);
    notBmp[0] = 'X';
    QByteArray offsetPastEnd = Bmp(1, 1, 24, QByteArray(), pixel);
    // Byte 10 is the low byte of the pixel data offset; 0xF0 = 240 is beyond the 58-byte file.
    offsetPastEnd[10] = char(0xF0);
    const struct { const char* name; QByteArray file; } cases[] = {
        {"header of 20 bytes", header20},
        {"pixels cut short", Bmp(2, 2, 24, QByteArray(), FromHex("01 02 03"))},
        {"no BM signature", notBmp},
        {"data offset past the end", offsetPastEnd},
        {"width 0", Bmp(0, 1, 24, QByteArray(), pixel)},
        {"height 0", Bmp(1, 0, 24, QByteArray(), pixel)},
        {"huge width", Bmp(1 << 20, 1, 24, QByteArray(), pixel)},
        {"2 bits per pixel", Bmp(1, 1, 2, Palette(4), pixel)},
        {"RLE8 on 24 bits", Bmp(1, 1, 24, QByteArray(), pixel, BiRle8)},
        {"RLE4 on 8 bits", Bmp(1, 1, 8, Palette(256), pixel, BiRle4)},
        {"top-down RLE", Bmp(1, -1, 8, Palette(256), pixel, BiRle8)},
        {"compression 4", Bmp(1, 1, 24, QByteArray(), pixel, 4)},
        {"cut short", Bmp(1, 1, 24, QByteArray(), pixel).left(30)},
    };
    for (const auto& c : cases) {
        BMPReader reader;
        EXPECT_THROW(Load(reader, c.file), FormatError) << c.name;
    }
    BMPReader reader;
    // A file that cannot be opened is an IoError, not a FormatError.
    EXPECT_THROW(reader.LoadFromFile(MakeTestDir("bmp") + "/missing.bmp"), IoError);

    // A size refused while the rows are made is reported with the file it came from.
    const QString huge = MakeTestDir("bmp") + "/huge.bmp";
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Bmp(1 << 20, 1, 24, QByteArray(), pixel));
    file.close();
    try {
        reader.LoadFromFile(huge);
        ADD_FAILURE() << "a width of 2^20 pixels was read";
    } catch (const FormatError& e) {
        // The message ends with a colon, a space and the path of the file that was read.
        EXPECT_TRUE(e.message().endsWith(": " + huge)) << e.message().toStdString();
    }
}

// For example 32767 pixels of 24 bits need 98301 bytes, padded to a stride of 98304, and 8192 such
// rows claim about 805 million bytes while the file holds none.
TEST(BMPReader, HeaderClaimingPixelsTheFileLacksIsRefused)
{
    // Only the 54 bytes of the headers: nothing is allocated for the pixels they claim.
    const struct { int32_t width; int32_t height; uint16_t bits; QByteArray palette; } claims[] = {
        {32767, 8192, 24, QByteArray()},
        {32767, -8192, 8, Palette(256)},
        {30000, 8000, 32, QByteArray()},
        {32767, 8192, 1, Palette(2)},
    };
    for (const auto& c : claims) {
        BMPReader reader;
        try {
            Load(reader, Bmp(c.width, c.height, c.bits, c.palette, QByteArray()));
            ADD_FAILURE() << c.width << " x " << c.height << " x " << c.bits << " was read";
        } catch (const FormatError& e) {
            EXPECT_TRUE(e.message().contains("header claims")) << e.message().toStdString();
        }
    }
}

// INT32_MAX squared overflows any 32-bit product, a height of INT32_MIN cannot be negated into a
// row count, and a width of -5 is not a row length at all.
TEST(BMPReader, DimensionsAreCheckedBeforeAnythingIsComputedFromThem)
{
    // Row bytes times rows of these would overflow, or claim more than any file holds.
    const struct { int32_t width; int32_t height; uint16_t bits; } claims[] = {
        {INT32_MAX, INT32_MAX, 32}, {INT32_MAX, 1, 32}, {40000, 1, 24}, {1, INT32_MIN, 24}, {-5, 7, 8},
    };
    for (const auto& c : claims) {
        BMPReader reader;
        try {
            Load(reader, Bmp(c.width, c.height, c.bits, QByteArray(), QByteArray()));
            ADD_FAILURE() << c.width << " x " << c.height << " was read";
        } catch (const FormatError& e) {
            EXPECT_TRUE(e.message().contains("pixels cannot be read")) << e.message().toStdString();
        }
    }
}

TEST(BMPReader, RunLengthPictureIsBoundedByWhatItsDataCanReach)
{
    // Two bytes of data go at most 255 pixels along a row, four at most 255 rows down.
    const QByteArray endAtOnce = FromHex("00 01");
    // Four bytes hold at most two runs of 255, reaching 510 pixels across, or a move of up to 255
    // rows down from row 0, reaching 256 rows.
    const QByteArray fourBytes = FromHex("00 00 00 01");
    // The move 00 02 00 FF goes 255 rows down, and the run 05 07 and the end 00 01 follow it.
    const QByteArray moveDown = FromHex("00 02 00 FF 05 07 00 01");
    const struct { int32_t width; int32_t height; QByteArray data; bool read; } cases[] = {
        {32264, 15105, endAtOnce, false},
        {255, 1, endAtOnce, true},
        {256, 1, endAtOnce, false},
        {510, 1, fourBytes, true},
        {511, 1, fourBytes, false},
        {1, 256, fourBytes, true},
        {1, 257, fourBytes, false},
        {8, 300, moveDown, true},
        {8, 600, moveDown, false},
        {1, 1, QByteArray(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " from " + Hex(c.data));
        BMPReader reader;
        try {
            Load(reader, Bmp(c.width, c.height, 8, Palette(16), c.data, BiRle8));
            EXPECT_TRUE(c.read);
            // An accepted picture keeps its full height, even when the data only fills part of it.
            EXPECT_EQ(reader.RowCount(), c.height);
        } catch (const FormatError& e) {
            EXPECT_FALSE(c.read) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains("run-length data cannot describe")) << e.message().toStdString();
        }
    }
    // The move reaches row 255, where its run of five pixels lands.
    BMPReader moved;
    Load(moved, Bmp(8, 300, 8, Palette(16), moveDown, BiRle8));
    // The picture is bottom-up, so the move from row 0 down by 255 lands in memory row 255, where
    // five pixels of 07 are written and the rest of the row stays zero.
    EXPECT_EQ(Hex(QByteArray(reinterpret_cast<const char*>(moved.Rows()[255]), 8)), "07 07 07 07 07 00 00 00");
}

// A bitmap with an info header of headerSize bytes: the 40-byte fields, then the colour masks
// as members of the longer forms, the rest of the header zero, the palette and the pixels.
QByteArray BmpWithHeader(uint32_t headerSize, int32_t width, int32_t height, uint16_t bits, const QByteArray& masks,
                         const QByteArray& palette, const QByteArray& pixels, uint32_t compression)
{
    // The 40-byte header is built with no palette or pixels, and then its size, offset and header
    // size fields are rewritten.
    QByteArray b = Bmp(width, height, bits, QByteArray(), QByteArray(), compression);
    const uint32_t offset = 14 + headerSize + uint32_t(palette.size());
    // Keeps "BM", zeroes the 4-byte file size, keeps the reserved field at bytes 6 to 9, zeroes
    // the 4-byte offset, and keeps everything from the info header on.
    b = b.left(2) + QByteArray(4, 0) + b.mid(6, 4) + QByteArray(4, 0) + b.mid(14);
    for (int i = 0; i < 4; ++i) {
        // Writes the file size, pixel data offset and info header size little-endian, one byte per
        // loop turn.
        b[2 + i] = char(uint8_t((offset + pixels.size()) >> (8 * i)));
        b[10 + i] = char(uint8_t(offset >> (8 * i)));
        b[14 + i] = char(uint8_t(headerSize >> (8 * i)));
    }
    // The masks go right after the 40-byte fields, at file offset 54, where the longer header
    // forms keep their red, green and blue masks.
    b += masks;
    // Zero-fills the rest of the info header up to 14 + headerSize bytes.
    b += QByteArray(int(14 + headerSize) - int(b.size()), 0);
    return b + palette + pixels;
}

TEST(BMPReader, CoreHeaderAndBitFields)
{
    // A 12-byte core header: width, height, planes and bit count are 16-bit fields, and the
    // palette entries are 3 bytes each.
    QByteArray core("BM");
    PutU32(core, 14 + 12 + 6 + 4);
    PutU32(core, 0);
    PutU32(core, 14 + 12 + 6);
    PutU32(core, 12);
    PutU16(core, 2);
    PutU16(core, 1);
    PutU16(core, 1);
    PutU16(core, 1);
    // Two 3-byte palette entries, then one row of 4 bytes; 0x40 has its second bit set, so pixel 0
    // is index 0 and pixel 1 is index 1.
    core += FromHex("10 20 30 40 50 60") + FromHex("40 00 00 00");
    BMPReader reader;
    Load(reader, core);
    EXPECT_EQ(reader.Width(), 2);
    EXPECT_EQ(reader.BitCount(), 1);
    EXPECT_EQ(reader.Palette()[1].rgbBlue, 0x40);
    EXPECT_EQ(reader.Palette()[1].rgbRed, 0x60);
    EXPECT_EQ(reader.Rows()[0][0], 0x40);

    // 16 bits with 5-6-5 masks.
    const QByteArray masks = FromHex("00 F8 00 00 E0 07 00 00 1F 00 00 00");
    BMPReader fields;
    // With the 40-byte header the masks 0xF800, 0x07E0 and 0x001F stand where a palette would go.
    Load(fields, Bmp(2, 1, 16, masks, FromHex("FF FF 00 00"), BiBitFields));
    EXPECT_EQ(fields.RedBits(), 5);
    EXPECT_EQ(fields.GreenBits(), 6);
    EXPECT_EQ(fields.BlueBits(), 5);
    EXPECT_EQ(fields.GreenShift(), 2);
    // The 16-bit pixel values are kept as they are, not converted.
    EXPECT_EQ(Hex(Row(fields, 0).left(2)), "FF FF");
}

TEST(BMPReader, AlphaIsCopiedPictureRowByPictureRow)
{
    // A top-down 32-bit picture and a bottom-up 8-bit mask of the same size.
    BMPReader picture;
    // A top-down 2 x 2 picture with 8-byte rows, every byte 0x10.
    Load(picture, Bmp(2, -2, 32, QByteArray(), QByteArray(16, '\x10')));
    BMPReader mask;
    // The file rows are 30 40 (the bottom picture row) and then 10 20 (the top).
    Load(mask, Bmp(2, 2, 8, Palette(256, 255), FromHex("30 40 00 00 10 20 00 00")));
    picture.CopyAlphaFrom(mask);
    // The alpha goes into the fourth byte of each 4-byte pixel and is matched by picture row, not
    // memory row: top row alphas 10 and 20, bottom row 30 and 40.
    EXPECT_EQ(Hex(Row(picture, 0)), "10 10 10 10 10 10 10 20");
    EXPECT_EQ(Hex(Row(picture, 1)), "10 10 10 30 10 10 10 40");

    // A mask of another size changes nothing.
    BMPReader small;
    Load(small, Bmp(1, 1, 8, Palette(256, 255), FromHex("FF 00 00 00")));
    picture.CopyAlphaFrom(small);
    EXPECT_EQ(Hex(Row(picture, 0)), "10 10 10 10 10 10 10 20");
}

TEST(BMPReader, SetFormatOverGivenPixels)
{
    std::vector<uint8_t> pixels(2 * 8, 0xAB);
    BMPReader reader;
    // Rows() points into the given buffer, 8 bytes (one 2 x 32-bit row) per row.
    reader.SetFormat(pixels.data(), 2, 2, 32, 0, 0, 0);
    EXPECT_EQ(reader.Rows()[1], pixels.data() + 8);
    EXPECT_EQ(reader.Header().bmiHeader.biCompression, BiRgb);
    // Nonzero channel bit counts select BiBitFields; 3 pixels of 16 bits are 6 bytes, rounded up
    // to a stride of 8.
    reader.SetFormat(nullptr, 3, 1, 16, 5, 6, 5);
    EXPECT_EQ(reader.Header().bmiHeader.biCompression, BiBitFields);
    EXPECT_EQ(reader.RowStride(), 8);
    // Screen depth is taken as 32 bits.
    reader.SetFormat(nullptr, 1, 1, 0, 0, 0, 0);
    EXPECT_EQ(reader.BitCount(), 32);
}

TEST(BMPReader, LoadsFromAFile)
{
    const QString path = MakeTestDir("bmp") + "/p.bmp";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Bmp(1, 1, 24, QByteArray(), FromHex("01 02 03 00")));
    file.close();
    BMPReader reader;
    reader.LoadFromFile(path);
    // 24-bit pixel bytes are kept in file order, so byte 2 of the pixel 01 02 03 is 3.
    EXPECT_EQ(reader.Rows()[0][2], 3);
}

TEST(BMPReader, LongerHeaderFormsReadLikeThePictureReader)
{
    // Ten bits a channel, the masks in the header, not after it.
    const QByteArray masks = FromHex("00 00 F0 3F 00 FC 0F 00 FF 03 00 00");
    // The first pixel is the blue mask 0x000003FF, the second the red mask 0x3FF00000.
    const QByteArray pixels32 = FromHex("FF 03 00 00 00 00 F0 3F");
    for (uint32_t headerSize : {108u, 124u}) {
        SCOPED_TRACE(headerSize);
        const QByteArray fields = BmpWithHeader(headerSize, 2, 1, 32, masks, QByteArray(), pixels32, BiBitFields);
        BMPReader reader;
        Load(reader, fields);
        // The reader keeps the masks from inside the longer header in its palette storage, just as
        // for the 40-byte form.
        EXPECT_EQ(Hex(QByteArray(reinterpret_cast<const char*>(reader.Palette()), 12)), Hex(masks));
        EXPECT_EQ(reader.RedBits(), 10);
        EXPECT_EQ(reader.GreenBits(), 10);
        EXPECT_EQ(reader.BlueBits(), 10);
        EXPECT_EQ(Hex(Row(reader, 0)), Hex(pixels32));
        const QImage picture = DecodeBmp(fields, "fields.bmp");
        EXPECT_EQ(picture.pixel(0, 0), qRgb(0, 0, 255));
        EXPECT_EQ(picture.pixel(1, 0), qRgb(255, 0, 0));

        const QByteArray palette = Palette(256, 0xFF);
        const QByteArray indexed = BmpWithHeader(headerSize, 3, 1, 8, QByteArray(), palette, FromHex("03 01 02 00"), BiRgb);
        BMPReader paletted;
        Load(paletted, indexed);
        const QImage decoded = DecodeBmp(indexed, "indexed.bmp");
        for (int x = 0; x < 3; ++x) {
            // Each index is looked up in the reader's palette, and the colour must equal what
            // DecodeBmp gives for the same pixel.
            const RGBQuad q = paletted.Palette()[paletted.ScanLine(0)[x]];
            EXPECT_EQ(qRgb(q.rgbRed, q.rgbGreen, q.rgbBlue), decoded.pixel(x, 0)) << x;
        }
    }
    // 16 bits with 5-6-5 masks inside a 124-byte header.
    BMPReader fields565;
    Load(fields565, BmpWithHeader(124, 2, 1, 16, FromHex("00 F8 00 00 E0 07 00 00 1F 00 00 00"), QByteArray(),
                                  FromHex("FF FF 00 00"), BiBitFields));
    EXPECT_EQ(fields565.RedBits(), 5);
    EXPECT_EQ(fields565.GreenBits(), 6);
    EXPECT_EQ(fields565.BlueBits(), 5);
}
