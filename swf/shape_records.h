#pragma once
// The records of a shape's outline: style change (with its move and new style arrays),
// straight edge, curved edge and end.
#include "swf/shape_styles.h"

#include <memory>

enum : uint8_t {
    ShapeRecordEnd = 0,
    ShapeRecordStyleChange = 1,
    ShapeRecordStraightEdge = 2,
    ShapeRecordCurvedEdge = 3,
};

class SWFShapeRecord {
public:
    explicit SWFShapeRecord(uint8_t Kind) : Kind(Kind) {}
    virtual ~SWFShapeRecord() = default;
    uint8_t Kind;
    virtual void Assign(const SWFShapeRecord& Source) {}
    virtual void WriteToStream(BitsEngine& BE) = 0;
};

class SWFEndShapeRecord : public SWFShapeRecord {
public:
    SWFEndShapeRecord() : SWFShapeRecord(ShapeRecordEnd) {}
    void WriteToStream(BitsEngine& BE) override { BE.WriteBits(0, 6); }
};

class SWFStraightEdgeRecord : public SWFShapeRecord {
public:
    SWFStraightEdgeRecord(int32_t DX = 0, int32_t DY = 0) : SWFShapeRecord(ShapeRecordStraightEdge), DeltaX(DX), DeltaY(DY) {}
    int32_t DeltaX;
    int32_t DeltaY;
    void Assign(const SWFShapeRecord& Source) override;
    void WriteToStream(BitsEngine& BE) override;

protected:
    explicit SWFStraightEdgeRecord(uint8_t Kind, int) : SWFShapeRecord(Kind), DeltaX(0), DeltaY(0) {}
};

class SWFStyleChangeRecord : public SWFStraightEdgeRecord {
public:
    SWFStyleChangeRecord() : SWFStraightEdgeRecord(ShapeRecordStyleChange, 0) {}
    // DeltaX and DeltaY are the move-to point.
    uint8_t NumFillBits = 0;
    uint8_t NumLineBits = 0;
    uint16_t FillStyle0 = 0;  // 1-based style indexes, 0 = none
    uint16_t FillStyle1 = 0;
    uint16_t LineStyle = 0;
    bool StateFillStyle0 = false;
    bool StateFillStyle1 = false;
    bool StateLineStyle = false;
    bool StateMoveTo = false;
    bool StateNewStyles = false;
    bool HasAlpha = false;

    void SetFillStyle0(uint16_t Index);
    void SetFillStyle1(uint16_t Index);
    void SetLineStyle(uint16_t Index);
    // The record's new style arrays, made on first use; each call sets StateNewStyles.
    SwfList<SWFFillStyle>& NewFillStyles();
    SwfList<SWFLineStyle>& NewLineStyles();
    bool HasNewFillStyles() const { return bool(newFillStyles_); }
    bool HasNewLineStyles() const { return bool(newLineStyles_); }
    int NewFillCount() const { return newFillStyles_ ? newFillStyles_->Count() : 0; }
    int NewLineCount() const { return newLineStyles_ ? newLineStyles_->Count() : 0; }

    void Assign(const SWFShapeRecord& Source) override;
    // Writes with the record's own NumFillBits and NumLineBits; with new styles it ends by
    // setting and writing the counts that hold after it.
    void WriteToStream(BitsEngine& BE) override;

private:
    std::unique_ptr<SwfList<SWFFillStyle>> newFillStyles_;
    std::unique_ptr<SwfList<SWFLineStyle>> newLineStyles_;
};

class SWFCurvedEdgeRecord : public SWFShapeRecord {
public:
    SWFCurvedEdgeRecord() : SWFShapeRecord(ShapeRecordCurvedEdge) {}
    int32_t AnchorDeltaX = 0;
    int32_t AnchorDeltaY = 0;
    int32_t ControlDeltaX = 0;
    int32_t ControlDeltaY = 0;
    void Assign(const SWFShapeRecord& Source) override;
    void WriteToStream(BitsEngine& BE) override;
};

// Appends copies of Source's records to Dest; an empty Source clears Dest instead.
void CopyShapeRecords(const SwfList<SWFShapeRecord>& Source, SwfList<SWFShapeRecord>& Dest);
// Reads records up to and with the end record, starting with the given index bit counts.
void ReadShapeRecords(BitsEngine& BE, SwfList<SWFShapeRecord>& Records, bool HasAlpha, bool LineStyle2,
                      uint8_t NumFillBits, uint8_t NumLineBits);
