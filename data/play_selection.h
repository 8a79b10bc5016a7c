#pragma once
// Which play the program has loaded and which one the next refill of the navigation boxes
// selects. The main window keeps it up to date; the data routines, the import and the dialogs
// that make or pick a play read it and say which play is to be shown next.
#include "data/play_key.h"

struct PlaySelection {
    // The play whose sequences and parts are loaded; empty when none.
    PlayKey loaded;
    // The play the next refill of the boxes selects, when selectWanted is set.
    PlayKey wanted;
    bool selectWanted = false;
    // The last play an import stored; the command that ran the import shows it afterwards.
    PlayKey imported;
    // The loaded play changed since it was loaded; every editing handler sets it.
    bool modified = false;
    // Number of the sequence last shown.
    int shownSequence = 0;
    // While set, the category refill does not rebuild the play list from the store.
    bool skipPlayReload = false;
    // The Overview also shows animation-only sequences (the "Showall" setting).
    bool showAllSequences = false;

    // The play's sequences and parts were just loaded: it is the loaded play, unchanged.
    void loadPlay(const PlayKey& key)
    {
        loaded = key;
        modified = false;
    }
    // The next refill of the boxes selects this play.
    void wantPlay(const PlayKey& key)
    {
        wanted = key;
        selectWanted = true;
    }
    // No play counts as loaded, so that the next refill loads the one it selects.
    void forgetLoadedPlay() { loaded = PlayKey(); }
    void markModified() { modified = true; }
    // An import stored this play; the refill after the import is to select a play.
    void playImported(const PlayKey& key)
    {
        imported = key;
        selectWanted = true;
    }
    // A play is loaded: its category and its name are known.
    bool hasLoadedPlay() const { return !loaded.Category.isEmpty() && !loaded.Drillname.isEmpty(); }
};
