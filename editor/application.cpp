#include "editor/application.h"

#include "editor/main_window.h"
#include "platform/instance_guard.h"
#include "platform/message_dlg.h"

#include <QApplication>

int RunApplication(int argc, char** argv)
{
    QApplication app(argc, argv);
    InstanceGuard guard(ProgramMutexName);
    if (!guard.acquired()) {
        MessageDlg(ProgramMutexName + " is already running.", MsgDlgType::Information, mbOK);
        return 0;
    }
    QApplication::setApplicationName(ProgramTitle);
    QApplication::setApplicationDisplayName(ProgramTitle);

    TForm1 mainWindow;
    mainWindow.show();
    return app.exec();
}
