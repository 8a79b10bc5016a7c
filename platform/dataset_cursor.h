#pragma once
// Internal to the table engine: what one cursor of a table keeps (its order, filter, view of the
// shared rows, current row and edit buffer), shared by the engine's sources.
#include "platform/dataset.h"
#include "platform/dataset_storage.h"

#include <functional>
#include <vector>

struct ClientDataSet::Cursor {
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

namespace dataset_detail {
// Where a row belongs in a view ordered by the key fields (none: the order of adding).
std::vector<DataRow*>::iterator viewPosition(std::vector<DataRow*>& view, const std::vector<int>& keys,
                                             const FieldDefList& defs, const DataRow* row);
// The place of a row in a view that holds it in order, found by a search; the end when the
// view does not hold it.
std::vector<DataRow*>::iterator viewFind(std::vector<DataRow*>& view, const std::vector<int>& keys,
                                         const FieldDefList& defs, const DataRow* row);
// Whether a cursor's filter lets a row through. A caller's predicate that raises counts as not
// matching, so that a change to the shared rows reaches every cursor all the same.
bool passes(const std::function<bool(const DataRow&)>& filter, bool filtered, const DataRow* row);
}
