#include "output/export_file_set.h"

#include "platform/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

QString stagedNameOf(const QString& path)
{
    const QFileInfo info(path);
    return info.absolutePath() + "/." + info.fileName() + ".export~";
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
    for (qsizetype i = 0; i < files_.size(); ++i) {
        const Staged& file = files_[i];
        // rename() replaces an old file in one step, so a reader never finds it missing.
        if (std::rename(QFile::encodeName(file.staged).constData(), QFile::encodeName(file.path).constData()) != 0)
            throw IoError(file.path, "could not take the place of the earlier file");
        files_.remove(i--);
    }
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
