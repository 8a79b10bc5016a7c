#pragma once
// A shape character of the movie: bounds, outline records, fill and line styles; written as
// DefineShape2, DefineShape3 or DefineShape4.
#include "swf/flash_dash.h"
#include "swf/flash_edges.h"
#include "swf/flash_object.h"
#include "swf/shape_records.h"
#include "swf/shape_styles.h"

#include <memory>

class FlashImage;

// How a picture fills a shape.
enum FlashImageFillKind : int {
    ImageFillClipped = 0,   // one picture pixel per ScaleX x ScaleY screen pixels, clipped
    ImageFillFitted = 1,    // the picture stretched over the shape's bounds
    ImageFillRepeated = 2,  // tiled at ScaleX x ScaleY
};

class FlashShape : public FlashVisualObject {
public:
    explicit FlashShape(FlashMovie* Movie);

    SwfList<SWFShapeRecord> EdgeRecords;
    SWFRect Bounds;  // twips
    SwfList<SWFFillStyle> FillStyleList;
    SwfList<SWFLineStyle> LineStyleList;
    // Gaps of a dashed outline are left out (moves) rather than drawn in the gap colour.
    bool NoGapColor = true;
    bool HasDashPattern = false;
    bool StyleOnLastRecord = false;
    bool HasAlpha = false;
    bool UseShape4 = false;

    FlashEdges& Edges() { return edges_; }
    uint16_t FillStyle0Index() const { return fillStyle0Index_; }
    uint16_t FillStyle1Index() const { return fillStyle1Index_; }
    uint16_t LineStyleIndex() const { return lineStyleIndex_; }

    // The rectangle times the coordinate factor, corners ordered.
    void SetBounds(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
    // Appends Fill (owned from then on) unless present and makes it fill style 1.
    void AddFillStyle(SWFFillStyle* Fill);
    // A default line style when Style is nullptr; appended unless present; made the line style.
    SWFLineStyle* AddLineStyle(SWFLineStyle* Style = nullptr);
    void SetFillStyle0(uint16_t Index);
    void SetFillStyle1(uint16_t Index);
    void SetLineStyle(uint16_t Index);
    // Fills the shape with Image (see FlashImageFillKind); the image is moved before the shape
    // in the movie when it stands after it. Returns the fill.
    SWFImageFill* SetImageFill(FlashImage* Image, int FillKind, double ScaleX, double ScaleY);
    // In the movie's coordinates, or in twips when Scaled.
    int32_t Width(bool Scaled) const;
    int32_t Height(bool Scaled) const;
    SWFStyleChangeRecord* LastStyleRecord() const;
    // The dash pattern of the outline, made on first use; sets HasDashPattern.
    FlashLineStyle& GetDashPattern();
    // The colour the gaps of a dashed outline are drawn in, made on first use; clears
    // NoGapColor.
    SWFRGBA& GetGapColor();

    void Assign(const BasedSWFObject& Source) override;
    uint8_t MinVersion() const override { return HasAlpha ? 3 : 2; }
    void WriteToStream(BitsEngine& BE) override;

protected:
    void OwnerChanged() override { edges_.SetMovie(Owner()); }

private:
    SWFStyleChangeRecord* styleTarget() const;
    // Sets the style index on the style target; the index kept is 0 when there is none.
    void selectStyle(uint16_t& selected, void (SWFStyleChangeRecord::*select)(uint16_t), uint16_t Index);

    FlashEdges edges_;
    std::unique_ptr<FlashLineStyle> dashPattern_;
    std::unique_ptr<SWFRGBA> gapColor_;
    uint16_t fillStyle0Index_ = 0;
    uint16_t fillStyle1Index_ = 0;
    uint16_t lineStyleIndex_ = 0;
};
