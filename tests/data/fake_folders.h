#pragma once
// A folder provider with fixed answers, installed while it lives, and the current folder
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

// Keeps the current folder as it was before the test: the set-up makes the program folder current.
class SavedCurrentFolder {
public:
    SavedCurrentFolder() : current_(QDir::currentPath()) {}
    ~SavedCurrentFolder() { QDir::setCurrent(current_); }
    SavedCurrentFolder(const SavedCurrentFolder&) = delete;
    SavedCurrentFolder& operator=(const SavedCurrentFolder&) = delete;

private:
    QString current_;
};
