/*
 * Checks that a byte array holds a RIFF WAVE file of uncompressed PCM sound and turns it into a
 * SoundData for a movie. ReadWaveSound first checks the 12-byte header, then FindChunks walks the
 * chunks after it and keeps the first format chunk and the first data chunk. The fixed fields of
 * the format chunk are then read and checked one by one. Every refusal goes through FailSoundFile
 * with the file name, and the data chunk's bytes become the sound's data unchanged.
 */
#include "swf/wave_reader.h"

#include "swf/sound_tags.h"

#include <QtEndian>

namespace {

constexpr uint16_t PcmFormatTag = 1;
// "RIFF", a 4-byte size and "WAVE"; the first chunk header starts right after these bytes.
constexpr qsizetype RiffHeaderBytes = 12;
constexpr qsizetype ChunkHeaderBytes = 8;
// Enough for every field read below: the last one, bits per sample, sits at offsets 14 and 15.
constexpr qsizetype FormatChunkBytes = 16;

// Callers must have checked that at + 2 bytes exist; U16 and U32 read without bounds checks.
uint16_t U16(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<uint16_t>(b.constData() + at);
}

uint32_t U32(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<uint32_t>(b.constData() + at);
}

struct WaveChunks {
    QByteArray format;
    QByteArray data;
    bool hasData = false;
};

// The format and data chunks; any other chunk is passed over.
WaveChunks FindChunks(const QByteArray& file, const QString& fileName)
{
    WaveChunks chunks;
    qsizetype at = RiffHeaderBytes;
    while (at + ChunkHeaderBytes <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const qsizetype size = U32(file, at + 4);
        const qsizetype body = at + ChunkHeaderBytes;
        // Written as a subtraction so that a huge claimed size cannot overflow body + size. The
        // loop condition keeps body at or below file.size(). Example: in a 100-byte file, a chunk
        // header at 92 gives body 100, so any size above 0 is refused.
        if (size > file.size() - body) {
            FailSoundFile(QStringLiteral("The WAV file is cut short: its \"%1\" chunk claims %2 bytes, %3 are there")
                              .arg(QString::fromLatin1(id))
                              .arg(size)
                              .arg(file.size() - body),
                          fileName);
        }
        // A later "fmt " chunk never replaces the one already found.
        if (id == "fmt " && chunks.format.isEmpty())
            chunks.format = file.mid(body, size);
        // The flag, not isEmpty, marks the data chunk as found. An empty first data chunk
        // therefore still wins, and it is refused later as holding no samples.
        if (id == "data" && !chunks.hasData) {
            chunks.data = file.mid(body, size);
            chunks.hasData = true;
        }
        // A 7-byte chunk at body 20 makes the next header start at 28. If the padding byte lies
        // past the end, the loop condition simply ends the walk.
        at = body + size + (size & 1);  // chunks are padded to an even size
    }
    if (chunks.format.size() < FormatChunkBytes)
        FailSoundFile(QStringLiteral("The WAV file has no complete format chunk"), fileName);
    if (!chunks.hasData)
        FailSoundFile(QStringLiteral("The WAV file has no sound data chunk"), fileName);
    return chunks;
}

}  // namespace

SoundData ReadWaveSound(const QByteArray& File, const QString& FileName)
{
    // The size check comes first so that mid(8, 4) always has the four bytes it compares.
    if (File.size() < RiffHeaderBytes || !File.startsWith("RIFF") || File.mid(8, 4) != "WAVE")
        FailSoundFile(QStringLiteral("The file is not a WAV sound (it has no RIFF WAVE header)"), FileName);
    const WaveChunks chunks = FindChunks(File, FileName);
    const QByteArray& format = chunks.format;
    // Offsets inside the format chunk: 0 tag, 2 channels, 4 rate, 12 block align, 14 bits. The
    // byte rate at offset 8 is not read.
    const uint16_t formatTag = U16(format, 0);
    const uint16_t channels = U16(format, 2);
    const uint32_t rate = U32(format, 4);
    const uint16_t blockAlign = U16(format, 12);
    const uint16_t bits = U16(format, 14);

    if (formatTag != PcmFormatTag)
        FailSoundFile(QStringLiteral("WAV sound of format %1 cannot go into a movie, only uncompressed PCM (format 1)")
                          .arg(formatTag),
                      FileName);
    if (bits != 8 && bits != 16)
        FailSoundFile(QStringLiteral("WAV sound of %1 bits per sample cannot go into a movie, only 8 or 16 bits")
                          .arg(bits),
                      FileName);
    if (channels != 1 && channels != 2)
        FailSoundFile(QStringLiteral("WAV sound of %1 channels cannot go into a movie, only mono or stereo")
                          .arg(channels),
                      FileName);
    // Stereo 16-bit needs 2 * 16 / 8 = 4. Because channels and bits were checked above, a block
    // align that passes is at least 1, so the division and modulo below never divide by zero.
    if (blockAlign != channels * bits / 8)
        FailSoundFile(QStringLiteral("The WAV format chunk is damaged: %1 bytes per sample for %2 channels of %3 bits")
                          .arg(blockAlign)
                          .arg(channels)
                          .arg(bits),
                      FileName);

    SoundData sound;
    sound.Format = SoundFormatUncompressedLE;
    sound.SampleRate = rate;
    // FileName is passed on so that a rate without a movie code is reported against this file.
    sound.RateCode = MovieSoundRateCode(rate, FileName);
    sound.Is16Bit = bits == 16;
    sound.Stereo = channels == 2;
    sound.BytesPerSample = blockAlign;
    if (chunks.data.size() % blockAlign != 0)
        FailSoundFile(QStringLiteral("The WAV sound data is cut short inside a sample"), FileName);
    // This counts sample frames, not single-channel samples: 4000 bytes of stereo 16-bit sound
    // give 1000.
    sound.SampleCount = uint32_t(chunks.data.size() / blockAlign);
    if (sound.SampleCount == 0)
        FailSoundFile(QStringLiteral("The sound file holds no samples"), FileName);
    sound.Data = chunks.data;
    return sound;
}
