#pragma once
// Which play the program has loaded and which one the next refill of the navigation boxes must
// show, plus the values the import exchanges with its name-conflict dialog. The main window owns
// this state; the data routines, the import and the dialogs read and set it.
#include <QString>

// The play whose sequences and parts are loaded; empty when none.
extern QString CurrentPlaytype;
extern QString CurrentCategory;
extern QString CurrentDrillname;

// The play the next refill of the boxes selects, when SelectWantedPlay is set.
extern QString WantedPlaytype;
extern QString WantedCategory;
extern QString WantedDrillname;
extern bool SelectWantedPlay;

// The loaded play changed since it was loaded; every editing handler sets it.
extern bool PlayModified;
// Number of the sequence last shown.
extern int CurrentSequence;
// While set, the category refill does not rebuild the play list from the store.
extern bool SkipPlayReload;
// The Overview also shows animation-only sequences (the "Showall" setting).
extern bool ShowAllSequences;

// The import's name-conflict dialog: the conflicting key in, the new name and the answer out.
// ConflictAnswer is "CANCEL", "SKIP", "SKIPALL", "REPLACE", "REPLACEALL" or empty.
extern QString DialogPlaytype;
extern QString DialogCategory;
extern QString DialogDrillname;
extern QString ConflictAnswer;
