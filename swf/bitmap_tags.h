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

class SWFImageTag : public SWFDataObject {
public:
    using SWFDataObject::SWFDataObject;
    uint16_t CharacterId = 0;
    void Assign(const BasedSWFObject& Source) override;
};

// JPEG data without tables. Data is framed with start- and end-of-image codes when written.
class SWFDefineBits : public SWFImageTag {
public:
    SWFDefineBits() : SWFImageTag(TagDefineBits) {}
    void ReadFromStream(BitsEngine& BE) override;
    void WriteTagBody(BitsEngine& BE) override;

protected:
    using SWFImageTag::SWFImageTag;
    void writeJPEG(BitsEngine& BE);
    // Takes the framing codes off again.
    void readJPEG(BitsEngine& BE, qint64 size);
};

class SWFDefineBitsJPEG2 : public SWFDefineBits {
public:
    SWFDefineBitsJPEG2() : SWFDefineBits(TagDefineBitsJPEG2) {}
    uint8_t MinVersion() const override { return 2; }

protected:
    using SWFDefineBits::SWFDefineBits;
};

class SWFDefineBitsJPEG3 : public SWFDefineBitsJPEG2 {
public:
    SWFDefineBitsJPEG3() : SWFDefineBitsJPEG2(TagDefineBitsJPEG3) {}
    // The zlib-compressed alpha plane, one byte per pixel.
    QByteArray AlphaData;
    DataWriteEvent OnAlphaDataWrite;
    int32_t AlphaDataSize() const { return int32_t(AlphaData.size()); }
    uint8_t MinVersion() const override { return 3; }
    void Assign(const BasedSWFObject& Source) override;
    void ReadFromStream(BitsEngine& BE) override;
    void WriteTagBody(BitsEngine& BE) override;
};

class SWFDefineBitsLossless : public SWFImageTag {
public:
    SWFDefineBitsLossless() : SWFImageTag(TagDefineBitsLossless) {}
    uint8_t BitmapColorTableSize = 0;  // colours minus 1, format 3 only
    uint8_t BitmapFormat = Bitmap32Bit;
    uint16_t BitmapHeight = 0;
    uint16_t BitmapWidth = 0;
    uint8_t MinVersion() const override { return 2; }
    void Assign(const BasedSWFObject& Source) override;
    void ReadFromStream(BitsEngine& BE) override;
    void WriteTagBody(BitsEngine& BE) override;

protected:
    using SWFImageTag::SWFImageTag;
};

class SWFDefineBitsLossless2 : public SWFDefineBitsLossless {
public:
    SWFDefineBitsLossless2() : SWFDefineBitsLossless(TagDefineBitsLossless2) {}
    uint8_t MinVersion() const override { return 3; }
};
