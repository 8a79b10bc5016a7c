#pragma once
// A small SWF file walker for the tests, written apart from the writer (it uses only the
// tests' zlib inflater): it reads the header and the tag list of a whole file (plain or
// compressed) by the published layout and reports what does not hold together.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "swf_test_util.h"

namespace flashtest {

struct WalkedTag {
    int code = 0;
    QByteArray body;
};

struct WalkedMovie {
    QString signature;
    int version = 0;
    uint32_t fileLength = 0;
    int frameXmax = 0, frameYmax = 0;
    int frameRate = 0;  // 8.8
    int frameCount = 0;
    QByteArray uncompressed;  // the whole file as it is without compression
    std::vector<WalkedTag> tags;
    QStringList faults;
};

inline int U16(const QByteArray& b, int at)
{
    return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8;
}

inline uint32_t U32(const QByteArray& b, int at)
{
    return uint32_t(U16(b, at)) | uint32_t(U16(b, at + 2)) << 16;
}

// Reads nbits unsigned bits starting at bit position pos (most significant bit first).
inline uint32_t Bits(const QByteArray& b, int64_t& pos, int nbits)
{
    uint32_t v = 0;
    for (int i = 0; i < nbits; ++i, ++pos)
        v = v << 1 | ((uint8_t(b[int(pos / 8)]) >> (7 - pos % 8)) & 1);
    return v;
}

inline WalkedMovie Walk(const QByteArray& file)
{
    WalkedMovie m;
    if (file.size() < 8) {
        m.faults << "file shorter than its header";
        return m;
    }
    m.signature = QString::fromLatin1(file.left(3));
    m.version = uint8_t(file[3]);
    m.fileLength = U32(file, 4);
    QByteArray whole = file.left(8);
    if (m.signature == "CWS") {
        // Inflate reports a stream that is not complete as a test failure.
        whole += Inflate(file.mid(8));
    } else if (m.signature == "FWS") {
        whole += file.mid(8);
    } else {
        m.faults << "unknown signature " + m.signature;
        return m;
    }
    m.uncompressed = whole;
    if (uint32_t(whole.size()) != m.fileLength)
        m.faults << QString("file length %1 in the header, %2 in fact").arg(m.fileLength).arg(whole.size());

    int64_t bit = 8 * 8;
    const int nbits = int(Bits(whole, bit, 5));
    Bits(whole, bit, nbits);  // Xmin
    m.frameXmax = int(Bits(whole, bit, nbits));
    Bits(whole, bit, nbits);  // Ymin
    m.frameYmax = int(Bits(whole, bit, nbits));
    int at = int((bit + 7) / 8);
    m.frameRate = U16(whole, at);
    m.frameCount = U16(whole, at + 2);
    at += 4;

    bool ended = false;
    while (at < whole.size()) {
        if (at + 2 > whole.size()) {
            m.faults << "tag header cut short";
            break;
        }
        const int word = U16(whole, at);
        at += 2;
        WalkedTag tag;
        tag.code = word >> 6;
        qint64 length = word & 0x3F;
        if (length == 0x3F) {
            if (at + 4 > whole.size()) {
                m.faults << "long tag header cut short";
                break;
            }
            length = U32(whole, at);
            at += 4;
        }
        if (at + length > whole.size()) {
            m.faults << QString("tag %1 claims %2 bytes beyond the file").arg(tag.code).arg(length);
            break;
        }
        tag.body = whole.mid(at, int(length));
        at += int(length);
        m.tags.push_back(tag);
        if (tag.code == 0) {
            ended = true;
            break;
        }
    }
    if (!ended)
        m.faults << "no End tag";
    else if (at != whole.size())
        m.faults << "bytes after the End tag";
    return m;
}

// Character definition tags and where their character id stands (always the first UI16).
inline bool DefinesCharacter(int code)
{
    switch (code) {
    case 2: case 6: case 7: case 10: case 11: case 14: case 20: case 21: case 22: case 32: case 33:
    case 34: case 35: case 36: case 37: case 39: case 46: case 48: case 60: case 75: case 83: case 84:
        return true;
    default:
        return false;
    }
}

inline void SkipMatrix(const QByteArray& b, int64_t& bit)
{
    if (Bits(b, bit, 1)) {
        const int n = int(Bits(b, bit, 5));
        bit += 2 * n;
    }
    if (Bits(b, bit, 1)) {
        const int n = int(Bits(b, bit, 5));
        bit += 2 * n;
    }
    const int n = int(Bits(b, bit, 5));
    bit += 2 * n;
    bit = (bit + 7) / 8 * 8;
}

inline void SkipColorTransformWithAlpha(const QByteArray& b, int64_t& bit)
{
    const bool add = Bits(b, bit, 1);
    const bool mult = Bits(b, bit, 1);
    const int n = int(Bits(b, bit, 4));
    bit += (add ? 4 * n : 0) + (mult ? 4 * n : 0);
    bit = (bit + 7) / 8 * 8;
}

// Character ids that a definition shows: the bitmaps of a shape's bitmap fills, the characters
// of a button's records. Empty for other tags.
inline std::vector<int> UsedCharacters(const WalkedTag& tag, QStringList& faults)
{
    std::vector<int> used;
    const QByteArray& b = tag.body;
    if (tag.code == 2 || tag.code == 22 || tag.code == 32) {
        int64_t bit = 16;
        const int n = int(Bits(b, bit, 5));
        bit += 4 * n;
        bit = (bit + 7) / 8 * 8;
        int at = int(bit / 8);
        int fills = uint8_t(b[at++]);
        if (fills == 0xFF) {
            fills = U16(b, at);
            at += 2;
        }
        for (int i = 0; i < fills; ++i) {
            const int type = uint8_t(b[at++]);
            if (type < 0x40 || type > 0x43) {
                faults << QString("shape %1: fill type %2 not followed").arg(U16(b, 0)).arg(type);
                return used;
            }
            const int bitmap = U16(b, at);
            if (bitmap != 0xFFFF)
                used.push_back(bitmap);
            int64_t mbit = int64_t(at + 2) * 8;
            SkipMatrix(b, mbit);
            at = int(mbit / 8);
        }
    }
    if (tag.code == 34) {
        int at = 5;
        while (at < b.size() && b[at] != 0) {
            used.push_back(U16(b, at + 1));
            int64_t bit = int64_t(at + 5) * 8;
            SkipMatrix(b, bit);
            SkipColorTransformWithAlpha(b, bit);
            at = int(bit / 8);
        }
    }
    return used;
}

// The character a placement or removal names, -1 for none.
inline int NamedCharacter(const WalkedTag& tag)
{
    const QByteArray& b = tag.body;
    switch (tag.code) {
    case 4:
    case 5:
        return U16(b, 0);
    case 26:
        return (uint8_t(b[0]) & 0x02) ? U16(b, 3) : -1;
    case 70:
        return (uint8_t(b[0]) & 0x02) ? U16(b, 4) : -1;
    default:
        return -1;
    }
}

// Checks that the ShowFrame tags agree with the header's frame count, that no character is
// defined twice, and that every character is defined before it is placed, removed or shown
// by another definition. Adds what fails to faults.
inline void CheckReferences(WalkedMovie& m)
{
    std::vector<bool> defined(65536, false);
    int frames = 0;
    for (const WalkedTag& tag : m.tags) {
        if (tag.code == 1)
            ++frames;
        for (int id : UsedCharacters(tag, m.faults))
            if (!defined[size_t(id)])
                m.faults << QString("tag %1 uses character %2 before its definition").arg(tag.code).arg(id);
        const int named = NamedCharacter(tag);
        if (named >= 0 && !defined[size_t(named)])
            m.faults << QString("tag %1 names character %2 before its definition").arg(tag.code).arg(named);
        if (DefinesCharacter(tag.code)) {
            const int id = U16(tag.body, 0);
            if (defined[size_t(id)])
                m.faults << QString("character %1 defined twice").arg(id);
            defined[size_t(id)] = true;
        }
    }
    if (frames != m.frameCount)
        m.faults << QString("%1 ShowFrame tags, frame count %2 in the header").arg(frames).arg(m.frameCount);
}

}  // namespace flashtest
