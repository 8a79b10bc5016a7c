#include "platform/instance_guard.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString runtimeFolder()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    return dir;
}

// A mutex name may hold blanks and other characters a file name should not.
QString lockFileName(const QString& mutexName)
{
    QString name;
    for (const QChar c : mutexName)
        name.append(c.isLetterOrNumber() ? c : QChar('_'));
    return name + ".lock";
}

} // namespace

InstanceGuard::InstanceGuard(const QString& mutexName)
    : lock_(QDir(runtimeFolder()).filePath(lockFileName(mutexName)))
{
    // A lock left by a crashed instance is stale as soon as its process is gone.
    lock_.setStaleLockTime(0);
    lock_.tryLock(0);
}
