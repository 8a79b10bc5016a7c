#pragma once
// Starts the program: single-instance check, application title and help file, the windows
// created once in their fixed order, and the message loop.
#include "platform/instance_guard.h"

#include <QString>
#include <memory>

class TAboutBox;
class TSWFExportForm;
class TPluginForm;
class TExportCategoryForm;
class TExportQuickListForm;
class TForm18;
class TBackup;
class TForm13;
class TForm6;
class TForm7;
class TInfoForm2;
class TLoadingForm;
class TPasswordDlg;
class TSMTPExtraForm;
class TData1;
class TDataModule1;
class TForm1;
class TForm12;
class TForm14;
class TForm19;
class TForm2;
class TForm21;
class TForm23;
class TForm25;
class TForm26;
class TForm8;
class TForm20;
class TForm3;
class TPrintNewForm;
class TPrintQuickForm;
class TForm17;
class TGifExportForm;
class TInfoform;
class TInterface1;

// The name of the single-instance guard and of the application's title.
inline const QString ProgramMutexName = "Dadariru Marvolen 010";
inline const QString ProgramTitle = "Dadariru Marvolen 010";
inline const QString HelpFileName = "dadariru.chm";

// Shows "... is already running." and answers false when another instance holds the guard.
bool AdmitSingleInstance(const InstanceGuard& guard);

// Every window and data module, made once in the program's fixed order (the main window
// first, so that it is the application's main window) and kept until the program ends; each
// is also reachable through its global (Form1, Data1, ...).
struct ProgramWindows {
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TAboutBox> aboutBox;
    std::unique_ptr<TForm7> form7;
    std::unique_ptr<TForm8> form8;
    std::unique_ptr<TBackup> backup;
    std::unique_ptr<TForm12> form12;
    std::unique_ptr<TForm17> form17;
    std::unique_ptr<TForm18> form18;
    std::unique_ptr<TDataModule1> dataModule1;
    std::unique_ptr<TForm20> form20;
    std::unique_ptr<TForm25> form25;
    std::unique_ptr<TPluginForm> pluginForm;
    std::unique_ptr<TData1> data1;
    std::unique_ptr<TInterface1> interface1;
    std::unique_ptr<TForm26> form26;
    std::unique_ptr<TForm21> form21;
    std::unique_ptr<TForm6> form6;
    std::unique_ptr<TForm13> form13;
    std::unique_ptr<TForm14> form14;
    std::unique_ptr<TForm19> form19;
    std::unique_ptr<TForm23> form23;
    std::unique_ptr<TInfoform> infoform;
    std::unique_ptr<TPrintNewForm> printNewForm;
    std::unique_ptr<TPrintQuickForm> printQuickForm;
    std::unique_ptr<TSMTPExtraForm> smtpExtraForm;
    std::unique_ptr<TPasswordDlg> passwordDlg;
    std::unique_ptr<TInfoForm2> infoForm2;
    std::unique_ptr<TExportQuickListForm> exportQuickListForm;
    std::unique_ptr<TExportCategoryForm> exportCategoryForm;
    std::unique_ptr<TGifExportForm> gifExportForm;
    std::unique_ptr<TLoadingForm> loadingForm;
    std::unique_ptr<TSWFExportForm> swfExportForm;
};

// Runs the program and returns its exit code when the message loop ends.
int RunApplication(int argc, char** argv);
