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
constexpr double FillCorrectionScale = 15.0 / 4096.0;  // 0.003662109375
constexpr double MaxFillScale = 16383;
constexpr double TwipsPerPicturePixel = 20;
constexpr int32_t TwipsPerPixel = 20;

double FittedScale(int32_t shapeTwips, int pictureSize, double correction)
{
    if (pictureSize <= 0)
        return MaxFillScale;
    const double scale = double(shapeTwips) / pictureSize + correction;
    return std::isfinite(scale) ? std::min(scale, MaxFillScale) : MaxFillScale;
}

}  // namespace

TFlashShape::TFlashShape(TFlashMovie* Movie) : TFlashVisualObject(Movie), edges_(&EdgeRecords, Movie) {}

void TFlashShape::SetBounds(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
{
    const int32_t f = CoordinateFactor();
    Bounds.SetRect(RectLTRB{Left * f, Top * f, Right * f, Bottom * f});
}

TSWFStyleChangeRecord* TFlashShape::LastStyleRecord() const
{
    for (int i = EdgeRecords.Count() - 1; i >= 0; --i)
        if (auto* record = dynamic_cast<TSWFStyleChangeRecord*>(EdgeRecords[i]))
            return record;
    return nullptr;
}

TSWFStyleChangeRecord* TFlashShape::styleTarget() const
{
    if (StyleOnLastRecord)
        return LastStyleRecord();
    return EdgeRecords.IsEmpty() ? nullptr : dynamic_cast<TSWFStyleChangeRecord*>(EdgeRecords.First());
}

void TFlashShape::selectStyle(uint16_t& selected, void (TSWFStyleChangeRecord::*select)(uint16_t), uint16_t Index)
{
    TSWFStyleChangeRecord* record = styleTarget();
    selected = record ? Index : 0;
    if (record)
        (record->*select)(Index);
}

void TFlashShape::SetFillStyle0(uint16_t Index)
{
    selectStyle(fillStyle0Index_, &TSWFStyleChangeRecord::SetFillStyle0, Index);
}

void TFlashShape::SetFillStyle1(uint16_t Index)
{
    selectStyle(fillStyle1Index_, &TSWFStyleChangeRecord::SetFillStyle1, Index);
}

void TFlashShape::SetLineStyle(uint16_t Index)
{
    selectStyle(lineStyleIndex_, &TSWFStyleChangeRecord::SetLineStyle, Index);
}

void TFlashShape::AddFillStyle(TSWFFillStyle* Fill)
{
    int index = FillStyleList.IndexOf(Fill);
    if (index < 0) {
        FillStyleList.Add(Fill);
        index = FillStyleList.Count() - 1;
    }
    SetFillStyle1(uint16_t(index + 1));
}

TSWFLineStyle* TFlashShape::AddLineStyle(TSWFLineStyle* Style)
{
    if (!Style)
        Style = new TSWFLineStyle();
    int index = LineStyleList.IndexOf(Style);
    if (index < 0) {
        LineStyleList.Add(Style);
        index = LineStyleList.Count() - 1;
    }
    SetLineStyle(uint16_t(index + 1));
    return Style;
}

TFlashLineStyle& TFlashShape::GetDashPattern()
{
    if (!dashPattern_)
        dashPattern_ = std::make_unique<TFlashLineStyle>();
    HasDashPattern = true;
    return *dashPattern_;
}

TSWFRGBA& TFlashShape::GetGapColor()
{
    if (!gapColor_)
        gapColor_ = std::make_unique<TSWFRGBA>(true);
    NoGapColor = false;
    return *gapColor_;
}

int32_t TFlashShape::Width(bool Scaled) const
{
    const int32_t f = CoordinateFactor();
    const int32_t width = Bounds.Xmax() / f - Bounds.Xmin() / f;
    return Scaled ? width * f : width;
}

int32_t TFlashShape::Height(bool Scaled) const
{
    const int32_t f = CoordinateFactor();
    const int32_t height = Bounds.Ymax() / f - Bounds.Ymin() / f;
    return Scaled ? height * f : height;
}

TSWFImageFill* TFlashShape::SetImageFill(TFlashImage* Image, int FillKind, double ScaleX, double ScaleY)
{
    auto* fill = new TSWFImageFill();
    fill->BitmapId = Image->GetCharacterId();
    const bool correct = Owner() && Owner()->CorrectImageFill();
    const int32_t offset = correct ? FillCorrectionOffset : 0;
    const double correction = correct ? FillCorrectionScale : 0.0;

    TSWFMatrix& matrix = fill->BitmapMatrix();
    matrix.SetTranslate(Bounds.Xmin() - offset, Bounds.Ymin() - offset);
    switch (FillKind) {
    case ImageFillFitted:
        fill->FillStyleType = FillClippedBitmap;
        matrix.SetScale(float(FittedScale(Width(true), Image->Width(), correction)),
                        float(FittedScale(Height(true), Image->Height(), correction)));
        break;
    case ImageFillRepeated:
        fill->FillStyleType = FillRepeatingBitmap;
        matrix.SetScale(float(ScaleX * TwipsPerPicturePixel), float(ScaleY * TwipsPerPicturePixel));
        break;
    default:
        fill->FillStyleType = FillClippedBitmap;
        matrix.SetScale(float(ScaleX * TwipsPerPicturePixel), float(ScaleY * TwipsPerPicturePixel));
        break;
    }
    AddFillStyle(fill);

    // A bitmap must be defined before the first shape that shows it.
    if (Owner()) {
        SwfList<TBasedSWFObject>& objects = Owner()->ObjectList();
        const int shapeIndex = objects.IndexOf(this);
        const int imageIndex = objects.IndexOf(Image);
        if (shapeIndex >= 0 && imageIndex > shapeIndex)
            objects.Move(imageIndex, shapeIndex);
    }
    return fill;
}

void TFlashShape::Assign(const TBasedSWFObject& Source)
{
    TFlashVisualObject::Assign(Source);
    const auto* s = dynamic_cast<const TFlashShape*>(&Source);
    if (!s)
        return;
    SetFillStyle0(s->fillStyle0Index_);
    SetFillStyle1(s->fillStyle1Index_);
    SetLineStyle(s->lineStyleIndex_);
    HasAlpha = s->HasAlpha;
}

void TFlashShape::WriteToStream(TBitsEngine& BE)
{
    uint16_t lineWidth = 0;
    for (const TSWFLineStyle* style : LineStyleList)
        lineWidth = std::max(lineWidth, style->Width);

    std::unique_ptr<TSWFDefineShape> tag;
    if (UseShape4) {
        auto shape4 = std::make_unique<TSWFDefineShape4>();
        for (const TSWFLineStyle* style : LineStyleList) {
            auto* copy = shape4->LineStyles.Add(new TSWFLineStyle2());
            if (dynamic_cast<const TSWFLineStyle2*>(style)) {
                copy->Assign(*style);
            } else {
                copy->Width = style->Width;
                copy->Color().Assign(style->Color());
            }
        }
        shape4->EdgeBounds.Assign(Bounds);
        tag = std::move(shape4);
    } else {
        tag = std::make_unique<TSWFDefineShape3>();
        tag->TagID = HasAlpha ? TagDefineShape3 : TagDefineShape2;
        tag->LineStyles.SetOwnsObjects(false);
        for (TSWFLineStyle* style : LineStyleList)
            tag->LineStyles.Add(style);
    }
    tag->ShapeId = GetCharacterId();
    tag->HasAlpha = HasAlpha;
    tag->FillStyles.SetOwnsObjects(false);
    for (TSWFFillStyle* fill : FillStyleList)
        tag->FillStyles.Add(fill);
    const int32_t half = lineWidth / 2;
    tag->ShapeBounds.SetRec(TSWFRectRec{Bounds.Xmin() - half, Bounds.Xmax() + half, Bounds.Ymin() - half,
                                        Bounds.Ymax() + half});
    // A dashed outline is written from cut copies of the records, with a line style of its
    // own for drawn gaps.
    std::unique_ptr<TSWFLineStyle> gapStyle;
    if (HasDashPattern && dashPattern_ && !LineStyleList.IsEmpty()) {
        uint16_t gapIndex = 0;
        if (!NoGapColor) {
            // The DefineShape4 tag owns its line styles; the others only borrow them.
            TSWFLineStyle* gap = nullptr;
            if (UseShape4) {
                gap = tag->LineStyles.Add(new TSWFLineStyle2());
            } else {
                gapStyle = std::make_unique<TSWFLineStyle>();
                gap = tag->LineStyles.Add(gapStyle.get());
            }
            gap->Width = lineWidth;
            gap->Color().Assign(GetGapColor());
            gapIndex = uint16_t(tag->LineStyles.Count());
        }
        std::vector<int32_t> dashes;
        for (int32_t pixels : dashPattern_->Dashes)
            dashes.push_back(pixels * TwipsPerPixel);
        DashRecords(EdgeRecords, tag->Records, dashes, gapIndex);
    } else {
        tag->Records.SetOwnsObjects(false);
        for (TSWFShapeRecord* record : EdgeRecords)
            tag->Records.Add(record);
    }
    tag->WriteToStream(BE);
}
