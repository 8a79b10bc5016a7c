/*
 * Builds actions from their codes through one shared table, reads action records into lists, and
 * copies lists with their branch markers. ReadActionList is the parsing path: it splits each
 * record into code, length and body, asks GenerateSWFAction for a class and lets that action read
 * its own body; anything it can't build is kept as raw bytes. SWFDoAction either owns its list or
 * works on one owned elsewhere. Its Assign, ReadFromStream and WriteTagBody each go through the
 * free functions here.
 */
#include "swf/do_action.h"

#include "swf/action_push.h"
#include "swf/action_records.h"
#include "swf/memory_stream.h"

#include <algorithm>
#include <map>

namespace {

constexpr uint16_t TagDoAction = 12;
constexpr uint8_t ActionEnd = 0;

template <class T>
SWFAction* Make()
{
    return new T();
}

// The table is built once, on the first call, and maps each code to a function that makes a new
// object of its class. The byte-code and marker codes are listed so CopyActionList can remake
// them.
const std::map<uint8_t, SWFAction* (*)()>& Factory()
{
    static const std::map<uint8_t, SWFAction* (*)()> table = {
        {0x04, Make<SWFActionNextFrame>}, {0x05, Make<SWFActionPreviousFrame>},
        {0x06, Make<SWFActionPlay>}, {0x07, Make<SWFActionStop>},
        {0x08, Make<SWFActionToggleQuality>}, {0x09, Make<SWFActionStopSounds>},
        {0x0A, Make<SWFActionAdd>}, {0x0B, Make<SWFActionSubtract>}, {0x0C, Make<SWFActionMultiply>},
        {0x0D, Make<SWFActionDivide>}, {0x0E, Make<SWFActionEquals>}, {0x0F, Make<SWFActionLess>},
        {0x10, Make<SWFActionAnd>}, {0x11, Make<SWFActionOr>}, {0x12, Make<SWFActionNot>},
        {0x13, Make<SWFActionStringEquals>}, {0x14, Make<SWFActionStringLength>},
        {0x15, Make<SWFActionStringExtract>}, {0x17, Make<SWFActionPop>},
        {0x18, Make<SWFActionToInteger>}, {0x1C, Make<SWFActionGetVariable>},
        {0x1D, Make<SWFActionSetVariable>}, {0x20, Make<SWFActionSetTarget2>},
        {0x21, Make<SWFActionStringAdd>}, {0x22, Make<SWFActionGetProperty>},
        {0x23, Make<SWFActionSetProperty>}, {0x24, Make<SWFActionCloneSprite>},
        {0x25, Make<SWFActionRemoveSprite>}, {0x26, Make<SWFActionTrace>},
        {0x27, Make<SWFActionStartDrag>}, {0x28, Make<SWFActionEndDrag>},
        {0x29, Make<SWFActionStringLess>}, {0x2A, Make<SWFActionThrow>}, {0x2B, Make<SWFActionCastOp>},
        {0x2C, Make<SWFActionImplementsOp>}, {0x2D, Make<SWFActionFSCommand2>},
        {0x30, Make<SWFActionRandomNumber>}, {0x31, Make<SWFActionMBStringLength>},
        {0x32, Make<SWFActionCharToAscii>}, {0x33, Make<SWFActionAsciiToChar>},
        {0x34, Make<SWFActionGetTime>}, {0x35, Make<SWFActionMBStringExtract>},
        {0x36, Make<SWFActionMBCharToAscii>}, {0x37, Make<SWFActionMBAsciiToChar>},
        {0x3A, Make<SWFActionDelete>}, {0x3B, Make<SWFActionDelete2>}, {0x3C, Make<SWFActionDefineLocal>},
        {0x3D, Make<SWFActionCallFunction>}, {0x3E, Make<SWFActionReturn>}, {0x3F, Make<SWFActionModulo>},
        {0x40, Make<SWFActionNewObject>}, {0x41, Make<SWFActionDefineLocal2>},
        {0x42, Make<SWFActionInitArray>}, {0x43, Make<SWFActionInitObject>}, {0x44, Make<SWFActionTypeOf>},
        {0x45, Make<SWFActionTargetPath>}, {0x46, Make<SWFActionEnumerate>}, {0x47, Make<SWFActionAdd2>},
        {0x48, Make<SWFActionLess2>}, {0x49, Make<SWFActionEquals2>}, {0x4A, Make<SWFActionToNumber>},
        {0x4B, Make<SWFActionToString>}, {0x4C, Make<SWFActionPushDuplicate>},
        {0x4D, Make<SWFActionStackSwap>}, {0x4E, Make<SWFActionGetMember>},
        {0x4F, Make<SWFActionSetMember>}, {0x50, Make<SWFActionIncrement>},
        {0x51, Make<SWFActionDecrement>}, {0x52, Make<SWFActionCallMethod>},
        {0x53, Make<SWFActionNewMethod>}, {0x54, Make<SWFActionInstanceOf>},
        {0x55, Make<SWFActionEnumerate2>}, {0x60, Make<SWFActionBitAnd>}, {0x61, Make<SWFActionBitOr>},
        {0x62, Make<SWFActionBitXor>}, {0x63, Make<SWFActionBitLShift>}, {0x64, Make<SWFActionBitRShift>},
        {0x65, Make<SWFActionBitURShift>}, {0x66, Make<SWFActionStrictEquals>},
        {0x67, Make<SWFActionGreater>}, {0x68, Make<SWFActionStringGreater>},
        {0x69, Make<SWFActionExtends>},
        {0x81, Make<SWFActionGotoFrame>}, {0x83, Make<SWFActionGetUrl>},
        {0x87, Make<SWFActionStoreRegister>}, {0x88, Make<SWFActionConstantPool>},
        {0x8A, Make<SWFActionWaitForFrame>}, {0x8B, Make<SWFActionSetTarget>},
        {0x8C, Make<SWFActionGoToLabel>}, {0x8D, Make<SWFActionWaitForFrame2>},
        {0x8E, Make<SWFActionDefineFunction2>}, {0x8F, Make<SWFActionTry>}, {0x94, Make<SWFActionWith>},
        {0x96, Make<SWFActionPush>}, {0x99, Make<SWFActionJump>}, {0x9A, Make<SWFActionGetURL2>},
        {0x9B, Make<SWFActionDefineFunction>}, {0x9D, Make<SWFActionIf>}, {0x9E, Make<SWFActionCall>},
        {0x9F, Make<SWFActionGotoFrame2>}, {ActionCodeByteCode, Make<SWFActionByteCode>},
        {ActionCodeOffsetMarker, Make<SWFOffsetMarker>},
    };
    return table;
}

}  // namespace

SWFAction* GenerateSWFAction(uint8_t Code)
{
    const auto& table = Factory();
    const auto it = table.find(Code);
    return it == table.end() ? nullptr : it->second();
}

void CopyActionList(const SWFActionList& Source, SWFActionList& Dest)
{
    // Dest may already hold actions, so the copies land from index first onward, and the relinking
    // pass below offsets by it.
    const int first = Dest.Count();
    for (const SWFAction* action : Source) {
        // A Try's markers keep their kind, so that their block sizes still come out.
        SWFAction* copy = dynamic_cast<const SWFTryOffsetMarker*>(action) ? new SWFTryOffsetMarker()
                                                                            : GenerateSWFAction(action->ActionCode);
        Dest.Add(copy);
        copy->Assign(*action);
    }
    // Markers are relinked in a second pass, once every copy exists, because a branch may point
    // forward to a marker that is copied later.
    for (int i = 0; i < Source.Count(); ++i) {
        std::vector<SWFOffsetMarker**> from, to;
        Source[i]->RelinkedMarkers(from);
        Dest[first + i]->RelinkedMarkers(to);
        // The marker-pointer slots of an action and of its copy are paired by position k. For
        // example, a source marker at index 2, with 3 actions already in Dest, maps to Dest[5].
        for (size_t k = 0; k < std::min(from.size(), to.size()); ++k) {
            if (*from[k] == nullptr)
                continue;
            const int index = Source.IndexOf(*from[k]);
            // A marker outside Source has no copy, so that link is left as it was.
            if (index >= 0)
                *to[k] = dynamic_cast<SWFOffsetMarker*>(Dest[first + index]);
        }
    }
}

void ReadActionList(BitsEngine& BE, SWFActionList& List)
{
    while (BE.BytesLeft() > 0) {
        const uint8_t code = BE.ReadByte();
        if (code == ActionEnd)
            return;
        QByteArray body;
        uint16_t length = 0;
        // Codes from ActionCodeWithBody up carry a 16-bit length and that many body bytes; lower
        // codes are a single byte.
        if (code >= ActionCodeWithBody) {
            length = BE.ReadWord();
            body = BE.ReadBytes(length);
        }
        // The byte-code and marker codes are never built from file bytes; such a record, like one
        // with an unknown code, is kept raw.
        SWFAction* action = code == ActionCodeByteCode || code == ActionCodeOffsetMarker ? nullptr
                                                                                          : GenerateSWFAction(code);
        if (!action) {
            auto* raw = new SWFActionByteCode();
            raw->Data.append(char(code));
            // The raw block rebuilds the record as read: the code, then the length low byte first,
            // then the body. A length of 0x0102 gives 0x02, 0x01.
            if (code >= ActionCodeWithBody)
                raw->Data.append(char(length & 0xFF)).append(char(length >> 8)).append(body);
            List.Add(raw);
            continue;
        }
        List.Add(action);
        action->BodyLength = length;
        if (code >= ActionCodeWithBody) {
            // The outer stream has already moved past the body, so however much the action reads,
            // the next record does not shift.
            MemoryStream bodyStream(body);
            BitsEngine bodyEngine(&bodyStream);
            action->ReadData(bodyEngine);
        }
    }
}

void ReadActionData(BitsEngine& BE, SWFActionList& List, bool Parse)
{
    if (Parse) {
        ReadActionList(BE, List);
        return;
    }
    // When not parsed, everything left, including any End byte, becomes one raw action.
    List.Add(new SWFActionByteCode())->Data = BE.ReadBytes(BE.BytesLeft());
}

void WriteActionList(BitsEngine& BE, const SWFActionList& List)
{
    for (SWFAction* action : List)
        action->WriteToStream(BE);
    BE.WriteByte(ActionEnd);
}

uint8_t ActionListMinVersion(const SWFActionList& List, uint8_t Floor)
{
    // For example, Floor 3 with actions needing 5 and 4 gives 5; an empty list gives Floor.
    uint8_t version = Floor;
    for (const SWFAction* action : List)
        version = std::max(version, action->MinVersion());
    return version;
}

// --- DoAction ---

SWFDoAction::SWFDoAction() : SWFObject(TagDoAction), actions_(new SWFActionList()), ownsActions_(true) {}

// The destructor does not delete the given list.
SWFDoAction::SWFDoAction(SWFActionList* Actions)
    : SWFObject(TagDoAction), actions_(Actions), ownsActions_(false) {}

SWFDoAction::~SWFDoAction()
{
    if (ownsActions_)
        delete actions_;
}

void SWFDoAction::Assign(const BasedSWFObject& Source)
{
    SWFObject::Assign(Source);
    const auto* s = dynamic_cast<const SWFDoAction*>(&Source);
    if (!s)
        return;
    ParseActions = s->ParseActions;
    // This clears and then refills actions_; when the list is not owned, it changes the owner's
    // list.
    actions_->Clear();
    CopyActionList(*s->actions_, *actions_);
}

void SWFDoAction::ReadFromStream(BitsEngine& BE)
{
    // The list is cleared first, because ReadActionData appends to it.
    actions_->Clear();
    ReadActionData(BE, *actions_, ParseActions);
}
