/*
 * Holds the play list flags shared across the program, each starting false, and the last list file
 * name.
 */
#include "data/play_list_state.h"

bool PlayListReady = false;
bool ShowListPlay = false;
bool PlayListChanged = false;
QString PlayListFile;
