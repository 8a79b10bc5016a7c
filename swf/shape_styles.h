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

class TSWFFillStyle {
public:
    virtual ~TSWFFillStyle() = default;
    bool HasAlpha = false;  // colours go out as RGBA
    uint8_t FillStyleType = FillSolid;
    virtual void Assign(const TSWFFillStyle& Source);
    // Reads the fields after the type byte, which the array reader has taken already.
    virtual void ReadFromStream(TBitsEngine& BE) = 0;
    virtual void WriteToStream(TBitsEngine& BE) = 0;
};

class TSWFColorFill : public TSWFFillStyle {
public:
    TSWFColorFill();
    TSWFRGBA& Color() { return *color_; }
    const TSWFRGBA& Color() const { return *color_; }
    void Assign(const TSWFFillStyle& Source) override;
    void ReadFromStream(TBitsEngine& BE) override;
    void WriteToStream(TBitsEngine& BE) override;

private:
    std::unique_ptr<TSWFRGBA> color_;
};

class TSWFImageFill : public TSWFFillStyle {
public:
    TSWFImageFill();
    uint16_t BitmapId = 0;
    TSWFMatrix& BitmapMatrix() { return bitmapMatrix_; }
    const TSWFMatrix& BitmapMatrix() const { return bitmapMatrix_; }
    void Assign(const TSWFFillStyle& Source) override;
    void ReadFromStream(TBitsEngine& BE) override;
    void WriteToStream(TBitsEngine& BE) override;

private:
    TSWFMatrix bitmapMatrix_;
};

constexpr int MaxGradientRecords = 15;

class TSWFBaseGradientFill : public TSWFFillStyle {
public:
    TSWFBaseGradientFill();
    uint8_t GradientCount = 0;      // records in use, 0 to 15
    uint8_t InterpolationMode = 0;  // 0 to 3
    uint8_t SpreadMode = 0;         // 0 to 3
    // Slot colour (Index 1 to 15), made when missing.
    TSWFRGBA& GradientColor(int Index);
    uint8_t Ratio(int Index) const { return ratios_.at(size_t(Index - 1)); }
    void SetRatio(int Index, uint8_t Ratio) { ratios_.at(size_t(Index - 1)) = Ratio; }
    void Assign(const TSWFFillStyle& Source) override;

protected:
    void readGradient(TBitsEngine& BE);
    void writeGradient(TBitsEngine& BE);

private:
    std::array<std::unique_ptr<TSWFRGBA>, MaxGradientRecords> colors_;
    std::array<uint8_t, MaxGradientRecords> ratios_{};
};

class TSWFGradientFill : public TSWFBaseGradientFill {
public:
    TSWFMatrix& GradientMatrix() { return gradientMatrix_; }
    const TSWFMatrix& GradientMatrix() const { return gradientMatrix_; }
    void Assign(const TSWFFillStyle& Source) override;
    void ReadFromStream(TBitsEngine& BE) override;
    void WriteToStream(TBitsEngine& BE) override;

private:
    TSWFMatrix gradientMatrix_;
};

class TSWFFocalGradientFill : public TSWFGradientFill {
public:
    TSWFFocalGradientFill();
    int16_t FocalPoint = 0;  // focal ratio times 255, -255..255
    void SetFocalRatio(float Value);
    float GetFocalRatio() const;
    void Assign(const TSWFFillStyle& Source) override;
    void ReadFromStream(TBitsEngine& BE) override;
    void WriteToStream(TBitsEngine& BE) override;
};

// A new fill of that type (with FillStyleType set), nullptr for an unknown type.
TSWFFillStyle* CreateFillStyle(uint8_t FillType);

class TSWFLineStyle {
public:
    TSWFLineStyle();
    virtual ~TSWFLineStyle() = default;
    uint16_t Width = 0;  // twips
    TSWFRGBA& Color() { return *color_; }
    const TSWFRGBA& Color() const { return *color_; }
    virtual void Assign(const TSWFLineStyle& Source);
    virtual void ReadFromStream(TBitsEngine& BE);
    virtual void WriteToStream(TBitsEngine& BE);

private:
    std::unique_ptr<TSWFRGBA> color_;
};

class TSWFLineStyle2 : public TSWFLineStyle {
public:
    TSWFLineStyle2();
    bool HasFillFlag = false;
    uint8_t StartCapStyle = 0;  // 0 to 3
    uint8_t JoinStyle = 0;      // 0 to 3; 2 is a miter join
    bool NoClose = false;
    bool NoHScaleFlag = false;
    bool NoVScaleFlag = false;
    bool PixelHintingFlag = false;
    uint8_t EndCapStyle = 0;  // 0 to 3
    float MiterLimitFactor = 0;

    TSWFFillStyle* FillType() const { return fill_.get(); }
    // A negative type gives the current fill; otherwise a fill of that type (the current one
    // when it has it), with alpha; nullptr for an unknown type.
    TSWFFillStyle* GetFillStyle(int FillType);
    void Assign(const TSWFLineStyle& Source) override;
    void ReadFromStream(TBitsEngine& BE) override;
    void WriteToStream(TBitsEngine& BE) override;

private:
    std::unique_ptr<TSWFFillStyle> fill_;
};

constexpr uint8_t MiterJoin = 2;

// Style arrays: a count (one byte below 255, else 255 and a UI16), then the styles, each taking
// the holder's alpha choice first.
void WriteFillStyleArray(TBitsEngine& BE, const SwfList<TSWFFillStyle>& Styles, bool HasAlpha);
void WriteLineStyleArray(TBitsEngine& BE, const SwfList<TSWFLineStyle>& Styles, bool HasAlpha);
void ReadFillStyleArray(TBitsEngine& BE, SwfList<TSWFFillStyle>& Styles, bool HasAlpha);
void ReadLineStyleArray(TBitsEngine& BE, SwfList<TSWFLineStyle>& Styles, bool HasAlpha, bool LineStyle2);
void CopyFillStyles(const SwfList<TSWFFillStyle>& Source, SwfList<TSWFFillStyle>& Dest);
void CopyLineStyles(const SwfList<TSWFLineStyle>& Source, SwfList<TSWFLineStyle>& Dest);
