#include "output/export_names.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Besides the separators, what the file systems of other desktops refuse and what the
// program's own name cleaning has always dropped.
const QString DroppedChars = QStringLiteral("!#$%&()*,/:<>\\^|@\"?");

} // namespace

QString ExportFileNameOf(const QString& text, bool KeepBlanks)
{
    QString name;
    name.reserve(text.size());
    for (QChar c : text) {
        if (c == ' ')
            name.append(KeepBlanks ? ' ' : '_');
        else if (c.unicode() >= 32 && c.unicode() != 127 && !DroppedChars.contains(c))
            name.append(c);
    }
    name = WithoutDotRuns(name);
    return name.isEmpty() ? QStringLiteral("play") : name;
}

QString WithoutDotRuns(const QString& name)
{
    QString single = name;
    static const QRegularExpression dots(QStringLiteral("\\.{2,}"));
    single.replace(dots, QStringLiteral("."));
    while (single.startsWith('.'))
        single.remove(0, 1);
    return single;
}

QString PictureFolderOf(const QString& pageFile)
{
    const QFileInfo info(pageFile);
    return info.absolutePath() + "/" + info.completeBaseName() + "/";
}

QString ReferenceFrom(const QString& pageFile, const QString& file)
{
    return QDir(QFileInfo(pageFile).absolutePath()).relativeFilePath(file);
}

QString ExportNames::Claim(const QString& base)
{
    QString name = base;
    for (int n = 2; used_.contains(name.toLower()); ++n)
        name = base + "_" + QString::number(n);
    // Case-blind, so that the set also stays apart on file systems that ignore case.
    used_.insert(name.toLower());
    return name;
}
