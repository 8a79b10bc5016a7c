#include "swf/shape_tags.h"

TSWFDefineShape::TSWFDefineShape() : TSWFDefineShape(TagDefineShape, false) {}

TSWFDefineShape::TSWFDefineShape(uint16_t Code, bool Alpha) : TSWFObject(Code), HasAlpha(Alpha) {}

void TSWFDefineShape::Assign(const TBasedSWFObject& Source)
{
    TSWFObject::Assign(Source);
    const auto* s = dynamic_cast<const TSWFDefineShape*>(&Source);
    if (!s)
        return;
    Records.Clear();
    FillStyles.Clear();
    LineStyles.Clear();
    CopyShapeRecords(s->Records, Records);
    CopyFillStyles(s->FillStyles, FillStyles);
    CopyLineStyles(s->LineStyles, LineStyles);
    HasAlpha = s->HasAlpha;
    ShapeBounds.Assign(s->ShapeBounds);
    ShapeId = s->ShapeId;
}

void TSWFDefineShape::ReadFromStream(TBitsEngine& BE)
{
    HasAlpha = TagID == TagDefineShape3 || TagID == TagDefineShape4;
    const bool lineStyle2 = TagID == TagDefineShape4;
    Records.Clear();
    FillStyles.Clear();
    LineStyles.Clear();
    ShapeId = BE.ReadWord();
    ShapeBounds.SetRec(BE.ReadRect());
    ReadExtraHeader(BE);
    ReadFillStyleArray(BE, FillStyles, HasAlpha);
    ReadLineStyleArray(BE, LineStyles, HasAlpha, lineStyle2);
    const uint8_t fillBits = uint8_t(BE.ReadBits(4));
    const uint8_t lineBits = uint8_t(BE.ReadBits(4));
    ReadShapeRecords(BE, Records, HasAlpha, lineStyle2, fillBits, lineBits);
}

void TSWFDefineShape::WriteTagBody(TBitsEngine& BE)
{
    BE.WriteWord(ShapeId);
    BE.WriteRect(ShapeBounds.GetRec());
    WriteExtraHeader(BE);
    WriteFillStyleArray(BE, FillStyles, HasAlpha);
    WriteLineStyleArray(BE, LineStyles, HasAlpha);
    uint8_t fillBits = uint8_t(GetBitsCount(uint32_t(FillStyles.Count())));
    uint8_t lineBits = uint8_t(GetBitsCount(uint32_t(LineStyles.Count())));
    BE.WriteBits(fillBits, 4);
    BE.WriteBits(lineBits, 4);

    if (Records.IsEmpty()) {
        TSWFEndShapeRecord().WriteToStream(BE);
        BE.FlushLastByte(true);
        return;
    }
    for (int i = 0; i < Records.Count(); ++i) {
        TSWFShapeRecord* record = Records[i];
        auto* style = dynamic_cast<TSWFStyleChangeRecord*>(record);
        if (style) {
            style->HasAlpha = HasAlpha;
            style->NumFillBits = fillBits;
            style->NumLineBits = lineBits;
            // An index into an empty style array is never written.
            if (!style->StateNewStyles) {
                if (fillBits == 0)
                    style->StateFillStyle0 = style->StateFillStyle1 = false;
                if (lineBits == 0)
                    style->StateLineStyle = false;
            }
        }
        const bool last = i == Records.Count() - 1;
        if (record->Kind == ShapeRecordEnd && !last)
            continue;
        record->WriteToStream(BE);
        if (style && style->StateNewStyles) {
            fillBits = style->NumFillBits;
            lineBits = style->NumLineBits;
        }
    }
    if (Records.Last()->Kind != ShapeRecordEnd)
        TSWFEndShapeRecord().WriteToStream(BE);
    BE.FlushLastByte(true);
}

void TSWFDefineShape4::Assign(const TBasedSWFObject& Source)
{
    TSWFDefineShape3::Assign(Source);
    if (const auto* s = dynamic_cast<const TSWFDefineShape4*>(&Source)) {
        EdgeBounds.Assign(s->EdgeBounds);
        UsesNonScalingStrokes = s->UsesNonScalingStrokes;
        UsesScalingStrokes = s->UsesScalingStrokes;
    }
}

void TSWFDefineShape4::ReadExtraHeader(TBitsEngine& BE)
{
    EdgeBounds.SetRec(BE.ReadRect());
    const uint8_t flags = BE.ReadByte();
    UsesNonScalingStrokes = flags & 0x02;
    UsesScalingStrokes = flags & 0x01;
}

void TSWFDefineShape4::WriteExtraHeader(TBitsEngine& BE)
{
    BE.WriteRect(EdgeBounds.GetRec());
    for (const TSWFLineStyle* style : LineStyles) {
        const auto* style2 = dynamic_cast<const TSWFLineStyle2*>(style);
        if (style2 && (style2->NoHScaleFlag || style2->NoVScaleFlag))
            UsesNonScalingStrokes = true;
        else
            UsesScalingStrokes = true;
    }
    BE.WriteByte(uint8_t((UsesNonScalingStrokes ? 0x02 : 0) | (UsesScalingStrokes ? 0x01 : 0)));
}
