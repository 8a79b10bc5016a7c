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
TSWFAction* Make()
{
    return new T();
}

const std::map<uint8_t, TSWFAction* (*)()>& Factory()
{
    static const std::map<uint8_t, TSWFAction* (*)()> table = {
        {0x04, Make<TSWFActionNextFrame>}, {0x05, Make<TSWFActionPreviousFrame>},
        {0x06, Make<TSWFActionPlay>}, {0x07, Make<TSWFActionStop>},
        {0x08, Make<TSWFActionToggleQuality>}, {0x09, Make<TSWFActionStopSounds>},
        {0x0A, Make<TSWFActionAdd>}, {0x0B, Make<TSWFActionSubtract>}, {0x0C, Make<TSWFActionMultiply>},
        {0x0D, Make<TSWFActionDivide>}, {0x0E, Make<TSWFActionEquals>}, {0x0F, Make<TSWFActionLess>},
        {0x10, Make<TSWFActionAnd>}, {0x11, Make<TSWFActionOr>}, {0x12, Make<TSWFActionNot>},
        {0x13, Make<TSWFActionStringEquals>}, {0x14, Make<TSWFActionStringLength>},
        {0x15, Make<TSWFActionStringExtract>}, {0x17, Make<TSWFActionPop>},
        {0x18, Make<TSWFActionToInteger>}, {0x1C, Make<TSWFActionGetVariable>},
        {0x1D, Make<TSWFActionSetVariable>}, {0x20, Make<TSWFActionSetTarget2>},
        {0x21, Make<TSWFActionStringAdd>}, {0x22, Make<TSWFActionGetProperty>},
        {0x23, Make<TSWFActionSetProperty>}, {0x24, Make<TSWFActionCloneSprite>},
        {0x25, Make<TSWFActionRemoveSprite>}, {0x26, Make<TSWFActionTrace>},
        {0x27, Make<TSWFActionStartDrag>}, {0x28, Make<TSWFActionEndDrag>},
        {0x29, Make<TSWFActionStringLess>}, {0x2A, Make<TSWFActionThrow>}, {0x2B, Make<TSWFActionCastOp>},
        {0x2C, Make<TSWFActionImplementsOp>}, {0x2D, Make<TSWFActionFSCommand2>},
        {0x30, Make<TSWFActionRandomNumber>}, {0x31, Make<TSWFActionMBStringLength>},
        {0x32, Make<TSWFActionCharToAscii>}, {0x33, Make<TSWFActionAsciiToChar>},
        {0x34, Make<TSWFActionGetTime>}, {0x35, Make<TSWFActionMBStringExtract>},
        {0x36, Make<TSWFActionMBCharToAscii>}, {0x37, Make<TSWFActionMBAsciiToChar>},
        {0x3A, Make<TSWFActionDelete>}, {0x3B, Make<TSWFActionDelete2>}, {0x3C, Make<TSWFActionDefineLocal>},
        {0x3D, Make<TSWFActionCallFunction>}, {0x3E, Make<TSWFActionReturn>}, {0x3F, Make<TSWFActionModulo>},
        {0x40, Make<TSWFActionNewObject>}, {0x41, Make<TSWFActionDefineLocal2>},
        {0x42, Make<TSWFActionInitArray>}, {0x43, Make<TSWFActionInitObject>}, {0x44, Make<TSWFActionTypeOf>},
        {0x45, Make<TSWFActionTargetPath>}, {0x46, Make<TSWFActionEnumerate>}, {0x47, Make<TSWFActionAdd2>},
        {0x48, Make<TSWFActionLess2>}, {0x49, Make<TSWFActionEquals2>}, {0x4A, Make<TSWFActionToNumber>},
        {0x4B, Make<TSWFActionToString>}, {0x4C, Make<TSWFActionPushDuplicate>},
        {0x4D, Make<TSWFActionStackSwap>}, {0x4E, Make<TSWFActionGetMember>},
        {0x4F, Make<TSWFActionSetMember>}, {0x50, Make<TSWFActionIncrement>},
        {0x51, Make<TSWFActionDecrement>}, {0x52, Make<TSWFActionCallMethod>},
        {0x53, Make<TSWFActionNewMethod>}, {0x54, Make<TSWFActionInstanceOf>},
        {0x55, Make<TSWFActionEnumerate2>}, {0x60, Make<TSWFActionBitAnd>}, {0x61, Make<TSWFActionBitOr>},
        {0x62, Make<TSWFActionBitXor>}, {0x63, Make<TSWFActionBitLShift>}, {0x64, Make<TSWFActionBitRShift>},
        {0x65, Make<TSWFActionBitURShift>}, {0x66, Make<TSWFActionStrictEquals>},
        {0x67, Make<TSWFActionGreater>}, {0x68, Make<TSWFActionStringGreater>},
        {0x69, Make<TSWFActionExtends>},
        {0x81, Make<TSWFActionGotoFrame>}, {0x83, Make<TSWFActionGetUrl>},
        {0x87, Make<TSWFActionStoreRegister>}, {0x88, Make<TSWFActionConstantPool>},
        {0x8A, Make<TSWFActionWaitForFrame>}, {0x8B, Make<TSWFActionSetTarget>},
        {0x8C, Make<TSWFActionGoToLabel>}, {0x8D, Make<TSWFActionWaitForFrame2>},
        {0x8E, Make<TSWFActionDefineFunction2>}, {0x8F, Make<TSWFActionTry>}, {0x94, Make<TSWFActionWith>},
        {0x96, Make<TSWFActionPush>}, {0x99, Make<TSWFActionJump>}, {0x9A, Make<TSWFActionGetURL2>},
        {0x9B, Make<TSWFActionDefineFunction>}, {0x9D, Make<TSWFActionIf>}, {0x9E, Make<TSWFActionCall>},
        {0x9F, Make<TSWFActionGotoFrame2>}, {ActionCodeByteCode, Make<TSWFActionByteCode>},
        {ActionCodeOffsetMarker, Make<TSWFOffsetMarker>},
    };
    return table;
}

}  // namespace

TSWFAction* GenerateSWFAction(uint8_t Code)
{
    const auto& table = Factory();
    const auto it = table.find(Code);
    return it == table.end() ? nullptr : it->second();
}

void CopyActionList(const TSWFActionList& Source, TSWFActionList& Dest)
{
    const int first = Dest.Count();
    for (const TSWFAction* action : Source) {
        // A Try's markers keep their kind, so that their block sizes still come out.
        TSWFAction* copy = dynamic_cast<const TSWFTryOffsetMarker*>(action) ? new TSWFTryOffsetMarker()
                                                                            : GenerateSWFAction(action->ActionCode);
        Dest.Add(copy);
        copy->Assign(*action);
    }
    for (int i = 0; i < Source.Count(); ++i) {
        std::vector<TSWFOffsetMarker**> from, to;
        Source[i]->RelinkedMarkers(from);
        Dest[first + i]->RelinkedMarkers(to);
        for (size_t k = 0; k < std::min(from.size(), to.size()); ++k) {
            if (*from[k] == nullptr)
                continue;
            const int index = Source.IndexOf(*from[k]);
            if (index >= 0)
                *to[k] = dynamic_cast<TSWFOffsetMarker*>(Dest[first + index]);
        }
    }
}

void ReadActionList(TBitsEngine& BE, TSWFActionList& List)
{
    while (BE.BytesLeft() > 0) {
        const uint8_t code = BE.ReadByte();
        if (code == ActionEnd)
            return;
        QByteArray body;
        uint16_t length = 0;
        if (code >= ActionCodeWithBody) {
            length = BE.ReadWord();
            body = BE.ReadBytes(length);
        }
        TSWFAction* action = code == ActionCodeByteCode || code == ActionCodeOffsetMarker ? nullptr
                                                                                          : GenerateSWFAction(code);
        if (!action) {
            auto* raw = new TSWFActionByteCode();
            raw->Data.append(char(code));
            if (code >= ActionCodeWithBody)
                raw->Data.append(char(length & 0xFF)).append(char(length >> 8)).append(body);
            List.Add(raw);
            continue;
        }
        List.Add(action);
        action->BodyLength = length;
        if (code >= ActionCodeWithBody) {
            MemoryStream bodyStream(body);
            TBitsEngine bodyEngine(&bodyStream);
            action->ReadData(bodyEngine);
        }
    }
}

void ReadActionData(TBitsEngine& BE, TSWFActionList& List, bool Parse)
{
    if (Parse) {
        ReadActionList(BE, List);
        return;
    }
    List.Add(new TSWFActionByteCode())->Data = BE.ReadBytes(BE.BytesLeft());
}

void WriteActionList(TBitsEngine& BE, const TSWFActionList& List)
{
    for (TSWFAction* action : List)
        action->WriteToStream(BE);
    BE.WriteByte(ActionEnd);
}

uint8_t ActionListMinVersion(const TSWFActionList& List, uint8_t Floor)
{
    uint8_t version = Floor;
    for (const TSWFAction* action : List)
        version = std::max(version, action->MinVersion());
    return version;
}

// --- DoAction ---

TSWFDoAction::TSWFDoAction() : TSWFObject(TagDoAction), actions_(new TSWFActionList()), ownsActions_(true) {}

TSWFDoAction::TSWFDoAction(TSWFActionList* Actions)
    : TSWFObject(TagDoAction), actions_(Actions), ownsActions_(false) {}

TSWFDoAction::~TSWFDoAction()
{
    if (ownsActions_)
        delete actions_;
}

void TSWFDoAction::Assign(const TBasedSWFObject& Source)
{
    TSWFObject::Assign(Source);
    const auto* s = dynamic_cast<const TSWFDoAction*>(&Source);
    if (!s)
        return;
    ParseActions = s->ParseActions;
    actions_->Clear();
    CopyActionList(*s->actions_, *actions_);
}

void TSWFDoAction::ReadFromStream(TBitsEngine& BE)
{
    actions_->Clear();
    ReadActionData(BE, *actions_, ParseActions);
}
