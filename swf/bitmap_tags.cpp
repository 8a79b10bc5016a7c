/*
 * Reads and writes the bodies of the bitmap definition tags over a BitsEngine, each starting with
 * the 16-bit character id. DefineBits, and the JPEG2 class that inherits its reading and writing,
 * follow the id with JPEG bytes up to the end of the stream. JPEG3 puts a 32-bit JPEG length
 * before those bytes and alpha bytes after them. The lossless tags carry format, width, height
 * and, for colour-mapped data, a table size before ReadData/WriteData. Assign copies a same-class
 * source's fields on top of the base copy.
 */
#include "swf/bitmap_tags.h"

namespace {

const QByteArray StartOfImage("\xFF\xD8", 2);
const QByteArray EndOfImage("\xFF\xD9", 2);

}  // namespace

void SWFImageTag::Assign(const BasedSWFObject& Source)
{
    SWFDataObject::Assign(Source);
    if (const auto* s = dynamic_cast<const SWFImageTag*>(&Source))
        CharacterId = s->CharacterId;
}

void SWFDefineBits::writeJPEG(BitsEngine& BE)
{
    // A set OnDataWrite replaces the whole JPEG output, framing included.
    if (OnDataWrite) {
        OnDataWrite(*this, BE);
        return;
    }
    // Data that already begins with a start-of-image code gets an end-of-image plus start-of-image
    // prefix, and other data is wrapped in start and end codes. readJPEG undoes either form, so
    // Data survives a write and read back unchanged.
    const bool wholeFile = Data.startsWith(StartOfImage);
    if (wholeFile)
        BE.WriteBytes(EndOfImage);
    BE.WriteBytes(StartOfImage);
    BE.WriteBytes(Data);
    if (!wholeFile)
        BE.WriteBytes(EndOfImage);
}

void SWFDefineBits::readJPEG(BitsEngine& BE, qint64 size)
{
    QByteArray bytes = BE.ReadBytes(size);
    // Example: FF D9 FF D8 FF D8 … loses its first 4 bytes and becomes FF D8 …, the whole-file
    // form. A wrapped FF D8 xx FF D9 loses 2 bytes at each end and becomes xx. Anything else is
    // kept as read.
    if (bytes.startsWith(EndOfImage + StartOfImage))
        bytes.remove(0, 4);
    else if (bytes.startsWith(StartOfImage) && bytes.endsWith(EndOfImage) && bytes.size() >= 4)
        bytes = bytes.mid(2, bytes.size() - 4);
    Data = bytes;
}

void SWFDefineBits::ReadFromStream(BitsEngine& BE)
{
    CharacterId = BE.ReadWord();
    readJPEG(BE, BE.BytesLeft());
}

void SWFDefineBits::WriteTagBody(BitsEngine& BE)
{
    BE.WriteWord(CharacterId);
    writeJPEG(BE);
}

void SWFDefineBitsJPEG3::Assign(const BasedSWFObject& Source)
{
    SWFDefineBitsJPEG2::Assign(Source);
    const auto* s = dynamic_cast<const SWFDefineBitsJPEG3*>(&Source);
    if (!s)
        return;
    // A set alpha callback is copied instead of the bytes, so the copy writes its alpha plane
    // through the same callback.
    if (s->OnAlphaDataWrite)
        OnAlphaDataWrite = s->OnAlphaDataWrite;
    else
        AlphaData = s->AlphaData;
}

void SWFDefineBitsJPEG3::ReadFromStream(BitsEngine& BE)
{
    CharacterId = BE.ReadWord();
    const uint32_t jpegSize = BE.ReadDWord();
    readJPEG(BE, jpegSize);
    // Whatever follows the counted JPEG bytes, up to the end of the stream, is alpha data.
    AlphaData = BE.ReadBytes(BE.BytesLeft());
}

void SWFDefineBitsJPEG3::WriteTagBody(BitsEngine& BE)
{
    BE.WriteWord(CharacterId);
    const qint64 offsetField = BE.Position();
    BE.WriteDWord(0);
    writeJPEG(BE);
    // The length field counts only the JPEG bytes written after it, so 100 wrapped bytes give 104.
    // The earlier WriteWord left no bits pending, so Position is exact.
    BE.PatchDWord(offsetField, uint32_t(BE.Position() - offsetField - 4));
    if (OnAlphaDataWrite)
        OnAlphaDataWrite(*this, BE);
    else
        BE.WriteBytes(AlphaData);
}

void SWFDefineBitsLossless::Assign(const BasedSWFObject& Source)
{
    SWFImageTag::Assign(Source);
    if (const auto* s = dynamic_cast<const SWFDefineBitsLossless*>(&Source)) {
        BitmapColorTableSize = s->BitmapColorTableSize;
        BitmapFormat = s->BitmapFormat;
        BitmapHeight = s->BitmapHeight;
        BitmapWidth = s->BitmapWidth;
    }
}

void SWFDefineBitsLossless::ReadFromStream(BitsEngine& BE)
{
    CharacterId = BE.ReadWord();
    BitmapFormat = BE.ReadByte();
    BitmapWidth = BE.ReadWord();
    BitmapHeight = BE.ReadWord();
    // The table size byte exists only in the colour-mapped format, and WriteTagBody keeps the same
    // rule.
    if (BitmapFormat == BitmapColorMapped)
        BitmapColorTableSize = BE.ReadByte();
    ReadData(BE);
}

void SWFDefineBitsLossless::WriteTagBody(BitsEngine& BE)
{
    BE.WriteWord(CharacterId);
    BE.WriteByte(BitmapFormat);
    BE.WriteWord(BitmapWidth);
    BE.WriteWord(BitmapHeight);
    if (BitmapFormat == BitmapColorMapped)
        BE.WriteByte(BitmapColorTableSize);
    WriteData(BE);
}
