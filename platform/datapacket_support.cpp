/*
 * Holds helpers that both datapacket formats share. Writers walk a reading copy sorted in the
 * table's own key order, so the caller's cursor never moves. Readers store each row through the
 * table's normal Append and Post, so its checks apply, and a refusal becomes a FormatError that
 * names the file.
 */
#include "platform/datapacket_support.h"

#include "platform/errors.h"

std::unique_ptr<ClientDataSet> RowsInTableOrder(const ClientDataSet& table)
{
    auto rows = table.CloneCursor();
    // A fresh copy comes in insertion or copy order, so it is given the table's index field names
    // to match the table's own order.
    rows->setIndexFieldNames(table.IndexFieldNames());
    rows->First();
    return rows;
}

void AppendFileRow(ClientDataSet& table, const std::vector<QVariant>& values, const QString& fileName)
{
    table.Append();
    try {
        for (size_t i = 0; i < values.size(); ++i) {
            // An invalid QVariant is skipped, so that field keeps the empty value that Append gave
            // it.
            if (values[i].isValid())
                table.Fields(int(i)).setAsVariant(values[i]);
        }
        table.Post();
    } catch (const ProgramError& error) {
        // A failed Post already returns to Browse; Cancel is called only when the failure came
        // earlier, while a field was still being set.
        if (table.state() != ClientDataSet::State::Browse)
            table.Cancel();
        // RecordCount + 1 is the number of the refused row: with 4 rows already stored, the
        // message says "Row 5".
        throw FormatError(QStringLiteral("Row %1 of %2 cannot be stored: %3")
                              .arg(table.RecordCount() + 1).arg(fileName, error.message()));
    }
}
