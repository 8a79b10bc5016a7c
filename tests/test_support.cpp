#include "test_support.h"

#include <QDir>
#include <QUuid>
#include <signal.h>
#include <sys/resource.h>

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

FileSizeLimit::FileSizeLimit(long long bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    savedCurrent_ = static_cast<long long>(limit.rlim_cur);
    previousHandler_ = signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(savedCurrent_);
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, previousHandler_);
}
