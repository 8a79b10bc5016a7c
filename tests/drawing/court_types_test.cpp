// The fourteen court types at the main view's and the small view's scales, checked at points
// of their layouts, in black and white and in colour.
#include "drawing_fixture.h"

#include "data/program_state.h"
#include "drawing/court.h"
#include "drawing/court_types.h"
#include "drawing/dashed_arc.h"
#include "platform/rounding.h"

namespace {

constexpr BgrColor White = 0xFFFFFF;
constexpr BgrColor Black = 0x000000;
// These are the default slot colours, which the colour tests expect when Render is given colour 0.
constexpr BgrColor Outfield = 0x438B13;
constexpr BgrColor Infield = 0x318EB0;

class CourtTypes : public DrawingFixture {
protected:
    // The field of a drawing holding only its court part, at a scale.
    std::unique_ptr<Canvas> Render(int courtType, double scale, BgrColor outfield = 0, BgrColor infield = 0)
    {
        AddCourt(1, courtType, outfield, infield);
        const QSize size = PlayPictureSize(scale);
        auto canvas = std::make_unique<Canvas>(size.width(), size.height());
        DrawCourt(*canvas, courtType, 1, scale);
        return canvas;
    }
};

// The pixel of a play-space point at a scale.
BgrColor At(const Canvas& c, int x, int y, double scale)
{
    // A play-space point is rounded to the scaled picture, e.g. 184 at 0.75 is pixel 138.
    return c.pixel(Round(x * scale), Round(y * scale));
}

struct Probe {
    int x, y;
    BgrColor colour;
    const char* what;
};

void ExpectProbes(const Canvas& c, double scale, std::initializer_list<Probe> probes, const QString& name)
{
    for (const Probe& p : probes)
        EXPECT_EQ(At(c, p.x, p.y, scale), p.colour) << qPrintable(name) << " at scale " << scale << ": " << p.what;
}

}  // namespace

TEST_F(CourtTypes, WritesPicturesOfEveryCourtType)
{
    for (double scale : {1.0, 0.75}) {
        for (int type = FirstCourtType; type <= LastCourtType; ++type) {
            auto c = Render(type, scale);
            EXPECT_EQ(c->pixel(0, 0), Black) << "frame of type " << type;
            // Names like court-03-1 or court-03-0.75: the type is padded to two digits, and the
            // scale is written in its shortest form.
            KeepTestPicture(c->image(), QString("court-%1-%2").arg(type, 2, 10, QChar('0')).arg(scale));
        }
    }
}

TEST_F(CourtTypes, BlackAndWhiteDiamondsFollowTheirLayout)
{
    for (double scale : {1.0, 0.75}) {
        auto large = Render(0, scale);
        EXPECT_TRUE(State().colours.blackAndWhite);
        ExpectProbes(*large, scale,
                     {{184, 394, Black, "home plate"},
                      {184, 47, Black, "second base"},
                      {356, 219, Black, "first base"},
                      {12, 219, Black, "third base"},
                      {184, 226, Black, "rubber"},
                      {272, 131, Black, "base path"},
                      {280, 300, Black, "right foul line"},
                      {88, 300, Black, "left foul line"},
                      {159, 227, Black, "mound outline"},
                      {184, 215, White, "inside the mound"},
                      {148, 395, Black, "home circle outline"},
                      {160, 410, White, "inside the home circle"},
                      {190, 396, Black, "right batter's box"},
                      {165, 396, Black, "left batter's box"},
                      {184, 422, Black, "catcher's box bottom"},
                      {184, 300, White, "infield"},
                      {30, 400, White, "foul ground"}},
                     "type 0");
        // The small diamond of type 2 sits lower, with second base at 255 instead of 47.
        auto small = Render(2, scale);
        ExpectProbes(*small, scale,
                     {{184, 404, Black, "home plate"},
                      {184, 255, Black, "second base"},
                      {258, 329, Black, "first base"},
                      {168, 405, Black, "home circle outline"},
                      {184, 100, White, "outfield"}},
                     "type 2");
    }
}

TEST_F(CourtTypes, ColourDiamondPaintsGrassDirtAndWhiteLines)
{
    for (double scale : {1.0, 0.75}) {
        auto c = Render(3, scale);
        EXPECT_FALSE(State().colours.blackAndWhite);
        ExpectProbes(*c, scale,
                     {{184, 150, Outfield, "grass diamond"},
                      {160, 410, Infield, "home circle"},
                      {184, 30, Infield, "second-base circle"},
                      {184, 215, Infield, "mound"},
                      {184, 394, White, "home plate"},
                      {272, 131, White, "base path"},
                      {280, 300, White, "right foul line"},
                      {30, 400, Outfield, "foul ground"},
                      {356, 219, White, "first base"}},
                     "type 3");
        EXPECT_EQ(c->pixel(0, 0), Black);
        EXPECT_EQ(c->pixel(c->width() - 1, c->height() - 1), Black);
    }
}

TEST_F(CourtTypes, WhiteInfieldDrawsBlackLinesOnWhiteAreas)
{
    // With a white infield the lines are black, while the grass keeps the default outfield colour.
    auto c = Render(4, 1.0, 0, White);
    ExpectProbes(*c, 1.0,
                 {{184, 144, Black, "second base"},
                  {184, 200, Outfield, "grass diamond"},
                  {184, 125, White, "second-base circle inside"},
                  {184, 394, Black, "home plate"},
                  {247, 204, Black, "base path"}},
                 "type 4 white infield");
}

TEST_F(CourtTypes, PlateBoxFieldsDrawTheBattersArea)
{
    for (double scale : {1.0, 0.75}) {
        // Types 6 and 9 draw a batter's area around the plate and no mound.
        auto bw = Render(6, scale);
        EXPECT_TRUE(State().colours.blackAndWhite);
        ExpectProbes(*bw, scale,
                     {{184, 393, Black, "home plate"},
                      {198, 420, Black, "batter's area right side"},
                      {184, 437, Black, "batter's area bottom"},
                      {179, 390, Black, "left partition"},
                      {184, 45, Black, "second base"},
                      {184, 420, White, "inside the batter's area"},
                      {184, 215, White, "no mound"}},
                     "type 6");
        auto colour = Render(9, scale);
        EXPECT_FALSE(State().colours.blackAndWhite);
        ExpectProbes(*colour, scale,
                     {{184, 420, Infield, "batter's area"},
                      {184, 300, Infield, "infield"},
                      {184, 393, White, "home plate"},
                      {198, 420, White, "batter's area outline"},
                      {30, 400, Outfield, "foul ground"}},
                     "type 9");
    }
}

TEST_F(CourtTypes, EmptyFieldsAreWhiteOrSlotColour)
{
    for (double scale : {1.0, 0.75}) {
        auto white = Render(12, scale);
        EXPECT_TRUE(State().colours.blackAndWhite);
        ExpectProbes(*white, scale, {{184, 232, White, "centre"}, {184, 394, White, "no plate"}}, "type 12");
        Datasets().partTable.EmptyDataSet();
        // Type 13 fills the centre with the outfield colour given in the court part.
        auto colour = Render(13, scale, 0x224466);
        EXPECT_FALSE(State().colours.blackAndWhite);
        ExpectProbes(*colour, scale, {{184, 232, 0x224466, "centre"}}, "type 13");
        EXPECT_EQ(colour->pixel(0, 0), Black);
        Datasets().partTable.EmptyDataSet();
    }
}

TEST_F(CourtTypes, UnknownCourtTypeKeepsBackgroundAndMode)
{
    // The mode is set before the draw to show that type 14 leaves it alone.
    State().colours.blackAndWhite = false;
    auto c = Render(14, 1.0);
    EXPECT_FALSE(State().colours.blackAndWhite);
    EXPECT_EQ(c->pixel(184, 394), White);
    EXPECT_EQ(c->pixel(0, 0), Black);
}

TEST_F(CourtTypes, EndStateLeavesPenWidthOfTheScale)
{
    // The pen width left behind grows with the scale: 2.05 leaves 2, and 2.5 leaves 3.
    const struct { double scale; int width; } cases[] = {{0.5, 1}, {0.75, 1}, {1.0, 1}, {1.5, 2}, {2.05, 2}, {2.5, 3}};
    for (const auto& c : cases) {
        Canvas canvas(PlayPictureSize(c.scale).width(), PlayPictureSize(c.scale).height());
        // A bold font is set first, to show that drawing resets the style to 0.
        canvas.font.style = FontBold;
        DrawDiamondField(canvas, CourtLarge, 0, c.scale);
        EXPECT_EQ(canvas.pen.width, c.width) << "scale " << c.scale;
        EXPECT_EQ(canvas.font.style, 0);
    }
    // Widths never fall below 1, and the foul lines already reach 2 at 0.75.
    EXPECT_EQ(CourtThinWidth(0.4), 1);
    EXPECT_EQ(CourtFoulWidth(0.2), 1);
    EXPECT_EQ(CourtFoulWidth(0.75), 2);
}

TEST_F(CourtTypes, ColourFieldFillsStopAtTheirOutlinesAtEveryScale)
{
    // Grass that a fill leaking through a gap in an arc or strip would turn into dirt, and dirt
    // that a fill stopping short would leave green; from the dialogs' previews up to supersampling.
    const struct { int type; QPoint at; BgrColor colour; } probes[] = {
        {3, {5, 460}, Outfield},  {3, {360, 460}, Outfield}, {3, {184, 300}, Outfield}, {3, {5, 5}, Outfield},
        {3, {184, 30}, Infield},  {4, {5, 460}, Outfield},   {4, {184, 30}, Outfield},  {4, {184, 200}, Outfield},
        {4, {184, 100}, Infield}, {5, {5, 460}, Outfield},   {5, {184, 150}, Outfield}, {5, {184, 240}, Infield},
        {9, {5, 460}, Outfield},  {9, {5, 5}, Outfield},     {9, {184, 300}, Infield},  {10, {5, 460}, Outfield},
        {10, {184, 30}, Outfield}, {10, {184, 200}, Infield}, {11, {5, 460}, Outfield}, {11, {184, 150}, Outfield},
        {11, {184, 300}, Infield},
    };
    for (double scale : {0.437, 0.523, 0.585, 0.64, 1.5, 2.5, 4.0, 8.0}) {
        for (int type : {3, 4, 5, 9, 10, 11}) {
            // Each render must start from an empty table, so that drawing 1 holds only its one
            // court part.
            Datasets().partTable.EmptyDataSet();
            auto canvas = Render(type, scale, Outfield, Infield);
            for (const auto& p : probes) {
                if (p.type != type)
                    continue;
                EXPECT_EQ(At(*canvas, p.at.x(), p.at.y(), scale), p.colour)
                    << "type " << type << " at scale " << scale << ": " << p.at.x() << "," << p.at.y();
            }
        }
    }
}

TEST(DashedArc, RadiusIsTheMeanOfWidthAndHeight)
{
    Canvas c(200, 200);
    c.pen.color = Black;
    // Box 20 wide and 40 high about (100, 100): radius 30.
    DrawDashedArc(c, 60, -60, 90, 80, 110, 120, false);
    EXPECT_EQ(c.pixel(130, 100), Black) << "through 0 degrees, right of the centre";
    EXPECT_EQ(c.pixel(110, 100), White) << "not at half the box width";
    EXPECT_EQ(c.pixel(70, 100), White) << "only the right-hand side";
}

TEST(DashedArc, DashedSwitchesEveryTwelveDegrees)
{
    Canvas c(200, 200);
    c.pen.color = Black;
    // Starting at 6 degrees with the pen up, it goes down at 12, up at 24, down at 36.
    DrawDashedArc(c, 6, 48, 50, 50, 150, 150, true);
    auto on = [&](int degrees) {
        // The box is 100 by 100, so the radius, the mean of the two, is 100. Each sample lies in
        // the middle of a 12-degree stretch: 9 in 6..12, 18 in 12..24, 30 in 24..36 and 42 in
        // 36..48.
        const double a = degrees * 3.14159265358979 / 180;
        return c.pixel(Round(100 + 100 * std::cos(a)), Round(100 + 100 * std::sin(a))) == Black;
    };
    EXPECT_FALSE(on(9)) << "pen up at the start";
    EXPECT_TRUE(on(18));
    EXPECT_FALSE(on(30));
    EXPECT_TRUE(on(42));
}

TEST_F(CourtTypes, EveryDiamondAndPlateBoxDrawsItsLinesAtBothScales)
{
    // Court type, its line colour, and points on its lines: second base, the middle of both
    // foul lines and the base path from first to second base.
    const struct { int type; BgrColor line; QPoint second, rightFoul, leftFoul, path; } cases[] = {
        {0, Black, {184, 47}, {280, 300}, {88, 300}, {272, 131}},
        {1, Black, {184, 144}, {280, 300}, {88, 300}, {248, 205}},
        {2, Black, {184, 255}, {279, 311}, {90, 311}, {222, 291}},
        {3, White, {184, 47}, {280, 300}, {88, 300}, {272, 131}},
        {4, White, {184, 144}, {280, 300}, {88, 300}, {248, 205}},
        {5, White, {184, 255}, {279, 311}, {90, 311}, {222, 291}},
        {6, Black, {184, 45}, {276, 304}, {92, 303}, {272, 131}},
        {7, Black, {184, 142}, {276, 304}, {92, 303}, {248, 205}},
        {8, Black, {184, 254}, {276, 314}, {92, 314}, {222, 291}},
        {9, White, {184, 45}, {276, 304}, {92, 303}, {272, 131}},
        {10, White, {184, 142}, {276, 304}, {92, 303}, {248, 205}},
        {11, White, {184, 254}, {276, 314}, {92, 314}, {222, 291}},
    };
    for (double scale : {1.0, 0.75}) {
        for (const auto& c : cases) {
            Datasets().partTable.EmptyDataSet();
            auto canvas = Render(c.type, scale);
            const QString name = QString("type %1").arg(c.type);
            ExpectProbes(*canvas, scale,
                         {{c.second.x(), c.second.y(), c.line, "second base"},
                          {c.rightFoul.x(), c.rightFoul.y(), c.line, "right foul line"},
                          {c.leftFoul.x(), c.leftFoul.y(), c.line, "left foul line"},
                          {c.path.x(), c.path.y(), c.line, "base path"}},
                         name);
            // Black lines go with black and white mode, and white lines go with colour.
            EXPECT_EQ(State().colours.blackAndWhite, c.line == Black) << qPrintable(name);
        }
    }
}
