#include "swf/shape_styles.h"

#include "platform/errors.h"
#include "platform/rounding.h"

#include <algorithm>

namespace {

constexpr int LongCountMark = 255;
constexpr int FocalLimit = 255;

void WriteColor(TBitsEngine& BE, const TSWFRGBA& color, bool withAlpha)
{
    if (withAlpha)
        BE.WriteRGBA(color.GetRGBA());
    else
        BE.WriteRGB(color.GetRGB());
}

void ReadColor(TBitsEngine& BE, TSWFRGBA& color, bool withAlpha)
{
    if (withAlpha) {
        color.SetRGBA(BE.ReadRGBA());
        return;
    }
    const TSWFRGBRec c = BE.ReadRGB();
    color.SetRGB(uint32_t(c.R) | (uint32_t(c.G) << 8) | (uint32_t(c.B) << 16));
}

void WriteCount(TBitsEngine& BE, int count)
{
    if (count < LongCountMark) {
        BE.WriteByte(uint8_t(count));
        return;
    }
    BE.WriteByte(LongCountMark);
    BE.WriteWord(uint16_t(count));
}

int ReadCount(TBitsEngine& BE)
{
    const int count = BE.ReadByte();
    return count == LongCountMark ? BE.ReadWord() : count;
}

}  // namespace

// --- fills ---

void TSWFFillStyle::Assign(const TSWFFillStyle& Source)
{
    HasAlpha = Source.HasAlpha;
    FillStyleType = Source.FillStyleType;
}

TSWFColorFill::TSWFColorFill() : color_(std::make_unique<TSWFRGBA>(false))
{
    FillStyleType = FillSolid;
}

void TSWFColorFill::Assign(const TSWFFillStyle& Source)
{
    TSWFFillStyle::Assign(Source);
    if (const auto* s = dynamic_cast<const TSWFColorFill*>(&Source))
        color_->Assign(*s->color_);
}

void TSWFColorFill::ReadFromStream(TBitsEngine& BE)
{
    ReadColor(BE, *color_, HasAlpha);
}

void TSWFColorFill::WriteToStream(TBitsEngine& BE)
{
    BE.WriteByte(FillStyleType);
    WriteColor(BE, *color_, HasAlpha);
}

TSWFImageFill::TSWFImageFill()
{
    FillStyleType = FillClippedBitmap;
}

void TSWFImageFill::Assign(const TSWFFillStyle& Source)
{
    TSWFFillStyle::Assign(Source);
    if (const auto* s = dynamic_cast<const TSWFImageFill*>(&Source)) {
        BitmapId = s->BitmapId;
        bitmapMatrix_.Assign(s->bitmapMatrix_);
    }
}

void TSWFImageFill::ReadFromStream(TBitsEngine& BE)
{
    BitmapId = BE.ReadWord();
    bitmapMatrix_.SetRec(BE.ReadMatrix());
}

void TSWFImageFill::WriteToStream(TBitsEngine& BE)
{
    BE.WriteByte(FillStyleType);
    BE.WriteWord(BitmapId);
    BE.WriteMatrix(bitmapMatrix_.GetRec());
}

TSWFBaseGradientFill::TSWFBaseGradientFill()
{
    FillStyleType = FillLinearGradient;
    GradientColor(1);
    GradientColor(2);
}

TSWFRGBA& TSWFBaseGradientFill::GradientColor(int Index)
{
    if (Index < 1 || Index > MaxGradientRecords)
        throw ProgramError(QStringLiteral("Gradient record %1 is outside 1 to %2").arg(Index).arg(MaxGradientRecords));
    auto& slot = colors_[size_t(Index - 1)];
    if (!slot)
        slot = std::make_unique<TSWFRGBA>(false);
    return *slot;
}

void TSWFBaseGradientFill::Assign(const TSWFFillStyle& Source)
{
    TSWFFillStyle::Assign(Source);
    const auto* s = dynamic_cast<const TSWFBaseGradientFill*>(&Source);
    if (!s)
        return;
    GradientCount = s->GradientCount;
    InterpolationMode = s->InterpolationMode;
    SpreadMode = s->SpreadMode;
    ratios_ = s->ratios_;
    for (size_t i = 0; i < colors_.size(); ++i)
        if (s->colors_[i])
            GradientColor(int(i) + 1).Assign(*s->colors_[i]);
}

void TSWFBaseGradientFill::readGradient(TBitsEngine& BE)
{
    const uint8_t head = BE.ReadByte();
    SpreadMode = head >> 6;
    InterpolationMode = (head >> 4) & 0x03;
    GradientCount = std::min<uint8_t>(head & 0x0F, MaxGradientRecords);
    for (int i = 1; i <= GradientCount; ++i) {
        SetRatio(i, BE.ReadByte());
        ReadColor(BE, GradientColor(i), HasAlpha);
    }
}

void TSWFBaseGradientFill::writeGradient(TBitsEngine& BE)
{
    BE.WriteByte(uint8_t((SpreadMode & 0x03) << 6 | (InterpolationMode & 0x03) << 4 | (GradientCount & 0x0F)));
    for (int i = 1; i <= std::min<int>(GradientCount, MaxGradientRecords); ++i) {
        BE.WriteByte(Ratio(i));
        WriteColor(BE, GradientColor(i), HasAlpha);
    }
}

void TSWFGradientFill::Assign(const TSWFFillStyle& Source)
{
    TSWFBaseGradientFill::Assign(Source);
    if (const auto* s = dynamic_cast<const TSWFGradientFill*>(&Source))
        gradientMatrix_.Assign(s->gradientMatrix_);
}

void TSWFGradientFill::ReadFromStream(TBitsEngine& BE)
{
    gradientMatrix_.SetRec(BE.ReadMatrix());
    readGradient(BE);
}

void TSWFGradientFill::WriteToStream(TBitsEngine& BE)
{
    BE.WriteByte(FillStyleType);
    BE.WriteMatrix(gradientMatrix_.GetRec());
    writeGradient(BE);
}

TSWFFocalGradientFill::TSWFFocalGradientFill()
{
    FillStyleType = FillFocalGradient;
}

void TSWFFocalGradientFill::SetFocalRatio(float Value)
{
    FocalPoint = int16_t(std::clamp(Round(double(Value) * FocalLimit), -FocalLimit, FocalLimit));
}

float TSWFFocalGradientFill::GetFocalRatio() const
{
    return std::clamp(float(FocalPoint) / FocalLimit, -1.0f, 1.0f);
}

void TSWFFocalGradientFill::Assign(const TSWFFillStyle& Source)
{
    TSWFGradientFill::Assign(Source);
    if (const auto* s = dynamic_cast<const TSWFFocalGradientFill*>(&Source))
        FocalPoint = s->FocalPoint;
}

void TSWFFocalGradientFill::ReadFromStream(TBitsEngine& BE)
{
    TSWFGradientFill::ReadFromStream(BE);
    FocalPoint = int16_t(BE.ReadWord());
}

void TSWFFocalGradientFill::WriteToStream(TBitsEngine& BE)
{
    TSWFGradientFill::WriteToStream(BE);
    BE.WriteWord(uint16_t(FocalPoint));
}

TSWFFillStyle* CreateFillStyle(uint8_t FillType)
{
    TSWFFillStyle* fill = nullptr;
    switch (FillType) {
    case FillSolid:
        fill = new TSWFColorFill();
        break;
    case FillLinearGradient:
    case FillRadialGradient:
        fill = new TSWFGradientFill();
        break;
    case FillFocalGradient:
        fill = new TSWFFocalGradientFill();
        break;
    case FillRepeatingBitmap:
    case FillClippedBitmap:
    case FillRepeatingBitmapHard:
    case FillClippedBitmapHard:
        fill = new TSWFImageFill();
        break;
    default:
        return nullptr;
    }
    fill->FillStyleType = FillType;
    return fill;
}

// --- line styles ---

TSWFLineStyle::TSWFLineStyle() : color_(std::make_unique<TSWFRGBA>(false)) {}

void TSWFLineStyle::Assign(const TSWFLineStyle& Source)
{
    Width = Source.Width;
    color_->Assign(*Source.color_);
    color_->SetHasAlpha(Source.color_->HasAlpha());
}

void TSWFLineStyle::ReadFromStream(TBitsEngine& BE)
{
    Width = BE.ReadWord();
    ReadColor(BE, *color_, color_->HasAlpha());
}

void TSWFLineStyle::WriteToStream(TBitsEngine& BE)
{
    BE.WriteWord(Width);
    WriteColor(BE, *color_, color_->HasAlpha());
}

TSWFLineStyle2::TSWFLineStyle2()
{
    Color().SetHasAlpha(true);
}

TSWFFillStyle* TSWFLineStyle2::GetFillStyle(int Type)
{
    if (Type < 0)
        return fill_.get();
    if (!fill_ || fill_->FillStyleType != Type)
        fill_.reset(Type > 0xFF ? nullptr : CreateFillStyle(uint8_t(Type)));
    if (!fill_)
        return nullptr;
    fill_->HasAlpha = true;
    fill_->FillStyleType = uint8_t(Type);
    return fill_.get();
}

void TSWFLineStyle2::Assign(const TSWFLineStyle& Source)
{
    TSWFLineStyle::Assign(Source);
    const auto* s = dynamic_cast<const TSWFLineStyle2*>(&Source);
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
    fill_.reset();
    if (s->fill_ && GetFillStyle(s->fill_->FillStyleType))
        fill_->Assign(*s->fill_);
}

void TSWFLineStyle2::ReadFromStream(TBitsEngine& BE)
{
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
    const uint8_t type = BE.ReadByte();
    TSWFFillStyle* fill = GetFillStyle(type);
    if (!fill)
        throw FormatError(QStringLiteral("Unknown fill style type %1 in a line style").arg(type));
    fill->ReadFromStream(BE);
}

void TSWFLineStyle2::WriteToStream(TBitsEngine& BE)
{
    BE.WriteWord(Width);
    BE.WriteBits(StartCapStyle, 2);
    BE.WriteBits(JoinStyle, 2);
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

void WriteFillStyleArray(TBitsEngine& BE, const SwfList<TSWFFillStyle>& Styles, bool HasAlpha)
{
    WriteCount(BE, Styles.Count());
    for (TSWFFillStyle* style : Styles) {
        style->HasAlpha = HasAlpha;
        style->WriteToStream(BE);
    }
}

void WriteLineStyleArray(TBitsEngine& BE, const SwfList<TSWFLineStyle>& Styles, bool HasAlpha)
{
    WriteCount(BE, Styles.Count());
    for (TSWFLineStyle* style : Styles) {
        style->Color().SetHasAlpha(HasAlpha);
        style->WriteToStream(BE);
    }
}

void ReadFillStyleArray(TBitsEngine& BE, SwfList<TSWFFillStyle>& Styles, bool HasAlpha)
{
    const int count = ReadCount(BE);
    for (int i = 0; i < count; ++i) {
        const uint8_t type = BE.ReadByte();
        TSWFFillStyle* fill = CreateFillStyle(type);
        if (!fill)
            throw FormatError(QStringLiteral("Unknown fill style type %1").arg(type));
        Styles.Add(fill);
        fill->HasAlpha = HasAlpha;
        fill->ReadFromStream(BE);
    }
}

void ReadLineStyleArray(TBitsEngine& BE, SwfList<TSWFLineStyle>& Styles, bool HasAlpha, bool LineStyle2)
{
    const int count = ReadCount(BE);
    for (int i = 0; i < count; ++i) {
        TSWFLineStyle* style = LineStyle2 ? new TSWFLineStyle2() : new TSWFLineStyle();
        Styles.Add(style);
        style->Color().SetHasAlpha(HasAlpha);
        style->ReadFromStream(BE);
    }
}

void CopyFillStyles(const SwfList<TSWFFillStyle>& Source, SwfList<TSWFFillStyle>& Dest)
{
    for (const TSWFFillStyle* style : Source)
        if (TSWFFillStyle* copy = CreateFillStyle(style->FillStyleType)) {
            copy->Assign(*style);
            Dest.Add(copy);
        }
}

void CopyLineStyles(const SwfList<TSWFLineStyle>& Source, SwfList<TSWFLineStyle>& Dest)
{
    for (const TSWFLineStyle* style : Source) {
        TSWFLineStyle* copy = dynamic_cast<const TSWFLineStyle2*>(style) ? new TSWFLineStyle2() : new TSWFLineStyle();
        copy->Assign(*style);
        Dest.Add(copy);
    }
}
