// Writing play list files.
#include "data/play_list_file.h"

#include "data/exchange_labels.h"
#include "data/exchange_writer.h"
#include "data/play_data_file.h"
#include "data/play_list.h"
#include "platform/text_file.h"

namespace {

const QString ShortKind = QStringLiteral("Short");
const QString LongKind = QStringLiteral("Long");

} // namespace

bool IsCompleteListName(const QString& FileName)
{
    // The test is case-sensitive: "team.clt" is complete, while "team.CLT" is written as a short
    // list.
    return FileName.endsWith(QStringLiteral(".clt"), Qt::CaseSensitive);
}

void WritePlayListFile(const QString& FileName, const PlayList& list)
{
    const bool complete = IsCompleteListName(FileName);
    TextFileWriter file(FileName);
    file.writeLine(ExchangeVersionLine);
    // A complete list is marked with the Long kind, which the import reads as a list carrying its
    // plays.
    file.writeLine(ExchangeLabel::Type + (complete ? LongKind : ShortKind));
    file.writeLine(ExchangeLabel::ListName + SingleLine(list.title));
    for (const PlayKey& row : list.rows())
        file.writeLine(SingleLine(row.Playtype) + u'\t' + SingleLine(row.Category) + u'\t' +
                       SingleLine(row.Drillname));
    // The count follows the rows and comes before the plays, which is where the import looks for
    // the start of the carried plays.
    file.writeLine(ExchangeLabel::NrPlays + QString::number(list.count()));
    if (complete) {
        for (const PlayKey& row : list.rows())
            WriteExchangePlay(file, StoredPlayForExchange(row));
    }
    file.commit();
}
