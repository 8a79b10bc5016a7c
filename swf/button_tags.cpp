/*
 * Reads and writes the SWF button tags: button records, DefineButton with one action list,
 * DefineButton2 with condition action lists, and DefineButtonSound with up to four sounds.
 * SWFBasedButton holds the record list and the reading and writing of records shared by both
 * button tags; each record starts with a flags byte, and a zero flags byte ends the list.
 * DefineButton2 writes its action offset and each condition's size as zero words and patches them
 * once the following bytes are written. DefineButtonSound reaches its four sounds through a static
 * table of member pointers, so Assign, writing and reading all handle them in one fixed order.
 */
#include "swf/button_tags.h"

#include "swf/do_action.h"
#include "swf/memory_stream.h"

namespace {

// Bits of a record's first byte: 0x20 blend mode follows, 0x10 filter list follows, low four bits
// are the ButtonState set.
constexpr uint8_t RecordHasBlendMode = 0x20;
constexpr uint8_t RecordHasFilterList = 0x10;
constexpr uint8_t RecordStatesMask = 0x0F;
constexpr uint8_t CharacterEndFlag = 0;
constexpr uint8_t TrackAsMenuFlag = 1;
// CondActionSize, the condition byte and the key byte before a condition's actions.
constexpr qint64 CondActionHeaderBytes = 4;

// The condition byte puts OutDownToOverDown above OverDownToOutDown, the reverse of their bits.
uint8_t ConditionByte(uint16_t conditions)
{
    // Bits 0-3 and 6-7 pass straight through; bits 4 and 5 swap places, so CondOutDownToOverDown
    // (0x10) becomes 0x20. CondOverDownToIdle (bit 8) does not fit here and goes into the key byte
    // instead.
    uint8_t value = uint8_t(conditions & 0xCF);
    if (conditions & CondOutDownToOverDown)
        value |= 0x20;
    if (conditions & CondOverDownToOutDown)
        value |= 0x10;
    return value;
}

uint16_t ConditionsOf(uint8_t conditionByte, uint8_t keyByte)
{
    // Inverse of ConditionByte, plus bit 0 of the key byte. For example, condition byte 0x21 and
    // key byte 0x03 give CondIdleToOverUp | CondOutDownToOverDown | CondOverDownToIdle, and the
    // reader takes KeyPress 1 from the same key byte.
    uint16_t conditions = conditionByte & 0xCF;
    if (conditionByte & 0x20)
        conditions |= CondOutDownToOverDown;
    if (conditionByte & 0x10)
        conditions |= CondOverDownToOutDown;
    if (keyByte & 1)
        conditions |= CondOverDownToIdle;
    return conditions;
}

}  // namespace

// --- button record ---

SWFMatrix& SWFButtonRecord::GetMatrix()
{
    if (!matrix_)
        matrix_ = std::make_unique<SWFMatrix>();
    return *matrix_;
}

SWFColorTransform& SWFButtonRecord::GetColorTransform()
{
    // HasAlpha is set only when the object is first made, but HasColorTransform is set on every
    // call. Even calling this just to read the transform therefore makes the record write one.
    if (!colorTransform_) {
        colorTransform_ = std::make_unique<SWFColorTransform>();
        colorTransform_->HasAlpha = true;
    }
    HasColorTransform = true;
    return *colorTransform_;
}

SWFFilterList& SWFButtonRecord::Filters()
{
    if (!filters_)
        filters_ = std::make_unique<SWFFilterList>();
    HasFilterList = true;
    return *filters_;
}

// Sub-objects are copied through the getters, which set HasColorTransform and HasFilterList as a
// side effect. Those two flags are therefore reassigned from Source afterwards, and this order
// must be kept. A sub-object this record already has stays in place when Source has none.
void SWFButtonRecord::Assign(const SWFButtonRecord& Source)
{
    BlendMode = Source.BlendMode;
    HasBlendMode = Source.HasBlendMode;
    States = Source.States;
    CharacterId = Source.CharacterId;
    Depth = Source.Depth;
    if (Source.colorTransform_)
        GetColorTransform().Assign(*Source.colorTransform_);
    HasColorTransform = Source.HasColorTransform;
    if (Source.matrix_)
        GetMatrix().Assign(*Source.matrix_);
    if (Source.filters_)
        Filters().Assign(*Source.filters_);
    HasFilterList = Source.HasFilterList;
}

void SWFButtonRecord::WriteToStream(BitsEngine& BE)
{
    // Field order is flags, character id, depth, matrix, optional colour transform, filters, blend
    // mode; ReadFromStream reads them in the same order. States bits above the low four are
    // dropped.
    BE.WriteByte(uint8_t((HasBlendMode ? RecordHasBlendMode : 0) | (HasFilterList ? RecordHasFilterList : 0) |
                         (States & RecordStatesMask)));
    BE.WriteWord(CharacterId);
    BE.WriteWord(Depth);
    // A record whose matrix was never made writes a default SWFMatrixRec.
    BE.WriteMatrix(matrix_ ? matrix_->GetRec() : SWFMatrixRec());
    if (HasColorTransform) {
        // HasColorTransform is already true here, so calling the getter changes no flag. HasAlpha
        // is forced on the copy that gets written.
        SWFColorTransformRec rec = GetColorTransform().GetRec();
        rec.HasAlpha = true;
        BE.WriteColorTransform(rec);
    }
    if (HasFilterList)
        Filters().WriteToStream(BE);
    if (HasBlendMode)
        BE.WriteByte(BlendMode);
}

void SWFButtonRecord::ReadFromStream(BitsEngine& BE, uint8_t Flags, bool WithColorTransform)
{
    // The flags byte was already consumed by readRecords, which needed it to detect the end flag.
    HasBlendMode = Flags & RecordHasBlendMode;
    HasFilterList = Flags & RecordHasFilterList;
    States = Flags & RecordStatesMask;
    CharacterId = BE.ReadWord();
    Depth = BE.ReadWord();
    GetMatrix().SetRec(BE.ReadMatrix());
    // DefineButton records carry no colour transform, so the flag follows the tag kind rather than
    // the stream.
    HasColorTransform = WithColorTransform;
    if (WithColorTransform)
        GetColorTransform().SetRec(BE.ReadColorTransform(true));
    if (HasFilterList)
        Filters().ReadFromStream(BE);
    if (HasBlendMode)
        BlendMode = BE.ReadByte();
}

// --- buttons ---

void SWFBasedButton::Assign(const BasedSWFObject& Source)
{
    SWFObject::Assign(Source);
    // If Source is not a button, only the base part is copied.
    const auto* s = dynamic_cast<const SWFBasedButton*>(&Source);
    if (!s)
        return;
    ButtonId = s->ButtonId;
    ParseActions = s->ParseActions;
    // Records are rebuilt as fresh copies, so the two buttons share no record objects.
    ButtonRecords.Clear();
    for (const SWFButtonRecord* record : s->ButtonRecords)
        ButtonRecords.Add(new SWFButtonRecord())->Assign(*record);
}

void SWFBasedButton::writeRecords(BitsEngine& BE, bool WithColorTransform)
{
    for (SWFButtonRecord* record : ButtonRecords) {
        // For DefineButton2, touching the transform marks every record, so each one writes a
        // transform. This matches readRecords, which expects one per record. The flag stays set on
        // the records afterwards.
        if (WithColorTransform)
            record->GetColorTransform();
        record->WriteToStream(BE);
    }
    BE.WriteByte(CharacterEndFlag);
}

void SWFBasedButton::readRecords(BitsEngine& BE, bool WithColorTransform)
{
    ButtonRecords.Clear();
    // Reading stops at the zero flags byte or when the tag body runs out, so a list without its
    // end flag keeps the records read so far.
    while (BE.BytesLeft() > 0) {
        const uint8_t flags = BE.ReadByte();
        if (flags == CharacterEndFlag)
            return;
        ButtonRecords.Add(new SWFButtonRecord())->ReadFromStream(BE, flags, WithColorTransform);
    }
}

void SWFDefineButton::Assign(const BasedSWFObject& Source)
{
    SWFBasedButton::Assign(Source);
    if (const auto* s = dynamic_cast<const SWFDefineButton*>(&Source)) {
        Actions.Clear();
        CopyActionList(s->Actions, Actions);
    }
}

uint8_t SWFDefineButton::MinVersion() const
{
    return ActionListMinVersion(Actions, 3);
}

void SWFDefineButton::WriteTagBody(BitsEngine& BE)
{
    // Body layout: button id, records ended by a zero byte, then the action list.
    BE.WriteWord(ButtonId);
    writeRecords(BE, false);
    WriteActionList(BE, Actions);
}

void SWFDefineButton::ReadFromStream(BitsEngine& BE)
{
    ButtonId = BE.ReadWord();
    readRecords(BE, false);
    Actions.Clear();
    ReadActionData(BE, Actions, ParseActions);
}

void SWFDefineButton2::Assign(const BasedSWFObject& Source)
{
    SWFBasedButton::Assign(Source);
    const auto* s = dynamic_cast<const SWFDefineButton2*>(&Source);
    if (!s)
        return;
    TrackAsMenu = s->TrackAsMenu;
    Actions.Clear();
    for (const SWFButtonCondAction* cond : s->Actions) {
        auto* copy = Actions.Add(new SWFButtonCondAction());
        copy->Conditions = cond->Conditions;
        copy->KeyPress = cond->KeyPress;
        CopyActionList(*cond, *copy);
    }
}

void SWFDefineButton2::WriteTagBody(BitsEngine& BE)
{
    BE.WriteWord(ButtonId);
    // The flag byte then the action offset word; the offset stays zero when there are no condition
    // actions, which the reader takes as none.
    BE.WriteByte(TrackAsMenu ? TrackAsMenuFlag : 0);
    const qint64 offsetPosition = BE.Position();
    BE.WriteWord(0);
    writeRecords(BE, true);
    if (Actions.IsEmpty())
        return;
    // The offset counts from the offset word itself to the first condition action. For example, an
    // offset word at position 3 with records ending at 40 stores 37.
    BE.PatchWord(offsetPosition, uint16_t(BE.Position() - offsetPosition));
    for (int i = 0; i < Actions.Count(); ++i) {
        SWFButtonCondAction* cond = Actions[i];
        // Each size word covers its own four header bytes plus the actions. The last condition
        // keeps size 0, which the reader takes as running to the end of the tag.
        const qint64 sizePosition = BE.Position();
        BE.WriteWord(0);
        BE.WriteByte(ConditionByte(cond->Conditions));
        // KeyPress sits in bits 1-7, with CondOverDownToIdle in bit 0.
        BE.WriteByte(uint8_t((cond->KeyPress << 1) | ((cond->Conditions & CondOverDownToIdle) ? 1 : 0)));
        WriteActionList(BE, *cond);
        if (i < Actions.Count() - 1)
            BE.PatchWord(sizePosition, uint16_t(BE.Position() - sizePosition));
    }
}

void SWFDefineButton2::ReadFromStream(BitsEngine& BE)
{
    ButtonId = BE.ReadWord();
    TrackAsMenu = BE.ReadByte() & TrackAsMenuFlag;
    const uint16_t actionOffset = BE.ReadWord();
    readRecords(BE, true);
    Actions.Clear();
    // A zero offset means no condition actions. Otherwise the offset is not used to seek; reading
    // continues straight after the records.
    if (actionOffset == 0)
        return;
    while (BE.BytesLeft() > 0) {
        const uint16_t size = BE.ReadWord();
        const uint8_t conditionByte = BE.ReadByte();
        const uint8_t keyByte = BE.ReadByte();
        auto* cond = Actions.Add(new SWFButtonCondAction());
        cond->Conditions = ConditionsOf(conditionByte, keyByte);
        cond->KeyPress = keyByte >> 1;
        // The size includes the 4 header bytes, so size 12 gives 8 action bytes. Each body is read
        // from its own MemoryStream so ReadActionData cannot run into the next condition.
        const qint64 actionBytes = size == 0 ? BE.BytesLeft() : size - CondActionHeaderBytes;
        MemoryStream body(BE.ReadBytes(actionBytes));
        BitsEngine bodyEngine(&body);
        ReadActionData(bodyEngine, *cond, ParseActions);
        if (size == 0)
            return;
    }
}

// --- button sounds ---

// Slots in the order the tag writes them.
const SWFDefineButtonSound::Slot SWFDefineButtonSound::WriteOrder[4] = {
    {&SWFDefineButtonSound::HasOverUpToIdle, &SWFDefineButtonSound::overUpToIdle_},
    {&SWFDefineButtonSound::HasIdleToOverUp, &SWFDefineButtonSound::idleToOverUp_},
    {&SWFDefineButtonSound::HasOverUpToOverDown, &SWFDefineButtonSound::overUpToOverDown_},
    {&SWFDefineButtonSound::HasOverDownToOverUp, &SWFDefineButtonSound::overDownToOverUp_},
};

SWFStartSound& SWFDefineButtonSound::sound(const Slot& slot)
{
    // The slot's member pointers choose which sound and flag this object uses.
    std::unique_ptr<SWFStartSound>& sound = this->*slot.Sound;
    if (!sound)
        sound = std::make_unique<SWFStartSound>();
    this->*slot.Flag = true;
    return *sound;
}

SWFStartSound& SWFDefineButtonSound::SoundOverUpToIdle()
{
    return sound(WriteOrder[0]);
}

SWFStartSound& SWFDefineButtonSound::SoundIdleToOverUp()
{
    return sound(WriteOrder[1]);
}

SWFStartSound& SWFDefineButtonSound::SoundOverUpToOverDown()
{
    return sound(WriteOrder[2]);
}

SWFStartSound& SWFDefineButtonSound::SoundOverDownToOverUp()
{
    return sound(WriteOrder[3]);
}

void SWFDefineButtonSound::Assign(const BasedSWFObject& Source)
{
    SWFObject::Assign(Source);
    const auto* s = dynamic_cast<const SWFDefineButtonSound*>(&Source);
    if (!s)
        return;
    ButtonId = s->ButtonId;
    for (const Slot& slot : WriteOrder) {
        const std::unique_ptr<SWFStartSound>& source = s->*slot.Sound;
        if (s->*slot.Flag && source && source->SoundId != 0)
            sound(slot).Assign(*source);
    }
}

void SWFDefineButtonSound::WriteTagBody(BitsEngine& BE)
{
    BE.WriteWord(ButtonId);
    for (const Slot& slot : WriteOrder) {
        const std::unique_ptr<SWFStartSound>& sound = this->*slot.Sound;
        // Every slot writes an id word. A missing, unflagged or zero-id sound writes 0, and no
        // sound info follows it.
        if (!(this->*slot.Flag) || !sound || sound->SoundId == 0) {
            BE.WriteWord(0);
            continue;
        }
        BE.WriteWord(sound->SoundId);
        sound->WriteSoundInfo(BE);
    }
}

void SWFDefineButtonSound::ReadFromStream(BitsEngine& BE)
{
    ButtonId = BE.ReadWord();
    for (const Slot& slot : WriteOrder) {
        // A body that ends early leaves the remaining slots untouched. A zero id skips its slot
        // without setting the flag.
        if (BE.BytesLeft() < 2)
            return;
        const uint16_t soundId = BE.ReadWord();
        if (soundId == 0)
            continue;
        SWFStartSound& target = sound(slot);
        target.SoundId = soundId;
        target.ReadSoundInfo(BE);
    }
}
