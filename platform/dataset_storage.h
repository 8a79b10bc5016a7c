#pragma once
// Internal to the table engine: the rows and field definitions that a table's cursors share.
#include "platform/dataset_field.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

class TClientDataSet;

// One stored row. Values are kept in one type per field kind: qlonglong for numbers, bool,
// QString for texts (never empty: an empty text is stored as no value), QByteArray, QDateTime.
struct DataRow {
    quint64 serial = 0; // position in the order of adding
    std::vector<QVariant> values;
};

class DataSetStorage {
public:
    QString name;
    FieldDefList fields;
    QHash<QString, int> fieldIndex; // case-folded name -> index
    std::vector<int> uniqueKey;
    QString copyOrder;
    std::vector<std::unique_ptr<DataRow>> rows; // in the order of adding
    std::vector<TClientDataSet*> cursors;
    quint64 nextSerial = 1;

    int indexOf(const QString& field) const { return fieldIndex.value(field.toCaseFolded(), -1); }
    // Index of a field; ProgramError naming the table when there is none.
    int requireIndex(const QString& field) const;
    // Field indexes of a ";"-separated list; ProgramError for an unknown name.
    std::vector<int> indexList(const QString& fieldNames) const;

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
