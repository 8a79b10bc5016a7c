#pragma once
// Field definitions of the in-memory tables: name, value type, text width, required flag.
#include <QList>
#include <QString>

// The value types a table field can hold.
enum class FieldType {
    Text,      // text of at most `size` characters; a longer value is cut when it is stored
    Integer,   // 32-bit signed integer
    SmallInt,  // 16-bit signed integer; a row with a value outside -32768..32767 is refused
    Boolean,   // flag
    Memo,      // text of any length
    Picture,   // stored picture, kept as its bytes
    TimeStamp, // date and time, kept as local time
};

struct FieldDef {
    QString name;             // matched without regard to case
    FieldType type = FieldType::Integer;
    int size = 0;             // width of a Text field; 0 for the other types
    bool required = false;    // a row is refused while this field is empty
};

using FieldDefList = QList<FieldDef>;
