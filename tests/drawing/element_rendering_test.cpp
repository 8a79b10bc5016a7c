/*
 * Checks Draw, which dispatches a part row to its renderer by type name in any letter case, and
 * the pen and font state it leaves behind. Drawn paints one row on a new play-space canvas and
 * returns the image, so different spellings can be compared picture for picture. The tests cover
 * types without a renderer, size percents out of range, the thick variants' labels and outlines,
 * and facing arrows. They also cover the smoothed path that State().rendering enables for diagonal
 * shapes at some scales, with its clipped window near the picture's corner.
 */
#include "data/program_state.h"
#include "drawing/element_rendering.h"
#include "drawing/render_state.h"
#include "picture_checks.h"

#include <QImage>

namespace {

// One row of each type of the dispatch table, placed so that it paints inside the picture.
const QList<PartRow> DispatchedRows{
    {"circle", 100, 100, 0, 100, 0, 0, 0, 1},    {"otriangl", 100, 100, 0, 100, 0, 0, 0, 1},
    {"ocross", 100, 100, 0, 100, 0, 0, 0, 1},    {"ochair", 100, 100, 0, 100, 0, 30, 0, 1},
    {"osquare", 100, 100, 0, 100, 0, 0, 0, 1},   {"opop", 100, 100, 0, 100, 0, 0, 0, 1},
    {"triangle", 100, 100, 0, 100, 0, 0, 0, 1},  {"dcircle", 100, 100, 0, 100, 0, 0, 0, 1},
    {"ncross", 100, 100, 0, 100, 0, 0, 0, 1},    {"dchair", 100, 100, 0, 100, 0, 0, 0, 1},
    {"dsquare", 100, 100, 0, 100, 0, 0, 0, 1},   {"dpop", 100, 100, 0, 100, 0, 0, 0, 1},
    {"ball", 100, 100, 0, 0, 0, 0, 0, 0, Red},   {"ballf", 100, 100, 0, 0, 0, 0, 0, 0, Red},
    {"coach", 100, 100, 0, 100},                  {"goal", 100, 100},
    {"rack", 100, 100},                           {"pylon", 100, 100, 0, 0, 0, 0, 0, 1},
    {"triangf", 100, 100, 0, 100, 0, 0, 0, 1},   {"circlef", 100, 100, 0, 100, 0, 0, 0, 1},
    {"cross", 100, 100, 0, 100},                  {"crossf", 100, 100, 0, 100},
    {"loop", 50, 200, 150, 200},                  {"ploop", 50, 200, 150, 200},
    {"pass", 50, 200, 150, 200},                  {"ppass", 50, 200, 150, 200},
    {"dribbel", 50, 200, 150, 200},               {"pdribbel", 50, 200, 150, 200},
    {"screen", 50, 200, 150, 200},                {"pscreen", 50, 200, 150, 200},
    {"text", 100, 100, 0, 0, 10, 0, 0, 0, 0, 0, 0, "Go"},
};

// Upper-cases only the first character, giving a third spelling beside all lower case and all
// upper case.
QString Capitalised(const QString& s)
{
    return s.left(1).toUpper() + s.mid(1);
}

QImage Drawn(const PartRow& row, double scale = 1)
{
    // The canvas stays play-space sized whatever the scale.
    Canvas picture(PlayWidth, PlayHeight);
    Draw(picture, row, scale);
    return picture.image();
}

}  // namespace

using ElementRendering = DrawingTest;

TEST_F(ElementRendering, EveryDispatchedTypePaintsInAnyLetterCase)
{
    for (const PartRow& row : DispatchedRows) {
        const QImage lower = Drawn(row);
        // Each type must paint in lower case, and its upper-case and capitalised spellings must
        // give the identical image.
        EXPECT_GT(CountPainted(Canvas(lower)), 0) << row.type.toStdString();
        for (const QString& spelling : {row.type.toUpper(), Capitalised(row.type)}) {
            PartRow other = row;
            other.type = spelling;
            EXPECT_EQ(Drawn(other), lower) << spelling.toStdString();
        }
    }
}

TEST_F(ElementRendering, TypesWithoutARendererLeaveThePictureUnchanged)
{
    // Types without a renderer, the empty type among them, must leave no paint.
    for (const char* type : {"back", "pback", "fast", "pfast", "shot", "pshot", "Court", "ellipse", "poly", "ppoly", "", "pcircle", "lines"}) {
        Canvas picture(PlayWidth, PlayHeight);
        // A width of 4 shows that Draw resets the pen to 1 even when nothing is drawn.
        picture.pen.width = 4;
        Draw(picture, PartRow(type, 50, 200, 150, 200, 0, 0, 0, 1));
        EXPECT_EQ(CountPainted(picture), 0) << type;
        EXPECT_EQ(picture.pen.width, 1) << type;
    }
}

TEST_F(ElementRendering, PenWidthIsOneAfterEveryElementAndTheFontStyleIsCleared)
{
    for (const PartRow& row : DispatchedRows) {
        // Scale 2.5, a wide pen and a bold italic font make a starting state that every element
        // must reset.
        Canvas picture(Round(PlayWidth * 2.5), Round(PlayHeight * 2.5));
        picture.pen.width = 7;
        picture.font.style = FontBold | FontItalic;
        Draw(picture, row, 2.5);
        EXPECT_EQ(picture.pen.width, 1) << row.type.toStdString();
        EXPECT_EQ(picture.font.style, 0) << row.type.toStdString();
    }
}

TEST_F(ElementRendering, SizePercentOutsideItsRangeIsHundredExceptForTheThickVariants)
{
    // y2 is the size percent. For circle, 30, 0 and 151 all draw at the width of 100, about 21,
    // while 50 and 150 scale it. circlef takes 30 and draws about 5 wide.
    const struct { const char* type; int y2; int width; } cases[] = {
        {"circle", 30, 21}, {"circle", 0, 21}, {"circle", 150, 32}, {"circle", 50, 11}, {"circle", 151, 21},
        {"circlef", 30, 5}, {"circlef", 0, 21}, {"circlef", 150, 33},
    };
    for (const auto& c : cases) {
        Canvas picture(PlayWidth, PlayHeight);
        Draw(picture, PartRow(c.type, 100, 100, 0, c.y2, 0, 0, 0, 13));
        EXPECT_NEAR(PaintedBox(picture).width(), c.width, 1) << c.type << " y2 " << c.y2;
    }
    // The zoom factor grows the size percent and the scale of the ordinary symbols.
    State().zoomFactor = 2;
    // Zoom factor 2 on a canvas twice the play-space size.
    Canvas zoomed(PlayWidth * 2, PlayHeight * 2);
    Draw(zoomed, PartRow("circle", 100, 100, 0, 100, 0, 0, 0, 13));
    EXPECT_NEAR(PaintedBox(zoomed).width(), 84 + 4, 1);  // 42 units and a pen of 4
}

TEST_F(ElementRendering, ThickVariantsShowOnlyThePositionLabel)
{
    for (const char* type : {"circlef", "triangf"}) {
        // For the thick variants the text XYZ changes nothing, while changing the value after the
        // arrow from 1 to 13 does change the picture.
        const QImage plain = Drawn(PartRow(type, 100, 100, 0, 100, 0, 0, 0, 1));
        EXPECT_EQ(Drawn(PartRow(type, 100, 100, 0, 100, 0, 0, 0, 1, 0, 0, 0, "XYZ")), plain) << type;
        EXPECT_NE(Drawn(PartRow(type, 100, 100, 0, 100, 0, 0, 0, 13)), plain) << type;
        // The outline is two pixels wide at scale 1.
        Canvas picture(PlayWidth, PlayHeight);
        Draw(picture, PartRow(type, 100, 100, 0, 100, 0, 0, 0, 13));
        // Column 110, one pixel above the bottom of the painted box, must still be black.
        EXPECT_EQ(picture.pixel(110, PaintedBox(picture).bottom() - 1), ColorBlack) << type;
    }
}

TEST_F(ElementRendering, FacingArrowOnlyForSymbolsAndEquipment)
{
    const QRect above(103, 85, 16, 12);  // the arrow runs from the centre 21 units up
    for (const char* type : {"pylon", "circle", "Rack"}) {
        Canvas picture(PlayWidth, PlayHeight);
        // Arrow 2 on a piece of equipment, a symbol and a capitalised Rack must each paint into
        // the box above the centre.
        Draw(picture, PartRow(type, 100, 100, 0, 100, 0, 0, 2, 1));
        EXPECT_GT(CountPainted(picture, above), 0) << type;
        EXPECT_EQ(picture.pixel(111, 90), ColorBlack) << type;
    }
    Canvas text(PlayWidth, PlayHeight);
    // Text with the same arrow value paints nothing there.
    Draw(text, PartRow("text", 100, 100, 0, 0, 10, 0, 2, 0, 0, -1, 1, "Go"));
    EXPECT_EQ(CountPainted(text, above), 0);

    // Arrow 3 draws the line without its head.
    Canvas withHead(PlayWidth, PlayHeight), withoutHead(PlayWidth, PlayHeight);
    Draw(withHead, PartRow("pylon", 100, 100, 0, 0, 0, 0, 2, 1));
    Draw(withoutHead, PartRow("pylon", 100, 100, 0, 0, 0, 0, 3, 1));
    EXPECT_GT(CountPainted(withHead, above), CountPainted(withoutHead, above));
    // Without its head, the line still passes through (111, 92).
    EXPECT_EQ(withoutHead.pixel(111, 92), ColorBlack);
}

TEST_F(ElementRendering, SmoothedPathForDiagonalShapesAtMiddleScales)
{
    State().rendering.smoothElements = true;
    // Colours the direct path can produce here. Any other colour means blended edges from
    // smoothing.
    const QSet<BgrColor> plainColours{ColorWhite, ColorBlack, 0xD0FFF8};
    // Only rotation 45 at scales 1 and 1.5 is smoothed. Rotation 91, and scales 2.5 and 0.8, take
    // the direct path.
    const struct { int rotation; double scale; bool smoothed; } cases[] = {
        {45, 1, true}, {45, 1.5, true}, {91, 1, false}, {45, 2.5, false}, {45, 0.8, false},
    };
    for (const auto& c : cases) {
        Canvas picture(Round(PlayWidth * c.scale), Round(PlayHeight * c.scale));
        picture.pen.width = 3;
        Draw(picture, PartRow("ochair", 100, 100, 0, 100, 0, c.rotation, 0, 13), c.scale);
        const bool blended = !(ColorsIn(picture) - plainColours).isEmpty();
        EXPECT_EQ(blended, c.smoothed) << c.rotation << " at " << c.scale;
        // The smoothed path leaves the pen width as it was.
        EXPECT_EQ(picture.pen.width, c.smoothed ? 3 : 1) << c.rotation << " at " << c.scale;
    }
    // The x2 of -1 keeps a part out of the smoothed path.
    Canvas direct(PlayWidth, PlayHeight);
    Draw(direct, PartRow("ochair", 100, 100, -1, 100, 0, 45, 0, 13));
    EXPECT_TRUE((ColorsIn(direct) - plainColours).isEmpty());
}

TEST_F(ElementRendering, SmoothedElementNearTheCornerChangesOnlyItsClippedWindow)
{
    State().rendering.smoothElements = true;
    // A patterned background makes a change anywhere outside the window detectable.
    Canvas picture(PlayWidth, PlayHeight, 0x336699);
    for (int x = 0; x < PlayWidth; x += 3)
        for (int y = 0; y < PlayHeight; y += 2)
            picture.setPixel(x, y, 0x996633);
    const QImage before = picture.image().copy();
    // A pylon near the bottom-right corner, so its smoothing window is cut off by the picture's
    // edges.
    Draw(picture, PartRow("pylon", 360, 450, 0, 0, 0, 0, 0, 1));
    const QRect window(QPoint(345, 435), QPoint(368, 464));
    int changed = 0;
    for (int y = 0; y < PlayHeight; ++y)
        for (int x = 0; x < PlayWidth; ++x) {
            if (picture.image().pixel(x, y) == before.pixel(x, y))
                continue;
            ++changed;
            EXPECT_TRUE(window.contains(x, y)) << x << "," << y;
        }
    EXPECT_GT(changed, 0);
    // Away from the pylon the window's background comes back unchanged.
    EXPECT_EQ(picture.image().pixel(346, 436), before.pixel(346, 436));
}
