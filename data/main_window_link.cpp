/*
 * Holds the installed main-window link in one file-local pointer. Installing a link only swaps the
 * pointer; the link is never owned or deleted here.
 */
#include "data/main_window_link.h"

namespace {
MainWindowLink* installedLink = nullptr;
}

MainWindowLink* CurrentMainWindowLink()
{
    return installedLink;
}

MainWindowLink* SetMainWindowLink(MainWindowLink* link)
{
    MainWindowLink* previous = installedLink;
    installedLink = link;
    // The previous link is handed back and not deleted, so the caller can put it back later.
    return previous;
}
