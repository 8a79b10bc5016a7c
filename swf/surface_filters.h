#pragma once
// Surface filters of placements and button records (drop shadow, blur, glow, bevel, gradient
// glow and bevel, convolution, colour matrix) and the owning list that writes them.
#include "swf/bits_engine.h"
#include "swf/swf_list.h"
#include "swf/swf_values.h"

#include <array>
#include <memory>
#include <vector>

enum : uint8_t {
    FilterDropShadow = 0,
    FilterBlur = 1,
    FilterGlow = 2,
    FilterBevel = 3,
    FilterGradientGlow = 4,
    FilterConvolution = 5,
    FilterColorMatrix = 6,
    FilterGradientBevel = 7,
};

class TSWFFilter {
public:
    explicit TSWFFilter(uint8_t FilterId) : FilterId(FilterId) {}
    virtual ~TSWFFilter() = default;
    TSWFFilter(const TSWFFilter&) = delete;
    TSWFFilter& operator=(const TSWFFilter&) = delete;

    uint8_t FilterId;
    virtual void Assign(const TSWFFilter& Source) {}
    // Reads the fields after the id byte, which the list reader has taken already.
    virtual void ReadFromStream(TBitsEngine& BE) = 0;
    // Writes the id byte and the fields.
    virtual void WriteToStream(TBitsEngine& BE) = 0;
};

// The shared part of the shadow, glow and bevel filters: blur, optional angle and distance,
// strength and the flag byte (with the on-top flag and four bits of passes, or five bits).
class TSWFLightFilter : public TSWFFilter {
public:
    float BlurX = 0, BlurY = 0, Angle = 0, Distance = 0;
    float Strength = 0;  // 8.8 fixed point in the file
    bool Inner = false;  // inner shadow or inner glow
    bool Knockout = false;
    bool CompositeSource = true;
    bool OnTop = false;
    uint8_t Passes = 0;
    void Assign(const TSWFFilter& Source) override;

protected:
    TSWFLightFilter(uint8_t Id, bool HasAngle, bool HasOnTop) : TSWFFilter(Id), hasAngle_(HasAngle), hasOnTop_(HasOnTop) {}
    // The fields after the colours.
    void readLight(TBitsEngine& BE);
    void writeLight(TBitsEngine& BE) const;

private:
    bool hasAngle_;
    bool hasOnTop_;
};

class TSWFDropShadowFilter : public TSWFLightFilter {
public:
    TSWFDropShadowFilter();
    TSWFRGBA DropShadowColor{true};
    void Assign(const TSWFFilter& Source) override;
    void ReadFromStream(TBitsEngine& BE) override;
    void WriteToStream(TBitsEngine& BE) override;
};

class TSWFBlurFilter : public TSWFFilter {
public:
    TSWFBlurFilter() : TSWFFilter(FilterBlur) {}
    float BlurX = 0, BlurY = 0;
    uint8_t Passes = 1;  // 5 bits
    void Assign(const TSWFFilter& Source) override;
    void ReadFromStream(TBitsEngine& BE) override;
    void WriteToStream(TBitsEngine& BE) override;
};

class TSWFGlowFilter : public TSWFLightFilter {
public:
    TSWFGlowFilter() : TSWFLightFilter(FilterGlow, false, false) {}
    TSWFRGBA GlowColor{true};
    void Assign(const TSWFFilter& Source) override;
    void ReadFromStream(TBitsEngine& BE) override;
    void WriteToStream(TBitsEngine& BE) override;
};

class TSWFBevelFilter : public TSWFLightFilter {
public:
    TSWFBevelFilter() : TSWFLightFilter(FilterBevel, true, true) {}
    TSWFRGBA ShadowColor{true};
    TSWFRGBA HighlightColor{true};
    void Assign(const TSWFFilter& Source) override;
    void ReadFromStream(TBitsEngine& BE) override;
    void WriteToStream(TBitsEngine& BE) override;
};

constexpr int MaxFilterGradientColors = 15;

class TSWFGradientGlowFilter : public TSWFLightFilter {
public:
    TSWFGradientGlowFilter() : TSWFGradientGlowFilter(FilterGradientGlow) {}
    // Colours with their ratios; two at creation, ratios 0 and 255; at most 15.
    uint8_t NumColors = 2;
    std::array<uint32_t, MaxFilterGradientColors> GradientColors{};  // packed RGBA
    std::array<uint8_t, MaxFilterGradientColors> GradientRatio{};
    void Assign(const TSWFFilter& Source) override;
    void ReadFromStream(TBitsEngine& BE) override;
    void WriteToStream(TBitsEngine& BE) override;

protected:
    explicit TSWFGradientGlowFilter(uint8_t Id);
};

class TSWFGradientBevelFilter : public TSWFGradientGlowFilter {
public:
    TSWFGradientBevelFilter() : TSWFGradientGlowFilter(FilterGradientBevel) {}
};

class TSWFConvolutionFilter : public TSWFFilter {
public:
    TSWFConvolutionFilter() : TSWFFilter(FilterConvolution) {}
    uint8_t MatrixX = 0, MatrixY = 0;
    float Divisor = 0, Bias = 0;
    // MatrixX x MatrixY values, row by row; missing ones go out as 0.
    std::vector<float> Matrix;
    TSWFRGBA DefaultColor{true};
    bool Clamp = false;
    bool PreserveAlpha = false;
    void Assign(const TSWFFilter& Source) override;
    void ReadFromStream(TBitsEngine& BE) override;
    void WriteToStream(TBitsEngine& BE) override;
};

constexpr int ColorMatrixSize = 20;

class TSWFColorMatrixFilter : public TSWFFilter {
public:
    TSWFColorMatrixFilter() : TSWFFilter(FilterColorMatrix) {}
    std::array<float, ColorMatrixSize> Matrix{};
    void Assign(const TSWFFilter& Source) override;
    void ReadFromStream(TBitsEngine& BE) override;
    void WriteToStream(TBitsEngine& BE) override;
};

// A new filter of that id (0 to 7), nullptr for any other.
TSWFFilter* CreateFilter(uint8_t FilterId);

class TSWFFilterList : public SwfList<TSWFFilter> {
public:
    // Appends a new filter of that id and returns it (nullptr for an unknown id).
    TSWFFilter* AddFilter(uint8_t FilterId);
    // A new filter of the same id for each of Source's, with its fields.
    void Assign(const TSWFFilterList& Source);
    // The filter count (UI8), then every filter.
    void WriteToStream(TBitsEngine& BE) const;
    // Raises FormatError on an unknown filter id.
    void ReadFromStream(TBitsEngine& BE);
};
