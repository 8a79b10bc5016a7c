#pragma once
// Builds a movie's body, writes the file into memory and walks it.
#include "flash_tag_walker.h"
#include "swf/flash_movie.h"

#include <QBuffer>
#include <memory>

namespace flashtest {

// A movie in pixel coordinates of the size the exports use.
inline std::unique_ptr<FlashMovie> PixelMovie(float framesPerSecond = 12)
{
    return std::make_unique<FlashMovie>(0, 0, 369, 495, framesPerSecond, true);
}

inline QByteArray SavedBytes(FlashMovie& movie)
{
    movie.MakeStream();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    movie.SaveToStream(&buffer);
    return buffer.data();
}

inline WalkedMovie BuildAndWalk(FlashMovie& movie)
{
    return Walk(SavedBytes(movie));
}

// The codes of the walked tags, in order.
inline std::vector<int> Codes(const WalkedMovie& m)
{
    std::vector<int> codes;
    for (const WalkedTag& tag : m.tags)
        codes.push_back(tag.code);
    return codes;
}

}  // namespace flashtest
