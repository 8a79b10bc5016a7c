// The table engine's editing: appending, changing and deleting rows through a cursor, with the
// checks a row must pass before it is stored.
#include "platform/dataset_cursor.h"
#include "platform/errors.h"

#include <algorithm>
#include <limits>

using namespace dataset_detail;

namespace {

// These are kept as qint64 so that comparing them with toLongLong() results cannot overflow.
constexpr qint64 SmallIntMin = std::numeric_limits<qint16>::min();
constexpr qint64 SmallIntMax = std::numeric_limits<qint16>::max();
constexpr qint64 IntegerMin = std::numeric_limits<qint32>::min();
constexpr qint64 IntegerMax = std::numeric_limits<qint32>::max();

} // namespace

// ---- editing --------------------------------------------------------------------------

ClientDataSet::State ClientDataSet::state() const
{
    return cursor_->state;
}

// Any pending insert or edit is posted before the caller's action. If Post throws, it has already
// cancelled, so the cursor is back in Browse.
void ClientDataSet::checkBrowseMode()
{
    if (cursor_->state != State::Browse)
        Post();
}

// The buffer holds one empty value per field. A null editTarget marks an insert, so at Post any
// existing row with the same unique key is a violation.
void ClientDataSet::Append()
{
    checkBrowseMode();
    Cursor& c = *cursor_;
    c.buffer.assign(storage_->fields.size(), QVariant());
    c.editTarget = nullptr;
    c.targetDeleted = false;
    c.state = State::Insert;
}

// Behaves exactly like Append. The new row's place comes from each cursor's order when it is
// posted.
void ClientDataSet::Insert()
{
    Append();
}

void ClientDataSet::Edit()
{
    Cursor& c = *cursor_;
    // Calling Edit while editing or inserting does nothing and keeps the current buffer.
    if (c.state != State::Browse)
        return;
    const DataRow* row = currentRow();
    if (!row)
        throw ProgramError(QStringLiteral("Cannot edit: %1 has no current row").arg(tableLabel(*storage_)));
    c.buffer = row->values;
    // currentRow hands out a const pointer, while the storage owns the row and changes it only at
    // Post.
    c.editTarget = const_cast<DataRow*>(row);
    c.targetDeleted = false;
    c.state = State::Edit;
}

// Discards the buffer without touching storage. The current position stays as it was.
void ClientDataSet::Cancel()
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
    // Fields are checked in order and the first problem wins, with a missing required value
    // checked before the range. For example, 40000 in a SmallInt field reports the range -32768 to
    // 32767.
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
    // The key check comes last and excludes self, so an edited row never clashes with its own
    // stored key.
    if (s.rowWithUniqueKey(values, self))
        return QStringLiteral("Key violation");
    return {};
}

} // namespace

void ClientDataSet::Post()
{
    Cursor& c = *cursor_;
    if (c.state == State::Browse)
        return;
    DataSetStorage& s = *storage_;
    // deleteRow erases the row, so an edit whose target is flagged deleted is dropped and
    // reported.
    if (c.state == State::Edit && c.targetDeleted) {
        Cancel();
        throw ProgramError(QStringLiteral("The row being changed in %1 was deleted").arg(tableLabel(s)));
    }
    const QString problem = rowProblem(s, c.buffer, c.editTarget);
    if (!problem.isEmpty()) {
        Cancel();
        throw ProgramError(QStringLiteral("%1 (%2)").arg(problem, tableLabel(s)));
    }
    // The values and the state are taken out first because Cancel clears the buffer. Cancelling
    // before the storage change leaves this cursor in Browse while the storage notifies every
    // cursor.
    std::vector<QVariant> values = std::move(c.buffer);
    const State was = c.state;
    DataRow* target = c.editTarget;
    Cancel();
    DataRow* row = target;
    if (was == State::Insert)
        row = s.insertRow(std::move(values));
    else
        s.updateRow(target, std::move(values));
    // If this cursor's filter lets the row through, the row becomes current. Otherwise the
    // position is left as the notifications set it.
    const auto it = viewFind(c.view, c.indexFields, s.fields, row);
    if (it != c.view.end()) {
        c.pos = int(it - c.view.begin());
        c.eof = c.bof = false;
    }
}

void ClientDataSet::Delete()
{
    Cursor& c = *cursor_;
    // An insert has stored nothing yet, so deleting it only discards the buffer. A pending edit is
    // discarded before its row is deleted.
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

void ClientDataSet::EmptyDataSet()
{
    Cancel();
    storage_->clear();
}

std::unique_ptr<ClientDataSet> ClientDataSet::CloneCursor() const
{
    // The copy shares the storage and sorts by copyOrder. It takes neither this cursor's filter
    // nor its position.
    std::unique_ptr<ClientDataSet> copy(new ClientDataSet(storage_));
    copy->setIndexFieldNames(storage_->copyOrder);
    copy->First();
    return copy;
}
