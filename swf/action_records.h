#pragma once
// The action records of SWF versions 3 to 7: one class per action code.
#include "swf/action_base.h"

#include <QStringList>

// Version 3, no body.
using TSWFActionNextFrame = TSWFSimpleAction<0x04, TSWFAction>;
using TSWFActionPreviousFrame = TSWFSimpleAction<0x05, TSWFAction>;
using TSWFActionPlay = TSWFSimpleAction<0x06, TSWFAction>;
using TSWFActionStop = TSWFSimpleAction<0x07, TSWFAction>;
using TSWFActionToggleQuality = TSWFSimpleAction<0x08, TSWFAction>;
using TSWFActionStopSounds = TSWFSimpleAction<0x09, TSWFAction>;
// Version 4, no body.
using TSWFActionAdd = TSWFSimpleAction<0x0A, TSWFAction4>;
using TSWFActionSubtract = TSWFSimpleAction<0x0B, TSWFAction4>;
using TSWFActionMultiply = TSWFSimpleAction<0x0C, TSWFAction4>;
using TSWFActionDivide = TSWFSimpleAction<0x0D, TSWFAction4>;
using TSWFActionEquals = TSWFSimpleAction<0x0E, TSWFAction4>;
using TSWFActionLess = TSWFSimpleAction<0x0F, TSWFAction4>;
using TSWFActionAnd = TSWFSimpleAction<0x10, TSWFAction4>;
using TSWFActionOr = TSWFSimpleAction<0x11, TSWFAction4>;
using TSWFActionNot = TSWFSimpleAction<0x12, TSWFAction4>;
using TSWFActionStringEquals = TSWFSimpleAction<0x13, TSWFAction4>;
using TSWFActionStringLength = TSWFSimpleAction<0x14, TSWFAction4>;
using TSWFActionStringExtract = TSWFSimpleAction<0x15, TSWFAction4>;
using TSWFActionPop = TSWFSimpleAction<0x17, TSWFAction4>;
using TSWFActionToInteger = TSWFSimpleAction<0x18, TSWFAction4>;
using TSWFActionGetVariable = TSWFSimpleAction<0x1C, TSWFAction4>;
using TSWFActionSetVariable = TSWFSimpleAction<0x1D, TSWFAction4>;
using TSWFActionSetTarget2 = TSWFSimpleAction<0x20, TSWFAction4>;
using TSWFActionStringAdd = TSWFSimpleAction<0x21, TSWFAction4>;
using TSWFActionGetProperty = TSWFSimpleAction<0x22, TSWFAction4>;
using TSWFActionSetProperty = TSWFSimpleAction<0x23, TSWFAction4>;
using TSWFActionCloneSprite = TSWFSimpleAction<0x24, TSWFAction4>;
using TSWFActionRemoveSprite = TSWFSimpleAction<0x25, TSWFAction4>;
using TSWFActionTrace = TSWFSimpleAction<0x26, TSWFAction4>;
using TSWFActionStartDrag = TSWFSimpleAction<0x27, TSWFAction4>;
using TSWFActionEndDrag = TSWFSimpleAction<0x28, TSWFAction4>;
using TSWFActionStringLess = TSWFSimpleAction<0x29, TSWFAction4>;
using TSWFActionFSCommand2 = TSWFSimpleAction<0x2D, TSWFAction4>;
using TSWFActionRandomNumber = TSWFSimpleAction<0x30, TSWFAction4>;
using TSWFActionMBStringLength = TSWFSimpleAction<0x31, TSWFAction4>;
using TSWFActionCharToAscii = TSWFSimpleAction<0x32, TSWFAction4>;
using TSWFActionAsciiToChar = TSWFSimpleAction<0x33, TSWFAction4>;
using TSWFActionGetTime = TSWFSimpleAction<0x34, TSWFAction4>;
using TSWFActionMBStringExtract = TSWFSimpleAction<0x35, TSWFAction4>;
using TSWFActionMBCharToAscii = TSWFSimpleAction<0x36, TSWFAction4>;
using TSWFActionMBAsciiToChar = TSWFSimpleAction<0x37, TSWFAction4>;
// Version 5, no body.
using TSWFActionDelete = TSWFSimpleAction<0x3A, TSWFAction5>;
using TSWFActionDelete2 = TSWFSimpleAction<0x3B, TSWFAction5>;
using TSWFActionDefineLocal = TSWFSimpleAction<0x3C, TSWFAction5>;
using TSWFActionCallFunction = TSWFSimpleAction<0x3D, TSWFAction5>;
using TSWFActionReturn = TSWFSimpleAction<0x3E, TSWFAction5>;
using TSWFActionModulo = TSWFSimpleAction<0x3F, TSWFAction5>;
using TSWFActionNewObject = TSWFSimpleAction<0x40, TSWFAction5>;
using TSWFActionDefineLocal2 = TSWFSimpleAction<0x41, TSWFAction5>;
using TSWFActionInitArray = TSWFSimpleAction<0x42, TSWFAction5>;
using TSWFActionInitObject = TSWFSimpleAction<0x43, TSWFAction5>;
using TSWFActionTypeOf = TSWFSimpleAction<0x44, TSWFAction5>;
using TSWFActionTargetPath = TSWFSimpleAction<0x45, TSWFAction5>;
using TSWFActionEnumerate = TSWFSimpleAction<0x46, TSWFAction5>;
using TSWFActionAdd2 = TSWFSimpleAction<0x47, TSWFAction5>;
using TSWFActionLess2 = TSWFSimpleAction<0x48, TSWFAction5>;
using TSWFActionEquals2 = TSWFSimpleAction<0x49, TSWFAction5>;
using TSWFActionToNumber = TSWFSimpleAction<0x4A, TSWFAction5>;
using TSWFActionToString = TSWFSimpleAction<0x4B, TSWFAction5>;
using TSWFActionPushDuplicate = TSWFSimpleAction<0x4C, TSWFAction5>;
using TSWFActionStackSwap = TSWFSimpleAction<0x4D, TSWFAction5>;
using TSWFActionGetMember = TSWFSimpleAction<0x4E, TSWFAction5>;
using TSWFActionSetMember = TSWFSimpleAction<0x4F, TSWFAction5>;
using TSWFActionIncrement = TSWFSimpleAction<0x50, TSWFAction5>;
using TSWFActionDecrement = TSWFSimpleAction<0x51, TSWFAction5>;
using TSWFActionCallMethod = TSWFSimpleAction<0x52, TSWFAction5>;
using TSWFActionNewMethod = TSWFSimpleAction<0x53, TSWFAction5>;
using TSWFActionBitAnd = TSWFSimpleAction<0x60, TSWFAction5>;
using TSWFActionBitOr = TSWFSimpleAction<0x61, TSWFAction5>;
using TSWFActionBitXor = TSWFSimpleAction<0x62, TSWFAction5>;
using TSWFActionBitLShift = TSWFSimpleAction<0x63, TSWFAction5>;
using TSWFActionBitRShift = TSWFSimpleAction<0x64, TSWFAction5>;
using TSWFActionBitURShift = TSWFSimpleAction<0x65, TSWFAction5>;
// Version 6, no body.
using TSWFActionInstanceOf = TSWFSimpleAction<0x54, TSWFAction6>;
using TSWFActionEnumerate2 = TSWFSimpleAction<0x55, TSWFAction6>;
using TSWFActionStrictEquals = TSWFSimpleAction<0x66, TSWFAction6>;
using TSWFActionGreater = TSWFSimpleAction<0x67, TSWFAction6>;
using TSWFActionStringGreater = TSWFSimpleAction<0x68, TSWFAction6>;
// Version 7, no body.
using TSWFActionThrow = TSWFSimpleAction<0x2A, TSWFAction7>;
using TSWFActionCastOp = TSWFSimpleAction<0x2B, TSWFAction7>;
using TSWFActionImplementsOp = TSWFSimpleAction<0x2C, TSWFAction7>;
using TSWFActionExtends = TSWFSimpleAction<0x69, TSWFAction7>;
// Bodies of length 0.
using TSWFActionCall = TSWFSimpleAction<0x9E, TSWFAction4>;

class TSWFActionGotoFrame : public TSWFAction {
public:
    TSWFActionGotoFrame() : TSWFAction(0x81) {}
    uint16_t Frame = 0;
    void Assign(const TSWFAction& Source) override;
    void ReadData(TBitsEngine& Body) override { Frame = Body.ReadWord(); }
    void WriteActionData(TBitsEngine& BE) override { BE.WriteWord(Frame); }
};

class TSWFActionGetUrl : public TSWFAction {
public:
    TSWFActionGetUrl() : TSWFAction(0x83) {}
    QString Target;
    QString URL;
    void Assign(const TSWFAction& Source) override;
    void ReadData(TBitsEngine& Body) override;
    void WriteActionData(TBitsEngine& BE) override;
};

class TSWFActionWaitForFrame : public TSWFAction {
public:
    TSWFActionWaitForFrame() : TSWFAction(0x8A) {}
    uint16_t Frame = 0;
    uint8_t SkipCount = 0;
    void Assign(const TSWFAction& Source) override;
    void ReadData(TBitsEngine& Body) override;
    void WriteActionData(TBitsEngine& BE) override;
};

// Waits for the frame whose number is on the stack; SkipCount actions are skipped while it
// has not loaded.
class TSWFActionWaitForFrame2 : public TSWFAction4 {
public:
    TSWFActionWaitForFrame2() : TSWFAction4(0x8D) {}
    uint8_t SkipCount = 0;
    void Assign(const TSWFAction& Source) override;
    void ReadData(TBitsEngine& Body) override { SkipCount = Body.ReadByte(); }
    void WriteActionData(TBitsEngine& BE) override { BE.WriteByte(SkipCount); }
};

class TSWFActionSetTarget : public TSWFAction {
public:
    TSWFActionSetTarget() : TSWFAction(0x8B) {}
    QString TargetName;
    void Assign(const TSWFAction& Source) override;
    void ReadData(TBitsEngine& Body) override { TargetName = Body.ReadString(); }
    void WriteActionData(TBitsEngine& BE) override { BE.WriteString(TargetName); }
};

class TSWFActionGoToLabel : public TSWFAction {
public:
    TSWFActionGoToLabel() : TSWFAction(0x8C) {}
    QString FrameLabel;
    void Assign(const TSWFAction& Source) override;
    void ReadData(TBitsEngine& Body) override { FrameLabel = Body.ReadString(); }
    void WriteActionData(TBitsEngine& BE) override { BE.WriteString(FrameLabel); }
};

class TSWFActionJump : public TSWFBranchAction<TSWFAction4> {
public:
    TSWFActionJump() : TSWFActionJump(0x99) {}
    int16_t BranchOffset() const { return branchOffset_; }
    // Sets the number and makes it the one written (no marker).
    void SetBranchOffset(int16_t Value);
    void Assign(const TSWFAction& Source) override;
    void ReadData(TBitsEngine& Body) override { SetBranchOffset(int16_t(Body.ReadWord())); }
    void WriteActionData(TBitsEngine& BE) override { WriteOffsetField(BE, branchOffset_); }

protected:
    explicit TSWFActionJump(uint8_t Code) : TSWFBranchAction<TSWFAction4>(Code) {}

private:
    int16_t branchOffset_ = 0;
};

class TSWFActionIf : public TSWFActionJump {
public:
    TSWFActionIf() : TSWFActionJump(0x9D) {}
};

class TSWFActionGetURL2 : public TSWFAction4 {
public:
    TSWFActionGetURL2() : TSWFAction4(0x9A) {}
    bool LoadTargetFlag = false;
    bool LoadVariablesFlag = false;
    uint8_t SendVarsMethod = 0;  // 0 to 2
    void Assign(const TSWFAction& Source) override;
    void ReadData(TBitsEngine& Body) override;
    void WriteActionData(TBitsEngine& BE) override;
};

class TSWFActionGotoFrame2 : public TSWFAction4 {
public:
    TSWFActionGotoFrame2() : TSWFAction4(0x9F) {}
    bool PlayFlag = false;
    uint16_t SceneBias = 0;
    bool SceneBiasFlag = false;
    void Assign(const TSWFAction& Source) override;
    void ReadData(TBitsEngine& Body) override;
    void WriteActionData(TBitsEngine& BE) override;
};

class TSWFActionConstantPool : public TSWFAction5 {
public:
    TSWFActionConstantPool() : TSWFAction5(0x88) {}
    QStringList ConstantPool;
    void Assign(const TSWFAction& Source) override;
    void ReadData(TBitsEngine& Body) override;
    void WriteActionData(TBitsEngine& BE) override;
};

class TSWFActionStoreRegister : public TSWFAction5 {
public:
    TSWFActionStoreRegister() : TSWFAction5(0x87) {}
    uint8_t RegisterNumber = 0;
    void Assign(const TSWFAction& Source) override;
    void ReadData(TBitsEngine& Body) override { RegisterNumber = Body.ReadByte(); }
    void WriteActionData(TBitsEngine& BE) override { BE.WriteByte(RegisterNumber); }
};

class TSWFActionWith : public TSWFBranchAction<TSWFAction5> {
public:
    TSWFActionWith() : TSWFBranchAction<TSWFAction5>(0x94) {}
    uint16_t Size() const { return size_; }
    void SetSize(uint16_t Value);
    void Assign(const TSWFAction& Source) override;
    void ReadData(TBitsEngine& Body) override { SetSize(Body.ReadWord()); }
    void WriteActionData(TBitsEngine& BE) override { WriteOffsetField(BE, size_); }

private:
    uint16_t size_ = 0;
};

class TSWFActionDefineFunction : public TSWFBranchAction<TSWFAction5> {
public:
    TSWFActionDefineFunction() : TSWFBranchAction<TSWFAction5>(0x9B) {}
    QString FunctionName;
    QStringList Params;
    uint16_t CodeSize() const { return codeSize_; }
    void SetCodeSize(uint16_t Value);
    void Assign(const TSWFAction& Source) override;
    void ReadData(TBitsEngine& Body) override;
    void WriteActionData(TBitsEngine& BE) override;

private:
    uint16_t codeSize_ = 0;
};

struct TSWFFunctionParam {
    uint8_t Register = 0;
    QString Name;
};

class TSWFActionDefineFunction2 : public TSWFBranchAction<TSWFAction7> {
public:
    TSWFActionDefineFunction2() : TSWFBranchAction<TSWFAction7>(0x8E) {}
    QString FunctionName;
    std::vector<TSWFFunctionParam> Params;
    bool PreloadArguments = false, PreloadGlobal = false, PreloadParent = false, PreloadRoot = false;
    bool PreloadSuper = false, PreloadThis = false;
    uint8_t RegisterCount = 0;
    bool SuppressArguments = false, SuppressSuper = false, SuppressThis = false;
    uint16_t CodeSize() const { return codeSize_; }
    void SetCodeSize(uint16_t Value);
    void AddParam(const QString& Name, uint8_t Register);
    void Assign(const TSWFAction& Source) override;
    void ReadData(TBitsEngine& Body) override;
    void WriteActionData(TBitsEngine& BE) override;

private:
    uint16_t codeSize_ = 0;
};

class TSWFActionTry : public TSWFAction7 {
public:
    TSWFActionTry() : TSWFAction7(0x8F) {}
    ~TSWFActionTry() override;

    bool CatchBlock = false;
    bool CatchInRegister = false;
    QString CatchName;
    uint8_t CatchRegister = 0;
    bool FinallyBlock = false;
    bool StaticOffset = false;
    int32_t StartPosition = 0;

    uint16_t TrySize() const { return trySize_; }
    uint16_t CatchSize() const { return catchSize_; }
    uint16_t FinallySize() const { return finallySize_; }
    void SetTrySize(uint16_t Value);
    void SetCatchSize(uint16_t Value);
    void SetFinallySize(uint16_t Value);
    // The ends of the try, catch and finally blocks, made on first request.
    TSWFTryOffsetMarker* TryMarker();
    TSWFTryOffsetMarker* CatchMarker();
    TSWFTryOffsetMarker* FinallyMarker();

    void Assign(const TSWFAction& Source) override;
    void ReadData(TBitsEngine& Body) override;
    void WriteActionData(TBitsEngine& BE) override;
    void WriteToStream(TBitsEngine& BE) override;
    void RelinkedMarkers(std::vector<TSWFOffsetMarker**>& Slots) override;

private:
    void writeSize(TBitsEngine& body, TSWFOffsetMarker* marker, uint16_t size, bool used);
    void linkMarkers();
    uint16_t trySize_ = 0, catchSize_ = 0, finallySize_ = 0;
    TSWFOffsetMarker* tryMarker_ = nullptr;
    TSWFOffsetMarker* catchMarker_ = nullptr;
    TSWFOffsetMarker* finallyMarker_ = nullptr;
};
