#include "swf/action_base.h"

#include "swf/memory_stream.h"

#include <algorithm>

void TSWFAction::Assign(const TSWFAction& Source)
{
    BodyLength = Source.BodyLength;
}

void TSWFAction::WriteToStream(TBitsEngine& BE)
{
    if (ActionCode == ActionCodeByteCode || ActionCode == ActionCodeOffsetMarker) {
        WriteActionData(BE);
        return;
    }
    BE.WriteByte(ActionCode);
    if (ActionCode < ActionCodeWithBody)
        return;
    MemoryStream body;
    TBitsEngine bodyEngine(&body);
    WriteActionData(bodyEngine);
    bodyEngine.FlushLastByte(true);
    BodyLength = uint16_t(body.size());
    BE.WriteWord(BodyLength);
    BE.WriteBytes(body.data());
}

// --- TSWFActionList ---

TSWFActionList::~TSWFActionList()
{
    Clear();
}

int TSWFActionList::IndexOf(const TSWFAction* Action) const
{
    const auto it = std::find(items_.begin(), items_.end(), Action);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TSWFActionList::take(TSWFAction* action)
{
    if (auto* marker = dynamic_cast<TSWFOffsetMarker*>(action))
        marker->Placed = true;
}

void TSWFActionList::Insert(int Index, TSWFAction* Action)
{
    take(Action);
    items_.insert(items_.begin() + Index, Action);
}

void TSWFActionList::Clear()
{
    std::vector<TSWFAction*> items;
    items.swap(items_);
    // Actions first: a branch still looks at its placed marker when it is freed.
    for (TSWFAction*& action : items)
        if (action->ActionCode != ActionCodeOffsetMarker) {
            delete action;
            action = nullptr;
        }
    for (TSWFAction* action : items)
        delete action;
}

// --- markers ---

void TSWFOffsetMarker::Assign(const TSWFAction& Source)
{
    TSWFAction::Assign(Source);
    if (const auto* s = dynamic_cast<const TSWFOffsetMarker*>(&Source)) {
        IsBackward = s->IsBackward;
        Active = s->Active;
        LabelName = s->LabelName;
        FieldSize = s->FieldSize;
    }
}

void TSWFOffsetMarker::writeField(TBitsEngine& BE, int32_t value) const
{
    if (FieldSize == 4)
        BE.WriteDWord(uint32_t(value));
    else
        BE.WriteWord(uint16_t(value));
}

void TSWFOffsetMarker::WriteOffset(TBitsEngine& Body, int32_t Position)
{
    FieldPosition = Position;
    if (!Active)
        return;
    if (IsBackward) {
        writeField(Body, StartPosition - (FieldPosition + FieldSize));
        return;
    }
    StartPosition = FieldPosition;
    fieldPending_ = true;
    writeField(Body, 0);
}

void TSWFOffsetMarker::WriteActionData(TBitsEngine& BE)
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
    writeField(BE, PatchValue(current));
    BE.Seek(current);
}

void TSWFActionByteCode::Assign(const TSWFAction& Source)
{
    TSWFAction::Assign(Source);
    if (const auto* s = dynamic_cast<const TSWFActionByteCode*>(&Source))
        Data = s->Data;
}
