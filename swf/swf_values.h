#pragma once
// The small value objects SWF tags are made of: rectangle, colours with and without alpha,
// colour transform and matrix. They clamp and order their values instead of failing.
#include "swf/swf_records.h"

class SWFRect {
public:
    int32_t Xmin() const { return xmin_; }
    int32_t Xmax() const { return xmax_; }
    int32_t Ymin() const { return ymin_; }
    int32_t Ymax() const { return ymax_; }
    void SetXmin(int32_t v);
    void SetXmax(int32_t v);
    void SetYmin(int32_t v);
    void SetYmax(int32_t v);

    void SetRect(const RectLTRB& R);
    void SetRec(const SWFRectRec& R);
    SWFRectRec GetRec() const;
    RectLTRB GetRect() const;
    void Assign(const SWFRect& Source);
    // Swaps a pair whose maximum lies below its minimum.
    void Normalize(bool X = true, bool Y = true);

private:
    int32_t xmax_ = 0;
    int32_t xmin_ = 0;
    int32_t ymax_ = 0;
    int32_t ymin_ = 0;
};

class SWFRGB {
public:
    virtual ~SWFRGB() = default;
    uint8_t B = 0;
    uint8_t G = 0;
    uint8_t R = 0;
    // From a colour value 0x00BBGGRR.
    virtual void SetRGB(uint32_t Color);
    virtual void Assign(const SWFRGB& Source);
    SWFRGBRec GetRGB() const { return MakeSWFRGB(R, G, B); }
};

class SWFRGBA : public SWFRGB {
public:
    explicit SWFRGBA(bool HasAlpha = false);
    uint8_t A() const { return a_; }
    bool HasAlpha() const { return hasAlpha_; }
    void SetRGB(uint32_t Color) override;
    void Assign(const SWFRGB& Source) override;
    // Without alpha the colour is opaque.
    void SetHasAlpha(bool Value);
    // A value other than 255 turns alpha on.
    void SetA(uint8_t Value);
    void SetRGBA(uint32_t Value);
    uint32_t GetRGBA() const;

private:
    uint8_t a_ = 255;
    bool hasAlpha_ = false;
};

class SWFColorTransform {
public:
    int32_t AddA = 0, AddB = 0, AddG = 0, AddR = 0;  // -255..255
    bool HasAdd = false;
    bool HasAlpha = false;
    bool HasMult = false;
    int32_t MultA = 0, MultB = 0, MultG = 0, MultR = 0;  // 0..256, 256 = 1.0

    void SetAddR(int32_t Value);
    void SetAddG(int32_t Value);
    void SetAddB(int32_t Value);
    void SetAddA(int32_t Value);
    void SetMultR(int32_t Value);
    void SetMultG(int32_t Value);
    void SetMultB(int32_t Value);
    void SetMultA(int32_t Value);
    SWFColorTransformRec GetRec() const;
    void SetRec(const SWFColorTransformRec& R);
    void Assign(const SWFColorTransform& Source);
};

class SWFMatrix {
public:
    bool HasScale = false;
    bool HasRotate = false;
    int32_t ScaleX = 0, ScaleY = 0;            // 16.16
    int32_t RotateSkew1 = 0, RotateSkew0 = 0;  // 16.16
    int32_t TranslateX = 0, TranslateY = 0;    // twips

    void SetScaleX(float Value);
    void SetScaleY(float Value);
    void SetScale(float ScaleX, float ScaleY);
    void SetTranslate(int32_t X, int32_t Y);
    SWFMatrixRec GetRec() const;
    void SetRec(const SWFMatrixRec& R);
    void Assign(const SWFMatrix& Source);
};
