/*
 * Works out the folders the program keeps its files in, asking the current folder provider for the
 * system's folders, and probes whether folders and files can be written. DataFolder tries the
 * local application data folder, then the program folder (if its path is short and not below
 * "documents and settings"), then the documents and the shared documents folders. It takes the
 * first writable one and creates the product folder below the maker folder or the plays folder.
 * ControlFolder prefers the shared, then the user's application data folder, and falls back to
 * DataFolder. A failed creation and a list with no writable candidate both raise FolderError.
 */
#include "data/folders.h"

#include "data/play_store.h"
#include "data/program_state.h"
#include "data/system_queries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <fcntl.h>
#include <unistd.h>

const QString ProductFolderName = QStringLiteral("Dadariru Marvolen 010");
const QString MakerFolderName = QStringLiteral("Kelvoran");
const QString PlaysFolderName = QStringLiteral("Plays and Drills");

namespace {

// Highest probe number tried: when pb1.tmp through pb9998.tmp all exist, the folder counts as not
// writable.
constexpr int LastProbeNumber = 9998;
// A program folder with a longer path is not used for the data.
constexpr int MaxProgramFolderLength = 90;

// An empty text stays empty, so a missing special folder is still recognisable after the slash is
// added.
QString withSlash(const QString& path)
{
    return path.isEmpty() ? path : path + '/';
}

// Lets pending events be handled after a folder is made, but only when an application object
// exists.
void letMessagesThrough()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// Makes Parent/ProductFolderName (and Parent when missing) and returns it with '/'.
QString makeProductFolder(const QString& parent)
{
    // An existing product folder is returned as it is, and its parent is not checked.
    const QString folder = parent + '/' + ProductFolderName;
    if (QFileInfo(folder).isDir())
        return folder + '/';
    // Only one level is made here: QDir::mkdir does not create missing ancestors, so a missing
    // grandparent makes this raise FolderError.
    if (!QFileInfo(parent).isDir()) {
        if (!QDir().mkdir(parent))
            throw FolderError("Cannot create " + parent);
        letMessagesThrough();
    }
    if (!QDir().mkdir(folder))
        throw FolderError("Cannot create " + folder);
    letMessagesThrough();
    return folder + '/';
}

// A control folder candidate: writable, and its control file (when there is one) too.
bool controlCandidateTaken(const QString& candidate)
{
    // The candidate must end in '/', because the path below is built by direct concatenation.
    if (!FolderWritable(candidate))
        return false;
    // A control file that does not exist yet does not block the candidate; an existing one must
    // pass FileWritable.
    const QString file = candidate + MakerFolderName + '/' + ProductFolderName + '/' + ControlFileName;
    return !QFileInfo::exists(file) || FileWritable(file);
}

} // namespace

bool FileWritable(const QString& path)
{
    // Missing paths and folders are refused before any open is tried.
    if (!QFileInfo(path).isFile())
        return false;
    const int fd = OpenUnshared(path, O_WRONLY | O_APPEND);
    // A negative descriptor means the file could not be opened for appending, and it counts as not
    // writable.
    if (fd < 0)
        return false;
    // A zero-byte write followed by fsync tests whether writing works without changing the file's
    // contents.
    const bool written = ::write(fd, "", 0) == 0 && ::fsync(fd) == 0;
    ::close(fd);
    return written;
}

bool FolderWritable(const QString& folder)
{
    // An empty folder would probe the current folder, which no caller means.
    if (folder.isEmpty())
        return false;
    QString probe;
    // Stops at the first unused name: if pb1.tmp and pb2.tmp exist, the probe is pb3.tmp.
    for (int n = 1; n <= LastProbeNumber && probe.isEmpty(); ++n) {
        const QString name = folder + "pb" + QString::number(n) + ".tmp";
        if (!QFileInfo::exists(name))
            probe = name;
    }
    if (probe.isEmpty())
        return false;
    const QByteArray encoded = QFile::encodeName(probe);
    // O_EXCL makes the open fail if the name appeared in the meantime, so an existing file is
    // never truncated and then unlinked.
    const int fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(encoded.constData());

    // The parameters file is looked for at folder + "Plays and Drills/" + product folder; if it
    // exists and cannot be written, the whole folder is refused.
    const QString paramFile = folder + PlaysFolderName + '/' + ProductFolderName + '/' + ParamFileName;
    if (QFileInfo::exists(paramFile))
        return FileWritable(paramFile);
    return true;
}

QString ProgramFileFolder()
{
    return CurrentFolderProvider().programFolder();
}

QString SpecialFolderPath(QWidget* owner, int csidl)
{
    return CurrentFolderProvider().specialFolder(csidl);
}

QString DocumentsFolder(QWidget* owner)
{
    return withSlash(SpecialFolderPath(owner, CSIDL_PERSONAL));
}

QString LocalAppDataFolder(QWidget* owner)
{
    return withSlash(SpecialFolderPath(owner, CSIDL_LOCAL_APPDATA));
}

QString CommonAppDataFolder(QWidget* owner)
{
    return withSlash(SpecialFolderPath(owner, CSIDL_COMMON_APPDATA));
}

QString CommonDocumentsFolder(QWidget* owner)
{
    return withSlash(SpecialFolderPath(owner, CSIDL_COMMON_DOCUMENTS));
}

QString TempFolder()
{
    const QString temp = CurrentFolderProvider().tempPath();
    // When the provider gives no temporary folder, the program folder stored in the program state
    // is returned instead.
    return temp.isEmpty() ? State().folders.program : temp;
}

QString DataFolder(QWidget* owner)
{
    const QString local = LocalAppDataFolder(owner);
    // The program folder is allowed only when its path has at most 90 characters and does not
    // contain "documents and settings" in any letter case; a refused program folder is not listed
    // among the folders tried.
    const bool programFolderAllowed = State().folders.program.size() <= MaxProgramFolderLength
        && !State().folders.program.toLower().contains("documents and settings");
    // The order of preference; empty entries are skipped without being counted as tried.
    const QString candidates[] = {
        local,
        programFolderAllowed ? State().folders.program : QString(),
        DocumentsFolder(owner),
        CommonDocumentsFolder(owner),
    };
    QStringList tried;
    for (const QString& candidate : candidates) {
        if (candidate.isEmpty())
            continue;
        if (!FolderWritable(candidate)) {
            tried.append(candidate);
            continue;
        }
        // The local application data folder gets its product folder below the maker folder; every
        // other candidate gets it below the plays folder.
        const QString parent = candidate + (candidate == local ? MakerFolderName : PlaysFolderName);
        // A creation failure raises FolderError at this point; the later candidates are not tried.
        return makeProductFolder(parent);
    }
    // Writing the data files relative to whatever folder is current would scatter them;
    // the start-up stops instead.
    throw FolderError("No folder for the data files can be written. Folders tried: "
                      + (tried.isEmpty() ? QStringLiteral("none") : tried.join(", ")));
}

QString ControlFolder(QWidget* owner)
{
    // Each candidate must be writable, and so must any control file already in it.
    for (const QString& candidate : {CommonAppDataFolder(owner), LocalAppDataFolder(owner)}) {
        if (!candidate.isEmpty() && controlCandidateTaken(candidate))
            return makeProductFolder(candidate + MakerFolderName);
    }
    // When neither application data folder qualifies, the control store goes to the data folder.
    return DataFolder(owner);
}
