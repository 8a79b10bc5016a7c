#include "swf/flash_button.h"

#include "platform/errors.h"
#include "swf/do_action.h"

namespace {

// Bit number of the release of the mouse button over the button.
constexpr uint8_t ConditionOverDownToOverUp = 3;
constexpr uint8_t PlainButtonVersion = 1;

}  // namespace

TFlashButton::TFlashButton(TFlashMovie* Movie, bool TrackAsMenu, bool Advanced)
    : TFlashVisualObject(Movie), advanced_(Advanced), actionScript_(Movie, nullptr)
{
    if (Advanced) {
        auto tag = std::make_unique<TSWFDefineButton2>();
        tag->TrackAsMenu = TrackAsMenu;
        buttonTag_ = std::move(tag);
    } else {
        buttonTag_ = std::make_unique<TSWFDefineButton>();
    }
    // Until OnClickActions binds it, the script has no list to add to.
    actionScript_.SetActionList(nullptr);
}

TSWFDefineButton2* TFlashButton::advancedTag() const
{
    return advanced_ ? static_cast<TSWFDefineButton2*>(buttonTag_.get()) : nullptr;
}

void TFlashButton::SetCharacterId(uint16_t Value)
{
    TFlashVisualObject::SetCharacterId(Value);
    buttonTag_->ButtonId = Value;
}

TSWFButtonRecord* TFlashButton::AddRecord(TFlashVisualObject* Shape, uint8_t States, uint16_t Depth)
{
    return AddRecordById(Shape->GetCharacterId(), States, Depth);
}

TSWFButtonRecord* TFlashButton::AddRecordById(uint16_t CharacterId, uint8_t States, uint16_t Depth)
{
    auto* record = buttonTag_->ButtonRecords.Add(new TSWFButtonRecord(CharacterId));
    record->States = States;
    record->Depth = Depth;
    if (advanced_)
        record->GetColorTransform();
    return record;
}

TSWFButtonCondAction* TFlashButton::AddCondAction(uint16_t Conditions)
{
    TSWFDefineButton2* tag = advancedTag();
    if (!tag)
        throw ProgramError(QStringLiteral("Condition actions need a button made as an advanced button."));
    auto* cond = tag->Actions.Add(new TSWFButtonCondAction());
    cond->Conditions = Conditions;
    return cond;
}

TSWFButtonCondAction* TFlashButton::FindCondAction(uint8_t Condition, bool CreateIfMissing)
{
    TSWFDefineButton2* tag = advancedTag();
    if (!tag)
        return nullptr;
    const uint16_t bit = uint16_t(1u << Condition);
    for (TSWFButtonCondAction* cond : tag->Actions)
        if (cond->Conditions & bit)
            return cond;
    return CreateIfMissing ? AddCondAction(bit) : nullptr;
}

TFlashActionScript& TFlashButton::OnClickActions()
{
    if (advanced_)
        actionScript_.SetActionList(FindCondAction(ConditionOverDownToOverUp, true));
    else
        actionScript_.SetActionList(&static_cast<TSWFDefineButton&>(*buttonTag_).Actions);
    return actionScript_;
}

void TFlashButton::Assign(const TBasedSWFObject& Source)
{
    TFlashVisualObject::Assign(Source);
    const auto* s = dynamic_cast<const TFlashButton*>(&Source);
    if (!s)
        return;
    if (advanced_ != s->advanced_) {
        advanced_ = s->advanced_;
        if (advanced_)
            buttonTag_ = std::make_unique<TSWFDefineButton2>();
        else
            buttonTag_ = std::make_unique<TSWFDefineButton>();
        actionScript_.SetActionList(nullptr);
    }
    buttonTag_->Assign(*s->buttonTag_);
    buttonSound_.Assign(s->buttonSound_);
}

uint8_t TFlashButton::MinVersion() const
{
    // A button needs at least what its actions need.
    if (!advanced_)
        return ActionListMinVersion(static_cast<const TSWFDefineButton&>(*buttonTag_).Actions, PlainButtonVersion);
    uint8_t version = buttonTag_->MinVersion();
    for (const TSWFButtonCondAction* cond : advancedTag()->Actions)
        version = ActionListMinVersion(*cond, version);
    return version;
}

void TFlashButton::WriteToStream(TBitsEngine& BE)
{
    buttonTag_->WriteToStream(BE);
    if (!buttonSound_.HasAnySound())
        return;
    buttonSound_.ButtonId = GetCharacterId();
    buttonSound_.WriteToStream(BE);
}
