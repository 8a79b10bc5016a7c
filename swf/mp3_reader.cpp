/*
 * Parses an MP3 file into a SoundData. It skips a leading ID3v2 tag, then walks the MPEG audio
 * frames one after another by the length each header gives, stopping at the end or at a trailing
 * 128-byte ID3v1 tag. Every frame must be layer III at a fixed bit rate and share the first
 * frame's sample rate and channel mode; any other frame raises through FailSoundFile. The frame
 * offsets and the byte span of the frames become the sound's data.
 */
#include "swf/mp3_reader.h"

#include "swf/sound_tags.h"

#include <optional>

namespace {

constexpr int FrameHeaderBytes = 4;
constexpr int Id3v2HeaderBytes = 10;
constexpr uint8_t Id3v2FooterFlag = 0x10;
constexpr int Id3v1Bytes = 128;

// Version bits of the header.
constexpr int Mpeg25 = 0;
constexpr int MpegReserved = 1;
constexpr int Mpeg1 = 3;
constexpr int LayerIII = 1;  // the layer bits: 3 is layer I, 2 layer II, 1 layer III

// Layer III bit rates in kbit/s by index; 0 is the free rate, 15 is not allowed.
constexpr int Mpeg1BitRates[15] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
constexpr int Mpeg2BitRates[15] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
// Indexed by the header's rate bits; index 3 is reserved and is rejected.
constexpr uint32_t Mpeg1Rates[3] = {44100, 48000, 32000};

struct FrameHeader {
    uint32_t sampleRate = 0;
    bool stereo = false;
    int length = 0;  // bytes, header included
    int samples = 0;
};

bool HasFrameSync(const QByteArray& b, qsizetype at)
{
    // The frame sync is eleven set bits: the whole first byte and the top three bits of the
    // second. The four-byte header must also fit inside the file.
    return at + FrameHeaderBytes <= b.size() && uint8_t(b[at]) == 0xFF && (uint8_t(b[at + 1]) & 0xE0) == 0xE0;
}

// The header at `at`, which starts with the frame sync.
FrameHeader ReadFrameHeader(const QByteArray& b, qsizetype at, const QString& fileName)
{
    const uint8_t b1 = uint8_t(b[at + 1]), b2 = uint8_t(b[at + 2]), b3 = uint8_t(b[at + 3]);
    // In the second byte, bits 4–3 hold the version and bits 2–1 the layer. In the third byte,
    // bits 7–4 hold the bit-rate index, bits 3–2 the rate index and bit 1 the padding. In the
    // fourth byte, bits 7–6 hold the channel mode, where 3 means mono.
    const int version = (b1 >> 3) & 3;
    const int layer = (b1 >> 1) & 3;
    const int bitRateIndex = b2 >> 4;
    const int rateIndex = (b2 >> 2) & 3;
    if (version == MpegReserved || layer == 0 || bitRateIndex == 15 || rateIndex == 3)
        FailSoundFile(QStringLiteral("The MP3 file has a damaged frame header at byte %1").arg(at), fileName);
    if (layer != LayerIII)
        FailSoundFile(QStringLiteral("MPEG audio of layer %1 cannot go into a movie, only layer III").arg(4 - layer),
                      fileName);
    if (bitRateIndex == 0)
        FailSoundFile(QStringLiteral("MP3 sound of a free bit rate cannot go into a movie"), fileName);

    FrameHeader h;
    // MPEG-2 halves the MPEG-1 rates and MPEG-2.5 halves them again.
    h.sampleRate = Mpeg1Rates[rateIndex] >> (version == Mpeg1 ? 0 : version == Mpeg25 ? 2 : 1);
    h.stereo = (b3 >> 6) != 3;
    const bool padded = (b2 >> 1) & 1;
    if (version == Mpeg1) {
        h.samples = 1152;
        // The frame length is samples/8 times the bit rate over the sample rate, plus one padding
        // byte. MPEG-1 at 128 kbit/s and 44100 Hz gives 144*128000/44100 = 417, or 418 when
        // padded.
        h.length = 144 * Mpeg1BitRates[bitRateIndex] * 1000 / int(h.sampleRate) + padded;
    } else {
        h.samples = 576;
        // MPEG-2 and MPEG-2.5 frames hold 576 samples, so the factor is 72.
        h.length = 72 * Mpeg2BitRates[bitRateIndex] * 1000 / int(h.sampleRate) + padded;
    }
    return h;
}

// Where the frames start: after an ID3v2 tag, when there is one.
qsizetype SkipId3v2(const QByteArray& b, const QString& fileName)
{
    if (!b.startsWith("ID3"))
        return 0;
    if (b.size() < Id3v2HeaderBytes)
        FailSoundFile(QStringLiteral("The ID3 tag of the MP3 file is cut short"), fileName);
    qsizetype size = 0;
    // The ID3v2 size is four bytes of seven bits each, and a set top bit marks it damaged.
    // Example: 00 00 02 01 gives 2*128+1 = 257, so the frames start at byte 267.
    for (int i = 6; i < 10; ++i) {
        const uint8_t byte = uint8_t(b[i]);
        if (byte & 0x80)
            FailSoundFile(QStringLiteral("The ID3 tag of the MP3 file has a damaged size"), fileName);
        size = size << 7 | byte;
    }
    // A footer adds another ten bytes after the tag.
    if (uint8_t(b[5]) & Id3v2FooterFlag)
        size += Id3v2HeaderBytes;
    return Id3v2HeaderBytes + size;
}

bool IsId3v1AtEnd(const QByteArray& b, qsizetype at)
{
    // Only a "TAG" block of exactly 128 bytes at the very end counts as ID3v1; anything else is
    // read as frames.
    return b.size() - at == Id3v1Bytes && b.mid(at, 3) == "TAG";
}

}  // namespace

SoundData ReadMp3Sound(const QByteArray& File, const QString& FileName)
{
    const qsizetype first = SkipId3v2(File, FileName);
    // Catches a file that is only an ID3v2 tag, or whose tag size runs past the end.
    if (first >= File.size())
        FailSoundFile(QStringLiteral("The sound file holds no samples"), FileName);
    if (!HasFrameSync(File, first))
        FailSoundFile(QStringLiteral("The file is not an MP3 sound (no MPEG audio frame at byte %1)").arg(first),
                      FileName);

    std::optional<FrameHeader> firstHeader;
    std::vector<int> starts;
    qsizetype at = first;
    while (at < File.size() && !IsId3v1AtEnd(File, at)) {
        if (!HasFrameSync(File, at))
            FailSoundFile(QStringLiteral("The MP3 file has a damaged frame header at byte %1").arg(at), FileName);
        const FrameHeader h = ReadFrameHeader(File, at, FileName);
        if (!firstHeader)
            firstHeader = h;
        else if (h.sampleRate != firstHeader->sampleRate || h.stereo != firstHeader->stereo)
            FailSoundFile(QStringLiteral("The MP3 sound changes its sample rate or channels at byte %1").arg(at),
                          FileName);
        // A frame that runs past the end of the file is rejected rather than cut.
        if (h.length > File.size() - at)
            FailSoundFile(QStringLiteral("The last MP3 frame is cut short: it needs %1 bytes, %2 are there")
                              .arg(h.length)
                              .arg(File.size() - at),
                          FileName);
        // Offsets are counted from the first frame, as Data starts there.
        starts.push_back(int(at - first));
        at += h.length;
    }
    // A final entry at the end of the frame data means each frame's end is the next entry.
    starts.push_back(int(at - first));

    SoundData sound;
    sound.Format = SoundFormatMP3;
    // The sync check at first ensures the loop read at least one header, so firstHeader is set.
    sound.SampleRate = firstHeader->sampleRate;
    sound.RateCode = MovieSoundRateCode(sound.SampleRate, FileName);
    sound.Is16Bit = true;
    sound.Stereo = firstHeader->stereo;
    sound.SamplesPerFrame = firstHeader->samples;
    // Example: 100 MPEG-1 frames give 100*1152 = 115200 samples.
    sound.SampleCount = uint32_t(starts.size() - 1) * uint32_t(sound.SamplesPerFrame);
    sound.FrameStarts = std::move(starts);
    sound.Data = File.mid(first, at - first);
    return sound;
}
