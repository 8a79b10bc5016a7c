#include "platform/datapacket_support.h"

#include "platform/errors.h"

#include <QFile>
#include <QSaveFile>

std::unique_ptr<TClientDataSet> RowsInTableOrder(const TClientDataSet& table)
{
    auto rows = table.CloneCursor();
    rows->setIndexFieldNames(table.IndexFieldNames());
    rows->First();
    return rows;
}

void AppendFileRow(TClientDataSet& table, const std::vector<QVariant>& values, const QString& fileName)
{
    table.Append();
    try {
        for (size_t i = 0; i < values.size(); ++i) {
            if (values[i].isValid())
                table.Fields(int(i)).setAsVariant(values[i]);
        }
        table.Post();
    } catch (const ProgramError& error) {
        if (table.state() != TClientDataSet::State::Browse)
            table.Cancel();
        throw FormatError(QStringLiteral("Row %1 of %2 cannot be stored: %3")
                              .arg(table.RecordCount() + 1).arg(fileName, error.message()));
    }
}

QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw IoError(path, "Cannot open the file for reading (" + file.errorString() + ")");
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw IoError(path, "Cannot read the file (" + file.errorString() + ")");
    return bytes;
}

void WriteFileReplacing(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw IoError(path, "Cannot create the file (" + file.errorString() + ")");
    if (permissions && !file.setPermissions(permissions)) {
        file.cancelWriting();
        throw IoError(path, "Cannot set the permissions of the file");
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        throw IoError(path, "Cannot write the file (" + file.errorString() + ")");
    }
    if (!file.commit())
        throw IoError(path, "Cannot write the file (" + file.errorString() + ")");
}
