#include "data/folder_provider.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>
#include <utility>

namespace {

// The system's answers. Local application data is the XDG data folder and documents the XDG
// documents folder; there are no folders shared by all users, because per-user values and
// plays must not lie where other users can write. The temporary folder is a private one made
// for this run (mode 0700), so that nobody else can plant the fixed scratch-file names; it is
// removed when the program ends.
class SystemFolderProvider : public FolderProvider {
public:
    QString programFolder() override
    {
        QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                   : QFileInfo(QFileInfo("/proc/self/exe").symLinkTarget()).absolutePath();
        return dir.isEmpty() ? QString() : withSlash(dir);
    }

    QString specialFolder(int csidl) override
    {
        switch (csidl) {
        case CSIDL_LOCAL_APPDATA: return madeDataHome();
        case CSIDL_PERSONAL: return documentsOrHome();
        default: return QString();
        }
    }

    QString tempPath() override
    {
        if (!temp_) {
            temp_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/dadariru-XXXXXX");
            temp_->setAutoRemove(true);
        }
        return temp_->isValid() ? withSlash(temp_->path()) : QString();
    }

private:
    // The user's data folder; a fresh account may not have it yet, and it is where the data
    // belong, so it is made (for its owner only, as other programs make it) rather than passed
    // over for the program folder.
    static QString madeDataHome()
    {
        const QString dir = withoutSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
        if (dir.isEmpty() || QFileInfo(dir).isDir())
            return dir;
        if (QDir().mkpath(dir))
            QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return dir;
    }

    // The documents folder; a home without one (a server account, a fresh login) gives the home
    // folder, so that nothing starts in or falls back to the current folder.
    static QString documentsOrHome()
    {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return withoutSlash(!documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath());
    }

    static QString withSlash(const QString& dir) { return dir.endsWith('/') ? dir : dir + '/'; }
    static QString withoutSlash(QString dir)
    {
        while (dir.size() > 1 && dir.endsWith('/'))
            dir.chop(1);
        return dir;
    }

    std::unique_ptr<QTemporaryDir> temp_;
};

SystemFolderProvider& systemProvider()
{
    static SystemFolderProvider provider;
    return provider;
}

FolderProvider* replacement = nullptr;

} // namespace

FolderProvider& CurrentFolderProvider()
{
    return replacement ? *replacement : systemProvider();
}

FolderProvider* SetFolderProvider(FolderProvider* provider)
{
    return std::exchange(replacement, provider);
}
