/*
 * Writes SWF action records and manages the list that owns them. WriteToStream emits a code byte
 * and, for codes from 0x80 on, writes the body into a separate stream first so that its length can
 * precede it; byte-code and marker pseudo actions emit only their data. Offset markers are
 * resolved as the list is written: a backward marker records where it was met, and a forward one
 * patches the placeholder its branch left once the writer reaches it.
 */
#include "swf/action_base.h"

#include "swf/memory_stream.h"

#include <algorithm>

void SWFAction::Assign(const SWFAction& Source)
{
    BodyLength = Source.BodyLength;
}

void SWFAction::WriteToStream(BitsEngine& BE)
{
    if (ActionCode == ActionCodeByteCode || ActionCode == ActionCodeOffsetMarker) {
        WriteActionData(BE);
        return;
    }
    BE.WriteByte(ActionCode);
    if (ActionCode < ActionCodeWithBody)
        return;
    MemoryStream body;
    BitsEngine bodyEngine(&body);
    WriteActionData(bodyEngine);
    bodyEngine.FlushLastByte(true);
    // BodyLength is refreshed from the bytes actually written, so GetFullSize matches the last
    // write.
    BodyLength = uint16_t(body.size());
    BE.WriteWord(BodyLength);
    BE.WriteBytes(body.data());
}

// --- SWFActionList ---

SWFActionList::~SWFActionList()
{
    Clear();
}

int SWFActionList::IndexOf(const SWFAction* Action) const
{
    const auto it = std::find(items_.begin(), items_.end(), Action);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void SWFActionList::take(SWFAction* action)
{
    if (auto* marker = dynamic_cast<SWFOffsetMarker*>(action))
        marker->Placed = true;
}

void SWFActionList::Insert(int Index, SWFAction* Action)
{
    take(Action);
    items_.insert(items_.begin() + Index, Action);
}

void SWFActionList::Clear()
{
    // Swapping first leaves items_ empty before any destructor runs.
    std::vector<SWFAction*> items;
    items.swap(items_);
    // Actions first: a branch still looks at its placed marker when it is freed.
    for (SWFAction*& action : items)
        if (action->ActionCode != ActionCodeOffsetMarker) {
            delete action;
            action = nullptr;
        }
    for (SWFAction* action : items)
        delete action;
}

// --- markers ---

void SWFOffsetMarker::Assign(const SWFAction& Source)
{
    SWFAction::Assign(Source);
    if (const auto* s = dynamic_cast<const SWFOffsetMarker*>(&Source)) {
        IsBackward = s->IsBackward;
        Active = s->Active;
        LabelName = s->LabelName;
        FieldSize = s->FieldSize;
    }
}

void SWFOffsetMarker::writeField(BitsEngine& BE, int32_t value) const
{
    if (FieldSize == 4)
        BE.WriteDWord(uint32_t(value));
    else
        BE.WriteWord(uint16_t(value));
}

void SWFOffsetMarker::WriteOffset(BitsEngine& Body, int32_t Position)
{
    FieldPosition = Position;
    if (!Active)
        return;
    if (IsBackward) {
        // Example: a marker met at 10 and a two-byte field at 20 give 10 - 22 = -12, an offset
        // counted back from the end of the field.
        writeField(Body, StartPosition - (FieldPosition + FieldSize));
        return;
    }
    StartPosition = FieldPosition;
    fieldPending_ = true;
    writeField(Body, 0);
}

void SWFOffsetMarker::WriteActionData(BitsEngine& BE)
{
    Placed = true;
    const int32_t current = int32_t(BE.Position());
    ReachedPosition = current;
    if (!Active)
        return;
    if (IsBackward) {
        StartPosition = current;
        return;
    }
    if (!fieldPending_)
        return;  // the referring action has not been written: nothing to patch
    fieldPending_ = false;
    BE.Seek(StartPosition);
    // With the field at 40, size 2, and the marker reached at 60, the field becomes 60 - 40 - 2 =
    // 18, the bytes between the field's end and the marker; the seek back lets writing continue at
    // 60.
    writeField(BE, PatchValue(current));
    BE.Seek(current);
}

void SWFActionByteCode::Assign(const SWFAction& Source)
{
    SWFAction::Assign(Source);
    if (const auto* s = dynamic_cast<const SWFActionByteCode*>(&Source))
        Data = s->Data;
}
