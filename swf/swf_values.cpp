#include "swf/swf_values.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int32_t MaxAddTerm = 255;
constexpr int32_t MaxMultTerm = 256;

int32_t ClampAdd(int32_t v)
{
    return std::clamp(v, -MaxAddTerm, MaxAddTerm);
}

int32_t ClampMult(int32_t v)
{
    return std::clamp(v, 0, MaxMultTerm);
}

}  // namespace

// --- TSWFRect ---

void TSWFRect::Normalize(bool X, bool Y)
{
    if (X && xmax_ < xmin_)
        std::swap(xmax_, xmin_);
    if (Y && ymax_ < ymin_)
        std::swap(ymax_, ymin_);
}

void TSWFRect::SetXmin(int32_t v)
{
    xmin_ = v;
    Normalize(true, false);
}

void TSWFRect::SetXmax(int32_t v)
{
    xmax_ = v;
    Normalize(true, false);
}

void TSWFRect::SetYmin(int32_t v)
{
    ymin_ = v;
    Normalize(false, true);
}

void TSWFRect::SetYmax(int32_t v)
{
    ymax_ = v;
    Normalize(false, true);
}

void TSWFRect::SetRect(const RectLTRB& R)
{
    xmin_ = R.Left;
    ymin_ = R.Top;
    xmax_ = R.Right;
    ymax_ = R.Bottom;
    Normalize();
}

void TSWFRect::SetRec(const TSWFRectRec& R)
{
    xmin_ = R.Xmin;
    xmax_ = R.Xmax;
    ymin_ = R.Ymin;
    ymax_ = R.Ymax;
    Normalize();
}

TSWFRectRec TSWFRect::GetRec() const
{
    return TSWFRectRec{xmin_, xmax_, ymin_, ymax_};
}

RectLTRB TSWFRect::GetRect() const
{
    return RectLTRB{xmin_, ymin_, xmax_, ymax_};
}

void TSWFRect::Assign(const TSWFRect& Source)
{
    xmin_ = Source.xmin_;
    xmax_ = Source.xmax_;
    ymin_ = Source.ymin_;
    ymax_ = Source.ymax_;
}

// --- colours ---

void TSWFRGB::SetRGB(uint32_t Color)
{
    const TSWFRGBRec rgb = SWFRGB(Color);
    R = rgb.R;
    G = rgb.G;
    B = rgb.B;
}

void TSWFRGB::Assign(const TSWFRGB& Source)
{
    R = Source.R;
    G = Source.G;
    B = Source.B;
}

TSWFRGBA::TSWFRGBA(bool HasAlpha)
{
    SetHasAlpha(HasAlpha);
    if (HasAlpha)
        a_ = 0;
}

void TSWFRGBA::SetRGB(uint32_t Color)
{
    TSWFRGB::SetRGB(Color);
    a_ = 255;
}

void TSWFRGBA::Assign(const TSWFRGB& Source)
{
    if (const auto* rgba = dynamic_cast<const TSWFRGBA*>(&Source)) {
        SetRGBA(rgba->GetRGBA());
        return;
    }
    TSWFRGB::Assign(Source);
    a_ = 255;
}

void TSWFRGBA::SetHasAlpha(bool Value)
{
    hasAlpha_ = Value;
    if (!Value)
        a_ = 255;
}

void TSWFRGBA::SetA(uint8_t Value)
{
    a_ = Value;
    if (Value != 255)
        hasAlpha_ = true;
}

void TSWFRGBA::SetRGBA(uint32_t Value)
{
    TSWFRGB::SetRGB(Value);
    SetA(uint8_t(Value >> 24));
}

uint32_t TSWFRGBA::GetRGBA() const
{
    return SWFRGBA(R, G, B, a_);
}

// --- TSWFColorTransform ---

void TSWFColorTransform::SetAddR(int32_t Value) { AddR = ClampAdd(Value); HasAdd = true; }
void TSWFColorTransform::SetAddG(int32_t Value) { AddG = ClampAdd(Value); HasAdd = true; }
void TSWFColorTransform::SetAddB(int32_t Value) { AddB = ClampAdd(Value); HasAdd = true; }
void TSWFColorTransform::SetAddA(int32_t Value) { AddA = ClampAdd(Value); HasAdd = true; HasAlpha = true; }
void TSWFColorTransform::SetMultR(int32_t Value) { MultR = ClampMult(Value); HasMult = true; }
void TSWFColorTransform::SetMultG(int32_t Value) { MultG = ClampMult(Value); HasMult = true; }
void TSWFColorTransform::SetMultB(int32_t Value) { MultB = ClampMult(Value); HasMult = true; }
void TSWFColorTransform::SetMultA(int32_t Value) { MultA = ClampMult(Value); HasMult = true; HasAlpha = true; }

TSWFColorTransformRec TSWFColorTransform::GetRec() const
{
    TSWFColorTransformRec r;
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

void TSWFColorTransform::SetRec(const TSWFColorTransformRec& R)
{
    HasAlpha = R.HasAlpha;
    if (R.HasAddTerms) {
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

void TSWFColorTransform::Assign(const TSWFColorTransform& Source)
{
    SetRec(Source.GetRec());
}

// --- TSWFMatrix ---

void TSWFMatrix::SetScaleX(float Value)
{
    ScaleX = SingleToFixed(Value);
    HasScale = true;
}

void TSWFMatrix::SetScaleY(float Value)
{
    ScaleY = SingleToFixed(Value);
    HasScale = true;
}

void TSWFMatrix::SetScale(float X, float Y)
{
    SetScaleX(X);
    SetScaleY(Y);
}

void TSWFMatrix::SetTranslate(int32_t X, int32_t Y)
{
    TranslateX = X;
    TranslateY = Y;
}

TSWFMatrixRec TSWFMatrix::GetRec() const
{
    return SWFMatrix(HasScale, HasRotate, ScaleX, ScaleY, RotateSkew1, RotateSkew0, TranslateX, TranslateY);
}

void TSWFMatrix::SetRec(const TSWFMatrixRec& R)
{
    HasScale = R.HasScale;
    HasRotate = R.HasRotate;
    ScaleX = R.ScaleX;
    ScaleY = R.ScaleY;
    RotateSkew1 = R.RotateSkew1;
    RotateSkew0 = R.RotateSkew0;
    TranslateX = R.TranslateX;
    TranslateY = R.TranslateY;
}

void TSWFMatrix::Assign(const TSWFMatrix& Source)
{
    SetRec(Source.GetRec());
}
