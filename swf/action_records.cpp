/*
 * Reads, writes and copies the bodies of the action records that carry data. Each ReadData here
 * takes fields from the body in the order its WriteActionData puts them back. Each Assign runs the
 * base class copy first and copies the fields only when Source is of the same class. Records whose
 * body holds an offset or size store it through a setter that also sets StaticOffset, so values
 * read from a file are marked as fixed. Try makes its block markers on request and links each one
 * to the block before it when writing. When StaticOffset is false, each marker writes its block
 * size from the stream position, and the destructor deletes markers that were never placed.
 */
#include "swf/action_records.h"

namespace {

template <class T>
const T* As(const SWFAction& a)
{
    // dynamic_cast yields null for a Source of another class, and every Assign below uses that to
    // copy only the base part in that case.
    return dynamic_cast<const T*>(&a);
}

// The block marker in the slot, made there on first request. Slots only ever receive block
// markers: made here, or relinked by CopyActionList to copies that keep their kind.
SWFTryOffsetMarker* BlockMarker(SWFOffsetMarker*& slot)
{
    // slot is a reference to the action's own member, so the marker made here is stored in the
    // action and every later request returns that same marker.
    if (!slot)
        slot = new SWFTryOffsetMarker();
    return static_cast<SWFTryOffsetMarker*>(slot);
}

}  // namespace

void SWFActionGotoFrame::Assign(const SWFAction& Source)
{
    SWFAction::Assign(Source);
    if (const auto* s = As<SWFActionGotoFrame>(Source))
        Frame = s->Frame;
}

void SWFActionGetUrl::Assign(const SWFAction& Source)
{
    SWFAction::Assign(Source);
    if (const auto* s = As<SWFActionGetUrl>(Source)) {
        Target = s->Target;
        URL = s->URL;
    }
}

void SWFActionGetUrl::ReadData(BitsEngine& Body)
{
    // URL comes before Target in the body, the reverse of their declaration order; WriteActionData
    // keeps the same order.
    URL = Body.ReadString();
    Target = Body.ReadString();
}

void SWFActionGetUrl::WriteActionData(BitsEngine& BE)
{
    BE.WriteString(URL);
    BE.WriteString(Target);
}

void SWFActionWaitForFrame::Assign(const SWFAction& Source)
{
    SWFAction::Assign(Source);
    if (const auto* s = As<SWFActionWaitForFrame>(Source)) {
        Frame = s->Frame;
        SkipCount = s->SkipCount;
    }
}

void SWFActionWaitForFrame::ReadData(BitsEngine& Body)
{
    Frame = Body.ReadWord();
    SkipCount = Body.ReadByte();
}

void SWFActionWaitForFrame::WriteActionData(BitsEngine& BE)
{
    BE.WriteWord(Frame);
    BE.WriteByte(SkipCount);
}

void SWFActionWaitForFrame2::Assign(const SWFAction& Source)
{
    SWFAction::Assign(Source);
    if (const auto* s = As<SWFActionWaitForFrame2>(Source))
        SkipCount = s->SkipCount;
}

void SWFActionSetTarget::Assign(const SWFAction& Source)
{
    SWFAction::Assign(Source);
    if (const auto* s = As<SWFActionSetTarget>(Source))
        TargetName = s->TargetName;
}

void SWFActionGoToLabel::Assign(const SWFAction& Source)
{
    SWFAction::Assign(Source);
    if (const auto* s = As<SWFActionGoToLabel>(Source))
        FrameLabel = s->FrameLabel;
}

void SWFActionJump::SetBranchOffset(int16_t Value)
{
    // Jump reads its offset through this setter as well, so a Jump read from a file has
    // StaticOffset set.
    branchOffset_ = Value;
    StaticOffset = true;
}

void SWFActionJump::Assign(const SWFAction& Source)
{
    SWFAction::Assign(Source);
    if (const auto* s = As<SWFActionJump>(Source)) {
        branchOffset_ = s->branchOffset_;
        StaticOffset = s->StaticOffset;
    }
}

void SWFActionGetURL2::Assign(const SWFAction& Source)
{
    SWFAction::Assign(Source);
    if (const auto* s = As<SWFActionGetURL2>(Source)) {
        LoadTargetFlag = s->LoadTargetFlag;
        LoadVariablesFlag = s->LoadVariablesFlag;
        SendVarsMethod = s->SendVarsMethod;
    }
}

void SWFActionGetURL2::ReadData(BitsEngine& Body)
{
    const uint8_t flags = Body.ReadByte();
    // Bit 7 is the load-variables flag, bit 6 the load-target flag and bits 0–1 the method; bits 2
    // to 5 are dropped. For example, 0xC1 sets both flags and gives method 1.
    LoadVariablesFlag = (flags & 0x80) != 0;
    LoadTargetFlag = (flags & 0x40) != 0;
    SendVarsMethod = flags & 0x03;
}

void SWFActionGetURL2::WriteActionData(BitsEngine& BE)
{
    BE.WriteByte(uint8_t((LoadVariablesFlag ? 0x80 : 0) | (LoadTargetFlag ? 0x40 : 0) | (SendVarsMethod & 0x03)));
}

void SWFActionGotoFrame2::Assign(const SWFAction& Source)
{
    SWFAction::Assign(Source);
    if (const auto* s = As<SWFActionGotoFrame2>(Source)) {
        PlayFlag = s->PlayFlag;
        SceneBias = s->SceneBias;
        SceneBiasFlag = s->SceneBiasFlag;
    }
}

void SWFActionGotoFrame2::ReadData(BitsEngine& Body)
{
    const uint8_t flags = Body.ReadByte();
    SceneBiasFlag = (flags & 0x02) != 0;
    PlayFlag = (flags & 0x01) != 0;
    // The bias word is present only when bit 1 is set; otherwise SceneBias is reset to 0, so a
    // value from an earlier read does not survive.
    SceneBias = SceneBiasFlag ? Body.ReadWord() : 0;
}

void SWFActionGotoFrame2::WriteActionData(BitsEngine& BE)
{
    BE.WriteByte(uint8_t((SceneBiasFlag ? 0x02 : 0) | (PlayFlag ? 0x01 : 0)));
    // Mirrors ReadData: no bias word is written unless SceneBiasFlag is set, whatever SceneBias
    // holds.
    if (SceneBiasFlag)
        BE.WriteWord(SceneBias);
}

void SWFActionConstantPool::Assign(const SWFAction& Source)
{
    SWFAction::Assign(Source);
    if (const auto* s = As<SWFActionConstantPool>(Source))
        ConstantPool = s->ConstantPool;
}

void SWFActionConstantPool::ReadData(BitsEngine& Body)
{
    // Clearing first makes a second read replace the list; a count of 0 leaves it empty and reads
    // nothing more.
    ConstantPool.clear();
    const uint16_t count = Body.ReadWord();
    for (int i = 0; i < count; ++i)
        ConstantPool.append(Body.ReadString());
}

void SWFActionConstantPool::WriteActionData(BitsEngine& BE)
{
    BE.WriteWord(uint16_t(ConstantPool.size()));
    for (const QString& text : ConstantPool)
        BE.WriteString(text);
}

void SWFActionStoreRegister::Assign(const SWFAction& Source)
{
    SWFAction::Assign(Source);
    if (const auto* s = As<SWFActionStoreRegister>(Source))
        RegisterNumber = s->RegisterNumber;
}

void SWFActionWith::SetSize(uint16_t Value)
{
    size_ = Value;
    StaticOffset = true;
}

void SWFActionWith::Assign(const SWFAction& Source)
{
    SWFAction::Assign(Source);
    if (const auto* s = As<SWFActionWith>(Source)) {
        size_ = s->size_;
        StaticOffset = s->StaticOffset;
    }
}

void SWFActionDefineFunction::SetCodeSize(uint16_t Value)
{
    codeSize_ = Value;
    StaticOffset = true;
}

void SWFActionDefineFunction::Assign(const SWFAction& Source)
{
    SWFAction::Assign(Source);
    if (const auto* s = As<SWFActionDefineFunction>(Source)) {
        FunctionName = s->FunctionName;
        Params = s->Params;
        codeSize_ = s->codeSize_;
        StaticOffset = s->StaticOffset;
    }
}

void SWFActionDefineFunction::ReadData(BitsEngine& Body)
{
    FunctionName = Body.ReadString();
    Params.clear();
    const uint16_t count = Body.ReadWord();
    for (int i = 0; i < count; ++i)
        Params.append(Body.ReadString());
    // The code size comes last, after the parameter names, and goes through SetCodeSize so that it
    // is marked fixed.
    SetCodeSize(Body.ReadWord());
}

void SWFActionDefineFunction::WriteActionData(BitsEngine& BE)
{
    BE.WriteString(FunctionName);
    BE.WriteWord(uint16_t(Params.size()));
    for (const QString& name : Params)
        BE.WriteString(name);
    WriteOffsetField(BE, codeSize_);
}

void SWFActionDefineFunction2::SetCodeSize(uint16_t Value)
{
    codeSize_ = Value;
    StaticOffset = true;
}

void SWFActionDefineFunction2::AddParam(const QString& Name, uint8_t Register)
{
    Params.push_back(SWFFunctionParam{Register, Name});
}

void SWFActionDefineFunction2::Assign(const SWFAction& Source)
{
    SWFAction::Assign(Source);
    const auto* s = As<SWFActionDefineFunction2>(Source);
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

void SWFActionDefineFunction2::ReadData(BitsEngine& Body)
{
    FunctionName = Body.ReadString();
    // The parameter count is read here, but the parameters come only after the register count and
    // both flag bytes, so the count is held in a local.
    const uint16_t count = Body.ReadWord();
    RegisterCount = Body.ReadByte();
    const uint8_t flags = Body.ReadByte();
    // Flag byte from the high bit down: PreloadParent, PreloadRoot, SuppressSuper, PreloadSuper,
    // SuppressArguments, PreloadArguments, SuppressThis, PreloadThis; 0x05 sets PreloadArguments
    // and PreloadThis. The next byte supplies only PreloadGlobal, from bit 0.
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
        SWFFunctionParam p;
        p.Register = Body.ReadByte();
        p.Name = Body.ReadString();
        Params.push_back(p);
    }
    SetCodeSize(Body.ReadWord());
}

void SWFActionDefineFunction2::WriteActionData(BitsEngine& BE)
{
    BE.WriteString(FunctionName);
    BE.WriteWord(uint16_t(Params.size()));
    BE.WriteByte(RegisterCount);
    // The bits are packed in the same positions ReadData decodes, so a flag byte that was read is
    // written back unchanged.
    BE.WriteByte(uint8_t((PreloadParent ? 0x80 : 0) | (PreloadRoot ? 0x40 : 0) | (SuppressSuper ? 0x20 : 0) |
                         (PreloadSuper ? 0x10 : 0) | (SuppressArguments ? 0x08 : 0) |
                         (PreloadArguments ? 0x04 : 0) | (SuppressThis ? 0x02 : 0) | (PreloadThis ? 0x01 : 0)));
    BE.WriteByte(PreloadGlobal ? 1 : 0);
    for (const SWFFunctionParam& p : Params) {
        BE.WriteByte(p.Register);
        BE.WriteString(p.Name);
    }
    WriteOffsetField(BE, codeSize_);
}

// --- Try ---

SWFActionTry::~SWFActionTry()
{
    // Only markers not yet placed are deleted here; a marker with Placed set is not deleted by the
    // action.
    for (SWFOffsetMarker* marker : {tryMarker_, catchMarker_, finallyMarker_})
        if (marker && !marker->Placed)
            delete marker;
}

void SWFActionTry::SetTrySize(uint16_t Value)
{
    trySize_ = Value;
    StaticOffset = true;
}

void SWFActionTry::SetCatchSize(uint16_t Value)
{
    catchSize_ = Value;
    StaticOffset = true;
}

void SWFActionTry::SetFinallySize(uint16_t Value)
{
    finallySize_ = Value;
    StaticOffset = true;
}

SWFTryOffsetMarker* SWFActionTry::TryMarker()
{
    return BlockMarker(tryMarker_);
}

SWFTryOffsetMarker* SWFActionTry::CatchMarker()
{
    return BlockMarker(catchMarker_);
}

SWFTryOffsetMarker* SWFActionTry::FinallyMarker()
{
    return BlockMarker(finallyMarker_);
}

void SWFActionTry::Assign(const SWFAction& Source)
{
    SWFAction::Assign(Source);
    const auto* s = As<SWFActionTry>(Source);
    if (!s)
        return;
    // Assign copies no marker pointers, so the copy keeps whatever markers it already had.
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

void SWFActionTry::ReadData(BitsEngine& Body)
{
    const uint8_t flags = Body.ReadByte();
    // Flag bits: 0x04 catch in register, 0x02 finally block, 0x01 catch block. With 0x05, the
    // three size words are followed by one register byte instead of a name string.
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
void SWFActionTry::linkMarkers()
{
    auto* tryM = dynamic_cast<SWFTryOffsetMarker*>(tryMarker_);
    auto* catchM = dynamic_cast<SWFTryOffsetMarker*>(catchMarker_);
    auto* finallyM = dynamic_cast<SWFTryOffsetMarker*>(finallyMarker_);
    if (tryM)
        tryM->PrevMarker = nullptr;
    if (catchM)
        catchM->PrevMarker = tryM;
    // With a finally block but no catch block (or no catch marker), the finally size is measured
    // from the end of the try block, so PrevMarker is the try marker.
    if (finallyM)
        finallyM->PrevMarker = CatchBlock && catchM ? catchM : tryM;
}

void SWFActionTry::writeSize(BitsEngine& body, SWFOffsetMarker* marker, uint16_t size, bool used)
{
    // An absent block always writes a size of 0, whatever its marker or stored size.
    if (!used) {
        body.WriteWord(0);
        return;
    }
    // Fixed sizes, and blocks with no marker yet, write the stored number.
    if (StaticOffset || !marker) {
        body.WriteWord(size);
        return;
    }
    marker->IsBackward = false;
    // The value passed is the place of this size field in the whole stream. If the action starts
    // at 100 and the body position is 1 after the flag byte, that is 100 + ActionHeaderBytes + 1.
    marker->WriteOffset(body, StartPosition + ActionHeaderBytes + int32_t(body.Position()));
}

void SWFActionTry::WriteActionData(BitsEngine& BE)
{
    BE.WriteByte(uint8_t((CatchInRegister ? 0x04 : 0) | (FinallyBlock ? 0x02 : 0) | (CatchBlock ? 0x01 : 0)));
    // Links are rebuilt on every write, so they follow the current CatchBlock flag before any size
    // is written.
    linkMarkers();
    writeSize(BE, tryMarker_, trySize_, true);
    writeSize(BE, catchMarker_, catchSize_, CatchBlock);
    writeSize(BE, finallyMarker_, finallySize_, FinallyBlock);
    if (CatchInRegister)
        BE.WriteByte(CatchRegister);
    else
        BE.WriteString(CatchName);
}

void SWFActionTry::WriteToStream(BitsEngine& BE)
{
    StartPosition = int32_t(BE.Position());
    SWFAction::WriteToStream(BE);
    if (auto* tryM = dynamic_cast<SWFTryOffsetMarker*>(tryMarker_))
        tryM->BlockStart = StartPosition + GetFullSize();
}

void SWFActionTry::RelinkedMarkers(std::vector<SWFOffsetMarker**>& Slots)
{
    // Fixed sizes need no markers, so no slots are reported. Otherwise the try slot is always
    // reported, and the catch and finally slots only when their flags are set. Each slot is the
    // address of a member pointer, so the caller can store a relinked marker in it.
    if (StaticOffset)
        return;
    Slots.push_back(&tryMarker_);
    if (CatchBlock)
        Slots.push_back(&catchMarker_);
    if (FinallyBlock)
        Slots.push_back(&finallyMarker_);
}
