/*
 * Builds a shape character from its bounds in twips, a list of edge records, and fill and line
 * style lists that style-change records refer to by 1-based index. The style setters write the
 * chosen index onto the record picked by styleTarget and keep a copy of it for the getters and for
 * Assign. SetImageFill makes a bitmap fill whose matrix starts at the top-left corner of the
 * bounds, and it may reorder the movie's object list so the image comes before the shape.
 * WriteToStream builds a DefineShape2, DefineShape3 or DefineShape4 tag that borrows or copies the
 * styles. It writes the records as they are, or cuts them into dashes when a dash pattern is set.
 */
#include "swf/flash_shape.h"

#include "swf/flash_image.h"
#include "swf/flash_movie.h"
#include "swf/shape_tags.h"

#include <algorithm>
#include <cmath>

namespace {

// Bitmap fills drawn by older players are off by a quarter pixel and slightly small; the
// correction moves the picture and stretches it a little.
constexpr int32_t FillCorrectionOffset = 5;            // twips
// This is added to each fitted scale factor rather than multiplied into it.
constexpr double FillCorrectionScale = 15.0 / 4096.0;  // 0.003662109375
constexpr double MaxFillScale = 16383;
// A matrix scale of 20 maps one picture pixel onto 20 twips, which is one screen pixel, so ScaleX
// 1.5 becomes 30.
constexpr double TwipsPerPicturePixel = 20;
constexpr int32_t TwipsPerPixel = 20;

// Gives the scale that stretches pictureSize pixels over shapeTwips twips, plus the correction,
// capped at MaxFillScale. A picture with no size, or a result that is not finite, gives the cap.
// Example: 2000 twips over a 100-pixel picture gives 20, or 20.00366 with the correction.
double FittedScale(int32_t shapeTwips, int pictureSize, double correction)
{
    if (pictureSize <= 0)
        return MaxFillScale;
    const double scale = double(shapeTwips) / pictureSize + correction;
    return std::isfinite(scale) ? std::min(scale, MaxFillScale) : MaxFillScale;
}

}  // namespace

// edges_ works on this shape's EdgeRecords and on the movie; OwnerChanged hands it the new owner
// whenever the owner changes.
FlashShape::FlashShape(FlashMovie* Movie) : FlashVisualObject(Movie), edges_(&EdgeRecords, Movie) {}

void FlashShape::SetBounds(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
{
    // Example with a factor of 20: Left 10 becomes 200 twips.
    const int32_t f = CoordinateFactor();
    Bounds.SetRect(RectLTRB{Left * f, Top * f, Right * f, Bottom * f});
}

// The search runs backwards, so the newest style-change record is returned; the result is nullptr
// when the records hold none.
SWFStyleChangeRecord* FlashShape::LastStyleRecord() const
{
    for (int i = EdgeRecords.Count() - 1; i >= 0; --i)
        if (auto* record = dynamic_cast<SWFStyleChangeRecord*>(EdgeRecords[i]))
            return record;
    return nullptr;
}

SWFStyleChangeRecord* FlashShape::styleTarget() const
{
    // Without StyleOnLastRecord, the target is the first record, and only when that record is a
    // style-change record; a shape whose first record is an edge gets nullptr.
    if (StyleOnLastRecord)
        return LastStyleRecord();
    return EdgeRecords.IsEmpty() ? nullptr : dynamic_cast<SWFStyleChangeRecord*>(EdgeRecords.First());
}

void FlashShape::selectStyle(uint16_t& selected, void (SWFStyleChangeRecord::*select)(uint16_t), uint16_t Index)
{
    SWFStyleChangeRecord* record = styleTarget();
    // The index is kept only when a record took it, so the getters report 0 when there was no
    // target.
    selected = record ? Index : 0;
    if (record)
        (record->*select)(Index);
}

void FlashShape::SetFillStyle0(uint16_t Index)
{
    selectStyle(fillStyle0Index_, &SWFStyleChangeRecord::SetFillStyle0, Index);
}

void FlashShape::SetFillStyle1(uint16_t Index)
{
    selectStyle(fillStyle1Index_, &SWFStyleChangeRecord::SetFillStyle1, Index);
}

void FlashShape::SetLineStyle(uint16_t Index)
{
    selectStyle(lineStyleIndex_, &SWFStyleChangeRecord::SetLineStyle, Index);
}

void FlashShape::AddFillStyle(SWFFillStyle* Fill)
{
    // A fill that is already in the list is not added again; its position is reused.
    int index = FillStyleList.IndexOf(Fill);
    if (index < 0) {
        FillStyleList.Add(Fill);
        index = FillStyleList.Count() - 1;
    }
    // Style indices in records are 1-based, with 0 meaning none, so list position 0 becomes index
    // 1.
    SetFillStyle1(uint16_t(index + 1));
}

SWFLineStyle* FlashShape::AddLineStyle(SWFLineStyle* Style)
{
    // The returned pointer lets a caller adjust the default style after it has been chosen.
    if (!Style)
        Style = new SWFLineStyle();
    int index = LineStyleList.IndexOf(Style);
    if (index < 0) {
        LineStyleList.Add(Style);
        index = LineStyleList.Count() - 1;
    }
    SetLineStyle(uint16_t(index + 1));
    return Style;
}

FlashLineStyle& FlashShape::GetDashPattern()
{
    // HasDashPattern is set on every call, so merely reading the pattern turns dashing on.
    if (!dashPattern_)
        dashPattern_ = std::make_unique<FlashLineStyle>();
    HasDashPattern = true;
    return *dashPattern_;
}

SWFRGBA& FlashShape::GetGapColor()
{
    // NoGapColor is cleared on every call, so even reading the colour makes the gaps drawn.
    if (!gapColor_)
        gapColor_ = std::make_unique<SWFRGBA>(true);
    NoGapColor = false;
    return *gapColor_;
}

int32_t FlashShape::Width(bool Scaled) const
{
    const int32_t f = CoordinateFactor();
    // Each edge is divided by the factor before subtracting, so truncation happens per edge.
    // Example with factor 20: Xmin 10 and Xmax 415 give 0 and 20, so the width is 20, and 400 when
    // scaled rather than 405.
    const int32_t width = Bounds.Xmax() / f - Bounds.Xmin() / f;
    return Scaled ? width * f : width;
}

int32_t FlashShape::Height(bool Scaled) const
{
    const int32_t f = CoordinateFactor();
    // Uses the same per-edge truncation as Width.
    const int32_t height = Bounds.Ymax() / f - Bounds.Ymin() / f;
    return Scaled ? height * f : height;
}

SWFImageFill* FlashShape::SetImageFill(FlashImage* Image, int FillKind, double ScaleX, double ScaleY)
{
    auto* fill = new SWFImageFill();
    fill->BitmapId = Image->GetCharacterId();
    // The correction applies only when the shape has an owner that asks for it.
    const bool correct = Owner() && Owner()->CorrectImageFill();
    const int32_t offset = correct ? FillCorrectionOffset : 0;
    const double correction = correct ? FillCorrectionScale : 0.0;

    SWFMatrix& matrix = fill->BitmapMatrix();
    // Puts the picture's origin at the top-left corner of the bounds, 5 twips further up and left
    // when correcting.
    matrix.SetTranslate(Bounds.Xmin() - offset, Bounds.Ymin() - offset);
    switch (FillKind) {
    case ImageFillFitted:
        fill->FillStyleType = FillClippedBitmap;
        // Width(true) and Height(true) are in twips, so a 2000-twip shape over a 100-pixel picture
        // gets scale 20, which fits the picture exactly.
        matrix.SetScale(float(FittedScale(Width(true), Image->Width(), correction)),
                        float(FittedScale(Height(true), Image->Height(), correction)));
        break;
    case ImageFillRepeated:
        fill->FillStyleType = FillRepeatingBitmap;
        matrix.SetScale(float(ScaleX * TwipsPerPicturePixel), float(ScaleY * TwipsPerPicturePixel));
        break;
    // The clipped kind and any unknown kind use the given scales on a clipped fill.
    default:
        fill->FillStyleType = FillClippedBitmap;
        matrix.SetScale(float(ScaleX * TwipsPerPicturePixel), float(ScaleY * TwipsPerPicturePixel));
        break;
    }
    // Also makes the fill fill style 1 on the style target.
    AddFillStyle(fill);

    // A bitmap must be defined before the first shape that shows it.
    if (Owner()) {
        SwfList<BasedSWFObject>& objects = Owner()->ObjectList();
        const int shapeIndex = objects.IndexOf(this);
        const int imageIndex = objects.IndexOf(Image);
        // The image is moved only when both objects are in the list and the image stands after the
        // shape.
        if (shapeIndex >= 0 && imageIndex > shapeIndex)
            objects.Move(imageIndex, shapeIndex);
    }
    return fill;
}

void FlashShape::Assign(const BasedSWFObject& Source)
{
    FlashVisualObject::Assign(Source);
    const auto* s = dynamic_cast<const FlashShape*>(&Source);
    if (!s)
        return;
    // The indices go through the setters so they are written onto this shape's own style target;
    // with no target they stay 0.
    SetFillStyle0(s->fillStyle0Index_);
    SetFillStyle1(s->fillStyle1Index_);
    SetLineStyle(s->lineStyleIndex_);
    HasAlpha = s->HasAlpha;
}

void FlashShape::WriteToStream(BitsEngine& BE)
{
    // The widest line style widens the written ShapeBounds by half its width on each side, because
    // a stroke reaches half its width past the edge. Example: a width of 40 adds 20 twips on every
    // side.
    uint16_t lineWidth = 0;
    for (const SWFLineStyle* style : LineStyleList)
        lineWidth = std::max(lineWidth, style->Width);

    std::unique_ptr<SWFDefineShape> tag;
    // DefineShape4 needs LineStyle2 entries, so each style is copied into one the tag owns. A
    // LineStyle2 is copied whole; an older style is copied by width and colour only.
    if (UseShape4) {
        auto shape4 = std::make_unique<SWFDefineShape4>();
        for (const SWFLineStyle* style : LineStyleList) {
            auto* copy = shape4->LineStyles.Add(new SWFLineStyle2());
            if (dynamic_cast<const SWFLineStyle2*>(style)) {
                copy->Assign(*style);
            } else {
                copy->Width = style->Width;
                copy->Color().Assign(style->Color());
            }
        }
        shape4->EdgeBounds.Assign(Bounds);
        tag = std::move(shape4);
    } else {
        tag = std::make_unique<SWFDefineShape3>();
        // Without alpha the DefineShape2 tag id is written, which matches MinVersion: 3 with alpha
        // and 2 without.
        tag->TagID = HasAlpha ? TagDefineShape3 : TagDefineShape2;
        // The tag only borrows the shape's styles and must not delete them.
        tag->LineStyles.SetOwnsObjects(false);
        for (SWFLineStyle* style : LineStyleList)
            tag->LineStyles.Add(style);
    }
    tag->ShapeId = GetCharacterId();
    tag->HasAlpha = HasAlpha;
    tag->FillStyles.SetOwnsObjects(false);
    for (SWFFillStyle* fill : FillStyleList)
        tag->FillStyles.Add(fill);
    const int32_t half = lineWidth / 2;
    tag->ShapeBounds.SetRec(SWFRectRec{Bounds.Xmin() - half, Bounds.Xmax() + half, Bounds.Ymin() - half,
                                        Bounds.Ymax() + half});
    // A dashed outline is written from cut copies of the records, with a line style of its
    // own for drawn gaps.
    std::unique_ptr<SWFLineStyle> gapStyle;
    // Dashing needs a pattern and at least one line style; otherwise the records are written as
    // they are.
    if (HasDashPattern && dashPattern_ && !LineStyleList.IsEmpty()) {
        // A gapIndex of 0 makes the gaps plain moves. Otherwise it is the 1-based index of the
        // appended gap style, which is last in the tag's list.
        uint16_t gapIndex = 0;
        if (!NoGapColor) {
            // The DefineShape4 tag owns its line styles; the others only borrow them.
            SWFLineStyle* gap = nullptr;
            if (UseShape4) {
                gap = tag->LineStyles.Add(new SWFLineStyle2());
            } else {
                // gapStyle keeps the borrowed gap style alive until the tag has been written,
                // since the tag will not delete it.
                gapStyle = std::make_unique<SWFLineStyle>();
                gap = tag->LineStyles.Add(gapStyle.get());
            }
            // Gaps are drawn as wide as the widest line style.
            gap->Width = lineWidth;
            gap->Color().Assign(GetGapColor());
            gapIndex = uint16_t(tag->LineStyles.Count());
        }
        std::vector<int32_t> dashes;
        // Dash lengths come in pixels and are cut in twips, so 3 becomes 60.
        for (int32_t pixels : dashPattern_->Dashes)
            dashes.push_back(pixels * TwipsPerPixel);
        DashRecords(EdgeRecords, tag->Records, dashes, gapIndex);
    } else {
        // The records are borrowed in the same way as the styles.
        tag->Records.SetOwnsObjects(false);
        for (SWFShapeRecord* record : EdgeRecords)
            tag->Records.Add(record);
    }
    tag->WriteToStream(BE);
}
