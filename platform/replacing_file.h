#pragma once
// A file written beside its final name that takes the old file's place only once every byte
// of it is on disk. A failed write (disk full, file-size limit) or a failed rename into place
// (a folder standing where the file goes) raises IoError naming the file and leaves what was
// there as it was.
#include <QFileDevice>
#include <QSaveFile>
#include <QString>
#include <functional>

// Test seam: while set, the hook is called with the file's path once the new file is written
// and checked, just before it is renamed into place, so that a test can make that last step
// fail. An empty hook ends it; returns the previous one.
using BeforeRenameHook = std::function<void(const QString& path)>;
BeforeRenameHook SetBeforeRenameHook(BeforeRenameHook hook);

class ReplacingFile {
public:
    // Creates the new file beside path; IoError naming path when it cannot.
    explicit ReplacingFile(const QString& path);
    // Drops the new file unless it was committed.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // The new file, for writers that stream into a device; they check each write.
    QIODevice& device() { return file_; }
    void write(const QByteArray& bytes);
    void setPermissions(QFileDevice::Permissions permissions);
    // Writes out what is still buffered, checks it, and renames the new file over the old one.
    void commit();
    const QString& path() const { return path_; }

private:
    // Raises IoError naming the file; systemError, when not 0, is the errno that says why.
    [[noreturn]] void fail(const QString& whatFailed, int systemError = 0);

    QString path_;
    QSaveFile file_;
};
