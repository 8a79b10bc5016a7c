// The movie's sound and video side: the background sound streamed with the frames, event
// sounds defined and started, video pictures written at each frame before the sound's block,
// and sound files the movie cannot take. Every movie is read back tag by tag.
#include "flash_test_movie.h"
#include "sound_block_checks.h"
#include "sound_test_files.h"
#include "swf/flash_shape.h"
#include "swf/flash_sound.h"
#include "swf/flash_video.h"
#include "swf/sound_tags.h"
#include "swf_test_util.h"

#include "platform/errors.h"

#include <QFile>

using namespace flashtest;
using Codes_t = std::vector<int>;

namespace {

constexpr int SoundStreamHead2 = 45;
constexpr int SoundStreamBlock = 19;
constexpr int ShowFrame = 1;
constexpr int Protect = 24;

// A movie of 12 frames per second at version 1, so that the version the sound needs shows.
std::unique_ptr<FlashMovie> LowVersionMovie()
{
    auto movie = PixelMovie();
    movie->SetVersion(1);
    return movie;
}

// A rectangle (which needs version 2), then Frames frames.
void AddFrames(FlashMovie& movie, int frames)
{
    movie.AddRectangle(0, 0, 10, 10);
    movie.ShowFrame(frames);
}

std::vector<const WalkedTag*> TagsOf(const WalkedMovie& m, int code)
{
    std::vector<const WalkedTag*> tags;
    for (const WalkedTag& tag : m.tags)
        if (tag.code == code)
            tags.push_back(&tag);
    return tags;
}

// Each ShowFrame comes right after a sound block.
void ExpectABlockBeforeEachFrame(const WalkedMovie& m)
{
    for (size_t i = 0; i < m.tags.size(); ++i)
        if (m.tags[i].code == ShowFrame) {
            ASSERT_GT(i, 0u);
            EXPECT_EQ(m.tags[i - 1].code, SoundStreamBlock) << "before the ShowFrame at tag " << i;
        }
}

// A SoundStreamBlock of MP3 data: its sample count, the samples it starts before its movie
// frame, its frames.
struct Mp3StreamBlock {
    int sampleCount = 0;
    int seekSamples = 0;
    QByteArray frames;
};

std::vector<Mp3StreamBlock> Mp3StreamBlocks(const WalkedMovie& m)
{
    std::vector<Mp3StreamBlock> blocks;
    for (const WalkedTag* tag : TagsOf(m, SoundStreamBlock))
        blocks.push_back({U16(tag->body, 0), U16(tag->body, 2), tag->body.mid(4)});
    return blocks;
}

// The blocks as the movie holds them meet the checks of the blocks the sound is planned into,
// and each starts with a frame. Returns every frame streamed, in order.
QByteArray ExpectBlocksMeetTheirMovieFrames(const std::vector<Mp3StreamBlock>& blocks, const SoundData& sound,
                                            int framesPerSecond)
{
    std::vector<SoundBlockPlan> plans;
    QByteArray streamed;
    for (size_t i = 0; i < blocks.size(); ++i) {
        const Mp3StreamBlock& b = blocks[i];
        EXPECT_EQ(b.frames.isEmpty(), b.sampleCount == 0) << "block " << i;
        if (!b.frames.isEmpty()) {
            EXPECT_EQ(uint8_t(b.frames[0]), 0xFF) << "block " << i << " does not start with a frame";
        }
        plans.push_back({int(streamed.size()), int(b.frames.size()), uint16_t(b.sampleCount), uint16_t(b.seekSamples)});
        streamed += b.frames;
    }
    ExpectBlocksCoverTheSound(sound, FrameRateWord(framesPerSecond), plans);
    return streamed;
}

void ExpectWellFormed(WalkedMovie& m)
{
    CheckReferences(m);
    EXPECT_TRUE(m.faults.isEmpty()) << m.faults.join("; ").toStdString();
}

// A video of the test: a picture for the frames it is given, each "picture N" for frame N; it
// says when it is freed.
class TestVideo : public FlashVideo {
public:
    TestVideo(std::vector<int> frames, bool* freed) : FlashVideo(nullptr), frames_(std::move(frames)), freed_(freed) {}
    ~TestVideo() override { *freed_ = true; }

    // A DefineVideoStream of the stream's id, its frame count and a 16 x 16 picture.
    void WriteToStream(BitsEngine& BE) override
    {
        SWFDataObject tag(TagDefineVideoStream);
        tag.Data = Bytes({GetCharacterId() & 0xFF, GetCharacterId() >> 8, int(frames_.size()), 0, 16, 0, 16, 0, 0, 2});
        tag.WriteToStream(BE);
    }

protected:
    bool HasFrame(int Frame) const override
    {
        return std::find(frames_.begin(), frames_.end(), Frame) != frames_.end();
    }
    void WriteFrameData(BitsEngine& BE, int Frame) override { BE.WriteBytes(Picture(Frame)); }

public:
    static QByteArray Picture(int frame) { return QByteArray("picture ") + QByteArray::number(frame); }

private:
    std::vector<int> frames_;
    bool* freed_;
};

}  // namespace

TEST(FlashSoundMovie, BackgroundWaveIsStreamedOneBlockPerFrame)
{
    const QString dir = MakeTestDir("movie-wave");
    const WaveFormat format{11025, 16, 2};
    // 11025 Hz at 12 frames per second: 918.75 samples a frame, so 9000 samples end in frame 10.
    const QByteArray samples = WaveSamples(format, 9000);
    const QString file = WriteFile(dir, "tone.wav", Wave(format, samples));

    for (bool compressed : {false, true}) {
        SCOPED_TRACE(compressed ? "compressed" : "plain");
        auto movie = LowVersionMovie();
        movie->SetCompressed(compressed);
        movie->SetProtectPassword(QString());
        EXPECT_FALSE(movie->HasSound());
        movie->BackgroundSound().LoadFromFile(file);
        EXPECT_TRUE(movie->HasSound());
        AddFrames(*movie, 10);

        WalkedMovie m = BuildAndWalk(*movie);
        ExpectWellFormed(m);
        ASSERT_GE(m.tags.size(), 2u);
        EXPECT_EQ(m.tags[0].code, SoundStreamHead2);
        EXPECT_EQ(m.tags[1].code, Protect);
        // 11 kHz, 16 bits, stereo for playing and in the stream (uncompressed, little-endian);
        // 919 samples a frame on average.
        EXPECT_EQ(Hex(m.tags[0].body), "07 37 97 03");
        EXPECT_EQ(TagsOf(m, ShowFrame).size(), 10u);
        EXPECT_EQ(m.frameCount, 10);
        ExpectABlockBeforeEachFrame(m);

        QByteArray streamed;
        const std::vector<const WalkedTag*> blocks = TagsOf(m, SoundStreamBlock);
        ASSERT_EQ(blocks.size(), 10u);
        for (size_t f = 0; f < blocks.size(); ++f) {
            const int64_t share = ((int64_t(f) + 1) * 11025 / 12 - int64_t(f) * 11025 / 12);
            if (f + 1 < blocks.size()) {
                EXPECT_EQ(blocks[f]->body.size(), share * 4) << "frame " << f;
            }
            streamed += blocks[f]->body;
        }
        EXPECT_EQ(streamed, samples);
        // An uncompressed sound stream needs version 3; the movie was at 1.
        EXPECT_EQ(m.version, compressed ? 6 : 3);
    }
}

TEST(FlashSoundMovie, BackgroundSoundLongerOrShorterThanTheMovie)
{
    const QString dir = MakeTestDir("movie-wave-length");
    const WaveFormat format{5512, 8, 1};
    const QByteArray samples = WaveSamples(format, 2000);  // 459.33 samples a frame: 5 frames
    const QString file = WriteFile(dir, "tone.wav", Wave(format, samples));

    // A longer movie: the frames after the sound's end get no block.
    auto movie = LowVersionMovie();
    movie->BackgroundSound().LoadFromFile(file);
    AddFrames(*movie, 8);
    WalkedMovie m = BuildAndWalk(*movie);
    ExpectWellFormed(m);
    EXPECT_EQ(TagsOf(m, SoundStreamBlock).size(), 5u);
    EXPECT_EQ(m.tags.back().code, 0);

    // A placement without any frame: the one frame the movie gets still has its block first.
    auto still = LowVersionMovie();
    still->BackgroundSound().LoadFromFile(file);
    still->PlaceObject(still->AddRectangle(0, 0, 10, 10), 1);
    m = BuildAndWalk(*still);
    ExpectWellFormed(m);
    ASSERT_EQ(m.tags.size(), 6u);
    EXPECT_EQ(m.tags[3].code, SoundStreamBlock);
    EXPECT_EQ(m.tags[3].body.size(), 459);
    EXPECT_EQ(m.tags[4].code, ShowFrame);

    // A touched but empty background sound streams nothing and needs no version.
    auto silent = LowVersionMovie();
    silent->BackgroundSound();
    AddFrames(*silent, 2);
    m = BuildAndWalk(*silent);
    EXPECT_TRUE(TagsOf(m, SoundStreamHead2).empty());
    EXPECT_TRUE(TagsOf(m, SoundStreamBlock).empty());
}

TEST(FlashSoundMovie, BackgroundMp3IsStreamedInWholeFrames)
{
    // Made with: sox -n -r 22050 -c 1 -b 16 tone.wav synth 0.7 sine 440 vol 0.5 &&
    //            lame -b 24 --resample 22.05 --add-id3v2 --tt tone tone.wav tone-22khz-mono.mp3
    // It holds a 102-byte ID3v2 tag, 29 MPEG-2 layer III frames of 576 samples and a 128-byte
    // ID3v1 tag.
    const QString file = FixturePath("tone-22khz-mono.mp3");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const QByteArray frames = bytes.mid(102, bytes.size() - 102 - 128);

    auto movie = LowVersionMovie();
    movie->BackgroundSound().LoadFromFile(file);
    EXPECT_EQ(movie->BackgroundSound().Sound().SampleCount, 29u * 576);
    AddFrames(*movie, 10);

    WalkedMovie m = BuildAndWalk(*movie);
    ExpectWellFormed(m);
    ASSERT_EQ(m.tags[0].code, SoundStreamHead2);
    // 22 kHz, 16 bits, mono; MP3 in the stream; 1838 samples a frame on average; no latency.
    EXPECT_EQ(Hex(m.tags[0].body), "0A 2A 2E 07 00 00");
    ExpectABlockBeforeEachFrame(m);

    const std::vector<Mp3StreamBlock> blocks = Mp3StreamBlocks(m);
    ASSERT_EQ(blocks.size(), 10u);
    EXPECT_EQ(ExpectBlocksMeetTheirMovieFrames(blocks, movie->BackgroundSound().Sound(), 12), frames);
    EXPECT_EQ(m.version, 4);
    EXPECT_EQ(movie->Version(), 4);
}

TEST(FlashSoundMovie, AMovieFrameThatStartsWhereAnMp3FrameEndsSkipsNothing)
{
    // 44.1 kHz at 25 frames per second: 1764 samples a movie frame, 1152 an MP3 frame. They
    // line up every 32nd movie frame: MP3 frames 0 to 48 end where movie frame 32 starts, at
    // sample 56448, so they all belong to earlier blocks and block 32 skips nothing.
    const Mp3Header mpeg1;
    const QByteArray frames = Mp3Frames(mpeg1, 52);
    const QString file = WriteFile(MakeTestDir("movie-mp3-aligned"), "aligned.mp3", frames);
    auto movie = PixelMovie(25);
    movie->BackgroundSound().LoadFromFile(file);
    AddFrames(*movie, 34);

    WalkedMovie m = BuildAndWalk(*movie);
    ExpectWellFormed(m);
    const std::vector<Mp3StreamBlock> blocks = Mp3StreamBlocks(m);
    ASSERT_EQ(blocks.size(), 34u);
    EXPECT_EQ(ExpectBlocksMeetTheirMovieFrames(blocks, movie->BackgroundSound().Sound(), 25), frames);
    // Block 31 starts at MP3 frame 47 (540 samples before its movie frame) and takes frame 48.
    EXPECT_EQ(blocks[31].seekSamples, 540);
    EXPECT_EQ(blocks[31].sampleCount, 2 * 1152);
    EXPECT_EQ(blocks[32].seekSamples, 0);
    EXPECT_EQ(blocks[32].sampleCount, 1152);
    const int frame49 = int(Mp3Frames(mpeg1, 49).size());
    EXPECT_EQ(blocks[32].frames, frames.mid(frame49, Mp3FrameLength(mpeg1)));
}

TEST(FlashSoundMovie, VideoPicturesComeBeforeTheSoundBlockOfEachFrame)
{
    const QString dir = MakeTestDir("movie-video");
    const WaveFormat format{11025, 8, 1};
    const QString file = WriteFile(dir, "tone.wav", Wave(format, WaveSamples(format, 2700)));
    bool freed = false;
    {
        auto movie = LowVersionMovie();
        movie->BackgroundSound().LoadFromFile(file);
        // The video has no picture for frame 1.
        FlashVideo* video = movie->AddVideo(new TestVideo({0, 2}, &freed));
        EXPECT_EQ(video->Owner(), movie.get());
        EXPECT_EQ(video->GetCharacterId(), 1);
        EXPECT_EQ(movie->VideoCount(), 1);
        movie->ShowFrame(3);

        WalkedMovie m = BuildAndWalk(*movie);
        ExpectWellFormed(m);
        EXPECT_EQ(Codes(m), (Codes_t{45, 60, 61, 19, 1, 19, 1, 61, 19, 1, 0}));
        EXPECT_EQ(Hex(m.tags[2].body), Hex(Bytes({1, 0, 0, 0}) + TestVideo::Picture(0)));
        EXPECT_EQ(Hex(m.tags[7].body), Hex(Bytes({1, 0, 2, 0}) + TestVideo::Picture(2)));
        // Video needs version 6.
        EXPECT_EQ(m.version, 6);

        // Built again, the body is the same: the sound starts over from its first block.
        EXPECT_EQ(BuildAndWalk(*movie).uncompressed, m.uncompressed);
    }
    EXPECT_TRUE(freed);
}

TEST(FlashSoundMovie, EventSoundIsDefinedAndStarted)
{
    const QString dir = MakeTestDir("movie-event-sound");
    const WaveFormat format{22050, 16, 1};
    const QByteArray samples = WaveSamples(format, 500);
    const QString wave = WriteFile(dir, "click.wav", Wave(format, samples));
    const Mp3Header mpeg2{2, 1, 4, 0, false, false};
    const QByteArray frames = Mp3Frames(mpeg2, 4);
    const QString mp3 = WriteFile(dir, "click.mp3", frames);

    auto movie = LowVersionMovie();
    FlashShape* shape = movie->AddRectangle(0, 0, 10, 10);
    FlashSound* click = movie->AddSound(wave);
    FlashSound* beep = movie->AddSound(mp3);
    EXPECT_EQ(shape->GetCharacterId(), 1);
    EXPECT_EQ(click->GetCharacterId(), 2);
    EXPECT_EQ(beep->GetCharacterId(), 3);
    // A file the movie cannot take uses up no number and stays out of the movie.
    EXPECT_THROW(movie->AddSound(WriteFile(dir, "bad.wav", "RIFF")), FormatError);
    EXPECT_EQ(movie->ObjectList().Count(), 3);
    movie->StartSound(click);
    movie->ShowFrame(1);
    movie->StartSound(beep)->SetLoopCount(2);
    movie->ShowFrame(1);

    WalkedMovie m = BuildAndWalk(*movie);
    ExpectWellFormed(m);
    ASSERT_EQ(Codes(m), (Codes_t{22, 14, 14, 15, 1, 15, 1, 0}));
    // Sound 2: uncompressed little-endian, 22 kHz, 16 bits, mono, 500 samples, then the samples.
    EXPECT_EQ(Hex(m.tags[1].body.left(7)), "02 00 3A F4 01 00 00");
    EXPECT_EQ(m.tags[1].body.mid(7), samples);
    // Sound 3: MP3, 4 x 576 samples, no samples to skip, then the frames.
    EXPECT_EQ(Hex(m.tags[2].body.left(9)), "03 00 2A 00 09 00 00 00 00");
    EXPECT_EQ(m.tags[2].body.mid(9), frames);
    EXPECT_EQ(Hex(m.tags[3].body), "02 00 00");
    EXPECT_EQ(Hex(m.tags[5].body), "03 00 04 02 00");
    // DefineSound of uncompressed little-endian or MP3 sound needs version 4.
    EXPECT_EQ(m.version, 4);
}

TEST(FlashSoundMovie, ADamagedSoundFileWritesNothingAndTheMovieGoesOn)
{
    const QString dir = MakeTestDir("movie-damaged-sound");
    const QString damaged = WriteFile(dir, "cut.mp3", Mp3Frames(Mp3Header{}, 4).chopped(1));
    auto movie = LowVersionMovie();
    AddFrames(*movie, 2);
    const Codes_t silent = Codes(BuildAndWalk(*movie));

    try {
        movie->BackgroundSound().LoadFromFile(damaged);
        ADD_FAILURE() << "no error";
    } catch (const FormatError& e) {
        EXPECT_TRUE(e.message().contains("cut.mp3"));
    }
    EXPECT_THROW(movie->AddSound(damaged), FormatError);
    WalkedMovie m = BuildAndWalk(*movie);
    ExpectWellFormed(m);
    EXPECT_EQ(Codes(m), silent);
    EXPECT_EQ(m.version, 2);

    // The same movie takes a good file afterwards.
    const WaveFormat format{22050, 16, 1};
    movie->BackgroundSound().LoadFromFile(WriteFile(dir, "good.wav", Wave(format, WaveSamples(format, 3000))));
    m = BuildAndWalk(*movie);
    ExpectWellFormed(m);
    EXPECT_EQ(TagsOf(m, SoundStreamBlock).size(), 2u);
    EXPECT_EQ(m.tags[0].code, SoundStreamHead2);
}
