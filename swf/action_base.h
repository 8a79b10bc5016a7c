#pragma once
// The base of SWF action records, their version groups, the owning action list, the offset
// markers that let branches and blocks compute their offsets while a list is written, and the
// raw byte-code pseudo action.
#include "swf/bits_engine.h"

#include <QByteArray>
#include <QString>
#include <vector>

class SWFOffsetMarker;

constexpr uint8_t ActionCodeByteCode = 0xFE;
constexpr uint8_t ActionCodeOffsetMarker = 0xFF;
// Codes from this one on carry a UI16 body length and a body.
constexpr uint8_t ActionCodeWithBody = 0x80;
// The code byte and the body length before an action's body.
constexpr int32_t ActionHeaderBytes = 3;

class SWFAction {
public:
    explicit SWFAction(uint8_t Code = 0) : ActionCode(Code) {}
    virtual ~SWFAction() = default;
    SWFAction(const SWFAction&) = delete;
    SWFAction& operator=(const SWFAction&) = delete;

    uint8_t ActionCode;
    uint16_t BodyLength = 0;

    // Copies BodyLength and the class's fields; markers are relinked by CopyActionList.
    virtual void Assign(const SWFAction& Source);
    virtual uint8_t MinVersion() const { return 3; }
    // Reads the body; Body holds exactly the body's bytes.
    virtual void ReadData(BitsEngine& Body) {}
    virtual void WriteActionData(BitsEngine& BE) {}
    virtual void WriteToStream(BitsEngine& BE);
    // The marker slots, empty or not, that CopyActionList relinks (those in use for offsets).
    virtual void RelinkedMarkers(std::vector<SWFOffsetMarker**>& Slots) {}
    int GetFullSize() const { return ActionCode < ActionCodeWithBody ? 1 : BodyLength + ActionHeaderBytes; }
};

class SWFAction4 : public SWFAction {
public:
    using SWFAction::SWFAction;
    uint8_t MinVersion() const override { return 4; }
};

class SWFAction5 : public SWFAction {
public:
    using SWFAction::SWFAction;
    uint8_t MinVersion() const override { return 5; }
};

class SWFAction6 : public SWFAction {
public:
    using SWFAction::SWFAction;
    uint8_t MinVersion() const override { return 6; }
};

class SWFAction7 : public SWFAction {
public:
    using SWFAction::SWFAction;
    uint8_t MinVersion() const override { return 7; }
};

// An ordered list of actions that owns them, markers placed in it included.
class SWFActionList {
public:
    SWFActionList() = default;
    virtual ~SWFActionList();
    SWFActionList(const SWFActionList&) = delete;
    SWFActionList& operator=(const SWFActionList&) = delete;

    int Count() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    SWFAction* GetAction(int Index) const { return items_.at(static_cast<size_t>(Index)); }
    SWFAction* operator[](int Index) const { return GetAction(Index); }
    SWFAction* Last() const { return items_.empty() ? nullptr : items_.back(); }
    int IndexOf(const SWFAction* Action) const;
    // Takes ownership; a marker taken counts as placed.
    template <class A>
    A* Add(A* Action)
    {
        take(Action);
        items_.push_back(Action);
        return Action;
    }
    void Insert(int Index, SWFAction* Action);
    void Clear();

    std::vector<SWFAction*>::const_iterator begin() const { return items_.begin(); }
    std::vector<SWFAction*>::const_iterator end() const { return items_.end(); }

private:
    void take(SWFAction* action);
    std::vector<SWFAction*> items_;
};

// Stands in a list where a branch or block refers to; writes no bytes itself.
class SWFOffsetMarker : public SWFAction {
public:
    SWFOffsetMarker() : SWFAction(ActionCodeOffsetMarker) {}

    bool Placed = false;
    bool IsBackward = true;  // stands before the action that refers to it
    bool Active = true;
    QString LabelName;
    int32_t FieldPosition = 0;
    uint8_t FieldSize = 2;
    int32_t StartPosition = 0;
    // Where the list's writing met this marker.
    int32_t ReachedPosition = 0;

    void Assign(const SWFAction& Source) override;
    void WriteActionData(BitsEngine& BE) override;
    // Writes the referring action's field (into its body): the offset for a backward marker,
    // a placeholder that is patched when the marker is reached for a forward one.
    void WriteOffset(BitsEngine& Body, int32_t FieldPosition);

protected:
    virtual int32_t PatchValue(int32_t Current) const { return Current - StartPosition - FieldSize; }

private:
    void writeField(BitsEngine& BE, int32_t value) const;
    bool fieldPending_ = false;
};

// A marker of a Try action: the end of its try, catch or finally block.
class SWFTryOffsetMarker : public SWFOffsetMarker {
public:
    SWFTryOffsetMarker* PrevMarker = nullptr;
    // Where the block begins when there is no block before it (the end of the Try action).
    int32_t BlockStart = 0;

protected:
    int32_t PatchValue(int32_t Current) const override
    {
        return Current - (PrevMarker ? PrevMarker->ReachedPosition : BlockStart);
    }
};

// Raw bytes written as they are: whole action records or parts of them.
class SWFActionByteCode : public SWFAction4 {
public:
    SWFActionByteCode() : SWFAction4(ActionCodeByteCode) {}
    QByteArray Data;
    int32_t DataSize() const { return int32_t(Data.size()); }
    void Assign(const SWFAction& Source) override;
    void WriteActionData(BitsEngine& BE) override { BE.WriteBytes(Data); }
};

// The offset or size field of a branch or block action with the marker it may come from.
template <class Base>
class SWFBranchAction : public Base {
public:
    using Base::Base;
    ~SWFBranchAction() override { FreeUnplacedMarker(); }

    bool StaticOffset = false;
    int32_t StartPosition = 0;

    // The marker, made on first request.
    SWFOffsetMarker* OffsetMarker()
    {
        if (!marker_)
            marker_ = new SWFOffsetMarker();
        return marker_;
    }
    SWFOffsetMarker* ExistingMarker() const { return marker_; }
    void WriteToStream(BitsEngine& BE) override
    {
        StartPosition = int32_t(BE.Position());
        Base::WriteToStream(BE);
    }
    void RelinkedMarkers(std::vector<SWFOffsetMarker**>& Slots) override
    {
        if (!StaticOffset)
            Slots.push_back(&marker_);
    }

protected:
    // The stored number, or the marker's offset when one is in use.
    void WriteOffsetField(BitsEngine& Body, int32_t Number)
    {
        if (StaticOffset || !marker_) {
            Body.WriteWord(uint16_t(Number));
            return;
        }
        marker_->WriteOffset(Body, StartPosition + ActionHeaderBytes + int32_t(Body.Position()));
    }
    void FreeUnplacedMarker()
    {
        if (marker_ && !marker_->Placed)
            delete marker_;
        marker_ = nullptr;
    }

private:
    SWFOffsetMarker* marker_ = nullptr;
};

// An action without a body: only its code.
template <uint8_t Code, class Base>
class SWFSimpleAction : public Base {
public:
    SWFSimpleAction() : Base(Code) {}
};
