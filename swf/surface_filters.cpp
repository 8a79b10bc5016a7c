#include "swf/surface_filters.h"

#include "platform/errors.h"

#include <algorithm>

namespace {

constexpr uint8_t FlagInner = 128;
constexpr uint8_t FlagKnockout = 64;
constexpr uint8_t FlagCompositeSource = 32;
constexpr uint8_t FlagOnTop = 16;
constexpr uint8_t Passes5Mask = 0x1F;
constexpr uint8_t Passes4Mask = 0x0F;
constexpr uint8_t BlurPassesShift = 3;
constexpr uint8_t FlagClamp = 2;
constexpr uint8_t FlagPreserveAlpha = 1;

void WriteColor(TBitsEngine& BE, const TSWFRGBA& color)
{
    BE.WriteRGBA(color.GetRGBA());
}

void ReadColor(TBitsEngine& BE, TSWFRGBA& color)
{
    color.SetRGBA(BE.ReadRGBA());
}

}  // namespace

// --- shared part of shadows, glows and bevels ---

void TSWFLightFilter::Assign(const TSWFFilter& Source)
{
    const auto* s = dynamic_cast<const TSWFLightFilter*>(&Source);
    if (!s)
        return;
    BlurX = s->BlurX;
    BlurY = s->BlurY;
    Angle = s->Angle;
    Distance = s->Distance;
    Strength = s->Strength;
    Inner = s->Inner;
    Knockout = s->Knockout;
    CompositeSource = s->CompositeSource;
    OnTop = s->OnTop;
    Passes = s->Passes;
}

void TSWFLightFilter::readLight(TBitsEngine& BE)
{
    BlurX = BE.ReadFixed();
    BlurY = BE.ReadFixed();
    if (hasAngle_) {
        Angle = BE.ReadFixed();
        Distance = BE.ReadFixed();
    }
    Strength = BE.ReadFixed8();
    const uint8_t flags = BE.ReadByte();
    Inner = flags & FlagInner;
    Knockout = flags & FlagKnockout;
    CompositeSource = flags & FlagCompositeSource;
    OnTop = hasOnTop_ && (flags & FlagOnTop);
    Passes = flags & (hasOnTop_ ? Passes4Mask : Passes5Mask);
}

void TSWFLightFilter::writeLight(TBitsEngine& BE) const
{
    BE.WriteFixed(BlurX);
    BE.WriteFixed(BlurY);
    if (hasAngle_) {
        BE.WriteFixed(Angle);
        BE.WriteFixed(Distance);
    }
    BE.WriteFixed8(Strength);
    BE.WriteByte(uint8_t((Inner ? FlagInner : 0) | (Knockout ? FlagKnockout : 0) |
                         (CompositeSource ? FlagCompositeSource : 0) | (hasOnTop_ && OnTop ? FlagOnTop : 0) |
                         (Passes & (hasOnTop_ ? Passes4Mask : Passes5Mask))));
}

// --- drop shadow ---

TSWFDropShadowFilter::TSWFDropShadowFilter() : TSWFLightFilter(FilterDropShadow, true, false)
{
    DropShadowColor.SetA(255);
}

void TSWFDropShadowFilter::Assign(const TSWFFilter& Source)
{
    TSWFLightFilter::Assign(Source);
    if (const auto* s = dynamic_cast<const TSWFDropShadowFilter*>(&Source))
        DropShadowColor.Assign(s->DropShadowColor);
}

void TSWFDropShadowFilter::ReadFromStream(TBitsEngine& BE)
{
    ReadColor(BE, DropShadowColor);
    readLight(BE);
}

void TSWFDropShadowFilter::WriteToStream(TBitsEngine& BE)
{
    BE.WriteByte(FilterId);
    WriteColor(BE, DropShadowColor);
    writeLight(BE);
}

// --- blur ---

void TSWFBlurFilter::Assign(const TSWFFilter& Source)
{
    const auto* s = dynamic_cast<const TSWFBlurFilter*>(&Source);
    if (!s)
        return;
    BlurX = s->BlurX;
    BlurY = s->BlurY;
    Passes = s->Passes;
}

void TSWFBlurFilter::ReadFromStream(TBitsEngine& BE)
{
    BlurX = BE.ReadFixed();
    BlurY = BE.ReadFixed();
    Passes = BE.ReadByte() >> BlurPassesShift;
}

void TSWFBlurFilter::WriteToStream(TBitsEngine& BE)
{
    BE.WriteByte(FilterId);
    BE.WriteFixed(BlurX);
    BE.WriteFixed(BlurY);
    BE.WriteByte(uint8_t((Passes & Passes5Mask) << BlurPassesShift));
}

// --- glow ---

void TSWFGlowFilter::Assign(const TSWFFilter& Source)
{
    TSWFLightFilter::Assign(Source);
    if (const auto* s = dynamic_cast<const TSWFGlowFilter*>(&Source))
        GlowColor.Assign(s->GlowColor);
}

void TSWFGlowFilter::ReadFromStream(TBitsEngine& BE)
{
    ReadColor(BE, GlowColor);
    readLight(BE);
}

void TSWFGlowFilter::WriteToStream(TBitsEngine& BE)
{
    BE.WriteByte(FilterId);
    WriteColor(BE, GlowColor);
    writeLight(BE);
}

// --- bevel ---

void TSWFBevelFilter::Assign(const TSWFFilter& Source)
{
    TSWFLightFilter::Assign(Source);
    if (const auto* s = dynamic_cast<const TSWFBevelFilter*>(&Source)) {
        ShadowColor.Assign(s->ShadowColor);
        HighlightColor.Assign(s->HighlightColor);
    }
}

void TSWFBevelFilter::ReadFromStream(TBitsEngine& BE)
{
    ReadColor(BE, ShadowColor);
    ReadColor(BE, HighlightColor);
    readLight(BE);
}

void TSWFBevelFilter::WriteToStream(TBitsEngine& BE)
{
    BE.WriteByte(FilterId);
    WriteColor(BE, ShadowColor);
    WriteColor(BE, HighlightColor);
    writeLight(BE);
}

// --- gradient glow and gradient bevel ---

TSWFGradientGlowFilter::TSWFGradientGlowFilter(uint8_t Id) : TSWFLightFilter(Id, true, true)
{
    GradientRatio[1] = 255;
}

void TSWFGradientGlowFilter::Assign(const TSWFFilter& Source)
{
    TSWFLightFilter::Assign(Source);
    const auto* s = dynamic_cast<const TSWFGradientGlowFilter*>(&Source);
    if (!s)
        return;
    NumColors = s->NumColors;
    GradientColors = s->GradientColors;
    GradientRatio = s->GradientRatio;
}

void TSWFGradientGlowFilter::ReadFromStream(TBitsEngine& BE)
{
    const uint8_t count = BE.ReadByte();
    if (count > MaxFilterGradientColors)
        throw FormatError(QStringLiteral("A gradient filter holds %1 colours, at most %2 are allowed.")
                              .arg(count)
                              .arg(MaxFilterGradientColors));
    NumColors = count;
    for (int i = 0; i < count; ++i)
        GradientColors[size_t(i)] = BE.ReadRGBA();
    for (int i = 0; i < count; ++i)
        GradientRatio[size_t(i)] = BE.ReadByte();
    readLight(BE);
}

void TSWFGradientGlowFilter::WriteToStream(TBitsEngine& BE)
{
    const int count = std::min<int>(NumColors, MaxFilterGradientColors);
    BE.WriteByte(FilterId);
    BE.WriteByte(uint8_t(count));
    for (int i = 0; i < count; ++i)
        BE.WriteRGBA(GradientColors[size_t(i)]);
    for (int i = 0; i < count; ++i)
        BE.WriteByte(GradientRatio[size_t(i)]);
    writeLight(BE);
}

// --- convolution ---

void TSWFConvolutionFilter::Assign(const TSWFFilter& Source)
{
    const auto* s = dynamic_cast<const TSWFConvolutionFilter*>(&Source);
    if (!s)
        return;
    MatrixX = s->MatrixX;
    MatrixY = s->MatrixY;
    Divisor = s->Divisor;
    Bias = s->Bias;
    Matrix = s->Matrix;
    DefaultColor.Assign(s->DefaultColor);
    Clamp = s->Clamp;
    PreserveAlpha = s->PreserveAlpha;
}

void TSWFConvolutionFilter::ReadFromStream(TBitsEngine& BE)
{
    MatrixX = BE.ReadByte();
    MatrixY = BE.ReadByte();
    Divisor = BE.ReadSingle();
    Bias = BE.ReadSingle();
    Matrix.assign(size_t(MatrixX) * MatrixY, 0.0f);
    for (float& value : Matrix)
        value = BE.ReadSingle();
    ReadColor(BE, DefaultColor);
    const uint8_t flags = BE.ReadByte();
    Clamp = flags & FlagClamp;
    PreserveAlpha = flags & FlagPreserveAlpha;
}

void TSWFConvolutionFilter::WriteToStream(TBitsEngine& BE)
{
    BE.WriteByte(FilterId);
    BE.WriteByte(MatrixX);
    BE.WriteByte(MatrixY);
    BE.WriteSingle(Divisor);
    BE.WriteSingle(Bias);
    const size_t count = size_t(MatrixX) * MatrixY;
    for (size_t i = 0; i < count; ++i)
        BE.WriteSingle(i < Matrix.size() ? Matrix[i] : 0.0f);
    WriteColor(BE, DefaultColor);
    BE.WriteByte(uint8_t((Clamp ? FlagClamp : 0) | (PreserveAlpha ? FlagPreserveAlpha : 0)));
}

// --- colour matrix ---

void TSWFColorMatrixFilter::Assign(const TSWFFilter& Source)
{
    if (const auto* s = dynamic_cast<const TSWFColorMatrixFilter*>(&Source))
        Matrix = s->Matrix;
}

void TSWFColorMatrixFilter::ReadFromStream(TBitsEngine& BE)
{
    for (float& value : Matrix)
        value = BE.ReadSingle();
}

void TSWFColorMatrixFilter::WriteToStream(TBitsEngine& BE)
{
    BE.WriteByte(FilterId);
    for (float value : Matrix)
        BE.WriteSingle(value);
}

// --- the list ---

TSWFFilter* CreateFilter(uint8_t FilterId)
{
    switch (FilterId) {
    case FilterDropShadow:
        return new TSWFDropShadowFilter();
    case FilterBlur:
        return new TSWFBlurFilter();
    case FilterGlow:
        return new TSWFGlowFilter();
    case FilterBevel:
        return new TSWFBevelFilter();
    case FilterGradientGlow:
        return new TSWFGradientGlowFilter();
    case FilterConvolution:
        return new TSWFConvolutionFilter();
    case FilterColorMatrix:
        return new TSWFColorMatrixFilter();
    case FilterGradientBevel:
        return new TSWFGradientBevelFilter();
    default:
        return nullptr;
    }
}

TSWFFilter* TSWFFilterList::AddFilter(uint8_t FilterId)
{
    TSWFFilter* filter = CreateFilter(FilterId);
    return filter ? Add(filter) : nullptr;
}

void TSWFFilterList::Assign(const TSWFFilterList& Source)
{
    Clear();
    for (const TSWFFilter* filter : Source)
        if (TSWFFilter* copy = AddFilter(filter->FilterId))
            copy->Assign(*filter);
}

void TSWFFilterList::WriteToStream(TBitsEngine& BE) const
{
    BE.WriteByte(uint8_t(Count()));
    for (TSWFFilter* filter : *this)
        filter->WriteToStream(BE);
}

void TSWFFilterList::ReadFromStream(TBitsEngine& BE)
{
    Clear();
    const uint8_t count = BE.ReadByte();
    for (int i = 0; i < count; ++i) {
        const uint8_t id = BE.ReadByte();
        TSWFFilter* filter = AddFilter(id);
        if (!filter)
            throw FormatError(QStringLiteral("Unknown surface filter %1.").arg(id));
        filter->ReadFromStream(BE);
    }
}
