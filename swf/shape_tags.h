#pragma once
// The shape definition tags: DefineShape (2), DefineShape2 (22, a DefineShape3 object with
// its code set to 22 and alpha off), DefineShape3 (32) and DefineShape4 (83).
#include "swf/shape_records.h"
#include "swf/swf_object.h"

constexpr uint16_t TagDefineShape = 2;
constexpr uint16_t TagDefineShape2 = 22;
constexpr uint16_t TagDefineShape3 = 32;
constexpr uint16_t TagDefineShape4 = 83;

class TSWFDefineShape : public TSWFObject {
public:
    TSWFDefineShape();

    // The lists own their objects unless a lender switches that off.
    SwfList<TSWFShapeRecord> Records;
    SwfList<TSWFFillStyle> FillStyles;
    bool HasAlpha = false;
    SwfList<TSWFLineStyle> LineStyles;
    TSWFRect ShapeBounds;
    uint16_t ShapeId = 0;

    void Assign(const TBasedSWFObject& Source) override;
    void ReadFromStream(TBitsEngine& BE) override;
    void WriteTagBody(TBitsEngine& BE) override;
    virtual void ReadExtraHeader(TBitsEngine& BE) {}
    virtual void WriteExtraHeader(TBitsEngine& BE) {}

protected:
    explicit TSWFDefineShape(uint16_t Code, bool HasAlpha);
};

class TSWFDefineShape3 : public TSWFDefineShape {
public:
    TSWFDefineShape3() : TSWFDefineShape(TagDefineShape3, true) {}
    uint8_t MinVersion() const override { return 3; }

protected:
    using TSWFDefineShape::TSWFDefineShape;
};

class TSWFDefineShape4 : public TSWFDefineShape3 {
public:
    TSWFDefineShape4() : TSWFDefineShape3(TagDefineShape4, true) {}
    TSWFRect EdgeBounds;
    bool UsesNonScalingStrokes = false;
    bool UsesScalingStrokes = false;
    uint8_t MinVersion() const override { return 8; }
    void Assign(const TBasedSWFObject& Source) override;
    void ReadExtraHeader(TBitsEngine& BE) override;
    void WriteExtraHeader(TBitsEngine& BE) override;
};
