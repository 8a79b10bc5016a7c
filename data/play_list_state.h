#pragma once
// State of the play list shared by the main window, its Play List tab and the import.
#include <QString>

// Set at the end of the main window's first activation.
extern bool PlayListReady;
// Set while the Play List tab shows and when a play list file was just read.
extern bool ShowListPlay;
// The list differs from its file.
extern bool PlayListChanged;
// The file the list was last read from or saved to.
extern QString PlayListFile;
