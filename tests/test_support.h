#pragma once
// Shared helpers of the test programs.
#include "platform/message_dlg.h"
#include "platform/replacing_file.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <sys/resource.h>

// Replaces every message box while it lives: records each text and answers from a script,
// or with the box's default button once the script is used up.
class ScriptedMessages {
public:
    explicit ScriptedMessages(std::deque<int> answers = {});
    ~ScriptedMessages();
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    const QList<MessageRecord>& shown() const { return shown_; }
    QStringList texts() const;
    void answerNext(int answer) { answers_.push_back(answer); }

private:
    std::deque<int> answers_;
    QList<MessageRecord> shown_;
    MessageDlgHook previous_;
};

// How long a test waits for the program's own progress (a window laid out, a timer's work
// done, an event from the X server handled) before it calls it missing. Only a failing test
// waits this long, so it is generous: a machine whose every core is busy still makes it.
constexpr int ProgressWaitMs = 30000;
// Handles events until the condition holds; false when it still does not after ms.
bool WaitUntil(const std::function<bool()>& condition, int ms = ProgressWaitMs);

// The private folder that this test program's HOME points at.
QString TestHomeDir();
// A fresh empty folder below the test program's private temporary folder.
QString MakeTestDir(const QString& name);
// Path of a file in tests/fixtures.
QString FixturePath(const QString& name);

// While it lives, no file may grow beyond the given size: writes past it fail as on a full
// disk (the signal the kernel would send is ignored). Output of the test itself goes to
// pipes or terminals, which the limit does not touch.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

// While it lives, a folder holding one file comes to stand where the given file goes, just as
// a replacing write is about to rename the finished file there: the rename then fails for
// every user, root included, after every byte was written.
class FolderInTheWay {
public:
    explicit FolderInTheWay(const QString& path);
    ~FolderInTheWay();
    FolderInTheWay(const FolderInTheWay&) = delete;
    FolderInTheWay& operator=(const FolderInTheWay&) = delete;

    // True once a write reached the rename of the file and the folder was put there.
    bool appeared() const { return appeared_; }
    // True while the folder holds its one file, with the bytes it was given, and nothing else.
    bool untouched() const;

private:
    QString path_;
    bool appeared_ = false;
    BeforeRenameHook previous_;
};
