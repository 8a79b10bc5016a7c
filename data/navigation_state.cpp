/*
 * Defines the navigation globals declared in its header, with their start values: empty texts,
 * every flag off and sequence 0.
 */
#include "data/navigation_state.h"

QString CurrentPlaytype;
QString CurrentCategory;
QString CurrentDrillname;

QString WantedPlaytype;
QString WantedCategory;
QString WantedDrillname;
// The wanted play texts are ignored until this is set.
bool SelectWantedPlay = false;

bool PlayModified = false;
// 0 until a sequence has been shown.
int CurrentSequence = 0;
bool SkipPlayReload = false;
bool ShowAllSequences = false;

QString DialogPlaytype;
QString DialogCategory;
QString DialogDrillname;
QString ConflictAnswer;
