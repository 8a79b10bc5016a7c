// Writing play files and backups.
#include "data/exchange_writer.h"

#include "data/exchange_labels.h"
#include "data/play_store.h"
#include "data/play_access.h"
#include "data/play_data_file.h"
#include "data/play_datasets.h"
#include "data/table_access.h"
#include "platform/errors.h"
#include "platform/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace {

// The two values of a sequence's animation line, chosen by its animationOnly flag.
const QString AnimationYes = QStringLiteral("Yes");
const QString AnimationNo = QStringLiteral("No");
// Takes the place of the backup's own suffix to name the kept previous backup, so "plays.bak"
// keeps its old content as "plays.bk2".
const QString PreviousBackupExtension = QStringLiteral(".bk2");
// Appended to the whole backup path: "plays.bak" is written as "plays.bak.new" and only takes the
// real name after it is complete.
const QString NewFileSuffix = QStringLiteral(".new");

// The part labels in file order; two of them are one character wider than the others.
const QString PartLabels[] = {
    "Graphicnr= ", "type     = ", "x1       = ", "y1       = ", "x2       = ", "y2       = ",
    "thickness = ", "rotation  = ", "arrow    = ", "color    = ", "color2   = ", "playtext = ",
    "fontname = ", "tagnr    = ", "level    = ", "transpar = ", "extra3   = ", "extra4   = "};

// Writes one part as eighteen labelled lines, pairing each value with the PartLabels entry at the
// same index, so the order of the values must stay the order of the labels. The text fields go
// through SingleLine and the part text through PartTextToLine.
void writePart(TextFileWriter& file, const PartFields& p)
{
    const QString values[] = {
        QString::number(p.Graphicnr), SingleLine(p.Type), QString::number(p.x1), QString::number(p.y1),
        QString::number(p.x2), QString::number(p.y2), QString::number(p.thickness), QString::number(p.rotation),
        QString::number(p.arrow), QString::number(p.color), QString::number(p.color2), PartTextToLine(p.tekst),
        SingleLine(p.fontname), QString::number(p.tagnr), QString::number(p.level),
        QString::number(p.transparent), SingleLine(p.extra3), SingleLine(p.extra4)};
    for (size_t i = 0; i < std::size(values); ++i)
        file.writeLine(PartLabels[i] + values[i]);
}

// Cuts the last suffix of the file name and its dot (suffix.size() + 1 characters) and appends the
// extension, or only appends when there is no suffix: "backup.bak" gives "backup.bk2", "backup"
// gives "backup.bk2".
QString withExtension(const QString& path, const QString& extension)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    return suffix.isEmpty() ? path + extension : path.left(path.size() - suffix.size() - 1) + extension;
}

// Renames over an existing file in one step.
void renameOrFail(const QString& from, const QString& to)
{
    // The error_code overload reports a failure here instead of throwing, so the message below can
    // name both files; the paths are built from the names' UTF-16 text.
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()), std::filesystem::path(to.toStdU16String()),
                            error);
    if (error)
        throw IoError(to, "Cannot move " + from + " to the file (" + QString::fromStdString(error.message()) + ")");
}

} // namespace

// Reads no file: it takes the row fields of the key's play through PlayRowInfo and whatever
// sequences are loaded now, ordered by part number, so the play must already be loaded.
PlayContent LoadedPlayForExchange(const PlayKey& key)
{
    PlayContent play;
    play.info = PlayRowInfo(key.Playtype, key.Category, key.Drillname);
    play.sequences = LoadedSequences(PartOrder::PartNumber);
    return play;
}

PlayContent StoredPlayForExchange(const PlayKey& key)
{
    // Taken before loading, so that its existence can be compared before and after the store's
    // fill.
    const QString path = Store().PlayDataFilePath(key.Playtype, key.Category, key.Drillname);
    const bool stored = QFileInfo::exists(path);
    // Cleared first, so the fill starts from no sequences and leaves nothing of the previously
    // loaded play behind.
    ClearSequencesAndParts();
    Store().FillSequenceDataset(key.Playtype, key.Category, key.Drillname);
    // A missing play, or a damaged one (which the store moves aside): whatever the main window
    // loaded after the store's report is another play.
    if (!stored || !QFileInfo::exists(path))
        ClearSequencesAndParts();
    // After the second clear this carries the play's row fields but no sequences.
    return LoadedPlayForExchange(key);
}

// The header comes first: intro section, the three key lines, the sequence count, five numbers and
// eight texts; then each sequence with its animation flag, text, focus, part count, extra2 and
// parts. Reading expects exactly this order.
void WriteExchangePlay(TextFileWriter& file, const PlayContent& play)
{
    using namespace ExchangeLabel;
    const PlayInfo_type& info = play.info;
    file.writeLine(Intro);
    WriteTextSection(file, info.Intro);
    file.writeLine(Type + SingleLine(info.Playtype));
    file.writeLine(Category + SingleLine(info.Category));
    file.writeLine(Playname + SingleLine(info.Drillname));
    // The count line must match the sequences written below, which come from the same list.
    file.writeLine(NrSeq + QString::number(play.sequences.size()));
    const struct { const char* label; int value; } numbers[] = {
        {"Quality  = ", info.Quality}, {"Nrplayers= ", info.Nrplayers}, {"Nrballs  = ", info.Nrballs},
        {"Agegroup = ", info.Agegroup}, {"Hide     = ", info.Hide}};
    for (const auto& n : numbers)
        file.writeLine(n.label + QString::number(n.value));
    const struct { const char* label; QString value; } texts[] = {
        {"Subcat1  = ", info.Subcat1}, {"Subcat2  = ", info.Subcat2},   {"Subcat3  = ", info.Subcat3},
        {"Createdby= ", info.Createdby}, {"Credate  = ", info.Credate}, {"Moddate  = ", info.Moddate},
        {"Drilltime= ", info.Drilltime}, {"Extra1   = ", info.Extra1}};
    for (const auto& t : texts)
        file.writeLine(t.label + SingleLine(t.value));

    for (const SequenceContent& sequence : play.sequences) {
        file.writeLine(Animation + (sequence.animationOnly ? AnimationYes : AnimationNo));
        file.writeLine(Text);
        WriteTextSection(file, sequence.text);
        file.writeLine(Focus);
        WriteTextSection(file, sequence.focus);
        file.writeLine(NrParts + QString::number(sequence.parts.size()));
        file.writeLine(Extra2 + SingleLine(sequence.extra2));
        for (const PartFields& part : sequence.parts)
            writePart(file, part);
    }
}

// The version line is written before the play; commit is the last step, so an exception while
// writing leaves it uncalled.
void SaveKdzFile(const QString& FileName, const PlayKey& key)
{
    TextFileWriter file(FileName);
    file.writeLine(ExchangeVersionLine);
    WriteExchangePlay(file, LoadedPlayForExchange(key));
    file.commit();
}

void WriteBackupFile(const QString& path, const QList<PlayKey>& plays, bool keepPrevious,
                     const std::function<void(int written)>& progress)
{
    const QString fresh = path + NewFileSuffix;
    try {
        // Kept in the inner scope, so the writer is gone before the fresh file is removed or
        // renamed.
        TextFileWriter file(fresh);
        file.writeLine(ExchangeVersionLine);
        // The count comes from the list, so it matches the plays written even when one of them is
        // written without sequences.
        file.writeLine(ExchangeLabel::Backup + QString::number(plays.size()));
        int written = 0;
        for (const PlayKey& key : plays) {
            WriteExchangePlay(file, StoredPlayForExchange(key));
            if (progress)
                progress(++written);
        }
        file.commit();
    } catch (const IoError& error) {
        QFile::remove(fresh);
        throw IoError(path, error.whatFailed());
    } catch (...) {
        QFile::remove(fresh);
        throw;
    }
    const QString previous = withExtension(path, PreviousBackupExtension);
    // Only an existing backup is moved; without keepPrevious the rename below replaces it
    // directly.
    const bool movePrevious = keepPrevious && QFileInfo::exists(path);
    try {
        // Order matters: the old backup leaves its name before the fresh file takes it, and a
        // failure here leaves the fresh file to the outer catch.
        if (movePrevious)
            renameOrFail(path, previous);
        try {
            renameOrFail(fresh, path);
        } catch (...) {
            // The previous backup goes back to its name rather than leave none under it.
            if (movePrevious)
                QFile::rename(previous, path);
            throw;
        }
    } catch (...) {
        QFile::remove(fresh);
        throw;
    }
}

QList<PlayKey> CollectionPlays(const QString& Playtype, const QString& Category)
{
    QList<PlayKey> plays;
    // Index and filter are set on a cloned cursor of the play table, not on the table's own
    // cursor.
    auto rows = Datasets().playTable.CloneCursor();
    rows->setIndexFieldNames(PlayKeyOrder);
    // The filter is only used with a category: with an empty category Playtype is ignored and
    // every play comes back.
    if (!Category.isEmpty())
        rows->setFilter(Condition::Equal("Playtype", Playtype) && Condition::Equal("Category", Category));
    rows->setFiltered(!Category.isEmpty());
    for (rows->First(); !rows->Eof(); rows->Next())
        plays.append({rows->FieldByName("Playtype").AsString(), rows->FieldByName("Category").AsString(),
                      rows->FieldByName("Drillname").AsString()});
    return plays;
}
