#pragma once
// What the program asks of the system: the default mail client and PDF reader, the user and
// computer keys of the per-user store, whether a file is in use, and opening a file or
// address with the desktop's associated program.
#include <QString>
#include <QStringList>
#include <functional>

// Runs a query program with an argument list (never through a shell) and gives its standard
// output, trimmed; an empty text when it cannot be run, fails or takes too long.
QString RunSystemQuery(const QString& program, const QStringList& arguments);
// Test seam: while a runner is set, RunSystemQuery asks it instead of starting a program.
// Sets the runner (an empty one restores the real one) and returns the previous one.
using SystemQueryRunner = std::function<QString(const QString& program, const QStringList& arguments)>;
SystemQueryRunner SetSystemQueryRunner(SystemQueryRunner runner);

// The desktop's handler of mailto addresses ("thunderbird.desktop"), empty when none is set.
QString DefaultMailClientName();
// True when a default mail client is set that takes messages handed to it by the desktop; no
// client library is involved on this system.
bool MailClientWithoutMapiDll();
// True when the default mail client's name contains "outlook" but not "express".
bool OutlookIsMailClient();
// True when the desktop has a default program for PDF files.
bool AcrobatInstalled();

// Key of a user or computer name: upper case, only 0-9 and A-Z kept, "X" when nothing is
// left, at most 255 characters.
QString SystemNameKey(const QString& name);
// Keys of the login name and of the computer name.
QString UserKey();
QString ComputerKey();

// Opens an existing file for the access flags (O_RDONLY, O_WRONLY | O_APPEND, O_RDWR) with an
// exclusive lock that nobody else holds; the descriptor, or -1 when the file is missing, the
// open fails or another holder has it locked. The caller closes it.
int OpenUnshared(const QString& path, int accessFlags);
// False when the file does not exist; true when it exists but cannot be opened for reading
// and writing with nobody else holding it.
bool FileInUse(const QString& path);

// Asks the desktop to open the file (or an address with a scheme such as https: or mailto:)
// with its associated program. A relative file name is taken inside Folder. The program is
// handed the address, never a command line; Parameters and ShowCommand have no counterpart
// on this system.
void ShellOpen(const QString& File, const QString& Parameters, const QString& Folder, int ShowCommand);
