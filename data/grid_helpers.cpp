// Play list grid rows: delete, select, find.
#include "data/grid_helpers.h"

#include <QTableWidget>
#include <algorithm>

namespace {

// Column indexes in the play list grid; column 0 holds the number.
constexpr int TypeColumn = 1;
constexpr int CategoryColumn = 2;
constexpr int NameColumn = 3;

QString cellText(const QTableWidget* grid, int row, int column)
{
    // A cell without an item reads as empty text, so an empty search text matches it.
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

void GridDeleteRow(int Row, QTableWidget* Grid)
{
    // Rows outside the grid are ignored.
    if (Row < 0 || Row >= Grid->rowCount())
        return;
    // currentColumn is -1 when there is no current cell, so it is clamped to 0 before the row is
    // made current.
    Grid->setCurrentCell(Row, std::max(Grid->currentColumn(), 0));
    Grid->removeRow(Row);
}

void GridSelectRow(int Row, QTableWidget* Grid)
{
    if (Row < 0 || Row >= Grid->rowCount() || Grid->columnCount() == 0)
        return;
    Grid->clearSelection();
    // NoUpdate moves the current cell without touching the selection that was just cleared.
    Grid->setCurrentCell(Row, 0, QItemSelectionModel::NoUpdate);
    // A single range covers every column of the row.
    Grid->setRangeSelected(QTableWidgetSelectionRange(Row, 0, Row, Grid->columnCount() - 1), true);
}

bool GridHasRow(const QString& Playtype, const QString& Category, const QString& Drillname, QTableWidget* Grid)
{
    // Linear scan that returns at the first row matching all three columns.
    for (int row = 0; row < Grid->rowCount(); ++row)
        if (cellText(Grid, row, TypeColumn) == Playtype && cellText(Grid, row, CategoryColumn) == Category &&
            cellText(Grid, row, NameColumn) == Drillname)
            return true;
    return false;
}
