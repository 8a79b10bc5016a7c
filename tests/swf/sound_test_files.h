#pragma once
// Sound files for the movie sound tests, built byte by byte: WAV files of any header values and
// MPEG audio frames of any header values (their bodies silent zeros, which decode as silence).
#include "flash_test_pictures.h"

#include <QByteArray>

namespace flashtest {

// The header fields of a WAV file.
struct WaveFormat {
    uint32_t rate = 11025;
    int bits = 16;
    int channels = 1;
    int formatTag = 1;  // PCM
    int blockAlign = -1;  // bytes of one sample of every channel; -1 for the right value
};

inline int BlockAlign(const WaveFormat& f)
{
    return f.blockAlign == -1 ? f.channels * f.bits / 8 : f.blockAlign;
}

// The sample bytes of a WAV file: a counting pattern, so that any byte out of place shows.
inline QByteArray WaveSamples(const WaveFormat& f, int samples)
{
    QByteArray data;
    const int bytes = samples * f.channels * f.bits / 8;
    for (int i = 0; i < bytes; ++i)
        data.append(char(i * 7 % 251));
    return data;
}

// A WAV file: RIFF header, a LIST chunk to pass over, the format chunk and the data chunk,
// whose stated size is dataSize when it is not -1.
inline QByteArray Wave(const WaveFormat& f, const QByteArray& samples, int64_t dataSize = -1)
{
    QByteArray body("WAVE");
    body += "LIST";
    PutLE(body, 3, 4);
    body += QByteArray("abc\0", 4);  // odd size, padded
    body += "fmt ";
    PutLE(body, 16, 4);
    PutLE(body, uint32_t(f.formatTag), 2);
    PutLE(body, uint32_t(f.channels), 2);
    PutLE(body, f.rate, 4);
    PutLE(body, f.rate * uint32_t(f.channels * f.bits / 8), 4);
    PutLE(body, uint32_t(BlockAlign(f)), 2);
    PutLE(body, uint32_t(f.bits), 2);
    body += "data";
    PutLE(body, uint32_t(dataSize == -1 ? samples.size() : dataSize), 4);
    body += samples;
    QByteArray file("RIFF");
    PutLE(file, uint32_t(body.size()), 4);
    return file + body;
}

// The header fields of an MPEG audio frame, as their bits stand.
struct Mp3Header {
    int version = 3;  // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    int layer = 1;  // 1 layer III
    int bitRateIndex = 9;
    int rateIndex = 0;
    bool padded = false;
    bool stereo = true;
};

inline int Mp3FrameLength(const Mp3Header& h)
{
    static const int mpeg1[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static const int mpeg2[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static const int rates[] = {44100, 48000, 32000};
    const int shift = h.version == 3 ? 0 : h.version == 2 ? 1 : 2;
    const int rate = rates[h.rateIndex] >> shift;
    const int perRate = h.version == 3 ? 144 * mpeg1[h.bitRateIndex] : 72 * mpeg2[h.bitRateIndex];
    return perRate * 1000 / rate + (h.padded ? 1 : 0);
}

// One frame: the header (no CRC) and a silent body.
inline QByteArray Mp3Frame(const Mp3Header& h)
{
    QByteArray frame = Bytes({0xFF, 0xE0 | h.version << 3 | h.layer << 1 | 1,
                              h.bitRateIndex << 4 | h.rateIndex << 2 | (h.padded ? 2 : 0), h.stereo ? 0x00 : 0xC0});
    frame.append(QByteArray(Mp3FrameLength(h) - 4, '\0'));
    return frame;
}

// Count frames, every third one padded as encoders do to keep the bit rate.
inline QByteArray Mp3Frames(Mp3Header h, int count)
{
    QByteArray frames;
    for (int i = 0; i < count; ++i) {
        h.padded = i % 3 == 2;
        frames += Mp3Frame(h);
    }
    return frames;
}

// An ID3v2 tag of size bytes after its header. A version 4 tag may end in a footer, the header
// again with "3DI" in place of "ID3", which its size does not count.
inline QByteArray Id3v2Tag(int size, int version = 3, bool footer = false)
{
    const QByteArray rest = Bytes({version, 0, footer ? 0x10 : 0, (size >> 21) & 0x7F, (size >> 14) & 0x7F,
                                   (size >> 7) & 0x7F, size & 0x7F});
    return "ID3" + rest + QByteArray(size, '\0') + (footer ? "3DI" + rest : QByteArray());
}

}  // namespace flashtest
