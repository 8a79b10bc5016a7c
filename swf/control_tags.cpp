/*
 * Reads and writes five small control tags: background colour, frame label, protect, file
 * attributes and metadata. Each Assign copies the base part, then its own fields only when the
 * source is the same class. Each ReadFromStream mirrors the byte layout its WriteTagBody produces.
 */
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

// The colour object exists from construction, so Assign, ReadFromStream and WriteTagBody use it
// without a null check.
SWFSetBackgroundColor::SWFSetBackgroundColor()
    : SWFObject(TagSetBackgroundColor), backgroundColor_(std::make_unique<SWFRGB>()) {}

void SWFSetBackgroundColor::Assign(const BasedSWFObject& Source)
{
    SWFObject::Assign(Source);
    if (const auto* s = dynamic_cast<const SWFSetBackgroundColor*>(&Source))
        backgroundColor_->Assign(*s->backgroundColor_);
}

void SWFSetBackgroundColor::ReadFromStream(BitsEngine& BE)
{
    const SWFRGBRec c = BE.ReadRGB();
    backgroundColor_->R = c.R;
    backgroundColor_->G = c.G;
    backgroundColor_->B = c.B;
}

void SWFSetBackgroundColor::WriteTagBody(BitsEngine& BE)
{
    BE.WriteRGB(backgroundColor_->GetRGB());
}

SWFFrameLabel::SWFFrameLabel(const QString& Name) : SWFObject(TagFrameLabel), Name(Name) {}

void SWFFrameLabel::Assign(const BasedSWFObject& Source)
{
    SWFObject::Assign(Source);
    if (const auto* s = dynamic_cast<const SWFFrameLabel*>(&Source)) {
        NamedAnchor = s->NamedAnchor;
        Name = s->Name;
    }
}

void SWFFrameLabel::ReadFromStream(BitsEngine& BE)
{
    Name = BE.ReadString();
    // The anchor byte is read only when exactly one byte follows the name, and it counts only if
    // that byte is 1. Any other remainder is left unread and gives false.
    NamedAnchor = BE.BytesLeft() == 1 && BE.ReadByte() == 1;
}

void SWFFrameLabel::WriteTagBody(BitsEngine& BE)
{
    BE.WriteString(Name);
    if (NamedAnchor)
        BE.WriteByte(1);
}

SWFProtect::SWFProtect() : SWFObject(TagProtect) {}

void SWFProtect::Assign(const BasedSWFObject& Source)
{
    SWFObject::Assign(Source);
    if (const auto* s = dynamic_cast<const SWFProtect*>(&Source)) {
        Hash = s->Hash;
        Password = s->Password;
    }
}

void SWFProtect::ReadFromStream(BitsEngine& BE)
{
    // Body layout: a reserved word, then an optional zero-terminated hash. A body shorter than two
    // bytes leaves Hash unchanged.
    if (BE.BytesLeft() < 2)
        return;
    BE.ReadWord();
    const QByteArray rest = BE.ReadBytes(BE.BytesLeft());
    // Hash takes the bytes up to the first zero byte, or all of them if there is no terminator.
    const int end = rest.indexOf('\0');
    Hash = QString::fromUtf8(end < 0 ? rest : rest.left(end));
}

void SWFProtect::WriteTagBody(BitsEngine& BE)
{
    // With neither a password nor a hash, the tag is written with an empty body.
    if (Password.isEmpty() && Hash.isEmpty())
        return;
    BE.WriteWord(0);
    // A password wins: Hash is recomputed from it on every write and replaces any stored hash.
    if (!Password.isEmpty())
        Hash = MD5Crypt(Password, QString());
    if (!Hash.isEmpty())
        BE.WriteString(Hash);
}

SWFFileAttributes::SWFFileAttributes() : SWFObject(TagFileAttributes) {}

void SWFFileAttributes::Assign(const BasedSWFObject& Source)
{
    SWFObject::Assign(Source);
    if (const auto* s = dynamic_cast<const SWFFileAttributes*>(&Source)) {
        HasMetadata = s->HasMetadata;
        UseNetwork = s->UseNetwork;
    }
}

void SWFFileAttributes::ReadFromStream(BitsEngine& BE)
{
    // Only the flags byte is read; the three trailing zero bytes that WriteTagBody adds are not
    // consumed.
    const uint8_t flags = BE.ReadByte();
    HasMetadata = (flags & FlagHasMetadata) != 0;
    UseNetwork = (flags & FlagUseNetwork) != 0;
}

void SWFFileAttributes::WriteTagBody(BitsEngine& BE)
{
    // Four bytes in all: the flags byte followed by three zero bytes.
    BE.WriteByte(uint8_t((HasMetadata ? FlagHasMetadata : 0) | (UseNetwork ? FlagUseNetwork : 0)));
    BE.WriteWord(0);
    BE.WriteByte(0);
}

SWFMetadata::SWFMetadata() : SWFObject(TagMetadata) {}

void SWFMetadata::Assign(const BasedSWFObject& Source)
{
    SWFObject::Assign(Source);
    if (const auto* s = dynamic_cast<const SWFMetadata*>(&Source))
        Metadata = s->Metadata;
}

void SWFMetadata::ReadFromStream(BitsEngine& BE)
{
    Metadata = BE.ReadString();
}

void SWFMetadata::WriteTagBody(BitsEngine& BE)
{
    BE.WriteString(Metadata);
}
