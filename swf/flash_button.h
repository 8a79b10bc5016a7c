#pragma once
// A button character: state records that show other characters, and actions run when the
// button is clicked.
#include "swf/button_tags.h"
#include "swf/flash_action_script.h"
#include "swf/flash_object.h"

#include <memory>

class TFlashButton : public TFlashVisualObject {
public:
    // Advanced makes a DefineButton2 with condition actions, else a DefineButton.
    TFlashButton(TFlashMovie* Movie, bool TrackAsMenu, bool Advanced);

    bool Advanced() const { return advanced_; }
    TSWFBasedButton& ButtonTag() { return *buttonTag_; }
    TSWFDefineButtonSound& ButtonSound() { return buttonSound_; }

    void SetCharacterId(uint16_t Value) override;
    // A state record (States: ButtonStateUp | ...) showing Shape at Depth.
    TSWFButtonRecord* AddRecord(TFlashVisualObject* Shape, uint8_t States, uint16_t Depth);
    TSWFButtonRecord* AddRecordById(uint16_t CharacterId, uint8_t States, uint16_t Depth);
    // Condition actions exist on advanced buttons only: AddCondAction raises ProgramError on
    // a plain button, FindCondAction gives nullptr there.
    TSWFButtonCondAction* AddCondAction(uint16_t Conditions);
    // The first condition list that holds condition number Condition (0 to 8), made when
    // missing and CreateIfMissing.
    TSWFButtonCondAction* FindCondAction(uint8_t Condition, bool CreateIfMissing);
    // The script of the actions run when the mouse button is released over the button. On a
    // plain button these are its own actions, which the player runs on that release.
    TFlashActionScript& OnClickActions();

    void Assign(const TBasedSWFObject& Source) override;
    uint8_t MinVersion() const override;
    void WriteToStream(TBitsEngine& BE) override;

private:
    TSWFDefineButton2* advancedTag() const;

    bool advanced_;
    std::unique_ptr<TSWFBasedButton> buttonTag_;
    TSWFDefineButtonSound buttonSound_;
    TFlashActionScript actionScript_;
};
