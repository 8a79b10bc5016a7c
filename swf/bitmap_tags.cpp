#include "swf/bitmap_tags.h"

namespace {

const QByteArray StartOfImage("\xFF\xD8", 2);
const QByteArray EndOfImage("\xFF\xD9", 2);

}  // namespace

void TSWFImageTag::Assign(const TBasedSWFObject& Source)
{
    TSWFDataObject::Assign(Source);
    if (const auto* s = dynamic_cast<const TSWFImageTag*>(&Source))
        CharacterId = s->CharacterId;
}

void TSWFDefineBits::writeJPEG(TBitsEngine& BE)
{
    if (OnDataWrite) {
        OnDataWrite(*this, BE);
        return;
    }
    const bool wholeFile = Data.startsWith(StartOfImage);
    if (wholeFile)
        BE.WriteBytes(EndOfImage);
    BE.WriteBytes(StartOfImage);
    BE.WriteBytes(Data);
    if (!wholeFile)
        BE.WriteBytes(EndOfImage);
}

void TSWFDefineBits::readJPEG(TBitsEngine& BE, qint64 size)
{
    QByteArray bytes = BE.ReadBytes(size);
    if (bytes.startsWith(EndOfImage + StartOfImage))
        bytes.remove(0, 4);
    else if (bytes.startsWith(StartOfImage) && bytes.endsWith(EndOfImage) && bytes.size() >= 4)
        bytes = bytes.mid(2, bytes.size() - 4);
    Data = bytes;
}

void TSWFDefineBits::ReadFromStream(TBitsEngine& BE)
{
    CharacterId = BE.ReadWord();
    readJPEG(BE, BE.BytesLeft());
}

void TSWFDefineBits::WriteTagBody(TBitsEngine& BE)
{
    BE.WriteWord(CharacterId);
    writeJPEG(BE);
}

void TSWFDefineBitsJPEG3::Assign(const TBasedSWFObject& Source)
{
    TSWFDefineBitsJPEG2::Assign(Source);
    const auto* s = dynamic_cast<const TSWFDefineBitsJPEG3*>(&Source);
    if (!s)
        return;
    if (s->OnAlphaDataWrite)
        OnAlphaDataWrite = s->OnAlphaDataWrite;
    else
        AlphaData = s->AlphaData;
}

void TSWFDefineBitsJPEG3::ReadFromStream(TBitsEngine& BE)
{
    CharacterId = BE.ReadWord();
    const uint32_t jpegSize = BE.ReadDWord();
    readJPEG(BE, jpegSize);
    AlphaData = BE.ReadBytes(BE.BytesLeft());
}

void TSWFDefineBitsJPEG3::WriteTagBody(TBitsEngine& BE)
{
    BE.WriteWord(CharacterId);
    const qint64 offsetField = BE.Position();
    BE.WriteDWord(0);
    writeJPEG(BE);
    BE.PatchDWord(offsetField, uint32_t(BE.Position() - offsetField - 4));
    if (OnAlphaDataWrite)
        OnAlphaDataWrite(*this, BE);
    else
        BE.WriteBytes(AlphaData);
}

void TSWFDefineBitsLossless::Assign(const TBasedSWFObject& Source)
{
    TSWFImageTag::Assign(Source);
    if (const auto* s = dynamic_cast<const TSWFDefineBitsLossless*>(&Source)) {
        BitmapColorTableSize = s->BitmapColorTableSize;
        BitmapFormat = s->BitmapFormat;
        BitmapHeight = s->BitmapHeight;
        BitmapWidth = s->BitmapWidth;
    }
}

void TSWFDefineBitsLossless::ReadFromStream(TBitsEngine& BE)
{
    CharacterId = BE.ReadWord();
    BitmapFormat = BE.ReadByte();
    BitmapWidth = BE.ReadWord();
    BitmapHeight = BE.ReadWord();
    if (BitmapFormat == BitmapColorMapped)
        BitmapColorTableSize = BE.ReadByte();
    ReadData(BE);
}

void TSWFDefineBitsLossless::WriteTagBody(TBitsEngine& BE)
{
    BE.WriteWord(CharacterId);
    BE.WriteByte(BitmapFormat);
    BE.WriteWord(BitmapWidth);
    BE.WriteWord(BitmapHeight);
    if (BitmapFormat == BitmapColorMapped)
        BE.WriteByte(BitmapColorTableSize);
    WriteData(BE);
}
