/*
 * Small value objects that correct their input rather than reject it. SWFRect swaps its bounds so
 * that min never exceeds max after any setter. SWFRGBA tracks whether alpha is in use: it turns
 * alpha on for any value other than 255 and forces 255 when alpha is off. SWFColorTransform clamps
 * its terms and flags which groups and which alpha terms are present. SWFMatrix holds scale and
 * skew in 16.16 and converts to and from the record form. The Assign of the transform and matrix
 * goes through that record form.
 */
#include "swf/swf_values.h"

#include <algorithm>
#include <utility>

namespace {

// Add terms are clamped to -255..255 and multiply terms to 0..256, where 256 means 1.0.
constexpr int32_t MaxAddTerm = 255;
constexpr int32_t MaxMultTerm = 256;

int32_t ClampAdd(int32_t v)
{
    // For example, 300 becomes 255 and -400 becomes -255.
    return std::clamp(v, -MaxAddTerm, MaxAddTerm);
}

int32_t ClampMult(int32_t v)
{
    return std::clamp(v, 0, MaxMultTerm);
}

}  // namespace

// --- SWFRect ---

void SWFRect::Normalize(bool X, bool Y)
{
    // Because a setter normalises straight away, SetXmin(50) with xmax 10 leaves xmin 10 and xmax
    // 50.
    if (X && xmax_ < xmin_)
        std::swap(xmax_, xmin_);
    if (Y && ymax_ < ymin_)
        std::swap(ymax_, ymin_);
}

void SWFRect::SetXmin(int32_t v)
{
    xmin_ = v;
    Normalize(true, false);
}

void SWFRect::SetXmax(int32_t v)
{
    xmax_ = v;
    Normalize(true, false);
}

void SWFRect::SetYmin(int32_t v)
{
    ymin_ = v;
    Normalize(false, true);
}

void SWFRect::SetYmax(int32_t v)
{
    ymax_ = v;
    Normalize(false, true);
}

void SWFRect::SetRect(const RectLTRB& R)
{
    // Top maps to ymin and Bottom to ymax, before ordering.
    xmin_ = R.Left;
    ymin_ = R.Top;
    xmax_ = R.Right;
    ymax_ = R.Bottom;
    Normalize();
}

void SWFRect::SetRec(const SWFRectRec& R)
{
    xmin_ = R.Xmin;
    xmax_ = R.Xmax;
    ymin_ = R.Ymin;
    ymax_ = R.Ymax;
    Normalize();
}

SWFRectRec SWFRect::GetRec() const
{
    return SWFRectRec{xmin_, xmax_, ymin_, ymax_};
}

RectLTRB SWFRect::GetRect() const
{
    return RectLTRB{xmin_, ymin_, xmax_, ymax_};
}

void SWFRect::Assign(const SWFRect& Source)
{
    // Copies as they are. The source keeps its own order.
    xmin_ = Source.xmin_;
    xmax_ = Source.xmax_;
    ymin_ = Source.ymin_;
    ymax_ = Source.ymax_;
}

// --- colours ---

void SWFRGB::SetRGB(uint32_t Color)
{
    const SWFRGBRec rgb = MakeSWFRGB(Color);
    R = rgb.R;
    G = rgb.G;
    B = rgb.B;
}

void SWFRGB::Assign(const SWFRGB& Source)
{
    R = Source.R;
    G = Source.G;
    B = Source.B;
}

SWFRGBA::SWFRGBA(bool HasAlpha)
{
    // SWFRGBA(true) starts fully transparent (alpha 0). SWFRGBA(false) starts opaque through
    // SetHasAlpha.
    SetHasAlpha(HasAlpha);
    if (HasAlpha)
        a_ = 0;
}

void SWFRGBA::SetRGB(uint32_t Color)
{
    SWFRGB::SetRGB(Color);
    // Makes the colour opaque but leaves the alpha flag unchanged.
    a_ = 255;
}

void SWFRGBA::Assign(const SWFRGB& Source)
{
    // From another SWFRGBA, all four channels are copied through SetRGBA. A source alpha of 255
    // does not clear the alpha flag. From a plain SWFRGB, the colour becomes opaque.
    if (const auto* rgba = dynamic_cast<const SWFRGBA*>(&Source)) {
        SetRGBA(rgba->GetRGBA());
        return;
    }
    SWFRGB::Assign(Source);
    a_ = 255;
}

void SWFRGBA::SetHasAlpha(bool Value)
{
    hasAlpha_ = Value;
    // Turning alpha on keeps the current value.
    if (!Value)
        a_ = 255;
}

void SWFRGBA::SetA(uint8_t Value)
{
    a_ = Value;
    // Setting 255 never turns alpha off.
    if (Value != 255)
        hasAlpha_ = true;
}

void SWFRGBA::SetRGBA(uint32_t Value)
{
    SWFRGB::SetRGB(Value);
    // The alpha is the top byte, matching the MakeSWFRGBA layout.
    SetA(uint8_t(Value >> 24));
}

uint32_t SWFRGBA::GetRGBA() const
{
    return MakeSWFRGBA(R, G, B, a_);
}

// --- SWFColorTransform ---

void SWFColorTransform::SetAddR(int32_t Value) { AddR = ClampAdd(Value); HasAdd = true; }
void SWFColorTransform::SetAddG(int32_t Value) { AddG = ClampAdd(Value); HasAdd = true; }
void SWFColorTransform::SetAddB(int32_t Value) { AddB = ClampAdd(Value); HasAdd = true; }
// Setting either alpha term also sets HasAlpha.
void SWFColorTransform::SetAddA(int32_t Value) { AddA = ClampAdd(Value); HasAdd = true; HasAlpha = true; }
void SWFColorTransform::SetMultR(int32_t Value) { MultR = ClampMult(Value); HasMult = true; }
void SWFColorTransform::SetMultG(int32_t Value) { MultG = ClampMult(Value); HasMult = true; }
void SWFColorTransform::SetMultB(int32_t Value) { MultB = ClampMult(Value); HasMult = true; }
void SWFColorTransform::SetMultA(int32_t Value) { MultA = ClampMult(Value); HasMult = true; HasAlpha = true; }

SWFColorTransformRec SWFColorTransform::GetRec() const
{
    // Groups that are not flagged stay 0 in the record. Alpha terms are copied only when HasAlpha
    // is set.
    SWFColorTransformRec r;
    r.HasAlpha = HasAlpha;
    r.HasAddTerms = HasAdd;
    if (HasAdd) {
        r.RedAddTerm = int16_t(AddR);
        r.GreenAddTerm = int16_t(AddG);
        r.BlueAddTerm = int16_t(AddB);
        if (HasAlpha)
            r.AlphaAddTerm = int16_t(AddA);
    }
    r.HasMultTerms = HasMult;
    if (HasMult) {
        r.RedMultTerm = int16_t(MultR);
        r.GreenMultTerm = int16_t(MultG);
        r.BlueMultTerm = int16_t(MultB);
        if (HasAlpha)
            r.AlphaMultTerm = int16_t(MultA);
    }
    return r;
}

void SWFColorTransform::SetRec(const SWFColorTransformRec& R)
{
    HasAlpha = R.HasAlpha;
    if (R.HasAddTerms) {
        // The values go through the clamping setters. For example, an add term of 300 becomes 255.
        SetAddR(R.RedAddTerm);
        SetAddG(R.GreenAddTerm);
        SetAddB(R.BlueAddTerm);
        if (R.HasAlpha)
            SetAddA(R.AlphaAddTerm);
    } else {
        HasAdd = false;
    }
    if (R.HasMultTerms) {
        SetMultR(R.RedMultTerm);
        SetMultG(R.GreenMultTerm);
        SetMultB(R.BlueMultTerm);
        if (R.HasAlpha)
            SetMultA(R.AlphaMultTerm);
    } else {
        HasMult = false;
    }
}

void SWFColorTransform::Assign(const SWFColorTransform& Source)
{
    // Because this goes through GetRec and SetRec, the clamping and the HasAlpha rule apply to the
    // copy.
    SetRec(Source.GetRec());
}

// --- SWFMatrix ---

void SWFMatrix::SetScaleX(float Value)
{
    // For example, 1.5 becomes 98304. Setting one scale turns HasScale on, while the other keeps
    // what it holds, which is 0 on a new matrix.
    ScaleX = SingleToFixed(Value);
    HasScale = true;
}

void SWFMatrix::SetScaleY(float Value)
{
    ScaleY = SingleToFixed(Value);
    HasScale = true;
}

void SWFMatrix::SetScale(float X, float Y)
{
    SetScaleX(X);
    SetScaleY(Y);
}

void SWFMatrix::SetTranslate(int32_t X, int32_t Y)
{
    // Translation has no flag and is in twips.
    TranslateX = X;
    TranslateY = Y;
}

SWFMatrixRec SWFMatrix::GetRec() const
{
    return MakeSWFMatrix(HasScale, HasRotate, ScaleX, ScaleY, RotateSkew1, RotateSkew0, TranslateX, TranslateY);
}

void SWFMatrix::SetRec(const SWFMatrixRec& R)
{
    // Copies every field as it is, with no clamping.
    HasScale = R.HasScale;
    HasRotate = R.HasRotate;
    ScaleX = R.ScaleX;
    ScaleY = R.ScaleY;
    RotateSkew1 = R.RotateSkew1;
    RotateSkew0 = R.RotateSkew0;
    TranslateX = R.TranslateX;
    TranslateY = R.TranslateY;
}

void SWFMatrix::Assign(const SWFMatrix& Source)
{
    SetRec(Source.GetRec());
}
