/*
 * Implements BitsEngine over a QIODevice. Bit fields pass through a one-byte buffer shared by
 * reading and writing. Word, double-word and byte-array operations first end that buffer, padding
 * it out when writing and dropping its rest when reading, so they start on a byte boundary.
 * WriteByte and ReadByte take the bit path only while bits are pending. Each packed record chooses
 * a bit width for its values, stores it in a small field before them and ends aligned. Stream
 * failures raise IoError, and reading past the end raises FormatError.
 */
#include "swf/bits_engine.h"

#include "platform/errors.h"

#include <QFileDevice>
#include <QIODevice>
#include <algorithm>
#include <cstring>

namespace {

// Names the stream in error messages: the file name for a file device, else a fixed label.
QString StreamName(QIODevice* stream)
{
    if (auto* file = qobject_cast<QFileDevice*>(stream))
        return file->fileName();
    return QStringLiteral("(memory stream)");
}

uint32_t LowBits(uint32_t value, unsigned bits)
{
    // Shifting a 32-bit value by 32 is undefined, so a full width returns the value as it is.
    return bits >= 32 ? value : value & ((uint32_t(1) << bits) - 1);
}

}  // namespace

BitsEngine::BitsEngine(QIODevice* Stream) : stream_(Stream) {}

qint64 BitsEngine::Position() const
{
    return stream_->pos();
}

void BitsEngine::Seek(qint64 position)
{
    // A failed seek throws instead of leaving the position unknown.
    if (!stream_->seek(position))
        throw IoError(StreamName(stream_), QStringLiteral("Cannot move to position %1").arg(position));
}

void BitsEngine::writeRaw(const char* data, qint64 size)
{
    // Zero or negative sizes write nothing and cannot fail.
    if (size <= 0)
        return;
    if (stream_->write(data, size) != size)
        throw IoError(StreamName(stream_), QStringLiteral("Cannot write (%1)").arg(stream_->errorString()));
}

void BitsEngine::WriteBits(uint32_t Value, unsigned Bits)
{
    if (Bits == 0)
        return;
    // Masking keeps only the requested bits, so a negative int arrives as its low two's-complement
    // bits.
    const uint64_t v = LowBits(Value, Bits);
    const unsigned total = BitsCount + Bits;
    // Fewer than 8 bits in total stay in the buffer and nothing reaches the stream.
    if (total < 8) {
        BitsBuffer = uint8_t((BitsBuffer << Bits) | v);
        BitsCount = uint8_t(total);
        return;
    }
    // Example: 3 pending bits 101 plus Value 31 in 6 bits give total 9, n 1, r 1; acc is 101
    // shifted left 5, ORed with 31 shifted right 1, which is 0xAF. That byte is written and the
    // low bit 1 stays pending. The 64-bit acc and the 5-byte array cover the widest case, 7
    // pending plus 32 new bits, which is 4 bytes.
    const unsigned n = total / 8;
    const unsigned r = total % 8;
    const uint64_t acc = (uint64_t(BitsBuffer) << (Bits - r)) | (v >> r);
    char bytes[5];
    for (unsigned i = 0; i < n; ++i)
        bytes[i] = char((acc >> (8 * (n - 1 - i))) & 0xFF);
    writeRaw(bytes, n);
    BitsBuffer = uint8_t(v & ((1u << r) - 1));
    BitsCount = uint8_t(r);
}

void BitsEngine::WriteBit(bool Value)
{
    WriteBits(Value ? 1 : 0, 1);
}

void BitsEngine::FlushLastByte(bool Write)
{
    if (BitsCount == 0)
        return;
    // Pending bits sit in the low end of the buffer and are shifted to the top, so the byte is
    // completed with zero bits on the right. When reading, the same call with Write false drops a
    // partly used byte.
    const char byte = char(uint8_t(BitsBuffer << (8 - BitsCount)));
    BitsBuffer = 0;
    BitsCount = 0;
    if (Write)
        writeRaw(&byte, 1);
}

void BitsEngine::WriteByte(uint8_t Value)
{
    if (BitsCount > 0) {
        WriteBits(Value, 8);
        return;
    }
    const char byte = char(Value);
    writeRaw(&byte, 1);
}

void BitsEngine::WriteWord(uint16_t Value)
{
    // Words go out little-endian and byte-aligned, so a partial bit byte is padded first.
    FlushLastByte(true);
    const char bytes[2] = {char(Value & 0xFF), char(Value >> 8)};
    writeRaw(bytes, 2);
}

void BitsEngine::WriteDWord(uint32_t Value)
{
    FlushLastByte(true);
    const char bytes[4] = {char(Value & 0xFF), char((Value >> 8) & 0xFF), char((Value >> 16) & 0xFF),
                           char(Value >> 24)};
    writeRaw(bytes, 4);
}

void BitsEngine::WriteSingle(float Value)
{
    uint32_t bits;
    std::memcpy(&bits, &Value, sizeof bits);
    WriteDWord(bits);
}

void BitsEngine::WriteFixed(float Value)
{
    // SingleToFixed and SingleToWord do the fixed-point conversion; only their results are written
    // here.
    WriteDWord(static_cast<uint32_t>(SingleToFixed(Value)));
}

void BitsEngine::WriteFixed8(float Value)
{
    WriteWord(SingleToWord(Value));
}

void BitsEngine::WriteRGB(const SWFRGBRec& Color)
{
    const char bytes[3] = {char(Color.R), char(Color.G), char(Color.B)};
    writeRaw(bytes, 3);
}

void BitsEngine::WriteRGBA(uint32_t Color)
{
    const char bytes[4] = {char(Color & 0xFF), char((Color >> 8) & 0xFF), char((Color >> 16) & 0xFF),
                           char(Color >> 24)};
    writeRaw(bytes, 4);
}

void BitsEngine::WriteString(const QString& S, bool NullEnd)
{
    for (const char c : S.toUtf8())
        WriteByte(uint8_t(c));
    if (NullEnd)
        WriteByte(0);
}

void BitsEngine::WriteRect(const SWFRectRec& R)
{
    // One bit width serves all four edges; it goes out in 5 bits, then each edge in that width,
    // and the record ends on a byte boundary.
    const int nbits = GetSignedBitsCount(MaxAbs(R.Xmin, R.Xmax, R.Ymin, R.Ymax), 1);
    WriteBits(nbits, 5);
    WriteBits(R.Xmin, nbits);
    WriteBits(R.Xmax, nbits);
    WriteBits(R.Ymin, nbits);
    WriteBits(R.Ymax, nbits);
    FlushLastByte(true);
}

void BitsEngine::WriteRect(const RectLTRB& R)
{
    WriteRect(MakeSWFRect(R, false));
}

void BitsEngine::WriteMatrix(const SWFMatrixRec& M)
{
    // Each pair is its bit count in 5 bits, then both values in that many bits.
    const auto writePair = [this](int a, int b) {
        // A zero width writes no values; ReadSBits(0) returns 0, so reading gives zeros back.
        const int n = GetSignedBitsCount(MaxAbs(a, b), 1);
        WriteBits(n, 5);
        if (n > 0) {
            WriteBits(a, n);
            WriteBits(b, n);
        }
    };
    WriteBit(M.HasScale);
    if (M.HasScale)
        writePair(M.ScaleX, M.ScaleY);
    WriteBit(M.HasRotate);
    if (M.HasRotate)
        writePair(M.RotateSkew0, M.RotateSkew1);
    // Translation is always present, unlike scale and rotation, which each have a one-bit flag.
    writePair(M.TranslateX, M.TranslateY);
    FlushLastByte(true);
}

void BitsEngine::WriteColorTransform(const SWFColorTransformRec& CX)
{
    const int alpha = CX.HasAlpha ? 1 : 0;
    // Multiplying by alpha leaves the alpha terms out of the width unless the transform has alpha.
    const int a = CX.HasAddTerms
        ? GetSignedBitsCount(MaxAbs(CX.RedAddTerm, CX.GreenAddTerm, CX.BlueAddTerm, CX.AlphaAddTerm * alpha), 1)
        : 0;
    const int m = CX.HasMultTerms
        ? GetSignedBitsCount(MaxAbs(CX.RedMultTerm, CX.GreenMultTerm, CX.BlueMultTerm, CX.AlphaMultTerm * alpha), 1)
        : 0;
    WriteBit(CX.HasAddTerms);
    WriteBit(CX.HasMultTerms);
    if (CX.HasAddTerms || CX.HasMultTerms) {
        // Add and multiply terms share one 4-bit width, the larger of the two needs. Multiply
        // terms come before add terms even though the add flag is written first, the same order
        // ReadColorTransform expects.
        const int n = std::max(a, m);
        WriteBits(n, 4);
        if (CX.HasMultTerms) {
            WriteBits(CX.RedMultTerm, n);
            WriteBits(CX.GreenMultTerm, n);
            WriteBits(CX.BlueMultTerm, n);
            if (CX.HasAlpha)
                WriteBits(CX.AlphaMultTerm, n);
        }
        if (CX.HasAddTerms) {
            WriteBits(CX.RedAddTerm, n);
            WriteBits(CX.GreenAddTerm, n);
            WriteBits(CX.BlueAddTerm, n);
            if (CX.HasAlpha)
                WriteBits(CX.AlphaAddTerm, n);
        }
    }
    FlushLastByte(true);
}

void BitsEngine::WriteBytes(const QByteArray& Bytes)
{
    writeRaw(Bytes.constData(), Bytes.size());
}

void BitsEngine::PatchWord(qint64 At, uint16_t Value)
{
    // The end position is saved and restored so writing carries on after the patched field.
    const qint64 end = Position();
    Seek(At);
    WriteWord(Value);
    Seek(end);
}

void BitsEngine::PatchDWord(qint64 At, uint32_t Value)
{
    const qint64 end = Position();
    Seek(At);
    WriteDWord(Value);
    Seek(end);
}

// --- reading ---

FormatError BitsEngine::endsEarly() const
{
    // Builds the error for a caller to throw.
    return FormatError(QStringLiteral("The SWF data ends early in %1").arg(StreamName(stream_)));
}

uint8_t BitsEngine::readRawByte()
{
    char c;
    // getChar fails at the end of the stream, which counts as truncated SWF data.
    if (!stream_->getChar(&c))
        throw endsEarly();
    return uint8_t(c);
}

uint32_t BitsEngine::ReadBits(unsigned Bits)
{
    uint64_t value = 0;
    for (unsigned i = 0; i < Bits; ++i) {
        // Bits come most significant first, and a fresh byte is fetched whenever the buffer runs
        // empty.
        if (BitsCount == 0) {
            BitsBuffer = readRawByte();
            BitsCount = 8;
        }
        --BitsCount;
        value = (value << 1) | ((BitsBuffer >> BitsCount) & 1u);
    }
    // An emptied buffer is zeroed so a following write starts from no stale bits.
    if (BitsCount == 0)
        BitsBuffer = 0;
    return uint32_t(value);
}

int32_t BitsEngine::ReadSBits(unsigned Bits)
{
    const uint32_t raw = ReadBits(Bits);
    if (Bits == 0 || Bits >= 32)
        return int32_t(raw);
    // Sign extension by flip-and-subtract: 4 bits 1110 (14) with sign 8 give (14 xor 8) - 8 = -2,
    // and 0101 gives 5. Widths 0 and 32 need no extension.
    const uint32_t sign = uint32_t(1) << (Bits - 1);
    return int32_t((raw ^ sign) - sign);
}

bool BitsEngine::ReadBit()
{
    return ReadBits(1) != 0;
}

uint8_t BitsEngine::ReadByte()
{
    if (BitsCount > 0)
        return uint8_t(ReadBits(8));
    return readRawByte();
}

uint16_t BitsEngine::ReadWord()
{
    // Dropping the rest of a partly read byte aligns the word to the next byte, as WriteWord does
    // when writing.
    FlushLastByte(false);
    const uint16_t lo = readRawByte();
    return uint16_t(lo | (uint16_t(readRawByte()) << 8));
}

uint32_t BitsEngine::ReadDWord()
{
    FlushLastByte(false);
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= uint32_t(readRawByte()) << (8 * i);
    return value;
}

float BitsEngine::ReadSingle()
{
    const uint32_t bits = ReadDWord();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

float BitsEngine::ReadFixed()
{
    return FixedToSingle(int32_t(ReadDWord()));
}

float BitsEngine::ReadFixed8()
{
    return WordToSingle(ReadWord());
}

QString BitsEngine::ReadString()
{
    QByteArray bytes;
    // Bytes are gathered until a 0 byte, which is consumed but not kept, then decoded as UTF-8.
    for (uint8_t c = ReadByte(); c != 0; c = ReadByte())
        bytes.append(char(c));
    return QString::fromUtf8(bytes);
}

QString BitsEngine::ReadString(int Length)
{
    QByteArray bytes;
    for (int i = 0; i < Length; ++i)
        bytes.append(char(ReadByte()));
    return QString::fromUtf8(bytes);
}

SWFRGBRec BitsEngine::ReadRGB()
{
    SWFRGBRec c;
    c.R = ReadByte();
    c.G = ReadByte();
    c.B = ReadByte();
    return c;
}

uint32_t BitsEngine::ReadRGBA()
{
    const uint8_t r = ReadByte();
    const uint8_t g = ReadByte();
    const uint8_t b = ReadByte();
    // r, g and b are read in separate statements, so the byte passed last is always the fourth one
    // read.
    return MakeSWFRGBA(r, g, b, ReadByte());
}

SWFRectRec BitsEngine::ReadRect()
{
    const unsigned n = ReadBits(5);
    SWFRectRec r;
    r.Xmin = ReadSBits(n);
    r.Xmax = ReadSBits(n);
    r.Ymin = ReadSBits(n);
    r.Ymax = ReadSBits(n);
    FlushLastByte(false);
    return r;
}

SWFMatrixRec BitsEngine::ReadMatrix()
{
    SWFMatrixRec m;
    m.HasScale = ReadBit();
    if (m.HasScale) {
        const unsigned n = ReadBits(5);
        m.ScaleX = ReadSBits(n);
        m.ScaleY = ReadSBits(n);
    }
    m.HasRotate = ReadBit();
    if (m.HasRotate) {
        const unsigned n = ReadBits(5);
        m.RotateSkew0 = ReadSBits(n);
        m.RotateSkew1 = ReadSBits(n);
    }
    const unsigned n = ReadBits(5);
    m.TranslateX = ReadSBits(n);
    m.TranslateY = ReadSBits(n);
    FlushLastByte(false);
    return m;
}

SWFColorTransformRec BitsEngine::ReadColorTransform(bool WithAlpha)
{
    SWFColorTransformRec cx;
    cx.HasAlpha = WithAlpha;
    cx.HasAddTerms = ReadBit();
    cx.HasMultTerms = ReadBit();
    if (cx.HasAddTerms || cx.HasMultTerms) {
        const unsigned n = ReadBits(4);
        if (cx.HasMultTerms) {
            cx.RedMultTerm = int16_t(ReadSBits(n));
            cx.GreenMultTerm = int16_t(ReadSBits(n));
            cx.BlueMultTerm = int16_t(ReadSBits(n));
            if (WithAlpha)
                cx.AlphaMultTerm = int16_t(ReadSBits(n));
        }
        if (cx.HasAddTerms) {
            cx.RedAddTerm = int16_t(ReadSBits(n));
            cx.GreenAddTerm = int16_t(ReadSBits(n));
            cx.BlueAddTerm = int16_t(ReadSBits(n));
            if (WithAlpha)
                cx.AlphaAddTerm = int16_t(ReadSBits(n));
        }
    }
    FlushLastByte(false);
    return cx;
}

QByteArray BitsEngine::ReadBytes(qint64 Count)
{
    FlushLastByte(false);
    if (Count <= 0)
        return {};
    // The count is checked against the bytes left before reading, so a short stream throws rather
    // than returning fewer bytes.
    if (Count > BytesLeft())
        throw endsEarly();
    return stream_->read(Count);
}

qint64 BitsEngine::BytesLeft() const
{
    return stream_->size() - stream_->pos();
}
