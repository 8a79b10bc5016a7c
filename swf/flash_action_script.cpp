/*
 * Records actions into an SWFActionList and writes that list alone as a DoAction tag. The list is
 * either one the script creates and owns or one handed to it. Each builder method appends through
 * list(), which throws ProgramError while no list is bound. SetActionList rebinds the script and
 * gives up ownership, deleting an owned list first.
 */
#include "swf/flash_action_script.h"

#include "platform/errors.h"
#include "swf/action_push.h"
#include "swf/action_records.h"
#include "swf/do_action.h"

FlashActionScript::FlashActionScript(FlashMovie* Movie, SWFActionList* Actions)
    : FlashObject(Movie), actionList_(Actions ? Actions : new SWFActionList()), ownsList_(Actions == nullptr) {}

FlashActionScript::~FlashActionScript()
{
    if (ownsList_)
        delete actionList_;
}

void FlashActionScript::SetActionList(SWFActionList* Actions)
{
    // Deleting the owned list here keeps the constructor's own list from leaking. After this call
    // the script never deletes Actions, so the caller must keep it alive while the script uses it.
    if (ownsList_)
        delete actionList_;
    actionList_ = Actions;
    ownsList_ = false;
}

SWFActionList& FlashActionScript::list() const
{
    if (!actionList_)
        throw ProgramError(QStringLiteral("The action script has no action list to add to."));
    return *actionList_;
}

void FlashActionScript::Play()
{
    list().Add(new SWFActionPlay());
}

void FlashActionScript::Stop()
{
    list().Add(new SWFActionStop());
}

void FlashActionScript::GetUrl(const QString& Url, const QString& Target)
{
    auto* action = list().Add(new SWFActionGetUrl());
    action->URL = Url;
    action->Target = Target;
}

void FlashActionScript::GotoFrame2(bool Play, uint16_t SceneBias)
{
    auto* action = list().Add(new SWFActionGotoFrame2());
    action->PlayFlag = Play;
    action->SceneBias = SceneBias;
    action->SceneBiasFlag = SceneBias != 0;
}

void FlashActionScript::GotoAndStop(uint16_t Frame)
{
    // The frame number goes on the stack first because GotoFrame2 takes its frame from there. Play
    // false stops the timeline at that frame.
    Push(QVariant::fromValue<ushort>(Frame));
    GotoFrame2(false, 0);
}

void FlashActionScript::Push(const QVariant& Value)
{
    PushValues(QVariantList{Value});
}

void FlashActionScript::PushValues(const QVariantList& Values)
{
    SWFActionList& actions = list();
    // Consecutive pushes are merged: Push(1) then Push(2) give one Push action holding 1 and 2,
    // not two actions.
    auto* push = dynamic_cast<SWFActionPush*>(actions.Last());
    if (!push)
        push = actions.Add(new SWFActionPush());
    for (const QVariant& value : Values)
        push->AddValue(value);
}

void FlashActionScript::Assign(const BasedSWFObject& Source)
{
    const auto* s = dynamic_cast<const FlashActionScript*>(&Source);
    if (!s || !s->actionList_)
        return;
    // The bound list is emptied and refilled in place, so a list the script does not own changes
    // too.
    list().Clear();
    CopyActionList(*s->actionList_, list());
}

uint8_t FlashActionScript::MinVersion() const
{
    return actionList_ ? ActionListMinVersion(*actionList_, 1) : 1;
}

void FlashActionScript::WriteToStream(BitsEngine& BE)
{
    SWFDoAction tag(&list());
    tag.WriteToStream(BE);
}
