#pragma once
// Row operations on the play list grid: captions in the horizontal header, then one row per
// play (row 0 is the first play) with the columns number, play type, category, play name.
#include <QString>

class QTableWidget;

// Makes the row current and removes it; the rows below move up by one.
void GridDeleteRow(int Row, QTableWidget* Grid);
// Selects the whole row, from the first to the last column.
void GridSelectRow(int Row, QTableWidget* Grid);
// True when a play row holds exactly these texts in columns 1, 2 and 3 (letter case counts).
bool GridHasRow(const QString& Playtype, const QString& Category, const QString& Drillname, QTableWidget* Grid);
