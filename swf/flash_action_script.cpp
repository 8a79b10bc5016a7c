#include "swf/flash_action_script.h"

#include "platform/errors.h"
#include "swf/action_push.h"
#include "swf/action_records.h"
#include "swf/do_action.h"

TFlashActionScript::TFlashActionScript(TFlashMovie* Movie, TSWFActionList* Actions)
    : TFlashObject(Movie), actionList_(Actions ? Actions : new TSWFActionList()), ownsList_(Actions == nullptr) {}

TFlashActionScript::~TFlashActionScript()
{
    if (ownsList_)
        delete actionList_;
}

void TFlashActionScript::SetActionList(TSWFActionList* Actions)
{
    if (ownsList_)
        delete actionList_;
    actionList_ = Actions;
    ownsList_ = false;
}

TSWFActionList& TFlashActionScript::list() const
{
    if (!actionList_)
        throw ProgramError(QStringLiteral("The action script has no action list to add to."));
    return *actionList_;
}

void TFlashActionScript::Play()
{
    list().Add(new TSWFActionPlay());
}

void TFlashActionScript::Stop()
{
    list().Add(new TSWFActionStop());
}

void TFlashActionScript::GetUrl(const QString& Url, const QString& Target)
{
    auto* action = list().Add(new TSWFActionGetUrl());
    action->URL = Url;
    action->Target = Target;
}

void TFlashActionScript::GotoFrame2(bool Play, uint16_t SceneBias)
{
    auto* action = list().Add(new TSWFActionGotoFrame2());
    action->PlayFlag = Play;
    action->SceneBias = SceneBias;
    action->SceneBiasFlag = SceneBias != 0;
}

void TFlashActionScript::GotoAndStop(uint16_t Frame)
{
    Push(QVariant::fromValue<ushort>(Frame));
    GotoFrame2(false, 0);
}

void TFlashActionScript::Push(const QVariant& Value)
{
    PushValues(QVariantList{Value});
}

void TFlashActionScript::PushValues(const QVariantList& Values)
{
    TSWFActionList& actions = list();
    auto* push = dynamic_cast<TSWFActionPush*>(actions.Last());
    if (!push)
        push = actions.Add(new TSWFActionPush());
    for (const QVariant& value : Values)
        push->AddValue(value);
}

void TFlashActionScript::Assign(const TBasedSWFObject& Source)
{
    const auto* s = dynamic_cast<const TFlashActionScript*>(&Source);
    if (!s || !s->actionList_)
        return;
    list().Clear();
    CopyActionList(*s->actionList_, list());
}

uint8_t TFlashActionScript::MinVersion() const
{
    return actionList_ ? ActionListMinVersion(*actionList_, 1) : 1;
}

void TFlashActionScript::WriteToStream(TBitsEngine& BE)
{
    TSWFDoAction tag(&list());
    tag.WriteToStream(BE);
}
