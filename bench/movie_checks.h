#pragma once
// Checks of the movies a benchmark wrote, read back apart from the writers: a Flash movie by
// its header and tag list, an animated GIF with giflib.
#include <QByteArray>
#include <QFile>
#include <QSize>
#include <QString>
#include <gif_lib.h>
#include <zlib.h>

namespace bench {

namespace detail {

inline int U16(const QByteArray& b, qsizetype at)
{
    return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8;
}

inline uint32_t U32(const QByteArray& b, qsizetype at)
{
    return uint32_t(U16(b, at)) | uint32_t(U16(b, at + 2)) << 16;
}

// The bytes after the header of a compressed movie, inflated to the given size; empty when
// they do not inflate to it.
inline QByteArray Inflated(const QByteArray& compressed, uint32_t size)
{
    QByteArray out(qsizetype(size), '\0');
    uLongf length = size;
    const int result = uncompress(reinterpret_cast<Bytef*>(out.data()), &length,
                                  reinterpret_cast<const Bytef*>(compressed.constData()), uLong(compressed.size()));
    return result == Z_OK && length == size ? out : QByteArray();
}

} // namespace detail

// What is wrong with the Flash movie: it must be whole, its length in the header right, its
// tags must end in an End tag, and it must show as many frames as its header counts, at least
// one. Empty when nothing is wrong.
inline QString FlashMovieFault(const QString& path)
{
    using detail::U16;
    using detail::U32;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return path + " cannot be read";
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 8 || !(bytes.startsWith("FWS") || bytes.startsWith("CWS")))
        return path + " is no Flash movie";
    const uint32_t length = U32(bytes, 4);
    QByteArray whole = bytes.left(8);
    if (bytes.startsWith("CWS")) {
        if (length < 8)
            return path + " claims a length shorter than its header";
        const QByteArray rest = detail::Inflated(bytes.mid(8), length - 8);
        if (rest.isEmpty())
            return path + " does not inflate to the length in its header";
        whole += rest;
    } else {
        whole += bytes.mid(8);
    }
    if (uint32_t(whole.size()) != length)
        return QString("%1 is %2 bytes long, its header says %3").arg(path).arg(whole.size()).arg(length);
    // The frame rectangle: 5 bits giving the width of each of its four fields, then padding.
    const int bits = uint8_t(whole[8]) >> 3;
    qsizetype at = 8 + (5 + 4 * bits + 7) / 8;
    if (at + 4 > whole.size())
        return path + " ends inside its header";
    const int frames = U16(whole, at + 2);
    at += 4;
    int shown = 0;
    while (at + 2 <= whole.size()) {
        const int word = U16(whole, at);
        at += 2;
        qsizetype tagLength = word & 0x3F;
        if (tagLength == 0x3F) {
            if (at + 4 > whole.size())
                return path + " ends inside a tag header";
            tagLength = U32(whole, at);
            at += 4;
        }
        if (at + tagLength > whole.size())
            return path + " ends inside a tag";
        at += tagLength;
        const int code = word >> 6;
        if (code == 1)
            ++shown;
        if (code == 0) {
            if (at != whole.size())
                return path + " goes on after its End tag";
            if (frames < 1 || shown != frames)
                return QString("%1 shows %2 frames, its header counts %3").arg(path).arg(shown).arg(frames);
            return QString();
        }
    }
    return path + " has no End tag";
}

// What is wrong with the animated GIF: giflib must read it whole, at the size, with the
// number of frames. Empty when nothing is wrong.
inline QString GifFault(const QString& path, QSize size, int frames)
{
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.toLocal8Bit().constData(), &error);
    if (!gif)
        return path + " cannot be opened as a GIF: " + QString::fromLatin1(GifErrorString(error));
    QString fault;
    if (DGifSlurp(gif) != GIF_OK)
        fault = path + " cannot be read whole: " + QString::fromLatin1(GifErrorString(gif->Error));
    else if (QSize(gif->SWidth, gif->SHeight) != size)
        fault = QString("%1 is %2 x %3 pixels").arg(path).arg(gif->SWidth).arg(gif->SHeight);
    else if (gif->ImageCount != frames)
        fault = QString("%1 holds %2 frames, %3 were written").arg(path).arg(gif->ImageCount).arg(frames);
    DGifCloseFile(gif, &error);
    return fault;
}

} // namespace bench
