/*
 * Reads a JPEG's width and height by walking its marker segments from the start-of-image marker to
 * a baseline or extended frame header, seeking past every other segment by its length. A short
 * read, an unexpected byte or a bad length ends the walk quietly and leaves the outputs as they
 * were. Only failing to open the file raises.
 */
#include "swf/jpeg_size.h"

#include "platform/errors.h"
#include "swf/jpeg_markers.h"

#include <QFile>

namespace {

using namespace jpegmarker;

bool ReadByte(QFile& file, uint8_t& value)
{
    char c;
    if (!file.getChar(&c))
        return false;
    value = uint8_t(c);
    return true;
}

bool ReadBigEndianWord(QFile& file, uint16_t& value)
{
    uint8_t hi, lo;
    if (!ReadByte(file, hi) || !ReadByte(file, lo))
        return false;
    // Lengths and sizes are big-endian, so the bytes 0x01 0x2C give 300.
    value = uint16_t(hi << 8 | lo);
    return true;
}

}  // namespace

void GetJPEGSize(const QString& FileName, uint16_t& Width, uint16_t& Height)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw IoError(FileName, QStringLiteral("Cannot open the picture (%1)").arg(file.errorString()));
    uint8_t a, b;
    if (!ReadByte(file, a) || !ReadByte(file, b) || a != Marker || b != StartOfImage)
        return;
    uint8_t byte;
    if (!ReadByte(file, byte))
        return;
    // A marker byte must follow every segment; any other byte ends the walk.
    while (byte == Marker) {
        uint8_t code;
        if (!ReadByte(file, code))
            return;
        if (code == Marker)
            continue;  // fill byte
        if (StandsAlone(code))
            continue;  // a code without a length: go on as after a marker byte
        if (code == FrameBaseline || code == FrameExtended) {
            uint16_t height, width;
            // Skips the segment length (2 bytes) and the sample precision (1 byte); the height
            // comes before the width.
            if (!file.skip(3) || !ReadBigEndianWord(file, height) || !ReadBigEndianWord(file, width))
                return;
            Height = height;
            Width = width;
            return;
        }
        uint16_t length;
        if (!ReadBigEndianWord(file, length))
            return;
        // A length below its own two bytes or past the end of the file is damage: stop.
        if (length < SegmentLengthBytes || file.pos() + length - SegmentLengthBytes > file.size())
            return;
        // The length counts its own two bytes, so a length of 16 skips 14 more; the byte after
        // that should start the next marker.
        if (!file.seek(file.pos() + length - SegmentLengthBytes) || !ReadByte(file, byte))
            return;
    }
}
