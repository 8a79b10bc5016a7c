/*
 * Turns a tag's body into a tag record and reads one back. WriteToStream renders the body into a
 * memory buffer through WriteTagBody and stores its size in BodySize. It then writes TagID*64 plus
 * the length, or plus 63 followed by a 32-bit length. ReadTagHeader undoes that split.
 */
#include "swf/swf_object.h"

#include "platform/errors.h"
#include "swf/memory_stream.h"

namespace {

constexpr uint32_t LongLengthMark = 63;
// Because 63 marks the long form, a body of 63 bytes or more needs it; a 62-byte body gives the
// header TagID*64+62.
constexpr uint32_t LongFormFrom = 63;

bool AlwaysLong(uint16_t tagID)
{
    return tagID == TagDefineBitsLossless || tagID == TagDefineBitsLossless2 || tagID == TagDefineVideoStream;
}

}  // namespace

void SWFObject::Assign(const BasedSWFObject& Source)
{
    if (const auto* s = dynamic_cast<const SWFObject*>(&Source))
        BodySize = s->BodySize;
}

void SWFObject::WriteToStream(BitsEngine& BE)
{
    // These two tags are written as a bare header of length 0: WriteTagBody is not called and
    // BodySize is left as it was.
    if (TagID == TagEnd || TagID == TagShowFrame) {
        BE.WriteWord(uint16_t(TagID * 64));
        return;
    }
    MemoryStream body;
    BitsEngine bodyEngine(&body);
    WriteTagBody(bodyEngine);
    BodySize = uint32_t(body.size());
    const bool longForm = BodySize >= LongFormFrom || AlwaysLong(TagID);
    const uint16_t header = uint16_t(TagID * 64 + (longForm ? LongLengthMark : BodySize));
    // The header goes out low byte first.
    const char headerBytes[2] = {char(header & 0xFF), char(header >> 8)};
    BE.WriteBytes(QByteArray(headerBytes, 2));
    if (longForm)
        BE.WriteDWord(BodySize);
    if (BodySize > 0)
        BE.WriteBytes(body.data());
}

SWFTagHeader ReadTagHeader(BitsEngine& BE)
{
    const uint16_t word = BE.ReadWord();
    SWFTagHeader header;
    header.TagID = uint16_t(word >> 6);
    // For example, the word 0x0103 gives TagID 4 and length 3.
    header.Length = word & 0x3F;
    if (header.Length == LongLengthMark)
        header.Length = BE.ReadDWord();
    return header;
}

SWFTagHeader ReadTag(BitsEngine& BE, SWFObject& Tag)
{
    const SWFTagHeader header = ReadTagHeader(BE);
    // The body gets its own stream, so ReadFromStream stops at the tag's end.
    MemoryStream body(BE.ReadBytes(header.Length));
    BitsEngine bodyEngine(&body);
    Tag.TagID = header.TagID;
    Tag.BodySize = header.Length;
    Tag.ReadFromStream(bodyEngine);
    return header;
}
