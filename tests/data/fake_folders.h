#pragma once
// A folder provider with fixed answers, installed while it lives, and the folder globals
// saved and restored around a test.
#include "data/folders.h"

#include <QDir>
#include <QHash>
#include <QString>

class FakeFolders : public FolderProvider {
public:
    FakeFolders() { previous_ = SetFolderProvider(this); }
    ~FakeFolders() override { SetFolderProvider(previous_); }
    FakeFolders(const FakeFolders&) = delete;
    FakeFolders& operator=(const FakeFolders&) = delete;

    QString program;           // ends in '/'
    QHash<int, QString> shell; // CSIDL -> folder without '/'
    QString temp;              // ends in '/'

    QString programFolder() override { return program; }
    QString specialFolder(int csidl) override { return shell.value(csidl); }
    QString tempPath() override { return temp; }

private:
    FolderProvider* previous_ = nullptr;
};

// Keeps the folder globals of the program as they were before the test.
class SavedFolderGlobals {
public:
    SavedFolderGlobals()
        : saved_{ProgramFolder, TempDir, DocumentsDir, GraphicFileDir, PlayRootDir, ParamFileDir, ControlFileDir},
          current_(QDir::currentPath()) {}
    ~SavedFolderGlobals()
    {
        ProgramFolder = saved_[0];
        TempDir = saved_[1];
        DocumentsDir = saved_[2];
        GraphicFileDir = saved_[3];
        PlayRootDir = saved_[4];
        ParamFileDir = saved_[5];
        ControlFileDir = saved_[6];
        QDir::setCurrent(current_);
    }

private:
    QString saved_[7];
    QString current_;
};
