// The table engine's views: each cursor's order and filter over the shared rows, kept up to
// date as rows are added, changed and deleted.
#include "platform/dataset_cursor.h"
#include "platform/errors.h"

#include <algorithm>

using namespace dataset_detail;

// ---- order and view -------------------------------------------------------------------

namespace {

// The order of a view: by the key fields, or the order of adding without them.
auto viewOrder(const std::vector<int>& keys, const FieldDefList& defs)
{
    return [&keys, &defs](const DataRow* a, const DataRow* b) {
        return keys.empty() ? a->serial < b->serial : keyLess(keys, defs, a, b);
    };
}

} // namespace

std::vector<DataRow*>::iterator dataset_detail::viewPosition(std::vector<DataRow*>& view, const std::vector<int>& keys,
                                                             const FieldDefList& defs, const DataRow* row)
{
    return std::upper_bound(view.begin(), view.end(), row, viewOrder(keys, defs));
}

std::vector<DataRow*>::iterator dataset_detail::viewFind(std::vector<DataRow*>& view, const std::vector<int>& keys,
                                                         const FieldDefList& defs, const DataRow* row)
{
    const auto it = std::lower_bound(view.begin(), view.end(), row, viewOrder(keys, defs));
    return it != view.end() && *it == row ? it : view.end();
}

bool dataset_detail::passes(const std::function<bool(const DataRow&)>& filter, bool filtered, const DataRow* row)
{
    if (!filtered || !filter)
        return true;
    try {
        return filter(*row);
    } catch (const ProgramError&) {
        return false;
    }
}

void ClientDataSet::setIndexFieldNames(const QString& fieldNames)
{
    checkBrowseMode();
    cursor_->indexFields = storage_->indexList(fieldNames);
    cursor_->indexNames = fieldNames;
    rebuildView();
}

void ClientDataSet::rebuildView()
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

QString ClientDataSet::IndexFieldNames() const
{
    return cursor_->indexNames;
}

void ClientDataSet::setFilter(const Condition& condition)
{
    checkBrowseMode();
    cursor_->filter = condition.bind(*storage_);
    if (cursor_->filtered) {
        rebuildView();
        First();
    }
}

void ClientDataSet::setFilter(RowPredicate predicate)
{
    setFilter(Condition::Custom(std::move(predicate)));
}

void ClientDataSet::setFiltered(bool on)
{
    checkBrowseMode();
    if (cursor_->filtered == on)
        return;
    cursor_->filtered = on;
    rebuildView();
    First();
}

bool ClientDataSet::Filtered() const
{
    return cursor_->filtered;
}

// ---- notifications from the shared storage --------------------------------------------

void ClientDataSet::rowInserted(DataRow* row)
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

void ClientDataSet::rowChanged(DataRow* row)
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

void ClientDataSet::rowDeleted(DataRow* row)
{
    Cursor& c = *cursor_;
    if (c.editTarget == row)
        c.targetDeleted = true;
    const auto found = std::find(c.view.begin(), c.view.end(), row);
    if (found != c.view.end())
        removeFromView(c.view, int(found - c.view.begin()), c.pos, c.eof, c.bof);
}

void ClientDataSet::tableEmptied()
{
    Cursor& c = *cursor_;
    if (c.editTarget)
        c.targetDeleted = true;
    c.view.clear();
    c.pos = -1;
    c.eof = c.bof = true;
}
