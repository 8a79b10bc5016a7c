#pragma once
// The state of the play list that the main window, its Play List tab and the import share.
#include <QString>

struct PlayListState {
    // Set at the end of the main window's first activation.
    bool ready = false;
    // Set while the Play List tab shows and when a play list file was just read.
    bool showPlay = false;
    // The list differs from its file.
    bool changed = false;
    // The file the list was last read from or saved to.
    QString file;
};
