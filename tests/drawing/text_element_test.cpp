/*
 * Checks how a Text row is drawn: its optional frame and fill, where the fill colour comes from,
 * the box around the text block, font sizing at larger scales and the ghost colours. TextRow
 * builds a row at 100,100 with Blue text and a chosen frame colour, transparent flag and fill
 * field. DrawnText draws it on a Green canvas, so frame, fill and text colours are told apart from
 * the background.
 */
#include "data/point_lists.h"
#include "data/program_state.h"
#include "data/text_metrics.h"
#include "drawing/colour_records.h"
#include "picture_checks.h"

namespace {

PartRow TextRow(const QString& text, int color2 = Red, int transparent = 0, const QString& fill = QString())
{
    return PartRow("Text", 100, 100, 0, 0, 10, 0, 0, 0, Blue, color2, transparent, text, "Arial", "", fill);
}

Canvas DrawnText(const PartRow& row, double scale = 1, bool ghost = false)
{
    Canvas picture(Round(PlayWidth * scale), Round(PlayHeight * scale), Green);
    Draw(picture, row, scale, ghost);
    return picture;
}

}  // namespace

using TextElements = DrawingTest;

TEST_F(TextElements, FrameAndFillAreEachOptional)
{
    // A frame colour of -1 drops the Red frame and a transparent flag of 1 drops the white fill;
    // the Blue text stays in every case.
    const struct { int color2; int transparent; QSet<BgrColor> colours; } cases[] = {
        {Red, 0, {Green, Red, ColorWhite, Blue}},
        {-1, 0, {Green, ColorWhite, Blue}},
        {Red, 1, {Green, Red, Blue}},
        {-1, 1, {Green, Blue}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorsIn(DrawnText(TextRow("Pass", c.color2, c.transparent))), c.colours) << c.color2 << " " << c.transparent;
}

TEST_F(TextElements, FillComesFromExtra4WhenItIsAWholeNumber)
{
    // A whole-number fill is read as a colour, and 255 gives the colour called Red; a fill that is
    // not a number leaves the white fill.
    EXPECT_TRUE(ColorsIn(DrawnText(TextRow("Pass", -1, 0, "255"))).contains(Red));
    EXPECT_TRUE(ColorsIn(DrawnText(TextRow("Pass", -1, 0, "abc"))).contains(ColorWhite));
    State().colours.blackAndWhite = true;
    EXPECT_TRUE(ColorsIn(DrawnText(TextRow("Pass", -1, 0, "255"))).contains(GrayColor(Red)));
}

TEST_F(TextElements, BoxSurroundsTheTextBlock)
{
    Canvas measure(10, 10);
    const int w = Round(TextBlockWidth(measure, "Pass\r\nand go", "Arial", 0, 10));
    const int h = Round(TextBlockHeight(measure, "Pass\r\nand go", "Arial", 0, 10));
    const Canvas picture = DrawnText(TextRow("Pass\r\nand go"));
    EXPECT_EQ(picture.pixel(96, 96), Green);
    // The frame runs 3 pixels outside the text block on each side, from 97,97 to 100 + w + 3, 100
    // + h + 3.
    EXPECT_EQ(picture.pixel(97, 97), Red);
    EXPECT_EQ(picture.pixel(100 + w + 3, 100 + h + 3), Red);
    EXPECT_EQ(picture.pixel(100 + w + 4, 100 + h + 4), Green);

    // An empty text: a box around one line's height.
    const int line = Round(TextBlockHeight(measure, "", "Arial", 0, 10));
    const Canvas empty = DrawnText(TextRow(""));
    EXPECT_EQ(empty.pixel(103, 100 + line + 3), Red);
    EXPECT_EQ(empty.pixel(104, 100 + line + 4), Green);
}

TEST_F(TextElements, LargerScaleTakesTheLargestFontThatFitsTheScaledWidth)
{
    const Canvas one = DrawnText(TextRow("Pass\r\nand go", -1, 1));
    const Canvas two = DrawnText(TextRow("Pass\r\nand go", -1, 1), 2);
    const QRect a = PaintedBox(one), b = PaintedBox(two);
    EXPECT_LE(b.width(), 2 * a.width() + 2);
    // At scale 2 the block must be between twice the scale-1 width minus 8 and twice it plus 2,
    // since the font size is picked to fit the scaled width.
    EXPECT_GE(b.width(), 2 * a.width() - 8);
    EXPECT_NEAR(b.height(), 2 * a.height(), 6);
}

TEST_F(TextElements, FontSizeSearchEndsForTextWithoutWidth)
{
    const Canvas picture = DrawnText(TextRow(QString(QChar(0x200B)), Red), 2);
    // The frame corner at 97 doubles to 194 at scale 2, so the frame is drawn even when the text
    // has no width.
    EXPECT_EQ(picture.pixel(194, 194), Red);
}

TEST_F(TextElements, GhostFrameIsDarkerGreyThanItsText)
{
    const QSet<BgrColor> colours = ColorsIn(DrawnText(TextRow("Pass"), 1, true));
    EXPECT_EQ(colours, (QSet<BgrColor>{Green, 0x808080, Grey}));
}
