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

class SWFFilter {
public:
    explicit SWFFilter(uint8_t FilterId) : FilterId(FilterId) {}
    virtual ~SWFFilter() = default;
    SWFFilter(const SWFFilter&) = delete;
    SWFFilter& operator=(const SWFFilter&) = delete;

    uint8_t FilterId;
    virtual void Assign(const SWFFilter& Source) {}
    // Reads the fields after the id byte, which the list reader has taken already.
    virtual void ReadFromStream(BitsEngine& BE) = 0;
    // Writes the id byte and the fields.
    virtual void WriteToStream(BitsEngine& BE) = 0;
};

// The shared part of the shadow, glow and bevel filters: blur, optional angle and distance,
// strength and the flag byte (with the on-top flag and four bits of passes, or five bits).
class SWFLightFilter : public SWFFilter {
public:
    float BlurX = 0, BlurY = 0, Angle = 0, Distance = 0;
    float Strength = 0;  // 8.8 fixed point in the file
    bool Inner = false;  // inner shadow or inner glow
    bool Knockout = false;
    bool CompositeSource = true;
    bool OnTop = false;
    uint8_t Passes = 0;
    void Assign(const SWFFilter& Source) override;

protected:
    SWFLightFilter(uint8_t Id, bool HasAngle, bool HasOnTop) : SWFFilter(Id), hasAngle_(HasAngle), hasOnTop_(HasOnTop) {}
    // The fields after the colours.
    void readLight(BitsEngine& BE);
    void writeLight(BitsEngine& BE) const;

private:
    bool hasAngle_;
    bool hasOnTop_;
};

class SWFDropShadowFilter : public SWFLightFilter {
public:
    SWFDropShadowFilter();
    SWFRGBA DropShadowColor{true};
    void Assign(const SWFFilter& Source) override;
    void ReadFromStream(BitsEngine& BE) override;
    void WriteToStream(BitsEngine& BE) override;
};

class SWFBlurFilter : public SWFFilter {
public:
    SWFBlurFilter() : SWFFilter(FilterBlur) {}
    float BlurX = 0, BlurY = 0;
    uint8_t Passes = 1;  // 5 bits
    void Assign(const SWFFilter& Source) override;
    void ReadFromStream(BitsEngine& BE) override;
    void WriteToStream(BitsEngine& BE) override;
};

class SWFGlowFilter : public SWFLightFilter {
public:
    SWFGlowFilter() : SWFLightFilter(FilterGlow, false, false) {}
    SWFRGBA GlowColor{true};
    void Assign(const SWFFilter& Source) override;
    void ReadFromStream(BitsEngine& BE) override;
    void WriteToStream(BitsEngine& BE) override;
};

class SWFBevelFilter : public SWFLightFilter {
public:
    SWFBevelFilter() : SWFLightFilter(FilterBevel, true, true) {}
    SWFRGBA ShadowColor{true};
    SWFRGBA HighlightColor{true};
    void Assign(const SWFFilter& Source) override;
    void ReadFromStream(BitsEngine& BE) override;
    void WriteToStream(BitsEngine& BE) override;
};

constexpr int MaxFilterGradientColors = 15;

class SWFGradientGlowFilter : public SWFLightFilter {
public:
    SWFGradientGlowFilter() : SWFGradientGlowFilter(FilterGradientGlow) {}
    // Colours with their ratios; two at creation, ratios 0 and 255; at most 15.
    uint8_t NumColors = 2;
    std::array<uint32_t, MaxFilterGradientColors> GradientColors{};  // packed RGBA
    std::array<uint8_t, MaxFilterGradientColors> GradientRatio{};
    void Assign(const SWFFilter& Source) override;
    void ReadFromStream(BitsEngine& BE) override;
    void WriteToStream(BitsEngine& BE) override;

protected:
    explicit SWFGradientGlowFilter(uint8_t Id);
};

class SWFGradientBevelFilter : public SWFGradientGlowFilter {
public:
    SWFGradientBevelFilter() : SWFGradientGlowFilter(FilterGradientBevel) {}
};

class SWFConvolutionFilter : public SWFFilter {
public:
    SWFConvolutionFilter() : SWFFilter(FilterConvolution) {}
    uint8_t MatrixX = 0, MatrixY = 0;
    float Divisor = 0, Bias = 0;
    // MatrixX x MatrixY values, row by row; missing ones go out as 0.
    std::vector<float> Matrix;
    SWFRGBA DefaultColor{true};
    bool Clamp = false;
    bool PreserveAlpha = false;
    void Assign(const SWFFilter& Source) override;
    void ReadFromStream(BitsEngine& BE) override;
    void WriteToStream(BitsEngine& BE) override;
};

constexpr int ColorMatrixSize = 20;

class SWFColorMatrixFilter : public SWFFilter {
public:
    SWFColorMatrixFilter() : SWFFilter(FilterColorMatrix) {}
    std::array<float, ColorMatrixSize> Matrix{};
    void Assign(const SWFFilter& Source) override;
    void ReadFromStream(BitsEngine& BE) override;
    void WriteToStream(BitsEngine& BE) override;
};

// A new filter of that id (0 to 7), nullptr for any other.
SWFFilter* CreateFilter(uint8_t FilterId);

class SWFFilterList : public SwfList<SWFFilter> {
public:
    // Appends a new filter of that id and returns it (nullptr for an unknown id).
    SWFFilter* AddFilter(uint8_t FilterId);
    // A new filter of the same id for each of Source's, with its fields.
    void Assign(const SWFFilterList& Source);
    // The filter count (UI8), then every filter.
    void WriteToStream(BitsEngine& BE) const;
    // Raises FormatError on an unknown filter id.
    void ReadFromStream(BitsEngine& BE);
};
