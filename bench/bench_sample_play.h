#pragma once
// Set-up the animation benchmarks share: the sample play loaded into fresh tables with the
// default colours, and the program's temporary folder inside the benchmark's own.
#include "data/colour_slots.h"
#include "data/folders.h"
#include "data/play_datasets.h"
#include "data/program_state.h"
#include "drawing/colour_records.h"
#include "tests/animation/sample_play.h"

#include <QTemporaryDir>

inline void LoadBenchSamplePlay(const QTemporaryDir& work, PlayDatasets& data)
{
    State().folders.temp = work.path() + "/";
    State().zoomFactor = 1.0;
    for (int i = 0; i < FieldSlotCount; ++i)
        State().colours.defaultField[i].Color = DefaultSlotColors[i];
    State().colours.offense = DefaultOffense;
    State().colours.defense = DefaultDefense;
    BuildSamplePlay();
}
