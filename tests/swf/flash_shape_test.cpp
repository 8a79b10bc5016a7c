// Shapes of the object layer: rectangles and ellipses as records, long lines split, degenerate
// curves, bitmap fills with and without the correction, and the written shape tag.
#include "flash_test_movie.h"
#include "flash_test_pictures.h"
#include "swf/flash_image.h"
#include "swf/flash_shape.h"
#include "swf/shape_tags.h"
#include "swf_test_util.h"

using namespace flashtest;

namespace {

// Records as text: "S(x,y)" for a style change with a move, "S" without, "L(dx,dy)",
// "C(cx,cy;ax,ay)", "E".
std::string RecordsText(const FlashShape& shape)
{
    std::string text;
    for (const SWFShapeRecord* record : shape.EdgeRecords) {
        if (!text.empty())
            text += ' ';
        if (const auto* s = dynamic_cast<const SWFStyleChangeRecord*>(record)) {
            text += s->StateMoveTo ? "S(" + std::to_string(s->DeltaX) + "," + std::to_string(s->DeltaY) + ")" : "S";
        } else if (const auto* c = dynamic_cast<const SWFCurvedEdgeRecord*>(record)) {
            text += "C(" + std::to_string(c->ControlDeltaX) + "," + std::to_string(c->ControlDeltaY) + ";" +
                    std::to_string(c->AnchorDeltaX) + "," + std::to_string(c->AnchorDeltaY) + ")";
        } else if (const auto* l = dynamic_cast<const SWFStraightEdgeRecord*>(record)) {
            text += "L(" + std::to_string(l->DeltaX) + "," + std::to_string(l->DeltaY) + ")";
        } else {
            // Any other record, including the end record, prints as E.
            text += "E";
        }
    }
    return text;
}

QString Picture(const QString& dir, int width, int height)
{
    // Every pixel is three bytes of 9, and each call writes to the same "p.bmp" in the folder.
    return WriteFile(dir, "p.bmp", Bmp(width, height, 24, QByteArray(), [](int, int) {
                         return QByteArray(3, char(9));
                     }));
}

}  // namespace

TEST(FlashShape, RectangleInPixelCoordinates)
{
    auto movie = PixelMovie();
    // Pixels are scaled by 20 twips: 369 px gives 7380 and 30 px gives 600. The rectangle starts
    // at the origin, so its style change has no move, and its edges go right, down, left, then up.
    FlashShape* shape = movie->AddRectangle(0, 0, 369, 30);
    const SWFRectRec b = shape->Bounds.GetRec();
    EXPECT_EQ(b.Xmin, 0);
    EXPECT_EQ(b.Xmax, 7380);
    EXPECT_EQ(b.Ymax, 600);
    EXPECT_EQ(RecordsText(*shape), "S L(7380,0) L(0,600) L(-7380,0) L(0,-600) E");
    EXPECT_EQ(shape->Width(false), 369);
    EXPECT_EQ(shape->Width(true), 7380);
}

TEST(FlashShape, CircleIsEightCurvesFromTheRightMiddle)
{
    auto movie = PixelMovie();
    // A radius of 13 px is 260 twips, and the outline starts at (260,0). Each of the eight curves
    // spans 45 degrees: the control offset 107 is about 260·tan 22.5° and the anchor offset 76 is
    // about 260 − 260·cos 45°. The pen ends back at the start.
    FlashShape* shape = movie->AddCircle(0, 0, 13);
    const SWFRectRec b = shape->Bounds.GetRec();
    EXPECT_EQ(b.Xmin, -260);
    EXPECT_EQ(b.Ymax, 260);
    EXPECT_EQ(RecordsText(*shape), "S(260,0) C(0,107;-76,76) C(-76,76;-107,0) C(-107,0;-76,-76) C(-76,-76;0,-107) "
                                   "C(0,-107;76,-76) C(76,-76;107,0) C(107,0;76,76) C(76,76;0,107) E");
    EXPECT_EQ(shape->Edges().Pen, (FlashPoint{260, 0}));
    EXPECT_FALSE(shape->Edges().IgnoreMovieSettings);
}

TEST(FlashShape, LongLinesAreSplitAndEmptyOnesDropped)
{
    FlashMovie movie(0, 0, 7380, 9900, 12, false);
    FlashShape* shape = movie.AddShape();
    FlashEdges& edges = shape->Edges();
    // A zero-length line adds no record and returns nullptr.
    EXPECT_EQ(edges.LineDelta(0, 0), nullptr);
    // This movie takes deltas unscaled. 200000 is cut into four pieces of 50000, and 70001,-3 into
    // two, 35000,-2 and 35001,-1, whose sums equal the delta exactly.
    edges.LineDelta(200000, 0);
    edges.LineDelta(70001, -3);
    EXPECT_EQ(RecordsText(*shape), "S L(50000,0) L(50000,0) L(50000,0) L(50000,0) L(35000,-2) L(35001,-1)");
    EXPECT_EQ(edges.Pen, (FlashPoint{270001, -3}));
}

TEST(FlashShape, DegenerateCurvesBecomeLines)
{
    auto movie = PixelMovie();
    FlashShape* shape = movie->AddShape();
    FlashEdges& edges = shape->Edges();
    // A control point at zero offset gives the single line L(60,80). A control point on the chord
    // (20 then 40 along x) gives L(60,0). Both return nullptr. Only the bent case keeps a curve,
    // and the pen sums to (180,100).
    EXPECT_EQ(edges.CurveDelta(0, 0, 3, 4), nullptr);
    EXPECT_EQ(edges.CurveDelta(1, 0, 2, 0), nullptr);
    EXPECT_NE(edges.CurveDelta(1, 1, 2, 0), nullptr);
    EXPECT_EQ(RecordsText(*shape), "S L(60,80) L(60,0) C(20,20;40,0)");
    EXPECT_EQ(edges.Pen, (FlashPoint{180, 100}));
}

TEST(FlashShape, FittedImageFillWithAndWithoutCorrection)
{
    const QString dir = MakeTestDir("shape-fill");
    const QString picture = Picture(dir, 369, 30);
    for (const uint8_t version : {uint8_t(7), uint8_t(8)}) {
        auto movie = PixelMovie();
        movie->SetVersion(version);
        FlashImage* image = movie->AddImage(picture);
        FlashShape* shape = movie->AddRectangle(0, 0, 369, 30);
        // A fitted fill is written as a clipped bitmap. The picture and the rectangle are both 369
        // by 30 px, so without the correction the scale is exactly 20 twips per pixel and there is
        // no shift.
        SWFImageFill* fill = shape->SetImageFill(image, ImageFillFitted, 1, 1);
        EXPECT_EQ(fill->FillStyleType, FillClippedBitmap);
        EXPECT_EQ(fill->BitmapId, image->GetCharacterId());
        const SWFMatrix& m = fill->BitmapMatrix();
        // 20.003662109375 in 16.16 fixed point with the correction, exactly 20 without.
        EXPECT_EQ(m.ScaleX, version == 7 ? 20 * 65536 + 240 : 20 * 65536) << int(version);
        EXPECT_EQ(m.ScaleY, m.ScaleX);
        // With the correction, version 7 also shifts the bitmap by -5 twips on each axis.
        EXPECT_EQ(m.TranslateX, version == 7 ? -5 : 0);
        EXPECT_EQ(m.TranslateY, version == 7 ? -5 : 0);
        // This is the first fill style, so the shape uses index 1.
        EXPECT_EQ(shape->FillStyle1Index(), 1);
    }
}

TEST(FlashShape, ClippedAndRepeatedFillsScaleByTwentyPerPixel)
{
    const QString dir = MakeTestDir("shape-fill-kinds");
    auto movie = PixelMovie();
    FlashImage* image = movie->AddImage(Picture(dir, 26, 26));
    FlashShape* shape = movie->AddCircle(0, 0, 13);
    SWFImageFill* clipped = shape->SetImageFill(image, ImageFillClipped, 1, 1);
    EXPECT_EQ(clipped->FillStyleType, FillClippedBitmap);
    EXPECT_EQ(clipped->BitmapMatrix().ScaleX, 20 * 65536);
    // -265 is the circle's left edge (-260) moved by the same -5 shift.
    EXPECT_EQ(clipped->BitmapMatrix().TranslateX, -265);
    SWFImageFill* repeated = shape->SetImageFill(image, ImageFillRepeated, 0.5, 2);
    EXPECT_EQ(repeated->FillStyleType, FillRepeatingBitmap);
    // The fill factors multiply the 20 twips per pixel: 0.5 gives 10 and 2 gives 40.
    EXPECT_EQ(repeated->BitmapMatrix().ScaleX, 10 * 65536);
    EXPECT_EQ(repeated->BitmapMatrix().ScaleY, 40 * 65536);
    // Each SetImageFill adds a style, so the second fill becomes index 2.
    EXPECT_EQ(shape->FillStyle1Index(), 2);
}

TEST(FlashShape, BitmapIsMovedBeforeTheShapeThatShowsIt)
{
    const QString dir = MakeTestDir("shape-order");
    auto movie = PixelMovie();
    FlashShape* shape = movie->AddRectangle(0, 0, 4, 4);
    FlashImage* image = movie->AddImage(Picture(dir, 4, 4));
    shape->SetImageFill(image, ImageFillFitted, 1, 1);
    // The image was added after the shape, yet setting the fill moves it ahead of the shape, so
    // the reference check finds no use before definition.
    EXPECT_EQ(movie->ObjectList().IndexOf(image), 0);
    EXPECT_EQ(movie->ObjectList().IndexOf(shape), 1);
    movie->PlaceObject(shape, 1);
    WalkedMovie m = BuildAndWalk(*movie);
    CheckReferences(m);
    EXPECT_TRUE(m.faults.isEmpty()) << m.faults.join("; ").toStdString();
}

TEST(FlashShape, WrittenTagBoundsAndCode)
{
    auto movie = PixelMovie();
    FlashShape* shape = movie->AddRectangle(0, 0, 100, 50);
    WalkedMovie m = BuildAndWalk(*movie);
    ASSERT_EQ(m.tags.size(), 2u);
    // A shape without alpha is written as DefineShape2.
    EXPECT_EQ(m.tags[0].code, TagDefineShape2);

    auto* line = shape->AddLineStyle();
    line->Width = 40;
    const auto written = [&] { return Written([&](BitsEngine& be) { shape->WriteToStream(be); }); };
    // written() writes again on each call, so later flag changes show up in the tag.
    const auto back = ReadBack<SWFDefineShape3>(written());
    const SWFRectRec bounds = back->ShapeBounds.GetRec();
    // A 40-twip line widens the bounds by half its width on each side: 0..2000 becomes -20..2020,
    // and 1000 becomes 1020.
    EXPECT_EQ(bounds.Xmin, -20);
    EXPECT_EQ(bounds.Xmax, 2020);
    EXPECT_EQ(bounds.Ymax, 1020);
    EXPECT_EQ(back->LineStyles.Count(), 1);

    shape->HasAlpha = true;
    // Alpha needs version 3 and DefineShape3, and UseShape4 switches to DefineShape4.
    EXPECT_EQ(shape->MinVersion(), 3);
    EXPECT_EQ(ReadBack<SWFDefineShape3>(written())->TagID, TagDefineShape3);
    shape->UseShape4 = true;
    EXPECT_EQ(ReadBack<SWFDefineShape4>(written())->TagID, TagDefineShape4);
}

namespace {

// The records of the shape tag the shape writes, read back.
std::unique_ptr<SWFDefineShape3> WrittenShape(FlashShape& shape)
{
    return ReadBack<SWFDefineShape3>(Written([&](BitsEngine& be) { shape.WriteToStream(be); }));
}

std::string TagRecordsText(const SWFDefineShape& tag)
{
    std::string text;
    for (const SWFShapeRecord* record : tag.Records) {
        if (!text.empty())
            text += ' ';
        if (const auto* s = dynamic_cast<const SWFStyleChangeRecord*>(record)) {
            // Here "M(x,y)" marks a move, "S" a style change without one, "lsN" a new line style
            // and "C" any curve.
            text += s->StateMoveTo ? "M(" + std::to_string(s->DeltaX) + "," + std::to_string(s->DeltaY) + ")" : "S";
            if (s->StateLineStyle)
                text += "ls" + std::to_string(s->LineStyle);
        } else if (const auto* l = dynamic_cast<const SWFStraightEdgeRecord*>(record)) {
            text += "L(" + std::to_string(l->DeltaX) + "," + std::to_string(l->DeltaY) + ")";
        } else if (record->Kind == ShapeRecordCurvedEdge) {
            text += "C";
        } else {
            text += "E";
        }
    }
    return text;
}

}  // namespace

TEST(FlashShape, DashedLineWithMovesForGaps)
{
    auto movie = PixelMovie();
    FlashShape* shape = movie->AddShape();
    shape->AddLineStyle()->Width = 20;
    shape->Edges().LineDelta(50, 0);
    shape->Edges().EndShape();
    // Dashes of 10 px and gaps of 5 px become 200 and 100 twips. Along the 1000-twip line, dashes
    // start at 0, 300, 600 and 900, and the last is cut to 100. Moves give absolute positions,
    // while edges give deltas.
    shape->GetDashPattern().Dashes = {10, 5};
    EXPECT_TRUE(shape->HasDashPattern);
    const auto tag = WrittenShape(*shape);
    EXPECT_EQ(TagRecordsText(*tag), "Sls1 L(200,0) M(300,0) L(200,0) M(600,0) L(200,0) M(900,0) L(100,0) E");
    // The shape's own records stay whole.
    EXPECT_EQ(RecordsText(*shape), "S L(1000,0) E");
}

TEST(FlashShape, DashedLineWithGapColour)
{
    auto movie = PixelMovie();
    FlashShape* shape = movie->AddShape();
    shape->AddLineStyle()->Width = 20;
    shape->Edges().LineDelta(20, 0);
    shape->GetDashPattern().Dashes = {10, 5};
    // Gaps are drawn with a second line style of the same width in the gap colour. It exists only
    // in the written tag, so the shape keeps one style. The 400-twip line gives a 200 dash, a 100
    // gap and a 100 dash.
    shape->GetGapColor().SetRGB(0x0000FF);
    EXPECT_FALSE(shape->NoGapColor);
    const auto tag = WrittenShape(*shape);
    EXPECT_EQ(TagRecordsText(*tag), "Sls1 L(200,0) Sls2 L(100,0) Sls1 L(100,0) E");
    ASSERT_EQ(tag->LineStyles.Count(), 2);
    EXPECT_EQ(tag->LineStyles[1]->Width, 20);
    EXPECT_EQ(tag->LineStyles[1]->Color().R, 255);
    EXPECT_EQ(shape->LineStyleList.Count(), 1);
}

TEST(FlashShape, DashedCircleFollowsTheCurve)
{
    auto movie = PixelMovie();
    FlashShape* shape = movie->AddCircle(0, 0, 13);
    shape->AddLineStyle()->Width = 20;
    shape->GetDashPattern().Dashes = {5, 5};
    const auto tag = WrittenShape(*shape);
    // x and y track the absolute position: a move resets them, and each edge adds its deltas. A
    // run is a group of edges between two moves.
    int runs = 0;
    bool inRun = false;
    int x = 0, y = 0;
    for (const SWFShapeRecord* record : tag->Records) {
        if (const auto* s = dynamic_cast<const SWFStyleChangeRecord*>(record)) {
            if (s->StateMoveTo) {
                x = s->DeltaX;
                y = s->DeltaY;
                inRun = false;
            }
            continue;
        }
        if (record->Kind == ShapeRecordEnd)
            continue;
        if (!inRun)
            ++runs;
        inRun = true;
        if (const auto* c = dynamic_cast<const SWFCurvedEdgeRecord*>(record)) {
            x += c->ControlDeltaX + c->AnchorDeltaX;
            y += c->ControlDeltaY + c->AnchorDeltaY;
        } else if (const auto* l = dynamic_cast<const SWFStraightEdgeRecord*>(record)) {
            x += l->DeltaX;
            y += l->DeltaY;
        }
        // Every piece ends on the circle.
        EXPECT_NEAR(std::hypot(x, y), 260, 3) << x << "," << y;
    }
    // About 1630 twips of outline in dashes of 100 and gaps of 100.
    EXPECT_EQ(runs, 9);
    EXPECT_EQ(x, 260);
    EXPECT_EQ(y, 0);
}
