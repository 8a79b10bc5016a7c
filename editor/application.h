#pragma once
// Starts the program: single-instance check, application title and help file, the windows
// created once in their fixed order, and the message loop.
#include "platform/instance_guard.h"

#include <QString>

// The name of the single-instance guard and of the application's title.
inline const QString ProgramMutexName = "Dadariru Marvolen 010";
inline const QString ProgramTitle = "Dadariru Marvolen 010";
inline const QString HelpFileName = "dadariru.chm";

// Shows "... is already running." and answers false when another instance holds the guard.
bool AdmitSingleInstance(const InstanceGuard& guard);

// Runs the program and returns its exit code when the message loop ends.
int RunApplication(int argc, char** argv);
