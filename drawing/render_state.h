#pragma once
// Globals that every renderer reads besides the program state's zoom: the per-element smoothing.
// The main window writes them on the user-interface thread only.

// The "Antiexp" preference: draw diagonal and curved symbols through the smoothed path.
extern bool AntialiasElements;
