#include "editor/application.h"

#include "data/data_module1.h"
#include "data/interface1.h"
#include "data/play_datasets.h"
#include "drawing/graphics_library_builder.h"
#include "drawing/offscreen_renderer.h"
#include "editor/main_window.h"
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

namespace {

// Every window and data module, made once in the program's fixed order (the main window
// first, so that it is the application's main window) and kept until the program ends.
struct ProgramWindows {
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm17> form17;
    std::unique_ptr<TDataModule1> dataModule1;
    std::unique_ptr<TData1> data1;
    std::unique_ptr<TInterface1> interface1;

    ProgramWindows()
    {
        form1 = std::make_unique<TForm1>();
        form17 = std::make_unique<TForm17>();
        Form17 = form17.get();
        dataModule1 = std::make_unique<TDataModule1>();
        DataModule1 = dataModule1.get();
        data1 = std::make_unique<TData1>();
        Data1 = data1.get();
        interface1 = std::make_unique<TInterface1>();
        Interface1 = interface1.get();
    }

    ~ProgramWindows()
    {
        form1.reset();
        Interface1 = nullptr;
        Data1 = nullptr;
        DataModule1 = nullptr;
        Form17 = nullptr;
    }
};

} // namespace

int RunApplication(int argc, char** argv)
{
    QApplication app(argc, argv);
    InstanceGuard guard(ProgramMutexName);
    if (!AdmitSingleInstance(guard))
        return 0;
    QApplication::setApplicationName(ProgramTitle);
    QApplication::setApplicationDisplayName(ProgramTitle);

    // The first-run set-up fills a new graphics library with the engine's own pictures.
    RegisterGraphicsLibraryBuilder();
    ProgramWindows windows;
    windows.form1->show();
    return app.exec();
}
