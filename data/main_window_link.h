#pragma once
// What the data routines ask of the main window: the picture that texts are measured on, the
// play list grid and the refill of the navigation boxes. The main window installs itself;
// tests install a double.
#include <QString>

class Canvas;

class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;
    // The Overview picture's canvas, on which text blocks are measured.
    virtual Canvas& OverviewCanvas() = 0;
    // Removes every row of the play from the play list grid.
    virtual void RemoveFromQuickList(const QString& Playtype, const QString& Category, const QString& Drillname) = 0;
    // Clears the request to select the wanted play at the next refill of the boxes.
    virtual void ClearSelectWantedPlay() = 0;
    // Rebuilds the play list and refills the play type, category and name boxes.
    virtual void typebox() = 0;
};

// The link in use, nullptr while no main window is there.
MainWindowLink* CurrentMainWindowLink();
// Installs a link (nullptr removes it) and returns the previous one.
MainWindowLink* SetMainWindowLink(MainWindowLink* link);
