// The rows and field definitions that a table's cursors share, kept in the order of adding and
// of the unique key.
#include "platform/dataset_storage.h"
#include "platform/dataset.h"
#include "platform/errors.h"

#include <algorithm>

using namespace dataset_detail;

QString dataset_detail::tableLabel(const DataSetStorage& s)
{
    return s.name.isEmpty() ? QStringLiteral("table") : QStringLiteral("table %1").arg(s.name);
}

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
    for (ClientDataSet* c : cursors)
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
    for (ClientDataSet* c : cursors)
        c->rowChanged(row);
}

void DataSetStorage::deleteRow(DataRow* row)
{
    for (ClientDataSet* c : cursors)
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
    for (ClientDataSet* c : cursors)
        c->tableEmptied();
    uniqueIndex.clear();
    rows.clear();
}
