#pragma once
// The Push action: a list of typed values put on the player's stack.
#include "swf/action_base.h"

#include <QVariant>
#include <memory>

// Push value types of the file format.
enum : uint8_t {
    PushString = 0,
    PushFloat = 1,
    PushNull = 2,
    PushUndefined = 3,
    PushRegister = 4,
    PushBoolean = 5,
    PushDouble = 6,
    PushInteger = 7,
    PushConstant8 = 8,
    PushConstant16 = 9,
    // Passed to SetValueType: keep the type the value gave.
    PushKeepType = 10,
};

// Texts that stand for the null and undefined values.
inline const char* const FlashVarNull = "FlashVar_null";
inline const char* const FlashVarUndefined = "FlashVar_undefined";

class PushValueInfo {
public:
    // An invalid QVariant is the undefined value, QVariant::fromValue(nullptr) the null value.
    QVariant Value;
    uint8_t ValueType = PushUndefined;
    bool IsValid = false;

    void SetValue(const QVariant& V);
    void SetValueType(uint8_t T);
};

class SWFActionPush : public SWFAction4 {
public:
    SWFActionPush() : SWFAction4(0x96) {}
    int AddValue(const QVariant& Value);
    int ValueCount() const { return int(values_.size()); }
    const QVariant& Value(int Index) const { return values_.at(size_t(Index))->Value; }
    PushValueInfo& ValueInfo(int Index) { return *values_.at(size_t(Index)); }
    const PushValueInfo& ValueInfo(int Index) const { return *values_.at(size_t(Index)); }

    uint8_t MinVersion() const override;
    void Assign(const SWFAction& Source) override;
    void ReadData(BitsEngine& Body) override;
    void WriteActionData(BitsEngine& BE) override;

private:
    std::vector<std::unique_ptr<PushValueInfo>> values_;
};
