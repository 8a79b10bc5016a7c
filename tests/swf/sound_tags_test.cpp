// Sound and video tags.
#include "swf/sound_tags.h"
#include "swf_test_util.h"

TEST(SoundTags, StartSoundInfoFlags)
{
    SWFStartSound sound;
    sound.SoundId = 4;
    sound.HasEnvelope = true;  // but no points: written and kept as 0
    sound.SetLoopCount(0);
    EXPECT_FALSE(sound.HasLoops);
    // The body is the 2-byte id and one flags byte with every flag clear.
    EXPECT_EQ(Hex(TagBody(WriteTag(sound))), "04 00 00");
    // Writing clears HasEnvelope in place because the envelope has no points.
    EXPECT_FALSE(sound.HasEnvelope);
    const auto plainBack = ReadBack<SWFStartSound>(WriteTag(sound));
    EXPECT_EQ(plainBack->SoundId, 4);
    EXPECT_FALSE(plainBack->HasEnvelope || plainBack->HasLoops || plainBack->HasInPoint);

    sound.SyncStop = true;
    sound.SetInPoint(100);
    sound.SetOutPoint(0x01020304);
    sound.SetLoopCount(3);
    auto* point = sound.Envelope.Add(new SWFSoundEnvelope());
    point->Pos44 = 44100;
    point->LeftLevel = 32768;
    point->RightLevel = 1;
    sound.HasEnvelope = true;
    const QByteArray bytes = WriteTag(sound);
    // Traced through the expected bytes: LoopCount 3 is written as 03 00, Pos44 44100 as 44 AC 00
    // 00 and level 32768 as 00 80.
    EXPECT_EQ(Hex(TagBody(bytes)), "04 00 2F 64 00 00 00 04 03 02 01 03 00 01 44 AC 00 00 00 80 01 00");
    const auto back = ReadBack<SWFStartSound>(bytes);
    EXPECT_EQ(back->SoundId, 4);
    EXPECT_TRUE(back->SyncStop);
    EXPECT_FALSE(back->SyncNoMultiple);
    EXPECT_EQ(back->InPoint, 100u);
    EXPECT_EQ(back->OutPoint, 0x01020304u);
    EXPECT_EQ(back->LoopCount, 3);
    ASSERT_EQ(back->Envelope.Count(), 1);
    EXPECT_EQ(back->Envelope[0]->Pos44, 44100u);
    EXPECT_EQ(back->Envelope[0]->LeftLevel, 32768);

    SWFStartSound copy;
    copy.Assign(sound);
    EXPECT_EQ(Hex(WriteTag(copy)), Hex(bytes));
}

TEST(SoundTags, DefineSoundSeekSamplesOnlyForMp3)
{
    SWFDefineSound adpcm;
    adpcm.SoundId = 1;
    // Format 1 is not MP3, so SeekSamples 9 is left out of the first body.
    adpcm.SoundFormat = 1;
    adpcm.SoundRate = 3;
    adpcm.SoundSize = 1;
    adpcm.SoundType = 1;
    adpcm.SoundSampleCount = 1000;
    adpcm.SeekSamples = 9;
    adpcm.Data = FromHex("AA BB");
    EXPECT_EQ(Hex(TagBody(WriteTag(adpcm))), "01 00 1F E8 03 00 00 AA BB");
    EXPECT_EQ(adpcm.MinVersion(), 1);

    SWFDefineSound mp3;
    // Assign also copies SeekSamples, which appears only once the format becomes MP3.
    mp3.Assign(adpcm);
    mp3.SoundFormat = SoundFormatMP3;
    const QByteArray bytes = WriteTag(mp3);
    // This body differs from the one at 679 in the format nibble of the flags byte (1F versus 2F)
    // and in the 09 00 seek field after the sample count.
    EXPECT_EQ(Hex(TagBody(bytes)), "01 00 2F E8 03 00 00 09 00 AA BB");
    EXPECT_EQ(mp3.MinVersion(), 4);
    const auto back = ReadBack<SWFDefineSound>(bytes);
    EXPECT_EQ(back->SoundFormat, SoundFormatMP3);
    EXPECT_EQ(back->SoundRate, 3);
    EXPECT_EQ(back->SoundSampleCount, 1000u);
    EXPECT_EQ(back->SeekSamples, 9);
    EXPECT_EQ(back->Data, FromHex("AA BB"));
    mp3.SoundFormat = SoundFormatNellymoser;
    EXPECT_EQ(mp3.MinVersion(), 6);
}

TEST(SoundTags, StreamHeadsAndTheirVersions)
{
    SWFSoundStreamHead2 head2;
    head2.StreamSoundCompression = 6;
    // For SWFSoundStreamHead2 the minimum version follows the compression: 6 gives 6 and 3 gives
    // 3.
    EXPECT_EQ(head2.MinVersion(), 6);
    head2.StreamSoundCompression = 3;
    EXPECT_EQ(head2.MinVersion(), 3);
    SWFSoundStreamHead head;
    head.StreamSoundCompression = 3;
    // The same compression needs only version 1 in SWFSoundStreamHead, while MP3 needs 4 (see
    // 716).
    EXPECT_EQ(head.MinVersion(), 1);

    head.PlaybackSoundRate = 2;
    head.PlaybackSoundSize = 1;
    head.StreamSoundCompression = SoundFormatMP3;
    head.StreamSoundRate = 3;
    head.StreamSoundType = 1;
    head.StreamSoundSampleCount = 1152;
    head.LatencySeek = -2;
    EXPECT_EQ(head.MinVersion(), 4);
    const QByteArray bytes = WriteTag(head);
    // LatencySeek -2 is written as FE FF, a signed 16-bit value, which appears because the
    // compression is MP3.
    EXPECT_EQ(Hex(bytes), "86 04 0A 2D 80 04 FE FF");
    const auto back = ReadBack<SWFSoundStreamHead>(bytes);
    EXPECT_EQ(back->PlaybackSoundRate, 2);
    EXPECT_EQ(back->StreamSoundRate, 3);
    EXPECT_EQ(back->StreamSoundSampleCount, 1152);
    EXPECT_EQ(back->LatencySeek, -2);

    SWFSoundStreamHead2 copy;
    copy.Assign(head);
    // Copied into a SWFSoundStreamHead2, the body is the same as at 718; only the tag header
    // differs.
    EXPECT_EQ(Hex(TagBody(WriteTag(copy))), "0A 2D 80 04 FE FF");
}

TEST(SoundTags, StreamBlockAndVideoFrame)
{
    SWFSoundStreamBlock block;
    block.StreamSoundCompression = SoundFormatMP3;
    block.SampleCount = 576;
    block.SeekSamples = 1;
    block.Data = FromHex("01 02");
    const QByteArray bytes = WriteTag(block);
    EXPECT_EQ(Hex(bytes), "C6 04 40 02 01 00 01 02");
    // The block body does not state its format, so the reader is told MP3 through the callback;
    // without it, SampleCount and SeekSamples would not be read apart from the data.
    const auto back = ReadBack<SWFSoundStreamBlock>(
        bytes, [](SWFSoundStreamBlock& b) { b.StreamSoundCompression = SoundFormatMP3; });
    EXPECT_EQ(back->SampleCount, 576);
    EXPECT_EQ(back->Data, FromHex("01 02"));
    block.StreamSoundCompression = 0;
    // With compression 0 only the data is written, with no sample count or seek field.
    EXPECT_EQ(Hex(TagBody(WriteTag(block))), "01 02");
    EXPECT_EQ(ReadBack<SWFSoundStreamBlock>(WriteTag(block))->Data, FromHex("01 02"));

    SWFVideoFrame frame;
    frame.StreamId = 3;
    frame.FrameNum = 10;
    // The hook supplies the payload while the frame is written; the read-back stores the payload
    // in Data (see 757).
    frame.OnDataWrite = [](SWFObject&, BitsEngine& be) { be.WriteBytes(FromHex("CC")); };
    const QByteArray videoBytes = WriteTag(frame);
    EXPECT_EQ(Hex(videoBytes), "45 0F 03 00 0A 00 CC");
    EXPECT_EQ(frame.MinVersion(), 6);
    const auto videoBack = ReadBack<SWFVideoFrame>(videoBytes);
    EXPECT_EQ(videoBack->StreamId, 3);
    EXPECT_EQ(videoBack->FrameNum, 10);
    EXPECT_EQ(videoBack->Data, FromHex("CC"));
}
