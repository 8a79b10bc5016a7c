// Conversions and comparisons of the values stored in table fields.
#include "platform/dataset_storage.h"
#include "platform/errors.h"

#include <QDateTime>

namespace dataset_detail {

namespace {

// Flags become exactly this text; parseBoolean reads it back in any letter case.
const QString TrueText = QStringLiteral("True");
const QString FalseText = QStringLiteral("False");

// Throws FormatError and never returns, so the read and from functions can end on it without a
// return value. Example: value "4x", wanted "integer" and field "Qty" give "'4x' is not a valid
// integer for field 'Qty'".
[[noreturn]] void conversionError(const FieldDef& def, const QString& value, const QString& wanted)
{
    throw FormatError(QStringLiteral("'%1' is not a valid %2 for field '%3'").arg(value, wanted, def.name));
}

// Parses trimmed text, so " 42 " gives 42. Empty or non-numeric text, or a number beyond 64 bits,
// returns false.
bool parseInteger(const QString& text, qint64& out)
{
    bool ok = false;
    out = text.trimmed().toLongLong(&ok);
    return ok;
}

// Only the two words are accepted, in any letter case and without trimming. "TRUE" gives true,
// while " true" and "1" fail and leave out unchanged.
bool parseBoolean(const QString& text, bool& out)
{
    if (text.compare(TrueText, Qt::CaseInsensitive) == 0) {
        out = true;
        return true;
    }
    if (text.compare(FalseText, Qt::CaseInsensitive) == 0) {
        out = false;
        return true;
    }
    return false;
}

// Time stamps are kept as local date and time, whatever zone a value came in.
QDateTime localTime(const QDateTime& value)
{
    // An invalid value is returned unchanged so the caller can still test isValid.
    return value.isValid() ? value.toLocalTime() : value;
}

// Parses trimmed ISO 8601 text and moves it to local time. Text that does not parse gives an
// invalid QDateTime, which each caller checks.
QDateTime parseDateTime(const QString& text)
{
    return localTime(QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs));
}

QString dateTimeText(const QDateTime& value)
{
    // Writes the same ISO form that parseDateTime reads, so a time stamp turned into text parses
    // back.
    return value.toString(Qt::ISODateWithMs);
}

// Reads the held QString in place, without converting. This relies on Text and Memo values being
// stored as QString, as toStored and fromString store them.
const QString& storedText(const QVariant& v)
{
    return *static_cast<const QString*>(v.constData());
}

// Needs only operator< and returns -1, 0 or 1.
template <typename T>
int threeWay(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

int compareStored(FieldType type, const QVariant& a, const QVariant& b, Qt::CaseSensitivity cs)
{
    // A null value sorts before any non-null one, and two nulls are equal: the has-value flags
    // compare false before true.
    if (a.isNull() || b.isNull())
        return threeWay(!a.isNull(), !b.isNull());
    switch (type) {
    case FieldType::Text:
    case FieldType::Memo: {
        // QString::compare may return any negative or positive number; comparing it with 0 brings
        // it to -1, 0 or 1.
        const int c = QString::compare(storedText(a), storedText(b), cs);
        return threeWay(c, 0);
    }
    case FieldType::Integer:
    case FieldType::SmallInt:
        return threeWay(a.toLongLong(), b.toLongLong());
    // false sorts before true.
    case FieldType::Boolean:
        return threeWay(a.toBool(), b.toBool());
    case FieldType::TimeStamp:
        return threeWay(a.toDateTime(), b.toDateTime());
    // Pictures compare byte by byte as byte arrays.
    case FieldType::Picture:
        return threeWay(a.toByteArray(), b.toByteArray());
    }
    // Only a type value outside the cases above reaches here, and it compares equal.
    return 0;
}

} // namespace

bool isTextType(FieldType type)
{
    return type == FieldType::Text || type == FieldType::Memo;
}

bool isNumberType(FieldType type)
{
    return type == FieldType::Integer || type == FieldType::SmallInt;
}

// Text that differs only in letter case compares equal: "abc" and "ABC" give 0.
int compareLoose(FieldType type, const QVariant& a, const QVariant& b)
{
    return compareStored(type, a, b, Qt::CaseInsensitive);
}

int compareExact(FieldType type, const QVariant& a, const QVariant& b)
{
    return compareStored(type, a, b, Qt::CaseSensitive);
}

// Puts an incoming value into the form held for def's type and returns false when it cannot. Null
// or invalid input is accepted and stored as null.
bool toStored(const FieldDef& def, const QVariant& in, QVariant& out)
{
    out = QVariant();
    if (!in.isValid() || in.isNull())
        return true;
    const bool isText = in.typeId() == QMetaType::QString;
    switch (def.type) {
    case FieldType::Text:
    case FieldType::Memo: {
        const QString s = in.toString();
        // An empty string is stored as null, not as empty text.
        if (!s.isEmpty())
            out = s;
        return true;
    }
    case FieldType::Integer:
    case FieldType::SmallInt: {
        qint64 n = 0;
        bool ok = false;
        // A Bool input stores 1 or 0, text is trimmed and parsed, and other inputs go through
        // QVariant's own conversion, which sets ok.
        if (isText)
            ok = parseInteger(in.toString(), n);
        else if (in.typeId() == QMetaType::Bool)
            n = in.toBool(), ok = true;
        else
            n = in.toLongLong(&ok);
        // Both integer types hold their value as qlonglong.
        if (ok)
            out = QVariant::fromValue<qlonglong>(n);
        return ok;
    }
    case FieldType::Boolean: {
        bool b = false;
        if (isText) {
            // From text, only "True" or "False" in any case is accepted; any other text fails.
            if (!parseBoolean(in.toString(), b))
                return false;
        } else {
            b = in.toBool();
        }
        out = b;
        return true;
    }
    case FieldType::TimeStamp: {
        // Text and QDateTime inputs both end in local time, so stored time stamps compare in one
        // zone.
        const QDateTime d = isText ? parseDateTime(in.toString()) : localTime(in.toDateTime());
        if (!d.isValid())
            return false;
        out = d;
        return true;
    }
    // An empty byte array is stored as null, like empty text.
    case FieldType::Picture: {
        const QByteArray bytes = in.toByteArray();
        if (!bytes.isEmpty())
            out = bytes;
        return true;
    }
    }
    return false;
}

// Null gives an empty string. Integers print as decimal, flags as "True" or "False", time stamps
// as ISO text with milliseconds, and pictures as one Latin-1 character per byte.
QString readString(const FieldDef& def, const QVariant& v)
{
    if (v.isNull())
        return {};
    switch (def.type) {
    case FieldType::Text:
    case FieldType::Memo:
        return storedText(v);
    case FieldType::Integer:
    case FieldType::SmallInt:
        return QString::number(v.toLongLong());
    case FieldType::Boolean:
        return v.toBool() ? TrueText : FalseText;
    case FieldType::TimeStamp:
        return dateTimeText(v.toDateTime());
    case FieldType::Picture:
        return QString::fromLatin1(v.toByteArray());
    }
    return {};
}

// Null reads as 0 and a flag as 1 or 0. Text must parse as an integer (" 7 " gives 7). Time stamps
// and pictures throw FormatError showing the value's text.
qint64 readInteger(const FieldDef& def, const QVariant& v)
{
    if (v.isNull())
        return 0;
    switch (def.type) {
    case FieldType::Integer:
    case FieldType::SmallInt:
        return v.toLongLong();
    case FieldType::Boolean:
        return v.toBool() ? 1 : 0;
    case FieldType::Text:
    case FieldType::Memo: {
        qint64 n = 0;
        if (!parseInteger(storedText(v), n))
            conversionError(def, storedText(v), QStringLiteral("integer"));
        return n;
    }
    case FieldType::TimeStamp:
    case FieldType::Picture:
        break;
    }
    conversionError(def, readString(def, v), QStringLiteral("integer"));
}

// Null reads as false and any nonzero integer as true. Text must be "True" or "False" in any case;
// time stamps and pictures throw FormatError.
bool readBoolean(const FieldDef& def, const QVariant& v)
{
    if (v.isNull())
        return false;
    switch (def.type) {
    case FieldType::Boolean:
        return v.toBool();
    case FieldType::Integer:
    case FieldType::SmallInt:
        return v.toLongLong() != 0;
    case FieldType::Text:
    case FieldType::Memo: {
        bool b = false;
        if (!parseBoolean(storedText(v), b))
            conversionError(def, storedText(v), QStringLiteral("flag"));
        return b;
    }
    case FieldType::TimeStamp:
    case FieldType::Picture:
        break;
    }
    conversionError(def, readString(def, v), QStringLiteral("flag"));
}

// Null gives an invalid QDateTime and stored time stamps come back as held. Text must parse as ISO
// date and time, and other types throw FormatError.
QDateTime readDateTime(const FieldDef& def, const QVariant& v)
{
    if (v.isNull())
        return {};
    if (def.type == FieldType::TimeStamp)
        return v.toDateTime();
    if (isTextType(def.type)) {
        const QDateTime d = parseDateTime(storedText(v));
        if (!d.isValid())
            conversionError(def, storedText(v), QStringLiteral("date and time"));
        return d;
    }
    conversionError(def, readString(def, v), QStringLiteral("date and time"));
}

// Pictures return their bytes. Every other type gives the UTF-8 of its readString text, so a flag
// gives the bytes of "True" or "False".
QByteArray readBytes(const FieldDef& def, const QVariant& v)
{
    if (v.isNull())
        return {};
    if (def.type == FieldType::Picture)
        return v.toByteArray();
    return readString(def, v).toUtf8();
}

// Empty text is null for every type. Unlike toStored, which returns false, a parse failure here
// throws FormatError.
QVariant fromString(const FieldDef& def, const QString& value)
{
    if (value.isEmpty())
        return {};
    switch (def.type) {
    case FieldType::Text:
        // Text is cut to def.size when that is positive: size 5 and "abcdefg" store "abcde". Memo
        // is never cut.
        return def.size > 0 && value.size() > def.size ? value.left(def.size) : value;
    case FieldType::Memo:
        return value;
    case FieldType::Integer:
    case FieldType::SmallInt: {
        qint64 n = 0;
        if (!parseInteger(value, n))
            conversionError(def, value, QStringLiteral("integer"));
        return QVariant::fromValue<qlonglong>(n);
    }
    case FieldType::Boolean: {
        bool b = false;
        if (!parseBoolean(value, b))
            conversionError(def, value, QStringLiteral("flag"));
        return b;
    }
    case FieldType::TimeStamp: {
        const QDateTime d = parseDateTime(value);
        if (!d.isValid())
            conversionError(def, value, QStringLiteral("date and time"));
        return d;
    }
    case FieldType::Picture:
        // Each character becomes one Latin-1 byte, the reverse of readString for pictures.
        return value.toLatin1();
    }
    return {};
}

// Text fields take the decimal form through fromString, so it is cut like any text: size 2 and
// 12345 store "12". Time stamps and pictures throw.
QVariant fromInteger(const FieldDef& def, qint64 value)
{
    switch (def.type) {
    case FieldType::Integer:
    case FieldType::SmallInt:
        return QVariant::fromValue<qlonglong>(value);
    case FieldType::Boolean:
        // Any nonzero value is true.
        return value != 0;
    case FieldType::Text:
    case FieldType::Memo:
        return fromString(def, QString::number(value));
    case FieldType::TimeStamp:
    case FieldType::Picture:
        break;
    }
    conversionError(def, QString::number(value), QStringLiteral("value"));
}

// Integer fields store 1 or 0 and text fields "True" or "False", cut to def.size. Time stamps and
// pictures throw FormatError.
QVariant fromBoolean(const FieldDef& def, bool value)
{
    switch (def.type) {
    case FieldType::Boolean:
        return value;
    case FieldType::Integer:
    case FieldType::SmallInt:
        return QVariant::fromValue<qlonglong>(value ? 1 : 0);
    case FieldType::Text:
    case FieldType::Memo:
        return fromString(def, value ? TrueText : FalseText);
    case FieldType::TimeStamp:
    case FieldType::Picture:
        break;
    }
    conversionError(def, value ? TrueText : FalseText, QStringLiteral("value"));
}

// An invalid time is null. Time stamp fields store the value in local time, text fields store its
// ISO text, and other types throw.
QVariant fromDateTime(const FieldDef& def, const QDateTime& value)
{
    if (!value.isValid())
        return {};
    if (def.type == FieldType::TimeStamp)
        return localTime(value);
    if (isTextType(def.type))
        return fromString(def, dateTimeText(value));
    conversionError(def, dateTimeText(value), QStringLiteral("value"));
}

// Empty bytes are null. Non-picture fields decode the bytes as UTF-8 and pass them through
// fromString, so its parsing and errors apply.
QVariant fromBytes(const FieldDef& def, const QByteArray& value)
{
    if (value.isEmpty())
        return {};
    if (def.type == FieldType::Picture)
        return value;
    return fromString(def, QString::fromUtf8(value));
}

// The conversion is chosen by the type the variant holds, not by the field type. Every signed and
// unsigned integer kind goes through fromInteger as 64 bits.
QVariant fromVariant(const FieldDef& def, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QString:
        return fromString(def, value.toString());
    case QMetaType::Bool:
        return fromBoolean(def, value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return fromInteger(def, value.toLongLong());
    case QMetaType::QDateTime:
        return fromDateTime(def, value.toDateTime());
    case QMetaType::QByteArray:
        return fromBytes(def, value.toByteArray());
    default:
        // Any other type goes through its text form; empty text from it becomes null.
        return fromString(def, value.toString());
    }
}

} // namespace dataset_detail
