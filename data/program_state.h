#pragma once
// The state of the whole program that is not a window's own: made once by the start-up (and by
// each test that needs it, so that every case starts from a fresh one) and reached through
// State() by code that is not handed it. Each concern keeps its part in a member of its own type.
#include "data/play_list_state.h"
#include "data/play_selection.h"
#include "data/colour_slots.h"
#include "data/field_colour_choice.h"
#include "data/first_run_findings.h"
#include "data/program_folders.h"
#include "data/rendering_preferences.h"
#include "platform/live_instance.h"

class ProgramState : public LiveInstance<ProgramState> {
public:
    PlaySelection selection;
    PlayListState playList;
    ProgramFolders folders;
    ColourSlots colours;
    FieldColourChoice fieldColours;
    FirstRunFindings firstRun;
    RenderingPreferences rendering;
    // The main window's zoom of the drawing: part coordinates are handed in and out multiplied
    // by it. 1.0 whenever the main window is active.
    double zoomFactor = 1.0;
};

// The live program state; a ProgramError when there is none.
ProgramState& State();
