#include "data/table_access.h"

std::unique_ptr<TClientDataSet> FilteredCopy(const TClientDataSet& table, const Condition& condition)
{
    auto copy = table.CloneCursor();
    copy->setFilter(condition);
    copy->setFiltered(true);
    copy->First();
    return copy;
}

void EmptyTable(TClientDataSet& table)
{
    table.setFiltered(false);
    table.EmptyDataSet();
}
