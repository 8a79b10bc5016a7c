#include "platform/replacing_file.h"

#include "platform/errors.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

BeforeRenameHook& beforeRenameHook()
{
    static BeforeRenameHook hook;
    return hook;
}

} // namespace

BeforeRenameHook SetBeforeRenameHook(BeforeRenameHook hook)
{
    return std::exchange(beforeRenameHook(), std::move(hook));
}

ReplacingFile::ReplacingFile(const QString& path) : path_(path), file_(path)
{
    if (!file_.open(QIODevice::WriteOnly))
        throw IoError(path_, "Cannot create the file (" + file_.errorString() + ")");
}

ReplacingFile::~ReplacingFile()
{
    if (file_.isOpen())
        file_.cancelWriting();
}

void ReplacingFile::write(const QByteArray& bytes)
{
    if (file_.write(bytes) != bytes.size())
        fail("Cannot write the file");
}

void ReplacingFile::setPermissions(QFileDevice::Permissions permissions)
{
    if (!file_.setPermissions(permissions))
        fail("Cannot set the permissions of the file");
}

void ReplacingFile::commit()
{
    // QSaveFile::commit() loses the failure of the last buffered write: a file that did not
    // fit would take the old one's place cut short. So the buffer is written out and checked
    // here first.
    errno = 0;
    if (!file_.flush() || file_.error() != QFileDevice::NoError)
        fail("Cannot write the file", errno);
    if (beforeRenameHook())
        beforeRenameHook()(path_);
    if (!file_.commit())
        throw IoError(path_, "Cannot write the file (" + file_.errorString() + ")");
}

void ReplacingFile::fail(const QString& whatFailed, int systemError)
{
    // A failed flush leaves QSaveFile saying "Unknown error"; the system's own reason (disk
    // full, file too large) is what the coach needs to read.
    const QString reason = systemError != 0 ? QString::fromLocal8Bit(std::strerror(systemError)) : file_.errorString();
    file_.cancelWriting();
    throw IoError(path_, whatFailed + " (" + reason + ")");
}
