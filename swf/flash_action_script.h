#pragma once
// A builder of action lists (play, stop, go to a frame, open an address, push values), used
// for button actions and, alone, written as a DoAction tag.
#include "swf/action_base.h"
#include "swf/flash_object.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

class FlashActionScript : public FlashObject {
public:
    // Over Actions, or over a list of its own when Actions is nullptr.
    explicit FlashActionScript(FlashMovie* Movie, SWFActionList* Actions = nullptr);
    ~FlashActionScript() override;

    SWFActionList* ActionList() const { return actionList_; }
    // Binds the script to another list it does not own (a button condition's list).
    void SetActionList(SWFActionList* Actions);

    void Play();
    void Stop();
    void GetUrl(const QString& Url, const QString& Target);
    void GotoFrame2(bool Play, uint16_t SceneBias);
    // Goes to that frame number and stops there.
    void GotoAndStop(uint16_t Frame);
    void Push(const QVariant& Value);
    // Added to the last action when it is a Push, else a new Push.
    void PushValues(const QVariantList& Values);
    SWFAction* Action(int Index) const { return actionList_->GetAction(Index); }

    void Assign(const BasedSWFObject& Source) override;
    uint8_t MinVersion() const override;
    void WriteToStream(BitsEngine& BE) override;

private:
    SWFActionList& list() const;
    SWFActionList* actionList_ = nullptr;
    bool ownsList_ = false;
};
