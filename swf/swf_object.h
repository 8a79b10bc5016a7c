#pragma once
// The roots of every SWF tag: BasedSWFObject (shared with the movie's object layer) and
// SWFObject, which turns the body a tag class writes into a tag with its short or long header.
#include "swf/bits_engine.h"

#include <cstdint>

class BasedSWFObject {
public:
    virtual ~BasedSWFObject() = default;
    virtual void Assign(const BasedSWFObject& Source) = 0;
    // 0 for tag objects, 1 for the objects of the movie's object layer.
    virtual uint8_t LibraryLevel() const = 0;
    // Lowest SWF version the object needs.
    virtual uint8_t MinVersion() const { return 1; }
    virtual void WriteToStream(BitsEngine& BE) = 0;
};

// Tag codes that always take the long header form, whatever their body size.
constexpr uint16_t TagDefineBitsLossless = 20;
constexpr uint16_t TagDefineBitsLossless2 = 36;
constexpr uint16_t TagDefineVideoStream = 60;
constexpr uint16_t TagEnd = 0;
constexpr uint16_t TagShowFrame = 1;

class SWFObject : public BasedSWFObject {
public:
    explicit SWFObject(uint16_t TagID = 0) : TagID(TagID) {}

    uint32_t BodySize = 0;
    uint16_t TagID = 0;

    void Assign(const BasedSWFObject& Source) override;
    uint8_t LibraryLevel() const override { return 0; }
    // Writes the header and the body that WriteTagBody produces.
    void WriteToStream(BitsEngine& BE) override;
    // Reads the body; BE stands at its first byte and BodySize holds its length.
    virtual void ReadFromStream(BitsEngine& BE) {}
    virtual void WriteTagBody(BitsEngine& BE) {}
};

struct SWFTagHeader {
    uint16_t TagID = 0;
    uint32_t Length = 0;
};

// Reads a tag header (short or long form).
SWFTagHeader ReadTagHeader(BitsEngine& BE);
// Reads one whole tag into Tag: header, then the body through the tag's ReadFromStream, limited
// to the body's bytes. Returns the header.
SWFTagHeader ReadTag(BitsEngine& BE, SWFObject& Tag);
