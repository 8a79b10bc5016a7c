/*
 * Turns pipe-separated description and pattern pairs into file dialog filters and picks a start
 * folder that exists.
 */
#include "platform/file_dialog_setup.h"

#include <QDir>
#include <QFileInfo>

QStringList QtNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    // A trailing description with no pattern is dropped: "Text|*.txt|Odd" gives one entry.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(u';', u' ');
        // "*.a;*.b" becomes "*.a *.b" before the check, so "List (*.a *.b)" is kept unchanged.
        entries.append(description.contains("(" + patterns + ")") ? description
                                                                   : description + " (" + patterns + ")");
    }
    return entries;
}

QString DialogStartFolder(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}
