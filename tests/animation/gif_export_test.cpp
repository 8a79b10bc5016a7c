// The animated GIF export read back with giflib: frames, display times, repeat count,
// transparency, the first and last pictures, the palette and the supersampling fallback.
#include "animation/animation_drawing.h"
#include "animation/gif_export.h"
#include "animation_fixture.h"
#include "gif_reading.h"
#include "test_support.h"

#include "data/play_space.h"
#include "drawing/court.h"
#include "platform/hls_color.h"
#include "platform/picture_memory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

struct ExportRun {
    QList<AnimationFrame> frames;
    std::optional<ReadGif> gif;
};

class GifExportTest : public AnimationFixture {
protected:
    AnimationSettings Settings(const QString& name)
    {
        AnimationSettings s;
        s.FileName = MakeTestDir("gif_export") + "/" + name;
        s.Transparent = true;
        s.Loops = 3;
        s.FirstDelay = 500;
        s.NormalDelay = 10;
        s.SketchDelay = 300;
        s.LastDelay = 400;
        return s;
    }
    ExportRun Export(AnimationSettings& settings)
    {
        ExportRun run;
        GifExportJob job(settings);
        EXPECT_EQ(job.Open(), GifExportJob::OpenResult::Ready);
        while (job.Step())
            run.frames.append(job.LastFrame());
        job.Finish();
        run.gif = ReadGifFile(settings.FileName);
        return run;
    }
    // The still as the GIF shows it: its top row black.
    static QImage WithBlackTopRow(QImage picture)
    {
        picture = picture.convertToFormat(QImage::Format_RGB32);
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, 0, qRgb(0, 0, 0));
        return picture;
    }
};

TEST_F(GifExportTest, FramesCarryTheirDisplayTimesAndTheRepeatCount)
{
    BuildSamplePlay();
    AnimationSettings settings = Settings("sample.gif");
    const ExportRun run = Export(settings);
    ASSERT_TRUE(run.gif.has_value());
    const ReadGif& gif = *run.gif;
    ASSERT_EQ(gif.frames.size(), run.frames.size());
    ASSERT_GT(gif.frames.size(), 20);
    EXPECT_EQ(gif.loopCount, 2);
    EXPECT_EQ(gif.colours.value(0), qRgb(255, 127, 0));
    // Stills of the shown sequences 1, 2, 3, 5 and 6; sequence 4 is passed through.
    QList<int> stills;
    for (int f = 0; f < run.frames.size(); ++f) {
        SCOPED_TRACE(f);
        const AnimationFrame& frame = run.frames[f];
        if (frame.FrameNr == 0)
            stills.append(frame.Seq);
        int expected = frame.FrameNr == 0 && frame.ShownStill ? 300 : 10;
        if (f == 0)
            expected = 500;
        if (f == run.frames.size() - 1)
            expected = 400;
        EXPECT_EQ(gif.frames[f].delay, expected);
        // The first frame of each sequence is whole; the later ones hold what changed.
        const bool keyed = f > 0 && run.frames[f - 1].Seq == frame.Seq;
        EXPECT_EQ(gif.frames[f].transparentIndex, keyed ? 0 : -1);
        if (f == 0) {
            EXPECT_EQ(gif.frames[f].area, QRect(0, 0, PlayWidth, PlayHeight));
        }
        for (int x = 0; x < PlayWidth; x += 41)
            EXPECT_EQ(gif.frames[f].shown.pixel(x, 0), qRgb(0, 0, 0));
    }
    EXPECT_EQ(stills, (QList<int>{1, 2, 3, 5, 6}));
}

TEST_F(GifExportTest, FirstAndLastFramesShowTheFirstAndLastStills)
{
    BuildSamplePlay();
    AnimationSettings settings = Settings("stills.gif");
    const ExportRun run = Export(settings);
    ASSERT_TRUE(run.gif.has_value());
    AnimationSettings fresh;
    AnimationFrames frames(fresh);
    ASSERT_TRUE(frames.Open());
    const QImage first = WithBlackTopRow(frames.Still(1, 1));
    const QImage last = WithBlackTopRow(frames.Still(6, 5));
    EXPECT_EQ(run.gif->frames.first().shown, first);
    EXPECT_EQ(run.gif->frames.last().shown, last);
    KeepTestPicture(run.gif->frames.last().shown, "gif_last_frame");
    // Every frame as shown equals its own picture: keying and writing only what changed lose nothing.
    for (int f = 0; f < run.frames.size(); f += 3)
        EXPECT_EQ(run.gif->frames[f].shown, WithBlackTopRow(run.frames[f].Picture)) << f;
}

TEST_F(GifExportTest, RepeatCountTransparencyAndOneFrameAnimations)
{
    struct Case { int loops; std::optional<int> loopCount; bool transparent; };
    const Case cases[] = {{1, std::nullopt, false}, {0, 0, true}, {3, 2, false}};
    AddPlainSequence(1);
    AddSymbol(1, "Circle", 1, 100, 100);
    AddPlainSequence(2);
    AddSymbol(2, "Circle", 1, 140, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        AnimationSettings settings = Settings("loops.gif");
        settings.Loops = c.loops;
        settings.Transparent = c.transparent;
        const ExportRun run = Export(settings);
        ASSERT_TRUE(run.gif.has_value());
        EXPECT_EQ(run.gif->loopCount, c.loopCount);
        int transparentFrames = 0;
        for (const ReadGifFrame& frame : run.gif->frames)
            transparentFrames += frame.transparentIndex >= 0;
        EXPECT_EQ(transparentFrames > 0, c.transparent);
    }
    DeleteSequence(2);
    AnimationSettings single = Settings("single.gif");
    const ExportRun run = Export(single);
    ASSERT_TRUE(run.gif.has_value());
    ASSERT_EQ(run.gif->frames.size(), 1);
    EXPECT_EQ(run.gif->frames[0].delay, 400);
}

TEST_F(GifExportTest, KeyedFramesCarryTheKeyIndexWhereNothingChanged)
{
    AddPlainSequence(1);
    AddSymbol(1, "Circle", 1, 100, 100);
    AddSymbol(1, "Circle", 2, 300, 400);
    AddPlainSequence(2);
    AddSymbol(2, "Circle", 1, 160, 100);
    AddSymbol(2, "Circle", 2, 300, 400);
    AnimationSettings settings = Settings("keyed.gif");
    const ExportRun run = Export(settings);
    ASSERT_TRUE(run.gif.has_value());
    ASSERT_GE(run.gif->frames.size(), 3);
    const ReadGifFrame& step = run.gif->frames[2];
    EXPECT_EQ(step.transparentIndex, 0);
    // The player standing still lies outside what the frame holds, the runner inside it.
    EXPECT_FALSE(step.area.contains(300, 400));
    EXPECT_TRUE(step.area.intersects(QRect(100, 90, 70, 20)));
    EXPECT_EQ(qGray(step.indices.pixel(step.area.left(), step.area.top())), 0);
}

// Two players of one kind and number: the one whose own slot holds another player takes the
// other free player of his kind, so each ends the transition where a player of the next still
// stands and no player of the next still appears from nowhere.
TEST_F(GifExportTest, TwoAlikePlayersEachEndTheTransitionAtTheirOwnPartner)
{
    AddPlainSequence(1);
    AddSymbol(1, "Circle", 4, 100, 300);
    AddSymbol(1, "Circle", 4, 260, 300);
    AddSymbol(1, "Triangle", 9, 60, 150);
    AddPlainSequence(2);
    AddSymbol(2, "Triangle", 9, 60, 100);
    AddSymbol(2, "Circle", 4, 260, 200);
    AddSymbol(2, "Circle", 4, 100, 200);
    AnimationSettings settings = Settings("alike.gif");
    const ExportRun run = Export(settings);
    ASSERT_TRUE(run.gif.has_value());
    ASSERT_EQ(run.gif->frames.size(), run.frames.size());
    const int lastStep = int(run.frames.size()) - 2;
    ASSERT_GT(lastStep, 0);
    ASSERT_NE(run.frames[lastStep].FrameNr, 0);
    ASSERT_EQ(run.frames[lastStep + 1].FrameNr, 0);
    // The last step and the next still differ in the counter at the top right only.
    const QRect counter(330, 0, PlayWidth - 330, 25);
    const QImage step = run.gif->frames[lastStep].shown, still = run.gif->frames[lastStep + 1].shown;
    int differing = 0;
    for (int y = 0; y < PlayHeight; ++y)
        for (int x = 0; x < PlayWidth; ++x)
            differing += !counter.contains(x, y) && step.pixel(x, y) != still.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// A drawing holds one field part; a play file from elsewhere may hold a second one. The
// animation paints the first, the one the field commands change and whose colours the field
// takes, as a play with that field part alone shows it.
TEST_F(GifExportTest, ASecondFieldPartDoesNotTakeThePlaceOfTheFirst)
{
    auto firstFrame = [&](const QList<int>& courtTypes) {
        ClearSequencesAndParts();
        AddSequence(1, 1, false);
        for (int courtType : courtTypes)
            AddCourt(1, courtType);
        AddSymbol(1, "Circle", 1, 100, 100);
        AnimationSettings settings = Settings("fields.gif");
        const ExportRun run = Export(settings);
        return run.gif ? run.gif->frames.value(0).shown : QImage();
    };
    const QImage plain = firstFrame({EmptyColorCourt}), diamond = firstFrame({3});
    ASSERT_FALSE(plain.isNull());
    ASSERT_NE(plain, diamond);
    EXPECT_EQ(firstFrame({EmptyColorCourt, 3}), plain);
    EXPECT_EQ(firstFrame({3, EmptyColorCourt}), diamond);
}

TEST_F(GifExportTest, ExportReplacesAnOldFileOnlyWhenWhole)
{
    AddPlainSequence(1);
    AnimationSettings settings = Settings("old.gif");
    QFile old(settings.FileName);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    {
        GifExportJob job(settings);
        ASSERT_EQ(job.Open(), GifExportJob::OpenResult::Ready);
        ASSERT_TRUE(job.Step());
        // Dropped before it finished, as a cancelled export is.
    }
    EXPECT_EQ(QFile(settings.FileName).size(), 3);
    Export(settings);
    EXPECT_TRUE(ReadGifFile(settings.FileName).has_value());
    EXPECT_EQ(QDir(QFileInfo(settings.FileName).path()).entryList(QDir::Files), QStringList{"old.gif"});
}

TEST_F(GifExportTest, MergingKeepsTheKeyAndPlayColoursAndAtMost254)
{
    QStringList playColors{"0", "16777215", "255"};
    QImage many(20, 20, QImage::Format_RGB32);
    for (int i = 0; i < 400; ++i)
        many.setPixel(i % 20, i / 20, qRgb(i % 256, (i * 7) % 256, (i / 2) % 256));
    const ColourCountList list = CreateColourCounts(playColors, {many});
    EXPECT_LE(list.size(), MaxGifColors);
    ASSERT_GE(list.size(), 4);
    EXPECT_EQ(qRgb(list[0].red, list[0].green, list[0].blue), qRgb(255, 127, 0));
    EXPECT_EQ(qRgb(list[1].red, list[1].green, list[1].blue), qRgb(0, 0, 0));
    EXPECT_EQ(qRgb(list[2].red, list[2].green, list[2].blue), qRgb(255, 255, 255));
    EXPECT_EQ(qRgb(list[3].red, list[3].green, list[3].blue), qRgb(255, 0, 0));
    for (int i = 1; i < list.size(); ++i)
        EXPECT_GE(list[i - 1].count, list[i].count);

    // A few colours stay as met, unmerged; the nearest entry takes a pixel, the lower on a tie.
    ColourCountList few;
    AddColourCount(255, 127, 0, 1, few);
    AddColourCount(10, 10, 10, 1, few);
    AddColourCount(30, 10, 10, 1, few);
    GifPalette palette(few);
    EXPECT_EQ(palette.indexOf(qRgb(20, 10, 10)), 1);
    EXPECT_EQ(palette.indexOf(qRgb(29, 10, 10)), 2);
    // Far from every entry still takes the nearest, not the key colour.
    EXPECT_EQ(palette.indexOf(qRgb(0, 0, 255)), 1);
}

TEST_F(GifExportTest, SupersamplingFallsBackToASmallerFactorForTheRestOfTheExport)
{
    AddPlainSequence(1);
    AddSymbol(1, "Circle", 1, 100, 100);
    AddPlainSequence(2);
    AddSymbol(2, "Circle", 1, 120, 100);
    // Room for a picture at factor 4 (1476 x 1860) but not at 8.
    const int64_t previous = SetMaxPicturePixels(int64_t(4) * 1024 * 1024);
    AnimationSettings settings = Settings("smooth.gif");
    settings.Antialias = true;
    settings.AntialiasFactor = 8;
    const ExportRun run = Export(settings);
    SetMaxPicturePixels(previous);
    EXPECT_EQ(settings.AntialiasFactor, 4);
    ASSERT_TRUE(run.gif.has_value());
    EXPECT_EQ(run.gif->frames.size(), run.frames.size());
}

TEST_F(GifExportTest, CounterIsWhiteOnADarkField)
{
    struct Case { BgrColor outfield; bool white; };
    for (const Case c : {Case{0x101010, true}, Case{0xF0F0F0, false}}) {
        TearDown();
        SetUp();
        AddSequence(1, 1, false);
        AddCourt(1, 13, c.outfield, c.outfield);
        AnimationSettings settings;
        AnimationFrames frames(settings);
        ASSERT_TRUE(frames.Open());
        const QImage still = frames.Still(1, 7);
        bool white = false, black = false;
        for (int y = 3; y < 18; ++y)
            for (int x = 350; x < 365; ++x) {
                white = white || still.pixel(x, y) == qRgb(255, 255, 255);
                black = black || still.pixel(x, y) == qRgb(0, 0, 0);
            }
        EXPECT_EQ(white, c.white) << c.outfield;
        EXPECT_EQ(black, !c.white) << c.outfield;
    }
}

} // namespace
