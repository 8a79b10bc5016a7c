#pragma once
// Starts the program: single-instance check, application title and help file, the windows
// created once in their fixed order, and the message loop.
#include "platform/instance_guard.h"

#include <QString>
#include <memory>

class TAboutBox;
class TData1;
class TDataModule1;
class TForm1;
class TForm17;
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
    std::unique_ptr<TAboutBox> aboutBox;
    std::unique_ptr<TForm17> form17;
    std::unique_ptr<TDataModule1> dataModule1;
    std::unique_ptr<TData1> data1;
    std::unique_ptr<TInterface1> interface1;
    std::unique_ptr<TInfoform> infoform;
};

// Runs the program and returns its exit code when the message loop ends.
int RunApplication(int argc, char** argv);
