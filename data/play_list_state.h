#pragma once
// State of the play list shared by the main window, its Play List tab and the import, and the
// link through which the import's list reader reaches the tab.
#include <QString>

class PlayList;

// Set at the end of the main window's first activation.
extern bool PlayListReady;
// Set while the Play List tab shows and when a play list file was just read.
extern bool ShowListPlay;
// The list differs from its file.
extern bool PlayListChanged;
// The file the list was last read from or saved to.
extern QString PlayListFile;

// What the list reader asks of the Play List tab.
class PlayListLink {
public:
    virtual ~PlayListLink() = default;
    virtual PlayList& Rows() = 0;
    // The rows or title changed from outside: show them and open the selected row's play.
    virtual void ListLoaded() = 0;
};

// The link in use, nullptr while no Play List tab is there.
PlayListLink* CurrentPlayListLink();
// Installs a link (nullptr removes it) and returns the previous one.
PlayListLink* SetPlayListLink(PlayListLink* link);
