/*
 * Reads and writes the display-list tags. SWFPlaceObject2 writes a flag byte and lets a subclass
 * add a flag byte and data through the four Extra hooks. It then writes each optional field whose
 * Has flag is on, in the fixed order of the format, and writes the clip actions last.
 * SWFPlaceObject3 fills the hooks with its cache, blend and filter fields. The parts are made on
 * first access, and several accessors and setters turn their flag on. SWFVersion is shared by
 * reading and writing, because it sets the width of every clip event set.
 */
#include "swf/display_list_tags.h"

#include "swf/do_action.h"
#include "swf/memory_stream.h"

namespace {

constexpr uint8_t FlagHasClipActions = 0x80;
constexpr uint8_t FlagHasClipDepth = 0x40;
constexpr uint8_t FlagHasName = 0x20;
constexpr uint8_t FlagHasRatio = 0x10;
constexpr uint8_t FlagHasColorTransform = 0x08;
constexpr uint8_t FlagHasMatrix = 0x04;
constexpr uint8_t FlagHasCharacter = 0x02;
constexpr uint8_t FlagMove = 0x01;

constexpr uint8_t FlagHasCacheAsBitmap = 0x04;
constexpr uint8_t FlagHasBlendMode = 0x02;
constexpr uint8_t FlagHasFilterList = 0x01;

// Below this file version clip events take 16 bits and the clip actions end with a UI16.
constexpr uint8_t WideClipEventsVersion = 6;
constexpr uint8_t ClipActionsMinVersion = 5;
// Events 0 to 15 fill the first 16 bits. At version 6 and up, 5 zero bits, events 16 to 18 and 8
// zero bits follow, giving 16 + 5 + 3 + 8 = 32 bits.
constexpr int NarrowEventCount = 16;
constexpr int WideEventFirst = 16;
constexpr int WideEventLast = 18;
constexpr unsigned WideEventLeadingZeros = 5;
constexpr unsigned WideEventTrailingZeros = 8;

// Whether writing the list leaves an End action (code 0) as its last byte, so that no further
// end flag is due. Markers write nothing and are looked through.
bool EndsWithEndFlag(const SWFActionList& list)
{
    // Walks back from the last action, so the first non-marker action found decides the answer.
    for (int i = list.Count() - 1; i >= 0; --i) {
        const SWFAction* action = list[i];
        if (action->ActionCode == ActionCodeOffsetMarker)
            continue;
        // A raw block decides by its last byte alone; an empty one returns false without looking
        // further back.
        if (const auto* raw = dynamic_cast<const SWFActionByteCode*>(action))
            return !raw->Data.isEmpty() && raw->Data.back() == '\0';
        return action->ActionCode == 0;
    }
    // An empty list, or one holding only markers, still needs the end flag.
    return false;
}

}  // namespace

// --- clip actions ---

void SWFClipActionRecord::SetKeyCode(uint8_t Code)
{
    KeyCode = Code;
    if (Code != 0)
        EventFlags |= ClipEventKeyPress;
    else
        EventFlags &= ~uint32_t(ClipEventKeyPress);
}

SWFClipActionRecord* SWFClipActions::AddRecord(uint32_t Events, uint8_t KeyCode)
{
    auto* record = Records.Add(new SWFClipActionRecord());
    record->EventFlags = Events;
    // This runs after EventFlags is set, so the key code decides ClipEventKeyPress:
    // AddRecord(ClipEventKeyPress, 0) gives a record without that event.
    record->SetKeyCode(KeyCode);
    return record;
}

void SWFClipActions::Assign(const SWFClipActions& Source)
{
    Records.Clear();
    AllEventFlags = Source.AllEventFlags;
    for (const SWFClipActionRecord* record : Source.Records) {
        auto* copy = Records.Add(new SWFClipActionRecord());
        copy->EventFlags = record->EventFlags;
        copy->KeyCode = record->KeyCode;
        CopyActionList(*record, *copy);
    }
}

// --- placements ---

void SWFBasedPlaceObject::Assign(const BasedSWFObject& Source)
{
    SWFObject::Assign(Source);
    if (const auto* s = dynamic_cast<const SWFBasedPlaceObject*>(&Source)) {
        CharacterId = s->CharacterId;
        Depth = s->Depth;
    }
}

SWFMatrix& SWFPlaceObject2::Matrix()
{
    if (!matrix_)
        matrix_ = std::make_unique<SWFMatrix>();
    // Sets HasMatrix on every call, even one made only to read, so calling this marks the matrix
    // for writing.
    HasMatrix = true;
    return *matrix_;
}

SWFColorTransform& SWFPlaceObject2::ColorTransform()
{
    if (!colorTransform_) {
        colorTransform_ = std::make_unique<SWFColorTransform>();
        // A new transform starts with alpha on, because this tag always writes its transform with
        // alpha.
        colorTransform_->HasAlpha = true;
    }
    HasColorTransform = true;
    return *colorTransform_;
}

SWFClipActions& SWFPlaceObject2::ClipActions()
{
    if (!clipActions_) {
        clipActions_ = std::make_unique<SWFClipActions>();
        // The flag is set only when the object is made, so later calls do not turn a cleared
        // HasClipActions back on.
        HasClipActions = true;
    }
    return *clipActions_;
}

void SWFPlaceObject2::SetCharacterId(uint16_t Id)
{
    CharacterId = Id;
    HasCharacter = true;
}

void SWFPlaceObject2::SetRatio(uint16_t Value)
{
    Ratio = Value;
    HasRatio = true;
}

void SWFPlaceObject2::SetClipDepth(uint16_t Value)
{
    ClipDepth = Value;
    HasClipDepth = true;
}

void SWFPlaceObject2::SetName(const QString& Text)
{
    Name = Text;
    HasName = !Text.isEmpty();
}

void SWFPlaceObject2::Assign(const BasedSWFObject& Source)
{
    SWFBasedPlaceObject::Assign(Source);
    const auto* s = dynamic_cast<const SWFPlaceObject2*>(&Source);
    if (!s)
        return;
    HasCharacter = s->HasCharacter;
    Move = s->Move;
    ParseActions = s->ParseActions;
    SWFVersion = s->SWFVersion;
    // Each optional field is copied through its setter or accessor, which turns its flag on here;
    // a field whose flag is off in the source is not touched.
    if (s->HasClipDepth)
        SetClipDepth(s->ClipDepth);
    if (s->HasName)
        SetName(s->Name);
    if (s->HasRatio)
        SetRatio(s->Ratio);
    // This needs both the flag and the object, so a set flag with no object made copies nothing.
    if (s->HasMatrix && s->matrix_)
        Matrix().Assign(*s->matrix_);
    if (s->HasColorTransform && s->colorTransform_)
        ColorTransform().Assign(*s->colorTransform_);
    if (s->HasClipActions && s->clipActions_)
        ClipActions().Assign(*s->clipActions_);
}

bool SWFPlaceObject2::ClipActionsWritten() const
{
    // An empty record list counts as no clip actions, so it gives no flag bit, no block and no
    // version rise.
    return HasClipActions && clipActions_ && !clipActions_->Records.IsEmpty();
}

uint8_t SWFPlaceObject2::MinVersion() const
{
    if (!ClipActionsWritten())
        return 3;
    // For example, with records at SWFVersion 4 this gives 5, at 7 it gives 7, and without records
    // it gives 3 whatever the version.
    return SWFVersion >= WideClipEventsVersion ? SWFVersion : ClipActionsMinVersion;
}

void SWFPlaceObject2::writeEventFlags(BitsEngine& BE, uint32_t events) const
{
    for (int k = 0; k < NarrowEventCount; ++k)
        BE.WriteBit(events & (1u << k));
    if (SWFVersion >= WideClipEventsVersion) {
        BE.WriteBits(0, WideEventLeadingZeros);
        for (int k = WideEventFirst; k <= WideEventLast; ++k)
            BE.WriteBit(events & (1u << k));
        BE.WriteBits(0, WideEventTrailingZeros);
    }
    BE.FlushLastByte(true);
}

uint32_t SWFPlaceObject2::readEventFlags(BitsEngine& BE) const
{
    uint32_t events = 0;
    for (int k = 0; k < NarrowEventCount; ++k)
        if (BE.ReadBit())
            events |= 1u << k;
    if (SWFVersion >= WideClipEventsVersion) {
        BE.ReadBits(WideEventLeadingZeros);
        for (int k = WideEventFirst; k <= WideEventLast; ++k)
            if (BE.ReadBit())
                events |= 1u << k;
        BE.ReadBits(WideEventTrailingZeros);
    }
    BE.FlushLastByte(false);
    return events;
}

void SWFPlaceObject2::writeClipActions(BitsEngine& BE)
{
    // The rule of the tag actually written: a PlaceObject3 written as PlaceObject2 keeps the
    // file's version, so that its event flags have the width the file's readers expect.
    const uint8_t needed = TagID == TagPlaceObject3 ? MinVersion() : SWFPlaceObject2::MinVersion();
    if (SWFVersion < needed)
        SWFVersion = needed;
    SWFClipActions& actions = *clipActions_;
    // AllEventFlags is rebuilt as the OR of every record's events, so a value set by hand is never
    // written.
    actions.AllEventFlags = 0;
    for (const SWFClipActionRecord* record : actions.Records)
        actions.AllEventFlags |= record->EventFlags;

    BE.WriteWord(0);
    writeEventFlags(BE, actions.AllEventFlags);
    for (SWFClipActionRecord* record : actions.Records) {
        writeEventFlags(BE, record->EventFlags);
        // The size is written as 0 and patched once the body is out, as end minus sizePosition
        // minus 4; a key code byte, three action bytes and an End byte give 5.
        const qint64 sizePosition = BE.Position();
        BE.WriteDWord(0);
        if (record->EventFlags & ClipEventKeyPress)
            BE.WriteByte(record->KeyCode);
        for (SWFAction* action : *record)
            action->WriteToStream(BE);
        // The End action is added only when the written actions don't already end in one, so a raw
        // block that carries its own End gets no second one.
        if (!EndsWithEndFlag(*record))
            BE.WriteByte(0);
        BE.PatchDWord(sizePosition, uint32_t(BE.Position() - sizePosition - 4));
    }
    // The end marker is a zero event set, as wide as the sets written above.
    if (SWFVersion < WideClipEventsVersion)
        BE.WriteWord(0);
    else
        BE.WriteDWord(0);
}

void SWFPlaceObject2::readClipActions(BitsEngine& BE)
{
    // ClipActions() makes the object on first read and sets HasClipActions; any old records are
    // dropped.
    SWFClipActions& actions = ClipActions();
    actions.Records.Clear();
    BE.ReadWord();
    actions.AllEventFlags = readEventFlags(BE);
    while (BE.BytesLeft() > 0) {
        const uint32_t events = readEventFlags(BE);
        // A zero event set is the end marker, and it is read with the same width rule that wrote
        // it.
        if (events == 0)
            return;
        auto* record = actions.Records.Add(new SWFClipActionRecord());
        record->EventFlags = events;
        // The record body is read through its own stream of exactly the declared size. Action
        // parsing stops at the record's end, and the outer stream moves past the whole record.
        MemoryStream body(BE.ReadBytes(BE.ReadDWord()));
        BitsEngine bodyEngine(&body);
        if (events & ClipEventKeyPress)
            record->KeyCode = bodyEngine.ReadByte();
        ReadActionData(bodyEngine, *record, ParseActions);
    }
}

void SWFPlaceObject2::WriteTagBody(BitsEngine& BE)
{
    const bool clipActions = ClipActionsWritten();
    // The clip action bit follows ClipActionsWritten, not HasClipActions, so a flagged but empty
    // list writes neither the bit nor a block.
    BE.WriteByte(uint8_t((clipActions ? FlagHasClipActions : 0) | (HasClipDepth ? FlagHasClipDepth : 0) |
                         (HasName ? FlagHasName : 0) | (HasRatio ? FlagHasRatio : 0) |
                         (HasColorTransform ? FlagHasColorTransform : 0) | (HasMatrix ? FlagHasMatrix : 0) |
                         (HasCharacter ? FlagHasCharacter : 0) | (Move ? FlagMove : 0)));
    WriteExtraFlags(BE);
    BE.WriteWord(Depth);
    if (HasCharacter)
        BE.WriteWord(CharacterId);
    if (HasMatrix)
        BE.WriteMatrix(Matrix().GetRec());
    if (HasColorTransform) {
        SWFColorTransformRec rec = ColorTransform().GetRec();
        // Alpha is forced on in the written copy, since this tag's colour transform always carries
        // alpha, and ReadFromStream reads it that way.
        rec.HasAlpha = true;
        BE.WriteColorTransform(rec);
    }
    if (HasRatio)
        BE.WriteWord(Ratio);
    if (HasName)
        BE.WriteString(Name);
    if (HasClipDepth)
        BE.WriteWord(ClipDepth);
    // Subclass data goes after the clip depth and before the clip actions.
    WriteExtraData(BE);
    if (clipActions)
        writeClipActions(BE);
}

void SWFPlaceObject2::ReadFromStream(BitsEngine& BE)
{
    const uint8_t flags = BE.ReadByte();
    ReadExtraFlags(BE);
    HasClipDepth = flags & FlagHasClipDepth;
    HasName = flags & FlagHasName;
    HasRatio = flags & FlagHasRatio;
    HasColorTransform = flags & FlagHasColorTransform;
    HasMatrix = flags & FlagHasMatrix;
    HasCharacter = flags & FlagHasCharacter;
    Move = flags & FlagMove;
    Depth = BE.ReadWord();
    if (HasCharacter)
        CharacterId = BE.ReadWord();
    if (HasMatrix)
        Matrix().SetRec(BE.ReadMatrix());
    if (HasColorTransform)
        ColorTransform().SetRec(BE.ReadColorTransform(true));
    if (HasRatio)
        Ratio = BE.ReadWord();
    if (HasName)
        Name = BE.ReadString();
    if (HasClipDepth)
        ClipDepth = BE.ReadWord();
    ReadExtraData(BE);
    if (flags & FlagHasClipActions)
        readClipActions(BE);
}

SWFPlaceObject3::SWFPlaceObject3() : SWFPlaceObject2(TagPlaceObject3)
{
    // Starts at version 8, this tag's minimum, so its clip event sets are 32 bits wide.
    SWFVersion = 8;
}

SWFFilterList& SWFPlaceObject3::SurfaceFilters()
{
    if (!surfaceFilters_) {
        surfaceFilters_ = std::make_unique<SWFFilterList>();
        HasFilterList = true;
    }
    return *surfaceFilters_;
}

void SWFPlaceObject3::Assign(const BasedSWFObject& Source)
{
    SWFPlaceObject2::Assign(Source);
    const auto* s = dynamic_cast<const SWFPlaceObject3*>(&Source);
    if (!s)
        return;
    BlendMode = s->BlendMode;
    HasCacheAsBitmap = s->HasCacheAsBitmap;
    HasBlendMode = s->HasBlendMode;
    WriteAsPlaceObject2 = s->WriteAsPlaceObject2;
    if (s->surfaceFilters_)
        SurfaceFilters().Assign(*s->surfaceFilters_);
    // This is copied after SurfaceFilters(), which sets HasFilterList, so the source's flag wins
    // even when it is off.
    HasFilterList = s->HasFilterList;
}

bool SWFPlaceObject3::filtersWritten() const
{
    return HasFilterList && surfaceFilters_ && !surfaceFilters_->IsEmpty();
}

void SWFPlaceObject3::WriteExtraFlags(BitsEngine& BE)
{
    // In PlaceObject2 form nothing extra is written, so the body has the PlaceObject2 layout.
    if (WriteAsPlaceObject2)
        return;
    BE.WriteByte(uint8_t((HasCacheAsBitmap ? FlagHasCacheAsBitmap : 0) | (HasBlendMode ? FlagHasBlendMode : 0) |
                         (filtersWritten() ? FlagHasFilterList : 0)));
}

void SWFPlaceObject3::WriteExtraData(BitsEngine& BE)
{
    if (WriteAsPlaceObject2)
        return;
    if (filtersWritten())
        surfaceFilters_->WriteToStream(BE);
    if (HasBlendMode)
        BE.WriteByte(BlendMode);
}

void SWFPlaceObject3::ReadExtraFlags(BitsEngine& BE)
{
    // The same switch holds when reading, so a body in PlaceObject2 layout can be read into this
    // object.
    if (WriteAsPlaceObject2)
        return;
    const uint8_t flags = BE.ReadByte();
    HasCacheAsBitmap = flags & FlagHasCacheAsBitmap;
    HasBlendMode = flags & FlagHasBlendMode;
    HasFilterList = flags & FlagHasFilterList;
}

void SWFPlaceObject3::ReadExtraData(BitsEngine& BE)
{
    if (WriteAsPlaceObject2)
        return;
    // Filters come before the blend mode, as in WriteExtraData; HasCacheAsBitmap has no data of
    // its own here.
    if (HasFilterList)
        SurfaceFilters().ReadFromStream(BE);
    if (HasBlendMode)
        BlendMode = BE.ReadByte();
}

// --- removals ---

void SWFRemoveObject::Assign(const BasedSWFObject& Source)
{
    SWFObject::Assign(Source);
    if (const auto* s = dynamic_cast<const SWFRemoveObject*>(&Source)) {
        CharacterId = s->CharacterId;
        Depth = s->Depth;
    }
}

void SWFRemoveObject::ReadFromStream(BitsEngine& BE)
{
    CharacterId = BE.ReadWord();
    Depth = BE.ReadWord();
}

void SWFRemoveObject::WriteTagBody(BitsEngine& BE)
{
    BE.WriteWord(CharacterId);
    BE.WriteWord(Depth);
}

void SWFRemoveObject2::Assign(const BasedSWFObject& Source)
{
    SWFObject::Assign(Source);
    if (const auto* s = dynamic_cast<const SWFRemoveObject2*>(&Source))
        Depth = s->Depth;
}

void SWFRemoveObject2::ReadFromStream(BitsEngine& BE)
{
    Depth = BE.ReadWord();
}

void SWFRemoveObject2::WriteTagBody(BitsEngine& BE)
{
    BE.WriteWord(Depth);
}
