#pragma once
// Writes (and reads back) the primitives of an SWF file over a stream it does not own:
// bit fields most significant bit first, little-endian integers, texts, colours and the
// bit-packed RECT, MATRIX and CXFORM records.
#include "swf/swf_records.h"

#include <QByteArray>
#include <QString>

class FormatError;
class QIODevice;

class BitsEngine {
public:
    explicit BitsEngine(QIODevice* Stream);

    QIODevice* Stream() const { return stream_; }
    // Position of the underlying stream (pending bits not counted).
    qint64 Position() const;
    void Seek(qint64 position);

    // --- writing ---
    // The low Bits (0 to 32) bits of Value; a negative value goes out in two's complement.
    void WriteBits(uint32_t Value, unsigned Bits);
    void WriteBit(bool Value);
    // Ends the pending byte: completed with zero bits and written, or dropped.
    void FlushLastByte(bool Write = true);
    void WriteByte(uint8_t Value);
    void WriteWord(uint16_t Value);
    void WriteDWord(uint32_t Value);
    void WriteSingle(float Value);
    void WriteFixed(float Value);
    void WriteFixed8(float Value);  // 8.8
    // Straight to the stream, whatever bits are pending.
    void WriteRGB(const SWFRGBRec& Color);
    void WriteRGBA(uint32_t Color);
    // The text's UTF-8 bytes through WriteByte, then a 0 byte when NullEnd.
    void WriteString(const QString& S, bool NullEnd = true);
    void WriteRect(const SWFRectRec& R);
    void WriteRect(const RectLTRB& R);
    void WriteMatrix(const SWFMatrixRec& M);
    void WriteColorTransform(const SWFColorTransformRec& CX);
    // Raw bytes straight to the stream.
    void WriteBytes(const QByteArray& Bytes);
    // Writes over a field at At written earlier, then goes back to where writing stood.
    void PatchWord(qint64 At, uint16_t Value);
    void PatchDWord(qint64 At, uint32_t Value);

    // --- reading ---
    uint32_t ReadBits(unsigned Bits);
    int32_t ReadSBits(unsigned Bits);
    bool ReadBit();
    uint8_t ReadByte();
    uint16_t ReadWord();
    uint32_t ReadDWord();
    float ReadSingle();
    float ReadFixed();    // 16.16
    float ReadFixed8();   // 8.8
    QString ReadString();            // up to and without the 0 byte
    QString ReadString(int Length);  // a text of that many bytes
    SWFRGBRec ReadRGB();
    uint32_t ReadRGBA();
    SWFRectRec ReadRect();
    SWFMatrixRec ReadMatrix();
    SWFColorTransformRec ReadColorTransform(bool WithAlpha);
    QByteArray ReadBytes(qint64 Count);
    qint64 BytesLeft() const;

private:
    FormatError endsEarly() const;
    void writeRaw(const char* data, qint64 size);
    uint8_t readRawByte();

    QIODevice* stream_;
    uint8_t BitsBuffer = 0;
    uint8_t BitsCount = 0;
};
