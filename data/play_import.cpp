// Importing play files, backups and play lists.
#include "data/play_import.h"

#include "data/exchange_labels.h"
#include "data/exchange_reader.h"
#include "data/exchange_writer.h"
#include "data/folders.h"
#include "data/play_store.h"
#include "data/name_helpers.h"
#include "data/program_state.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/play_list_state.h"
#include "data/program_state.h"
#include "platform/message_dlg.h"
#include "platform/text_file.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString VersionKey = QStringLiteral("Version");
const QString SportWord = QStringLiteral("Dadariru");
const QString ProductWord = QStringLiteral("Marvolen");
const QString LongList = QStringLiteral("Long");
const QString ShortList = QStringLiteral("Short");
const QString CompleteList = QStringLiteral("Complete");
const QString ListBackupName = QStringLiteral("playtemp.bak");
constexpr int OldestPlayVersion = 3;
constexpr int OldestListVersion = 7;
constexpr int MaxListHeaderLines = 10000;

const QString Cancel = QStringLiteral("CANCEL");
const QString Skip = QStringLiteral("SKIP");
const QString SkipAll = QStringLiteral("SKIPALL");
const QString Replace = QStringLiteral("REPLACE");
const QString ReplaceAll = QStringLiteral("REPLACEALL");

// Messages show only the file's own name: "C:/in/pass.kdz" becomes "pass.kdz".
QString shownName(const QString& FileName)
{
    return QFileInfo(FileName).fileName();
}

void reportCorrupt(const QString& name, const QString& detail = QString())
{
    QString text = "Importfile " + name + " is corrupt";
    if (!detail.isEmpty())
        text += "\r" + detail;
    MessageDlg(text, MsgDlgType::Information, mbOK);
}

// The header test on a file's first line: the file's version, or 0 (after its message) when
// the file cannot be read.
int acceptedVersion(ExchangeLines& lines, const QString& name, int oldestVersion)
{
    const VersionString version = SplitVersionString(lines.next());
    // A first line whose key is not "Version", or whose sport word differs, is corrupt, and the
    // message tells where reading stopped.
    if (version.key != VersionKey || version.sport != SportWord) {
        reportCorrupt(name, lines.whereReadingStopped(ExchangeCorrupt(QString())));
        return 0;
    }
    // The version must lie from oldestVersion up to FormatVersion(), so a list of version 5 is
    // refused because lists start at 7. Returning 0 can mean failure because no accepted version
    // is that low.
    if (version.version < oldestVersion || version.version > FormatVersion()) {
        MessageDlg("Version " + QString::number(version.version) + " not supported", MsgDlgType::Information, mbOK);
        return 0;
    }
    return version.version;
}

void refreshBoxes()
{
    Store().notifyCollectionChanged();
}

// Registers the stored play in the play list with every field the file gave it.
void registerPlay(const PlayInfo_type& info)
{
    WritePlayInfo(info.Playtype, info.Category, info.Drillname, info);
    ClientDataSet& plays = Datasets().playTable;
    // Without a row for the key after WritePlayInfo there is nothing to edit, and the date, time
    // and extra fields stay unset.
    if (!PlayExists(info.Playtype, info.Category, info.Drillname))
        return;
    plays.Edit();
    plays.FieldByName("Intro").setAsString(info.Intro);
    plays.FieldByName("Credate").setAsString(info.Credate);
    plays.FieldByName("Moddate").setAsString(info.Moddate);
    plays.FieldByName("Drilltime").setAsString(info.Drilltime);
    plays.FieldByName("Extra1").setAsString(info.Extra1);
    plays.Post();
}

void storePlay(const PlayContent& play)
{
    // The file is written first, so a store failure throws before the list gains a row; the
    // selection then records the play for the refill after the import.
    Store().StoreImportedPlay(play);
    registerPlay(play.info);
    State().selection.playImported({play.info.Playtype, play.info.Category, play.info.Drillname});
}

// Removes the scratch copy of a list's plays however the import ends.
class ScratchFile {
public:
    // The destructor removes the file on normal return and on exceptions alike; copies are refused
    // so no second object removes it early.
    explicit ScratchFile(QString path) : path_(std::move(path)) {}
    ~ScratchFile() { QFile::remove(path_); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    const QString& path() const { return path_; }

private:
    QString path_;
};

} // namespace

VersionString SplitVersionString(const QString& line)
{
    VersionString parts;
    // Traced on "Version  = Dadariru Marvolen 0.7": the '=' is at index 9, so the key is the 7
    // characters before the two that precede it. A line without '=' yields all defaults.
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return parts;
    parts.key = line.left(std::max<qsizetype>(equals - 2, 0));
    const qsizetype product = line.indexOf(ProductWord, equals);
    // The sport runs from two past '=' up to two before the product word (11 to 20 above,
    // "Dadariru" after trimming), or to the line's end when the product word is absent.
    parts.sport = line.mid(equals + 2, product < 0 ? -1 : product - equals - 2).trimmed();
    const QString tail = line.right(3);
    if (tail.size() == 3) {
        bool ok = false;
        // Only the first and third of the last three characters count: "0.7" gives 7, "1.2" gives
        // 12, and "abc" fails to parse and gives 0.
        const int number = (QString(tail[0]) + tail[2]).toInt(&ok);
        parts.version = ok ? number : 0;
    }
    return parts;
}

namespace {

enum class Outcome { Store, Skip, Cancel };

// Settles a name conflict of the play: asks the dialog (or takes a standing "all" answer)
// while a play of the same key exists and no replace was chosen.
Outcome settleConflict(PlayContent& play, ImportHost& host, NameConflict& conflict, bool newNameAllowed,
                       bool allAnswers)
{
    PlayInfo_type& key = play.info;
    // Each pass rechecks the current key, so a new name that also exists asks again, and a free
    // key is stored at once.
    while (PlayExists(key.Playtype, key.Category, key.Drillname)) {
        QString answer = conflict.answer;
        // With allAnswers, a standing "Skip all" or "Replace all" left by an earlier play is taken
        // without asking; conflict_ keeps that answer across calls of the same importer.
        if (!allAnswers || (answer != SkipAll && answer != ReplaceAll)) {
            conflict.key = {key.Playtype, key.Category, key.Drillname};
            host.AskConflict(conflict, newNameAllowed, allAnswers);
            answer = conflict.answer;
        }
        if (answer == Cancel)
            return Outcome::Cancel;
        if (answer == Skip || answer == SkipAll)
            return Outcome::Skip;
        if (answer == Replace || answer == ReplaceAll)
            return Outcome::Store;
        // Any other answer is a new name taken from the dialog's key, cut to the key widths and
        // shown before the loop checks it again.
        key.Playtype = CleanImportedName(conflict.key.Playtype, PlaytypeWidth);
        key.Category = CleanImportedName(conflict.key.Category, CategoryWidth);
        key.Drillname = CleanImportedName(conflict.key.Drillname, DrillnameWidth);
        host.ShowPlay(key.Playtype, key.Category, key.Drillname);
    }
    return Outcome::Store;
}

} // namespace

bool PlayImport::KDZFileTest(const QString& FileName)
{
    const QString name = shownName(FileName);
    TextLineReader reader(FileName);
    ExchangeLines lines(reader);
    try {
        const int version = acceptedVersion(lines, name, OldestPlayVersion);
        if (version == 0)
            return false;
        const QString second = lines.next();
        // A backup is read again from its start by BAKFileTest, and only the Long and Short kinds
        // go to CLTFileTest; any other second line belongs to the play.
        if (HasExchangeLabel(second, ExchangeLabel::Backup))
            return BAKFileTest(FileName);
        if (HasExchangeLabel(second, ExchangeLabel::Type)) {
            const QString kind = ExchangeValue(second).trimmed();
            if (kind == LongList || kind == ShortList)
                return CLTFileTest(FileName);
        }
        lines.unread(second);
        PlayContent play = ReadExchangePlay(lines, version, [this](int read, int count) {
            // The bar runs from 0 to count - 1: for a count of 5 the maximum is 4, and read values
            // 1 to 5 set positions 0 to 4.
            host_.SetProgressMax(std::max(count - 1, 0));
            host_.SetProgress(read - 1);
            host_.ProcessMessages();
        });
        host_.ShowPlay(play.info.Playtype, play.info.Category, play.info.Drillname);
        if (settleConflict(play, host_, conflict_, true, false) != Outcome::Store)
            return false;
        storePlay(play);
        return true;
    } catch (const ExchangeCorrupt& corrupt) {
        // Nothing of a damaged play is stored, since storePlay runs only after the whole play was
        // read and its conflict settled.
        reportCorrupt(name, lines.whereReadingStopped(corrupt));
        return false;
    }
}

bool PlayImport::BAKFileTest(const QString& FileName)
{
    return importBackup(FileName, shownName(FileName), ConflictMode::Backup);
}

bool PlayImport::importBackup(const QString& FileName, const QString& name, ConflictMode mode, int lineOffset)
{
    TextLineReader reader(FileName);
    ExchangeLines lines(reader, lineOffset);
    try {
        const int version = acceptedVersion(lines, name, OldestPlayVersion);
        if (version == 0)
            return false;
        const QString second = lines.next();
        if (!HasExchangeLabel(second, ExchangeLabel::Backup))
            throw ExchangeCorrupt(QString());
        // The backup line carries the number of plays; with 0, no play is read and the import
        // still succeeds.
        const int count = ExchangeNumber(lines, second, 0, INT_MAX);
        host_.SetProgressMax(std::max(count - 1, 0));
        for (int handled = 0; handled < count; ++handled) {
            PlayContent play = ReadExchangePlay(lines, version);
            host_.ShowPlay(play.info.Playtype, play.info.Category, play.info.Drillname);
            // Backups offer the all answers; a plain backup also offers a new name, while the
            // plays of a list do not.
            const Outcome outcome = settleConflict(play, host_, conflict_, mode == ConflictMode::Backup, true);
            if (outcome == Outcome::Cancel) {
                // Plays stored before the cancel stay stored, so the views are refreshed to show
                // them.
                refreshBoxes();
                return false;
            }
            if (outcome == Outcome::Store)
                storePlay(play);
            host_.SetProgress(handled);
            host_.ProcessMessages();
        }
        host_.SetProgress(std::max(count - 1, 0));
        return true;
    } catch (const ExchangeCorrupt& corrupt) {
        reportCorrupt(name, lines.whereReadingStopped(corrupt));
        return false;
    }
}

// A play list's header; a long list's plays are imported first. False when the import ends.
bool PlayImport::importListedPlays(const QString& FileName, const QString& name, QString& kind)
{
    TextLineReader reader(FileName);
    ExchangeLines lines(reader);
    try {
        if (acceptedVersion(lines, name, OldestListVersion) == 0)
            return false;
        const QString second = lines.next();
        if (!HasExchangeLabel(second, ExchangeLabel::Type))
            throw ExchangeCorrupt(QString());
        kind = ExchangeValue(second).trimmed();
        if (kind == LongList) {
            QString line = lines.next();
            // Lines between the type line and the NrPlays line are passed over here; more than
            // MaxListHeaderLines of them count as corrupt.
            for (int skipped = 0; !HasExchangeLabel(line, ExchangeLabel::NrPlays); ++skipped) {
                if (skipped == MaxListHeaderLines)
                    throw ExchangeCorrupt(QString());
                line = lines.next();
            }
            // The plays follow the list as a backup does; they are imported as one, from a
            // scratch copy in the program's private temporary folder whose second line stands
            // for this one.
            const int lineOffset = lines.lineNumber() - 2;
            ScratchFile scratch(State().folders.temp + ListBackupName);
            {
                // The writer has its own block so the copy is committed and closed before
                // importBackup opens it.
                TextFileWriter copy(scratch.path());
                copy.writeLine(ExchangeVersionLine);
                // The NrPlays value becomes the backup's count, so exactly the listed number of
                // plays is read from the copy.
                copy.writeLine(ExchangeLabel::Backup + ExchangeValue(line).trimmed());
                while (lines.tryNext(line))
                    copy.writeLine(line);
                copy.commit();
            }
            importBackup(scratch.path(), name, ConflictMode::ListBackup, lineOffset);
        }
    } catch (const ExchangeCorrupt& corrupt) {
        reportCorrupt(name, lines.whereReadingStopped(corrupt));
        return false;
    }
    return true;
}

bool PlayImport::CLTFileTest(const QString& FileName)
{
    const QString name = shownName(FileName);
    QString kind;
    // A long list's plays are stored before its rows are read, so the existence checks below
    // already see them.
    if (!importListedPlays(FileName, name, kind))
        return false;

    TextLineReader reader(FileName);
    ExchangeLines lines(reader);
    QString title;
    QList<PlayKey> rows;
    int listed = 0;
    try {
        lines.next();
        lines.next();
        const QString titleLine = lines.next();
        if (!HasExchangeLabel(titleLine, ExchangeLabel::ListName))
            throw ExchangeCorrupt(QString());
        title = ExchangeValue(titleLine).trimmed();
        QString line;
        while (lines.tryNext(line)) {
            if (HasExchangeLabel(line, ExchangeLabel::NrPlays)) {
                listed = ExchangeNumber(lines, line, 0, INT_MAX);
                break;
            }
            PlayKey row;
            SplitTabFields(line, row.Playtype, row.Category, row.Drillname);
            const bool exists = PlayExists(row.Playtype, row.Category, row.Drillname);
            // Only a short list asks about a play missing from the store; any answer but Yes ends
            // the import with nothing shown.
            if (kind == ShortList && !exists &&
                MessageDlg("The play " + row.Category + " - " + row.Drillname + " is not part of your database." +
                               "\r" + "Continue anyway?",
                           MsgDlgType::Confirmation, mbYesNo) != mrYes)
                return false;
            rows.append(row);
        }
        // A list with no NrPlays line keeps listed at 0 and is corrupt, as is a count that differs
        // from the rows read: three rows under a count of 4 fail.
        if (listed == 0 || listed != rows.size())
            throw ExchangeCorrupt(QString());
    } catch (const ExchangeCorrupt& corrupt) {
        reportCorrupt(name, lines.whereReadingStopped(corrupt));
        return false;
    }

    // The list is read and checked before the host is asked, so a corrupt list is reported even
    // when there is no Play List to take it.
    if (!host_.acceptsPlayList())
        return false;
    QList<PlayKey> shown;
    for (const PlayKey& row : rows) {
        // Rows with an empty field, and repeats, are dropped. A play missing from the store stays
        // only in a Complete list, so a short-list row the user let through is still left out.
        if (row.Playtype.isEmpty() || row.Category.isEmpty() || row.Drillname.isEmpty() || shown.contains(row))
            continue;
        if (kind == CompleteList || PlayExists(row.Playtype, row.Category, row.Drillname))
            shown.append(row);
    }
    State().playList.showPlay = true;
    host_.showPlayList(title, shown);
    State().playList.file = FileName;
    return true;
}
