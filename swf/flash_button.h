#pragma once
// A button character: state records that show other characters, and actions run when the
// button is clicked.
#include "swf/button_tags.h"
#include "swf/flash_action_script.h"
#include "swf/flash_object.h"

#include <memory>

class FlashButton : public FlashVisualObject {
public:
    // Advanced makes a DefineButton2 with condition actions, else a DefineButton.
    FlashButton(FlashMovie* Movie, bool TrackAsMenu, bool Advanced);

    bool Advanced() const { return advanced_; }
    SWFBasedButton& ButtonTag() { return *buttonTag_; }
    SWFDefineButtonSound& ButtonSound() { return buttonSound_; }

    void SetCharacterId(uint16_t Value) override;
    // A state record (States: ButtonStateUp | ...) showing Shape at Depth.
    SWFButtonRecord* AddRecord(FlashVisualObject* Shape, uint8_t States, uint16_t Depth);
    SWFButtonRecord* AddRecordById(uint16_t CharacterId, uint8_t States, uint16_t Depth);
    // Condition actions exist on advanced buttons only: AddCondAction raises ProgramError on
    // a plain button, FindCondAction gives nullptr there.
    SWFButtonCondAction* AddCondAction(uint16_t Conditions);
    // The first condition list that holds condition number Condition (0 to 8), made when
    // missing and CreateIfMissing.
    SWFButtonCondAction* FindCondAction(uint8_t Condition, bool CreateIfMissing);
    // The script of the actions run when the mouse button is released over the button. On a
    // plain button these are its own actions, which the player runs on that release.
    FlashActionScript& OnClickActions();

    void Assign(const BasedSWFObject& Source) override;
    uint8_t MinVersion() const override;
    void WriteToStream(BitsEngine& BE) override;

private:
    SWFDefineButton2* advancedTag() const;

    bool advanced_;
    std::unique_ptr<SWFBasedButton> buttonTag_;
    SWFDefineButtonSound buttonSound_;
    FlashActionScript actionScript_;
};
