#include "swf/control_tags.h"

#include "swf/md5_crypt.h"

namespace {

constexpr uint16_t TagSetBackgroundColor = 9;
constexpr uint16_t TagFrameLabel = 43;
constexpr uint16_t TagProtect = 24;
constexpr uint16_t TagFileAttributes = 69;
constexpr uint16_t TagMetadata = 77;

// The published positions in the flags byte. 0x08 marks a movie of ActionScript 3, whose
// players skip the frame actions this writer makes, so it is never set.
constexpr uint8_t FlagHasMetadata = 0x10;
constexpr uint8_t FlagUseNetwork = 0x01;

}  // namespace

TSWFSetBackgroundColor::TSWFSetBackgroundColor()
    : TSWFObject(TagSetBackgroundColor), backgroundColor_(std::make_unique<TSWFRGB>()) {}

void TSWFSetBackgroundColor::Assign(const TBasedSWFObject& Source)
{
    TSWFObject::Assign(Source);
    if (const auto* s = dynamic_cast<const TSWFSetBackgroundColor*>(&Source))
        backgroundColor_->Assign(*s->backgroundColor_);
}

void TSWFSetBackgroundColor::ReadFromStream(TBitsEngine& BE)
{
    const TSWFRGBRec c = BE.ReadRGB();
    backgroundColor_->R = c.R;
    backgroundColor_->G = c.G;
    backgroundColor_->B = c.B;
}

void TSWFSetBackgroundColor::WriteTagBody(TBitsEngine& BE)
{
    BE.WriteRGB(backgroundColor_->GetRGB());
}

TSWFFrameLabel::TSWFFrameLabel(const QString& Name) : TSWFObject(TagFrameLabel), Name(Name) {}

void TSWFFrameLabel::Assign(const TBasedSWFObject& Source)
{
    TSWFObject::Assign(Source);
    if (const auto* s = dynamic_cast<const TSWFFrameLabel*>(&Source)) {
        NamedAnchor = s->NamedAnchor;
        Name = s->Name;
    }
}

void TSWFFrameLabel::ReadFromStream(TBitsEngine& BE)
{
    Name = BE.ReadString();
    NamedAnchor = BE.BytesLeft() == 1 && BE.ReadByte() == 1;
}

void TSWFFrameLabel::WriteTagBody(TBitsEngine& BE)
{
    BE.WriteString(Name);
    if (NamedAnchor)
        BE.WriteByte(1);
}

TSWFProtect::TSWFProtect() : TSWFObject(TagProtect) {}

void TSWFProtect::Assign(const TBasedSWFObject& Source)
{
    TSWFObject::Assign(Source);
    if (const auto* s = dynamic_cast<const TSWFProtect*>(&Source)) {
        Hash = s->Hash;
        Password = s->Password;
    }
}

void TSWFProtect::ReadFromStream(TBitsEngine& BE)
{
    if (BE.BytesLeft() < 2)
        return;
    BE.ReadWord();
    const QByteArray rest = BE.ReadBytes(BE.BytesLeft());
    const int end = rest.indexOf('\0');
    Hash = QString::fromUtf8(end < 0 ? rest : rest.left(end));
}

void TSWFProtect::WriteTagBody(TBitsEngine& BE)
{
    if (Password.isEmpty() && Hash.isEmpty())
        return;
    BE.WriteWord(0);
    if (!Password.isEmpty())
        Hash = MD5Crypt(Password, QString());
    if (!Hash.isEmpty())
        BE.WriteString(Hash);
}

TSWFFileAttributes::TSWFFileAttributes() : TSWFObject(TagFileAttributes) {}

void TSWFFileAttributes::Assign(const TBasedSWFObject& Source)
{
    TSWFObject::Assign(Source);
    if (const auto* s = dynamic_cast<const TSWFFileAttributes*>(&Source)) {
        HasMetadata = s->HasMetadata;
        UseNetwork = s->UseNetwork;
    }
}

void TSWFFileAttributes::ReadFromStream(TBitsEngine& BE)
{
    const uint8_t flags = BE.ReadByte();
    HasMetadata = (flags & FlagHasMetadata) != 0;
    UseNetwork = (flags & FlagUseNetwork) != 0;
}

void TSWFFileAttributes::WriteTagBody(TBitsEngine& BE)
{
    BE.WriteByte(uint8_t((HasMetadata ? FlagHasMetadata : 0) | (UseNetwork ? FlagUseNetwork : 0)));
    BE.WriteWord(0);
    BE.WriteByte(0);
}

TSWFMetadata::TSWFMetadata() : TSWFObject(TagMetadata) {}

void TSWFMetadata::Assign(const TBasedSWFObject& Source)
{
    TSWFObject::Assign(Source);
    if (const auto* s = dynamic_cast<const TSWFMetadata*>(&Source))
        Metadata = s->Metadata;
}

void TSWFMetadata::ReadFromStream(TBitsEngine& BE)
{
    Metadata = BE.ReadString();
}

void TSWFMetadata::WriteTagBody(TBitsEngine& BE)
{
    BE.WriteString(Metadata);
}
