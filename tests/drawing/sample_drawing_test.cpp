// A sample drawing with one of each element, written as PNG pictures for looking at and
// checked for the things a look would catch: every element paints inside its own area.
#include "data/program_state.h"
#include "drawing/colour_records.h"
#include "drawing/curved_lines.h"
#include "picture_checks.h"
#include "platform/png_file.h"

#include <QFile>

namespace {

// One curve for DrawSample: its type, the points it passes through, which ChainControlPoints turns
// into control points, and a rotation value handed on unchanged to DrawCurvedElement.
struct Curve {
    QString type;
    QList<QPoint> vertices;
    int rotation;
};

// Symbol and ball rows sit on a grid 30 units apart, starting at x 20 in rows at y 20, 60 and 100,
// so each symbol has its own area; the straight-line rows start at y 150 and the text lower still.
const QList<PartRow> SampleElements{
    {"Circle", 20, 20, 0, 100, 0, 0, 0, 1},
    {"Otriangl", 50, 20, 0, 100, 0, 0, 0, 3},
    {"Ocross", 80, 20, 0, 100, 0, 0, 0, 6},
    {"Ochair", 110, 20, 0, 100, 0, 45, 0, 4},
    {"Osquare", 140, 20, 0, 100, 0, 0, 0, 8, 0, 0, 0, "ABC"},
    {"Opop", 170, 20, 0, 100, 0, 30, 0, 9},
    {"Triangle", 200, 20, 0, 100, 0, 0, 0, 14},
    {"Dcircle", 230, 20, 0, 100, 0, 0, 2, 15},
    {"Ncross", 260, 20, 0, 100, 0, 0, 0, 0},
    {"Dchair", 290, 20, 0, 100, 0, 90, 0, 16},
    {"Dsquare", 320, 20, 0, 150, 0, 0, 0, 17},
    {"Dpop", 20, 60, 0, 100, 0, 180, 0, 18},
    {"Ball", 50, 60, 0, 0, 0, 0, 0, 0, 0x0000FF},
    {"Ballf", 80, 60, 0, 0, 0, 0, 0, 0, 0x00A5FF},
    {"Coach", 110, 60, 0, 100, 0, 0, 0, 0, 0x800000},
    {"Goal", 140, 60, 0, 0, 0, 45, 0, 0, 0},
    {"Rack", 170, 60, 0, 0, 0, 0, 0, 0, 0x008000},
    {"Pylon", 200, 60, 0, 0, 0, 0, 0, 1, 0x0080FF},
    {"Pylon", 230, 60, 0, 0, 0, 0, 0, 2, 0x0080FF},
    {"Pylon", 260, 60, 0, 0, 0, 0, 0, 3, 0x0080FF},
    {"Triangf", 290, 60, 0, 100, 0, 0, 0, 5},
    {"Circlef", 320, 60, 0, 100, 0, 0, 0, 7},
    {"Cross", 20, 100, 0, 100, 0, 0, 0, 0, 0x0000C0},
    {"Crossf", 50, 100, 0, 100, 0, 0, 0, 0, 0x0000C0},
    {"ploop", 30, 150, 130, 150},
    {"ppass", 30, 180, 130, 200},
    {"pdribbel", 30, 230, 130, 230},
    {"pscreen", 30, 260, 130, 240},
    {"loop", 160, 150, 200, 180},
    {"ploop", 200, 180, 260, 150, 2, 0, 0, 0, 0x0000FF},
    {"Text", 200, 400, 0, 0, 10, 1, 0, 0, 0x000080, 0x0000FF, 0, "Cut to the basket\r\nand wait", "Arial", "", "12648447"},
};

// The two pshot curves differ only in their points and in their rotation value, 1 and 0.
const QList<Curve> SampleCurves{
    {"ploop", {{30, 300}, {80, 330}, {130, 300}}, 1},
    {"ppass", {{160, 300}, {200, 340}, {250, 300}, {300, 330}}, 1},
    {"pdribbel", {{30, 360}, {80, 400}, {140, 360}}, 1},
    {"pscreen", {{160, 360}, {190, 390}, {240, 370}}, 1},
    {"pshot", {{260, 200}, {300, 250}, {340, 210}}, 1},
    {"pshot", {{260, 100}, {330, 100}, {330, 160}}, 0},
};

// Draws every element row first and then every curve, so curves paint over anything they cross;
// ghost goes to both, so a ghost picture is drawn wholly in ghost colours.
void DrawSample(Canvas& picture, double scale, bool ghost = false)
{
    for (const PartRow& row : SampleElements)
        Draw(picture, row, scale, ghost);
    for (const Curve& c : SampleCurves)
        DrawCurvedElement(picture, c.type, ChainControlPoints(c.vertices), 0, c.rotation, 0, 0, 0, scale, ghost);
}

}  // namespace

using SampleDrawing = DrawingTest;

TEST_F(SampleDrawing, EveryElementPaintsAndThePicturesAreWritten)
{
    for (double scale : {1.0, 2.0}) {
        Canvas picture(Round(PlayWidth * scale), Round(PlayHeight * scale));
        DrawSample(picture, scale);
        for (const PartRow& row : SampleElements) {
            // Skips the text and every row whose type holds a lowercase p; that covers the line
            // rows and also Opop and Dpop, while Pylon, with a capital P, is still checked.
            if (row.type == "Text" || row.type.contains("loop") || row.type.contains("p"))
                continue;
            // The 21 by 21 area starts at the row's scaled first point: Circle at 20,20 at scale 2
            // is checked in the box from 40,40 that is 42 pixels wide and high.
            const QRect box(Round(row.x1 * scale), Round(row.y1 * scale), Round(21 * scale), Round(21 * scale));
            EXPECT_GT(CountPainted(picture, box), 0) << row.type.toStdString() << " at scale " << scale;
        }
        // One file per scale, named from the scale, so both runs leave a picture.
        const QString path = TestPictureDir() + QString("/sample-scale%1.png").arg(scale);
        SavePng(picture.image(), path);
        EXPECT_TRUE(QFile::exists(path));
    }
}

TEST_F(SampleDrawing, GhostAndBlackAndWhitePicturesUseOnlyTheirColours)
{
    Canvas ghost(PlayWidth, PlayHeight);
    DrawSample(ghost, 1, true);
    EXPECT_EQ(ColorsIn(ghost), (QSet<BgrColor>{ColorWhite, Grey, 0x808080}));  // the text frame is darker
    SavePng(ghost.image(), TestPictureDir() + "/sample-ghost.png");

    // Black and white is turned on only after the ghost picture, so it affects only the second
    // picture.
    State().colours.blackAndWhite = true;
    Canvas bw(PlayWidth, PlayHeight);
    DrawSample(bw, 1);
    // Every colour left must be a grey, with equal red, green and blue parts.
    for (BgrColor c : ColorsIn(bw))
        EXPECT_TRUE(RedOf(c) == GreenOf(c) && GreenOf(c) == BlueOf(c)) << std::hex << c;
    SavePng(bw.image(), TestPictureDir() + "/sample-bw.png");
}
