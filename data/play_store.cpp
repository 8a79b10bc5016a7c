// The play store: scanning, loading, storing, renaming and deleting play data files.
#include "data/play_store.h"

#include "data/play_access.h"
#include "data/play_content.h"
#include "data/play_data_file.h"
#include "data/play_datasets.h"
#include "data/play_file_names.h"
#include "platform/damaged_file.h"
#include "platform/errors.h"
#include "platform/message_dlg.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>

namespace {

// Widths of the key fields of the play list; longer header texts are cut to them.
constexpr int PlaytypeWidth = 25;
constexpr int CategoryWidth = 25;
constexpr int DrillnameWidth = 50;
// Every write goes first to the target's name with this suffix, and the target is replaced only
// once that file is complete.
const QString NewVersionSuffix = QStringLiteral(".new");

QString keyOf(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    // As the file's key lines give them back (SingleLine), so that a play is its own file's owner.
    return (SingleLine(Playtype).left(PlaytypeWidth) + u'\n' + SingleLine(Category).left(CategoryWidth) + u'\n' +
            SingleLine(Drillname).left(DrillnameWidth))
        .toLower();
}

bool sameKey(const PlayInfo_type& header, const QString& Playtype, const QString& Category, const QString& Drillname)
{
    return keyOf(header.Playtype, header.Category, header.Drillname) == keyOf(Playtype, Category, Drillname);
}

// The file name with its extension (".dat", in any letter case) replaced.
QString withExtension(const QString& path, const QString& extension)
{
    // Cuts as many characters as PlayFileExtension has, whatever they are, so the path must end in
    // that extension: "x/Pass.DAT" with ".~at" gives "x/Pass.~at", and an empty extension drops
    // it.
    return path.left(path.size() - PlayFileExtension.size()) + extension;
}

std::filesystem::path fsPath(const QString& path)
{
    // Going through UTF-16 keeps non-ASCII play names intact in the path.
    return std::filesystem::path(path.toStdU16String());
}

bool exists(const QString& path)
{
    return QFileInfo::exists(path);
}

void removeIfPresent(const QString& path)
{
    std::error_code error;
    // A missing file is no error here; only a real failure to delete throws.
    std::filesystem::remove(fsPath(path), error);
    if (error)
        throw IoError(path, "Cannot delete the file (" + QString::fromStdString(error.message()) + ")");
}

void renameFile(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::rename(fsPath(from), fsPath(to), error);
    if (error)
        throw IoError(to, "Cannot move " + from + " to the file (" + QString::fromStdString(error.message()) + ")");
}

// Makes keep a second name of file (a copy where the file system has no links), so that file
// stays in place until its replacement is moved over it.
void keepCopy(const QString& file, const QString& keep)
{
    std::error_code error;
    // The link is tried first; if it fails, its error is replaced by that of the copy, which alone
    // decides whether to throw.
    std::filesystem::create_hard_link(fsPath(file), fsPath(keep), error);
    if (!error)
        return;
    std::filesystem::copy_file(fsPath(file), fsPath(keep), error);
    if (error)
        throw IoError(keep, "Cannot keep the previous version (" + QString::fromStdString(error.message()) + ")");
}

// The file's previous version becomes ".~at" (replacing an older one); the file stays.
void keepPrevious(const QString& file)
{
    const QString previous = withExtension(file, PreviousVersionExtension);
    // The older ".~at" must go first, because neither a new hard link nor a plain copy_file may
    // overwrite an existing file.
    removeIfPresent(previous);
    keepCopy(file, previous);
}

// The file takes the name of the same file with another extension, replacing an older one.
void moveAside(const QString& path, const QString& extension)
{
    const QString aside = withExtension(path, extension);
    // An older file under the new name is removed first, so it is replaced rather than kept.
    removeIfPresent(aside);
    renameFile(path, aside);
}

// The key goes into the file's lines and its name: refused before a folder or file is made.
void checkKeyFits(const QString& path, const QString& Playtype, const QString& Category, const QString& Drillname)
{
    for (const QString& text : {Playtype, Category, Drillname})
        CheckAnsiText(SingleLine(text), path);
}

void writeInsertedPlay(ClientDataSet& table, const PlayInfo_type& info)
{
    table.Insert();
    table.FieldByName("Playtype").setAsString(info.Playtype);
    table.FieldByName("Category").setAsString(info.Category);
    table.FieldByName("Drillname").setAsString(info.Drillname);
    table.FieldByName("Intro").setAsString(info.Intro);
    SetPlayInfoFields(table, info);
    table.FieldByName("Credate").setAsString(info.Credate);
    table.FieldByName("Moddate").setAsString(info.Moddate);
    table.FieldByName("Drilltime").setAsString(info.Drilltime);
    table.FieldByName("Extra1").setAsString(info.Extra1);
    table.Post();
}

QString corruptMessage(int number, const QString& Drillname)
{
    // The number only picks one of three wordings; every number other than 2 and 3 gets the last
    // one.
    switch (number) {
    case 2:
        return "The data of play " + Drillname + " is corrupt and the play be removed from the database";
    case 3:
        return "The data of play " + Drillname + " is corrupt the play will be removed from the database";
    default:
        return "The data of play " + Drillname + " is corrupt and will be removed from the database";
    }
}

} // namespace

void PlayStore::FillPlayDataset()
{
    ClientDataSet& table = Datasets().playTable;
    // Filter and index are cleared before the table is emptied and refilled, and files_ is rebuilt
    // alongside it.
    table.setFiltered(false);
    table.setIndexFieldNames(QString());
    table.EmptyDataSet();
    files_.clear();

    const QString store = PlayStoreFolder();
    // Folders and files are walked in sorted order, so when two files give the same key, the first
    // one found is the one kept.
    for (const QString& folder : SortedSubFolders(store)) {
        const QString folderPath = store + folder + "/";
        for (const QString& file : SortedFiles(folderPath, "*" + PlayFileExtension)) {
            const QString path = folderPath + file;
            PlayInfo_type info;
            // Files whose header cannot be read, or that lack a key part, are passed over
            // silently.
            if (!ReadPlayFileHeader(path, info))
                continue;
            if (info.Playtype.isEmpty() || info.Category.isEmpty() || info.Drillname.isEmpty())
                continue;
            // A file whose name is not its play's own is no play of the store.
            if (file.toLower() != (PlayFileBaseName(info.Drillname) + PlayFileExtension).toLower())
                continue;
            const QString key = keyOf(info.Playtype, info.Category, info.Drillname);
            if (files_.contains(key))
                continue;
            writeInsertedPlay(table, info);
            files_.insert(key, path);
        }
    }
    // The key order is set only once all rows are in.
    table.setIndexFieldNames(PlayKeyOrder);
}

bool PlayStore::hasNoPlays()
{
    FillPlayDataset();
    return Datasets().playTable.CloneCursor()->IsEmpty();
}

void PlayStore::FillSequenceDataset(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    ClearSequencesAndParts();
    const QString path = PlayDataFilePath(Playtype, Category, Drillname);
    // A missing file only triggers a refresh with an empty key, so nothing is deleted; a corrupt
    // one is moved aside through reportCorrupt.
    if (!exists(path)) {
        MessageDlg("Play path = " + path + "\r" + "Play not found, play list will be refreshed",
                   MsgDlgType::Information, mbOK);
        refreshdb(QString(), QString(), QString());
        return;
    }
    const PlayFileLoad load = ReadPlayDataFile(path);
    if (!load.ok())
        reportCorrupt(path, load.corruptMessage, Playtype, Category, Drillname);
}

void PlayStore::FillPartsDataset()
{
}

void PlayStore::storeplay(const QString& FileName, const QString& Playtype, const QString& Category,
                            const QString& Drillname)
{
    WritePlayDataFile(FileName, Playtype, Category, Drillname);
}

void PlayStore::DBUpdate(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    const QString path = PlayDataFilePath(Playtype, Category, Drillname);
    // The key is checked and the file's owner confirmed before checkdir can create a folder, so a
    // refused play leaves no trace on disk.
    checkKeyFits(path, Playtype, Category, Drillname);
    CheckFileOwner(path, Playtype, Category, Drillname);
    // Only the folder's own name goes to checkdir, which creates it inside the store.
    checkdir(QFileInfo(path).dir().dirName());
    replaceWithPrevious(path, [&](const QString& fresh) { storeplay(fresh, Playtype, Category, Drillname); });
    // The cached path is updated only after the new file is in place; an exception leaves files_
    // as it was.
    remember(Playtype, Category, Drillname, path);
}

void PlayStore::StoreImportedPlay(const PlayContent& play)
{
    const PlayInfo_type& key = play.info;
    const QString path = PlayDataFilePath(key.Playtype, key.Category, key.Drillname);
    CheckFileOwner(path, key.Playtype, key.Category, key.Drillname);
    checkdir(QFileInfo(path).dir().dirName());
    replaceWithPrevious(path, [&](const QString& fresh) { WritePlayDataFile(fresh, play); });
    remember(key.Playtype, key.Category, key.Drillname, path);
}

void PlayStore::updateName(const QString& OldPlaytype, const QString& OldCategory, const QString& OldDrillname,
                             const QString& NewPlaytype, const QString& NewCategory, const QString& NewDrillname)
{
    const QString target = PlayDataFilePath(NewPlaytype, NewCategory, NewDrillname);
    checkKeyFits(target, NewPlaytype, NewCategory, NewDrillname);
    // A file that still holds the old play is accepted, which covers a change of letter case only:
    // "Pass" to "PASS" finds the same path, so nothing is moved aside.
    CheckFileOwner(target, NewPlaytype, NewCategory, NewDrillname, OldPlaytype, OldCategory, OldDrillname);
    const QString old = PlayDataFilePath(OldPlaytype, OldCategory, OldDrillname);
    checkdir(QFileInfo(target).dir().dirName());
    replaceWithPrevious(target,
                        [&](const QString& fresh) { storeplay(fresh, NewPlaytype, NewCategory, NewDrillname); });
    // The file the play had under its old name goes to its own ".~at".
    if (old != target && exists(old))
        moveAside(old, PreviousVersionExtension);
    // The old key is forgotten before the new one is remembered, so when both keys differ only in
    // case, the new path stays cached.
    forget(OldPlaytype, OldCategory, OldDrillname);
    remember(NewPlaytype, NewCategory, NewDrillname, target);
}

void PlayStore::DeletePlay(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    const QString path = PlayDataFilePath(Playtype, Category, Drillname);
    // The key is forgotten even when no file exists; a present file becomes ".~at", replacing an
    // older one.
    forget(Playtype, Category, Drillname);
    if (exists(path))
        moveAside(path, PreviousVersionExtension);
}

void PlayStore::checkdir(const QString& Folder)
{
    // Only a plain one-level name is accepted, so the folder is always a direct child of the
    // store.
    if (Folder.isEmpty() || Folder.contains(u'/') || Folder.contains(u'\\') || Folder == u"." || Folder == u"..")
        throw ProgramError("The folder name " + Folder + " is no folder of the play store");
    const QString store = PlayStoreFolder();
    const QString folder = store + Folder;
    if (QFileInfo(folder).isDir())
        return;
    // The store folder itself is made on demand, one level at a time with mkdir.
    if (!QFileInfo(store).isDir() && !QDir().mkdir(store))
        throw ProgramError("Cannot create " + store);
    if (!QDir().mkdir(folder))
        throw ProgramError("Cannot create " + folder);
}

void PlayStore::refreshdb(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    // With a complete key, the play is announced removed before its file is moved aside; the two
    // remaining signals go out in every case.
    if (!Playtype.isEmpty() && !Category.isEmpty() && !Drillname.isEmpty()) {
        emit playRemoved(Playtype, Category, Drillname);
        DeletePlay(Playtype, Category, Drillname);
    }
    emit wantedPlayDropped();
    emit collectionChanged();
}

int PlayStore::get_max_dbdrawingnr()
{
    return StoreDrawingNrBase;
}

void PlayStore::notifyCollectionChanged()
{
    emit collectionChanged();
}

QString PlayStore::PlayDataFilePath(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    const auto known = files_.constFind(keyOf(Playtype, Category, Drillname));
    // A cached path counts only while its file exists; otherwise the folder and file are looked up
    // ignoring case, falling back to the names built from the key.
    if (known != files_.constEnd() && exists(*known))
        return *known;
    const QString store = PlayStoreFolder();
    QString folder = FindEntryIgnoringCase(store, PlayFolderName(Playtype, Category));
    if (folder.isEmpty())
        folder = PlayFolderName(Playtype, Category);
    const QString wanted = PlayFileBaseName(Drillname) + PlayFileExtension;
    QString file = FindEntryIgnoringCase(store + folder + "/", wanted);
    if (file.isEmpty())
        file = wanted;
    const QString path = store + folder + "/" + file;
    // Every path handed out, whether found or built, passes the store check.
    CheckInsideStore(path);
    return path;
}

void PlayStore::CheckFileOwner(const QString& path, const QString& Playtype, const QString& Category,
                                 const QString& Drillname, const QString& OtherPlaytype,
                                 const QString& OtherCategory, const QString& OtherDrillname)
{
    if (!exists(path))
        return;
    PlayInfo_type header;
    ReadPlayFileHeader(path, header);
    // A file that names no play is no other play's either; it is kept as the previous version.
    if (header.Playtype.isEmpty() || header.Category.isEmpty() || header.Drillname.isEmpty())
        return;
    if (sameKey(header, Playtype, Category, Drillname))
        return;
    // The other key lets a rename overwrite the file of the play being renamed.
    if (!OtherDrillname.isEmpty() && sameKey(header, OtherPlaytype, OtherCategory, OtherDrillname))
        return;
    throw ProgramError("The play " + Drillname + " cannot be stored: its file " + path + " holds the play " +
                       header.Drillname + " (" + header.Playtype + ", " + header.Category + ")");
}

void PlayStore::replaceWithPrevious(const QString& target, const std::function<void(const QString& path)>& write)
{
    // The order is: write target.new, keep the current target as ".~at", then move target.new over
    // target; until that move the old file stays in place.
    const QString fresh = target + NewVersionSuffix;
    try {
        write(fresh);
    } catch (const IoError& error) {
        removeIfPresent(fresh);
        throw IoError(target, error.whatFailed());
    }
    try {
        if (exists(target))
            keepPrevious(target);
        renameFile(fresh, target);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(fsPath(fresh), ignored);
        throw;
    }
}

void PlayStore::remember(const QString& Playtype, const QString& Category, const QString& Drillname,
                           const QString& path)
{
    files_.insert(keyOf(Playtype, Category, Drillname), path);
}

void PlayStore::forget(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    files_.remove(keyOf(Playtype, Category, Drillname));
}

void PlayStore::reportCorrupt(const QString& path, int message, const QString& Playtype, const QString& Category,
                                const QString& Drillname)
{
    // The signals go out around the file move: playRemoved before it, the dropped wanted play and
    // the changed collection after.
    MessageDlg(corruptMessage(message, Drillname), MsgDlgType::Information, mbOK);
    emit playRemoved(Playtype, Category, Drillname);
    // Aside, not over ".~at": the previous version may be the last good copy of the play.
    MoveDamagedFileAside(path, withExtension(path, QString()));
    forget(Playtype, Category, Drillname);
    emit wantedPlayDropped();
    emit collectionChanged();
}
