#pragma once
// The shape definition tags: DefineShape (2), DefineShape2 (22, a DefineShape3 object with
// its code set to 22 and alpha off), DefineShape3 (32) and DefineShape4 (83).
#include "swf/shape_records.h"
#include "swf/swf_object.h"

constexpr uint16_t TagDefineShape = 2;
constexpr uint16_t TagDefineShape2 = 22;
constexpr uint16_t TagDefineShape3 = 32;
constexpr uint16_t TagDefineShape4 = 83;

class SWFDefineShape : public SWFObject {
public:
    SWFDefineShape();

    // The lists own their objects unless a lender switches that off.
    SwfList<SWFShapeRecord> Records;
    SwfList<SWFFillStyle> FillStyles;
    bool HasAlpha = false;
    SwfList<SWFLineStyle> LineStyles;
    SWFRect ShapeBounds;
    uint16_t ShapeId = 0;

    void Assign(const BasedSWFObject& Source) override;
    void ReadFromStream(BitsEngine& BE) override;
    void WriteTagBody(BitsEngine& BE) override;
    virtual void ReadExtraHeader(BitsEngine& BE) {}
    virtual void WriteExtraHeader(BitsEngine& BE) {}

protected:
    explicit SWFDefineShape(uint16_t Code, bool HasAlpha);
};

class SWFDefineShape3 : public SWFDefineShape {
public:
    SWFDefineShape3() : SWFDefineShape(TagDefineShape3, true) {}
    uint8_t MinVersion() const override { return 3; }

protected:
    using SWFDefineShape::SWFDefineShape;
};

class SWFDefineShape4 : public SWFDefineShape3 {
public:
    SWFDefineShape4() : SWFDefineShape3(TagDefineShape4, true) {}
    SWFRect EdgeBounds;
    bool UsesNonScalingStrokes = false;
    bool UsesScalingStrokes = false;
    uint8_t MinVersion() const override { return 8; }
    void Assign(const BasedSWFObject& Source) override;
    void ReadExtraHeader(BitsEngine& BE) override;
    void WriteExtraHeader(BitsEngine& BE) override;
};
