#include "editor/application.h"

#include "editor/main_window.h"
#include "platform/message_dlg.h"

#include <QApplication>

bool AdmitSingleInstance(const InstanceGuard& guard)
{
    if (guard.acquired())
        return true;
    MessageDlg(ProgramMutexName + " is already running.", MsgDlgType::Information, mbOK);
    return false;
}

int RunApplication(int argc, char** argv)
{
    QApplication app(argc, argv);
    InstanceGuard guard(ProgramMutexName);
    if (!AdmitSingleInstance(guard))
        return 0;
    QApplication::setApplicationName(ProgramTitle);
    QApplication::setApplicationDisplayName(ProgramTitle);

    TForm1 mainWindow;
    mainWindow.show();
    return app.exec();
}
