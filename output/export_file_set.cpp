#include "output/export_file_set.h"

#include "platform/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace {

QString stagedNameOf(const QString& path)
{
    const QFileInfo info(path);
    return info.absolutePath() + "/." + info.fileName() + ".export~";
}

QString keptNameOf(const QString& path)
{
    const QFileInfo info(path);
    return info.absolutePath() + "/." + info.fileName() + ".earlier~";
}

// A second name for the file: a link, or a copy where the file system has no links.
bool keepSecondName(const QString& path, const QString& kept)
{
    QFile::remove(kept);
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()) == 0)
        return true;
    return QFile::copy(path, kept);
}

} // namespace

ExportFileSet::~ExportFileSet()
{
    if (!committed_)
        rollback();
}

bool ExportFileSet::makeFolder(const QString& folder)
{
    if (QDir(folder).exists())
        return true;
    // Remember every level made, so that a rollback takes away exactly what this export added.
    QStringList missing;
    for (QDir dir(QDir::cleanPath(folder)); !dir.exists(); dir.setPath(QFileInfo(dir.path()).path())) {
        missing.prepend(dir.path());
        if (dir.isRoot())
            break;
    }
    if (!QDir().mkpath(folder))
        return false;
    madeFolders_.append(missing);
    return true;
}

void ExportFileSet::add(const QString& path, const QByteArray& bytes)
{
    for (qsizetype i = 0; i < files_.size(); ++i) {
        if (files_[i].path == path) {
            QFile::remove(files_[i].staged);
            files_.remove(i);
            break;
        }
    }
    const QString staged = stagedNameOf(path);
    QFile file(staged);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw IoError(path, "could not be created: " + file.errorString());
    files_.append({path, staged});
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw IoError(path, "could not be written: " + file.errorString());
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw IoError(path, "could not be written: " + file.errorString());
}

void ExportFileSet::commit()
{
    // Each earlier file keeps a second name until every new file is in place, so that a move
    // that fails puts the earlier export back whole instead of leaving a mixed set.
    struct Placed {
        QString path;
        QString kept; // empty when there was no earlier file
    };
    QList<Placed> placed;
    const auto putBack = [&placed] {
        for (auto p = placed.crbegin(); p != placed.crend(); ++p) {
            if (p->kept.isEmpty())
                QFile::remove(p->path);
            else
                std::rename(QFile::encodeName(p->kept).constData(), QFile::encodeName(p->path).constData());
        }
    };
    for (const Staged& file : files_) {
        const bool earlier = QFileInfo(file.path).isFile();
        const QString kept = earlier ? keptNameOf(file.path) : QString();
        if (earlier && !keepSecondName(file.path, kept)) {
            putBack();
            throw IoError(file.path, "could not be kept until the export is in place");
        }
        // rename() replaces an old file in one step, so a reader never finds it missing.
        if (std::rename(QFile::encodeName(file.staged).constData(), QFile::encodeName(file.path).constData()) != 0) {
            if (earlier)
                QFile::remove(kept);
            putBack();
            throw IoError(file.path, "could not take the place of the earlier file");
        }
        placed.append({file.path, kept});
    }
    for (const Placed& p : placed) {
        if (!p.kept.isEmpty())
            QFile::remove(p.kept);
    }
    files_.clear();
    committed_ = true;
}

void ExportFileSet::rollback()
{
    for (const Staged& file : files_)
        QFile::remove(file.staged);
    files_.clear();
    for (auto folder = madeFolders_.crbegin(); folder != madeFolders_.crend(); ++folder)
        QDir().rmdir(*folder); // only when empty: files put there by others stay
}
