#pragma once
// A sound read from a file as a movie takes it: uncompressed PCM samples or MP3 frames, at one
// of the four sample rates a movie knows.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

struct SoundData {
    uint8_t Format = 0;  // SoundFormatUncompressedLE or SoundFormatMP3
    uint32_t SampleRate = 0;  // in Hz, as the file says
    uint8_t RateCode = 0;  // 0 5.5 kHz, 1 11 kHz, 2 22 kHz, 3 44 kHz
    bool Is16Bit = false;  // always set for MP3, which decodes to 16 bits
    bool Stereo = false;
    uint32_t SampleCount = 0;  // per channel
    // The PCM samples as the file holds them, or the MP3 frames without the file's tags.
    QByteArray Data;
    // PCM only: bytes of one sample of every channel.
    int BytesPerSample = 0;
    // MP3 only: samples in each frame, and where each frame starts in Data, followed by the size
    // of Data (one entry more than there are frames).
    int SamplesPerFrame = 0;
    std::vector<int> FrameStarts;

    bool IsEmpty() const { return SampleCount == 0; }
};

// The rate code of a sample rate that a movie takes; raises FormatError naming FileName for any
// other rate.
uint8_t MovieSoundRateCode(uint32_t Rate, const QString& FileName);
// Raises FormatError with the text What followed by the file's name.
[[noreturn]] void FailSoundFile(const QString& What, const QString& FileName);
