/*
 * Reads, writes and copies the records of a shape outline bit by bit through a BitsEngine.
 * ReadShapeRecords decodes records until the end record, builds the matching record class for each
 * one, and carries the fill and line index bit widths forward. Those widths change after a style
 * change record that brings new style arrays. Each record writes itself with WriteToStream, and
 * the style change writer recomputes the widths from its new arrays so later records can use them.
 * CopyShapeRecords makes an empty record of each source kind and fills it through Assign, which
 * copies only when the source has a matching class.
 */
#include "swf/shape_records.h"

#include <algorithm>

namespace {

// Edge records store their coordinate width minus 2 in four bits, so delta fields are 2 to 17 bits
// wide and writers never go below 2.
constexpr int NumBitsBias = 2;

// Any kind other than the three listed, ShapeRecordEnd included, yields an end record.
SWFShapeRecord* NewRecord(uint8_t kind)
{
    switch (kind) {
    case ShapeRecordStyleChange:
        return new SWFStyleChangeRecord();
    case ShapeRecordStraightEdge:
        return new SWFStraightEdgeRecord();
    case ShapeRecordCurvedEdge:
        return new SWFCurvedEdgeRecord();
    default:
        return new SWFEndShapeRecord();
    }
}

}  // namespace

void SWFStraightEdgeRecord::Assign(const SWFShapeRecord& Source)
{
    // The cast also succeeds for a style change record, whose move deltas live in the same fields;
    // any other source leaves the deltas unchanged.
    if (const auto* s = dynamic_cast<const SWFStraightEdgeRecord*>(&Source)) {
        DeltaX = s->DeltaX;
        DeltaY = s->DeltaY;
    }
}

void SWFStraightEdgeRecord::WriteToStream(BitsEngine& BE)
{
    // A zero-length edge writes nothing at all, so it disappears from the stream instead of
    // becoming an empty line.
    if (DeltaX == 0 && DeltaY == 0)
        return;
    // The width comes from the larger absolute delta and is raised to at least 2, because the
    // four-bit field below holds numBits minus 2 (width 2 writes 0).
    const int numBits = std::max(GetSignedBitsCount(MaxAbs(DeltaX, DeltaY), 1), NumBitsBias);
    BE.WriteBits(1, 1);  // edge
    BE.WriteBits(1, 1);  // straight
    BE.WriteBits(numBits - NumBitsBias, 4);
    // With both deltas nonzero the general form carries both; otherwise only the nonzero delta is
    // written, after a flag saying which one.
    if (DeltaX != 0 && DeltaY != 0) {
        BE.WriteBit(true);  // general line
        BE.WriteBits(DeltaX, numBits);
        BE.WriteBits(DeltaY, numBits);
        return;
    }
    BE.WriteBit(false);
    // Exactly one delta is zero here, since the all-zero case returned above; true means vertical,
    // so DeltaY is written.
    BE.WriteBit(DeltaX == 0);  // vertical
    BE.WriteBits(DeltaX == 0 ? DeltaY : DeltaX, numBits);
}

// Each setter also raises the matching state flag, and the flag is what makes WriteToStream emit
// the index.
void SWFStyleChangeRecord::SetFillStyle0(uint16_t Index)
{
    FillStyle0 = Index;
    StateFillStyle0 = true;
}

void SWFStyleChangeRecord::SetFillStyle1(uint16_t Index)
{
    FillStyle1 = Index;
    StateFillStyle1 = true;
}

void SWFStyleChangeRecord::SetLineStyle(uint16_t Index)
{
    LineStyle = Index;
    StateLineStyle = true;
}

// Asking for either array marks the record as carrying new styles, so the writer emits both
// arrays, and an array never asked for is written as a zero count.
SwfList<SWFFillStyle>& SWFStyleChangeRecord::NewFillStyles()
{
    if (!newFillStyles_)
        newFillStyles_ = std::make_unique<SwfList<SWFFillStyle>>();
    StateNewStyles = true;
    return *newFillStyles_;
}

SwfList<SWFLineStyle>& SWFStyleChangeRecord::NewLineStyles()
{
    if (!newLineStyles_)
        newLineStyles_ = std::make_unique<SwfList<SWFLineStyle>>();
    StateNewStyles = true;
    return *newLineStyles_;
}

void SWFStyleChangeRecord::Assign(const SWFShapeRecord& Source)
{
    // The base call copies the move-to point, since it is kept in the straight edge fields.
    SWFStraightEdgeRecord::Assign(Source);
    const auto* s = dynamic_cast<const SWFStyleChangeRecord*>(&Source);
    if (!s)
        return;
    NumFillBits = s->NumFillBits;
    NumLineBits = s->NumLineBits;
    FillStyle0 = s->FillStyle0;
    FillStyle1 = s->FillStyle1;
    LineStyle = s->LineStyle;
    StateFillStyle0 = s->StateFillStyle0;
    StateFillStyle1 = s->StateFillStyle1;
    StateLineStyle = s->StateLineStyle;
    StateMoveTo = s->StateMoveTo;
    HasAlpha = s->HasAlpha;
    // The arrays are dropped first so a source without them leaves none here. Filling them through
    // NewFillStyles or NewLineStyles raises StateNewStyles, so the source's flag is restored last.
    newFillStyles_.reset();
    newLineStyles_.reset();
    if (s->newFillStyles_)
        CopyFillStyles(*s->newFillStyles_, NewFillStyles());
    if (s->newLineStyles_)
        CopyLineStyles(*s->newLineStyles_, NewLineStyles());
    StateNewStyles = s->StateNewStyles;
}

void SWFStyleChangeRecord::WriteToStream(BitsEngine& BE)
{
    const bool changesStyle = StateFillStyle0 || StateFillStyle1 || StateLineStyle;
    // A record that changes no style always carries a move, so it never reads as an end record.
    const bool moveTo = changesStyle ? StateMoveTo : true;
    // The leading 0 bit marks a non-edge record; the five flags follow in the order the reader
    // tests its mask, 0x10 down to 0x01.
    BE.WriteBits(0, 1);
    BE.WriteBit(StateNewStyles);
    BE.WriteBit(StateLineStyle);
    BE.WriteBit(StateFillStyle1);
    BE.WriteBit(StateFillStyle0);
    BE.WriteBit(moveTo);
    if (moveTo) {
        // The move field is a five-bit width followed by both deltas at that width, with no bias,
        // unlike edges.
        const int moveBits = GetSignedBitsCount(MaxAbs(DeltaX, DeltaY), 1);
        BE.WriteBits(moveBits, 5);
        BE.WriteBits(DeltaX, moveBits);
        BE.WriteBits(DeltaY, moveBits);
    }
    // Indexes are written at the record's current widths, which the shape writer sets before
    // calling this.
    if (StateFillStyle0)
        BE.WriteBits(FillStyle0, NumFillBits);
    if (StateFillStyle1)
        BE.WriteBits(FillStyle1, NumFillBits);
    if (StateLineStyle)
        BE.WriteBits(LineStyle, NumLineBits);
    if (!StateNewStyles)
        return;
    // The new arrays start on a byte boundary, and the bits are padded again after them, before
    // the two four-bit width counts.
    BE.FlushLastByte(true);
    WriteFillStyleArray(BE, NewFillStyles(), HasAlpha);
    WriteLineStyleArray(BE, NewLineStyles(), HasAlpha);
    BE.FlushLastByte(true);
    // These widths come from the new array sizes. The shape writer reads them back after this call
    // and uses them for the records that follow.
    NumFillBits = uint8_t(GetBitsCount(uint32_t(NewFillCount())));
    NumLineBits = uint8_t(GetBitsCount(uint32_t(NewLineCount())));
    BE.WriteBits(NumFillBits, 4);
    BE.WriteBits(NumLineBits, 4);
}

void SWFCurvedEdgeRecord::Assign(const SWFShapeRecord& Source)
{
    if (const auto* s = dynamic_cast<const SWFCurvedEdgeRecord*>(&Source)) {
        AnchorDeltaX = s->AnchorDeltaX;
        AnchorDeltaY = s->AnchorDeltaY;
        ControlDeltaX = s->ControlDeltaX;
        ControlDeltaY = s->ControlDeltaY;
    }
}

void SWFCurvedEdgeRecord::WriteToStream(BitsEngine& BE)
{
    // As with straight edges, a curve whose four deltas are all zero is left out of the stream.
    if (AnchorDeltaX == 0 && AnchorDeltaY == 0 && ControlDeltaX == 0 && ControlDeltaY == 0)
        return;
    const int numBits = std::max(
        GetSignedBitsCount(MaxAbs(AnchorDeltaX, AnchorDeltaY, ControlDeltaX, ControlDeltaY), 1), NumBitsBias);
    BE.WriteBits(1, 1);  // edge
    BE.WriteBits(0, 1);  // curved
    BE.WriteBits(numBits - NumBitsBias, 4);
    // The control point goes before the anchor, the same order the reader uses.
    BE.WriteBits(ControlDeltaX, numBits);
    BE.WriteBits(ControlDeltaY, numBits);
    BE.WriteBits(AnchorDeltaX, numBits);
    BE.WriteBits(AnchorDeltaY, numBits);
}

void CopyShapeRecords(const SwfList<SWFShapeRecord>& Source, SwfList<SWFShapeRecord>& Dest)
{
    if (Source.IsEmpty()) {
        Dest.Clear();
        return;
    }
    for (const SWFShapeRecord* record : Source) {
        // Kind alone picks the class of the copy, so it matches the source only while Kind agrees
        // with the source's dynamic type.
        SWFShapeRecord* copy = NewRecord(record->Kind);
        copy->Assign(*record);
        Dest.Add(copy);
    }
}

void ReadShapeRecords(BitsEngine& BE, SwfList<SWFShapeRecord>& Records, bool HasAlpha, bool LineStyle2,
                      uint8_t NumFillBits, uint8_t NumLineBits)
{
    for (;;) {
        // A set first bit marks an edge; the next bit picks straight or curved.
        if (BE.ReadBit()) {
            const bool straight = BE.ReadBit();
            // The stored four bits plus the bias give the width; for example, a field of 5 means
            // 7-bit deltas.
            const unsigned numBits = BE.ReadBits(4) + NumBitsBias;
            if (straight) {
                auto* edge = Records.Add(new SWFStraightEdgeRecord());
                // The general flag reads both deltas. Otherwise a second bit picks vertical
                // (DeltaY only) or horizontal (DeltaX only), and the unread delta keeps its
                // constructor value of 0.
                if (BE.ReadBit()) {
                    edge->DeltaX = BE.ReadSBits(numBits);
                    edge->DeltaY = BE.ReadSBits(numBits);
                } else if (BE.ReadBit()) {
                    edge->DeltaY = BE.ReadSBits(numBits);
                } else {
                    edge->DeltaX = BE.ReadSBits(numBits);
                }
                continue;
            }
            auto* curve = Records.Add(new SWFCurvedEdgeRecord());
            curve->ControlDeltaX = BE.ReadSBits(numBits);
            curve->ControlDeltaY = BE.ReadSBits(numBits);
            curve->AnchorDeltaX = BE.ReadSBits(numBits);
            curve->AnchorDeltaY = BE.ReadSBits(numBits);
            continue;
        }
        // Five zero flag bits are the end record, which is appended before the loop stops.
        const uint32_t flags = BE.ReadBits(5);
        if (flags == 0) {
            Records.Add(new SWFEndShapeRecord());
            return;
        }
        auto* style = Records.Add(new SWFStyleChangeRecord());
        // Each record keeps the alpha choice and widths in force when it was read.
        style->HasAlpha = HasAlpha;
        style->NumFillBits = NumFillBits;
        style->NumLineBits = NumLineBits;
        const bool newStyles = flags & 0x10;
        style->StateLineStyle = flags & 0x08;
        style->StateFillStyle1 = flags & 0x04;
        style->StateFillStyle0 = flags & 0x02;
        style->StateMoveTo = flags & 0x01;
        // Fields come in a fixed order: move, fill 0, fill 1, line. This matches the writer.
        if (style->StateMoveTo) {
            const unsigned moveBits = BE.ReadBits(5);
            style->DeltaX = BE.ReadSBits(moveBits);
            style->DeltaY = BE.ReadSBits(moveBits);
        }
        if (style->StateFillStyle0)
            style->FillStyle0 = uint16_t(BE.ReadBits(NumFillBits));
        if (style->StateFillStyle1)
            style->FillStyle1 = uint16_t(BE.ReadBits(NumFillBits));
        if (style->StateLineStyle)
            style->LineStyle = uint16_t(BE.ReadBits(NumLineBits));
        if (!newStyles)
            continue;
        // Realigns to a byte boundary before the arrays, as the writer pads there.
        BE.FlushLastByte(false);
        ReadFillStyleArray(BE, style->NewFillStyles(), HasAlpha);
        ReadLineStyleArray(BE, style->NewLineStyles(), HasAlpha, LineStyle2);
        // The new widths replace the parameters so the following records are decoded with them;
        // the record keeps the widths that hold after it.
        NumFillBits = uint8_t(BE.ReadBits(4));
        NumLineBits = uint8_t(BE.ReadBits(4));
        style->NumFillBits = NumFillBits;
        style->NumLineBits = NumLineBits;
    }
}
