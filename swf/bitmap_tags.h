#pragma once
// The bitmap definition tags: DefineBits (6), DefineBitsJPEG2 (21), DefineBitsJPEG3 (35, JPEG
// with a zlib-compressed alpha plane), DefineBitsLossless (20) and DefineBitsLossless2 (36).
#include "swf/data_object.h"

constexpr uint16_t TagDefineBits = 6;
constexpr uint16_t TagDefineBitsJPEG2 = 21;
constexpr uint16_t TagDefineBitsJPEG3 = 35;

enum : uint8_t {
    BitmapColorMapped = 3,
    Bitmap15Bit = 4,
    Bitmap32Bit = 5,
};

class TSWFImageTag : public TSWFDataObject {
public:
    using TSWFDataObject::TSWFDataObject;
    uint16_t CharacterId = 0;
    void Assign(const TBasedSWFObject& Source) override;
};

// JPEG data without tables. Data is framed with start- and end-of-image codes when written.
class TSWFDefineBits : public TSWFImageTag {
public:
    TSWFDefineBits() : TSWFImageTag(TagDefineBits) {}
    void ReadFromStream(TBitsEngine& BE) override;
    void WriteTagBody(TBitsEngine& BE) override;

protected:
    using TSWFImageTag::TSWFImageTag;
    void writeJPEG(TBitsEngine& BE);
    // Takes the framing codes off again.
    void readJPEG(TBitsEngine& BE, qint64 size);
};

class TSWFDefineBitsJPEG2 : public TSWFDefineBits {
public:
    TSWFDefineBitsJPEG2() : TSWFDefineBits(TagDefineBitsJPEG2) {}
    uint8_t MinVersion() const override { return 2; }

protected:
    using TSWFDefineBits::TSWFDefineBits;
};

class TSWFDefineBitsJPEG3 : public TSWFDefineBitsJPEG2 {
public:
    TSWFDefineBitsJPEG3() : TSWFDefineBitsJPEG2(TagDefineBitsJPEG3) {}
    // The zlib-compressed alpha plane, one byte per pixel.
    QByteArray AlphaData;
    DataWriteEvent OnAlphaDataWrite;
    int32_t AlphaDataSize() const { return int32_t(AlphaData.size()); }
    uint8_t MinVersion() const override { return 3; }
    void Assign(const TBasedSWFObject& Source) override;
    void ReadFromStream(TBitsEngine& BE) override;
    void WriteTagBody(TBitsEngine& BE) override;
};

class TSWFDefineBitsLossless : public TSWFImageTag {
public:
    TSWFDefineBitsLossless() : TSWFImageTag(TagDefineBitsLossless) {}
    uint8_t BitmapColorTableSize = 0;  // colours minus 1, format 3 only
    uint8_t BitmapFormat = Bitmap32Bit;
    uint16_t BitmapHeight = 0;
    uint16_t BitmapWidth = 0;
    uint8_t MinVersion() const override { return 2; }
    void Assign(const TBasedSWFObject& Source) override;
    void ReadFromStream(TBitsEngine& BE) override;
    void WriteTagBody(TBitsEngine& BE) override;

protected:
    using TSWFImageTag::TSWFImageTag;
};

class TSWFDefineBitsLossless2 : public TSWFDefineBitsLossless {
public:
    TSWFDefineBitsLossless2() : TSWFDefineBitsLossless(TagDefineBitsLossless2) {}
    uint8_t MinVersion() const override { return 3; }
};
