// Shape tags: style arrays, the record stream and its bit layout, read back.
#include "swf/shape_tags.h"
#include "swf_test_util.h"

namespace {

// The worked example: a DefineShape2 of 2000 x 1600 twips filled with bitmap 1.
std::unique_ptr<SWFDefineShape3> BitmapRectangle()
{
    // The object is a SWFDefineShape3 but is written as a DefineShape2: the read-back at 42 shows
    // that TagID decides the tag code that is written, and HasAlpha false keeps colours at three
    // bytes, as the alpha test further down shows.
    auto shape = std::make_unique<SWFDefineShape3>();
    shape->TagID = TagDefineShape2;
    shape->HasAlpha = false;
    shape->ShapeId = 2;
    shape->ShapeBounds.SetRec(SWFRectRec{0, 2000, 0, 1600});
    // Add returns the pointer it was given, typed as the argument, so the fill can be set up after
    // it is in the list; the FillClippedBitmap type checked at 50 is not set here.
    auto* fill = shape->FillStyles.Add(new SWFImageFill());
    fill->BitmapId = 1;
    // Fill indices count from 1, so index 1 picks the only entry in FillStyles; because a fill is
    // set, this record writes no move (see 56).
    shape->Records.Add(new SWFStyleChangeRecord())->SetFillStyle1(1);
    // The four deltas add up to zero on each axis (2000 - 2000, 1600 - 1600), so the outline
    // closes on its starting point.
    shape->Records.Add(new SWFStraightEdgeRecord(2000, 0));
    shape->Records.Add(new SWFStraightEdgeRecord(0, 1600));
    shape->Records.Add(new SWFStraightEdgeRecord(-2000, 0));
    shape->Records.Add(new SWFStraightEdgeRecord(0, -1600));
    // An explicit end record; the writer also supplies one when it is missing, as
    // RecordListIsAlwaysEndedOnce shows.
    shape->Records.Add(new SWFEndShapeRecord());
    return shape;
}

// Writes one record alone, with no tag around it, so the expected strings show only that record's
// bits, with the last byte filled out with zero bits.
QByteArray RecordBits(SWFShapeRecord& record)
{
    return Written([&](BitsEngine& be) { record.WriteToStream(be); });
}

}  // namespace

TEST(ShapeTags, WorkedExampleOfABitmapRectangle)
{
    auto shape = BitmapRectangle();
    const QByteArray bytes = WriteTag(*shape);
    EXPECT_EQ(Hex(bytes), "9C 05 02 00 60 00 3E 80 00 32 00 01 41 01 00 00 00 10 "
                          "13 D0 FA 1D 2C 81 D1 06 1D 33 80 00");

    // Parses the bytes just written into a fresh object, so every check below tests the reader
    // against the writer.
    const auto back = ReadBack<SWFDefineShape3>(bytes);
    EXPECT_EQ(back->TagID, TagDefineShape2);
    EXPECT_FALSE(back->HasAlpha);
    EXPECT_EQ(back->ShapeId, 2);
    EXPECT_EQ(back->ShapeBounds.Xmax(), 2000);
    EXPECT_EQ(back->ShapeBounds.Ymax(), 1600);
    ASSERT_EQ(back->FillStyles.Count(), 1);
    // The cast checks that the reader built the subclass that matches the stored fill type, not
    // just a base fill.
    const auto* fill = dynamic_cast<SWFImageFill*>(back->FillStyles[0]);
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->FillStyleType, FillClippedBitmap);
    EXPECT_EQ(fill->BitmapId, 1);
    // Six records are expected: the style change, four edges and the end record.
    ASSERT_EQ(back->Records.Count(), 6);
    const auto* style = dynamic_cast<SWFStyleChangeRecord*>(back->Records[0]);
    ASSERT_TRUE(style);
    EXPECT_TRUE(style->StateFillStyle1);
    // This record carries no move, because it sets a fill; compare 99, where a style change that
    // sets nothing still writes a move.
    EXPECT_FALSE(style->StateMoveTo);
    EXPECT_EQ(style->FillStyle1, 1);
    const int expected[4][2] = {{2000, 0}, {0, 1600}, {-2000, 0}, {0, -1600}};
    for (int i = 0; i < 4; ++i) {
        const auto* edge = dynamic_cast<SWFStraightEdgeRecord*>(back->Records[1 + i]);
        ASSERT_TRUE(edge);
        EXPECT_EQ(edge->DeltaX, expected[i][0]);
        EXPECT_EQ(edge->DeltaY, expected[i][1]);
    }
    EXPECT_EQ(back->Records[5]->Kind, ShapeRecordEnd);
    // Writing the read-back object must give the same bytes again, so no field is lost or changed
    // on the way through.
    EXPECT_EQ(Hex(WriteTag(*back)), Hex(bytes));

    // A copy writes the same bytes.
    SWFDefineShape3 copy;
    copy.Assign(*shape);
    copy.TagID = TagDefineShape2;  // the code is the writer's choice, not a copied value
    EXPECT_EQ(Hex(WriteTag(copy)), Hex(bytes));
}

TEST(ShapeTags, RecordListIsAlwaysEndedOnce)
{
    // A shape with no records at all; the read-back below still holds exactly one end record.
    SWFDefineShape empty;
    EXPECT_EQ(Hex(TagBody(WriteTag(empty))), "00 00 00 00 00 00 00");  // id, RECT, counts, bits, end
    const auto emptyBack = ReadBack<SWFDefineShape>(WriteTag(empty));
    ASSERT_EQ(emptyBack->Records.Count(), 1);
    EXPECT_EQ(emptyBack->Records[0]->Kind, ShapeRecordEnd);

    auto shape = BitmapRectangle();
    // An end record in the middle is skipped; a missing one at the end is added.
    shape->Records.Insert(2, new SWFEndShapeRecord());
    // Removes the trailing end record, so the list now has an end record in the middle and none at
    // the end.
    shape->Records.Delete(shape->Records.Count() - 1);
    const QByteArray bytes = WriteTag(*shape);
    // The last 12 bytes match the tail of the worked example, so the end record in the middle
    // wrote nothing and a single end was appended.
    EXPECT_EQ(Hex(bytes.right(12)), "13 D0 FA 1D 2C 81 D1 06 1D 33 80 00");
    const auto back = ReadBack<SWFDefineShape3>(bytes);
    // Six records, not seven: the middle end record did not survive, and the appended end is the
    // only one.
    ASSERT_EQ(back->Records.Count(), 6);
    EXPECT_EQ(back->Records[1]->Kind, ShapeRecordStraightEdge);
    EXPECT_EQ(back->Records[5]->Kind, ShapeRecordEnd);
}

TEST(ShapeRecords, StyleChangeAndEdgeBits)
{
    // A record that changes no style carries a move, here with MoveBits 0: 0 00001 00000.
    SWFStyleChangeRecord plain;
    EXPECT_EQ(Hex(RecordBits(plain)), "04 00");
    // A fill index into an empty fill array is not written.
    SWFDefineShape shape;
    auto* style = shape.Records.Add(new SWFStyleChangeRecord());
    style->SetFillStyle0(1);
    style->DeltaX = 20;
    style->DeltaY = -20;
    style->StateMoveTo = true;
    // mid(5) at 110 skips the 2-byte id, the 1-byte empty RECT and the two 1-byte style counts, as
    // laid out at 78.
    const QByteArray body = TagBody(WriteTag(shape));
    // Writing changes the record in place: the flag that SetFillStyle0 set is cleared, because
    // index 1 has no entry among zero fills.
    EXPECT_FALSE(style->StateFillStyle0);
    // Index widths 0 and 0; then 0 0000 1, MoveBits 6, 20 and -20 in 6 bits, end 000000.
    EXPECT_EQ(Hex(body.mid(5)), "00 04 CA 58 00");
    const auto back = ReadBack<SWFDefineShape>(WriteTag(shape));
    const auto* styleBack = dynamic_cast<SWFStyleChangeRecord*>(back->Records[0]);
    ASSERT_TRUE(styleBack);
    EXPECT_TRUE(styleBack->StateMoveTo);
    EXPECT_FALSE(styleBack->StateFillStyle0);
    EXPECT_EQ(styleBack->DeltaX, 20);
    EXPECT_EQ(styleBack->DeltaY, -20);

    const struct { int dx, dy; const char* bits; } edges[] = {
        {1, 0, "C0 40"},        // 11 0000 0 0 01: NumBits 2
        {0, -4, "C9 C0"},       // 11 0010 0 1 1100: NumBits 4
        {0, 0, ""},             // nothing
        {3, -3, "C6 E8"},       // general line, NumBits 3: 11 0001 1 011 101
    };
    for (const auto& e : edges) {
        SWFStraightEdgeRecord edge(e.dx, e.dy);
        // The deltas are streamed into the failure message so that a failing case can be told
        // apart.
        EXPECT_EQ(Hex(RecordBits(edge)), e.bits) << e.dx << "," << e.dy;
    }
    // A curve whose four deltas are all zero is dropped in the same way as the zero straight edge.
    SWFCurvedEdgeRecord zero;
    EXPECT_EQ(Hex(RecordBits(zero)), "");
    SWFCurvedEdgeRecord curve;
    curve.ControlDeltaX = 1;
    curve.AnchorDeltaY = -1;
    // 1 0 0000, then 01 00 00 11 (NumBits 2).
    EXPECT_EQ(Hex(RecordBits(curve)), "81 0C");
}

TEST(ShapeRecords, NewStylesChangeTheIndexWidths)
{
    SWFDefineShape3 shape;
    shape.ShapeId = 9;
    auto* first = shape.Records.Add(new SWFStyleChangeRecord());
    auto* solid = new SWFColorFill();
    solid->Color().SetRGBA(MakeSWFRGBA(10, 20, 30, 40));
    // The new styles belong to this record, not to the tag's own arrays; the two added at 147
    // bring the new fills to three.
    first->NewFillStyles().Add(solid);
    for (int i = 0; i < 2; ++i)
        first->NewFillStyles().Add(new SWFColorFill());
    auto* line = first->NewLineStyles().Add(new SWFLineStyle());
    line->Width = 40;
    auto* second = shape.Records.Add(new SWFStyleChangeRecord());
    second->SetFillStyle0(3);
    second->SetLineStyle(1);
    auto* curve = shape.Records.Add(new SWFCurvedEdgeRecord());
    curve->ControlDeltaX = 100;
    curve->ControlDeltaY = 50;
    curve->AnchorDeltaX = -100;
    curve->AnchorDeltaY = 50;

    // Writing is what sets NumFillBits and NumLineBits on each record, so they are checked only
    // after this call.
    const QByteArray bytes = WriteTag(shape);
    // Three fills give indices 1 to 3, which need 2 bits; one line style gives index 1, which
    // needs 1 bit.
    EXPECT_EQ(first->NumFillBits, 2);
    EXPECT_EQ(first->NumLineBits, 1);
    EXPECT_EQ(second->NumFillBits, 2);  // the counts in force after the first record
    const auto back = ReadBack<SWFDefineShape3>(bytes);
    ASSERT_EQ(back->Records.Count(), 4);
    auto* firstBack = dynamic_cast<SWFStyleChangeRecord*>(back->Records[0]);
    ASSERT_TRUE(firstBack);
    ASSERT_EQ(firstBack->NewFillCount(), 3);
    EXPECT_EQ(dynamic_cast<SWFColorFill*>(firstBack->NewFillStyles()[0])->Color().GetRGBA(), MakeSWFRGBA(10, 20, 30, 40));
    EXPECT_EQ(firstBack->NewLineStyles()[0]->Width, 40);
    const auto* secondBack = dynamic_cast<SWFStyleChangeRecord*>(back->Records[1]);
    EXPECT_EQ(secondBack->FillStyle0, 3);
    EXPECT_EQ(secondBack->LineStyle, 1);
    const auto* curveBack = dynamic_cast<SWFCurvedEdgeRecord*>(back->Records[2]);
    EXPECT_EQ(curveBack->AnchorDeltaX, -100);
    EXPECT_EQ(curveBack->ControlDeltaY, 50);
    // The round trip has to reproduce the new-style arrays and the index widths they imply, byte
    // for byte.
    EXPECT_EQ(Hex(WriteTag(*back)), Hex(bytes));
}

TEST(ShapeStyles, ColoursFollowTheTagsAlpha)
{
    SwfList<SWFFillStyle> fills;
    auto* solid = fills.Add(new SWFColorFill());
    // 0x00030201 is written as 01 02 03, so the lowest byte comes first in the stream.
    solid->Color().SetRGB(0x00030201);
    auto* gradient = fills.Add(new SWFGradientFill());
    gradient->GradientCount = 1;
    // Ratio 128 shows up as the 80 byte in the expected gradient record.
    gradient->SetRatio(1, 128);
    EXPECT_EQ(Hex(Written([&](BitsEngine& be) { WriteFillStyleArray(be, fills, false); })),
              "02 00 01 02 03 10 00 01 80 00 00 00");
    // With alpha, each colour gains a trailing FF; there are two here, one for the solid fill and
    // one for the gradient stop.
    EXPECT_EQ(Hex(Written([&](BitsEngine& be) { WriteFillStyleArray(be, fills, true); })),
              "02 00 01 02 03 FF 10 00 01 80 00 00 00 FF");

    SwfList<SWFLineStyle> lines;
    lines.Add(new SWFLineStyle2())->Width = 20;
    // A LINESTYLE2 without fill always writes four colour bytes.
    EXPECT_EQ(Hex(Written([&](BitsEngine& be) { WriteLineStyleArray(be, lines, false); })),
              "01 14 00 00 00 00 00 00 FF");
}

TEST(ShapeStyles, LongStyleCounts)
{
    // 254 still fits the one-byte count, 255 is the first to need the escape, and 300 also needs
    // the second count byte.
    for (const int count : {254, 255, 300}) {
        SwfList<SWFFillStyle> fills;
        for (int i = 0; i < count; ++i)
            fills.Add(new SWFColorFill());
        const QByteArray bytes = Written([&](BitsEngine& be) { WriteFillStyleArray(be, fills, false); });
        if (count < 255) {
            EXPECT_EQ(uint8_t(bytes[0]), count);
            // Each solid fill without alpha takes 4 bytes: a type byte and three colour bytes.
            EXPECT_EQ(bytes.size(), 1 + 4 * count);
        } else {
            // Counts of 255 or more are written as FF followed by a 16-bit little-endian count;
            // 300 = 0x12C gives FF 2C 01.
            EXPECT_EQ(Hex(bytes.left(3)), Hex(QByteArray("\xFF", 1) + char(count & 0xFF) + char(count >> 8)));
            EXPECT_EQ(bytes.size(), 3 + 4 * count);
        }
        SwfList<SWFFillStyle> back;
        MemoryStream in(bytes);
        BitsEngine reader(&in);
        // The reader has to understand both count forms and return every fill.
        ReadFillStyleArray(reader, back, false);
        EXPECT_EQ(back.Count(), count);
    }
}

TEST(ShapeStyles, FocalRatioIsHeldWithinItsRange)
{
    // Ratios are scaled by 255 and held to the range -1 to 1: 2.0 is held to 255, and 0.5 gives
    // 127.5, which comes out as 128.
    const struct { float ratio; int point; } cases[] = {{1.0f, 255}, {2.0f, 255}, {-1.0f, -255}, {0.5f, 128}};
    for (const auto& c : cases) {
        SWFFocalGradientFill fill;
        fill.SetFocalRatio(c.ratio);
        EXPECT_EQ(fill.FocalPoint, c.point) << c.ratio;
    }
    SWFFocalGradientFill fill;
    fill.FocalPoint = 300;
    // A stored point out of range is held on the way out too: 300 reads back as ratio 1.0, not
    // 300/255.
    EXPECT_FLOAT_EQ(fill.GetFocalRatio(), 1.0f);
}

TEST(ShapeTags, DefineShape4WithLineStyle2AndGradientsReadsBack)
{
    SWFDefineShape4 shape;
    shape.ShapeId = 4;
    shape.ShapeBounds.SetRec(SWFRectRec{-20, 20, -40, 40});
    shape.EdgeBounds.SetRec(SWFRectRec{-10, 10, -30, 30});
    auto* focal = new SWFFocalGradientFill();
    focal->GradientCount = 2;
    focal->GradientColor(1).SetRGBA(MakeSWFRGBA(255, 0, 0, 128));
    focal->GradientColor(2).SetRGBA(MakeSWFRGBA(0, 0, 255, 255));
    focal->SetRatio(2, 255);
    focal->SpreadMode = 1;
    focal->InterpolationMode = 1;
    focal->SetFocalRatio(-0.5f);
    // The scale is stored as 16.16 fixed point: 2.0 * 65536 = 131072 = 0x20000, which is checked
    // at 278.
    focal->GradientMatrix().SetScale(2.0f, 2.0f);
    shape.FillStyles.Add(focal);
    auto* line = new SWFLineStyle2();
    line->Width = 60;
    line->JoinStyle = MiterJoin;
    line->MiterLimitFactor = 3.5f;
    line->NoHScaleFlag = true;
    line->EndCapStyle = 2;
    line->HasFillFlag = true;
    // After this call, FillType holds a SWFColorFill, which the next line takes as given.
    line->GetFillStyle(FillSolid);
    dynamic_cast<SWFColorFill*>(line->FillType())->Color().SetRGBA(MakeSWFRGBA(1, 2, 3, 4));
    shape.LineStyles.Add(line);
    auto* style = shape.Records.Add(new SWFStyleChangeRecord());
    style->SetFillStyle1(1);
    style->SetLineStyle(1);
    shape.Records.Add(new SWFStraightEdgeRecord(40, 80));

    // The shape needs version 8.
    EXPECT_EQ(shape.MinVersion(), 8);
    const QByteArray bytes = WriteTag(shape);
    // Writing sets these flags from the line styles: the one line has NoHScaleFlag set, so only
    // non-scaling strokes are reported.
    EXPECT_TRUE(shape.UsesNonScalingStrokes);
    EXPECT_FALSE(shape.UsesScalingStrokes);
    const auto back = ReadBack<SWFDefineShape4>(bytes);
    EXPECT_EQ(back->EdgeBounds.Ymin(), -30);
    EXPECT_TRUE(back->UsesNonScalingStrokes);
    auto* focalBack = dynamic_cast<SWFFocalGradientFill*>(back->FillStyles[0]);
    ASSERT_TRUE(focalBack);
    EXPECT_EQ(focalBack->FocalPoint, focal->FocalPoint);
    EXPECT_EQ(focalBack->GradientColor(1).GetRGBA(), MakeSWFRGBA(255, 0, 0, 128));
    EXPECT_EQ(focalBack->Ratio(2), 255);
    EXPECT_EQ(focalBack->SpreadMode, 1);
    EXPECT_EQ(focalBack->GradientMatrix().ScaleX, 0x20000);
    const auto* lineBack = dynamic_cast<SWFLineStyle2*>(back->LineStyles[0]);
    ASSERT_TRUE(lineBack);
    EXPECT_EQ(lineBack->Width, 60);
    EXPECT_FLOAT_EQ(lineBack->MiterLimitFactor, 3.5f);
    EXPECT_EQ(lineBack->EndCapStyle, 2);
    ASSERT_TRUE(lineBack->FillType());
    EXPECT_EQ(dynamic_cast<SWFColorFill*>(lineBack->FillType())->Color().GetRGBA(), MakeSWFRGBA(1, 2, 3, 4));
    EXPECT_EQ(Hex(WriteTag(*back)), Hex(bytes));

    SWFDefineShape4 copy;
    copy.Assign(shape);
    // Assign has to carry the edge bounds, the gradient and the LINESTYLE2 fill, since the copy
    // writes identical bytes.
    EXPECT_EQ(Hex(WriteTag(copy)), Hex(bytes));
}
