/*
 * Loads an uncompressed, bit-field or run-length-encoded BMP picture from a file or stream into
 * memory rows and gives access to them. LoadFromStream parses the file header and either a
 * 40-byte-or-longer info header or the 12-byte core header, reads the palette and colour masks,
 * then checks format, dimensions and the bytes available. SetBitmapInfo then fixes palette alpha
 * and calls SetFormat to size and allocate the rows. Pixels are read straight into the rows or
 * decoded from run-length data. ScanLine hides the stored row order. CountColors counts distinct
 * colours and may pack an indexed palette, rewriting the pixels.
 */
#include "swf/bmp_reader.h"

#include "platform/bmp_file.h"
#include "platform/errors.h"

#include <QFile>
#include <QIODevice>
#include <algorithm>
#include <cstdlib>

namespace {

constexpr int FileHeaderSize = BitmapFileHeaderSize;
constexpr uint32_t InfoHeaderSize = BitmapInfoHeaderSize;
constexpr uint32_t CoreHeaderSize = 12;
constexpr int HeadBytes = FileHeaderSize + int(InfoHeaderSize);
constexpr int CorePaletteAt = FileHeaderSize + int(CoreHeaderSize);
constexpr int CoreEntryBytes = 3;
constexpr int EntryBytes = 4;
constexpr int MaskWords = 3; // red, green and blue
// MaxImageBytes caps the pixel memory at 2^30 bytes.
constexpr int32_t MaxDimension = 32767;
constexpr int64_t MaxImageBytes = int64_t(1) << 30;
// With 255 per code, the amount of run-length data bounds the size of picture it can describe.
constexpr int64_t RunReach = 255; // pixels or rows one code of run-length data goes on by at most
constexpr uint16_t ScreenBitCount = 32;  // the depth taken for "the screen's depth"

uint16_t U16(const QByteArray& b, int at)
{
    // Little-endian 16-bit read; the byte casts keep sign extension of char out of the result.
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

uint32_t U32(const QByteArray& b, int at)
{
    return uint32_t(U16(b, at)) | uint32_t(U16(b, at + 2)) << 16;
}

bool KnownBitCount(int bitCount)
{
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
}

// Bits from the lowest to the highest set bit of a mask.
uint8_t MaskBits(uint32_t mask)
{
    // Example: 0xF800 spans bits 11 to 15, giving 5, and 0x07E0 gives 6. A zero mask returns 0
    // before the loops, which would otherwise never find a set bit.
    if (mask == 0)
        return 0;
    int low = 0;
    while (!(mask & (1u << low)))
        ++low;
    int high = 31;
    while (!(mask & (1u << high)))
        --high;
    return uint8_t(high - low + 1);
}

uint32_t LowMask(int bits)
{
    // Shifting by 32 is undefined, so a full width returns all ones directly.
    return bits >= 32 ? 0xFFFFFFFFu : (uint32_t(1) << bits) - 1;
}

// The four bytes at at as a palette entry (blue, green, red, reserved); a colour mask is
// stored the same way, as a little-endian word.
RGBQuad QuadAt(const QByteArray& bytes, int at)
{
    // Bytes past the end of the array read as 0, so a short palette gives zero entries.
    const auto byte = [&](int k) { return at + k < bytes.size() ? uint8_t(bytes[at + k]) : uint8_t(0); };
    return RGBQuad{byte(0), byte(1), byte(2), byte(3)};
}

// Refuses dimensions outside what the reader takes, before anything is computed from them.
void CheckDimensions(int32_t width, int32_t height)
{
    // In 64 bits, so that a height of -2^31 (which has no positive int) is refused, not negated.
    if (width <= 0 || width > MaxDimension || height == 0 || std::abs(int64_t(height)) > MaxDimension)
        throw FormatError(QStringLiteral("A bitmap of %1 x %2 pixels cannot be read").arg(width).arg(height));
}

// count bytes of the stream from at on (relative to start), zeros where the stream has none.
QByteArray BytesAt(QIODevice* stream, qint64 start, int64_t at, int count, const QString& name)
{
    // Reads only when the position lies inside the stream; the result is padded with zeros to
    // count bytes, so callers can always index count bytes.
    QByteArray bytes;
    if (start + at < stream->size()) {
        if (!stream->seek(start + at))
            throw IoError(name, QStringLiteral("Cannot move to byte %1 of the bitmap").arg(at));
        bytes = stream->read(count);
    }
    return bytes + QByteArray(count - int(std::max<qsizetype>(bytes.size(), 0)), '\0');
}

QString StreamName(QIODevice* stream)
{
    if (auto* file = qobject_cast<QFile*>(stream))
        return file->fileName();
    return QStringLiteral("(bitmap stream)");
}

}  // namespace

BMPReader::BMPReader() = default;

int BMPReader::PaletteSize() const
{
    // Only 1, 4 and 8 bits per pixel have a palette. biClrUsed counts only from 1 to one below the
    // full size: an 8-bit image with 16 gives 16, with 0 or 300 gives 256.
    if (BitCount() == 0 || BitCount() > 8)
        return 0;
    const int full = 1 << BitCount();
    const uint32_t used = header_.bmiHeader.biClrUsed;
    return used > 0 && used < uint32_t(full) ? int(used) : full;
}

uint8_t* BMPReader::ScanLine(int y) const
{
    // Positive height means rows are stored bottom-up: with 10 rows, y 0 is stored row 9. Negative
    // height stores them top-down.
    const int row = Height() > 0 ? rowCount_ - 1 - y : y;
    return rows_.at(size_t(row));
}

uint32_t BMPReader::maskWord(int index) const
{
    const RGBQuad& q = header_.bmiColors[index];
    // Mask words share the palette storage, packed little-endian from blue, green, red and
    // reserved.
    return uint32_t(q.rgbBlue) | uint32_t(q.rgbGreen) << 8 | uint32_t(q.rgbRed) << 16 | uint32_t(q.rgbReserved) << 24;
}

void BMPReader::setMaskWord(int index, uint32_t value)
{
    RGBQuad& q = header_.bmiColors[index];
    q.rgbBlue = uint8_t(value);
    q.rgbGreen = uint8_t(value >> 8);
    q.rgbRed = uint8_t(value >> 16);
    q.rgbReserved = uint8_t(value >> 24);
}

void BMPReader::SetFormat(uint8_t* Pixels, int32_t Width, int32_t Height, uint16_t BitCount, uint8_t RedBits,
                           uint8_t GreenBits, uint8_t BlueBits)
{
    // A bit count of 0 stands for 32 bits with 8 bits per channel.
    if (BitCount == 0) {
        BitCount = ScreenBitCount;
        RedBits = GreenBits = BlueBits = 8;
    }
    if (!KnownBitCount(BitCount))
        throw FormatError(QStringLiteral("Bitmaps of %1 bits per pixel are not supported").arg(BitCount));
    CheckDimensions(Width, Height);

    // Any channel widths given select bit fields, otherwise plain RGB; 16 and 32 bits then get
    // default 5-5-5 and 8-8-8 widths.
    const bool channelsGiven = RedBits || GreenBits || BlueBits;
    BitmapInfoHeader& h = header_.bmiHeader;
    h.biCompression = channelsGiven ? BiBitFields : BiRgb;
    if (!channelsGiven && BitCount == 16)
        RedBits = GreenBits = BlueBits = 5;
    if (!channelsGiven && BitCount == 32)
        RedBits = GreenBits = BlueBits = 8;
    if (BitCount == 16 || BitCount == 32) {
        // Channels are packed upward from blue. Example 5-6-5: blue 0x1F, green 0x7E0, red 0xF800.
        const uint32_t blue = LowMask(BlueBits);
        const uint32_t green = LowMask(BlueBits + GreenBits) & ~blue;
        const uint32_t red = LowMask(BlueBits + GreenBits + RedBits) & ~(green | blue);
        setMaskWord(0, red);
        setMaskWord(1, green);
        setMaskWord(2, blue);
    }
    // With no caller buffer and an unchanged format, the current pixels are kept. Only the
    // compression and mask words above are rewritten.
    if (!Pixels && pixels_ && Width == h.biWidth && Height == h.biHeight && BitCount == h.biBitCount &&
        RedBits == redBits_ && GreenBits == greenBits_ && BlueBits == blueBits_)
        return;

    h.biWidth = Width;
    h.biHeight = Height;
    h.biBitCount = BitCount;
    redBits_ = RedBits;
    greenBits_ = GreenBits;
    blueBits_ = BlueBits;
    // Channels narrower than 8 bits get the shift that would bring them up to 8 bits.
    redShift_ = RedBits >= 8 ? 0 : uint8_t(8 - RedBits);
    greenShift_ = GreenBits >= 8 ? 0 : uint8_t(8 - GreenBits);
    blueShift_ = BlueBits >= 8 ? 0 : uint8_t(8 - BlueBits);
    redPosition_ = RedBits;
    redGreenPosition_ = uint8_t(RedBits + GreenBits);

    rowCount_ = std::abs(Height);
    // Rows are padded to whole 4-byte words. Example: width 3 at 24 bits uses 9 bytes, so the
    // stride is 12 and the padding 3.
    const int64_t usedBytes = (int64_t(Width) * BitCount + 7) / 8;
    rowStride_ = int((usedBytes * 8 + 31) / 32 * 4);
    rowPadding_ = int(rowStride_ - usedBytes);
    const int64_t imageSize = int64_t(rowStride_) * rowCount_;
    // The size check comes before any memory is taken.
    if (imageSize > MaxImageBytes)
        throw FormatError(QStringLiteral("A bitmap of %1 x %2 pixels is too large").arg(Width).arg(Height));
    h.biSizeImage = uint32_t(imageSize);

    // A caller's buffer is used in place and not owned; it must hold the image size in bytes for
    // as long as the rows are used. Otherwise a zero-filled buffer is owned.
    if (Pixels) {
        ownPixels_.clear();
        pixels_ = Pixels;
    } else {
        ownPixels_.assign(size_t(imageSize), 0);
        pixels_ = ownPixels_.data();
    }
    // The rows array holds the rows in stored order; ScanLine maps picture rows onto it.
    rows_.resize(size_t(rowCount_));
    for (int i = 0; i < rowCount_; ++i)
        rows_[size_t(i)] = pixels_ + int64_t(i) * rowStride_;
}

void BMPReader::SetBitmapInfo(const BitmapInfo& Info)
{
    header_ = Info;
    BitmapInfoHeader& h = header_.bmiHeader;
    // Run-length pixels are decoded into plain rows, so an RLE mark does not stay. SetFormat below
    // sets the compression again from the channel widths.
    if (h.biCompression == BiRle8 || h.biCompression == BiRle4)
        h.biCompression = (maskWord(0) || maskWord(1) || maskWord(2)) ? BiBitFields : BiRgb;
    uint8_t red = 0, green = 0, blue = 0;
    if ((h.biBitCount == 16 || h.biBitCount == 32) && h.biCompression == BiBitFields) {
        red = MaskBits(maskWord(0));
        green = MaskBits(maskWord(1));
        blue = MaskBits(maskWord(2));
    }
    // Cleared before fixPaletteAlpha, which may set it again.
    TransparentIndex = -1;
    fixPaletteAlpha();
    // The pixel memory is made anew for the new header.
    pixels_ = nullptr;
    SetFormat(nullptr, h.biWidth, h.biHeight, h.biBitCount, red, green, blue);
}

void BMPReader::fixPaletteAlpha()
{
    const int bits = BitCount();
    if (bits > 8)
        return;
    // At 1 and 4 bits every palette entry of that depth is made opaque.
    if (bits != 8) {
        for (int i = 0; i < (1 << bits); ++i)
            header_.bmiColors[i].rgbReserved = 255;
        return;
    }
    const uint32_t used = header_.bmiHeader.biClrUsed;
    const int inUse = used == 0 || used > uint32_t(MaxPaletteEntries) ? MaxPaletteEntries : int(used);
    bool some0 = false, some255 = false;
    for (int i = 0; i < inUse; ++i) {
        some0 |= header_.bmiColors[i].rgbReserved == 0;
        some255 |= header_.bmiColors[i].rgbReserved == 255;
    }
    // Zero alpha throughout with no 255 means the reserved bytes carry no alpha, and every entry
    // becomes opaque. A mix of 0 and 255 takes the first zero-alpha entry as transparent,
    // searching the whole table. Other mixes are left as they are.
    if (some0 && !some255) {
        for (RGBQuad& q : header_.bmiColors)
            q.rgbReserved = 255;
        return;
    }
    if (some0 && some255)
        for (int i = 0; i < MaxPaletteEntries; ++i)
            if (header_.bmiColors[i].rgbReserved == 0) {
                TransparentIndex = i;
                return;
            }
}

void BMPReader::LoadFromFile(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw IoError(FileName, QStringLiteral("Cannot open the bitmap (%1)").arg(file.errorString()));
    LoadFromStream(&file);
}

void BMPReader::LoadFromStream(QIODevice* Stream)
{
    const QString name = StreamName(Stream);
    // Offsets in the file are taken relative to where the stream stood at the call.
    const qint64 start = Stream->pos();
    const qint64 fileBytes = Stream->size() - start;
    QByteArray head = Stream->read(HeadBytes);
    // The head must hold the file header and at least a core header and begin with "BM". A shorter
    // read is then padded with zeros so fixed offsets can be read.
    if (head.size() < FileHeaderSize + int(CoreHeaderSize) || head[0] != 'B' || head[1] != 'M')
        throw FormatError(QStringLiteral("Not a BMP picture: %1").arg(name));
    const int headRead = int(head.size());
    head.append(QByteArray(HeadBytes - headRead, '\0'));

    BitmapInfo info;
    const uint32_t headerSize = U32(head, FileHeaderSize);
    BitmapInfoHeader& h = info.bmiHeader;
    if (headerSize >= InfoHeaderSize) {
        // The longer header forms (108 and 124 bytes) begin with the 40-byte one.
        if (headRead < FileHeaderSize + int(InfoHeaderSize))
            throw FormatError(QStringLiteral("The BMP header is cut short: %1").arg(name));
        const int at = FileHeaderSize;
        h.biSize = InfoHeaderSize;
        h.biWidth = int32_t(U32(head, at + 4));
        h.biHeight = int32_t(U32(head, at + 8));
        h.biPlanes = U16(head, at + 12);
        h.biBitCount = U16(head, at + 14);
        h.biCompression = U32(head, at + 16);
        h.biSizeImage = U32(head, at + 20);
        h.biXPelsPerMeter = int32_t(U32(head, at + 24));
        h.biYPelsPerMeter = int32_t(U32(head, at + 28));
        h.biClrUsed = U32(head, at + 32);
        h.biClrImportant = U32(head, at + 36);
        // All 256 palette slots are filled whatever the bit count; slots past the file's end are
        // zero.
        const QByteArray palette =
            BytesAt(Stream, start, BitmapPaletteOffset(headerSize), MaxPaletteEntries * EntryBytes, name);
        for (int i = 0; i < MaxPaletteEntries; ++i)
            info.bmiColors[i] = QuadAt(palette, EntryBytes * i);
        // The rows are made from the masks in the first palette words, where a 40-byte header
        // has them; the longer forms hold them as members.
        if (h.biCompression == BiBitFields && headerSize != InfoHeaderSize) {
            const QByteArray masks = BytesAt(Stream, start, BitmapMasksOffset(headerSize), MaskWords * EntryBytes, name);
            for (int i = 0; i < MaskWords; ++i)
                info.bmiColors[i] = QuadAt(masks, EntryBytes * i);
        }
    } else if (headerSize == CoreHeaderSize) {
        // The core header's 16-bit width, height and bit count lie at these offsets from the file
        // start.
        h.biWidth = U16(head, 18);
        h.biHeight = U16(head, 20);
        h.biBitCount = U16(head, 24);
        if (h.biBitCount <= 8 && h.biBitCount > 0) {
            const int entries = 1 << h.biBitCount;
            const QByteArray palette = BytesAt(Stream, start, CorePaletteAt, entries * CoreEntryBytes, name);
            for (int i = 0; i < entries; ++i) {
                info.bmiColors[i] = QuadAt(palette, CoreEntryBytes * i);
                // Three-byte entries leave the fourth byte as whatever followed, so it is set to
                // 0.
                info.bmiColors[i].rgbReserved = 0; // the core form's entries have three bytes
            }
        }
    } else {
        throw FormatError(QStringLiteral("BMP header of %1 bytes not supported: %2").arg(headerSize).arg(name));
    }

    const uint32_t compression = h.biCompression;
    const bool rle = compression == BiRle8 || compression == BiRle4;
    // RLE8 needs 8 bits, RLE4 needs 4 bits, bit fields need 16 or 32 bits, and run-length images
    // must be stored bottom-up (positive height).
    const bool valid = compression <= BiBitFields && (compression != BiRle8 || h.biBitCount == 8) &&
                       (compression != BiRle4 || h.biBitCount == 4) &&
                       (compression != BiBitFields || h.biBitCount == 16 || h.biBitCount == 32) &&
                       (!rle || h.biHeight > 0) && KnownBitCount(h.biBitCount);
    if (!valid)
        throw FormatError(QStringLiteral("BMP format not supported (%1 bits, compression %2): %3")
                              .arg(h.biBitCount).arg(compression).arg(name));
    const uint32_t dataOffset = U32(head, 10);
    if (dataOffset > fileBytes)
        throw FormatError(QStringLiteral("The BMP pixel data lies outside the file: %1").arg(name));

    const qint64 left = fileBytes - dataOffset;
    // The run-length data length is the file-size field minus the data offset, clamped between 0
    // and the bytes actually left. A size field below the offset gives 0.
    const qint64 runLengthBytes = std::clamp<qint64>(qint64(U32(head, 2)) - dataOffset, 0, left);
    // The dimensions and the size are checked where the rows are made, which does not know the
    // file; the dimensions also here, before the products below.
    try {
        CheckDimensions(h.biWidth, h.biHeight);
    } catch (const FormatError& e) {
        // The message is thrown again with the stream's name added, since the checks do not know
        // it.
        throw FormatError(QStringLiteral("%1: %2").arg(e.message(), name));
    }
    // A file must hold the pixels its header claims before any memory is taken for them.
    if (!rle) {
        const int64_t claimed = BitmapRowBytes(h.biWidth, h.biBitCount) * std::abs(int64_t(h.biHeight));
        if (claimed > left)
            throw FormatError(QStringLiteral("The BMP file holds %1 bytes of pixels where its header claims %2: %3")
                                  .arg(left).arg(claimed).arg(name));
    }
    // Run-length data reaches at most 255 pixels further along a row with each two bytes, and
    // at most 255 rows further with each four (a move): a picture beyond that is not described.
    if (rle) {
        // Example: 10 bytes allow 255 times 5, which is 1275, columns and 1 plus 255 times 3,
        // which is 766, rows. 0 bytes allow no columns, so any run-length image with no data is
        // refused.
        const int64_t columns = RunReach * ((runLengthBytes + 1) / 2);
        const int64_t rows = 1 + RunReach * ((runLengthBytes + 3) / 4);
        if (h.biWidth > columns || h.biHeight > rows)
            throw FormatError(QStringLiteral("The BMP file's %1 bytes of run-length data cannot describe a picture of "
                                             "%2 x %3 pixels: %4")
                                  .arg(runLengthBytes).arg(h.biWidth).arg(h.biHeight).arg(name));
    }
    try {
        SetBitmapInfo(info);
    } catch (const FormatError& e) {
        throw FormatError(QStringLiteral("%1: %2").arg(e.message(), name));
    }
    if (!Stream->seek(start + dataOffset))
        throw IoError(name, QStringLiteral("Cannot move to the pixel data"));
    if (!rle) {
        // Rows are read in one go in stored order; ScanLine sorts out the direction.
        const qint64 got = Stream->read(reinterpret_cast<char*>(pixels_), ImageSize());
        if (got != qint64(ImageSize()))
            throw IoError(name, QStringLiteral("Cannot read the pixel data"));
        return;
    }
    const QByteArray data = Stream->read(runLengthBytes);
    const auto* bytes = reinterpret_cast<const uint8_t*>(data.constData());
    // Pixels the codes never reach keep the zero SetFormat filled in, which is palette index 0.
    decodeRle(bytes, size_t(data.size()), compression == BiRle4);
}

void BMPReader::setPixel(int row, int64_t x, uint8_t value)
{
    // Pixels past the row width are dropped, so a run cannot spill into the next row.
    if (x >= Width())
        return;
    if (BitCount() != 4) {
        rows_[size_t(row)][x] = value;
        return;
    }
    // At 4 bits an even x is the high nibble and an odd x the low one: x 5 sets the low nibble of
    // byte 2.
    uint8_t& byte = rows_[size_t(row)][x / 2];
    byte = (x & 1) ? uint8_t((byte & 0xF0) | (value & 0x0F)) : uint8_t((byte & 0x0F) | (value << 4));
}

// RLE8 and RLE4 share their codes: a run (count, value), or 0 followed by end of line (0), end
// of bitmap (1), a move right and down (2, dx, dy) or a literal of that many pixels, padded to
// an even number of bytes. Pixels beyond a row's width are dropped; decoding stops after the
// last row or at the end of the data.
void BMPReader::decodeRle(const uint8_t* d, size_t n, bool nibbles)
{
    const auto nibble = [](uint8_t byte, int k) { return (k & 1) ? uint8_t(byte & 0x0F) : uint8_t(byte >> 4); };
    int row = 0;
    int64_t x = 0;
    size_t i = 0;
    // Each code needs two bytes. The row is checked here only, which is enough because only
    // end-of-line and move change it, and both lead back to this test.
    while (row < rowCount_ && i + 1 < n) {
        const uint8_t count = d[i++];
        const uint8_t value = d[i++];
        if (count > 0) {
            for (int k = 0; k < count; ++k, ++x)
                setPixel(row, x, nibbles ? nibble(value, k) : value);
            continue;
        }
        if (value == 0) {  // end of line
            ++row;
            x = 0;
        } else if (value == 1) {  // end of bitmap
            return;
        } else if (value == 2) {  // move
            if (i + 1 >= n)
                return;
            x += d[i++];
            row += d[i++];
        } else {  // literal pixels
            // Literal bytes are padded to an even count: 5 nibbles use 3 bytes and skip 4, and 3
            // bytes at 8 bits skip 4.
            const size_t bytes = nibbles ? (size_t(value) + 1) / 2 : value;
            for (int k = 0; k < value; ++k, ++x) {
                const size_t at = i + size_t(nibbles ? k / 2 : k);
                if (at >= n)
                    break;
                setPixel(row, x, nibbles ? nibble(d[at], k) : d[at]);
            }
            i += bytes + (bytes & 1);
        }
    }
}

void BMPReader::CopyAlphaFrom(const BMPReader& Mask)
{
    // Works only for a 32-bit image and an 8-bit mask of the same size; otherwise nothing changes.
    // The mask's index bytes become the fourth byte of each pixel.
    if (BitCount() != 32 || Mask.BitCount() != 8 || Mask.Width() != Width() || Mask.RowCount() != RowCount())
        return;
    for (int y = 0; y < rowCount_; ++y) {
        uint8_t* pixel = ScanLine(y);
        const uint8_t* alpha = Mask.ScanLine(y);
        for (int x = 0; x < Width(); ++x)
            pixel[4 * x + 3] = alpha[x];
    }
}

int BMPReader::packPalette(const std::vector<bool>& used, int entries)
{
    std::vector<int> newIndex(size_t(entries), 0);
    int count = 0;
    for (int i = 0; i < entries; ++i)
        if (used[size_t(i)]) {
            // count never exceeds i, so each entry is read before a later copy can overwrite it.
            header_.bmiColors[count] = header_.bmiColors[i];
            // Example: used entries 0, 3 and 7 are renumbered 0, 1 and 2, in their old order.
            newIndex[size_t(i)] = count++;
        }
    const int width = Width();
    for (uint8_t* row : rows_) {
        for (int x = 0; x < width; ++x) {
            if (BitCount() == 8) {
                row[x] = uint8_t(newIndex[row[x]]);
                continue;
            }
            uint8_t& byte = row[x / 2];
            const int renumbered = newIndex[PixelIndex(row, x, 4)];
            byte = (x & 1) ? uint8_t((byte & 0xF0) | renumbered) : uint8_t((byte & 0x0F) | renumbered << 4);
        }
    }
    // The packed palette length is recorded as the colours used.
    header_.bmiHeader.biClrUsed = uint32_t(count);
    return count;
}

int BMPReader::CountColors()
{
    const int width = Width();
    switch (BitCount()) {
    case 1: {
        int first = -1;
        for (const uint8_t* row : rows_)
            for (int x = 0; x < width; ++x) {
                const int bit = PixelIndex(row, x, 1);
                // Two colours are reported as soon as one pixel differs from the first, without
                // scanning further.
                if (first < 0)
                    first = bit;
                else if (bit != first)
                    return 2;
            }
        return 1;
    }
    case 4:
    case 8: {
        const int entries = 1 << BitCount();
        std::vector<bool> used(size_t(entries), false);
        int distinct = 0;
        for (const uint8_t* row : rows_)
            for (int x = 0; x < width; ++x) {
                const int v = PixelIndex(row, x, BitCount());
                if (!used[size_t(v)]) {
                    used[size_t(v)] = true;
                    ++distinct;
                }
            }
        if (distinct == entries)
            return distinct;
        // A single 8-bit colour at index 1 reports 2 and leaves the palette and pixels unpacked.
        if (BitCount() == 8 && distinct == 1 && used[1])
            return 2;
        // Counting then rewrites the palette and the pixels, so CountColors changes the image.
        return packPalette(used, entries);
    }
    case 16: {
        std::vector<bool> seen(1 << 16, false);
        int distinct = 0;
        for (const uint8_t* row : rows_)
            for (int x = 0; x < width; ++x) {
                const uint16_t v = uint16_t(row[2 * x] | row[2 * x + 1] << 8);
                if (!seen[v]) {
                    seen[v] = true;
                    ++distinct;
                }
            }
        return distinct;
    }
    case 24:
    case 32: {
        const int bytes = BitCount() / 8;
        std::vector<bool> seen(size_t(1) << 24, false);
        int distinct = 0;
        for (const uint8_t* row : rows_)
            for (int x = 0; x < width; ++x) {
                const uint8_t* p = row + bytes * x;
                // Only the first three bytes of a pixel count, so differing fourth bytes at 32
                // bits do not add colours.
                const uint32_t v = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
                if (!seen[v]) {
                    seen[v] = true;
                    ++distinct;
                }
            }
        return distinct;
    }
    default:
        return 0;
    }
}
