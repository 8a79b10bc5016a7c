/*
 * These tests draw single equipment parts (balls, pylons, bases, racks, coaches and crosses) onto
 * a Canvas through the DrawingTest fixture. Each part is built with PartRow, which can be given a
 * scale and a ghost flag. The results are checked through the painted bounding box, single pixels
 * and the set of colours used. Black-and-white mode is switched in the shared State().
 */
#include "data/point_lists.h"
#include "data/program_state.h"
#include "drawing/balls_equipment.h"
#include "drawing/colour_records.h"
#include "picture_checks.h"

using BallsAndEquipment = DrawingTest;

TEST_F(BallsAndEquipment, BallIsASmallDiscOrAnEllipseFromScaleFour)
{
    Canvas small(PlayWidth, PlayHeight);
    Draw(small, PartRow("Ball", 100, 100, 0, 0, 0, 0, 0, 0, Red));
    // A ball at 100,100 is centred on 110,110, so its box spans 3 pixels each way.
    EXPECT_EQ(PaintedBox(small), QRect(QPoint(107, 107), QPoint(113, 113)));  // radius 3 about (110, 110)
    EXPECT_EQ(small.pixel(110, 110), ColorWhite);
    EXPECT_EQ(small.pixel(110, 107), Red);

    // The canvas is four times larger so the scaled part still fits. EXPECT_NEAR allows 2 pixels
    // of rounding.
    Canvas large(PlayWidth * 4, PlayHeight * 4);
    Draw(large, PartRow("Ball", 100, 100, 0, 0, 0, 0, 0, 0, Red), 4);
    const QRect box = PaintedBox(large);
    EXPECT_NEAR(box.left(), 428, 2);
    EXPECT_NEAR(box.right(), 459, 2);
}

TEST_F(BallsAndEquipment, GhostBallsAreAGreyRingAndAGreyDisc)
{
    // On a green background, the ring's empty centre shows green instead of white.
    Canvas ring(PlayWidth, PlayHeight, Green), disc(PlayWidth, PlayHeight, Green);
    Draw(ring, PartRow("Ball", 100, 100, 0, 0, 0, 0, 0, 0, Red), 1, true);
    Draw(disc, PartRow("Ballf", 100, 100, 0, 0, 0, 0, 0, 0, Red), 1, true);
    EXPECT_EQ(ring.pixel(110, 110), Green);
    EXPECT_EQ(ring.pixel(110, 107), Grey);
    EXPECT_EQ(disc.pixel(110, 110), Grey);
    EXPECT_EQ(disc.pixel(110, 107), Grey);
}

TEST_F(BallsAndEquipment, PylonSizesFollowTheirTableAtScaleOneAndScaleElsewhere)
{
    Canvas two(PlayWidth, PlayHeight);
    // The ninth PartRow value picks the pylon's size. Size 2 gives a box from 105 to 117 across
    // and 103 to 118 down.
    Draw(two, PartRow("Pylon", 100, 100, 0, 0, 0, 0, 0, 2, Red));
    EXPECT_EQ(PaintedBox(two), QRect(QPoint(105, 103), QPoint(117, 118)));
    EXPECT_EQ(ColorsIn(two), (QSet<BgrColor>{ColorWhite, Red}));

    Canvas small(PlayWidth, PlayHeight);
    Draw(small, PartRow("Pylon", 100, 100, 0, 0, 0, 0, 0, 2, Red), 0.75);
    const QRect box = PaintedBox(small);
    // At scale 0.75 the top is Round((110 - 6.75) x 0.75) = Round(77.44) = 77, and the bottom is
    // Round(118.25 x 0.75) = Round(88.69) = 89.
    EXPECT_NEAR(box.top(), Round((110 - 6.75) * 0.75), 1);
    EXPECT_NEAR(box.bottom(), Round((110 + 8.25) * 0.75), 2);

    Canvas none(PlayWidth, PlayHeight);
    // Size 4 draws nothing at all.
    Draw(none, PartRow("Pylon", 100, 100, 0, 0, 0, 0, 0, 4, Red));
    EXPECT_EQ(CountPainted(none), 0);
}

TEST_F(BallsAndEquipment, BaseIsADiamondBlackOnWhiteAndWhiteElsewhere)
{
    Canvas onWhite(PlayWidth, PlayHeight), onGreen(PlayWidth, PlayHeight, Green);
    for (Canvas* c : {&onWhite, &onGreen}) {
        c->brush.style = BrushStyle::Solid;  // the diamond is filled as the brush was left
        Draw(*c, PartRow("Goal", 100, 100));
    }
    // On white the diamond is black; on any other background it is white.
    EXPECT_EQ(onWhite.pixel(110, 110), ColorBlack);
    EXPECT_EQ(onGreen.pixel(110, 110), ColorWhite);
    EXPECT_EQ(PaintedBox(onWhite), QRect(QPoint(105, 105), QPoint(114, 114)));

    Canvas outline(PlayWidth, PlayHeight);
    outline.brush.style = BrushStyle::Clear;
    Draw(outline, PartRow("Goal", 100, 100));
    EXPECT_EQ(outline.pixel(110, 110), ColorWhite);
}

TEST_F(BallsAndEquipment, RackInBlackAndWhiteKeepsItsFillWithABlackOutline)
{
    State().colours.blackAndWhite = true;
    // At scale 4 the basket's walls are wide enough to show their fill.
    Canvas picture(PlayWidth * 4, PlayHeight * 4);
    Draw(picture, PartRow("Rack", 100, 100, 0, 0, 0, 0, 0, 0, Green), 4);
    const QSet<BgrColor> colours = ColorsIn(picture);
    EXPECT_TRUE(colours.contains(Green));
    EXPECT_TRUE(colours.contains(ColorBlack));
}

TEST_F(BallsAndEquipment, CoachAndCrossSignsGreyInBlackAndWhite)
{
    State().colours.blackAndWhite = true;
    for (const char* type : {"Coach", "Cross", "Crossf"}) {
        Canvas picture(PlayWidth, PlayHeight);
        Draw(picture, PartRow(type, 100, 100, 0, 100, 0, 0, 0, 0, Red));
        // In black-and-white mode each sign uses only the grey version of its colour.
        EXPECT_EQ(ColorsIn(picture), (QSet<BgrColor>{ColorWhite, GrayColor(Red)})) << type;
    }
    State().colours.blackAndWhite = false;
    Canvas thin(PlayWidth, PlayHeight), thick(PlayWidth, PlayHeight);
    Draw(thin, PartRow("Cross", 100, 100, 0, 100, 0, 0, 0, 0, Red));
    Draw(thick, PartRow("Crossf", 100, 100, 0, 100, 0, 0, 0, 0, Red));
    // The filled cross must cover at least one and a half times as many pixels as the thin one.
    EXPECT_GT(CountPainted(thick), CountPainted(thin) * 3 / 2);
}

TEST_F(BallsAndEquipment, MidpointCircleWithAWidePenRingsTheDisc)
{
    Canvas picture(60, 60);
    picture.brush.color = Blue;
    picture.pen.color = Red;
    picture.pen.width = 2;
    // With pen width 2, a radius-8 disc gets its ring at radius 9, so pixel 30,21 is red and
    // 30,19, 11 pixels from the centre, is left untouched.
    DrawFilledCircle(picture, 30, 30, 8);
    EXPECT_EQ(picture.pixel(30, 30), Blue);
    EXPECT_EQ(picture.pixel(30, 21), Red);  // the ring of radius 9
    EXPECT_EQ(picture.pixel(30, 19), ColorWhite);
}
