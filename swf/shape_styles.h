#pragma once
// Fill styles (solid, bitmap, gradients) and line styles of SWF shapes, and the style arrays
// that shape tags and style-change records carry.
#include "swf/bits_engine.h"
#include "swf/swf_list.h"
#include "swf/swf_values.h"

#include <array>
#include <memory>

enum : uint8_t {
    FillSolid = 0x00,
    FillLinearGradient = 0x10,
    FillRadialGradient = 0x12,
    FillFocalGradient = 0x13,
    FillRepeatingBitmap = 0x40,
    FillClippedBitmap = 0x41,
    FillRepeatingBitmapHard = 0x42,
    FillClippedBitmapHard = 0x43,
};

class SWFFillStyle {
public:
    virtual ~SWFFillStyle() = default;
    bool HasAlpha = false;  // colours go out as RGBA
    uint8_t FillStyleType = FillSolid;
    virtual void Assign(const SWFFillStyle& Source);
    // Reads the fields after the type byte, which the array reader has taken already.
    virtual void ReadFromStream(BitsEngine& BE) = 0;
    virtual void WriteToStream(BitsEngine& BE) = 0;
};

class SWFColorFill : public SWFFillStyle {
public:
    SWFColorFill();
    SWFRGBA& Color() { return *color_; }
    const SWFRGBA& Color() const { return *color_; }
    void Assign(const SWFFillStyle& Source) override;
    void ReadFromStream(BitsEngine& BE) override;
    void WriteToStream(BitsEngine& BE) override;

private:
    std::unique_ptr<SWFRGBA> color_;
};

class SWFImageFill : public SWFFillStyle {
public:
    SWFImageFill();
    uint16_t BitmapId = 0;
    SWFMatrix& BitmapMatrix() { return bitmapMatrix_; }
    const SWFMatrix& BitmapMatrix() const { return bitmapMatrix_; }
    void Assign(const SWFFillStyle& Source) override;
    void ReadFromStream(BitsEngine& BE) override;
    void WriteToStream(BitsEngine& BE) override;

private:
    SWFMatrix bitmapMatrix_;
};

constexpr int MaxGradientRecords = 15;

class SWFBaseGradientFill : public SWFFillStyle {
public:
    SWFBaseGradientFill();
    uint8_t GradientCount = 0;      // records in use, 0 to 15
    uint8_t InterpolationMode = 0;  // 0 to 3
    uint8_t SpreadMode = 0;         // 0 to 3
    // Slot colour (Index 1 to 15), made when missing.
    SWFRGBA& GradientColor(int Index);
    uint8_t Ratio(int Index) const { return ratios_.at(size_t(Index - 1)); }
    void SetRatio(int Index, uint8_t Ratio) { ratios_.at(size_t(Index - 1)) = Ratio; }
    void Assign(const SWFFillStyle& Source) override;

protected:
    void readGradient(BitsEngine& BE);
    void writeGradient(BitsEngine& BE);

private:
    std::array<std::unique_ptr<SWFRGBA>, MaxGradientRecords> colors_;
    std::array<uint8_t, MaxGradientRecords> ratios_{};
};

class SWFGradientFill : public SWFBaseGradientFill {
public:
    SWFMatrix& GradientMatrix() { return gradientMatrix_; }
    const SWFMatrix& GradientMatrix() const { return gradientMatrix_; }
    void Assign(const SWFFillStyle& Source) override;
    void ReadFromStream(BitsEngine& BE) override;
    void WriteToStream(BitsEngine& BE) override;

private:
    SWFMatrix gradientMatrix_;
};

class SWFFocalGradientFill : public SWFGradientFill {
public:
    SWFFocalGradientFill();
    int16_t FocalPoint = 0;  // focal ratio times 255, -255..255
    void SetFocalRatio(float Value);
    float GetFocalRatio() const;
    void Assign(const SWFFillStyle& Source) override;
    void ReadFromStream(BitsEngine& BE) override;
    void WriteToStream(BitsEngine& BE) override;
};

// A new fill of that type (with FillStyleType set), nullptr for an unknown type.
SWFFillStyle* CreateFillStyle(uint8_t FillType);

class SWFLineStyle {
public:
    SWFLineStyle();
    virtual ~SWFLineStyle() = default;
    uint16_t Width = 0;  // twips
    SWFRGBA& Color() { return *color_; }
    const SWFRGBA& Color() const { return *color_; }
    virtual void Assign(const SWFLineStyle& Source);
    virtual void ReadFromStream(BitsEngine& BE);
    virtual void WriteToStream(BitsEngine& BE);

private:
    std::unique_ptr<SWFRGBA> color_;
};

class SWFLineStyle2 : public SWFLineStyle {
public:
    SWFLineStyle2();
    bool HasFillFlag = false;
    uint8_t StartCapStyle = 0;  // 0 to 3
    uint8_t JoinStyle = 0;      // 0 to 3; 2 is a miter join
    bool NoClose = false;
    bool NoHScaleFlag = false;
    bool NoVScaleFlag = false;
    bool PixelHintingFlag = false;
    uint8_t EndCapStyle = 0;  // 0 to 3
    float MiterLimitFactor = 0;

    SWFFillStyle* FillType() const { return fill_.get(); }
    // A negative type gives the current fill; otherwise a fill of that type (the current one
    // when it has it), with alpha; nullptr for an unknown type.
    SWFFillStyle* GetFillStyle(int FillType);
    void Assign(const SWFLineStyle& Source) override;
    void ReadFromStream(BitsEngine& BE) override;
    void WriteToStream(BitsEngine& BE) override;

private:
    std::unique_ptr<SWFFillStyle> fill_;
};

constexpr uint8_t MiterJoin = 2;

// Style arrays: a count (one byte below 255, else 255 and a UI16), then the styles, each taking
// the holder's alpha choice first.
void WriteFillStyleArray(BitsEngine& BE, const SwfList<SWFFillStyle>& Styles, bool HasAlpha);
void WriteLineStyleArray(BitsEngine& BE, const SwfList<SWFLineStyle>& Styles, bool HasAlpha);
void ReadFillStyleArray(BitsEngine& BE, SwfList<SWFFillStyle>& Styles, bool HasAlpha);
void ReadLineStyleArray(BitsEngine& BE, SwfList<SWFLineStyle>& Styles, bool HasAlpha, bool LineStyle2);
void CopyFillStyles(const SwfList<SWFFillStyle>& Source, SwfList<SWFFillStyle>& Dest);
void CopyLineStyles(const SwfList<SWFLineStyle>& Source, SwfList<SWFLineStyle>& Dest);
