#include "test_support.h"

#include <QDir>
#include <QTest>
#include <QUuid>
#include <csignal>

ScriptedMessages::ScriptedMessages(std::deque<int> answers) : answers_(std::move(answers))
{
    previous_ = SetMessageDlgHook([this](const MessageRecord& record) {
        shown_.append(record);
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
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    limited.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
}
