/*
 * Reads, writes and copies the surface filters and the list that holds them. The list writes a
 * count byte, and then each filter writes its own id byte and body. On read, the list takes the
 * id, creates the matching filter through CreateFilter and lets it read the rest, so a filter's
 * ReadFromStream never sees its id. Shadows, glows, bevels and the gradient filters share a tail
 * through SWFLightFilter: blur, an optional angle and distance, strength and a flag byte. Each of
 * these filters writes its own colours in front of that tail.
 */
#include "swf/surface_filters.h"

#include "platform/errors.h"

#include <algorithm>

namespace {

constexpr uint8_t FlagInner = 128;
constexpr uint8_t FlagKnockout = 64;
constexpr uint8_t FlagCompositeSource = 32;
// On-top shares its bit with the top bit of the five-bit pass mask, so filters that use it keep
// their passes in four bits.
constexpr uint8_t FlagOnTop = 16;
constexpr uint8_t Passes5Mask = 0x1F;
constexpr uint8_t Passes4Mask = 0x0F;
// The blur byte keeps its passes in the upper five bits; the low three bits are written as zero
// and ignored on read.
constexpr uint8_t BlurPassesShift = 3;
constexpr uint8_t FlagClamp = 2;
constexpr uint8_t FlagPreserveAlpha = 1;

void WriteColor(BitsEngine& BE, const SWFRGBA& color)
{
    BE.WriteRGBA(color.GetRGBA());
}

void ReadColor(BitsEngine& BE, SWFRGBA& color)
{
    color.SetRGBA(BE.ReadRGBA());
}

}  // namespace

// --- shared part of shadows, glows and bevels ---

void SWFLightFilter::Assign(const SWFFilter& Source)
{
    // Copies nothing when Source is not a light filter; subclasses call it first and then copy
    // their own colours.
    const auto* s = dynamic_cast<const SWFLightFilter*>(&Source);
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

void SWFLightFilter::readLight(BitsEngine& BE)
{
    BlurX = BE.ReadFixed();
    BlurY = BE.ReadFixed();
    // Angle and distance are present only for filters constructed with that option; the strength
    // and the flag byte follow in every case.
    if (hasAngle_) {
        Angle = BE.ReadFixed();
        Distance = BE.ReadFixed();
    }
    Strength = BE.ReadFixed8();
    const uint8_t flags = BE.ReadByte();
    Inner = flags & FlagInner;
    Knockout = flags & FlagKnockout;
    CompositeSource = flags & FlagCompositeSource;
    // Without the on-top option, that bit is read as part of the pass count instead.
    OnTop = hasOnTop_ && (flags & FlagOnTop);
    Passes = flags & (hasOnTop_ ? Passes4Mask : Passes5Mask);
}

void SWFLightFilter::writeLight(BitsEngine& BE) const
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

SWFDropShadowFilter::SWFDropShadowFilter() : SWFLightFilter(FilterDropShadow, true, false)
{
    DropShadowColor.SetA(255);
}

void SWFDropShadowFilter::Assign(const SWFFilter& Source)
{
    SWFLightFilter::Assign(Source);
    if (const auto* s = dynamic_cast<const SWFDropShadowFilter*>(&Source))
        DropShadowColor.Assign(s->DropShadowColor);
}

void SWFDropShadowFilter::ReadFromStream(BitsEngine& BE)
{
    // The colour comes before the light tail, matching the order WriteToStream uses after its id
    // byte.
    ReadColor(BE, DropShadowColor);
    readLight(BE);
}

void SWFDropShadowFilter::WriteToStream(BitsEngine& BE)
{
    BE.WriteByte(FilterId);
    WriteColor(BE, DropShadowColor);
    writeLight(BE);
}

// --- blur ---

void SWFBlurFilter::Assign(const SWFFilter& Source)
{
    const auto* s = dynamic_cast<const SWFBlurFilter*>(&Source);
    if (!s)
        return;
    BlurX = s->BlurX;
    BlurY = s->BlurY;
    Passes = s->Passes;
}

void SWFBlurFilter::ReadFromStream(BitsEngine& BE)
{
    BlurX = BE.ReadFixed();
    BlurY = BE.ReadFixed();
    Passes = BE.ReadByte() >> BlurPassesShift;
}

void SWFBlurFilter::WriteToStream(BitsEngine& BE)
{
    BE.WriteByte(FilterId);
    BE.WriteFixed(BlurX);
    BE.WriteFixed(BlurY);
    // Passes above 31 are masked to five bits before the shift, so 33 is written as 1.
    BE.WriteByte(uint8_t((Passes & Passes5Mask) << BlurPassesShift));
}

// --- glow ---

void SWFGlowFilter::Assign(const SWFFilter& Source)
{
    SWFLightFilter::Assign(Source);
    if (const auto* s = dynamic_cast<const SWFGlowFilter*>(&Source))
        GlowColor.Assign(s->GlowColor);
}

void SWFGlowFilter::ReadFromStream(BitsEngine& BE)
{
    ReadColor(BE, GlowColor);
    readLight(BE);
}

void SWFGlowFilter::WriteToStream(BitsEngine& BE)
{
    BE.WriteByte(FilterId);
    WriteColor(BE, GlowColor);
    writeLight(BE);
}

// --- bevel ---

void SWFBevelFilter::Assign(const SWFFilter& Source)
{
    SWFLightFilter::Assign(Source);
    if (const auto* s = dynamic_cast<const SWFBevelFilter*>(&Source)) {
        ShadowColor.Assign(s->ShadowColor);
        HighlightColor.Assign(s->HighlightColor);
    }
}

void SWFBevelFilter::ReadFromStream(BitsEngine& BE)
{
    ReadColor(BE, ShadowColor);
    // The shadow colour is read before the highlight colour, and the writer keeps the same order.
    ReadColor(BE, HighlightColor);
    readLight(BE);
}

void SWFBevelFilter::WriteToStream(BitsEngine& BE)
{
    BE.WriteByte(FilterId);
    WriteColor(BE, ShadowColor);
    WriteColor(BE, HighlightColor);
    writeLight(BE);
}

// --- gradient glow and gradient bevel ---

SWFGradientGlowFilter::SWFGradientGlowFilter(uint8_t Id) : SWFLightFilter(Id, true, true)
{
    GradientRatio[1] = 255;
}

void SWFGradientGlowFilter::Assign(const SWFFilter& Source)
{
    SWFLightFilter::Assign(Source);
    const auto* s = dynamic_cast<const SWFGradientGlowFilter*>(&Source);
    if (!s)
        return;
    NumColors = s->NumColors;
    GradientColors = s->GradientColors;
    GradientRatio = s->GradientRatio;
}

void SWFGradientGlowFilter::ReadFromStream(BitsEngine& BE)
{
    const uint8_t count = BE.ReadByte();
    // A count larger than MaxFilterGradientColors is rejected before anything is stored into the
    // arrays.
    if (count > MaxFilterGradientColors)
        throw FormatError(QStringLiteral("A gradient filter holds %1 colours, at most %2 are allowed.")
                              .arg(count)
                              .arg(MaxFilterGradientColors));
    NumColors = count;
    // All colours come first and then all ratios, not as colour-and-ratio pairs.
    for (int i = 0; i < count; ++i)
        GradientColors[size_t(i)] = BE.ReadRGBA();
    for (int i = 0; i < count; ++i)
        GradientRatio[size_t(i)] = BE.ReadByte();
    readLight(BE);
}

void SWFGradientGlowFilter::WriteToStream(BitsEngine& BE)
{
    // NumColors above the limit is clamped, so the written count and the number of entries written
    // always agree.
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

void SWFConvolutionFilter::Assign(const SWFFilter& Source)
{
    const auto* s = dynamic_cast<const SWFConvolutionFilter*>(&Source);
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

void SWFConvolutionFilter::ReadFromStream(BitsEngine& BE)
{
    MatrixX = BE.ReadByte();
    MatrixY = BE.ReadByte();
    Divisor = BE.ReadSingle();
    Bias = BE.ReadSingle();
    // The matrix is resized to X times Y entries before reading, so a 3 by 3 kernel reads nine
    // floats.
    Matrix.assign(size_t(MatrixX) * MatrixY, 0.0f);
    for (float& value : Matrix)
        value = BE.ReadSingle();
    ReadColor(BE, DefaultColor);
    const uint8_t flags = BE.ReadByte();
    Clamp = flags & FlagClamp;
    PreserveAlpha = flags & FlagPreserveAlpha;
}

void SWFConvolutionFilter::WriteToStream(BitsEngine& BE)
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

void SWFColorMatrixFilter::Assign(const SWFFilter& Source)
{
    if (const auto* s = dynamic_cast<const SWFColorMatrixFilter*>(&Source))
        Matrix = s->Matrix;
}

void SWFColorMatrixFilter::ReadFromStream(BitsEngine& BE)
{
    // The stream holds no count: as many floats are read as Matrix holds, and the same number are
    // written.
    for (float& value : Matrix)
        value = BE.ReadSingle();
}

void SWFColorMatrixFilter::WriteToStream(BitsEngine& BE)
{
    BE.WriteByte(FilterId);
    for (float value : Matrix)
        BE.WriteSingle(value);
}

// --- the list ---

SWFFilter* CreateFilter(uint8_t FilterId)
{
    switch (FilterId) {
    case FilterDropShadow:
        return new SWFDropShadowFilter();
    case FilterBlur:
        return new SWFBlurFilter();
    case FilterGlow:
        return new SWFGlowFilter();
    case FilterBevel:
        return new SWFBevelFilter();
    case FilterGradientGlow:
        return new SWFGradientGlowFilter();
    case FilterConvolution:
        return new SWFConvolutionFilter();
    case FilterColorMatrix:
        return new SWFColorMatrixFilter();
    case FilterGradientBevel:
        return new SWFGradientBevelFilter();
    default:
        // Unknown ids give nullptr, and each caller decides whether that is an error.
        return nullptr;
    }
}

SWFFilter* SWFFilterList::AddFilter(uint8_t FilterId)
{
    SWFFilter* filter = CreateFilter(FilterId);
    // Only a filter that was created is added to the list.
    return filter ? Add(filter) : nullptr;
}

void SWFFilterList::Assign(const SWFFilterList& Source)
{
    Clear();
    // Each filter is rebuilt from its id and then copied, so the two lists share no filter
    // objects.
    for (const SWFFilter* filter : Source)
        if (SWFFilter* copy = AddFilter(filter->FilterId))
            copy->Assign(*filter);
}

void SWFFilterList::WriteToStream(BitsEngine& BE) const
{
    // The filter count is written as a single byte.
    BE.WriteByte(uint8_t(Count()));
    for (SWFFilter* filter : *this)
        filter->WriteToStream(BE);
}

void SWFFilterList::ReadFromStream(BitsEngine& BE)
{
    Clear();
    const uint8_t count = BE.ReadByte();
    for (int i = 0; i < count; ++i) {
        const uint8_t id = BE.ReadByte();
        SWFFilter* filter = AddFilter(id);
        // An unknown id stops the read, because the length of its body cannot be known and the
        // rest of the stream could not be parsed.
        if (!filter)
            throw FormatError(QStringLiteral("Unknown surface filter %1.").arg(id));
        filter->ReadFromStream(BE);
    }
}
