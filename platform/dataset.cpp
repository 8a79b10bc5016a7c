// In-memory table engine: shared rows, per-cursor order, filter, current row and editing.
#include "platform/dataset.h"
#include "platform/dataset_storage.h"
#include "platform/errors.h"

#include <algorithm>
#include <limits>

using namespace dataset_detail;

namespace {

constexpr qint64 SmallIntMin = std::numeric_limits<qint16>::min();
constexpr qint64 SmallIntMax = std::numeric_limits<qint16>::max();
constexpr qint64 IntegerMin = std::numeric_limits<qint32>::min();
constexpr qint64 IntegerMax = std::numeric_limits<qint32>::max();

QString tableLabel(const DataSetStorage& s)
{
    return s.name.isEmpty() ? QStringLiteral("table") : QStringLiteral("table %1").arg(s.name);
}

} // namespace

// ---- shared storage -------------------------------------------------------------------

bool dataset_detail::keyLess(const std::vector<int>& keys, const FieldDefList& defs, const DataRow* a, const DataRow* b)
{
    for (int k : keys) {
        const int c = compareLoose(defs[k].type, a->values[k], b->values[k]);
        if (c != 0)
            return c < 0;
    }
    for (int k : keys) {
        const int c = compareExact(defs[k].type, a->values[k], b->values[k]);
        if (c != 0)
            return c < 0;
    }
    return a->serial < b->serial;
}

bool dataset_detail::UniqueKeyLess::operator()(const DataRow* a, const DataRow* b) const
{
    return keyLess(storage->uniqueKey, storage->fields, a, b);
}

void DataSetStorage::setUniqueKey(std::vector<int> keys)
{
    uniqueIndex.clear();
    uniqueKey = std::move(keys);
    if (uniqueKey.empty())
        return;
    for (const auto& row : rows)
        uniqueIndex.insert(row.get());
}

const DataRow* DataSetStorage::rowWithUniqueKey(const std::vector<QVariant>& values, const DataRow* self) const
{
    if (uniqueKey.empty())
        return nullptr;
    // Serial 0 comes before every stored row: the search lands on the first row whose key
    // equals the values, if any; rows with that key follow it.
    DataRow probe;
    probe.values = values;
    for (auto it = uniqueIndex.lower_bound(&probe); it != uniqueIndex.end(); ++it) {
        const DataRow* row = *it;
        const bool same = std::all_of(uniqueKey.begin(), uniqueKey.end(), [&](int k) {
            return compareExact(fields[k].type, row->values[k], values[k]) == 0;
        });
        if (!same)
            return nullptr;
        if (row != self)
            return row;
    }
    return nullptr;
}

int DataSetStorage::requireIndex(const QString& field) const
{
    const int index = indexOf(field);
    if (index < 0)
        throw ProgramError(QStringLiteral("Field '%1' not found in %2").arg(field, tableLabel(*this)));
    return index;
}

std::vector<int> DataSetStorage::indexList(const QString& fieldNames) const
{
    std::vector<int> result;
    for (const QString& name : fieldNames.split(u';', Qt::SkipEmptyParts)) {
        const QString trimmed = name.trimmed();
        if (!trimmed.isEmpty())
            result.push_back(requireIndex(trimmed));
    }
    return result;
}

DataRow* DataSetStorage::insertRow(std::vector<QVariant> values)
{
    auto row = std::make_unique<DataRow>();
    row->serial = nextSerial++;
    row->values = std::move(values);
    DataRow* raw = row.get();
    rows.push_back(std::move(row));
    if (!uniqueKey.empty())
        uniqueIndex.insert(raw);
    for (TClientDataSet* c : cursors)
        c->rowInserted(raw);
    return raw;
}

void DataSetStorage::updateRow(DataRow* row, std::vector<QVariant> values)
{
    // The row leaves the unique key order while its key changes.
    const bool keyed = uniqueIndex.erase(row) > 0;
    row->values = std::move(values);
    if (keyed)
        uniqueIndex.insert(row);
    for (TClientDataSet* c : cursors)
        c->rowChanged(row);
}

void DataSetStorage::deleteRow(DataRow* row)
{
    for (TClientDataSet* c : cursors)
        c->rowDeleted(row);
    uniqueIndex.erase(row);
    // Rows are in serial order, so the row is found by a binary search.
    auto it = std::lower_bound(rows.begin(), rows.end(), row->serial,
                               [](const std::unique_ptr<DataRow>& r, quint64 serial) { return r->serial < serial; });
    if (it != rows.end() && it->get() == row)
        rows.erase(it);
}

void DataSetStorage::clear()
{
    for (TClientDataSet* c : cursors)
        c->tableEmptied();
    uniqueIndex.clear();
    rows.clear();
}

// ---- cursor state ---------------------------------------------------------------------

struct TClientDataSet::Cursor {
    QString indexNames;
    std::vector<int> indexFields;
    std::function<bool(const DataRow&)> filter;
    bool filtered = false;

    std::vector<DataRow*> view; // the rows this cursor sees, in its order
    int pos = -1;               // index of the current row in view, -1 when none
    bool eof = true;
    bool bof = true;

    State state = State::Browse;
    std::vector<QVariant> buffer; // the row being edited or inserted
    DataRow* editTarget = nullptr;
    bool targetDeleted = false;

    // The field list of the last Locate, kept because callers locate by the same keys often.
    QString locateNames;
    std::vector<int> locateFields;
};

TClientDataSet::TClientDataSet() : TClientDataSet(std::make_shared<DataSetStorage>()) {}

TClientDataSet::TClientDataSet(std::shared_ptr<DataSetStorage> storage)
    : storage_(std::move(storage)), cursor_(std::make_unique<Cursor>())
{
    storage_->cursors.push_back(this);
}

TClientDataSet::~TClientDataSet()
{
    auto& list = storage_->cursors;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void TClientDataSet::setName(const QString& name)
{
    storage_->name = name;
}

QString TClientDataSet::Name() const
{
    return storage_->name;
}

void TClientDataSet::CreateDataSet(const FieldDefList& fields)
{
    DataSetStorage& s = *storage_;
    if (s.cursors.size() > 1)
        throw ProgramError(QStringLiteral("Cannot redefine %1 while copies of it are open").arg(tableLabel(s)));
    QHash<QString, int> index;
    for (int i = 0; i < fields.size(); ++i) {
        const QString key = fields[i].name.toCaseFolded();
        if (key.isEmpty() || index.contains(key))
            throw ProgramError(QStringLiteral("Bad or repeated field name '%1' in %2").arg(fields[i].name, tableLabel(s)));
        index.insert(key, i);
    }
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
    setIndexFieldNames(cursor_->indexNames);
}

const FieldDefList& TClientDataSet::FieldDefs() const
{
    return storage_->fields;
}

int TClientDataSet::FieldCount() const
{
    return int(storage_->fields.size());
}

int TClientDataSet::FieldIndex(const QString& name) const
{
    return storage_->indexOf(name);
}

TField TClientDataSet::FieldByName(const QString& name)
{
    return TField(*this, storage_->requireIndex(name));
}

TField TClientDataSet::Fields(int index)
{
    if (index < 0 || index >= FieldCount())
        throw ProgramError(QStringLiteral("Field number %1 out of range in %2").arg(index).arg(tableLabel(*storage_)));
    return TField(*this, index);
}

void TClientDataSet::setUniqueKey(const QString& fieldNames)
{
    storage_->setUniqueKey(storage_->indexList(fieldNames));
}

void TClientDataSet::setCopyOrder(const QString& fieldNames)
{
    storage_->indexList(fieldNames); // raises for an unknown field now rather than later
    storage_->copyOrder = fieldNames;
}

// ---- order and view -------------------------------------------------------------------

namespace {

// The order of a view: by the key fields, or the order of adding without them.
auto viewOrder(const std::vector<int>& keys, const FieldDefList& defs)
{
    return [&keys, &defs](const DataRow* a, const DataRow* b) {
        return keys.empty() ? a->serial < b->serial : keyLess(keys, defs, a, b);
    };
}

// Where a row belongs in a view ordered by the key fields (none: the order of adding).
std::vector<DataRow*>::iterator viewPosition(std::vector<DataRow*>& view, const std::vector<int>& keys,
                                             const FieldDefList& defs, const DataRow* row)
{
    return std::upper_bound(view.begin(), view.end(), row, viewOrder(keys, defs));
}

// The place of a row in a view that holds it in order, found by a search; the end when the
// view does not hold it.
std::vector<DataRow*>::iterator viewFind(std::vector<DataRow*>& view, const std::vector<int>& keys,
                                         const FieldDefList& defs, const DataRow* row)
{
    const auto it = std::lower_bound(view.begin(), view.end(), row, viewOrder(keys, defs));
    return it != view.end() && *it == row ? it : view.end();
}

// Whether a cursor's filter lets a row through. A caller's predicate that raises counts as not
// matching, so that a change to the shared rows reaches every cursor all the same.
bool passes(const std::function<bool(const DataRow&)>& filter, bool filtered, const DataRow* row)
{
    if (!filtered || !filter)
        return true;
    try {
        return filter(*row);
    } catch (const ProgramError&) {
        return false;
    }
}

} // namespace

void TClientDataSet::setIndexFieldNames(const QString& fieldNames)
{
    checkBrowseMode();
    cursor_->indexFields = storage_->indexList(fieldNames);
    cursor_->indexNames = fieldNames;
    rebuildView();
}

void TClientDataSet::rebuildView()
{
    Cursor& c = *cursor_;
    const DataRow* current = currentRow();
    auto& view = c.view;
    view.clear();
    for (const auto& row : storage_->rows)
        if (passes(c.filter, c.filtered, row.get()))
            view.push_back(row.get());
    if (!c.indexFields.empty()) {
        const auto& defs = storage_->fields;
        std::sort(view.begin(), view.end(),
                  [&](const DataRow* a, const DataRow* b) { return keyLess(c.indexFields, defs, a, b); });
    }
    const auto it = std::find(view.begin(), view.end(), current);
    if (current && it != view.end()) {
        c.pos = int(it - view.begin());
        return;
    }
    c.pos = view.empty() ? -1 : 0;
    c.eof = c.bof = view.empty();
}

QString TClientDataSet::IndexFieldNames() const
{
    return cursor_->indexNames;
}

void TClientDataSet::setFilter(const Condition& condition)
{
    checkBrowseMode();
    cursor_->filter = condition.bind(*storage_);
    if (cursor_->filtered) {
        rebuildView();
        First();
    }
}

void TClientDataSet::setFilter(RowPredicate predicate)
{
    setFilter(Condition::Custom(std::move(predicate)));
}

void TClientDataSet::setFiltered(bool on)
{
    checkBrowseMode();
    if (cursor_->filtered == on)
        return;
    cursor_->filtered = on;
    rebuildView();
    First();
}

bool TClientDataSet::Filtered() const
{
    return cursor_->filtered;
}

// ---- notifications from the shared storage --------------------------------------------

void TClientDataSet::rowInserted(DataRow* row)
{
    Cursor& c = *cursor_;
    if (!passes(c.filter, c.filtered, row))
        return;
    auto& view = c.view;
    const auto it = viewPosition(view, c.indexFields, storage_->fields, row);
    const int at = int(it - view.begin());
    view.insert(it, row);
    if (c.pos < 0)
        c.pos = 0;
    else if (at <= c.pos)
        ++c.pos;
}

namespace {

// After the current row left a view, the row that followed it (now at the same position)
// becomes current, or the new last row with Eof set when it was the last.
void followRemovedCurrent(const std::vector<DataRow*>& view, int& pos, bool& eof, bool& bof)
{
    if (view.empty()) {
        pos = -1;
        eof = bof = true;
    } else if (pos >= int(view.size())) {
        pos = int(view.size()) - 1;
        eof = true;
    }
}

// Removes a row from a view; the current position keeps pointing at the same rows.
void removeFromView(std::vector<DataRow*>& view, int at, int& pos, bool& eof, bool& bof)
{
    view.erase(view.begin() + at);
    if (at < pos)
        --pos;
    else if (at == pos)
        followRemovedCurrent(view, pos, eof, bof);
}

} // namespace

void TClientDataSet::rowChanged(DataRow* row)
{
    Cursor& c = *cursor_;
    auto& view = c.view;
    const auto found = std::find(view.begin(), view.end(), row);
    const bool wasCurrent = found != view.end() && int(found - view.begin()) == c.pos;
    if (found != view.end()) {
        const int at = int(found - view.begin());
        view.erase(found);
        if (at < c.pos)
            --c.pos;
    }
    if (passes(c.filter, c.filtered, row)) {
        const auto it = viewPosition(view, c.indexFields, storage_->fields, row);
        const int at = int(it - view.begin());
        view.insert(it, row);
        if (wasCurrent || c.pos < 0)
            c.pos = wasCurrent ? at : 0;
        else if (at <= c.pos)
            ++c.pos;
        return;
    }
    if (wasCurrent) // the current row left this cursor's filter: it is gone from here
        followRemovedCurrent(view, c.pos, c.eof, c.bof);
}

void TClientDataSet::rowDeleted(DataRow* row)
{
    Cursor& c = *cursor_;
    if (c.editTarget == row)
        c.targetDeleted = true;
    const auto found = std::find(c.view.begin(), c.view.end(), row);
    if (found != c.view.end())
        removeFromView(c.view, int(found - c.view.begin()), c.pos, c.eof, c.bof);
}

void TClientDataSet::tableEmptied()
{
    Cursor& c = *cursor_;
    if (c.editTarget)
        c.targetDeleted = true;
    c.view.clear();
    c.pos = -1;
    c.eof = c.bof = true;
}

// ---- navigation -----------------------------------------------------------------------

const DataRow* TClientDataSet::currentRow() const
{
    const Cursor& c = *cursor_;
    return c.pos >= 0 && c.pos < int(c.view.size()) ? c.view[c.pos] : nullptr;
}

void TClientDataSet::First()
{
    checkBrowseMode();
    Cursor& c = *cursor_;
    c.pos = c.view.empty() ? -1 : 0;
    c.eof = c.bof = c.view.empty();
}

void TClientDataSet::Next()
{
    checkBrowseMode();
    Cursor& c = *cursor_;
    c.bof = false;
    if (c.pos + 1 < int(c.view.size()))
        ++c.pos;
    else
        c.eof = true;
}

void TClientDataSet::Prior()
{
    checkBrowseMode();
    Cursor& c = *cursor_;
    c.eof = false;
    if (c.pos > 0)
        --c.pos;
    else
        c.bof = true;
}

void TClientDataSet::Last()
{
    checkBrowseMode();
    Cursor& c = *cursor_;
    c.pos = int(c.view.size()) - 1;
    c.eof = c.bof = c.view.empty();
}

bool TClientDataSet::Eof() const
{
    return cursor_->eof;
}

bool TClientDataSet::Bof() const
{
    return cursor_->bof;
}

int TClientDataSet::RecordCount() const
{
    return int(cursor_->view.size());
}

bool TClientDataSet::IsEmpty() const
{
    return cursor_->view.empty();
}

bool TClientDataSet::Locate(const QString& keyFields, const QVariantList& values)
{
    checkBrowseMode();
    const DataSetStorage& s = *storage_;
    Cursor& c = *cursor_;
    if (c.locateNames != keyFields || c.locateFields.empty()) {
        c.locateFields = s.indexList(keyFields);
        c.locateNames = keyFields;
    }
    const std::vector<int>& fields = c.locateFields;
    if (fields.empty() || int(fields.size()) != values.size())
        throw ProgramError(QStringLiteral("Locate on %1 needs one value per key field (%2)").arg(tableLabel(s), keyFields));
    std::vector<QVariant> wanted(fields.size());
    for (size_t i = 0; i < fields.size(); ++i)
        if (!toStored(s.fields[fields[i]], values[int(i)], wanted[i]))
            return false; // a value that the field cannot hold matches no row

    auto matches = [&](const DataRow* row) {
        for (size_t i = 0; i < fields.size(); ++i)
            if (compareLoose(s.fields[fields[i]].type, row->values[fields[i]], wanted[i]) != 0)
                return false;
        return true;
    };
    auto found = c.view.end();
    const size_t k = fields.size();
    const bool ordered = k <= c.indexFields.size() &&
        std::is_permutation(fields.begin(), fields.end(), c.indexFields.begin(), c.indexFields.begin() + k);
    if (ordered) {
        // The leading key fields of this cursor's order are the located ones: bisect.
        std::vector<const QVariant*> key(k);
        for (size_t i = 0; i < k; ++i)
            key[i] = &wanted[std::find(fields.begin(), fields.end(), c.indexFields[i]) - fields.begin()];
        found = std::lower_bound(c.view.begin(), c.view.end(), 0, [&](const DataRow* row, int) {
            for (size_t i = 0; i < k; ++i) {
                const int field = c.indexFields[i];
                const int cmp = compareLoose(s.fields[field].type, row->values[field], *key[i]);
                if (cmp != 0)
                    return cmp < 0;
            }
            return false;
        });
        if (found != c.view.end() && !matches(*found))
            found = c.view.end();
    } else {
        found = std::find_if(c.view.begin(), c.view.end(), matches);
    }
    if (found == c.view.end())
        return false;
    c.pos = int(found - c.view.begin());
    c.eof = c.bof = false;
    return true;
}

// ---- editing --------------------------------------------------------------------------

TClientDataSet::State TClientDataSet::state() const
{
    return cursor_->state;
}

void TClientDataSet::checkBrowseMode()
{
    if (cursor_->state != State::Browse)
        Post();
}

void TClientDataSet::Append()
{
    checkBrowseMode();
    Cursor& c = *cursor_;
    c.buffer.assign(storage_->fields.size(), QVariant());
    c.editTarget = nullptr;
    c.targetDeleted = false;
    c.state = State::Insert;
}

void TClientDataSet::Insert()
{
    Append();
}

void TClientDataSet::Edit()
{
    Cursor& c = *cursor_;
    if (c.state != State::Browse)
        return;
    const DataRow* row = currentRow();
    if (!row)
        throw ProgramError(QStringLiteral("Cannot edit: %1 has no current row").arg(tableLabel(*storage_)));
    c.buffer = row->values;
    c.editTarget = const_cast<DataRow*>(row);
    c.targetDeleted = false;
    c.state = State::Edit;
}

void TClientDataSet::Cancel()
{
    Cursor& c = *cursor_;
    c.state = State::Browse;
    c.buffer.clear();
    c.editTarget = nullptr;
    c.targetDeleted = false;
}

namespace {

// Why a row cannot be stored, or an empty text when it can.
QString rowProblem(const DataSetStorage& s, const std::vector<QVariant>& values, const DataRow* self)
{
    for (size_t i = 0; i < values.size(); ++i) {
        const FieldDef& def = s.fields[int(i)];
        const QVariant& v = values[i];
        if (v.isNull()) {
            if (def.required)
                return QStringLiteral("Field '%1' must have a value").arg(def.name);
            continue;
        }
        if (!isNumberType(def.type))
            continue;
        const qint64 n = v.toLongLong();
        const bool small = def.type == FieldType::SmallInt;
        const qint64 lowest = small ? SmallIntMin : IntegerMin;
        const qint64 highest = small ? SmallIntMax : IntegerMax;
        if (n < lowest || n > highest)
            return QStringLiteral("%1 is not a valid value for field '%2'. The allowed range is %3 to %4")
                .arg(n).arg(def.name).arg(lowest).arg(highest);
    }
    if (s.rowWithUniqueKey(values, self))
        return QStringLiteral("Key violation");
    return {};
}

} // namespace

void TClientDataSet::Post()
{
    Cursor& c = *cursor_;
    if (c.state == State::Browse)
        return;
    DataSetStorage& s = *storage_;
    if (c.state == State::Edit && c.targetDeleted) {
        Cancel();
        throw ProgramError(QStringLiteral("The row being changed in %1 was deleted").arg(tableLabel(s)));
    }
    const QString problem = rowProblem(s, c.buffer, c.editTarget);
    if (!problem.isEmpty()) {
        Cancel();
        throw ProgramError(QStringLiteral("%1 (%2)").arg(problem, tableLabel(s)));
    }
    std::vector<QVariant> values = std::move(c.buffer);
    const State was = c.state;
    DataRow* target = c.editTarget;
    Cancel();
    DataRow* row = target;
    if (was == State::Insert)
        row = s.insertRow(std::move(values));
    else
        s.updateRow(target, std::move(values));
    const auto it = viewFind(c.view, c.indexFields, s.fields, row);
    if (it != c.view.end()) {
        c.pos = int(it - c.view.begin());
        c.eof = c.bof = false;
    }
}

void TClientDataSet::Delete()
{
    Cursor& c = *cursor_;
    if (c.state == State::Insert) {
        Cancel();
        return;
    }
    Cancel();
    DataRow* row = const_cast<DataRow*>(currentRow());
    if (!row)
        throw ProgramError(QStringLiteral("Cannot delete: %1 has no current row").arg(tableLabel(*storage_)));
    storage_->deleteRow(row);
}

void TClientDataSet::EmptyDataSet()
{
    Cancel();
    storage_->clear();
}

std::unique_ptr<TClientDataSet> TClientDataSet::CloneCursor() const
{
    std::unique_ptr<TClientDataSet> copy(new TClientDataSet(storage_));
    copy->setIndexFieldNames(storage_->copyOrder);
    copy->First();
    return copy;
}

// ---- field access ---------------------------------------------------------------------

const QVariant* TClientDataSet::readSlot(int index) const
{
    const Cursor& c = *cursor_;
    if (c.state != State::Browse)
        return &c.buffer[index];
    const DataRow* row = currentRow();
    return row ? &row->values[index] : nullptr;
}

QVariant& TClientDataSet::writeSlot(int index)
{
    Cursor& c = *cursor_;
    if (c.state == State::Browse)
        throw ProgramError(QStringLiteral("%1 is not in edit or insert mode (field '%2')")
                               .arg(tableLabel(*storage_), storage_->fields[index].name));
    return c.buffer[index];
}

const FieldDef& TField::Def() const
{
    return owner_->storage_->fields[index_];
}

const QVariant& TField::value() const
{
    static const QVariant null;
    const QVariant* slot = owner_->readSlot(index_);
    return slot ? *slot : null;
}

bool TField::IsNull() const
{
    return value().isNull();
}

QString TField::AsString() const
{
    return readString(Def(), value());
}

int TField::AsInteger() const
{
    return int(AsLargeInt());
}

qint64 TField::AsLargeInt() const
{
    return readInteger(Def(), value());
}

bool TField::AsBoolean() const
{
    return readBoolean(Def(), value());
}

QDateTime TField::AsDateTime() const
{
    return readDateTime(Def(), value());
}

QByteArray TField::AsBytes() const
{
    return readBytes(Def(), value());
}

QVariant TField::AsVariant() const
{
    const QVariant& v = value();
    if (!v.isNull() && isNumberType(Def().type))
        return int(v.toLongLong());
    return v;
}

void TField::setAsString(const QString& value)
{
    owner_->writeSlot(index_) = fromString(Def(), value);
}

void TField::setAsInteger(qint64 value)
{
    owner_->writeSlot(index_) = fromInteger(Def(), value);
}

void TField::setAsBoolean(bool value)
{
    owner_->writeSlot(index_) = fromBoolean(Def(), value);
}

void TField::setAsDateTime(const QDateTime& value)
{
    owner_->writeSlot(index_) = fromDateTime(Def(), value);
}

void TField::setAsBytes(const QByteArray& value)
{
    owner_->writeSlot(index_) = fromBytes(Def(), value);
}

void TField::setAsVariant(const QVariant& value)
{
    owner_->writeSlot(index_) = fromVariant(Def(), value);
}

void TField::Clear()
{
    owner_->writeSlot(index_) = QVariant();
}
