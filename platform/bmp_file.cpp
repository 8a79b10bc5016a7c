/*
 * Converts between Windows bitmap bytes and QImage. DecodeBmp reads every header field through a
 * Reader whose range checks turn short or inconsistent files into FormatError. It then builds the
 * palette or the 32-bit channel masks and copies the rows into the picture, turning bottom-up
 * storage upright. EncodeBmp first brings the picture into an indexed form (IndexedPicture) or
 * into RGB32 and computes the whole file size. It then writes the headers, the palette and the
 * padded rows bottom-up into one zeroed array. LoadBmp and SaveBmp add only the file reading and
 * writing.
 */
#include "platform/bmp_file.h"

#include "platform/errors.h"
#include "platform/picture_file.h"
#include "platform/picture_memory.h"

#include <QHash>
#include <QtEndian>
#include <bit>
#include <cstring>

namespace {

// The two accepted values of the header's compression field are 0 (uncompressed) and 3 (bit
// fields).
constexpr int FileHeaderSize = BitmapFileHeaderSize;
constexpr int InfoHeaderSize = BitmapInfoHeaderSize;
constexpr uint32_t CompressionNone = 0;
constexpr uint32_t CompressionBitFields = 3;

// The depths a bitmap is read and written in.
bool IsBitmapDepth(int bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
}

// Little-endian reads from the file's bytes. Each read checks its range with need first, so a
// header that points outside the file fails with a FormatError naming the file instead of reading
// past the array.
class Reader {
public:
    Reader(const QByteArray& bytes, const QString& name) : bytes_(bytes), name_(name) {}
    uint32_t u32(int64_t at) const
    {
        need(at, 4);
        const uchar* p = data() + at;
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    int32_t i32(int64_t at) const { return int32_t(u32(at)); }
    uint16_t u16(int64_t at) const
    {
        need(at, 2);
        const uchar* p = data() + at;
        return uint16_t(p[0] | p[1] << 8);
    }
    const uchar* data() const { return reinterpret_cast<const uchar*>(bytes_.constData()); }
    void need(int64_t at, int64_t count) const
    {
        // The checks are done in 64 bits, so a 32-bit offset from the header plus a count cannot
        // wrap around and pass.
        if (at < 0 || count < 0 || at + count > bytes_.size())
            fail("the file is shorter than its header says");
    }
    [[noreturn]] void fail(const QString& what) const
    {
        throw FormatError("Not a readable bitmap (" + what + "): " + name_);
    }

private:
    // This is a reference, so a Reader must not outlive the byte array it was built on.
    const QByteArray& bytes_;
    QString name_;
};

// One channel of a 32-bit bit-field pixel, scaled to 8 bits.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;
    explicit Channel(uint32_t m) : mask(m)
    {
        if (m == 0)
            return;
        shift = std::countr_zero(m);
        bits = std::popcount(m >> shift);
    }
    int value(uint32_t pixel) const
    {
        // A zero mask gives a channel that always reads 0.
        if (bits == 0)
            return 0;
        const uint32_t v = (pixel & mask) >> shift;
        // A full 32-bit mask would make 1u << 32 undefined, so that case takes the all-ones
        // maximum directly.
        const uint32_t max = bits >= 32 ? 0xFFFFFFFFu : ((1u << bits) - 1);
        // Scales with rounding to 0..255. For a 5-bit channel (max 31), v = 16 gives (4080 + 15) /
        // 31 = 132, and v = 31 gives 255.
        return int((uint64_t(v) * 255 + max / 2) / max);
    }
};

void Put16(QByteArray& out, int at, uint16_t v) { qToLittleEndian(v, out.data() + at); }
void Put32(QByteArray& out, int at, uint32_t v) { qToLittleEndian(v, out.data() + at); }

// An indexed picture of at most 2^bits colours, keeping the indices of an indexed picture.
QImage IndexedPicture(const QImage& picture, int bits)
{
    // The limit is 2, 16 or 256 colours for depths of 1, 4 or 8 bits.
    const int limit = 1 << bits;
    QImage indexed = picture;
    // One-bit pictures are widened to Indexed8 so that the index scan below can read one byte per
    // pixel.
    if (picture.format() == QImage::Format_Mono || picture.format() == QImage::Format_MonoLSB)
        indexed = picture.convertToFormat(QImage::Format_Indexed8);
    // An indexed picture keeps its own palette order; each index must fit both the depth and the
    // picture's colour table.
    if (indexed.format() == QImage::Format_Indexed8) {
        for (int y = 0; y < indexed.height(); ++y) {
            const uchar* row = indexed.constScanLine(y);
            for (int x = 0; x < indexed.width(); ++x)
                if (row[x] >= limit || row[x] >= indexed.colorCount())
                    throw FormatError(QString("The picture uses colour index %1, more than a %2-bit bitmap holds").arg(row[x]).arg(bits));
        }
        return indexed;
    }
    // Any other picture gets a palette in order of first appearance. At 1 bit, the third distinct
    // colour throws.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QImage out = NewPicture(rgb.width(), rgb.height(), QImage::Format_Indexed8);
    QList<QRgb> table;
    QHash<QRgb, int> index;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* row = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            // Alpha is forced to opaque so that the hash only ever compares RGB values.
            const QRgb c = in[x] | 0xFF000000u;
            auto it = index.constFind(c);
            if (it == index.constEnd()) {
                if (table.size() >= limit)
                    throw FormatError(QString("The picture has more colours than a %1-bit bitmap holds").arg(bits));
                it = index.insert(c, int(table.size()));
                table.append(c);
            }
            row[x] = uchar(*it);
        }
    }
    out.setColorTable(table);
    return out;
}

}  // namespace

QImage DecodeBmp(const QByteArray& bytes, const QString& name)
{
    const Reader in(bytes, name);
    // All 54 header bytes are checked at once, so the fixed-offset reads below need no separate
    // failures.
    in.need(0, FileHeaderSize + InfoHeaderSize);
    if (bytes[0] != 'B' || bytes[1] != 'M')
        in.fail("no bitmap signature");
    // These are the standard offsets: pixel data at 10, info header size at 14, width 18, height
    // 22, planes 26, depth 28, compression 30 and colours used 46.
    const uint32_t pixelOffset = in.u32(10);
    const uint32_t headerSize = in.u32(14);
    if (headerSize < uint32_t(InfoHeaderSize))
        in.fail("unsupported header");
    const int32_t width = in.i32(18);
    const int32_t rawHeight = in.i32(22);
    const uint16_t planes = in.u16(26);
    const uint16_t bits = in.u16(28);
    const uint32_t compression = in.u32(30);
    const uint32_t colorsUsed = in.u32(46);
    // A negative height means rows are stored top-down. INT32_MIN is refused because negating it
    // overflows.
    if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN)
        in.fail("bad size");
    if (planes != 1)
        in.fail("bad plane count");
    if (!IsBitmapDepth(bits))
        in.fail(QString("unsupported depth of %1 bits").arg(bits));
    // Bit fields are accepted only at 32 bits; at every other depth only uncompressed data is
    // read.
    const bool bitFields = compression == CompressionBitFields && bits == 32;
    if (compression != CompressionNone && !bitFields)
        in.fail("compressed bitmaps are not supported");
    const bool topDown = rawHeight < 0;
    const int height = topDown ? -rawHeight : rawHeight;
    // The size is checked before NewPicture allocates anything.
    if (!PictureSizeAllowed(width, height))
        throw PictureTooLargeError(width, height);

    // For example, width 10 at 4 bits is 40 bits, padded to two 32-bit words, which is 8 bytes per
    // row. All rows must lie inside the file.
    const int64_t stride = BitmapRowBytes(width, bits);
    in.need(pixelOffset, stride * height);

    const bool indexed = bits <= 8;
    QImage picture = NewPicture(width, height, indexed ? QImage::Format_Indexed8 : QImage::Format_RGB32);
    const int64_t paletteAt = BitmapPaletteOffset(headerSize);
    if (indexed) {
        const uint32_t full = 1u << bits;
        // A count of 0 means a full palette. For example, 8 bits with colorsUsed 16 reads 16
        // entries and leaves the other 240 black.
        const uint32_t count = colorsUsed == 0 ? full : colorsUsed;
        if (count > full)
            in.fail("palette larger than the depth allows");
        in.need(paletteAt, int64_t(count) * 4);
        // Indices beyond the stored palette show black.
        QList<QRgb> table(full, qRgb(0, 0, 0));
        for (uint32_t i = 0; i < count; ++i) {
            const uchar* e = in.data() + paletteAt + i * 4;
            // Palette entries are stored blue, green, red, then an unused byte.
            table[i] = qRgb(e[2], e[1], e[0]);
        }
        picture.setColorTable(table);
    }
    // Plain 32-bit pixels are stored as blue, green, red, unused bytes, which read little-endian
    // as 0x00RRGGBB; hence these default masks.
    Channel red(0x00FF0000), green(0x0000FF00), blue(0x000000FF);
    if (bitFields) {
        const int64_t masksAt = BitmapMasksOffset(headerSize);
        red = Channel(in.u32(masksAt));
        green = Channel(in.u32(masksAt + 4));
        blue = Channel(in.u32(masksAt + 8));
    }

    for (int row = 0; row < height; ++row) {
        // In a bottom-up file, the last stored row is the picture's top row.
        const uchar* src = in.data() + pixelOffset + stride * (topDown ? row : height - 1 - row);
        if (indexed) {
            uchar* dst = picture.scanLine(row);
            const int perByte = 8 / bits;
            const int mask = (1 << bits) - 1;
            for (int x = 0; x < width; ++x) {
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 takes shift 4 (the
                // high nibble) and x = 1 takes shift 0.
                const int shift = 8 - bits * (x % perByte + 1);
                dst[x] = uchar((src[x / perByte] >> shift) & mask);
            }
            continue;
        }
        QRgb* dst = reinterpret_cast<QRgb*>(picture.scanLine(row));
        if (bits == 24) {
            for (int x = 0; x < width; ++x)
                dst[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
        } else {
            for (int x = 0; x < width; ++x) {
                const uint32_t p = qFromLittleEndian<uint32_t>(src + 4 * x);
                dst[x] = qRgb(red.value(p), green.value(p), blue.value(p));
            }
        }
    }
    return picture;
}

// The path doubles as the name in error messages.
QImage LoadBmp(const QString& path)
{
    return DecodeBmp(ReadPictureBytes(path), path);
}

QByteArray EncodeBmp(const QImage& picture, int bitsPerPixel)
{
    const int bits = bitsPerPixel;
    if (!IsBitmapDepth(bits))
        throw FormatError(QString("A bitmap cannot have %1 bits per pixel").arg(bits));
    if (picture.isNull())
        throw FormatError("An empty picture cannot be written as a bitmap");
    const int width = picture.width(), height = picture.height();
    const bool indexed = bits <= 8;
    const QImage source = indexed ? IndexedPicture(picture, bits) : picture.convertToFormat(QImage::Format_RGB32);
    // The palette is capped at the depth. An Indexed8 picture with 256 table entries written at 1
    // bit stores 2 entries; its indices were already checked to be below 2.
    const int paletteCount = indexed ? std::min<int>(source.colorCount(), 1 << bits) : 0;
    const int64_t stride = BitmapRowBytes(width, bits);
    // For example, 8 bits with a full palette gives 14 + 40 + 1024 = 1078.
    const int64_t pixelOffset = FileHeaderSize + InfoHeaderSize + 4 * paletteCount;
    const int64_t total = pixelOffset + stride * height;
    // The total goes into the 32-bit file size field at offset 2.
    if (total > int64_t(INT32_MAX))
        throw PictureTooLargeError(width, height);

    // The array starts zeroed. This leaves row padding and the palette's fourth bytes at 0, and
    // the indexed packing below relies on it because it ORs bits in.
    QByteArray out(qsizetype(total), '\0');
    out[0] = 'B';
    out[1] = 'M';
    Put32(out, 2, uint32_t(total));
    Put32(out, 10, uint32_t(pixelOffset));
    Put32(out, 14, InfoHeaderSize);
    Put32(out, 18, uint32_t(width));
    Put32(out, 22, uint32_t(height));  // positive: rows stored bottom-up
    Put16(out, 26, 1);
    Put16(out, 28, uint16_t(bits));
    Put32(out, 30, CompressionNone);
    // The image size field is the padded rows times the height.
    Put32(out, 34, uint32_t(stride * height));
    Put32(out, 38, PictureDotsPerMeter);
    Put32(out, 42, PictureDotsPerMeter);
    // A full palette is written as a count of 0; only indexed depths have one.
    Put32(out, 46, uint32_t(indexed && paletteCount == (1 << bits) ? 0 : paletteCount));
    for (int i = 0; i < paletteCount; ++i) {
        const QRgb c = source.color(i);
        uchar* e = reinterpret_cast<uchar*>(out.data()) + FileHeaderSize + InfoHeaderSize + 4 * i;
        e[0] = uchar(qBlue(c));
        e[1] = uchar(qGreen(c));
        e[2] = uchar(qRed(c));
    }
    for (int row = 0; row < height; ++row) {
        // Picture row 0 goes to the last stored row, matching the positive height.
        uchar* dst = reinterpret_cast<uchar*>(out.data()) + pixelOffset + stride * (height - 1 - row);
        if (indexed) {
            const uchar* src = source.constScanLine(row);
            const int perByte = 8 / bits;
            for (int x = 0; x < width; ++x)
                dst[x / perByte] |= uchar(src[x] << (8 - bits * (x % perByte + 1)));
            continue;
        }
        const QRgb* src = reinterpret_cast<const QRgb*>(source.constScanLine(row));
        // Three bytes per pixel at 24 bits, four at 32 bits, where the fourth byte stays 0.
        const int step = bits / 8;
        for (int x = 0; x < width; ++x) {
            dst[step * x] = uchar(qBlue(src[x]));
            dst[step * x + 1] = uchar(qGreen(src[x]));
            dst[step * x + 2] = uchar(qRed(src[x]));
        }
    }
    return out;
}

void SaveBmp(const QImage& picture, const QString& path, int bitsPerPixel)
{
    WritePictureBytes(path, EncodeBmp(picture, bitsPerPixel));
}
