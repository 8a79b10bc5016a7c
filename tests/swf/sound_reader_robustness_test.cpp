// Damaged WAV and MP3 files given to the movie's sound readers: each is refused with an error of
// the program or read as a sound that holds together, never a crash or a foreign exception.
#include "mutations.h"
#include "sound_block_checks.h"
#include "sound_test_files.h"
#include "swf/mp3_reader.h"
#include "swf/wave_reader.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace flashtest;

namespace {

constexpr int Variants = 3000;

// The sound is what the file holds, at a rate a movie takes, and its blocks at a few frame rates
// take every sample once. The reader has taken the file, so nothing here may refuse the sound.
void ExpectSoundHoldsTogether(const SoundData& sound, const QByteArray& file)
{
    EXPECT_GT(sound.SampleCount, 0u);
    EXPECT_TRUE(file.contains(sound.Data));
    try {
        EXPECT_EQ(sound.RateCode, MovieSoundRateCode(sound.SampleRate, "rate"));
        for (double fps : {25.0, 12.0, 1.0}) {
            SCOPED_TRACE(testing::Message() << fps << " frames per second");
            ExpectBlocksCoverTheSound(sound, FrameRateWord(fps), PlanSoundBlocks(sound, FrameRateWord(fps), "planned"));
        }
    } catch (const ProgramError& error) {
        ADD_FAILURE() << "the sound read is refused afterwards: " << error.message().toStdString();
    }
}

void ReadWave(const QByteArray& file)
{
    const SoundData sound = ReadWaveSound(file, "damaged.wav");
    SCOPED_TRACE(testing::Message() << "read as a WAV sound: " << file.toHex().toStdString());
    EXPECT_EQ(sound.Format, SoundFormatUncompressedLE);
    EXPECT_EQ(sound.BytesPerSample, (sound.Stereo ? 2 : 1) * (sound.Is16Bit ? 2 : 1));
    EXPECT_EQ(sound.Data.size(), qsizetype(sound.SampleCount) * sound.BytesPerSample);
    ExpectSoundHoldsTogether(sound, file);
}

void ReadMp3(const QByteArray& file)
{
    const SoundData sound = ReadMp3Sound(file, "damaged.mp3");
    SCOPED_TRACE(testing::Message() << "read as an MP3 sound: " << file.toHex().toStdString());
    EXPECT_EQ(sound.Format, SoundFormatMP3);
    EXPECT_EQ(sound.SamplesPerFrame, sound.SampleRate == 44100 ? 1152 : 576);
    ASSERT_GE(sound.FrameStarts.size(), 2u);
    EXPECT_EQ(sound.SampleCount, uint32_t(sound.FrameStarts.size() - 1) * uint32_t(sound.SamplesPerFrame));
    EXPECT_EQ(sound.FrameStarts.front(), 0);
    EXPECT_EQ(sound.FrameStarts.back(), sound.Data.size());
    for (size_t i = 0; i + 1 < sound.FrameStarts.size(); ++i) {
        ASSERT_LT(sound.FrameStarts[i], sound.FrameStarts[i + 1]) << "frame " << i;
        EXPECT_EQ(uint8_t(sound.Data[sound.FrameStarts[i]]), 0xFF) << "frame " << i << " has no frame sync";
    }
    ExpectSoundHoldsTogether(sound, file);
}

}  // namespace

TEST(SoundReaderRobustness, DamagedWavesReadOrRaiseFormatErrors)
{
    // Short sounds, so that most damage falls on the chunk headers rather than on the samples.
    QList<QByteArray> samples;
    for (const WaveFormat& f : {WaveFormat{5512, 8, 1}, WaveFormat{11025, 16, 1}, WaveFormat{44100, 16, 2}})
        samples.append(Wave(f, WaveSamples(f, 500 / f.channels / f.bits * 8)));
    // An odd-sized data chunk, padded, before another chunk.
    const WaveFormat odd{22050, 8, 1};
    samples.append(Wave(odd, WaveSamples(odd, 301)) + QByteArray("\0note\4\0\0\0text", 13));
    ExpectReadOrProgramError(samples, Variants, 51, ReadWave);
}

TEST(SoundReaderRobustness, DamagedMp3sReadOrRaiseFormatErrors)
{
    // Made with sox and lame (see the background MP3 movie test): real frames between an ID3v2
    // and an ID3v1 tag.
    QFile fixture(FixturePath("tone-22khz-mono.mp3"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray id3v1 = QByteArray("TAG") + QByteArray(125, ' ');
    const QList<QByteArray> samples = {
        fixture.readAll(),
        Mp3Frames(Mp3Header{3, 1, 1, 0, false, true}, 12),  // MPEG-1, 32 kbit/s
        Id3v2Tag(20, 4, true) + Mp3Frames(Mp3Header{0, 1, 2, 0, false, false}, 12) + id3v1,  // MPEG-2.5
    };
    ExpectReadOrProgramError(samples, Variants, 52, ReadMp3);
}
