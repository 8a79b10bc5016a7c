#pragma once
// Cuts a sound into the stream blocks of a movie's frames: movie frame F takes the samples from
// F x rate / frame rate (rounded down) up to the next frame's start, so that the blocks hold
// every sample once. MP3 blocks hold whole frames only: a block takes the MP3 frames that end
// within its movie frame, so its data may start before the movie frame does, by fewer samples
// than one MP3 frame holds, and SeekSamples says by how many.
#include "swf/sound_data.h"

#include <vector>

struct SoundBlockPlan {
    int DataStart = 0;  // bytes into the sound's data
    int DataLength = 0;
    uint16_t SampleCount = 0;
    uint16_t SeekSamples = 0;  // MP3: samples of the block that come before its movie frame
};

// The blocks of movie frames 0, 1, ... until every sample is in one; FrameRateWord is the
// movie's frame rate in 8.8 fixed point. Raises FormatError naming FileName when a frame would
// hold more samples than a block can count (a frame rate that is too slow for the sound).
std::vector<SoundBlockPlan> PlanSoundBlocks(const SoundData& Sound, uint16_t FrameRateWord, const QString& FileName);

// The samples of one movie frame on average, rounded, as the stream head gives them.
uint16_t AverageSamplesPerFrame(const SoundData& Sound, uint16_t FrameRateWord);
