#pragma once
// A copy of the loaded play's sequence and part rows, taken before an operation that empties
// and refills them, to read from while refilling and to put back when the operation fails.
#include "data/part_rows.h"

#include <QList>
#include <QVariantList>

// The rows of one table, every field's value in field order.
struct TableRows {
    QList<QVariantList> rows;
};
TableRows CopyRows(ClientDataSet& table);
// Empties the table and adds the rows back in their order.
void RestoreRows(ClientDataSet& table, const TableRows& rows);

class LoadedPlayRows {
public:
    // Copies sequenceTable and partTable as they are now.
    LoadedPlayRows();
    // Puts the copied rows back in place of the tables' present rows.
    void Restore() const;

    TableRows sequences;
    TableRows parts;
};

// Adds a part row with exactly these fields (no zoom applied) and selection state.
void InsertPartRow(int Drawingnr, int Partnr, const PartFields& Part, int Selected);
