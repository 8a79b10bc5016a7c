#pragma once
// Helpers of the SWF writer tests: hex texts of bytes, writing a tag to bytes and reading it
// back through its own read side, inflating zlib data.
#include "swf/bits_engine.h"
#include "swf/memory_stream.h"
#include "swf/swf_object.h"

#include "platform/errors.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <string>
#include <gtest/gtest.h>
#include <zlib.h>

// "78 00 03" for the bytes 0x78 0x00 0x03.
inline std::string Hex(const QByteArray& bytes)
{
    return bytes.toHex(' ').toUpper().toStdString();
}

inline QByteArray FromHex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Everything a writer routine puts out through a fresh bit writer (pending bits completed).
inline QByteArray Written(const std::function<void(BitsEngine&)>& write)
{
    MemoryStream stream;
    BitsEngine engine(&stream);
    write(engine);
    engine.FlushLastByte(true);
    return stream.data();
}

inline QByteArray WriteTag(SWFObject& tag)
{
    return Written([&](BitsEngine& be) { tag.WriteToStream(be); });
}

// The tag's body only (its header taken off).
inline QByteArray TagBody(const QByteArray& tagBytes)
{
    MemoryStream stream(tagBytes);
    BitsEngine engine(&stream);
    const SWFTagHeader header = ReadTagHeader(engine);
    return engine.ReadBytes(header.Length);
}

// Reads a written tag back into a new object of the same class; checks that the whole tag
// was consumed.
template <class T>
std::unique_ptr<T> ReadBack(const QByteArray& tagBytes, std::function<void(T&)> prepare = {})
{
    auto tag = std::make_unique<T>();
    if (prepare)
        prepare(*tag);
    MemoryStream stream(tagBytes);
    BitsEngine engine(&stream);
    ReadTag(engine, *tag);
    EXPECT_EQ(stream.pos(), stream.size());
    return tag;
}

inline QByteArray Inflate(const QByteArray& compressed)
{
    QByteArray out;
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return out;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    z.avail_in = uInt(compressed.size());
    char buffer[4096];
    int result = Z_OK;
    while (result == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        result = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, int(sizeof buffer - z.avail_out));
    }
    inflateEnd(&z);
    EXPECT_EQ(result, Z_STREAM_END);
    return out;
}
