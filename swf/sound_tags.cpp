/*
 * Reads and writes the bodies of the sound and video-frame tags, and copies them between objects.
 * Each Assign copies the base part first and then copies its own fields only when the source has
 * the same type. Reading fills the fields in the same order that writing emits them. Optional
 * fields follow either flag bits or the MP3 format.
 */
#include "swf/sound_tags.h"

#include <algorithm>

namespace {

template <class T>
const T* As(const BasedSWFObject& o)
{
    return dynamic_cast<const T*>(&o);
}

}  // namespace

uint8_t SWFDefineSound::MinVersion() const
{
    if (SoundFormat == SoundFormatMP3 || SoundFormat == SoundFormatUncompressedLE)
        return 4;
    return SoundFormat == SoundFormatNellymoser ? 6 : 1;
}

void SWFDefineSound::Assign(const BasedSWFObject& Source)
{
    SWFDataObject::Assign(Source);
    const auto* s = As<SWFDefineSound>(Source);
    // A source of another type leaves the sound's own fields as they were, after the base part has
    // been copied.
    if (!s)
        return;
    SeekSamples = s->SeekSamples;
    SoundFormat = s->SoundFormat;
    SoundId = s->SoundId;
    SoundRate = s->SoundRate;
    SoundSampleCount = s->SoundSampleCount;
    SoundSize = s->SoundSize;
    SoundType = s->SoundType;
}

void SWFDefineSound::ReadFromStream(BitsEngine& BE)
{
    SoundId = BE.ReadWord();
    // Format, rate, size and type share one byte as 4, 2, 1 and 1 bits, in that order.
    SoundFormat = uint8_t(BE.ReadBits(4));
    SoundRate = uint8_t(BE.ReadBits(2));
    SoundSize = uint8_t(BE.ReadBits(1));
    SoundType = uint8_t(BE.ReadBits(1));
    SoundSampleCount = BE.ReadDWord();
    // Only MP3 sounds carry the seek word before the data; for other formats SeekSamples keeps its
    // old value.
    if (SoundFormat == SoundFormatMP3)
        SeekSamples = BE.ReadWord();
    ReadData(BE);
}

void SWFDefineSound::WriteTagBody(BitsEngine& BE)
{
    BE.WriteWord(SoundId);
    BE.WriteBits(SoundFormat, 4);
    BE.WriteBits(SoundRate, 2);
    BE.WriteBits(SoundSize, 1);
    BE.WriteBits(SoundType, 1);
    BE.WriteDWord(SoundSampleCount);
    if (SoundFormat == SoundFormatMP3)
        BE.WriteWord(SeekSamples);
    WriteData(BE);
}

// --- StartSound ---

void SWFStartSound::SetInPoint(uint32_t Value)
{
    InPoint = Value;
    // A value of 0 counts as absent, so setting 0 also drops the field from the written record.
    HasInPoint = Value != 0;
}

void SWFStartSound::SetOutPoint(uint32_t Value)
{
    OutPoint = Value;
    HasOutPoint = Value != 0;
}

void SWFStartSound::SetLoopCount(uint16_t Value)
{
    LoopCount = Value;
    HasLoops = Value != 0;
}

void SWFStartSound::Assign(const BasedSWFObject& Source)
{
    SWFObject::Assign(Source);
    const auto* s = As<SWFStartSound>(Source);
    if (!s)
        return;
    HasEnvelope = s->HasEnvelope;
    // The setters derive each flag from its value, so a source whose flag is set but whose value
    // is zero arrives with that flag cleared.
    SetInPoint(s->InPoint);
    SetOutPoint(s->OutPoint);
    SetLoopCount(s->LoopCount);
    // Points are copied one by one into new objects, so the two lists share none.
    Envelope.Clear();
    for (const SWFSoundEnvelope* point : s->Envelope)
        Envelope.Add(new SWFSoundEnvelope(*point));
    SoundId = s->SoundId;
    SyncNoMultiple = s->SyncNoMultiple;
    SyncStop = s->SyncStop;
}

void SWFStartSound::ReadSoundInfo(BitsEngine& BE)
{
    const uint8_t flags = BE.ReadByte();
    // The two bits above 0x20 are ignored on read and written as zero.
    SyncStop = flags & 0x20;
    SyncNoMultiple = flags & 0x10;
    HasEnvelope = flags & 0x08;
    HasLoops = flags & 0x04;
    HasOutPoint = flags & 0x02;
    HasInPoint = flags & 0x01;
    if (HasInPoint)
        InPoint = BE.ReadDWord();
    if (HasOutPoint)
        OutPoint = BE.ReadDWord();
    if (HasLoops)
        LoopCount = BE.ReadWord();
    // Cleared first so that a second read replaces the points instead of adding to them.
    Envelope.Clear();
    if (!HasEnvelope)
        return;
    const int points = BE.ReadByte();
    for (int i = 0; i < points; ++i) {
        auto* point = Envelope.Add(new SWFSoundEnvelope());
        point->Pos44 = BE.ReadDWord();
        point->LeftLevel = BE.ReadWord();
        point->RightLevel = BE.ReadWord();
    }
}

void SWFStartSound::WriteSoundInfo(BitsEngine& BE)
{
    // An envelope flag with no points is dropped, and the member keeps that change after the
    // write.
    HasEnvelope = HasEnvelope && !Envelope.IsEmpty();
    BE.WriteByte(uint8_t((SyncStop ? 0x20 : 0) | (SyncNoMultiple ? 0x10 : 0) | (HasEnvelope ? 0x08 : 0) |
                         (HasLoops ? 0x04 : 0) | (HasOutPoint ? 0x02 : 0) | (HasInPoint ? 0x01 : 0)));
    if (HasInPoint)
        BE.WriteDWord(InPoint);
    if (HasOutPoint)
        BE.WriteDWord(OutPoint);
    if (HasLoops)
        BE.WriteWord(LoopCount);
    if (!HasEnvelope)
        return;
    // The point count takes one byte, so only the first 255 points are written.
    const int points = std::min(Envelope.Count(), 255);
    BE.WriteByte(uint8_t(points));
    for (int i = 0; i < points; ++i) {
        BE.WriteDWord(Envelope[i]->Pos44);
        BE.WriteWord(Envelope[i]->LeftLevel);
        BE.WriteWord(Envelope[i]->RightLevel);
    }
}

void SWFStartSound::ReadFromStream(BitsEngine& BE)
{
    SoundId = BE.ReadWord();
    ReadSoundInfo(BE);
}

void SWFStartSound::WriteTagBody(BitsEngine& BE)
{
    BE.WriteWord(SoundId);
    WriteSoundInfo(BE);
}

// --- stream heads and blocks ---

void SWFSoundStreamHead::Assign(const BasedSWFObject& Source)
{
    SWFObject::Assign(Source);
    const auto* s = As<SWFSoundStreamHead>(Source);
    if (!s)
        return;
    LatencySeek = s->LatencySeek;
    PlaybackSoundRate = s->PlaybackSoundRate;
    PlaybackSoundSize = s->PlaybackSoundSize;
    PlaybackSoundType = s->PlaybackSoundType;
    StreamSoundCompression = s->StreamSoundCompression;
    StreamSoundRate = s->StreamSoundRate;
    StreamSoundSampleCount = s->StreamSoundSampleCount;
    StreamSoundSize = s->StreamSoundSize;
    StreamSoundType = s->StreamSoundType;
}

void SWFSoundStreamHead::ReadFromStream(BitsEngine& BE)
{
    // The top four bits are reserved: they are skipped on read and written as zero.
    BE.ReadBits(4);
    PlaybackSoundRate = uint8_t(BE.ReadBits(2));
    PlaybackSoundSize = uint8_t(BE.ReadBits(1));
    PlaybackSoundType = uint8_t(BE.ReadBits(1));
    StreamSoundCompression = uint8_t(BE.ReadBits(4));
    StreamSoundRate = uint8_t(BE.ReadBits(2));
    StreamSoundSize = uint8_t(BE.ReadBits(1));
    StreamSoundType = uint8_t(BE.ReadBits(1));
    StreamSoundSampleCount = BE.ReadWord();
    if (StreamSoundCompression == SoundFormatMP3)
        LatencySeek = int16_t(BE.ReadWord());
}

void SWFSoundStreamHead::WriteTagBody(BitsEngine& BE)
{
    BE.WriteBits(0, 4);
    BE.WriteBits(PlaybackSoundRate, 2);
    BE.WriteBits(PlaybackSoundSize, 1);
    BE.WriteBits(PlaybackSoundType, 1);
    BE.WriteBits(StreamSoundCompression, 4);
    BE.WriteBits(StreamSoundRate, 2);
    BE.WriteBits(StreamSoundSize, 1);
    BE.WriteBits(StreamSoundType, 1);
    BE.WriteWord(StreamSoundSampleCount);
    if (StreamSoundCompression == SoundFormatMP3)
        BE.WriteWord(uint16_t(LatencySeek));
}

uint8_t SWFSoundStreamHead2::MinVersion() const
{
    if (StreamSoundCompression == SoundFormatMP3)
        return 4;
    // The second head needs version 3 even for formats that the first head allows at version 1.
    return StreamSoundCompression == SoundFormatNellymoser ? 6 : 3;
}

void SWFSoundStreamBlock::Assign(const BasedSWFObject& Source)
{
    SWFDataObject::Assign(Source);
    if (const auto* s = As<SWFSoundStreamBlock>(Source)) {
        SampleCount = s->SampleCount;
        SeekSamples = s->SeekSamples;
        StreamSoundCompression = s->StreamSoundCompression;
    }
}

// The block itself does not say its compression: the reader sets StreamSoundCompression from
// the stream head first.
void SWFSoundStreamBlock::ReadFromStream(BitsEngine& BE)
{
    // Non-MP3 blocks hold only data, so SampleCount and SeekSamples keep whatever they held
    // before.
    if (StreamSoundCompression == SoundFormatMP3) {
        SampleCount = BE.ReadWord();
        SeekSamples = BE.ReadWord();
    }
    ReadData(BE);
}

void SWFSoundStreamBlock::WriteTagBody(BitsEngine& BE)
{
    if (StreamSoundCompression == SoundFormatMP3) {
        BE.WriteWord(SampleCount);
        BE.WriteWord(SeekSamples);
    }
    WriteData(BE);
}

// Copies the data part first, then takes the stream id and frame number only from another video
// frame.
void SWFVideoFrame::Assign(const BasedSWFObject& Source)
{
    SWFDataObject::Assign(Source);
    if (const auto* s = As<SWFVideoFrame>(Source)) {
        FrameNum = s->FrameNum;
        StreamId = s->StreamId;
    }
}

void SWFVideoFrame::ReadFromStream(BitsEngine& BE)
{
    StreamId = BE.ReadWord();
    FrameNum = BE.ReadWord();
    ReadData(BE);
}

void SWFVideoFrame::WriteTagBody(BitsEngine& BE)
{
    BE.WriteWord(StreamId);
    BE.WriteWord(FrameNum);
    WriteData(BE);
}
