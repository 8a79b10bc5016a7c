#pragma once
// Starts the program: single-instance check, application title and help file, the windows
// created once in their fixed order, and the message loop.
#include "platform/instance_guard.h"

#include <QString>
#include <memory>
#include <utility>

class QWidget;
class TAboutBox;
class TBackup;
class TExportCategoryForm;
class TExportQuickListForm;
class TForm18;
class TPluginForm;
class TSWFExportForm;
class TForm7;
class TForm6;
class TForm13;
class TSMTPExtraForm;
class TPasswordDlg;
class TInfoForm2;
class TLoadingForm;
class TData1;
class TDataModule1;
class TForm1;
class TForm10;
class TForm12;
class TForm14;
class TForm17;
class TForm19;
class TForm2;
class TForm20;
class TForm21;
class TForm23;
class TForm25;
class TForm26;
class TForm3;
class TForm8;
class TGifExportForm;
class TInfoform;
class TInterface1;
class TPrintNewForm;
class TPrintQuickForm;

// The name of the single-instance guard and of the application's title.
inline const QString ProgramMutexName = "Dadariru Marvolen 010";
inline const QString ProgramTitle = "Dadariru Marvolen 010";
inline const QString HelpFileName = "dadariru.chm";

// Shows "... is already running." and answers false when another instance holds the guard.
bool AdmitSingleInstance(const InstanceGuard& guard);

// One window or data module of the program: made with its global pointing at it, and freed
// with that global cleared.
template <typename T>
class Made {
public:
    template <typename... Args>
    explicit Made(T*& global, Args&&... args) : global_(global), owned_(std::make_unique<T>(std::forward<Args>(args)...))
    {
        global_ = owned_.get();
    }
    ~Made()
    {
        owned_.reset();
        global_ = nullptr;
    }
    Made(const Made&) = delete;
    Made& operator=(const Made&) = delete;
    T* get() const { return owned_.get(); }

private:
    T*& global_;
    std::unique_ptr<T> owned_;
};

// Every window and data module, made once in the program's fixed order (the main window
// first, so that it is the application's main window) and kept until the program ends; the
// dialogs belong to the main window. Freed in the reverse order, the main window last.
struct ProgramWindows {
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    Made<TForm1> form1;
    Made<TForm2> form2;
    Made<TForm3> form3;
    Made<TAboutBox> aboutBox;
    Made<TForm7> form7;
    Made<TForm8> form8;
    Made<TForm10> form10;
    Made<TBackup> backup;
    Made<TForm12> form12;
    Made<TForm17> form17;
    Made<TForm18> form18;
    Made<TDataModule1> dataModule1;
    Made<TForm20> form20;
    Made<TForm25> form25;
    Made<TPluginForm> pluginForm;
    Made<TData1> data1;
    Made<TInterface1> interface1;
    Made<TForm26> form26;
    Made<TForm21> form21;
    Made<TForm6> form6;
    Made<TForm13> form13;
    Made<TForm14> form14;
    Made<TForm19> form19;
    Made<TForm23> form23;
    Made<TInfoform> infoform;
    Made<TSMTPExtraForm> smtpExtraForm;
    Made<TPrintNewForm> printNewForm;
    Made<TPrintQuickForm> printQuickForm;
    Made<TExportQuickListForm> exportQuickListForm;
    Made<TExportCategoryForm> exportCategoryForm;
    Made<TPasswordDlg> passwordDlg;
    Made<TInfoForm2> infoForm2;
    Made<TGifExportForm> gifExportForm;
    Made<TLoadingForm> loadingForm;
    Made<TSWFExportForm> swfExportForm;
};

// Runs the program and returns its exit code when the message loop ends.
int RunApplication(int argc, char** argv);
