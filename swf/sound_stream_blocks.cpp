/*
 * Splits a loaded sound into stream blocks, one per movie frame. PlanSoundBlocks first checks that
 * every frame's samples fit in a block's 16-bit count. It then hands PCM sounds to a plan of exact
 * sample ranges and MP3 sounds to a plan of whole MP3 frames. Both planners use FrameStartSample,
 * so frame boundaries sit at the same rounded-down positions either way.
 */
#include "swf/sound_stream_blocks.h"

#include "swf/sound_tags.h"
#include "swf/swf_records.h"

#include <algorithm>

namespace {

constexpr int64_t MaxBlockSamples = 65535;  // a block counts its samples in 16 bits

// The first sample of movie frame Frame.
int64_t FrameStartSample(const SoundData& sound, uint16_t frameRateWord, int64_t frame)
{
    // The rate word is frames per second times 256, so the sample rate is multiplied by 256 before
    // dividing; at 44100 Hz and 24 fps (word 6144) frame 1 starts at sample 1837 and frame 2 at
    // 3675.
    return frame * int64_t(sound.SampleRate) * 256 / frameRateWord;
}

void RequireCountableBlocks(const SoundData& sound, uint16_t frameRateWord, const QString& fileName)
{
    // The longest frame, plus the part of an MP3 frame a block may take from before it.
    const int64_t longest = frameRateWord == 0
                                ? MaxBlockSamples + 1
                                : FrameStartSample(sound, frameRateWord, 1) + 1 + sound.SamplesPerFrame;
    if (longest > MaxBlockSamples)
        FailSoundFile(QStringLiteral("A movie of %1 frames per second is too slow to stream a sound of %2 Hz")
                          .arg(double(WordToSingle(frameRateWord)))
                          .arg(sound.SampleRate),
                      fileName);
}

std::vector<SoundBlockPlan> PlanPcmBlocks(const SoundData& sound, uint16_t frameRateWord)
{
    std::vector<SoundBlockPlan> blocks;
    const int64_t total = sound.SampleCount;
    for (int64_t frame = 0, start = 0; start < total; ++frame) {
        const int64_t end = std::min(FrameStartSample(sound, frameRateWord, frame + 1), total);
        SoundBlockPlan block;
        block.DataStart = int(start * sound.BytesPerSample);
        block.DataLength = int((end - start) * sound.BytesPerSample);
        block.SampleCount = uint16_t(end - start);
        blocks.push_back(block);
        start = end;
    }
    return blocks;
}

std::vector<SoundBlockPlan> PlanMp3Blocks(const SoundData& sound, uint16_t frameRateWord)
{
    std::vector<SoundBlockPlan> blocks;
    const int frames = int(sound.FrameStarts.size()) - 1;
    int64_t written = 0;
    for (int64_t frame = 0, next = 0; next < frames; ++frame) {
        const int64_t end = FrameStartSample(sound, frameRateWord, frame + 1);
        SoundBlockPlan block;
        // With 1152-sample MP3 frames at 44100 Hz and 24 fps, block 0 takes one frame (1152 <=
        // 1837) with seek 0; block 1 gets seek 1837 - 1152 = 685 and takes two frames, ending at
        // sample 3456.
        block.SeekSamples = uint16_t(FrameStartSample(sound, frameRateWord, frame) - written);
        const int firstFrame = int(next);
        while (next < frames && written + sound.SamplesPerFrame <= end) {
            written += sound.SamplesPerFrame;
            ++next;
        }
        block.DataStart = sound.FrameStarts[size_t(firstFrame)];
        block.DataLength = sound.FrameStarts[size_t(next)] - block.DataStart;
        block.SampleCount = uint16_t((next - firstFrame) * sound.SamplesPerFrame);
        blocks.push_back(block);
    }
    return blocks;
}

}  // namespace

std::vector<SoundBlockPlan> PlanSoundBlocks(const SoundData& Sound, uint16_t FrameRateWord, const QString& FileName)
{
    RequireCountableBlocks(Sound, FrameRateWord, FileName);
    if (Sound.Format == SoundFormatMP3)
        return PlanMp3Blocks(Sound, FrameRateWord);
    return PlanPcmBlocks(Sound, FrameRateWord);
}

uint16_t AverageSamplesPerFrame(const SoundData& Sound, uint16_t FrameRateWord)
{
    if (FrameRateWord == 0)
        return 0;
    return uint16_t((int64_t(Sound.SampleRate) * 256 + FrameRateWord / 2) / FrameRateWord);
}
