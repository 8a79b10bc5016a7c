/*
 * Loads WAV or MP3 samples into a SoundData and writes them either whole, as a DefineSound under
 * the character id, or as a stream. StartStream plans the blocks for a frame rate and resets the
 * block cursor. Each later WriteNextStreamBlock writes the next planned slice of the data, so
 * nothing is streamed before StartStream. Loading or assigning a sound drops any earlier plan.
 */
#include "swf/flash_sound.h"

#include "platform/errors.h"
#include "platform/file_bytes.h"
#include "swf/mp3_reader.h"
#include "swf/sound_tags.h"
#include "swf/wave_reader.h"

#include <QFileInfo>

namespace {

// MinVersion and WriteToStream both build the tag here, so the version reported matches the tag
// written.
SWFDefineSound DefineSoundOf(const SoundData& sound)
{
    SWFDefineSound tag;
    tag.SoundFormat = sound.Format;
    tag.SoundRate = sound.RateCode;
    tag.SoundSize = sound.Is16Bit;
    tag.SoundType = sound.Stereo;
    tag.SoundSampleCount = sound.SampleCount;
    tag.Data = sound.Data;
    return tag;
}

}  // namespace

FlashSound::FlashSound(FlashMovie* Movie, const QString& FileName) : FlashIDObject(Movie)
{
    if (!FileName.isEmpty())
        LoadFromFile(FileName);
}

void FlashSound::LoadFromFile(const QString& FileName)
{
    const QString ext = QFileInfo(FileName).suffix().toUpper();
    // FailSoundFile raises, so an unsupported extension stops the load before the file is read.
    if (ext != QLatin1String("WAV") && ext != QLatin1String("MP3"))
        FailSoundFile(QStringLiteral("Sound format \"%1\" not supported, only WAV and MP3").arg(ext), FileName);
    const QByteArray file = ReadFileBytes(FileName);
    sound_ = ext == QLatin1String("WAV") ? ReadWaveSound(file, FileName) : ReadMp3Sound(file, FileName);
    soundFileName_ = FileName;
    // Blocks planned for the old data no longer fit the new sound.
    blocks_.clear();
    nextBlock_ = 0;
}

std::unique_ptr<SWFSoundStreamHead2> FlashSound::StartStream(uint16_t FrameRateWord)
{
    blocks_ = PlanSoundBlocks(sound_, FrameRateWord, soundFileName_);
    nextBlock_ = 0;
    auto head = std::make_unique<SWFSoundStreamHead2>();
    head->PlaybackSoundRate = head->StreamSoundRate = sound_.RateCode;
    head->PlaybackSoundSize = head->StreamSoundSize = sound_.Is16Bit;
    head->PlaybackSoundType = head->StreamSoundType = sound_.Stereo;
    head->StreamSoundCompression = sound_.Format;
    // The head carries an average sample count per frame; each block carries its own count.
    head->StreamSoundSampleCount = AverageSamplesPerFrame(sound_, FrameRateWord);
    return head;
}

void FlashSound::WriteNextStreamBlock(BitsEngine& BE)
{
    // Without StartStream, or past the last block, nothing is written.
    if (nextBlock_ >= blocks_.size())
        return;
    const SoundBlockPlan& plan = blocks_[nextBlock_++];
    SWFSoundStreamBlock block;
    block.StreamSoundCompression = sound_.Format;
    block.SampleCount = plan.SampleCount;
    block.SeekSamples = plan.SeekSamples;
    // Each block is the slice of the sound data given by the plan's start and length.
    block.Data = sound_.Data.mid(plan.DataStart, plan.DataLength);
    block.WriteToStream(BE);
}

void FlashSound::Assign(const BasedSWFObject& Source)
{
    FlashIDObject::Assign(Source);
    const auto* s = dynamic_cast<const FlashSound*>(&Source);
    if (!s)
        return;
    sound_ = s->sound_;
    soundFileName_ = s->soundFileName_;
    blocks_.clear();
    nextBlock_ = 0;
}

uint8_t FlashSound::MinVersion() const
{
    return DefineSoundOf(sound_).MinVersion();
}

void FlashSound::WriteToStream(BitsEngine& BE)
{
    SWFDefineSound tag = DefineSoundOf(sound_);
    tag.SoundId = GetCharacterId();
    tag.WriteToStream(BE);
}
