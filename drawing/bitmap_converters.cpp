/*
 * Converts Windows bitmap bytes of 32, 24, 16 or 8 bits per pixel into a 24-bit bitmap, or into an
 * 8- or 4-bit bitmap with a palette. CheckSource validates the header and describes the source,
 * PixelOf decodes each pixel to a colour, and OutputHeader reuses the source header with the
 * output's depth and sizes. For paletted output, the drawing's colour list fills the palette's top
 * entries, and each pixel takes the nearest entry by squared RGB distance. The Bmp entry points
 * read TempBitmapFile and write ConvertedBitmapFile. These names are set by SetBitmapScratchFolder
 * or, when either is empty, from the program's temporary folder.
 */
#include "drawing/bitmap_converters.h"

#include "data/drawing_colors.h"
#include "data/folders.h"
#include "data/program_state.h"
#include "platform/bmp_file.h"
#include "platform/errors.h"
#include "platform/picture_file.h"
#include "platform/picture_memory.h"
#include "platform/rounding.h"

#include <QtEndian>
#include <algorithm>

// The input path read by every Bmp entry point; ConvertedBitmapFile below is the output they
// write.
QString TempBitmapFile;
QString ConvertedBitmapFile;

namespace {

constexpr int HeaderSize = BitmapFileHeaderSize + BitmapInfoHeaderSize;
constexpr int BitFieldsCompression = 3;
constexpr int NoCompression = 0;
// The starting best distance in NearestPaletteEntry. Squared distances reach 3 × 255² = 195075, so
// a colour with no entry nearer than 30000 gets entry 0.
constexpr int FarDistance = 30000;
// An 8-bit source's palette is always read into this many entries, so any pixel byte indexes it.
constexpr int SourcePaletteEntries = 256;

// Offsets of the header fields.
constexpr int bfSize = 2, bfOffBits = 10, biSize = 14, biWidth = 18, biHeight = 22, biPlanes = 26, biBitCount = 28,
              biCompression = 30, biSizeImage = 34, biClrUsed = 46, biClrImportant = 50;

// BMP fields are little-endian. These helpers read and write without bounds checks, so the byte
// count is checked before they are used.
int32_t Get32(const QByteArray& b, int at)
{
    return qFromLittleEndian<int32_t>(b.constData() + at);
}

uint16_t Get16(const QByteArray& b, int at)
{
    return qFromLittleEndian<uint16_t>(b.constData() + at);
}

void Put32(QByteArray& b, int at, int32_t v)
{
    qToLittleEndian<int32_t>(v, b.data() + at);
}

void Put16(QByteArray& b, int at, uint16_t v)
{
    qToLittleEndian<uint16_t>(v, b.data() + at);
}

// Row sizes fit an int: the picture size was checked first.
int RowBytes(int width, int bits)
{
    return int(BitmapRowBytes(width, bits));
}

// What the checked header of a source says.
struct Source {
    int width = 0;
    // The absolute value of the header height. A negative height, whose rows run top down, keeps
    // its sign in the copied output header.
    int rows = 0;
    int bits = 0;
    // Byte offset of the first pixel row from the start of the file.
    int offset = 0;
    // Bytes per source row as RowBytes gives them, used to step from row to row.
    int rowBytes = 0;
    QList<BgrColor> palette; // 8-bit sources
};

Source CheckSource(const QByteArray& bytes, int expectedBits, const QString& name)
{
    auto fail = [&](const QString& what) { return FormatError(name + ": " + what); };
    // The checks run in order, and the first failure throws a FormatError naming the file.
    if (bytes.size() < HeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
        throw fail("not a bitmap");
    if (Get32(bytes, biSize) != BitmapInfoHeaderSize)
        throw fail("unsupported bitmap header");
    Source s;
    s.bits = Get16(bytes, biBitCount);
    if (s.bits != expectedBits)
        throw fail(QString("expected %1 bits per pixel, found %2").arg(expectedBits).arg(s.bits));
    const int compression = Get32(bytes, biCompression);
    // Bit-field compression is let through only for 16 and 32 bits.
    const bool bitFields = compression == BitFieldsCompression && (s.bits == 16 || s.bits == 32);
    if (compression != NoCompression && !bitFields)
        throw fail("compressed bitmap");
    if (Get16(bytes, biPlanes) != 1)
        throw fail("bad plane count");
    const int32_t width = Get32(bytes, biWidth), height = Get32(bytes, biHeight);
    // INT32_MIN is refused because its absolute value does not fit an int32_t.
    if (width <= 0 || height == 0 || height == INT32_MIN)
        throw fail("bad picture size");
    s.width = width;
    s.rows = std::abs(height);
    // The size limit is checked before RowBytes is computed, so the row size fits an int.
    if (!PictureSizeAllowed(s.width, s.rows))
        throw PictureTooLargeError(s.width, s.rows);
    s.offset = Get32(bytes, bfOffBits);
    s.rowBytes = RowBytes(s.width, s.bits);
    // The end of the pixel data is computed in 64 bits, so large row counts cannot wrap before the
    // comparison.
    if (s.offset < HeaderSize || int64_t(s.offset) + int64_t(s.rowBytes) * s.rows > bytes.size())
        throw fail("pixel data missing");
    if (s.bits == 8) {
        // The palette lies between the header (and any masks) and the pixels.
        const int entries = std::min(SourcePaletteEntries, (s.offset - HeaderSize) / 4);
        s.palette.fill(0, SourcePaletteEntries);
        for (int i = 0; i < entries; ++i) {
            const uchar* e = reinterpret_cast<const uchar*>(bytes.constData()) + HeaderSize + 4 * i;
            // Each stored entry is blue, green, red, then a reserved byte.
            s.palette[i] = MakeColor(e[2], e[1], e[0]);
        }
    }
    return s;
}

// A 5-bit channel value as 8 bits.
int Widen5(int v)
{
    // Scales 0..31 to 0..255: 31 gives 255, and 16 gives Round(131.6) = 132.
    return Round(v * 255.0 / 31.0);
}

// The colour of pixel x of a source row.
inline BgrColor PixelOf(const Source& s, const uchar* row, int x)
{
    switch (s.bits) {
    case 32:
    case 24: {
        // 32-bit pixels are read like 24-bit ones, with their fourth byte skipped.
        const uchar* p = row + x * (s.bits / 8);
        return MakeColor(p[2], p[1], p[0]);
    }
    case 16: {
        // The pixel is a little-endian 16-bit word: blue in bits 0-4, green in bits 5-9 split
        // across both bytes, red in bits 10-14. Word 0x7C1F (low 0x1F, high 0x7C) gives red 31,
        // green 0, blue 31.
        const int low = row[2 * x], high = row[2 * x + 1];
        const int blue = low & 31;
        const int green = (low >> 5) | ((high & 3) << 3);
        // The top bit of a 5-5-5 pixel is unused.
        const int red = (high >> 2) & 31;
        return MakeColor(Widen5(red), Widen5(green), Widen5(blue));
    }
    default:
        // 8-bit pixels index the 256-entry palette, so no byte falls outside it.
        return s.palette[row[x]];
    }
}

// The source's header with the depth, sizes and colour counts of the output.
QByteArray OutputHeader(const QByteArray& source, int bits, int paletteEntries, int imageBytes)
{
    // The copy keeps the source's width, height and resolution fields; only the fields set below
    // change.
    QByteArray out = source.left(HeaderSize);
    // The pixels follow the palette: 1024 palette bytes at 8 bits, 64 at 4 bits and none at 24
    // bits.
    const int offset = HeaderSize + 4 * paletteEntries;
    out[0] = 'B';
    out[1] = 'M';
    Put32(out, bfSize, offset + imageBytes);
    Put32(out, bfOffBits, offset);
    Put16(out, biBitCount, uint16_t(bits));
    Put32(out, biCompression, NoCompression);
    Put32(out, biSizeImage, imageBytes);
    // The source's colour counts describe its own palette. The palette written here is full
    // for its depth (or absent at 24 bits), which a count of 0 says; a smaller count copied
    // from the source would make readers take the drawing's colours, at the palette's end,
    // for indexes beyond it.
    Put32(out, biClrUsed, 0);
    Put32(out, biClrImportant, 0);
    return out;
}

// The scratch names default to the program's private temporary folder.
void EnsureScratchNames()
{
    // The existing names are kept only when both are set; otherwise both are replaced.
    if (!TempBitmapFile.isEmpty() && !ConvertedBitmapFile.isEmpty())
        return;
    // Throws when the names are missing and no temporary folder is known either.
    if (State().folders.temp.isEmpty())
        throw ProgramError("No temporary folder for the bitmap conversion");
    SetBitmapScratchFolder(State().folders.temp);
}

void ConvertFileTo24(int bits)
{
    EnsureScratchNames();
    const QByteArray source = ReadPictureBytes(TempBitmapFile);
    WritePictureBytes(ConvertedBitmapFile, ConvertBitmapTo24(source, bits, TempBitmapFile));
}

void ConvertFileToPalette(int bits, int outputBits, int Drawingnr)
{
    EnsureScratchNames();
    const QByteArray source = ReadPictureBytes(TempBitmapFile);
    int start = 0;
    // start receives the first palette entry to search, one below the drawing's colours.
    const QList<BgrColor> palette = PaletteOfColorList(DrawingColorList(Drawingnr), 1 << outputBits, start);
    WritePictureBytes(ConvertedBitmapFile,
                      ConvertBitmapToPalette(source, bits, outputBits, palette, start, TempBitmapFile));
}

}  // namespace

void SetBitmapScratchFolder(const QString& Folder)
{
    // Folder is joined without a separator, so it must already end in one.
    TempBitmapFile = Folder + "print~.bmp";
    ConvertedBitmapFile = Folder + "print2~.bmp";
}

QList<BgrColor> PaletteOfColorList(const QStringList& List, int Entries, int& SearchStart)
{
    // Entries not filled from the list stay 0.
    QList<BgrColor> palette(Entries, 0);
    for (int i = 0; i < Entries && i < List.size(); ++i)
        palette[Entries - 1 - i] = List[i].toInt();
    // The search starts one entry below the list, at an entry left 0, so that entry is a candidate
    // too. For 16 entries and 5 colours, the list fills entries 15 down to 11 and the search
    // starts at 10. A list of 15 or more colours gives 0.
    SearchStart = std::max<qsizetype>(0, Entries - 1 - List.size());
    return palette;
}

int NearestPaletteEntry(const QList<BgrColor>& Palette, int SearchStart, BgrColor Colour)
{
    int best = FarDistance, chosen = 0;
    for (int e = SearchStart; e < Palette.size(); ++e) {
        const int dr = RedOf(Palette[e]) - RedOf(Colour);
        const int dg = GreenOf(Palette[e]) - GreenOf(Colour);
        const int db = BlueOf(Palette[e]) - BlueOf(Colour);
        const int d = dr * dr + dg * dg + db * db;
        // Strict less-than keeps the lowest-numbered entry among equally near ones.
        if (d < best) {
            best = d;
            chosen = e;
        }
    }
    return chosen;
}

QByteArray ConvertBitmapTo24(const QByteArray& SourceBytes, int SourceBits, const QString& name)
{
    const Source s = CheckSource(SourceBytes, SourceBits, name);
    const int outRow = RowBytes(s.width, 24);
    QByteArray out = OutputHeader(SourceBytes, 24, 0, outRow * s.rows);
    // Resizing fills the new bytes with zeros, so the padding at the end of each row is zero.
    out.resize(HeaderSize + qsizetype(outRow) * s.rows, '\0');
    for (int r = 0; r < s.rows; ++r) {
        // Rows are converted in stored order, so the copied header's row direction still matches
        // them.
        const uchar* in = reinterpret_cast<const uchar*>(SourceBytes.constData()) + s.offset + qsizetype(r) * s.rowBytes;
        uchar* o = reinterpret_cast<uchar*>(out.data()) + HeaderSize + qsizetype(r) * outRow;
        for (int x = 0; x < s.width; ++x) {
            const BgrColor c = PixelOf(s, in, x);
            o[3 * x] = uchar(BlueOf(c));
            o[3 * x + 1] = uchar(GreenOf(c));
            o[3 * x + 2] = uchar(RedOf(c));
        }
    }
    return out;
}

QByteArray ConvertBitmapToPalette(const QByteArray& SourceBytes, int SourceBits, int OutputBits,
                                  const QList<BgrColor>& Palette, int SearchStart, const QString& name)
{
    // Only 8-bit and 4-bit paletted output is made.
    if (OutputBits != 8 && OutputBits != 4)
        throw ProgramError(QString("No bitmap of %1 bits per pixel is made").arg(OutputBits));
    const Source s = CheckSource(SourceBytes, SourceBits, name);
    const int entries = 1 << OutputBits;
    const int outRow = RowBytes(s.width, OutputBits);
    const int paletteBytes = 4 * entries;
    QByteArray out = OutputHeader(SourceBytes, OutputBits, entries, outRow * s.rows);
    out.resize(HeaderSize + paletteBytes + qsizetype(outRow) * s.rows, '\0');
    uchar* base = reinterpret_cast<uchar*>(out.data());
    for (int e = 0; e < entries; ++e) {
        // A Palette shorter than the output's entry count is padded with 0.
        const BgrColor c = e < Palette.size() ? Palette[e] : 0;
        uchar* p = base + HeaderSize + 4 * e;
        p[0] = uchar(BlueOf(c));
        p[1] = uchar(GreenOf(c));
        p[2] = uchar(RedOf(c));
        // The reserved byte of each palette entry.
        p[3] = 0;
    }
    // A drawing has few colours: remember the last pixel's answer.
    BgrColor lastColour = -1;
    int lastEntry = 0;
    for (int r = 0; r < s.rows; ++r) {
        const uchar* in = reinterpret_cast<const uchar*>(SourceBytes.constData()) + s.offset + qsizetype(r) * s.rowBytes;
        uchar* o = base + HeaderSize + paletteBytes + qsizetype(r) * outRow;
        for (int x = 0; x < s.width; ++x) {
            const BgrColor c = PixelOf(s, in, x);
            if (c != lastColour) {
                lastColour = c;
                lastEntry = NearestPaletteEntry(Palette, SearchStart, c);
            }
            // At 4 bits two pixels share a byte, with the even pixel in the high nibble: entries 3
            // then 10 give 0x3A. The even write clears the low nibble before the odd pixel ORs
            // into it.
            if (OutputBits == 8)
                o[x] = uchar(lastEntry);
            else if (x % 2 == 0)
                o[x / 2] = uchar(lastEntry << 4);
            else
                o[x / 2] |= uchar(lastEntry & 0x0F);
        }
    }
    return out;
}

// Each entry point converts TempBitmapFile into ConvertedBitmapFile. The source depth must match
// the one in the function's name, or CheckSource throws.
void Bmp32To24() { ConvertFileTo24(32); }
void Bmp16To24() { ConvertFileTo24(16); }
void Bmp8To24() { ConvertFileTo24(8); }
// The paletted conversions take their palette from the colour list of drawing Drawingnr.
void Bmp8To8(int Drawingnr) { ConvertFileToPalette(8, 8, Drawingnr); }
void Bmp24To8(int Drawingnr) { ConvertFileToPalette(24, 8, Drawingnr); }
void Bmp32To8(int Drawingnr) { ConvertFileToPalette(32, 8, Drawingnr); }
void Bmp16To8(int Drawingnr) { ConvertFileToPalette(16, 8, Drawingnr); }
void Bmp16To4(int Drawingnr) { ConvertFileToPalette(16, 4, Drawingnr); }
void Bmp24To4(int Drawingnr) { ConvertFileToPalette(24, 4, Drawingnr); }
void Bmp32To4(int Drawingnr) { ConvertFileToPalette(32, 4, Drawingnr); }
