/*
 * Finds the court packs installed in the program folder and converts between a pack's identifier
 * and its list entry. An identifier splits at its trailing digits into a prefix and a number,
 * CourtPackEntry joins these with " - ", and merge removes that separator again, so
 * merge(CourtPackEntry(p, n)) gives p + n.
 */
#include "editor/court_pack_list.h"

#include "data/folders.h"
#include "data/program_state.h"
#include "drawing/court_pack.h"
#include "platform/errors.h"
#include "platform/text_file.h"

#include <QDir>
#include <algorithm>

namespace {

const QString DescriptorSuffix = QStringLiteral(".plg");
const QString EntrySeparator = QStringLiteral(" - ");
constexpr int IdentifierLine = 2;

} // namespace

bool split(const QString& Identifier, QString& Prefix, QString& Number)
{
    int digits = int(Identifier.size());
    // Only the digits 0 to 9 count: "Pk12" gives "Pk" and "12", while "12" and "Pk" give false.
    while (digits > 0 && Identifier[digits - 1] >= u'0' && Identifier[digits - 1] <= u'9')
        --digits;
    Prefix = Identifier.left(digits);
    Number = Identifier.mid(digits);
    return !Prefix.isEmpty() && !Number.isEmpty();
}

QString merge(const QString& Entry)
{
    int digits = int(Entry.size());
    while (digits > 0 && Entry[digits - 1] >= u'0' && Entry[digits - 1] <= u'9')
        --digits;
    // Drops the separator's three characters before the digits, so "Pk - 12" gives "Pk12"; max
    // turns a too-short prefix into nothing rather than a negative count.
    return Entry.left(std::max(0, digits - int(EntrySeparator.size()))) + Entry.mid(digits);
}

QString CourtPackEntry(const QString& Prefix, const QString& Number)
{
    return Prefix + EntrySeparator + Number;
}

QList<InstalledCourtPack> ListInstalledCourtPacks()
{
    QList<InstalledCourtPack> packs;
    // With no program folder known, there are no packs.
    if (State().folders.program.isEmpty())
        return packs;
    const QDir program(State().folders.program);
    const QStringList descriptors =
        program.entryList({"*" + DescriptorSuffix}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QString& descriptor : descriptors) {
        const QString stem = descriptor.left(descriptor.size() - DescriptorSuffix.size());
        // A descriptor counts only when its pack folder lies beside it.
        if (InstalledCourtPackFolder(stem).isEmpty())
            continue;
        QStringList lines;
        try {
            lines = ReadTextLines(program.filePath(descriptor));
        } catch (const ProgramError&) {
            // An unreadable descriptor is skipped, not reported.
            continue;
        }
        if (lines.size() < IdentifierLine)
            continue;
        const QString identifier = lines[IdentifierLine - 1].trimmed();
        QString prefix, number;
        // The identifier becomes a folder and file name: it must be the descriptor's own name.
        if (!IsPlainCourtPackName(identifier) || identifier.compare(stem, Qt::CaseInsensitive) != 0 ||
            !split(identifier, prefix, number))
            continue;
        packs.append({CourtPackEntry(prefix, number), program.filePath(descriptor)});
    }
    // Stable sort on the entry text, ignoring case.
    std::stable_sort(packs.begin(), packs.end(),
                     [](const InstalledCourtPack& a, const InstalledCourtPack& b) {
                         return a.Entry.compare(b.Entry, Qt::CaseInsensitive) < 0;
                     });
    return packs;
}

QStringList CourtPackDescription(const QString& Descriptor)
{
    // Read errors pass to the caller; a descriptor of two lines or fewer gives an empty list.
    return ReadTextLines(Descriptor).mid(IdentifierLine);
}
