#pragma once
// Storing the play loaded in the main window before a command works on stored plays.

// Stores the loaded play of the program's play selection in its play data file; nothing to do
// when no play is loaded. A failure is shown and gives false: the play then stays loaded, so
// that nothing of it is lost.
bool StoreLoadedPlay();
