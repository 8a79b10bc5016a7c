// Shared main of the test programs: gives each run private home, data, runtime and temporary
// folders, starts a headless application and runs the tests. A message box that a test did not
// script is answered with its default button, so that no test can block.
#include "platform/message_dlg.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QTemporaryDir root(QDir::tempPath() + "/dadariru-test-XXXXXX");
    if (!root.isValid()) {
        fprintf(stderr, "cannot create the test folder below %s\n", qPrintable(QDir::tempPath()));
        return 2;
    }
    const QString base = root.path();
    const struct { const char* name; const char* sub; } folders[] = {
        {"HOME", "home"}, {"XDG_DATA_HOME", "home/.local/share"}, {"XDG_CONFIG_HOME", "home/.config"},
        {"XDG_CACHE_HOME", "home/.cache"}, {"XDG_DATA_DIRS", "usr-share"}, {"XDG_RUNTIME_DIR", "runtime"},
        {"TMPDIR", "tmp"}};
    for (const auto& f : folders) {
        const QString path = base + "/" + f.sub;
        QDir().mkpath(path);
        qputenv(f.name, QFile::encodeName(path));
    }
    QFile::setPermissions(base + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    SetMessageDlgHook([](const MessageRecord& record) { return DefaultAnswer(record.buttons); });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
