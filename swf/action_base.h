#pragma once
// The base of SWF action records, their version groups, the owning action list, the offset
// markers that let branches and blocks compute their offsets while a list is written, and the
// raw byte-code pseudo action.
#include "swf/bits_engine.h"

#include <QByteArray>
#include <QString>
#include <vector>

class TSWFOffsetMarker;

constexpr uint8_t ActionCodeByteCode = 0xFE;
constexpr uint8_t ActionCodeOffsetMarker = 0xFF;
// Codes from this one on carry a UI16 body length and a body.
constexpr uint8_t ActionCodeWithBody = 0x80;
// The code byte and the body length before an action's body.
constexpr int32_t ActionHeaderBytes = 3;

class TSWFAction {
public:
    explicit TSWFAction(uint8_t Code = 0) : ActionCode(Code) {}
    virtual ~TSWFAction() = default;
    TSWFAction(const TSWFAction&) = delete;
    TSWFAction& operator=(const TSWFAction&) = delete;

    uint8_t ActionCode;
    uint16_t BodyLength = 0;

    // Copies BodyLength and the class's fields; markers are relinked by CopyActionList.
    virtual void Assign(const TSWFAction& Source);
    virtual uint8_t MinVersion() const { return 3; }
    // Reads the body; Body holds exactly the body's bytes.
    virtual void ReadData(TBitsEngine& Body) {}
    virtual void WriteActionData(TBitsEngine& BE) {}
    virtual void WriteToStream(TBitsEngine& BE);
    // The marker slots, empty or not, that CopyActionList relinks (those in use for offsets).
    virtual void RelinkedMarkers(std::vector<TSWFOffsetMarker**>& Slots) {}
    int GetFullSize() const { return ActionCode < ActionCodeWithBody ? 1 : BodyLength + ActionHeaderBytes; }
};

class TSWFAction4 : public TSWFAction {
public:
    using TSWFAction::TSWFAction;
    uint8_t MinVersion() const override { return 4; }
};

class TSWFAction5 : public TSWFAction {
public:
    using TSWFAction::TSWFAction;
    uint8_t MinVersion() const override { return 5; }
};

class TSWFAction6 : public TSWFAction {
public:
    using TSWFAction::TSWFAction;
    uint8_t MinVersion() const override { return 6; }
};

class TSWFAction7 : public TSWFAction {
public:
    using TSWFAction::TSWFAction;
    uint8_t MinVersion() const override { return 7; }
};

// An ordered list of actions that owns them, markers placed in it included.
class TSWFActionList {
public:
    TSWFActionList() = default;
    virtual ~TSWFActionList();
    TSWFActionList(const TSWFActionList&) = delete;
    TSWFActionList& operator=(const TSWFActionList&) = delete;

    int Count() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    TSWFAction* GetAction(int Index) const { return items_.at(static_cast<size_t>(Index)); }
    TSWFAction* operator[](int Index) const { return GetAction(Index); }
    TSWFAction* Last() const { return items_.empty() ? nullptr : items_.back(); }
    int IndexOf(const TSWFAction* Action) const;
    // Takes ownership; a marker taken counts as placed.
    template <class A>
    A* Add(A* Action)
    {
        take(Action);
        items_.push_back(Action);
        return Action;
    }
    void Insert(int Index, TSWFAction* Action);
    void Clear();

    std::vector<TSWFAction*>::const_iterator begin() const { return items_.begin(); }
    std::vector<TSWFAction*>::const_iterator end() const { return items_.end(); }

private:
    void take(TSWFAction* action);
    std::vector<TSWFAction*> items_;
};

// Stands in a list where a branch or block refers to; writes no bytes itself.
class TSWFOffsetMarker : public TSWFAction {
public:
    TSWFOffsetMarker() : TSWFAction(ActionCodeOffsetMarker) {}

    bool Placed = false;
    bool IsBackward = true;  // stands before the action that refers to it
    bool Active = true;
    QString LabelName;
    int32_t FieldPosition = 0;
    uint8_t FieldSize = 2;
    int32_t StartPosition = 0;
    // Where the list's writing met this marker.
    int32_t ReachedPosition = 0;

    void Assign(const TSWFAction& Source) override;
    void WriteActionData(TBitsEngine& BE) override;
    // Writes the referring action's field (into its body): the offset for a backward marker,
    // a placeholder that is patched when the marker is reached for a forward one.
    void WriteOffset(TBitsEngine& Body, int32_t FieldPosition);

protected:
    virtual int32_t PatchValue(int32_t Current) const { return Current - StartPosition - FieldSize; }

private:
    void writeField(TBitsEngine& BE, int32_t value) const;
    bool fieldPending_ = false;
};

// A marker of a Try action: the end of its try, catch or finally block.
class TSWFTryOffsetMarker : public TSWFOffsetMarker {
public:
    TSWFTryOffsetMarker* PrevMarker = nullptr;
    // Where the block begins when there is no block before it (the end of the Try action).
    int32_t BlockStart = 0;

protected:
    int32_t PatchValue(int32_t Current) const override
    {
        return Current - (PrevMarker ? PrevMarker->ReachedPosition : BlockStart);
    }
};

// Raw bytes written as they are: whole action records or parts of them.
class TSWFActionByteCode : public TSWFAction4 {
public:
    TSWFActionByteCode() : TSWFAction4(ActionCodeByteCode) {}
    QByteArray Data;
    int32_t DataSize() const { return int32_t(Data.size()); }
    void Assign(const TSWFAction& Source) override;
    void WriteActionData(TBitsEngine& BE) override { BE.WriteBytes(Data); }
};

// The offset or size field of a branch or block action with the marker it may come from.
template <class Base>
class TSWFBranchAction : public Base {
public:
    using Base::Base;
    ~TSWFBranchAction() override { FreeUnplacedMarker(); }

    bool StaticOffset = false;
    int32_t StartPosition = 0;

    // The marker, made on first request.
    TSWFOffsetMarker* OffsetMarker()
    {
        if (!marker_)
            marker_ = new TSWFOffsetMarker();
        return marker_;
    }
    TSWFOffsetMarker* ExistingMarker() const { return marker_; }
    void WriteToStream(TBitsEngine& BE) override
    {
        StartPosition = int32_t(BE.Position());
        Base::WriteToStream(BE);
    }
    void RelinkedMarkers(std::vector<TSWFOffsetMarker**>& Slots) override
    {
        if (!StaticOffset)
            Slots.push_back(&marker_);
    }

protected:
    // The stored number, or the marker's offset when one is in use.
    void WriteOffsetField(TBitsEngine& Body, int32_t Number)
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
    TSWFOffsetMarker* marker_ = nullptr;
};

// An action without a body: only its code.
template <uint8_t Code, class Base>
class TSWFSimpleAction : public Base {
public:
    TSWFSimpleAction() : Base(Code) {}
};
