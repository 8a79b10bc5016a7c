/*
 * Takes a copy of table rows as lists of variants and writes them back. CopyRows reads every row
 * through a cloned cursor. RestoreRows empties the table and inserts each row, setting its values
 * by field position. LoadedPlayRows applies both to the shared sequence and part tables, and
 * InsertPartRow adds one part row to the unfiltered part table.
 */
#include "data/loaded_play_rows.h"

#include "data/play_datasets.h"
#include "data/table_access.h"

TableRows CopyRows(ClientDataSet& table)
{
    TableRows copy;
    auto rows = table.CloneCursor();
    // Reads every row from the first to the end, in cursor order.
    for (rows->First(); !rows->Eof(); rows->Next()) {
        QVariantList values;
        for (int i = 0; i < rows->FieldCount(); ++i)
            values.append(rows->Fields(i).AsVariant());
        copy.rows.append(values);
    }
    return copy;
}

void RestoreRows(ClientDataSet& table, const TableRows& rows)
{
    EmptyTable(table);
    for (const QVariantList& values : rows.rows) {
        table.Insert();
        // Values are set by field position, so the table must have the same fields, in the same
        // order, as when it was copied.
        for (int i = 0; i < values.size(); ++i)
            table.Fields(i).setAsVariant(values[i]);
        table.Post();
    }
}

LoadedPlayRows::LoadedPlayRows()
    : sequences(CopyRows(Datasets().sequenceTable)), parts(CopyRows(Datasets().partTable))
{
}

void LoadedPlayRows::Restore() const
{
    // The sequence table is restored before the part table, and each is emptied first.
    RestoreRows(Datasets().sequenceTable, sequences);
    RestoreRows(Datasets().partTable, parts);
}

void InsertPartRow(int Drawingnr, int Partnr, const PartFields& Part, int Selected)
{
    ClientDataSet& parts = Datasets().partTable;
    // The filter is switched off before the insert so that the new row is not hidden.
    parts.setFiltered(false);
    parts.Insert();
    parts.FieldByName("Drawingnr").setAsInteger(Drawingnr);
    parts.FieldByName("Partnr").setAsInteger(Partnr);
    // Coordinates are stored exactly as given; AddPart, by contrast, divides them by the zoom
    // factor.
    SetPartFieldsOfRow(parts, Part);
    parts.FieldByName("Selected").setAsInteger(Selected);
    parts.Post();
}
