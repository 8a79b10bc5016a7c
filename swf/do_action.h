#pragma once
// The DoAction tag (one action list run in a frame), the action factory, and copying and
// reading of whole action lists.
#include "swf/action_base.h"
#include "swf/swf_object.h"

// A new action of the class for Code; nullptr for a code without a class.
SWFAction* GenerateSWFAction(uint8_t Code);
// Appends copies of Source's actions to Dest and relinks the copies' markers to the copied ones.
void CopyActionList(const SWFActionList& Source, SWFActionList& Dest);
// Reads action records until the End action (code 0) or the end of the data; records of an
// unknown code become byte-code actions; branches and blocks keep their numbers.
void ReadActionList(BitsEngine& BE, SWFActionList& List);
// Reads the rest of the data into the list: as actions when Parse is set, else as one
// byte-code action that holds it unread.
void ReadActionData(BitsEngine& BE, SWFActionList& List, bool Parse);
// Writes every action of the list, then the End action.
void WriteActionList(BitsEngine& BE, const SWFActionList& List);
// The highest MinVersion of the list's actions, at least Floor.
uint8_t ActionListMinVersion(const SWFActionList& List, uint8_t Floor);

class SWFDoAction : public SWFObject {
public:
    // Over a new list of its own.
    SWFDoAction();
    // Over a list that stays its owner's.
    explicit SWFDoAction(SWFActionList* Actions);
    ~SWFDoAction() override;

    SWFActionList& Actions() { return *actions_; }
    bool ParseActions = true;
    bool OwnsActions() const { return ownsActions_; }

    void Assign(const BasedSWFObject& Source) override;
    uint8_t MinVersion() const override { return ActionListMinVersion(*actions_, 3); }
    void ReadFromStream(BitsEngine& BE) override;
    void WriteTagBody(BitsEngine& BE) override { WriteActionList(BE, *actions_); }

private:
    SWFActionList* actions_;
    bool ownsActions_;
};
