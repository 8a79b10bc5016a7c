#pragma once
// Checks of the stream blocks a sound is cut into: every sample in exactly one block, each block
// where its movie frame starts.
#include "swf/sound_data.h"
#include "swf/sound_stream_blocks.h"
#include "swf/sound_tags.h"

#include <gtest/gtest.h>

namespace flashtest {

inline uint16_t FrameRateWord(double framesPerSecond)
{
    return uint16_t(framesPerSecond * 256);
}

// The first sample of movie frame f.
inline int64_t FrameStart(const SoundData& sound, uint16_t word, int64_t f)
{
    return f * int64_t(sound.SampleRate) * 256 / word;
}

// Every sample is in exactly one block, in order; an MP3 block holds whole frames and starts
// SeekSamples before its movie frame, never after it.
inline void ExpectBlocksCoverTheSound(const SoundData& sound, uint16_t word, const std::vector<SoundBlockPlan>& blocks)
{
    int64_t samples = 0;
    int bytes = 0;
    for (size_t f = 0; f < blocks.size(); ++f) {
        const SoundBlockPlan& b = blocks[f];
        SCOPED_TRACE(testing::Message() << "block " << f);
        EXPECT_EQ(b.DataStart, bytes);
        if (sound.Format == SoundFormatMP3) {
            EXPECT_EQ(samples + b.SeekSamples, FrameStart(sound, word, int64_t(f)));
            EXPECT_LT(b.SeekSamples, sound.SamplesPerFrame);
            EXPECT_EQ(b.SampleCount % sound.SamplesPerFrame, 0);
            EXPECT_LE(samples + b.SampleCount, FrameStart(sound, word, int64_t(f) + 1));
        } else {
            EXPECT_EQ(samples, FrameStart(sound, word, int64_t(f)));
            EXPECT_EQ(b.DataLength, b.SampleCount * sound.BytesPerSample);
        }
        samples += b.SampleCount;
        bytes += b.DataLength;
    }
    EXPECT_EQ(samples, sound.SampleCount);
    EXPECT_EQ(bytes, sound.Data.size());
    ASSERT_FALSE(blocks.empty());
    // No more blocks than the sound needs: the last movie frame is the one its end falls in.
    EXPECT_LT(FrameStart(sound, word, int64_t(blocks.size()) - 1), int64_t(sound.SampleCount));
}

}  // namespace flashtest
