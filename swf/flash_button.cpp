/*
 * Wraps a DefineButton or DefineButton2 tag, chosen by the Advanced flag, together with a
 * DefineButtonSound tag and an action script that serves as a view onto the button's click
 * actions. The script owns no list. OnClickActions points it at the plain tag's action list, or at
 * the condition list for a release over the button, creating that list on an advanced button.
 * advancedTag's static cast relies on advanced_ matching the tag's type, and Assign keeps this
 * true by rebuilding the tag whenever the flag differs.
 */
#include "swf/flash_button.h"

#include "platform/errors.h"
#include "swf/do_action.h"

namespace {

// Bit number of the release of the mouse button over the button.
constexpr uint8_t ConditionOverDownToOverUp = 3;
constexpr uint8_t PlainButtonVersion = 1;

}  // namespace

FlashButton::FlashButton(FlashMovie* Movie, bool TrackAsMenu, bool Advanced)
    : FlashVisualObject(Movie), advanced_(Advanced), actionScript_(Movie, nullptr)
{
    if (Advanced) {
        auto tag = std::make_unique<SWFDefineButton2>();
        tag->TrackAsMenu = TrackAsMenu;
        buttonTag_ = std::move(tag);
    } else {
        buttonTag_ = std::make_unique<SWFDefineButton>();
    }
    // Until OnClickActions binds it, the script has no list to add to.
    actionScript_.SetActionList(nullptr);
}

SWFDefineButton2* FlashButton::advancedTag() const
{
    return advanced_ ? static_cast<SWFDefineButton2*>(buttonTag_.get()) : nullptr;
}

void FlashButton::SetCharacterId(uint16_t Value)
{
    FlashVisualObject::SetCharacterId(Value);
    buttonTag_->ButtonId = Value;
}

SWFButtonRecord* FlashButton::AddRecord(FlashVisualObject* Shape, uint8_t States, uint16_t Depth)
{
    return AddRecordById(Shape->GetCharacterId(), States, Depth);
}

SWFButtonRecord* FlashButton::AddRecordById(uint16_t CharacterId, uint8_t States, uint16_t Depth)
{
    auto* record = buttonTag_->ButtonRecords.Add(new SWFButtonRecord(CharacterId));
    record->States = States;
    record->Depth = Depth;
    if (advanced_)
        record->GetColorTransform();
    return record;
}

SWFButtonCondAction* FlashButton::AddCondAction(uint16_t Conditions)
{
    SWFDefineButton2* tag = advancedTag();
    if (!tag)
        throw ProgramError(QStringLiteral("Condition actions need a button made as an advanced button."));
    auto* cond = tag->Actions.Add(new SWFButtonCondAction());
    cond->Conditions = Conditions;
    return cond;
}

SWFButtonCondAction* FlashButton::FindCondAction(uint8_t Condition, bool CreateIfMissing)
{
    SWFDefineButton2* tag = advancedTag();
    if (!tag)
        return nullptr;
    // Condition 3 gives the mask 0x0008. The first list with that bit is returned even if it also
    // holds other conditions.
    const uint16_t bit = uint16_t(1u << Condition);
    for (SWFButtonCondAction* cond : tag->Actions)
        if (cond->Conditions & bit)
            return cond;
    return CreateIfMissing ? AddCondAction(bit) : nullptr;
}

FlashActionScript& FlashButton::OnClickActions()
{
    if (advanced_)
        actionScript_.SetActionList(FindCondAction(ConditionOverDownToOverUp, true));
    else
        actionScript_.SetActionList(&static_cast<SWFDefineButton&>(*buttonTag_).Actions);
    return actionScript_;
}

void FlashButton::Assign(const BasedSWFObject& Source)
{
    FlashVisualObject::Assign(Source);
    const auto* s = dynamic_cast<const FlashButton*>(&Source);
    if (!s)
        return;
    if (advanced_ != s->advanced_) {
        advanced_ = s->advanced_;
        if (advanced_)
            buttonTag_ = std::make_unique<SWFDefineButton2>();
        else
            buttonTag_ = std::make_unique<SWFDefineButton>();
        // The old tag and its action lists are gone, so the script is unbound rather than left
        // pointing into them.
        actionScript_.SetActionList(nullptr);
    }
    buttonTag_->Assign(*s->buttonTag_);
    buttonSound_.Assign(s->buttonSound_);
}

uint8_t FlashButton::MinVersion() const
{
    // A button needs at least what its actions need.
    if (!advanced_)
        return ActionListMinVersion(static_cast<const SWFDefineButton&>(*buttonTag_).Actions, PlainButtonVersion);
    // For an advanced tag the tag's own version is the starting point, raised by the actions of
    // every condition list.
    uint8_t version = buttonTag_->MinVersion();
    for (const SWFButtonCondAction* cond : advancedTag()->Actions)
        version = ActionListMinVersion(*cond, version);
    return version;
}

void FlashButton::WriteToStream(BitsEngine& BE)
{
    buttonTag_->WriteToStream(BE);
    // The sound tag takes the button's character id at write time, so a later SetCharacterId is
    // followed.
    if (!buttonSound_.HasAnySound())
        return;
    buttonSound_.ButtonId = GetCharacterId();
    buttonSound_.WriteToStream(BE);
}
