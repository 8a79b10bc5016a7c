#pragma once
// The folders the program keeps its files in: the start-up works them out once (see
// data/folders.h) and everything else reads them. Each ends with '/', or is empty before the
// start-up has filled it.
#include <QString>

struct ProgramFolders {
    QString program;     // the folder of the program file and its court packs
    QString temp;        // scratch files of exports, printing and mail
    QString documents;   // where save dialogs start
    QString graphicFile; // holds the graphics library file
    QString playRoot;    // holds the play store ("data/") and the last play list
    QString paramFile;   // holds the settings file
    QString controlFile; // holds the per-user store
};
