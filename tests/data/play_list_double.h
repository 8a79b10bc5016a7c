#pragma once
// The Play List tab as the list reader sees it.
#include "data/play_list.h"
#include "data/play_list_state.h"

class PlayListDouble : public PlayListLink {
public:
    PlayListDouble() { previous_ = SetPlayListLink(this); }
    ~PlayListDouble() override { SetPlayListLink(previous_); }
    PlayList& Rows() override { return list; }
    void ListLoaded() override { ++loaded; }
    PlayList list;
    int loaded = 0;

private:
    PlayListLink* previous_ = nullptr;
};
