#pragma once
// The sample play of the drawing benchmarks: one sequence on a coloured field with a tinted
// and a solid zone, eight players, a ball and pass, run, dribble and shot lines, drawn with
// the default colours.
#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/colour_slots.h"
#include "data/program_state.h"

namespace bench {

inline void SamplePart(const QString& type, int graphicnr, int x1, int y1, int x2, int y2, int rotation = 0,
                       int color = 0, int transparent = 0, const QString& extra4 = QString())
{
    AddPart(1, graphicnr, type, x1, y1, x2, y2, 0, rotation, 1, color, -1, 0, 0, transparent, "", "Arial", "1",
            extra4);
}

// Adds sequence 1 of the sample play to the loaded tables (Datasets()) and sets the default colours.
inline void AddSampleSequence()
{
    State().colours.defaultField[0].Color = 0x438B13;
    State().colours.defaultField[1].Color = 0x318EB0;
    State().colours.offense = Colors{true, 0xD0FFF8, "0"};
    State().colours.defense = Colors{true, 0x80EAA0, "1"};
    AddSequence(1, 1, false);
    SamplePart("Court", 3, 0, 0, 0, 0);
    SamplePart("ellipse", 0, 60, 300, 150, 360, 0, 0x80B2B2, 1);
    SamplePart("poly", 0, 230, 150, 300, 150, 0, 0, 0, "12632256");
    SamplePart("poly", 0, 300, 150, 300, 200, 0, 0, 0, "12632256");
    SamplePart("ppoly", 0, 300, 200, 230, 150, 0, 0, 0, "12632256");
    for (int i = 1; i <= 5; ++i)
        SamplePart("Circle", i, 40 + 55 * i, 200 + (i % 2) * 60, 0, 100);
    SamplePart("Triangle", 1, 120, 150, 0, 100);
    SamplePart("Triangle", 2, 230, 120, 0, 100);
    SamplePart("Triangle", 3, 300, 300, 0, 100);
    SamplePart("pass", 0, 106, 271, 160, 220);
    SamplePart("ppass", 0, 160, 220, 216, 271);
    SamplePart("loop", 0, 150, 212, 120, 140, 1, 0x0000C0);
    SamplePart("ploop", 0, 120, 140, 250, 100, 1, 0x0000C0);
    SamplePart("pdribbel", 0, 260, 212, 320, 150);
    SamplePart("shot", 0, 280, 260, 230, 330);
    SamplePart("pshot", 0, 230, 330, 190, 380);
    SamplePart("Ball", 1, 265, 250, 0, 100);
}

}  // namespace bench
