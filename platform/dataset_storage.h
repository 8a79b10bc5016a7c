#pragma once
// Internal to the table engine: the rows and field definitions that a table's cursors share.
#include "platform/dataset_field.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <set>
#include <vector>

class ClientDataSet;

// One stored row. Values are kept in one type per field kind: qlonglong for numbers, bool,
// QString for texts (never empty: an empty text is stored as no value), QByteArray, QDateTime.
struct DataRow {
    quint64 serial = 0; // position in the order of adding
    std::vector<QVariant> values;
};

class DataSetStorage;

namespace dataset_detail {
// Key order over some fields: texts without regard to case on every key field first, then
// exactly, then the order of adding; a total order in which rows equal without regard to case
// stay together, so that a case-insensitive search can bisect it, and rows exactly equal on
// the fields stay together too.
bool keyLess(const std::vector<int>& keys, const FieldDefList& defs, const DataRow* a, const DataRow* b);

// "table" or "table NAME", for messages.
QString tableLabel(const DataSetStorage& s);

struct UniqueKeyLess {
    const DataSetStorage* storage;
    bool operator()(const DataRow* a, const DataRow* b) const;
};
}

class DataSetStorage {
public:
    DataSetStorage() = default;
    DataSetStorage(const DataSetStorage&) = delete;
    DataSetStorage& operator=(const DataSetStorage&) = delete;

    QString name;
    FieldDefList fields;
    QHash<QString, int> fieldIndex; // case-folded name -> index
    std::vector<int> uniqueKey;
    // The rows in the key order of the unique key, so that Post finds a repeated key by a
    // search instead of a look at every row; empty without a unique key.
    std::set<DataRow*, dataset_detail::UniqueKeyLess> uniqueIndex{dataset_detail::UniqueKeyLess{this}};
    QString copyOrder;
    std::vector<std::unique_ptr<DataRow>> rows; // in the order of adding
    std::vector<ClientDataSet*> cursors;
    quint64 nextSerial = 1;

    int indexOf(const QString& field) const
    {
        // Callers nearly always spell a name as it was defined; a look along the few names
        // finds it without a case-folded copy of the name or a hash of it.
        for (qsizetype i = 0; i < fields.size(); ++i)
            if (fields[i].name == field)
                return int(i);
        return fieldIndex.value(field.toCaseFolded(), -1);
    }
    // Index of a field; ProgramError naming the table when there is none.
    int requireIndex(const QString& field) const;
    // Field indexes of a ";"-separated list; ProgramError for an unknown name.
    std::vector<int> indexList(const QString& fieldNames) const;

    // Sets the unique key fields and orders the rows by them.
    void setUniqueKey(std::vector<int> keys);
    // A row other than `self` whose unique key equals the one in the values exactly, or none.
    const DataRow* rowWithUniqueKey(const std::vector<QVariant>& values, const DataRow* self) const;

    DataRow* insertRow(std::vector<QVariant> values);
    void updateRow(DataRow* row, std::vector<QVariant> values);
    void deleteRow(DataRow* row);
    void clear();
};

// Value helpers shared by the engine's sources.
namespace dataset_detail {
// Texts compared without regard to case, numbers and flags by value; empty values first.
int compareLoose(FieldType type, const QVariant& a, const QVariant& b);
// The same with texts compared exactly.
int compareExact(FieldType type, const QVariant& a, const QVariant& b);
// Turns a caller's value into the stored form of a field; false when it cannot.
bool toStored(const FieldDef& def, const QVariant& in, QVariant& out);
bool isTextType(FieldType type);
bool isNumberType(FieldType type);
}

// Reading and writing a field's value in each form the cursors and filters offer; a
// conversion that cannot be made raises FormatError naming the field.
namespace dataset_detail {
QString readString(const FieldDef& def, const QVariant& v);
qint64 readInteger(const FieldDef& def, const QVariant& v);
bool readBoolean(const FieldDef& def, const QVariant& v);
QDateTime readDateTime(const FieldDef& def, const QVariant& v);
QByteArray readBytes(const FieldDef& def, const QVariant& v);
// The stored form of a value given as text / integer / flag / date / bytes.
QVariant fromString(const FieldDef& def, const QString& value);
QVariant fromInteger(const FieldDef& def, qint64 value);
QVariant fromBoolean(const FieldDef& def, bool value);
QVariant fromDateTime(const FieldDef& def, const QDateTime& value);
QVariant fromBytes(const FieldDef& def, const QByteArray& value);
QVariant fromVariant(const FieldDef& def, const QVariant& value);
}
