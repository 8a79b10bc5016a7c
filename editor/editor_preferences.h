#pragma once
// The preferences the main window and its drawing editor keep in memory: read at start-up and
// read again after the preferences window has written the settings.
struct EditorPreferences {
    // A new sequence moves the players to where their runs ended.
    bool autoMovePlayers = false;
    // A drawing tool stays down after a line.
    bool keepToolDown = false;
    // Undo and redo go along a history rather than toggling one step.
    bool showUndoHistory = false;
    // The smoothing of the double-size picture export.
    int doubleSizeAntialias = 0;
    // The size in percent of a dropped symbol.
    int symbolZoom = 0;
};
