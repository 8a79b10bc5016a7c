#include "data/play_list_state.h"

bool PlayListReady = false;
bool ShowListPlay = false;
bool PlayListChanged = false;
QString PlayListFile;

namespace {
PlayListLink* currentLink = nullptr;
}

PlayListLink* CurrentPlayListLink()
{
    return currentLink;
}

PlayListLink* SetPlayListLink(PlayListLink* link)
{
    PlayListLink* previous = currentLink;
    currentLink = link;
    return previous;
}
