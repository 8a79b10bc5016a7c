/*
 * Implements the shared test helpers: a message-box hook that records each box and answers from a
 * queue, event waiting, private folder paths, a file-size limit and a rename hook that plants a
 * folder. Each guard class installs a process-wide hook or limit in its constructor and puts back
 * the one it replaced in its destructor. Nested guards therefore have to end in reverse order of
 * creation.
 */
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QUuid>
#include <csignal>

ScriptedMessages::ScriptedMessages(std::deque<int> answers) : answers_(std::move(answers))
{
    // The hook captures this, so it must not outlive the object; the destructor puts previous_
    // back.
    previous_ = SetMessageDlgHook([this](const MessageRecord& record) {
        shown_.append(record);
        // Once the queue is used up, every further box gets its default button.
        if (answers_.empty())
            return DefaultAnswer(record.buttons);
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    });
}

ScriptedMessages::~ScriptedMessages()
{
    SetMessageDlgHook(previous_);
}

QStringList ScriptedMessages::texts() const
{
    QStringList out;
    for (const MessageRecord& r : shown_)
        out.append(r.text);
    return out;
}

bool WaitUntil(const std::function<bool()>& condition, int ms)
{
    return QTest::qWaitFor(condition, ms);
}

QString TestHomeDir()
{
    return qEnvironmentVariable("HOME");
}

QString MakeTestDir(const QString& name)
{
    // An eight-character random suffix gives each call a new folder, even when a test loops with
    // the same name.
    const QString path = QDir(qEnvironmentVariable("TMPDIR")).filePath(name + "-" + QUuid::createUuid().toString(QUuid::Id128).left(8));
    QDir().mkpath(path);
    return path;
}

QString FixturePath(const QString& name)
{
    return QDir(TEST_FIXTURES_DIR).filePath(name);
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    // The old limits are kept for the destructor. SIGXFSZ is ignored so that a write past the
    // limit fails with an error instead of ending the process.
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    // Only the soft limit changes; the hard limit stays as it was.
    limited.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
}

namespace {

const QString HeldFileName = QStringLiteral("notes.txt");
const QByteArray HeldBytes = "notes kept in the folder";

} // namespace

FolderInTheWay::FolderInTheWay(const QString& path) : path_(QFileInfo(path).absoluteFilePath())
{
    // The hook sees every rename but acts only on path_. appeared_ is set only when the whole held
    // file was written.
    previous_ = SetBeforeRenameHook([this](const QString& renamed) {
        if (QFileInfo(renamed).absoluteFilePath() != path_)
            return;
        QDir().mkpath(path_);
        QFile held(QDir(path_).filePath(HeldFileName));
        if (held.open(QIODevice::WriteOnly) && held.write(HeldBytes) == HeldBytes.size())
            appeared_ = true;
    });
}

FolderInTheWay::~FolderInTheWay()
{
    SetBeforeRenameHook(std::move(previous_));
}

bool FolderInTheWay::untouched() const
{
    const QDir folder(path_);
    QFile held(folder.filePath(HeldFileName));
    // The check is untouched only when the folder exists, lists exactly the held file (hidden and
    // system entries included) and that file has the original bytes.
    return QFileInfo(path_).isDir()
           && folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                  == QStringList{HeldFileName}
           && held.open(QIODevice::ReadOnly) && held.readAll() == HeldBytes;
}
