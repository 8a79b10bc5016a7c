#pragma once
// The DoAction tag (one action list run in a frame), the action factory, and copying and
// reading of whole action lists.
#include "swf/action_base.h"
#include "swf/swf_object.h"

// A new action of the class for Code; nullptr for a code without a class.
TSWFAction* GenerateSWFAction(uint8_t Code);
// Appends copies of Source's actions to Dest and relinks the copies' markers to the copied ones.
void CopyActionList(const TSWFActionList& Source, TSWFActionList& Dest);
// Reads action records until the End action (code 0) or the end of the data; records of an
// unknown code become byte-code actions; branches and blocks keep their numbers.
void ReadActionList(TBitsEngine& BE, TSWFActionList& List);
// Reads the rest of the data into the list: as actions when Parse is set, else as one
// byte-code action that holds it unread.
void ReadActionData(TBitsEngine& BE, TSWFActionList& List, bool Parse);
// Writes every action of the list, then the End action.
void WriteActionList(TBitsEngine& BE, const TSWFActionList& List);
// The highest MinVersion of the list's actions, at least Floor.
uint8_t ActionListMinVersion(const TSWFActionList& List, uint8_t Floor);

class TSWFDoAction : public TSWFObject {
public:
    // Over a new list of its own.
    TSWFDoAction();
    // Over a list that stays its owner's.
    explicit TSWFDoAction(TSWFActionList* Actions);
    ~TSWFDoAction() override;

    TSWFActionList& Actions() { return *actions_; }
    bool ParseActions = true;
    bool OwnsActions() const { return ownsActions_; }

    void Assign(const TBasedSWFObject& Source) override;
    uint8_t MinVersion() const override { return ActionListMinVersion(*actions_, 3); }
    void ReadFromStream(TBitsEngine& BE) override;
    void WriteTagBody(TBitsEngine& BE) override { WriteActionList(BE, *actions_); }

private:
    TSWFActionList* actions_;
    bool ownsActions_;
};
