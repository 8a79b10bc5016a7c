// In-memory table engine: a cursor over shared rows, its field definitions and field access.
// Views, navigation and editing are in dataset_view.cpp, dataset_navigation.cpp and
// dataset_editing.cpp; the shared rows in dataset_storage.cpp.
#include "platform/dataset.h"
#include "platform/dataset_cursor.h"
#include "platform/errors.h"

#include <algorithm>

using namespace dataset_detail;

// ---- cursor state ---------------------------------------------------------------------

ClientDataSet::ClientDataSet() : ClientDataSet(std::make_shared<DataSetStorage>()) {}

// Each cursor enters its storage's cursor list; CreateDataSet counts this list to detect open
// reading copies.
ClientDataSet::ClientDataSet(std::shared_ptr<DataSetStorage> storage)
    : storage_(std::move(storage)), cursor_(std::make_unique<Cursor>())
{
    storage_->cursors.push_back(this);
}

// Leaving the list when destroyed keeps the storage from holding a pointer to a dead cursor.
ClientDataSet::~ClientDataSet()
{
    auto& list = storage_->cursors;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void ClientDataSet::setName(const QString& name)
{
    storage_->name = name;
}

QString ClientDataSet::Name() const
{
    return storage_->name;
}

void ClientDataSet::CreateDataSet(const FieldDefList& fields)
{
    DataSetStorage& s = *storage_;
    // This cursor counts as one, so any larger size means reading copies exist.
    if (s.cursors.size() > 1)
        throw ProgramError(QStringLiteral("Cannot redefine %1 while copies of it are open").arg(tableLabel(s)));
    QHash<QString, int> index;
    for (int i = 0; i < fields.size(); ++i) {
        // Names are compared case-folded, so "Name" and "NAME" count as a repeat. The map is built
        // in full before anything changes, so a bad list leaves the table untouched.
        const QString key = fields[i].name.toCaseFolded();
        if (key.isEmpty() || index.contains(key))
            throw ProgramError(QStringLiteral("Bad or repeated field name '%1' in %2").arg(fields[i].name, tableLabel(s)));
        index.insert(key, i);
    }
    // Drops any pending edit or insert before the old rows and fields go away.
    Cancel();
    s.clear();
    s.fields = fields;
    s.fieldIndex = index;
    s.setUniqueKey({});
    s.copyOrder.clear();
    cursor_->filter = nullptr;
    cursor_->filtered = false;
    cursor_->locateNames.clear();
    cursor_->locateFields.clear();
    // Applies the kept index names again, this time against the new fields.
    setIndexFieldNames(cursor_->indexNames);
}

const FieldDefList& ClientDataSet::FieldDefs() const
{
    return storage_->fields;
}

int ClientDataSet::FieldCount() const
{
    return int(storage_->fields.size());
}

int ClientDataSet::FieldIndex(const QString& name) const
{
    return storage_->indexOf(name);
}

Field ClientDataSet::FieldByName(const QString& name)
{
    return Field(*this, storage_->requireIndex(name));
}

Field ClientDataSet::Fields(int index)
{
    // Field(*this, index) does no bounds check of its own, so the check is made here.
    if (index < 0 || index >= FieldCount())
        throw ProgramError(QStringLiteral("Field number %1 out of range in %2").arg(index).arg(tableLabel(*storage_)));
    return Field(*this, index);
}

void ClientDataSet::setUniqueKey(const QString& fieldNames)
{
    storage_->setUniqueKey(storage_->indexList(fieldNames));
}

void ClientDataSet::setCopyOrder(const QString& fieldNames)
{
    storage_->indexList(fieldNames); // raises for an unknown field now rather than later
    storage_->copyOrder = fieldNames;
}

// ---- field access ---------------------------------------------------------------------

const QVariant* ClientDataSet::readSlot(int index) const
{
    const Cursor& c = *cursor_;
    // While editing or inserting, reads come from the buffer, so values not yet posted are
    // visible.
    if (c.state != State::Browse)
        return &c.buffer[index];
    const DataRow* row = currentRow();
    // nullptr means there is no current row (an empty view); value() then gives its static null.
    return row ? &row->values[index] : nullptr;
}

QVariant& ClientDataSet::writeSlot(int index)
{
    Cursor& c = *cursor_;
    // Writes only ever reach the buffer; the rows themselves change only through Post.
    if (c.state == State::Browse)
        throw ProgramError(QStringLiteral("%1 is not in edit or insert mode (field '%2')")
                               .arg(tableLabel(*storage_), storage_->fields[index].name));
    return c.buffer[index];
}

const FieldDef& Field::Def() const
{
    return owner_->storage_->fields[index_];
}

const QVariant& Field::value() const
{
    // Static, so the reference returned stays valid after value() returns.
    static const QVariant null;
    const QVariant* slot = owner_->readSlot(index_);
    return slot ? *slot : null;
}

bool Field::IsNull() const
{
    return value().isNull();
}

QString Field::AsString() const
{
    return readString(Def(), value());
}

int Field::AsInteger() const
{
    return int(AsLargeInt());
}

qint64 Field::AsLargeInt() const
{
    return readInteger(Def(), value());
}

bool Field::AsBoolean() const
{
    return readBoolean(Def(), value());
}

QDateTime Field::AsDateTime() const
{
    return readDateTime(Def(), value());
}

QByteArray Field::AsBytes() const
{
    return readBytes(Def(), value());
}

QVariant Field::AsVariant() const
{
    const QVariant& v = value();
    // A non-empty number field is given as an int.
    if (!v.isNull() && isNumberType(Def().type))
        return int(v.toLongLong());
    return v;
}

void Field::setAsString(const QString& value)
{
    owner_->writeSlot(index_) = fromString(Def(), value);
}

void Field::setAsInteger(qint64 value)
{
    owner_->writeSlot(index_) = fromInteger(Def(), value);
}

void Field::setAsBoolean(bool value)
{
    owner_->writeSlot(index_) = fromBoolean(Def(), value);
}

void Field::setAsDateTime(const QDateTime& value)
{
    owner_->writeSlot(index_) = fromDateTime(Def(), value);
}

void Field::setAsBytes(const QByteArray& value)
{
    owner_->writeSlot(index_) = fromBytes(Def(), value);
}

void Field::setAsVariant(const QVariant& value)
{
    owner_->writeSlot(index_) = fromVariant(Def(), value);
}

void Field::Clear()
{
    // An invalid QVariant is the empty value, and IsNull then reports true.
    owner_->writeSlot(index_) = QVariant();
}
