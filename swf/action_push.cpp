/*
 * Holds, reads and writes the value list of a Push action. SetValue picks a push type from a
 * QVariant's meta type, and AddValue wraps each value in an owned PushValueInfo and returns its
 * index. ReadData decodes type-tagged entries, then restores the tag it read with SetValueType, so
 * register and constant indices are not left tagged as integers. WriteActionData emits each valid
 * entry as a type byte plus a payload whose size depends on that type. MinVersion derives the
 * lowest version from the entry types.
 */
#include "swf/action_push.h"

#include <cstring>

void PushValueInfo::SetValue(const QVariant& V)
{
    Value = V;
    // IsValid is set before the type switch and cleared only by its default case, so an entry of
    // an unsupported type stays in the list but is never written.
    IsValid = true;
    if (!V.isValid()) {
        ValueType = PushUndefined;
        return;
    }
    switch (V.metaType().id()) {
    case QMetaType::Nullptr:
        ValueType = PushNull;
        return;
    case QMetaType::QString: {
        const QString text = V.toString();
        // A string equal to FlashVarNull or FlashVarUndefined is tagged null or undefined while
        // Value keeps the text, so WriteActionData emits only the type byte for it.
        ValueType = text == QLatin1String(FlashVarNull)        ? PushNull
                    : text == QLatin1String(FlashVarUndefined) ? PushUndefined
                                                              : PushString;
        return;
    }
    case QMetaType::Float:
        ValueType = PushFloat;
        return;
    case QMetaType::Double:
        ValueType = PushDouble;
        return;
    case QMetaType::Bool:
        ValueType = PushBoolean;
        return;
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        // Every integer width maps to PushInteger, which is written as one 32-bit DWord; -1 goes
        // out as 0xFFFFFFFF, and the int32_t cast in ReadData turns it back into -1.
        ValueType = PushInteger;
        return;
    default:
        IsValid = false;
        return;
    }
}

void PushValueInfo::SetValueType(uint8_t T)
{
    // PushKeepType leaves the type SetValue chose; any other code replaces the tag without
    // touching Value.
    if (T != PushKeepType)
        ValueType = T;
}

int SWFActionPush::AddValue(const QVariant& Value)
{
    auto info = std::make_unique<PushValueInfo>();
    info->SetValue(Value);
    values_.push_back(std::move(info));
    return ValueCount() - 1;
}

uint8_t SWFActionPush::MinVersion() const
{
    // An empty list, or one holding only strings and floats, needs version 4; an entry of any
    // other type raises the result to 5, so [string, integer] gives 5.
    for (const auto& v : values_)
        if (v->ValueType != PushString && v->ValueType != PushFloat)
            return 5;
    return 4;
}

void SWFActionPush::Assign(const SWFAction& Source)
{
    SWFAction::Assign(Source);
    const auto* s = dynamic_cast<const SWFActionPush*>(&Source);
    if (!s)
        return;
    // Entries are cloned one by one, so the copy shares no PushValueInfo with Source.
    values_.clear();
    for (const auto& v : s->values_)
        values_.push_back(std::make_unique<PushValueInfo>(*v));
}

void SWFActionPush::WriteActionData(BitsEngine& BE)
{
    for (const auto& v : values_) {
        if (!v->IsValid)
            continue;
        BE.WriteByte(v->ValueType);
        switch (v->ValueType) {
        case PushString:
            BE.WriteString(v->Value.toString());
            break;
        case PushFloat:
            BE.WriteSingle(v->Value.toFloat());
            break;
        case PushRegister:
        case PushConstant8:
            BE.WriteByte(uint8_t(v->Value.toLongLong()));
            break;
        case PushBoolean:
            // True is written as 0xFF; ReadData accepts any nonzero byte as true.
            BE.WriteByte(v->Value.toBool() ? 0xFF : 0x00);
            break;
        case PushDouble: {
            const double d = v->Value.toDouble();
            uint64_t bits;
            // The double's bits go out as two DWords, high half first: 1.0 (bits
            // 0x3FF0000000000000) writes 0x3FF00000 and then 0, and ReadData joins the halves in
            // the same order.
            std::memcpy(&bits, &d, sizeof bits);
            BE.WriteDWord(uint32_t(bits >> 32));
            BE.WriteDWord(uint32_t(bits));
            break;
        }
        case PushInteger:
            BE.WriteDWord(uint32_t(v->Value.toLongLong()));
            break;
        case PushConstant16:
            BE.WriteWord(uint16_t(v->Value.toLongLong()));
            break;
        default:  // null and undefined carry no bytes
            break;
        }
    }
}

void SWFActionPush::ReadData(BitsEngine& Body)
{
    values_.clear();
    // The body carries no count, so entries are read until it runs out; values_ is cleared first,
    // so a second read replaces the list instead of appending to it.
    while (Body.BytesLeft() > 0) {
        const uint8_t type = Body.ReadByte();
        QVariant value;
        switch (type) {
        case PushString:
            value = Body.ReadString();
            break;
        case PushFloat:
            value = Body.ReadSingle();
            break;
        case PushNull:
            value = QVariant::fromValue(nullptr);
            break;
        case PushRegister:
        case PushConstant8:
            value = int(Body.ReadByte());
            break;
        case PushBoolean:
            value = Body.ReadByte() != 0;
            break;
        case PushDouble: {
            const uint64_t high = Body.ReadDWord();
            const uint64_t bits = (high << 32) | Body.ReadDWord();
            double d;
            std::memcpy(&d, &bits, sizeof d);
            value = d;
            break;
        }
        case PushInteger:
            value = int32_t(Body.ReadDWord());
            break;
        case PushConstant16:
            value = int(Body.ReadWord());
            break;
        case PushUndefined:
            break;
        default:  // a type of unknown length: the rest cannot be read
            return;
        }
        ValueInfo(AddValue(value)).SetValueType(type);
    }
}
