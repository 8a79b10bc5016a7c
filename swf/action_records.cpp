#include "swf/action_records.h"

namespace {

template <class T>
const T* As(const TSWFAction& a)
{
    return dynamic_cast<const T*>(&a);
}

// The block marker in the slot, made there on first request. Slots only ever receive block
// markers: made here, or relinked by CopyActionList to copies that keep their kind.
TSWFTryOffsetMarker* BlockMarker(TSWFOffsetMarker*& slot)
{
    if (!slot)
        slot = new TSWFTryOffsetMarker();
    return static_cast<TSWFTryOffsetMarker*>(slot);
}

}  // namespace

void TSWFActionGotoFrame::Assign(const TSWFAction& Source)
{
    TSWFAction::Assign(Source);
    if (const auto* s = As<TSWFActionGotoFrame>(Source))
        Frame = s->Frame;
}

void TSWFActionGetUrl::Assign(const TSWFAction& Source)
{
    TSWFAction::Assign(Source);
    if (const auto* s = As<TSWFActionGetUrl>(Source)) {
        Target = s->Target;
        URL = s->URL;
    }
}

void TSWFActionGetUrl::ReadData(TBitsEngine& Body)
{
    URL = Body.ReadString();
    Target = Body.ReadString();
}

void TSWFActionGetUrl::WriteActionData(TBitsEngine& BE)
{
    BE.WriteString(URL);
    BE.WriteString(Target);
}

void TSWFActionWaitForFrame::Assign(const TSWFAction& Source)
{
    TSWFAction::Assign(Source);
    if (const auto* s = As<TSWFActionWaitForFrame>(Source)) {
        Frame = s->Frame;
        SkipCount = s->SkipCount;
    }
}

void TSWFActionWaitForFrame::ReadData(TBitsEngine& Body)
{
    Frame = Body.ReadWord();
    SkipCount = Body.ReadByte();
}

void TSWFActionWaitForFrame::WriteActionData(TBitsEngine& BE)
{
    BE.WriteWord(Frame);
    BE.WriteByte(SkipCount);
}

void TSWFActionWaitForFrame2::Assign(const TSWFAction& Source)
{
    TSWFAction::Assign(Source);
    if (const auto* s = As<TSWFActionWaitForFrame2>(Source))
        SkipCount = s->SkipCount;
}

void TSWFActionSetTarget::Assign(const TSWFAction& Source)
{
    TSWFAction::Assign(Source);
    if (const auto* s = As<TSWFActionSetTarget>(Source))
        TargetName = s->TargetName;
}

void TSWFActionGoToLabel::Assign(const TSWFAction& Source)
{
    TSWFAction::Assign(Source);
    if (const auto* s = As<TSWFActionGoToLabel>(Source))
        FrameLabel = s->FrameLabel;
}

void TSWFActionJump::SetBranchOffset(int16_t Value)
{
    branchOffset_ = Value;
    StaticOffset = true;
}

void TSWFActionJump::Assign(const TSWFAction& Source)
{
    TSWFAction::Assign(Source);
    if (const auto* s = As<TSWFActionJump>(Source)) {
        branchOffset_ = s->branchOffset_;
        StaticOffset = s->StaticOffset;
    }
}

void TSWFActionGetURL2::Assign(const TSWFAction& Source)
{
    TSWFAction::Assign(Source);
    if (const auto* s = As<TSWFActionGetURL2>(Source)) {
        LoadTargetFlag = s->LoadTargetFlag;
        LoadVariablesFlag = s->LoadVariablesFlag;
        SendVarsMethod = s->SendVarsMethod;
    }
}

void TSWFActionGetURL2::ReadData(TBitsEngine& Body)
{
    const uint8_t flags = Body.ReadByte();
    LoadVariablesFlag = (flags & 0x80) != 0;
    LoadTargetFlag = (flags & 0x40) != 0;
    SendVarsMethod = flags & 0x03;
}

void TSWFActionGetURL2::WriteActionData(TBitsEngine& BE)
{
    BE.WriteByte(uint8_t((LoadVariablesFlag ? 0x80 : 0) | (LoadTargetFlag ? 0x40 : 0) | (SendVarsMethod & 0x03)));
}

void TSWFActionGotoFrame2::Assign(const TSWFAction& Source)
{
    TSWFAction::Assign(Source);
    if (const auto* s = As<TSWFActionGotoFrame2>(Source)) {
        PlayFlag = s->PlayFlag;
        SceneBias = s->SceneBias;
        SceneBiasFlag = s->SceneBiasFlag;
    }
}

void TSWFActionGotoFrame2::ReadData(TBitsEngine& Body)
{
    const uint8_t flags = Body.ReadByte();
    SceneBiasFlag = (flags & 0x02) != 0;
    PlayFlag = (flags & 0x01) != 0;
    SceneBias = SceneBiasFlag ? Body.ReadWord() : 0;
}

void TSWFActionGotoFrame2::WriteActionData(TBitsEngine& BE)
{
    BE.WriteByte(uint8_t((SceneBiasFlag ? 0x02 : 0) | (PlayFlag ? 0x01 : 0)));
    if (SceneBiasFlag)
        BE.WriteWord(SceneBias);
}

void TSWFActionConstantPool::Assign(const TSWFAction& Source)
{
    TSWFAction::Assign(Source);
    if (const auto* s = As<TSWFActionConstantPool>(Source))
        ConstantPool = s->ConstantPool;
}

void TSWFActionConstantPool::ReadData(TBitsEngine& Body)
{
    ConstantPool.clear();
    const uint16_t count = Body.ReadWord();
    for (int i = 0; i < count; ++i)
        ConstantPool.append(Body.ReadString());
}

void TSWFActionConstantPool::WriteActionData(TBitsEngine& BE)
{
    BE.WriteWord(uint16_t(ConstantPool.size()));
    for (const QString& text : ConstantPool)
        BE.WriteString(text);
}

void TSWFActionStoreRegister::Assign(const TSWFAction& Source)
{
    TSWFAction::Assign(Source);
    if (const auto* s = As<TSWFActionStoreRegister>(Source))
        RegisterNumber = s->RegisterNumber;
}

void TSWFActionWith::SetSize(uint16_t Value)
{
    size_ = Value;
    StaticOffset = true;
}

void TSWFActionWith::Assign(const TSWFAction& Source)
{
    TSWFAction::Assign(Source);
    if (const auto* s = As<TSWFActionWith>(Source)) {
        size_ = s->size_;
        StaticOffset = s->StaticOffset;
    }
}

void TSWFActionDefineFunction::SetCodeSize(uint16_t Value)
{
    codeSize_ = Value;
    StaticOffset = true;
}

void TSWFActionDefineFunction::Assign(const TSWFAction& Source)
{
    TSWFAction::Assign(Source);
    if (const auto* s = As<TSWFActionDefineFunction>(Source)) {
        FunctionName = s->FunctionName;
        Params = s->Params;
        codeSize_ = s->codeSize_;
        StaticOffset = s->StaticOffset;
    }
}

void TSWFActionDefineFunction::ReadData(TBitsEngine& Body)
{
    FunctionName = Body.ReadString();
    Params.clear();
    const uint16_t count = Body.ReadWord();
    for (int i = 0; i < count; ++i)
        Params.append(Body.ReadString());
    SetCodeSize(Body.ReadWord());
}

void TSWFActionDefineFunction::WriteActionData(TBitsEngine& BE)
{
    BE.WriteString(FunctionName);
    BE.WriteWord(uint16_t(Params.size()));
    for (const QString& name : Params)
        BE.WriteString(name);
    WriteOffsetField(BE, codeSize_);
}

void TSWFActionDefineFunction2::SetCodeSize(uint16_t Value)
{
    codeSize_ = Value;
    StaticOffset = true;
}

void TSWFActionDefineFunction2::AddParam(const QString& Name, uint8_t Register)
{
    Params.push_back(TSWFFunctionParam{Register, Name});
}

void TSWFActionDefineFunction2::Assign(const TSWFAction& Source)
{
    TSWFAction::Assign(Source);
    const auto* s = As<TSWFActionDefineFunction2>(Source);
    if (!s)
        return;
    FunctionName = s->FunctionName;
    Params = s->Params;
    PreloadArguments = s->PreloadArguments;
    PreloadGlobal = s->PreloadGlobal;
    PreloadParent = s->PreloadParent;
    PreloadRoot = s->PreloadRoot;
    PreloadSuper = s->PreloadSuper;
    PreloadThis = s->PreloadThis;
    RegisterCount = s->RegisterCount;
    SuppressArguments = s->SuppressArguments;
    SuppressSuper = s->SuppressSuper;
    SuppressThis = s->SuppressThis;
    codeSize_ = s->codeSize_;
    StaticOffset = s->StaticOffset;
}

void TSWFActionDefineFunction2::ReadData(TBitsEngine& Body)
{
    FunctionName = Body.ReadString();
    const uint16_t count = Body.ReadWord();
    RegisterCount = Body.ReadByte();
    const uint8_t flags = Body.ReadByte();
    PreloadParent = flags & 0x80;
    PreloadRoot = flags & 0x40;
    SuppressSuper = flags & 0x20;
    PreloadSuper = flags & 0x10;
    SuppressArguments = flags & 0x08;
    PreloadArguments = flags & 0x04;
    SuppressThis = flags & 0x02;
    PreloadThis = flags & 0x01;
    PreloadGlobal = Body.ReadByte() & 0x01;
    Params.clear();
    for (int i = 0; i < count; ++i) {
        TSWFFunctionParam p;
        p.Register = Body.ReadByte();
        p.Name = Body.ReadString();
        Params.push_back(p);
    }
    SetCodeSize(Body.ReadWord());
}

void TSWFActionDefineFunction2::WriteActionData(TBitsEngine& BE)
{
    BE.WriteString(FunctionName);
    BE.WriteWord(uint16_t(Params.size()));
    BE.WriteByte(RegisterCount);
    BE.WriteByte(uint8_t((PreloadParent ? 0x80 : 0) | (PreloadRoot ? 0x40 : 0) | (SuppressSuper ? 0x20 : 0) |
                         (PreloadSuper ? 0x10 : 0) | (SuppressArguments ? 0x08 : 0) |
                         (PreloadArguments ? 0x04 : 0) | (SuppressThis ? 0x02 : 0) | (PreloadThis ? 0x01 : 0)));
    BE.WriteByte(PreloadGlobal ? 1 : 0);
    for (const TSWFFunctionParam& p : Params) {
        BE.WriteByte(p.Register);
        BE.WriteString(p.Name);
    }
    WriteOffsetField(BE, codeSize_);
}

// --- Try ---

TSWFActionTry::~TSWFActionTry()
{
    for (TSWFOffsetMarker* marker : {tryMarker_, catchMarker_, finallyMarker_})
        if (marker && !marker->Placed)
            delete marker;
}

void TSWFActionTry::SetTrySize(uint16_t Value)
{
    trySize_ = Value;
    StaticOffset = true;
}

void TSWFActionTry::SetCatchSize(uint16_t Value)
{
    catchSize_ = Value;
    StaticOffset = true;
}

void TSWFActionTry::SetFinallySize(uint16_t Value)
{
    finallySize_ = Value;
    StaticOffset = true;
}

TSWFTryOffsetMarker* TSWFActionTry::TryMarker()
{
    return BlockMarker(tryMarker_);
}

TSWFTryOffsetMarker* TSWFActionTry::CatchMarker()
{
    return BlockMarker(catchMarker_);
}

TSWFTryOffsetMarker* TSWFActionTry::FinallyMarker()
{
    return BlockMarker(finallyMarker_);
}

void TSWFActionTry::Assign(const TSWFAction& Source)
{
    TSWFAction::Assign(Source);
    const auto* s = As<TSWFActionTry>(Source);
    if (!s)
        return;
    CatchBlock = s->CatchBlock;
    CatchInRegister = s->CatchInRegister;
    CatchName = s->CatchName;
    CatchRegister = s->CatchRegister;
    FinallyBlock = s->FinallyBlock;
    trySize_ = s->trySize_;
    catchSize_ = s->catchSize_;
    finallySize_ = s->finallySize_;
    StaticOffset = s->StaticOffset;
}

void TSWFActionTry::ReadData(TBitsEngine& Body)
{
    const uint8_t flags = Body.ReadByte();
    CatchInRegister = flags & 0x04;
    FinallyBlock = flags & 0x02;
    CatchBlock = flags & 0x01;
    SetTrySize(Body.ReadWord());
    SetCatchSize(Body.ReadWord());
    SetFinallySize(Body.ReadWord());
    if (CatchInRegister)
        CatchRegister = Body.ReadByte();
    else
        CatchName = Body.ReadString();
}

// Each block's marker stands at the block's end; the size of a block runs from the end of the
// block before it (or of the Try action itself) to its marker.
void TSWFActionTry::linkMarkers()
{
    auto* tryM = dynamic_cast<TSWFTryOffsetMarker*>(tryMarker_);
    auto* catchM = dynamic_cast<TSWFTryOffsetMarker*>(catchMarker_);
    auto* finallyM = dynamic_cast<TSWFTryOffsetMarker*>(finallyMarker_);
    if (tryM)
        tryM->PrevMarker = nullptr;
    if (catchM)
        catchM->PrevMarker = tryM;
    if (finallyM)
        finallyM->PrevMarker = CatchBlock && catchM ? catchM : tryM;
}

void TSWFActionTry::writeSize(TBitsEngine& body, TSWFOffsetMarker* marker, uint16_t size, bool used)
{
    if (!used) {
        body.WriteWord(0);
        return;
    }
    if (StaticOffset || !marker) {
        body.WriteWord(size);
        return;
    }
    marker->IsBackward = false;
    marker->WriteOffset(body, StartPosition + ActionHeaderBytes + int32_t(body.Position()));
}

void TSWFActionTry::WriteActionData(TBitsEngine& BE)
{
    BE.WriteByte(uint8_t((CatchInRegister ? 0x04 : 0) | (FinallyBlock ? 0x02 : 0) | (CatchBlock ? 0x01 : 0)));
    linkMarkers();
    writeSize(BE, tryMarker_, trySize_, true);
    writeSize(BE, catchMarker_, catchSize_, CatchBlock);
    writeSize(BE, finallyMarker_, finallySize_, FinallyBlock);
    if (CatchInRegister)
        BE.WriteByte(CatchRegister);
    else
        BE.WriteString(CatchName);
}

void TSWFActionTry::WriteToStream(TBitsEngine& BE)
{
    StartPosition = int32_t(BE.Position());
    TSWFAction::WriteToStream(BE);
    if (auto* tryM = dynamic_cast<TSWFTryOffsetMarker*>(tryMarker_))
        tryM->BlockStart = StartPosition + GetFullSize();
}

void TSWFActionTry::RelinkedMarkers(std::vector<TSWFOffsetMarker**>& Slots)
{
    if (StaticOffset)
        return;
    Slots.push_back(&tryMarker_);
    if (CatchBlock)
        Slots.push_back(&catchMarker_);
    if (FinallyBlock)
        Slots.push_back(&finallyMarker_);
}
