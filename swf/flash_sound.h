#pragma once
// A sound of the movie read from a WAV or MP3 file. As the movie's background sound it is
// streamed: a stream head at the movie's frame rate, then one block of samples with each frame.
// As an event sound it is a character of its own, defined whole (DefineSound) and started by
// StartSound tags.
#include "swf/flash_object.h"
#include "swf/sound_data.h"
#include "swf/sound_stream_blocks.h"

#include <QString>
#include <memory>
#include <vector>

class SWFSoundStreamHead2;

class FlashSound : public FlashIDObject {
public:
    // Loads FileName unless it is empty.
    explicit FlashSound(FlashMovie* Movie, const QString& FileName = QString());

    // Reads a WAV or MP3 file, told apart by its extension. Raises IoError when the file cannot
    // be read and FormatError naming the file when it is not a sound a movie takes; the sound
    // then stays as it was.
    void LoadFromFile(const QString& FileName);
    bool IsEmpty() const { return sound_.IsEmpty(); }
    QString SoundFileName() const { return soundFileName_; }
    const SoundData& Sound() const { return sound_; }

    // The stream head at the movie's frame rate (8.8 fixed point); the blocks start again from
    // the first. Raises FormatError when the frame rate is too slow for the sound's blocks.
    std::unique_ptr<SWFSoundStreamHead2> StartStream(uint16_t FrameRateWord);
    // Writes the block of the next frame; nothing once every sample has been written.
    void WriteNextStreamBlock(BitsEngine& BE);

    void Assign(const BasedSWFObject& Source) override;
    // What the DefineSound of the event sound needs.
    uint8_t MinVersion() const override;
    // The event sound's DefineSound, under the character id.
    void WriteToStream(BitsEngine& BE) override;

private:
    SoundData sound_;
    QString soundFileName_;
    std::vector<SoundBlockPlan> blocks_;
    size_t nextBlock_ = 0;
};
