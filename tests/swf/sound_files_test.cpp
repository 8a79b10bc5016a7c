// Sound files read for a movie: the WAV and MP3 forms it takes, the blocks a sound is cut into
// at a frame rate, and the clear error of each file it cannot take.
#include "sound_block_checks.h"
#include "sound_test_files.h"
#include "swf/flash_sound.h"
#include "swf/sound_tags.h"

#include "platform/errors.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace flashtest;

TEST(SoundFiles, WaveFormatsAMovieTakes)
{
    struct Case {
        WaveFormat format;
        int samples;
        int rateCode;
    };
    const Case cases[] = {
        {{5512, 8, 1}, 700, 0},
        {{5513, 16, 2}, 701, 0},
        {{11025, 8, 2}, 1500, 1},
        {{22050, 16, 1}, 3000, 2},
        {{44100, 16, 2}, 4411, 3},
    };
    const QString dir = MakeTestDir("sound-wave-formats");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format.rate << " Hz, " << c.format.bits << " bits, " << c.format.channels
                                        << " channels");
        const QByteArray samples = WaveSamples(c.format, c.samples);
        FlashSound sound(nullptr, WriteFile(dir, "a.wav", Wave(c.format, samples)));
        const SoundData& s = sound.Sound();
        EXPECT_EQ(s.Format, SoundFormatUncompressedLE);
        EXPECT_EQ(s.RateCode, c.rateCode);
        EXPECT_EQ(s.Is16Bit, c.format.bits == 16);
        EXPECT_EQ(s.Stereo, c.format.channels == 2);
        EXPECT_EQ(s.SampleCount, uint32_t(c.samples));
        EXPECT_EQ(s.Data, samples);
        for (double fps : {12.0, 25.0, 0.75})
            ExpectBlocksCoverTheSound(s, FrameRateWord(fps), PlanSoundBlocks(s, FrameRateWord(fps), "a.wav"));
    }
}

TEST(SoundFiles, Mp3FramesOfEachMpegVersion)
{
    struct Case {
        Mp3Header header;
        uint32_t rate;
        int samplesPerFrame;
        int rateCode;
    };
    const Case cases[] = {
        {{3, 1, 9, 0, false, true}, 44100, 1152, 3},   // MPEG-1, 128 kbit/s, stereo
        {{2, 1, 4, 0, false, false}, 22050, 576, 2},   // MPEG-2, 32 kbit/s, mono
        {{0, 1, 2, 0, false, false}, 11025, 576, 1},   // MPEG-2.5, 16 kbit/s, mono
    };
    const QString dir = MakeTestDir("sound-mp3-versions");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "version bits " << c.header.version);
        const QByteArray frames = Mp3Frames(c.header, 40);
        // An ID3v2 tag before the frames and an ID3v1 tag after them are no part of the sound.
        const QByteArray id3v1 = QByteArray("TAG") + QByteArray(125, ' ');
        FlashSound sound(nullptr, WriteFile(dir, "a.mp3", Id3v2Tag(300) + frames + id3v1));
        const SoundData& s = sound.Sound();
        EXPECT_EQ(s.Format, SoundFormatMP3);
        EXPECT_EQ(s.SampleRate, c.rate);
        EXPECT_EQ(s.RateCode, c.rateCode);
        EXPECT_TRUE(s.Is16Bit);
        EXPECT_EQ(s.Stereo, c.header.stereo);
        EXPECT_EQ(s.SamplesPerFrame, c.samplesPerFrame);
        EXPECT_EQ(s.SampleCount, uint32_t(40 * c.samplesPerFrame));
        EXPECT_EQ(s.Data, frames);
        // At 30 frames per second an 11 kHz movie frame is shorter than an MP3 frame, so some
        // blocks hold no frame at all.
        for (double fps : {12.0, 30.0, 1.0})
            ExpectBlocksCoverTheSound(s, FrameRateWord(fps), PlanSoundBlocks(s, FrameRateWord(fps), "a.mp3"));
    }
}

TEST(SoundFiles, AnId3v24TagWithAFooterIsPassedOver)
{
    // The fixture's own tag (102 bytes, version 3) is replaced by a version 4 tag of the same
    // size with a footer, which its size does not count.
    const QString dir = MakeTestDir("sound-id3-footer");
    const QString plain = FixturePath("tone-22khz-mono.mp3");
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray withFooter = Id3v2Tag(92, 4, true) + f.readAll().mid(102);

    const SoundData expected = FlashSound(nullptr, plain).Sound();
    const SoundData s = FlashSound(nullptr, WriteFile(dir, "footer.mp3", withFooter)).Sound();
    EXPECT_EQ(s.SampleCount, 29u * 576);
    EXPECT_EQ(s.SampleCount, expected.SampleCount);
    EXPECT_EQ(s.SampleRate, expected.SampleRate);
    EXPECT_EQ(s.FrameStarts, expected.FrameStarts);
    EXPECT_EQ(s.Data, expected.Data);
}

TEST(SoundFiles, AFileAMovieCannotTakeGivesItsErrorAndLeavesTheSoundAsItWas)
{
    const QString dir = MakeTestDir("sound-damaged");
    const WaveFormat pcm;
    const QByteArray samples = WaveSamples(pcm, 100);
    QByteArray damagedRiff = Wave(pcm, samples);
    damagedRiff[8] = 'X';
    const Mp3Header mpeg1;
    Mp3Header layer2 = mpeg1;
    layer2.layer = 2;
    Mp3Header at48k = mpeg1;
    at48k.rateIndex = 1;
    QByteArray badBitRate = Mp3Frames(mpeg1, 3);
    badBitRate[Mp3FrameLength(mpeg1) + 2] = char(0xF0);  // second frame: bit rate index 15
    Mp3Header mono = mpeg1;
    mono.stereo = false;
    // A free bit rate says nothing of the frame's length; a reader that looked for the next
    // frame to learn it would take this file.
    QByteArray freeBitRate = Mp3Frames(mpeg1, 3);
    freeBitRate[2] = char(0x02);  // first frame: bit rate index 0, 44.1 kHz, padded
    // Stereo of 16 bits takes 4 bytes a sample, whatever the format chunk claims.
    const auto misaligned = [&samples](int blockAlign) { return Wave({11025, 16, 2, 1, blockAlign}, samples); };

    struct Case {
        const char* name;
        QByteArray bytes;
        const char* says;
    };
    const Case cases[] = {
        {"riff.wav", damagedRiff, "no RIFF WAVE header"},
        {"24bit.wav", Wave({11025, 24, 1}, QByteArray(300, 'a')), "24 bits per sample"},
        {"adpcm.wav", Wave({11025, 16, 1, 2}, samples), "format 2"},
        {"48k.wav", Wave({48000, 16, 1}, samples), "48000 Hz"},
        {"empty.wav", Wave(pcm, QByteArray()), "holds no samples"},
        {"short.wav", Wave(pcm, samples, 1000), "cut short"},
        {"halfsample.wav", Wave(pcm, samples + "x"), "cut short inside a sample"},
        {"align0.wav", misaligned(0), "damaged: 0 bytes per sample for 2 channels of 16 bits"},
        {"align2.wav", misaligned(2), "damaged: 2 bytes per sample for 2 channels of 16 bits"},
        {"align6.wav", misaligned(6), "damaged: 6 bytes per sample for 2 channels of 16 bits"},
        {"garbage.mp3", QByteArray("not an mp3 file at all"), "not an MP3 sound"},
        {"tagonly.mp3", Id3v2Tag(20), "holds no samples"},
        {"layer2.mp3", Mp3Frames(layer2, 3), "layer 2"},
        {"48k.mp3", Mp3Frames(at48k, 3), "48000 Hz"},
        {"badrate.mp3", badBitRate, "damaged frame header at byte"},
        {"freerate.mp3", freeBitRate, "free bit rate"},
        {"truncated.mp3", Mp3Frames(mpeg1, 3).chopped(10), "last MP3 frame is cut short"},
        {"switch.mp3", Mp3Frames(mpeg1, 2) + Mp3Frame(mono), "changes its sample rate or channels"},
        {"sound.ogg", samples, "Sound format \"OGG\" not supported"},
    };

    FlashSound sound(nullptr);
    const QString good = WriteFile(dir, "good.wav", Wave(pcm, samples));
    sound.LoadFromFile(good);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = WriteFile(dir, c.name, c.bytes);
        try {
            sound.LoadFromFile(path);
            ADD_FAILURE() << "no error";
        } catch (const FormatError& e) {
            EXPECT_TRUE(e.message().contains(c.says)) << e.message().toStdString();
            EXPECT_TRUE(e.message().endsWith(path)) << e.message().toStdString();
        }
        EXPECT_EQ(sound.SoundFileName(), good);
        EXPECT_EQ(sound.Sound().Data, samples);
    }
    EXPECT_THROW(sound.LoadFromFile(dir + "/missing.wav"), IoError);
    EXPECT_EQ(sound.SoundFileName(), good);
}

TEST(SoundFiles, AFrameRateTooSlowForTheBlocksIsRefused)
{
    const QString dir = MakeTestDir("sound-slow");
    const WaveFormat f{44100, 16, 1};
    FlashSound sound(nullptr, WriteFile(dir, "a.wav", Wave(f, WaveSamples(f, 100))));
    // 44100 samples in a frame of a movie at 1 frame per second still fit a block's count;
    // 88200 at half a frame per second do not.
    EXPECT_NO_THROW(sound.StartStream(FrameRateWord(1)));
    try {
        sound.StartStream(FrameRateWord(0.5));
        ADD_FAILURE() << "no error";
    } catch (const FormatError& e) {
        EXPECT_TRUE(e.message().contains("too slow")) << e.message().toStdString();
        EXPECT_TRUE(e.message().endsWith("a.wav"));
    }
}
