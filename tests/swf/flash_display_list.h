#pragma once
// What a Flash player shows in each frame of a walked movie: the display list replayed from
// the placement and removal tags by the published layout, and the bitmaps that the shown
// shapes are filled with.
#include "flash_tag_walker.h"

#include <map>
#include <optional>

namespace flashtest {

// A character on the display list and where its origin stands, in pixels.
struct ShownCharacter {
    int character = 0;
    int x = 0;
    int y = 0;
};
// The display list at one ShowFrame, by depth.
using ShownFrame = std::map<int, ShownCharacter>;

inline int SignedBits(const QByteArray& b, int64_t& pos, int nbits)
{
    if (nbits == 0)
        return 0;
    const uint32_t v = Bits(b, pos, nbits);
    return (v >> (nbits - 1)) & 1 ? int(v | ~((uint32_t(1) << nbits) - 1)) : int(v);
}

// The translation of the matrix starting at byte at, in twips.
inline void MatrixTranslation(const QByteArray& b, int at, int& x, int& y)
{
    int64_t bit = int64_t(at) * 8;
    for (int part = 0; part < 2; ++part) {  // scale, then rotation
        if (Bits(b, bit, 1)) {
            const int n = int(Bits(b, bit, 5));
            bit += 2 * n;
        }
    }
    const int n = int(Bits(b, bit, 5));
    x = SignedBits(b, bit, n);
    y = SignedBits(b, bit, n);
}

// Replays PlaceObject, PlaceObject2, RemoveObject and RemoveObject2 and takes the display list
// at every ShowFrame.
inline std::vector<ShownFrame> ShownFrames(const WalkedMovie& m)
{
    constexpr int TwipsPerPixel = 20;
    std::vector<ShownFrame> frames;
    ShownFrame list;
    for (const WalkedTag& tag : m.tags) {
        const QByteArray& b = tag.body;
        switch (tag.code) {
        case 1:
            frames.push_back(list);
            break;
        case 4: {
            ShownCharacter& shown = list[U16(b, 2)];
            shown.character = U16(b, 0);
            MatrixTranslation(b, 4, shown.x, shown.y);
            shown.x /= TwipsPerPixel;
            shown.y /= TwipsPerPixel;
            break;
        }
        case 26: {
            const int flags = uint8_t(b[0]);
            const bool move = flags & 0x01, hasCharacter = flags & 0x02, hasMatrix = flags & 0x04;
            const int depth = U16(b, 1);
            if (!move)
                list.erase(depth);
            ShownCharacter& shown = list[depth];
            int at = 3;
            if (hasCharacter) {
                shown.character = U16(b, at);
                at += 2;
            }
            if (hasMatrix) {
                MatrixTranslation(b, at, shown.x, shown.y);
                shown.x /= TwipsPerPixel;
                shown.y /= TwipsPerPixel;
            }
            break;
        }
        case 5:
            list.erase(U16(b, 2));
            break;
        case 28:
            list.erase(U16(b, 0));
            break;
        default:
            break;
        }
    }
    return frames;
}

// The definition tag of every character, by its id.
inline std::map<int, WalkedTag> Definitions(const WalkedMovie& m)
{
    std::map<int, WalkedTag> defined;
    for (const WalkedTag& tag : m.tags)
        if (DefinesCharacter(tag.code))
            defined[U16(tag.body, 0)] = tag;
    return defined;
}

// The picture a shown shape is filled with: the body of its bitmap's definition without the
// character id (the encoded picture, and its alpha plane where it has one). Empty when the
// character is no shape filled with a bitmap.
inline QByteArray FillPicture(const std::map<int, WalkedTag>& defined, int shape)
{
    const auto found = defined.find(shape);
    if (found == defined.end())
        return {};
    QStringList faults;
    const std::vector<int> bitmaps = UsedCharacters(found->second, faults);
    if (bitmaps.empty() || !defined.count(bitmaps.front()))
        return {};
    return defined.at(bitmaps.front()).body.mid(2);
}

}  // namespace flashtest
