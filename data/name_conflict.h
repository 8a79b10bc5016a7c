#pragma once
// What the import and its name-conflict dialog exchange about a play whose key the collection
// already holds: the key goes in; the answer and, for a new name, the new name come back.
#include "data/play_key.h"

struct NameConflict {
    // The conflicting key; a new name comes back in its Drillname.
    PlayKey key;
    // "CANCEL", "SKIP", "SKIPALL", "REPLACE", "REPLACEALL", or empty for a new name. An "all"
    // answer stands for the rest of the import.
    QString answer;
};
