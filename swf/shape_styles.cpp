/*
 * Reads, writes and copies the fill styles and line styles of shapes, and the counted arrays that
 * hold them. Each fill class writes its own type byte and body but reads only the body, because
 * the array reader takes the type byte first to choose the class through CreateFillStyle. Colours
 * go out as RGB or RGBA according to an alpha choice that the array functions push into each style
 * before reading or writing it. Gradient fills keep up to 15 ratio and colour slots, with colours
 * created on demand. A version-2 line style may carry a fill in place of its colour. Copies are
 * made by creating an object of the same class and calling Assign.
 */
#include "swf/shape_styles.h"

#include "platform/errors.h"
#include "platform/rounding.h"

#include <algorithm>

namespace {

// A first count byte of 255 means the real count follows as a 16-bit word.
constexpr int LongCountMark = 255;
// Focal ratios from -1 to 1 are stored scaled to -255 to 255.
constexpr int FocalLimit = 255;

void WriteColor(BitsEngine& BE, const SWFRGBA& color, bool withAlpha)
{
    if (withAlpha)
        BE.WriteRGBA(color.GetRGBA());
    else
        BE.WriteRGB(color.GetRGB());
}

void ReadColor(BitsEngine& BE, SWFRGBA& color, bool withAlpha)
{
    if (withAlpha) {
        color.SetRGBA(BE.ReadRGBA());
        return;
    }
    const SWFRGBRec c = BE.ReadRGB();
    // The three bytes are packed with red lowest; for example R 0x11, G 0x22, B 0x33 gives
    // 0x332211.
    color.SetRGB(uint32_t(c.R) | (uint32_t(c.G) << 8) | (uint32_t(c.B) << 16));
}

void WriteCount(BitsEngine& BE, int count)
{
    // For example, 10 styles write a single byte 10, while 300 write 255 followed by the word 300;
    // a count of exactly 255 also takes the long form.
    if (count < LongCountMark) {
        BE.WriteByte(uint8_t(count));
        return;
    }
    BE.WriteByte(LongCountMark);
    BE.WriteWord(uint16_t(count));
}

int ReadCount(BitsEngine& BE)
{
    const int count = BE.ReadByte();
    return count == LongCountMark ? BE.ReadWord() : count;
}

}  // namespace

// --- fills ---

void SWFFillStyle::Assign(const SWFFillStyle& Source)
{
    // The base copies only the alpha choice and the type; each subclass adds its own fields.
    HasAlpha = Source.HasAlpha;
    FillStyleType = Source.FillStyleType;
}

// The colour exists from construction, so Color() always has an object to return.
SWFColorFill::SWFColorFill() : color_(std::make_unique<SWFRGBA>(false))
{
    FillStyleType = FillSolid;
}

void SWFColorFill::Assign(const SWFFillStyle& Source)
{
    SWFFillStyle::Assign(Source);
    // The colour is copied only from another colour fill.
    if (const auto* s = dynamic_cast<const SWFColorFill*>(&Source))
        color_->Assign(*s->color_);
}

void SWFColorFill::ReadFromStream(BitsEngine& BE)
{
    ReadColor(BE, *color_, HasAlpha);
}

void SWFColorFill::WriteToStream(BitsEngine& BE)
{
    // The type byte is written here even though ReadFromStream does not read it.
    BE.WriteByte(FillStyleType);
    WriteColor(BE, *color_, HasAlpha);
}

SWFImageFill::SWFImageFill()
{
    // This is only a default; CreateFillStyle then sets the actual bitmap type among the four it
    // maps here.
    FillStyleType = FillClippedBitmap;
}

void SWFImageFill::Assign(const SWFFillStyle& Source)
{
    SWFFillStyle::Assign(Source);
    if (const auto* s = dynamic_cast<const SWFImageFill*>(&Source)) {
        BitmapId = s->BitmapId;
        bitmapMatrix_.Assign(s->bitmapMatrix_);
    }
}

void SWFImageFill::ReadFromStream(BitsEngine& BE)
{
    // The bitmap body is a character id word followed by a matrix.
    BitmapId = BE.ReadWord();
    bitmapMatrix_.SetRec(BE.ReadMatrix());
}

void SWFImageFill::WriteToStream(BitsEngine& BE)
{
    BE.WriteByte(FillStyleType);
    BE.WriteWord(BitmapId);
    BE.WriteMatrix(bitmapMatrix_.GetRec());
}

SWFBaseGradientFill::SWFBaseGradientFill()
{
    // Slots 1 and 2 are made ready, but GradientCount stays 0, so nothing is written until it is
    // raised.
    FillStyleType = FillLinearGradient;
    GradientColor(1);
    GradientColor(2);
}

SWFRGBA& SWFBaseGradientFill::GradientColor(int Index)
{
    // Slots are 1-based; for example GradientColor(0) or GradientColor(16) throws ProgramError.
    if (Index < 1 || Index > MaxGradientRecords)
        throw ProgramError(QStringLiteral("Gradient record %1 is outside 1 to %2").arg(Index).arg(MaxGradientRecords));
    auto& slot = colors_[size_t(Index - 1)];
    if (!slot)
        slot = std::make_unique<SWFRGBA>(false);
    return *slot;
}

void SWFBaseGradientFill::Assign(const SWFFillStyle& Source)
{
    SWFFillStyle::Assign(Source);
    const auto* s = dynamic_cast<const SWFBaseGradientFill*>(&Source);
    if (!s)
        return;
    GradientCount = s->GradientCount;
    InterpolationMode = s->InterpolationMode;
    SpreadMode = s->SpreadMode;
    // Ratios are copied as a whole. Colours are copied only for the slots the source has created,
    // so other slots keep this fill's colours.
    ratios_ = s->ratios_;
    for (size_t i = 0; i < colors_.size(); ++i)
        if (s->colors_[i])
            GradientColor(int(i) + 1).Assign(*s->colors_[i]);
}

void SWFBaseGradientFill::readGradient(BitsEngine& BE)
{
    // The head byte packs spread (bits 7-6), interpolation (5-4) and count (3-0); for example 0x52
    // gives spread 1, interpolation 1 and count 2.
    const uint8_t head = BE.ReadByte();
    SpreadMode = head >> 6;
    InterpolationMode = (head >> 4) & 0x03;
    GradientCount = std::min<uint8_t>(head & 0x0F, MaxGradientRecords);
    for (int i = 1; i <= GradientCount; ++i) {
        SetRatio(i, BE.ReadByte());
        ReadColor(BE, GradientColor(i), HasAlpha);
    }
}

void SWFBaseGradientFill::writeGradient(BitsEngine& BE)
{
    // Each field is masked to its bit width so it cannot spill into its neighbour.
    BE.WriteByte(uint8_t((SpreadMode & 0x03) << 6 | (InterpolationMode & 0x03) << 4 | (GradientCount & 0x0F)));
    for (int i = 1; i <= std::min<int>(GradientCount, MaxGradientRecords); ++i) {
        BE.WriteByte(Ratio(i));
        WriteColor(BE, GradientColor(i), HasAlpha);
    }
}

void SWFGradientFill::Assign(const SWFFillStyle& Source)
{
    SWFBaseGradientFill::Assign(Source);
    if (const auto* s = dynamic_cast<const SWFGradientFill*>(&Source))
        gradientMatrix_.Assign(s->gradientMatrix_);
}

void SWFGradientFill::ReadFromStream(BitsEngine& BE)
{
    // The matrix comes before the gradient record. Linear and radial fills share this class and
    // differ only in the type byte.
    gradientMatrix_.SetRec(BE.ReadMatrix());
    readGradient(BE);
}

void SWFGradientFill::WriteToStream(BitsEngine& BE)
{
    BE.WriteByte(FillStyleType);
    BE.WriteMatrix(gradientMatrix_.GetRec());
    writeGradient(BE);
}

SWFFocalGradientFill::SWFFocalGradientFill()
{
    FillStyleType = FillFocalGradient;
}

void SWFFocalGradientFill::SetFocalRatio(float Value)
{
    // Out-of-range input clamps; for example -2.0 scales to -510 and is stored as -255.
    FocalPoint = int16_t(std::clamp(Round(double(Value) * FocalLimit), -FocalLimit, FocalLimit));
}

float SWFFocalGradientFill::GetFocalRatio() const
{
    // A stored value beyond ±255, as one read from a file can be, still yields a ratio within -1
    // to 1.
    return std::clamp(float(FocalPoint) / FocalLimit, -1.0f, 1.0f);
}

void SWFFocalGradientFill::Assign(const SWFFillStyle& Source)
{
    SWFGradientFill::Assign(Source);
    if (const auto* s = dynamic_cast<const SWFFocalGradientFill*>(&Source))
        FocalPoint = s->FocalPoint;
}

void SWFFocalGradientFill::ReadFromStream(BitsEngine& BE)
{
    SWFGradientFill::ReadFromStream(BE);
    // The focal value follows the whole gradient as a 16-bit word and is taken as signed.
    FocalPoint = int16_t(BE.ReadWord());
}

void SWFFocalGradientFill::WriteToStream(BitsEngine& BE)
{
    SWFGradientFill::WriteToStream(BE);
    BE.WriteWord(uint16_t(FocalPoint));
}

SWFFillStyle* CreateFillStyle(uint8_t FillType)
{
    SWFFillStyle* fill = nullptr;
    switch (FillType) {
    case FillSolid:
        fill = new SWFColorFill();
        break;
    case FillLinearGradient:
    case FillRadialGradient:
        fill = new SWFGradientFill();
        break;
    case FillFocalGradient:
        fill = new SWFFocalGradientFill();
        break;
    case FillRepeatingBitmap:
    case FillClippedBitmap:
    case FillRepeatingBitmapHard:
    case FillClippedBitmapHard:
        fill = new SWFImageFill();
        break;
    default:
        return nullptr;
    }
    // Setting the type after construction overrides the class default, so a radial request (0x12)
    // stays radial and a repeating bitmap keeps its own type.
    fill->FillStyleType = FillType;
    return fill;
}

// --- line styles ---

SWFLineStyle::SWFLineStyle() : color_(std::make_unique<SWFRGBA>(false)) {}

void SWFLineStyle::Assign(const SWFLineStyle& Source)
{
    Width = Source.Width;
    color_->Assign(*Source.color_);
    // The colour's alpha choice is copied explicitly along with its value.
    color_->SetHasAlpha(Source.color_->HasAlpha());
}

void SWFLineStyle::ReadFromStream(BitsEngine& BE)
{
    Width = BE.ReadWord();
    // The colour width follows the colour's own alpha choice, which the array reader sets before
    // this call.
    ReadColor(BE, *color_, color_->HasAlpha());
}

void SWFLineStyle::WriteToStream(BitsEngine& BE)
{
    BE.WriteWord(Width);
    WriteColor(BE, *color_, color_->HasAlpha());
}

SWFLineStyle2::SWFLineStyle2()
{
    // Colours of this kind are always RGBA; both its reader and its writer use four bytes whatever
    // the holder's choice.
    Color().SetHasAlpha(true);
}

SWFFillStyle* SWFLineStyle2::GetFillStyle(int Type)
{
    if (Type < 0)
        return fill_.get();
    // A type not matching the current fill replaces it. For an unknown type or one above 0xFF, the
    // current fill is dropped and nullptr returned; for example, asking 0x10 of a radial fill
    // gives a fresh linear fill.
    if (!fill_ || fill_->FillStyleType != Type)
        fill_.reset(Type > 0xFF ? nullptr : CreateFillStyle(uint8_t(Type)));
    if (!fill_)
        return nullptr;
    fill_->HasAlpha = true;
    fill_->FillStyleType = uint8_t(Type);
    return fill_.get();
}

void SWFLineStyle2::Assign(const SWFLineStyle& Source)
{
    SWFLineStyle::Assign(Source);
    const auto* s = dynamic_cast<const SWFLineStyle2*>(&Source);
    if (!s)
        return;
    HasFillFlag = s->HasFillFlag;
    StartCapStyle = s->StartCapStyle;
    JoinStyle = s->JoinStyle;
    NoClose = s->NoClose;
    NoHScaleFlag = s->NoHScaleFlag;
    NoVScaleFlag = s->NoVScaleFlag;
    PixelHintingFlag = s->PixelHintingFlag;
    EndCapStyle = s->EndCapStyle;
    MiterLimitFactor = s->MiterLimitFactor;
    // The reset makes GetFillStyle build a new fill of the source's type instead of reusing this
    // one's.
    fill_.reset();
    if (s->fill_ && GetFillStyle(s->fill_->FillStyleType))
        fill_->Assign(*s->fill_);
}

void SWFLineStyle2::ReadFromStream(BitsEngine& BE)
{
    // Layout: width, then 16 flag bits (start cap 2, join 2, fill, no h-scale, no v-scale, pixel
    // hinting, 5 unused, no close, end cap 2), then a miter factor for miter joins only, then
    // either a fill or an RGBA colour.
    Width = BE.ReadWord();
    StartCapStyle = uint8_t(BE.ReadBits(2));
    JoinStyle = uint8_t(BE.ReadBits(2));
    HasFillFlag = BE.ReadBit();
    NoHScaleFlag = BE.ReadBit();
    NoVScaleFlag = BE.ReadBit();
    PixelHintingFlag = BE.ReadBit();
    BE.ReadBits(5);
    NoClose = BE.ReadBit();
    EndCapStyle = uint8_t(BE.ReadBits(2));
    if (JoinStyle == MiterJoin)
        MiterLimitFactor = BE.ReadFixed8();
    if (!HasFillFlag) {
        Color().SetRGBA(BE.ReadRGBA());
        return;
    }
    // Here the type byte is read by the line style itself and chooses the fill class; an unknown
    // type throws FormatError.
    const uint8_t type = BE.ReadByte();
    SWFFillStyle* fill = GetFillStyle(type);
    if (!fill)
        throw FormatError(QStringLiteral("Unknown fill style type %1 in a line style").arg(type));
    fill->ReadFromStream(BE);
}

void SWFLineStyle2::WriteToStream(BitsEngine& BE)
{
    BE.WriteWord(Width);
    BE.WriteBits(StartCapStyle, 2);
    BE.WriteBits(JoinStyle, 2);
    // The fill flag goes out only when a fill object exists, so HasFillFlag without a fill writes
    // the colour.
    const bool withFill = HasFillFlag && fill_;
    BE.WriteBit(withFill);
    BE.WriteBit(NoHScaleFlag);
    BE.WriteBit(NoVScaleFlag);
    BE.WriteBit(PixelHintingFlag);
    BE.WriteBits(0, 5);
    BE.WriteBit(NoClose);
    BE.WriteBits(EndCapStyle, 2);
    if (JoinStyle == MiterJoin)
        BE.WriteFixed8(MiterLimitFactor);
    if (withFill) {
        fill_->WriteToStream(BE);
        return;
    }
    BE.WriteRGBA(Color().GetRGBA());
}

// --- arrays ---

void WriteFillStyleArray(BitsEngine& BE, const SwfList<SWFFillStyle>& Styles, bool HasAlpha)
{
    // Every style takes the array's alpha choice before writing, whatever it held before.
    WriteCount(BE, Styles.Count());
    for (SWFFillStyle* style : Styles) {
        style->HasAlpha = HasAlpha;
        style->WriteToStream(BE);
    }
}

void WriteLineStyleArray(BitsEngine& BE, const SwfList<SWFLineStyle>& Styles, bool HasAlpha)
{
    WriteCount(BE, Styles.Count());
    for (SWFLineStyle* style : Styles) {
        style->Color().SetHasAlpha(HasAlpha);
        style->WriteToStream(BE);
    }
}

void ReadFillStyleArray(BitsEngine& BE, SwfList<SWFFillStyle>& Styles, bool HasAlpha)
{
    const int count = ReadCount(BE);
    for (int i = 0; i < count; ++i) {
        const uint8_t type = BE.ReadByte();
        // The type byte picks the class; each fill is added to the list before its body is read.
        SWFFillStyle* fill = CreateFillStyle(type);
        if (!fill)
            throw FormatError(QStringLiteral("Unknown fill style type %1").arg(type));
        Styles.Add(fill);
        fill->HasAlpha = HasAlpha;
        fill->ReadFromStream(BE);
    }
}

void ReadLineStyleArray(BitsEngine& BE, SwfList<SWFLineStyle>& Styles, bool HasAlpha, bool LineStyle2)
{
    const int count = ReadCount(BE);
    for (int i = 0; i < count; ++i) {
        // LineStyle2 picks one class for all entries. The alpha choice is set before reading,
        // which decides RGB or RGBA for a plain line style.
        SWFLineStyle* style = LineStyle2 ? new SWFLineStyle2() : new SWFLineStyle();
        Styles.Add(style);
        style->Color().SetHasAlpha(HasAlpha);
        style->ReadFromStream(BE);
    }
}

void CopyFillStyles(const SwfList<SWFFillStyle>& Source, SwfList<SWFFillStyle>& Dest)
{
    for (const SWFFillStyle* style : Source)
        if (SWFFillStyle* copy = CreateFillStyle(style->FillStyleType)) {
            copy->Assign(*style);
            Dest.Add(copy);
        }
}

void CopyLineStyles(const SwfList<SWFLineStyle>& Source, SwfList<SWFLineStyle>& Dest)
{
    for (const SWFLineStyle* style : Source) {
        // The copy's class follows the source's dynamic type.
        SWFLineStyle* copy = dynamic_cast<const SWFLineStyle2*>(style) ? new SWFLineStyle2() : new SWFLineStyle();
        copy->Assign(*style);
        Dest.Add(copy);
    }
}
