#pragma once
// Reading a table without moving its current row (a reading copy, restricted by a condition),
// and emptying a table.
#include "platform/dataset.h"

#include <memory>

// A reading copy of the table (its rows in the order they were added, none of the table's
// filter, order or current row) that shows only the rows meeting the condition, on its
// first row. Freed when the pointer goes.
std::unique_ptr<ClientDataSet> FilteredCopy(const ClientDataSet& table, const Condition& condition);
// Takes the table's filter off and deletes every row of it.
void EmptyTable(ClientDataSet& table);
