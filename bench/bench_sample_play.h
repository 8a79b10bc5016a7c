#pragma once
// Set-up the animation benchmarks share: the sample play loaded into fresh tables with the
// default colours, and the program's temporary folder inside the benchmark's own.
#include "data/colour_slots.h"
#include "data/folders.h"
#include "data/play_datasets.h"
#include "data/zoom_factor.h"
#include "drawing/colour_records.h"
#include "tests/animation/sample_play.h"

#include <QTemporaryDir>

inline void LoadBenchSamplePlay(const QTemporaryDir& work, PlayDatasets& data)
{
    TempDir = work.path() + "/";
    ZoomFactor = 1.0;
    for (int i = 0; i < FieldSlotCount; ++i)
        DefaultFieldColors[i].Color = DefaultSlotColors[i];
    OffenseColors = DefaultOffense;
    DefenseColors = DefaultDefense;
    BuildSamplePlay();
}
