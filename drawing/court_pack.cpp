/*
 * Looks up an installed court pack and its pictures from a pack name. The name is first checked to
 * be one plain entry name. The descriptor and the pack folder are then looked up in the program
 * folder without regard to case. Every path found is resolved and checked to lie inside its base
 * folder before it is returned.
 */
#include "drawing/court_pack.h"

#include "data/folders.h"
#include "data/program_state.h"
#include "platform/rounding.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

const QString DescriptorSuffix = QStringLiteral(".plg");
const QString PictureSuffix = QStringLiteral(".bmp");
constexpr int MaxNameLength = 200;

// The real path of an entry when it lies inside the folder (both resolved); else empty.
QString InsideFolder(const QString& entryPath, const QString& folder)
{
    // canonicalFilePath resolves links and '..' and gives an empty string for an entry that does
    // not exist, so a missing entry fails the check below.
    const QString real = QFileInfo(entryPath).canonicalFilePath();
    const QString base = QFileInfo(folder).canonicalFilePath();
    // The added '/' stops a sibling such as "/prog2" passing as inside "/prog", and it rejects the
    // folder itself.
    if (real.isEmpty() || base.isEmpty() || !real.startsWith(base + '/'))
        return QString();
    return real;
}

// The name of the folder's entry of that name without regard to case: the exact name when it
// exists, else the first match in sorted order; empty when none.
QString FindEntry(const QDir& dir, const QString& name, QDir::Filters filters)
{
    // Sorting by name keeps the choice among several case variants the same on every call.
    const QStringList entries = dir.entryList(filters | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    // The exact name wins, so where "Pack" and "pack" both exist, the one asked for is taken.
    if (entries.contains(name))
        return name;
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const QString& e) { return e.compare(name, Qt::CaseInsensitive) == 0; });
    return it == entries.end() ? QString() : *it;
}

}  // namespace

bool IsPlainCourtPackName(const QString& Id)
{
    // trimmed() rejects a name with leading or trailing blanks, e.g. " pack".
    if (Id.isEmpty() || Id.size() > MaxNameLength || Id.startsWith('.') || Id.trimmed() != Id)
        return false;
    return std::none_of(Id.begin(), Id.end(), [](QChar c) {
        return c == '/' || c == '\\' || c == ':' || c.unicode() < 0x20 || c.unicode() == 0x7F;
    });
}

QString InstalledCourtPackFolder(const QString& Id)
{
    if (!IsPlainCourtPackName(Id) || State().folders.program.isEmpty())
        return QString();
    const QDir program(State().folders.program);
    // The descriptor must exist before the folder is even looked for.
    if (FindEntry(program, Id + DescriptorSuffix, QDir::Files).isEmpty())
        return QString();
    const QString folderName = FindEntry(program, Id, QDir::Dirs);
    if (folderName.isEmpty())
        return QString();
    // The folder found may be a link; resolving it against the program folder rejects one that
    // leads elsewhere.
    const QString real = InsideFolder(program.filePath(folderName), State().folders.program);
    if (real.isEmpty() || !QFileInfo(real).isDir())
        return QString();
    // The trailing '/' lets callers append file names directly.
    return real + '/';
}

QString FindCourtPackPicture(const QString& Id, int CourtType, double Scale)
{
    const QString folder = InstalledCourtPackFolder(Id);
    if (folder.isEmpty())
        return QString();
    const QDir dir(folder);
    // Court type 7 gives "07".
    const QString courtDigits = QStringLiteral("%1").arg(CourtType, 2, 10, QChar('0'));
    // Scale 2.6 rounds to 3 and tries zoom 3, 2, then 1; Scale 0.3 rounds to 0 and tries only 1.
    for (int zoom = std::max(Round(Scale), 1); zoom >= 1; --zoom) {
        const QString name = Id + '-' + courtDigits + '-' + QString::number(zoom) + PictureSuffix;
        const QString found = FindEntry(dir, name, QDir::Files);
        if (found.isEmpty())
            continue;
        // A picture entry may itself be a link, so it is resolved and checked against the pack
        // folder too.
        const QString real = InsideFolder(dir.filePath(found), folder);
        if (!real.isEmpty())
            return real;
    }
    return QString();
}
