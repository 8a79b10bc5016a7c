// Off-screen pictures of a sequence: the walk over the drawing's rows, the supersampled
// rendering with its frame and its box filter, and the fallback to smaller factors.
#include "drawing_fixture.h"

#include "data/play_access.h"
#include "data/program_state.h"
#include "drawing/court.h"
#include "drawing/curved_lines.h"
#include "drawing/downsample.h"
#include "drawing/element_rendering.h"
#include "drawing/offscreen_renderer.h"
#include "platform/picture_memory.h"
#include "platform/rounding.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSet>
#include <string>

namespace {

constexpr BgrColor White = 0xFFFFFF;
constexpr BgrColor Black = 0x000000;
// Colours are BGR: red is in the low byte and blue in the high one.
constexpr BgrColor Red = 0x0000FF;
constexpr BgrColor Blue = 0xFF0000;

// Sequence 1 with filled side colours; each test adds a court and parts to it and renders it
// plainly or antialiased.
class OffscreenRendererTest : public DrawingFixture {
protected:
    void SetUp() override
    {
        DrawingFixture::SetUp();
        state_.colours.offense = Colors{true, 0xD0FFF8, "0"};
        state_.colours.defense = Colors{true, 0x80EAA0, "1"};
        AddSequence(1, 1, false);
    }

    void Line(const QString& type, int x1, int y1, int x2, int y2, BgrColor colour, int rotation = 0, int level = 6000)
    {
        // A line part of sequence 1 without a player number; rotation 1 asks for a curved loop,
        // and level orders the stored rows but not the drawing, as the first test shows.
        AddPart(1, 0, type, x1, y1, x2, y2, 0, rotation, 1, colour, -1, 0, level, 0, "", "", "", "");
    }
    void Symbol(const QString& type, int number, int x, int y)
    {
        // A player symbol with its number, size 100, a tag from NewTagNr and level 4000.
        AddPart(1, number, type, x, y, 0, 100, 0, 0, 0, 0, -1, NewTagNr(type, number, 1), 4000, 0, "", "", "", "");
    }

    // A coach's diagram: coloured field, a tinted and a solid zone, players of both sides, a
    // pass, a curved run, a dribble, a shot, a ball and a note.
    void AddSampleDrawing()
    {
        // Rows of one chain share end points and the row whose type starts with p ends it: poly,
        // poly, ppoly close the triangle (230,150), (300,150), (300,200).
        AddCourt(1, 3);
        AddZone(1, "ellipse", 60, 300, 150, 360, true, 0x80B2B2);
        AddZone(1, "poly", 230, 150, 300, 150, false, 0, 0x000000, "12632256");
        AddZone(1, "poly", 300, 150, 300, 200, false, 0, 0x000000, "12632256");
        AddZone(1, "ppoly", 300, 200, 230, 150, false, 0, 0x000000, "12632256");
        // Five circles from x 95 to 315, at y 260 for odd i and 200 for even i: i = 1 gives (95,
        // 260).
        for (int i = 1; i <= 5; ++i)
            Symbol("Circle", i, 40 + 55 * i, 200 + (i % 2) * 60);
        Symbol("Triangle", 1, 120, 150);
        Symbol("Triangle", 2, 230, 120);
        // Chains again: pass then ppass, and loop, loop, ploop as one curved three-row run.
        Line("pass", 106, 271, 160, 220, 0);
        Line("ppass", 160, 220, 216, 271, 0);
        Line("loop", 150, 212, 120, 140, 0x0000C0, 1);
        Line("loop", 120, 140, 180, 90, 0x0000C0, 1);
        Line("ploop", 180, 90, 250, 100, 0x0000C0, 1);
        Line("pdribbel", 260, 212, 320, 150, 0);
        Line("shot", 280, 260, 230, 330, 0);
        Line("pshot", 230, 330, 190, 380, 0);
        AddPart(1, 1, "Ball", 265, 250, 0, 100, 0, 0, 0, 0, -1, 99, 5000, 0, "", "", "", "");
        // A note in a box from (20,20) to (140,60) with a line break in its text.
        AddPart(1, 0, "Text", 20, 20, 140, 60, 10, 0, 0, 0, 0, 0, 2000, 0, "Press and\r\nswitch", "Arial", "", "16777215");
    }

    Canvas Plain(double scale)
    {
        // At scale 1 this size is 369 by 465, the size the expected canvases below are given.
        const QSize size = PlayPictureSize(scale);
        Canvas c(size.width(), size.height());
        bool done = false;
        // The done flag is passed for the renderer to set and is not read here.
        OffscreenRenderer().getImage(c, "", "", 1, scale, done);
        return c;
    }
};

// Counts the pixels that are neither of the two colours along a row segment.
int Intermediate(const Canvas& c, int y, int x0, int x1, BgrColor a, BgrColor b)
{
    int n = 0;
    for (int x = x0; x < x1; ++x) {
        const BgrColor p = c.pixel(x, y);
        // A pixel counts only when it differs from both colours, so blends of the two are counted;
        // x1 itself is excluded.
        n += p != a && p != b;
    }
    return n;
}

// The SHA-256 of the picture's pixels, row by row, in hexadecimal.
std::string PictureSha256(const QImage& picture)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < picture.height(); ++y)
        hash.addData(QByteArrayView(picture.constScanLine(y), picture.width() * 4));
    return hash.result().toHex().toStdString();
}

class PictureLimit {
public:
    // Sets the pixel limit for its lifetime and puts the previous one back when it goes out of
    // scope, even if a check fails.
    explicit PictureLimit(int64_t pixels) : previous_(SetMaxPicturePixels(pixels)) {}
    ~PictureLimit() { SetMaxPicturePixels(previous_); }

private:
    int64_t previous_;
};

}  // namespace

TEST_F(OffscreenRendererTest, DrawsRowsInTheOrderTheyWereAddedWhateverTheirLevels)
{
    AddCourt(1, 13);
    // Red is added first at the higher level, Blue second at the lower; the crossing at (150, 100)
    // shows which is drawn last.
    Line("ploop", 100, 100, 200, 100, Red, 0, 9000);
    Line("ploop", 150, 50, 150, 150, Blue, 0, 1000);
    const Canvas c = Plain(1.0);
    EXPECT_EQ(c.pixel(150, 100), Blue) << "the row added last lies on top";
    EXPECT_EQ(c.pixel(120, 100), Red);
}

TEST_F(OffscreenRendererTest, CurvesAndShotsGoThroughTheCurveRenderer)
{
    AddCourt(1, 12);
    Line("ploop", 100, 100, 200, 160, Red, 1);
    Line("pshot", 100, 300, 200, 360, Red, 0);
    Line("ploop", 100, 400, 200, 420, Red, 0);
    const Canvas drawn = Plain(1.0);

    // 369 by 465 is the picture size at scale 1.
    Canvas expected(369, 465);
    DrawCourt(expected, 12, 1, 1.0);
    // Four control points each: the mirrored ends about the segment's start and end.
    const PlotPointList curve{{0, 40}, {100, 100}, {200, 160}, {300, 220}};
    // For (100,100) to (200,160) the start mirror is (2·100−200, 2·100−160) = (0, 40) and the end
    // mirror (300, 220); the shot takes the same route although its rotation is 0.
    const PlotPointList shot{{0, 240}, {100, 300}, {200, 360}, {300, 420}};
    // The width is set to 1 before each call so every element starts from the same pen.
    expected.pen.width = 1;
    DrawCurvedElement(expected, "ploop", curve, 0, 1, 1, 0, Red, 1.0, false);
    expected.pen.width = 1;
    DrawCurvedElement(expected, "pshot", shot, 0, 0, 1, 0, Red, 1.0, false);
    expected.pen.width = 1;
    // A loop with rotation 0 is not curved and goes through the plain element drawing.
    DrawPlayElement(expected, "ploop", "", "", "", "", 100, 400, 200, 420, 0, 0, 1, 0, Red, -1, 0, 6000, 0, 1.0, false);
    EXPECT_EQ(drawn.image(), expected.image());
}

TEST_F(OffscreenRendererTest, ChainOfSeveralRowsIsOneCurveAndTheWalkGoesOnAfterIt)
{
    AddCourt(1, 12);
    Line("loop", 50, 100, 100, 150, Red, 1);
    Line("loop", 100, 150, 150, 100, Blue, 1);
    Line("ploop", 150, 100, 200, 150, Blue, 1);
    Line("ploop", 100, 300, 200, 300, Blue, 0);
    // A chain whose end row is missing ends at the last row and, without an end type, draws nothing.
    Line("dribbel", 50, 400, 100, 380, Red, 1);
    const Canvas drawn = Plain(1.0);

    Canvas expected(369, 465);
    DrawCourt(expected, 12, 1, 1.0);
    // Every vertex once, the mirrored ends, and the colour of the chain's first row.
    const PlotPointList curve{{0, 50}, {50, 100}, {100, 150}, {150, 100}, {200, 150}, {250, 200}};
    expected.pen.width = 1;
    // The chain is drawn once, with the end row's type and the first row's Red although the later
    // rows are blue.
    DrawCurvedElement(expected, "ploop", curve, 0, 1, 1, 0, Red, 1.0, false);
    expected.pen.width = 1;
    // The walk resumes after the chain, so the next row is drawn on its own as a straight loop.
    DrawPlayElement(expected, "ploop", "", "", "", "", 100, 300, 200, 300, 0, 0, 1, 0, Blue, -1, 0, 6000, 0, 1.0, false);
    EXPECT_EQ(drawn.image(), expected.image());
}

TEST_F(OffscreenRendererTest, DegeneratePolygonDuringTheWalkIsRemovedAndNothingIsSkipped)
{
    AddCourt(1, 13);
    // Two rows with only two vertices between them make a polygon too small to draw.
    AddZone(1, "poly", 10, 10, 20, 20, false, 0, -1, "255");
    AddZone(1, "ppoly", 20, 20, 10, 10, false, 0, -1, "255");
    Line("ploop", 150, 50, 150, 150, Blue);
    const Canvas c = Plain(1.0);
    EXPECT_EQ(c.pixel(150, 100), Blue);
    // Only the court and the loop remain: the polygon rows were deleted from the data, and the
    // loop right after them was still drawn.
    EXPECT_EQ(PartCount(1), 2);
}

TEST_F(OffscreenRendererTest, SupersampledPictureIsSmootherWithTheSameSizeAndFlatColours)
{
    AddSampleDrawing();
    const Canvas plain = Plain(1.0);
    KeepTestPicture(plain.image(), "sample-plain");
    for (int factor : {1, 2, 4}) {
        // The starting canvas size does not matter; the render gives it the play picture size.
        Canvas smooth(10, 10);
        RenderPlayAntialiased(smooth, "", "", 1, factor, 1.0);
        KeepTestPicture(smooth.image(), QString("sample-antialiased-%1").arg(factor));
        ASSERT_EQ(smooth.image().size(), QSize(369, 465));
        // Flat areas keep their colours: grass, dirt, the outfield, the note's fill.
        for (QPoint p : {QPoint(184, 300), QPoint(184, 30), QPoint(20, 420), QPoint(60, 40)})
            EXPECT_EQ(smooth.pixel(p.x(), p.y()), plain.pixel(p.x(), p.y())) << "factor " << factor << " at " << p.x() << "," << p.y();
        // The edge of the grass diamond gets tones between grass and dirt.
        const BgrColor grass = plain.pixel(184, 300), dirt = plain.pixel(184, 30);
        // The plain picture has no blended pixels along the diamond's edge, so any found in the
        // smooth one come from the supersampling.
        EXPECT_EQ(Intermediate(plain, 150, 80, 100, grass, dirt), 0);
        EXPECT_GT(Intermediate(smooth, 150, 80, 100, grass, dirt), 0) << "factor " << factor;
        // One black pixel all round.
        for (QPoint p : {QPoint(0, 0), QPoint(100, 0), QPoint(368, 0), QPoint(100, 464), QPoint(368, 464),
                         QPoint(0, 200), QPoint(368, 200), QPoint(0, 464)})
            EXPECT_EQ(smooth.pixel(p.x(), p.y()), Black) << "frame at " << p.x() << "," << p.y();
    }
}

TEST_F(OffscreenRendererTest, ReductionMatchesSuccessiveHalvingsOfTheLargeDrawing)
{
    AddSampleDrawing();
    for (int factor : {1, 2}) {
        // Factor f equals plain rendering at scale 2f reduced by 2f, so each factor draws at twice
        // its value in each direction; the one-pixel frame is left out of the comparison.
        const Canvas large = Plain(2.0 * factor);
        Canvas reference(369, 465);
        DownsampleImage(large, reference, 2 * factor);
        Canvas smooth(1, 1);
        RenderPlayAntialiased(smooth, "", "", 1, factor, 1.0);
        const QImage inner = smooth.image().copy(1, 1, 367, 463);
        EXPECT_EQ(inner, reference.image().copy(1, 1, 367, 463)) << "factor " << factor;
    }
}

// The antialiased sample drawing as this program renders it, pinned byte for byte, so that work
// on the speed of the rendering cannot change a pixel. Scale 0.75 makes sizes that do not halve
// evenly (1107 columns at factor 4 over 554 at factor 2).
TEST_F(OffscreenRendererTest, AntialiasedSampleKeepsItsPixelsAtEveryFactor)
{
    AddSampleDrawing();
    const struct { int factor; double scale; const char* sha256; } cases[] = {
        {1, 1.0, "76bf9b1c6c48d42d24e94bbb25d4c645e9c4c54627352351e6632dbf60163339"},
        {2, 0.75, "bcfff171766660d0a38ca04717dd02b89b600f0009bf33820296488e3cfe0729"},
        {4, 1.0, "7d1516b947278d6cba4fff38dc61507f84bfafb1687659e35e21e2cecd7e19af"},
        {8, 0.75, "b2b01c9f92d58768010ad74934b8dd77dd0323ad4cccf9f79d7e579913215c5f"},
        {8, 1.0, "d4373461ad5afa20781543976f37f6ff84ea055e4a6a21c488d1cf9396565eae"},
    };
    for (const auto& c : cases) {
        Canvas smooth(1, 1);
        RenderPlayAntialiased(smooth, "", "", 1, c.factor, c.scale);
        const QImage& picture = smooth.image();
        // The size is checked first, so a wrong size fails before the hash is compared.
        ASSERT_EQ(picture.size(), PlayPictureSize(c.scale));
        EXPECT_EQ(PictureSha256(picture), c.sha256) << "factor " << c.factor << " at scale " << c.scale;
    }
}

// Every court type with a tinted and a solid zone, antialiased, pinned byte for byte as above.
TEST_F(OffscreenRendererTest, AntialiasedCourtTypesKeepTheirPixels)
{
    // One pinned hash per court type, indexed by the type.
    const char* sha256[LastCourtType + 1] = {
        "f30c75b78d70791dcc234748f116317cefb4e84698057ca5e48d414a8b722dc8",
        "aa0576402e68609fe4033067fd8bae29a324a841d4975ec6bd3c3dd901d1a533",
        "9eeda3064ac6438accf0ea99ac04918630f7a8f6bfdaf8c99629f03b078d4dd1",
        "ce7470ba43dca21529f557cf4be02ca42df03d1f1e5261dc5dc906e9214b23ed",
        "799219c7af08d837a46ceeb3fff27dea75948a694ace4c7c81e1625adb1d4707",
        "dc22925fa21678ab0c98d67dadc59b7823ee44a7545b57159d08ca6790f52cb1",
        "1bab84493d7883adf2e888bde19df2c3b6ec34911226850941c8411f196de970",
        "3abdb0c4851b3e281fb947558b88ef46f5c7a44e11a69d514a278f4092942c82",
        "ab20a4a718cf9af12477ddebbed263dd9303510fce7b0dc7e2cc228d34e4510c",
        "6b0376b76dcb94a88b0893232a7f92f58ec4b2c8d469b507f8f57c0c63194bcc",
        "9f88db1d8abcb3dfd8470ae87441759050a03436809753c7ab713dc32b6e0318",
        "6ddd19fa9a7c976e598828c88e5fa2ef40d1effcefbea93e1a09368eb56d3fce",
        "ea2b33c8c4e8a1049864dfa9966c891c3611ac5e25af1203a48913e5c788bfc2",
        "ef0cdaba0a31a687a71e786eaa970660955614992daf6f8343c6cf2c3ca229cc",
    };
    for (int type = FirstCourtType; type <= LastCourtType; ++type) {
        // Each type gets its own sequence, so the court and zones of one type are never drawn with
        // those of another.
        const int drawing = type + 2;
        AddSequence(drawing, drawing, false);
        AddCourt(drawing, type);
        AddZone(drawing, "ellipse", 60, 300, 150, 360, true, 0x80B2B2);
        AddZone(drawing, "poly", 230, 150, 300, 150, false, 0, 0x000000, "12632256");
        AddZone(drawing, "poly", 300, 150, 300, 200, false, 0, 0x000000, "12632256");
        AddZone(drawing, "ppoly", 300, 200, 230, 150, false, 0, 0x000000, "12632256");
        Canvas smooth(1, 1);
        // Factor 2 at scale 0.5 for every type.
        RenderPlayAntialiased(smooth, "", "", drawing, 2, 0.5);
        EXPECT_EQ(PictureSha256(smooth.image()), sha256[type]) << "court type " << type;
    }
}

TEST_F(OffscreenRendererTest, SizeFollowsTheRoundedScaleAtEveryFactor)
{
    AddCourt(1, 0);
    // Factors 0 and 3 are included: the size depends on the scale only, and the black frame is
    // always drawn.
    const struct { int factor; double scale; } cases[] = {{1, 0.75}, {8, 0.25}, {2, 0.5}, {3, 0.5}, {0, 0.5}};
    for (const auto& c : cases) {
        Canvas smooth(1, 1);
        RenderPlayAntialiased(smooth, "", "", 1, c.factor, c.scale);
        EXPECT_EQ(smooth.image().size(), PlayPictureSize(c.scale)) << c.factor << " at " << c.scale;
        EXPECT_EQ(smooth.pixel(0, 0), Black);
    }
    Canvas three(1, 1), two(1, 1);
    RenderPlayAntialiased(three, "", "", 1, 3, 0.5);
    RenderPlayAntialiased(two, "", "", 1, 2, 0.5);
    // Factor 3 is rendered as factor 2, so the picture keeps its full size instead of being cut.
    EXPECT_EQ(three.image(), two.image()) << "factor 3 renders as 2, never a cropped picture";
}

TEST_F(OffscreenRendererTest, JobLowersTheFactorForGoodWhenAPictureIsTooLarge)
{
    AddSampleDrawing();
    {
        // 16 times 369 x 465 is 44 million pixels, 8 times 11 million.
        PictureLimit limit(20'000'000);
        // Factor 8 draws at 16 times the size, 44 million pixels, over the 20 million limit;
        // factor 4 draws at 8 times, 11 million, which fits, and Render returns it.
        AntialiasJob job(8);
        Canvas picture(1, 1);
        EXPECT_EQ(job.Render(picture, "", "", 1, 1.0), 4);
        EXPECT_EQ(picture.image().size(), QSize(369, 465));
        EXPECT_EQ(job.Factor(), 4);
        // Raising the limit again does not raise the job's factor back.
        SetMaxPicturePixels(DefaultMaxPicturePixels);
        EXPECT_EQ(job.Render(picture, "", "", 1, 1.0), 4) << "the lowered factor holds for the rest of the job";
    }
    {
        PictureLimit limit(300'000);
        // At 300 000, factor 2 needs 1476 by 1860, about 2.7 million pixels, and factor 1 needs
        // 738 by 930, about 686 000; both fail, so the job draws plainly and returns 0.
        AntialiasJob job(2);
        Canvas picture(1, 1);
        EXPECT_EQ(job.Render(picture, "", "", 1, 1.0), 0) << "drawn without supersampling at last";
        EXPECT_EQ(picture.image(), Plain(1.0).image());
    }
    {
        PictureLimit limit(300'000);
        Canvas picture(5, 5, Red);
        // Called on its own, outside a job, there is no fallback and the too-large picture throws.
        EXPECT_THROW(RenderPlayAntialiased(picture, "", "", 1, 8, 1.0), PictureTooLargeError);
        EXPECT_EQ(picture.pixel(2, 2), Red) << "the picture is unchanged after a failure";
    }
}

TEST(HalvePictureInPlace, MeansRoundHalvesToEvenAndEdgesAreLeft)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(qRgb(10, 10, 10));
    // Block (2, 2): red sum 510 -> 127.5 -> 128; green sum 506 -> 126.5 -> 126; blue 3 -> 1.
    const QRgb block[4] = {qRgb(127, 126, 0), qRgb(128, 127, 1), qRgb(127, 126, 1), qRgb(128, 127, 1)};
    picture.setPixel(2, 2, block[0]);
    picture.setPixel(3, 2, block[1]);
    picture.setPixel(2, 3, block[2]);
    picture.setPixel(3, 3, block[3]);
    picture.setPixel(0, 0, qRgb(200, 200, 200));
    // Halving to 4 by 4 writes each 2 by 2 block's mean into the top-left quarter of the same
    // image, so the block at (2,2) to (3,3) lands at (1,1).
    HalvePictureInPlace(picture, 4, 4);
    EXPECT_EQ(picture.pixel(1, 1), qRgb(128, 126, 1));
    // (2,2) comes from the block at (4,4) to (5,5), all grey 10.
    EXPECT_EQ(picture.pixel(2, 2), qRgb(10, 10, 10));
    EXPECT_EQ(picture.pixel(0, 0), qRgb(200, 200, 200)) << "outermost pixels are not computed";
}

// The one-pass reduction gives what successive halvings in place give, on noise (where every
// rounding shows) and on sizes that do not halve evenly, at every column of a row.
TEST(ReduceByHalvings, EqualsSuccessiveHalvingsInPlace)
{
    // The size after each halving is passed explicitly: 294 columns go to 147, 73 and 37, and 182
    // rows to 91, 45 and 23.
    const int widths[] = {147, 73, 37}, heights[] = {91, 45, 23};
    QImage large(2 * widths[0], 2 * heights[0], QImage::Format_RGB32);
    // A fixed seed makes the noise the same on every run; alpha is forced opaque so only the
    // colour channels vary.
    QRandomGenerator random(13);
    for (int y = 0; y < large.height(); ++y)
        for (int x = 0; x < large.width(); ++x)
            large.setPixel(x, y, 0xFF000000u | (random.generate() & 0xFFFFFFu));
    const QImage reduced = ReduceByHalvings(large, 3, widths[2], heights[2]);
    QImage halved = large.copy();
    for (int i = 0; i < 3; ++i)
        HalvePictureInPlace(halved, widths[i], heights[i]);
    ASSERT_EQ(reduced.size(), QSize(widths[2], heights[2]));
    // Only the interior is compared; the border is checked separately below.
    EXPECT_EQ(reduced.copy(1, 1, widths[2] - 2, heights[2] - 2), halved.copy(1, 1, widths[2] - 2, heights[2] - 2));
    EXPECT_EQ(reduced.pixel(0, 5), qRgb(0, 0, 0)) << "the outermost pixels are left black";
    EXPECT_EQ(reduced.pixel(widths[2] - 1, heights[2] - 1), qRgb(0, 0, 0));
}
