#include "editor/application.h"

#include "data/data_module1.h"
#include "data/interface1.h"
#include "data/main_window_link.h"
#include "data/play_datasets.h"
#include "drawing/graphics_library_builder.h"
#include "drawing/offscreen_renderer.h"
#include "editor/about_box.h"
#include "editor/info_form.h"
#include "editor/main_window.h"
#include "editor/splash_form.h"
#include "platform/message_dlg.h"

#include <QApplication>
#include <memory>

bool AdmitSingleInstance(const InstanceGuard& guard)
{
    if (guard.acquired())
        return true;
    MessageDlg(ProgramMutexName + " is already running.", MsgDlgType::Information, mbOK);
    return false;
}

ProgramWindows::ProgramWindows()
{
    form1 = std::make_unique<TForm1>();
    aboutBox = std::make_unique<TAboutBox>(form1.get());
    AboutBox = aboutBox.get();
    form17 = std::make_unique<TForm17>();
    Form17 = form17.get();
    dataModule1 = std::make_unique<TDataModule1>();
    DataModule1 = dataModule1.get();
    data1 = std::make_unique<TData1>();
    Data1 = data1.get();
    interface1 = std::make_unique<TInterface1>();
    Interface1 = interface1.get();
    // The start-up frees the splash once it has been shown long enough.
    SplashForm = new TSplashForm;
    infoform = std::make_unique<TInfoform>(form1.get());
    Infoform = infoform.get();
    SetMainWindowLink(form1.get());
}

ProgramWindows::~ProgramWindows()
{
    // The dialogs are the main window's children and go before it.
    infoform.reset();
    aboutBox.reset();
    form1.reset();
    delete SplashForm;
    SplashForm = nullptr;
    Infoform = nullptr;
    AboutBox = nullptr;
    Interface1 = nullptr;
    Data1 = nullptr;
    DataModule1 = nullptr;
    Form17 = nullptr;
}

int RunApplication(int argc, char** argv)
{
    QApplication app(argc, argv);
    InstanceGuard guard(ProgramMutexName);
    if (!AdmitSingleInstance(guard))
        return 0;
    // The title bars show each window's own caption; the program's title names the program.
    QApplication::setApplicationName(ProgramTitle);

    // The first-run set-up fills a new graphics library with the engine's own pictures.
    RegisterGraphicsLibraryBuilder();
    ProgramWindows windows;
    windows.form1->show();
    return app.exec();
}
