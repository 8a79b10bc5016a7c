// The table engine's navigation: moving the current row and finding a row by key values.
#include "platform/dataset_cursor.h"
#include "platform/errors.h"

#include <algorithm>

using namespace dataset_detail;

// ---- navigation -----------------------------------------------------------------------

const DataRow* ClientDataSet::currentRow() const
{
    const Cursor& c = *cursor_;
    // Returns null for any position outside the view, for example -1 on an empty view.
    return c.pos >= 0 && c.pos < int(c.view.size()) ? c.view[c.pos] : nullptr;
}

void ClientDataSet::First()
{
    checkBrowseMode();
    Cursor& c = *cursor_;
    c.pos = c.view.empty() ? -1 : 0;
    c.eof = c.bof = c.view.empty();
}

// At the last row the position stays and eof is set. For example, with two rows and pos 1, the
// test 2 < 2 fails, so a loop on Eof() visits the last row exactly once.
void ClientDataSet::Next()
{
    checkBrowseMode();
    Cursor& c = *cursor_;
    c.bof = false;
    if (c.pos + 1 < int(c.view.size()))
        ++c.pos;
    else
        c.eof = true;
}

void ClientDataSet::Prior()
{
    checkBrowseMode();
    Cursor& c = *cursor_;
    c.eof = false;
    if (c.pos > 0)
        --c.pos;
    else
        c.bof = true;
}

void ClientDataSet::Last()
{
    checkBrowseMode();
    Cursor& c = *cursor_;
    // On an empty view, 0 - 1 gives -1, meaning no current row.
    c.pos = int(c.view.size()) - 1;
    c.eof = c.bof = c.view.empty();
}

bool ClientDataSet::Eof() const
{
    return cursor_->eof;
}

bool ClientDataSet::Bof() const
{
    return cursor_->bof;
}

int ClientDataSet::RecordCount() const
{
    return int(cursor_->view.size());
}

bool ClientDataSet::IsEmpty() const
{
    return cursor_->view.empty();
}

bool ClientDataSet::Locate(const QString& keyFields, const QVariantList& values)
{
    checkBrowseMode();
    const DataSetStorage& s = *storage_;
    Cursor& c = *cursor_;
    // The parsed field list is reused while the same names are asked for. An empty cached list is
    // always parsed again.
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
    // Bisecting works when the located fields are, in any order, the leading fields of this
    // cursor's order. For example, order "A;B;C" and locate "B;A" qualifies.
    const bool ordered = k <= c.indexFields.size() &&
        std::is_permutation(fields.begin(), fields.end(), c.indexFields.begin(), c.indexFields.begin() + k);
    if (ordered) {
        // The leading key fields of this cursor's order are the located ones: bisect.
        std::vector<const QVariant*> key(k);
        // Puts the wanted values into the cursor's key order.
        for (size_t i = 0; i < k; ++i)
            key[i] = &wanted[std::find(fields.begin(), fields.end(), c.indexFields[i]) - fields.begin()];
        // The view is sorted loosely first, so rows equal without regard to case are contiguous.
        // lower_bound lands on the first of them, and the value 0 is never read.
        found = std::lower_bound(c.view.begin(), c.view.end(), 0, [&](const DataRow* row, int) {
            for (size_t i = 0; i < k; ++i) {
                const int field = c.indexFields[i];
                const int cmp = compareLoose(s.fields[field].type, row->values[field], *key[i]);
                if (cmp != 0)
                    return cmp < 0;
            }
            return false;
        });
        // lower_bound may land on a greater row, so the match is checked.
        if (found != c.view.end() && !matches(*found))
            found = c.view.end();
    } else {
        // Otherwise every row is scanned, and the first match in view order wins.
        found = std::find_if(c.view.begin(), c.view.end(), matches);
    }
    if (found == c.view.end())
        return false;
    // On failure the position is left unchanged.
    c.pos = int(found - c.view.begin());
    c.eof = c.bof = false;
    return true;
}
