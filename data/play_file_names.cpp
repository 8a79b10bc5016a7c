// Names and folders of the play store.
#include "data/play_file_names.h"

#include "data/folders.h"
#include "data/name_helpers.h"
#include "data/play_data_file.h"
#include "data/program_state.h"
#include "platform/errors.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

const QString StoreFolderName = QStringLiteral("data/");
const QString EmptyNameStandIn = QStringLiteral("_");

QStringList sortedIgnoringCase(QStringList names)
{
    // Names are compared without case, and ties fall back to exact code unit order, so "ABC" sorts
    // before "abc" and the result never depends on the input order.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

} // namespace

void removeChars(QString& Name)
{
    for (const QChar c : RemovedNameChars)
        Name.remove(c);
}

void replacechars(QString& Name)
{
    for (const QChar c : ReplacedNameChars)
        Name.replace(c, u'_');
}

// SingleLine runs first, so a line break becomes a blank before control characters are dropped.
// "A\nB" gives "A B", cut to 80 characters.
QString PlayNamePart(const QString& text)
{
    QString name = SingleLine(text);
    removeChars(name);
    name.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return name.left(PlayNamePartLength);
}

QString PlayFolderName(const QString& Playtype, const QString& Category)
{
    return PlayNamePart(Playtype) + "_" + PlayNamePart(Category);
}

QString PlayFileBaseName(const QString& Drillname)
{
    const QString name = PlayNamePart(Drillname);
    // When cleaning leaves nothing, the name becomes "_".
    return name.isEmpty() ? EmptyNameStandIn : name;
}

QString PlayStoreFolder()
{
    return State().folders.playRoot + StoreFolderName;
}

// Both paths are made absolute and cleaned, so ".." steps are resolved before the prefix test. The
// store folder itself fails, and so does any path that only shares a name prefix with it, such as
// "data2/x".
void CheckInsideStore(const QString& path)
{
    const QString store = QDir::cleanPath(QFileInfo(PlayStoreFolder()).absoluteFilePath());
    const QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!target.startsWith(store + "/") || target.size() == store.size() + 1)
        throw ProgramError("The file name " + path + " lies outside the play store " + PlayStoreFolder());
}

QString FindEntryIgnoringCase(const QString& folder, const QString& name)
{
    // The exact name is tried first. The folder must end in '/', because the two are joined
    // directly.
    if (QFileInfo::exists(folder + name))
        return name;
    // Hidden entries are searched as well, and in sorted order, so the match is always the same
    // entry.
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& entry : sortedIgnoringCase(entries))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return QString();
}

QStringList SortedSubFolders(const QString& folder)
{
    return sortedIgnoringCase(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden));
}

QStringList SortedFiles(const QString& folder, const QString& pattern)
{
    return sortedIgnoringCase(QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden));
}
