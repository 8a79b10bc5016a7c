/*
 * Declares one alias or class per action code. Actions without a body are aliases of
 * SWFSimpleAction, which takes the action code and a base class matching the version group the
 * alias is listed under. Actions with a body are classes with public data fields that override
 * Assign, ReadData and WriteActionData. Records whose body holds an offset or size derive from
 * SWFBranchAction and keep that number private behind a setter that also sets StaticOffset. Try
 * also holds pointers to three block markers.
 */
#pragma once
// The action records of SWF versions 3 to 7: one class per action code.
#include "swf/action_base.h"

#include <QStringList>

// Version 3, no body.
using SWFActionNextFrame = SWFSimpleAction<0x04, SWFAction>;
using SWFActionPreviousFrame = SWFSimpleAction<0x05, SWFAction>;
using SWFActionPlay = SWFSimpleAction<0x06, SWFAction>;
using SWFActionStop = SWFSimpleAction<0x07, SWFAction>;
using SWFActionToggleQuality = SWFSimpleAction<0x08, SWFAction>;
using SWFActionStopSounds = SWFSimpleAction<0x09, SWFAction>;
// Version 4, no body.
using SWFActionAdd = SWFSimpleAction<0x0A, SWFAction4>;
using SWFActionSubtract = SWFSimpleAction<0x0B, SWFAction4>;
using SWFActionMultiply = SWFSimpleAction<0x0C, SWFAction4>;
using SWFActionDivide = SWFSimpleAction<0x0D, SWFAction4>;
using SWFActionEquals = SWFSimpleAction<0x0E, SWFAction4>;
using SWFActionLess = SWFSimpleAction<0x0F, SWFAction4>;
using SWFActionAnd = SWFSimpleAction<0x10, SWFAction4>;
using SWFActionOr = SWFSimpleAction<0x11, SWFAction4>;
using SWFActionNot = SWFSimpleAction<0x12, SWFAction4>;
using SWFActionStringEquals = SWFSimpleAction<0x13, SWFAction4>;
using SWFActionStringLength = SWFSimpleAction<0x14, SWFAction4>;
using SWFActionStringExtract = SWFSimpleAction<0x15, SWFAction4>;
using SWFActionPop = SWFSimpleAction<0x17, SWFAction4>;
using SWFActionToInteger = SWFSimpleAction<0x18, SWFAction4>;
using SWFActionGetVariable = SWFSimpleAction<0x1C, SWFAction4>;
using SWFActionSetVariable = SWFSimpleAction<0x1D, SWFAction4>;
using SWFActionSetTarget2 = SWFSimpleAction<0x20, SWFAction4>;
using SWFActionStringAdd = SWFSimpleAction<0x21, SWFAction4>;
using SWFActionGetProperty = SWFSimpleAction<0x22, SWFAction4>;
using SWFActionSetProperty = SWFSimpleAction<0x23, SWFAction4>;
using SWFActionCloneSprite = SWFSimpleAction<0x24, SWFAction4>;
using SWFActionRemoveSprite = SWFSimpleAction<0x25, SWFAction4>;
using SWFActionTrace = SWFSimpleAction<0x26, SWFAction4>;
using SWFActionStartDrag = SWFSimpleAction<0x27, SWFAction4>;
using SWFActionEndDrag = SWFSimpleAction<0x28, SWFAction4>;
using SWFActionStringLess = SWFSimpleAction<0x29, SWFAction4>;
using SWFActionFSCommand2 = SWFSimpleAction<0x2D, SWFAction4>;
using SWFActionRandomNumber = SWFSimpleAction<0x30, SWFAction4>;
using SWFActionMBStringLength = SWFSimpleAction<0x31, SWFAction4>;
using SWFActionCharToAscii = SWFSimpleAction<0x32, SWFAction4>;
using SWFActionAsciiToChar = SWFSimpleAction<0x33, SWFAction4>;
using SWFActionGetTime = SWFSimpleAction<0x34, SWFAction4>;
using SWFActionMBStringExtract = SWFSimpleAction<0x35, SWFAction4>;
using SWFActionMBCharToAscii = SWFSimpleAction<0x36, SWFAction4>;
using SWFActionMBAsciiToChar = SWFSimpleAction<0x37, SWFAction4>;
// Version 5, no body.
using SWFActionDelete = SWFSimpleAction<0x3A, SWFAction5>;
using SWFActionDelete2 = SWFSimpleAction<0x3B, SWFAction5>;
using SWFActionDefineLocal = SWFSimpleAction<0x3C, SWFAction5>;
using SWFActionCallFunction = SWFSimpleAction<0x3D, SWFAction5>;
using SWFActionReturn = SWFSimpleAction<0x3E, SWFAction5>;
using SWFActionModulo = SWFSimpleAction<0x3F, SWFAction5>;
using SWFActionNewObject = SWFSimpleAction<0x40, SWFAction5>;
using SWFActionDefineLocal2 = SWFSimpleAction<0x41, SWFAction5>;
using SWFActionInitArray = SWFSimpleAction<0x42, SWFAction5>;
using SWFActionInitObject = SWFSimpleAction<0x43, SWFAction5>;
using SWFActionTypeOf = SWFSimpleAction<0x44, SWFAction5>;
using SWFActionTargetPath = SWFSimpleAction<0x45, SWFAction5>;
using SWFActionEnumerate = SWFSimpleAction<0x46, SWFAction5>;
using SWFActionAdd2 = SWFSimpleAction<0x47, SWFAction5>;
using SWFActionLess2 = SWFSimpleAction<0x48, SWFAction5>;
using SWFActionEquals2 = SWFSimpleAction<0x49, SWFAction5>;
using SWFActionToNumber = SWFSimpleAction<0x4A, SWFAction5>;
using SWFActionToString = SWFSimpleAction<0x4B, SWFAction5>;
using SWFActionPushDuplicate = SWFSimpleAction<0x4C, SWFAction5>;
using SWFActionStackSwap = SWFSimpleAction<0x4D, SWFAction5>;
using SWFActionGetMember = SWFSimpleAction<0x4E, SWFAction5>;
using SWFActionSetMember = SWFSimpleAction<0x4F, SWFAction5>;
using SWFActionIncrement = SWFSimpleAction<0x50, SWFAction5>;
using SWFActionDecrement = SWFSimpleAction<0x51, SWFAction5>;
using SWFActionCallMethod = SWFSimpleAction<0x52, SWFAction5>;
using SWFActionNewMethod = SWFSimpleAction<0x53, SWFAction5>;
using SWFActionBitAnd = SWFSimpleAction<0x60, SWFAction5>;
using SWFActionBitOr = SWFSimpleAction<0x61, SWFAction5>;
using SWFActionBitXor = SWFSimpleAction<0x62, SWFAction5>;
using SWFActionBitLShift = SWFSimpleAction<0x63, SWFAction5>;
using SWFActionBitRShift = SWFSimpleAction<0x64, SWFAction5>;
using SWFActionBitURShift = SWFSimpleAction<0x65, SWFAction5>;
// Version 6, no body.
using SWFActionInstanceOf = SWFSimpleAction<0x54, SWFAction6>;
using SWFActionEnumerate2 = SWFSimpleAction<0x55, SWFAction6>;
using SWFActionStrictEquals = SWFSimpleAction<0x66, SWFAction6>;
using SWFActionGreater = SWFSimpleAction<0x67, SWFAction6>;
using SWFActionStringGreater = SWFSimpleAction<0x68, SWFAction6>;
// Version 7, no body.
using SWFActionThrow = SWFSimpleAction<0x2A, SWFAction7>;
using SWFActionCastOp = SWFSimpleAction<0x2B, SWFAction7>;
using SWFActionImplementsOp = SWFSimpleAction<0x2C, SWFAction7>;
using SWFActionExtends = SWFSimpleAction<0x69, SWFAction7>;
// Bodies of length 0.
using SWFActionCall = SWFSimpleAction<0x9E, SWFAction4>;

class SWFActionGotoFrame : public SWFAction {
public:
    SWFActionGotoFrame() : SWFAction(0x81) {}
    // The whole body is this one 16-bit word.
    uint16_t Frame = 0;
    void Assign(const SWFAction& Source) override;
    void ReadData(BitsEngine& Body) override { Frame = Body.ReadWord(); }
    void WriteActionData(BitsEngine& BE) override { BE.WriteWord(Frame); }
};

class SWFActionGetUrl : public SWFAction {
public:
    SWFActionGetUrl() : SWFAction(0x83) {}
    // Written after URL in the body, though declared first here.
    QString Target;
    QString URL;
    void Assign(const SWFAction& Source) override;
    void ReadData(BitsEngine& Body) override;
    void WriteActionData(BitsEngine& BE) override;
};

class SWFActionWaitForFrame : public SWFAction {
public:
    SWFActionWaitForFrame() : SWFAction(0x8A) {}
    uint16_t Frame = 0;
    // One byte, written after the Frame word.
    uint8_t SkipCount = 0;
    void Assign(const SWFAction& Source) override;
    void ReadData(BitsEngine& Body) override;
    void WriteActionData(BitsEngine& BE) override;
};

// Waits for the frame whose number is on the stack; SkipCount actions are skipped while it
// has not loaded.
class SWFActionWaitForFrame2 : public SWFAction4 {
public:
    SWFActionWaitForFrame2() : SWFAction4(0x8D) {}
    uint8_t SkipCount = 0;
    void Assign(const SWFAction& Source) override;
    void ReadData(BitsEngine& Body) override { SkipCount = Body.ReadByte(); }
    void WriteActionData(BitsEngine& BE) override { BE.WriteByte(SkipCount); }
};

class SWFActionSetTarget : public SWFAction {
public:
    SWFActionSetTarget() : SWFAction(0x8B) {}
    // The body is this one string.
    QString TargetName;
    void Assign(const SWFAction& Source) override;
    void ReadData(BitsEngine& Body) override { TargetName = Body.ReadString(); }
    void WriteActionData(BitsEngine& BE) override { BE.WriteString(TargetName); }
};

class SWFActionGoToLabel : public SWFAction {
public:
    SWFActionGoToLabel() : SWFAction(0x8C) {}
    // The body is this one string.
    QString FrameLabel;
    void Assign(const SWFAction& Source) override;
    void ReadData(BitsEngine& Body) override { FrameLabel = Body.ReadString(); }
    void WriteActionData(BitsEngine& BE) override { BE.WriteString(FrameLabel); }
};

class SWFActionJump : public SWFBranchAction<SWFAction4> {
public:
    // Delegates to the protected constructor with Jump's code, 0x99; If uses the same constructor
    // with its own code.
    SWFActionJump() : SWFActionJump(0x99) {}
    int16_t BranchOffset() const { return branchOffset_; }
    // Sets the number and makes it the one written (no marker).
    void SetBranchOffset(int16_t Value);
    void Assign(const SWFAction& Source) override;
    // The word is reinterpreted as signed, so 0xFFF6 becomes -10, and SetBranchOffset marks it
    // fixed.
    void ReadData(BitsEngine& Body) override { SetBranchOffset(int16_t(Body.ReadWord())); }
    // WriteOffsetField receives the stored offset, which is signed here, unlike the unsigned sizes
    // of With and the function records.
    void WriteActionData(BitsEngine& BE) override { WriteOffsetField(BE, branchOffset_); }

protected:
    // Protected so that only subclasses such as If can choose another action code.
    explicit SWFActionJump(uint8_t Code) : SWFBranchAction<SWFAction4>(Code) {}

private:
    int16_t branchOffset_ = 0;
};

class SWFActionIf : public SWFActionJump {
public:
    // If differs from Jump only in its action code; reading, writing and copying the offset are
    // inherited.
    SWFActionIf() : SWFActionJump(0x9D) {}
};

class SWFActionGetURL2 : public SWFAction4 {
public:
    SWFActionGetURL2() : SWFAction4(0x9A) {}
    // LoadTargetFlag is bit 6 and LoadVariablesFlag bit 7 of the single body byte.
    bool LoadTargetFlag = false;
    bool LoadVariablesFlag = false;
    uint8_t SendVarsMethod = 0;  // 0 to 2
    void Assign(const SWFAction& Source) override;
    void ReadData(BitsEngine& Body) override;
    void WriteActionData(BitsEngine& BE) override;
};

class SWFActionGotoFrame2 : public SWFAction4 {
public:
    SWFActionGotoFrame2() : SWFAction4(0x9F) {}
    bool PlayFlag = false;
    // Read and written only when SceneBiasFlag is set; otherwise a read resets it to 0.
    uint16_t SceneBias = 0;
    bool SceneBiasFlag = false;
    void Assign(const SWFAction& Source) override;
    void ReadData(BitsEngine& Body) override;
    void WriteActionData(BitsEngine& BE) override;
};

class SWFActionConstantPool : public SWFAction5 {
public:
    SWFActionConstantPool() : SWFAction5(0x88) {}
    // Written as a 16-bit count followed by each string in order.
    QStringList ConstantPool;
    void Assign(const SWFAction& Source) override;
    void ReadData(BitsEngine& Body) override;
    void WriteActionData(BitsEngine& BE) override;
};

class SWFActionStoreRegister : public SWFAction5 {
public:
    SWFActionStoreRegister() : SWFAction5(0x87) {}
    // The body is this one byte.
    uint8_t RegisterNumber = 0;
    void Assign(const SWFAction& Source) override;
    void ReadData(BitsEngine& Body) override { RegisterNumber = Body.ReadByte(); }
    void WriteActionData(BitsEngine& BE) override { BE.WriteByte(RegisterNumber); }
};

class SWFActionWith : public SWFBranchAction<SWFAction5> {
public:
    SWFActionWith() : SWFBranchAction<SWFAction5>(0x94) {}
    // An unsigned 16-bit size, written through WriteOffsetField like Jump's offset.
    uint16_t Size() const { return size_; }
    void SetSize(uint16_t Value);
    void Assign(const SWFAction& Source) override;
    // SetSize marks a size that was read as fixed.
    void ReadData(BitsEngine& Body) override { SetSize(Body.ReadWord()); }
    void WriteActionData(BitsEngine& BE) override { WriteOffsetField(BE, size_); }

private:
    uint16_t size_ = 0;
};

class SWFActionDefineFunction : public SWFBranchAction<SWFAction5> {
public:
    SWFActionDefineFunction() : SWFBranchAction<SWFAction5>(0x9B) {}
    QString FunctionName;
    QStringList Params;
    uint16_t CodeSize() const { return codeSize_; }
    // Also sets StaticOffset, so the number set here is treated as fixed.
    void SetCodeSize(uint16_t Value);
    void Assign(const SWFAction& Source) override;
    void ReadData(BitsEngine& Body) override;
    void WriteActionData(BitsEngine& BE) override;

private:
    uint16_t codeSize_ = 0;
};

// One DefineFunction2 parameter; in the body, the register byte comes before the name.
struct SWFFunctionParam {
    uint8_t Register = 0;
    QString Name;
};

class SWFActionDefineFunction2 : public SWFBranchAction<SWFAction7> {
public:
    SWFActionDefineFunction2() : SWFBranchAction<SWFAction7>(0x8E) {}
    QString FunctionName;
    std::vector<SWFFunctionParam> Params;
    // Each of these flags is one bit of the body's flag byte, except PreloadGlobal, which is bit 0
    // of the byte after it.
    bool PreloadArguments = false, PreloadGlobal = false, PreloadParent = false, PreloadRoot = false;
    bool PreloadSuper = false, PreloadThis = false;
    // One byte, written between the parameter count and the flag byte.
    uint8_t RegisterCount = 0;
    bool SuppressArguments = false, SuppressSuper = false, SuppressThis = false;
    uint16_t CodeSize() const { return codeSize_; }
    void SetCodeSize(uint16_t Value);
    // Appends to Params, so the order of calls is the order in which parameters are written.
    void AddParam(const QString& Name, uint8_t Register);
    void Assign(const SWFAction& Source) override;
    void ReadData(BitsEngine& Body) override;
    void WriteActionData(BitsEngine& BE) override;

private:
    uint16_t codeSize_ = 0;
};

class SWFActionTry : public SWFAction7 {
public:
    SWFActionTry() : SWFAction7(0x8F) {}
    ~SWFActionTry() override;

    // CatchBlock and FinallyBlock decide whether those blocks' sizes are written or replaced by 0,
    // and which marker slots RelinkedMarkers reports.
    bool CatchBlock = false;
    // Chooses between CatchRegister (one byte) and CatchName (a string) as the last body field;
    // the other one is neither read nor written.
    bool CatchInRegister = false;
    QString CatchName;
    uint8_t CatchRegister = 0;
    bool FinallyBlock = false;
    // Set by any size setter, and so by ReadData. When true, the stored sizes are written and no
    // marker slots are reported.
    bool StaticOffset = false;
    // Stream position of the action, recorded by WriteToStream and added to body positions to
    // place the size fields in the stream.
    int32_t StartPosition = 0;

    uint16_t TrySize() const { return trySize_; }
    uint16_t CatchSize() const { return catchSize_; }
    uint16_t FinallySize() const { return finallySize_; }
    // Each setter sets StaticOffset, so setting any one size makes all three be written as stored.
    void SetTrySize(uint16_t Value);
    void SetCatchSize(uint16_t Value);
    void SetFinallySize(uint16_t Value);
    // The ends of the try, catch and finally blocks, made on first request.
    SWFTryOffsetMarker* TryMarker();
    SWFTryOffsetMarker* CatchMarker();
    SWFTryOffsetMarker* FinallyMarker();

    void Assign(const SWFAction& Source) override;
    void ReadData(BitsEngine& Body) override;
    void WriteActionData(BitsEngine& BE) override;
    // Records StartPosition before the base write, then sets the try marker's BlockStart to the
    // end of the action.
    void WriteToStream(BitsEngine& BE) override;
    // Reports the addresses of marker slots so that a copier can replace the markers in them.
    void RelinkedMarkers(std::vector<SWFOffsetMarker**>& Slots) override;

private:
    // Writes 0 for an unused block, or the stored size when StaticOffset is set or the marker is
    // missing; otherwise the marker writes the size itself.
    void writeSize(BitsEngine& body, SWFOffsetMarker* marker, uint16_t size, bool used);
    // Sets each marker's PrevMarker: none for try, try for catch, and catch or try for finally.
    void linkMarkers();
    // Used on write only when StaticOffset is set or the block has no marker.
    uint16_t trySize_ = 0, catchSize_ = 0, finallySize_ = 0;
    // Stored as base pointers so that RelinkedMarkers can hand out their addresses; BlockMarker
    // fills them with SWFTryOffsetMarker objects, and the destructor deletes any that were not
    // placed.
    SWFOffsetMarker* tryMarker_ = nullptr;
    SWFOffsetMarker* catchMarker_ = nullptr;
    SWFOffsetMarker* finallyMarker_ = nullptr;
};
