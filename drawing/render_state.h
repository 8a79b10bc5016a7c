#pragma once
#include "data/zoom_factor.h"

// Globals that every renderer reads: the main window's zoom and the per-element smoothing.
// The main window writes them on the user-interface thread only.

// The "Antiexp" preference: draw diagonal and curved symbols through the smoothed path.
extern bool AntialiasElements;
