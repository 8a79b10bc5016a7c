#pragma once
// Where the folder routines get their answers from the system: the program's folder, the
// shell's special folders and the temporary path. Tests put a provider of their own in place.
#include <QString>

// The special folders the program asks for, by their shell numbers.
constexpr int CSIDL_PERSONAL = 5;          // documents
constexpr int CSIDL_LOCAL_APPDATA = 28;    // the user's application data
constexpr int CSIDL_COMMON_APPDATA = 35;   // application data shared by all users
constexpr int CSIDL_COMMON_DOCUMENTS = 46; // documents shared by all users

class FolderProvider {
public:
    virtual ~FolderProvider() = default;
    // Folder of the program file, ending in '/'.
    virtual QString programFolder() = 0;
    // Path of a special folder without a trailing '/', or an empty text when there is none.
    virtual QString specialFolder(int csidl) = 0;
    // The temporary folder ending in '/', or an empty text when there is none.
    virtual QString tempPath() = 0;
};

// The provider in use: the system's unless a test set another.
FolderProvider& CurrentFolderProvider();
// Puts a provider in place (nullptr brings back the system's) and returns the previous one,
// nullptr when that was the system's.
FolderProvider* SetFolderProvider(FolderProvider* provider);
