/*
 * Declares the sound and video tag objects, together with the format codes whose values change a
 * tag's layout or minimum version. DefineSound and SoundStreamBlock carry their raw data through
 * the data-object base. StartSound holds the optional fields of its sound info, each with its own
 * flag. SoundStreamHead2 reuses the first head through a protected constructor that changes only
 * the tag code. A stream block does not know its own compression, so its StreamSoundCompression
 * must be copied from the head before the block is read or written.
 */
#pragma once
// Sound and video tags: DefineSound (14), StartSound (15) with its SOUNDINFO record,
// SoundStreamHead (18), SoundStreamHead2 (45), SoundStreamBlock (19) and VideoFrame (61).
#include "swf/data_object.h"
#include "swf/swf_list.h"

constexpr uint16_t TagDefineSound = 14;
constexpr uint16_t TagStartSound = 15;
constexpr uint16_t TagSoundStreamHead = 18;
constexpr uint16_t TagSoundStreamHead2 = 45;
constexpr uint16_t TagSoundStreamBlock = 19;
constexpr uint16_t TagVideoFrame = 61;

// Sound formats and stream compressions that change the layout or the version.
constexpr uint8_t SoundFormatMP3 = 2;
constexpr uint8_t SoundFormatUncompressedLE = 3;
constexpr uint8_t SoundFormatNellymoser = 6;

class SWFDefineSound : public SWFDataObject {
public:
    SWFDefineSound() : SWFDataObject(TagDefineSound) {}
    // Read and written only when SoundFormat is MP3.
    uint16_t SeekSamples = 0;
    uint8_t SoundFormat = 0;  // 0 to 15
    uint16_t SoundId = 0;
    uint8_t SoundRate = 0;  // 0 to 3
    uint32_t SoundSampleCount = 0;
    uint8_t SoundSize = 0;  // 0 or 1
    uint8_t SoundType = 0;  // 0 or 1
    uint8_t MinVersion() const override;
    void Assign(const BasedSWFObject& Source) override;
    void ReadFromStream(BitsEngine& BE) override;
    void WriteTagBody(BitsEngine& BE) override;
};

class SWFSoundEnvelope {
public:
    uint16_t LeftLevel = 0;
    uint32_t Pos44 = 0;  // position in 44 kHz samples
    uint16_t RightLevel = 0;
};

class SWFStartSound : public SWFObject {
public:
    SWFStartSound() : SWFObject(TagStartSound) {}
    // Each Has flag decides whether its field is written; the setters below keep flag and value in
    // step, while direct writes to the fields do not.
    bool HasEnvelope = false;
    bool HasInPoint = false;
    bool HasLoops = false;
    bool HasOutPoint = false;
    uint32_t InPoint = 0;
    uint16_t LoopCount = 0;
    uint32_t OutPoint = 0;
    // Written only when HasEnvelope is set and the list is not empty, and at most 255 points.
    SwfList<SWFSoundEnvelope> Envelope;
    uint16_t SoundId = 0;
    bool SyncNoMultiple = false;
    bool SyncStop = false;

    // Each stores the value and sets its flag when it is not 0, clears it when it is.
    void SetInPoint(uint32_t Value);
    void SetOutPoint(uint32_t Value);
    void SetLoopCount(uint16_t Value);
    void Assign(const BasedSWFObject& Source) override;
    void ReadFromStream(BitsEngine& BE) override;
    void WriteTagBody(BitsEngine& BE) override;
    // The SOUNDINFO record alone (the body is the sound id and this record).
    void ReadSoundInfo(BitsEngine& BE);
    void WriteSoundInfo(BitsEngine& BE);
};

class SWFSoundStreamHead : public SWFObject {
public:
    SWFSoundStreamHead() : SWFObject(TagSoundStreamHead) {}
    // Present only for MP3 streams.
    int16_t LatencySeek = 0;
    uint8_t PlaybackSoundRate = 0;
    uint8_t PlaybackSoundSize = 0;
    uint8_t PlaybackSoundType = 0;
    uint8_t StreamSoundCompression = 0;
    uint8_t StreamSoundRate = 0;
    uint16_t StreamSoundSampleCount = 0;
    uint8_t StreamSoundSize = 0;
    uint8_t StreamSoundType = 0;
    // The first head needs version 4 for MP3 and version 1 otherwise; the second head overrides
    // this.
    uint8_t MinVersion() const override { return StreamSoundCompression == SoundFormatMP3 ? 4 : 1; }
    void Assign(const BasedSWFObject& Source) override;
    void ReadFromStream(BitsEngine& BE) override;
    void WriteTagBody(BitsEngine& BE) override;

protected:
    // Lets the second head share all fields and the body layout under its own tag code.
    explicit SWFSoundStreamHead(uint16_t Code) : SWFObject(Code) {}
};

class SWFSoundStreamHead2 : public SWFSoundStreamHead {
public:
    SWFSoundStreamHead2() : SWFSoundStreamHead(TagSoundStreamHead2) {}
    uint8_t MinVersion() const override;
};

class SWFSoundStreamBlock : public SWFDataObject {
public:
    SWFSoundStreamBlock() : SWFDataObject(TagSoundStreamBlock) {}
    uint16_t SampleCount = 0;
    uint16_t SeekSamples = 0;
    // Not part of the block's bytes; it decides whether the two counts come before the data.
    uint8_t StreamSoundCompression = 0;
    void Assign(const BasedSWFObject& Source) override;
    void ReadFromStream(BitsEngine& BE) override;
    void WriteTagBody(BitsEngine& BE) override;
};

class SWFVideoFrame : public SWFDataObject {
public:
    SWFVideoFrame() : SWFDataObject(TagVideoFrame) {}
    uint16_t FrameNum = 0;
    uint16_t StreamId = 0;
    uint8_t MinVersion() const override { return 6; }
    void Assign(const BasedSWFObject& Source) override;
    void ReadFromStream(BitsEngine& BE) override;
    void WriteTagBody(BitsEngine& BE) override;
};
