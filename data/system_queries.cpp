/*
 * Asks desktop helper programs (xdg-settings, xdg-mime) through RunSystemQuery, which a test
 * runner held in one static slot can replace. Builds per-user store keys from the effective user's
 * login name and the host name through SystemNameKey. Tests files with non-blocking exclusive
 * flock locks. Hands files and addresses to QDesktopServices.
 */
#include "data/system_queries.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace {

// Applied separately to starting, to finishing and to the wait after a kill, so one query can wait
// up to three times this long.
constexpr int QueryTimeoutMs = 5000;
constexpr int MaxKeyLength = 255;
const QString MissingName = QStringLiteral("X");

SystemQueryRunner& runnerHook()
{
    // Empty at first, so RunSystemQuery starts real programs until a runner is set.
    static SystemQueryRunner runner;
    return runner;
}

QString mailClientLower()
{
    return DefaultMailClientName().toLower();
}

} // namespace

QString RunSystemQuery(const QString& program, const QStringList& arguments)
{
    if (runnerHook())
        return runnerHook()(program, arguments).trimmed();
    QProcess process;
    // Separate channels keep error output out of the text that is returned.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(QueryTimeoutMs))
        return QString();
    if (!process.waitForFinished(QueryTimeoutMs)) {
        // The program is killed and then waited for, so that it is collected before the empty
        // answer is returned.
        process.kill();
        process.waitForFinished(QueryTimeoutMs);
        return QString();
    }
    // A crash or a non-zero exit code gives the same empty text as a program that cannot be found.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

SystemQueryRunner SetSystemQueryRunner(SystemQueryRunner runner)
{
    // std::exchange puts the new runner in place and hands back the old one in a single step.
    return std::exchange(runnerHook(), std::move(runner));
}

QString DefaultMailClientName()
{
    return RunSystemQuery("xdg-settings", {"get", "default-url-scheme-handler", "mailto"});
}

bool MailClientWithoutMapiDll()
{
    return !DefaultMailClientName().isEmpty();
}

bool OutlookIsMailClient()
{
    const QString name = mailClientLower();
    // Compared in lower case; for example, "outlook.desktop" counts and a name containing "outlook
    // express" does not.
    return name.contains("outlook") && !name.contains("express");
}

bool AcrobatInstalled()
{
    return !RunSystemQuery("xdg-mime", {"query", "default", "application/pdf"}).isEmpty();
}

QString SystemNameKey(const QString& name)
{
    QString key;
    // Only ASCII digits and letters survive; for example, "ab-c.d 9" gives "ABCD9", and a letter
    // such as "é", upper-cased to "É", is dropped.
    for (QChar c : name.toUpper()) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))
            key.append(c);
    }
    if (key.isEmpty())
        return MissingName;
    return key.left(MaxKeyLength);
}

QString UserKey()
{
    // Uses the effective user; getpwuid may give null, and then the name falls back to "X".
    const passwd* entry = getpwuid(geteuid());
    const QString name = entry && entry->pw_name ? QString::fromLocal8Bit(entry->pw_name) : QString();
    return SystemNameKey(name.isEmpty() ? MissingName : name);
}

QString ComputerKey()
{
    // The zeroed buffer and the size less one keep the name zero-terminated even when gethostname
    // cuts it.
    char buffer[256] = {};
    const QString name = gethostname(buffer, sizeof buffer - 1) == 0 ? QString::fromLocal8Bit(buffer) : QString();
    return SystemNameKey(name.isEmpty() ? MissingName : name);
}

int OpenUnshared(const QString& path, int accessFlags)
{
    if (path.isEmpty())
        return -1;
    // O_CLOEXEC keeps the descriptor from being inherited by programs started later.
    const int fd = ::open(QFile::encodeName(path).constData(), accessFlags | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // LOCK_NB makes the call fail at once when another descriptor holds a flock lock, instead of
    // waiting. Only flock locks are seen this way.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool FileInUse(const QString& path)
{
    // A directory or a missing path is not in use.
    if (!QFileInfo(path).isFile())
        return false;
    // Opened for reading and writing, so a file this process may not write also counts as in use.
    const int fd = OpenUnshared(path, O_RDWR);
    if (fd < 0)
        return true;
    ::close(fd);
    return false;
}

void ShellOpen(const QString& File, const QString& Parameters, const QString& Folder, int ShowCommand)
{
    // At least two characters must come before the colon, so a one-letter prefix such as "c:" is
    // not taken as a scheme.
    static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]+:");
    if (File.isEmpty())
        return;
    if (scheme.match(File).hasMatch() && !QFileInfo(File).isAbsolute()) {
        QDesktopServices::openUrl(QUrl(File));
        return;
    }
    // For example, Folder "/tmp/x" and File "a.pdf" give "/tmp/x/a.pdf"; with an empty Folder, a
    // relative File is later resolved against the current directory.
    const QString path = QFileInfo(File).isAbsolute() || Folder.isEmpty() ? File : QDir(Folder).filePath(File);
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}
