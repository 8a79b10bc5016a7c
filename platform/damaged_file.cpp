#include "platform/damaged_file.h"

#include "platform/errors.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString DamagedSuffix = QStringLiteral(".bad");

QString damagedName(const QString& AsideBase, int number)
{
    return AsideBase + DamagedSuffix + (number > 1 ? QString::number(number) : QString());
}

} // namespace

QString FreeDamagedFileName(const QString& AsideBase)
{
    int number = 1;
    while (QFileInfo::exists(damagedName(AsideBase, number)))
        ++number;
    return damagedName(AsideBase, number);
}

QString MoveDamagedFileAside(const QString& Path, const QString& AsideBase)
{
    for (;;) {
        const QString aside = FreeDamagedFileName(AsideBase);
        QFile file(Path);
        // QFile::rename never replaces an existing file; when another copy took the name
        // meanwhile, the next free name is tried.
        if (file.rename(aside))
            return aside;
        if (!QFileInfo::exists(aside) || !QFileInfo::exists(Path))
            throw IoError(Path, "Cannot move the damaged file aside to " + aside + " (" + file.errorString() + ")");
    }
}
