/*
 * Reads and writes the DefineShape family of tags: shape id, bounds, any header extra a subclass
 * adds, the fill and line style arrays, the index bit widths and the outline records. The tag
 * code, not the class, decides alpha colours (DefineShape3 and 4) and version-2 line styles
 * (DefineShape4). On writing, the index widths are computed from the array sizes and pushed into
 * each style change record. After a record that brings new arrays, the widths it computed while
 * writing are carried forward. DefineShape4 adds edge bounds and a stroke-scaling flag byte
 * through the extra-header hooks.
 */
#include "swf/shape_tags.h"

SWFDefineShape::SWFDefineShape() : SWFDefineShape(TagDefineShape, false) {}

SWFDefineShape::SWFDefineShape(uint16_t Code, bool Alpha) : SWFObject(Code), HasAlpha(Alpha) {}

void SWFDefineShape::Assign(const BasedSWFObject& Source)
{
    SWFObject::Assign(Source);
    const auto* s = dynamic_cast<const SWFDefineShape*>(&Source);
    if (!s)
        return;
    // Cleared first because the copy helpers append rather than replace.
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

void SWFDefineShape::ReadFromStream(BitsEngine& BE)
{
    // Alpha and line-style version come from TagID, so any object holding the DefineShape3 code
    // reads with alpha.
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
    // These widths are the starting values that ReadShapeRecords uses for index fields.
    const uint8_t fillBits = uint8_t(BE.ReadBits(4));
    const uint8_t lineBits = uint8_t(BE.ReadBits(4));
    ReadShapeRecords(BE, Records, HasAlpha, lineStyle2, fillBits, lineBits);
}

void SWFDefineShape::WriteTagBody(BitsEngine& BE)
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
        // An empty outline still gets an end record, so the record list is always terminated.
        SWFEndShapeRecord().WriteToStream(BE);
        BE.FlushLastByte(true);
        return;
    }
    for (int i = 0; i < Records.Count(); ++i) {
        SWFShapeRecord* record = Records[i];
        auto* style = dynamic_cast<SWFStyleChangeRecord*>(record);
        if (style) {
            style->HasAlpha = HasAlpha;
            style->NumFillBits = fillBits;
            style->NumLineBits = lineBits;
            // An index into an empty style array is never written.
            if (!style->StateNewStyles) {
                // This clears the flags on the stored record itself; for example, in a shape with
                // no line styles, a record that set LineStyle loses that flag.
                if (fillBits == 0)
                    style->StateFillStyle0 = style->StateFillStyle1 = false;
                if (lineBits == 0)
                    style->StateLineStyle = false;
            }
        }
        const bool last = i == Records.Count() - 1;
        // End records before the last are skipped, so only a final one reaches the stream.
        if (record->Kind == ShapeRecordEnd && !last)
            continue;
        record->WriteToStream(BE);
        if (style && style->StateNewStyles) {
            // A record with new arrays set its own widths while writing, and those govern every
            // later record.
            fillBits = style->NumFillBits;
            lineBits = style->NumLineBits;
        }
    }
    // A list not ending in an end record gets one here; a final end record was already written by
    // the loop.
    if (Records.Last()->Kind != ShapeRecordEnd)
        SWFEndShapeRecord().WriteToStream(BE);
    BE.FlushLastByte(true);
}

void SWFDefineShape4::Assign(const BasedSWFObject& Source)
{
    SWFDefineShape3::Assign(Source);
    if (const auto* s = dynamic_cast<const SWFDefineShape4*>(&Source)) {
        EdgeBounds.Assign(s->EdgeBounds);
        UsesNonScalingStrokes = s->UsesNonScalingStrokes;
        UsesScalingStrokes = s->UsesScalingStrokes;
    }
}

void SWFDefineShape4::ReadExtraHeader(BitsEngine& BE)
{
    EdgeBounds.SetRec(BE.ReadRect());
    const uint8_t flags = BE.ReadByte();
    // Only the two low bits are kept; the rest of the byte is ignored.
    UsesNonScalingStrokes = flags & 0x02;
    UsesScalingStrokes = flags & 0x01;
}

void SWFDefineShape4::WriteExtraHeader(BitsEngine& BE)
{
    BE.WriteRect(EdgeBounds.GetRec());
    // The flags are only ever raised here, never cleared. A version-2 style with either no-scale
    // flag sets non-scaling, and any other style sets scaling.
    for (const SWFLineStyle* style : LineStyles) {
        const auto* style2 = dynamic_cast<const SWFLineStyle2*>(style);
        if (style2 && (style2->NoHScaleFlag || style2->NoVScaleFlag))
            UsesNonScalingStrokes = true;
        else
            UsesScalingStrokes = true;
    }
    BE.WriteByte(uint8_t((UsesNonScalingStrokes ? 0x02 : 0) | (UsesScalingStrokes ? 0x01 : 0)));
}
