/*
 * Reads tables through CloneCursor copies carrying their own filter, so the table's current row
 * stays put, and empties tables with their filter removed first.
 */
#include "data/table_access.h"

std::unique_ptr<ClientDataSet> FilteredCopy(const ClientDataSet& table, const Condition& condition)
{
    auto copy = table.CloneCursor();
    copy->setFilter(condition);
    copy->setFiltered(true);
    copy->First();
    return copy;
}

void EmptyTable(ClientDataSet& table)
{
    table.setFiltered(false);
    table.EmptyDataSet();
}
