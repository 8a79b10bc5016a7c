#pragma once
// Plays built in code for the animation tests and benchmark: sequences with a field, players,
// balls and lines, added to the loaded play of the live tables.
#include "data/part_rows.h"
#include "data/part_types.h"
#include "data/play_access.h"
#include "data/play_datasets.h"

// Sequence k drawn in drawing k, with a plain field of the court type (colours 0: default).
inline void AddPlainSequence(int k, bool animationOnly = false, int courtType = 13)
{
    AddSequence(k, k, animationOnly);
    AddPart(k, courtType, "Court", 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, "", "", "", "");
}

inline void AddSymbol(int k, const QString& type, int graphicnr, int x, int y, const QString& label = QString(),
                      int color = 0xFFFFFF)
{
    AddPart(k, graphicnr, type, x, y, 0, 100, 0, 0, 0, color, 0, 0, DefaultLevelOfType(type), 0, label, "", "", "");
}

inline void AddBall(int k, int x, int y)
{
    AddSymbol(k, "ball", 0, x, y);
}

// A one-segment line of the type from (x1, y1) to (x2, y2).
inline void AddLine(int k, const QString& type, int x1, int y1, int x2, int y2)
{
    AddPart(k, 0, type, x1, y1, x2, y2, 2, 0, 1, 0, 0, 0, LineLevel, 0, "", "", "", "");
}

// Gives sequence k its explanation (rich text).
inline void SetSequenceText(int k, const QString& rtf)
{
    ClientDataSet& sequences = Datasets().sequenceTable;
    if (!sequences.Locate("Sequence", {k}))
        return;
    sequences.Edit();
    sequences.FieldByName("Text").setAsString(rtf);
    sequences.Post();
}

// A play of six sequences on a coloured field: two players run, the ball is passed from one to
// the other and back, a defender follows, and sequence 4 is an in-between step.
inline void BuildSamplePlay()
{
    struct Spot { int x, y; };
    const Spot runner[] = {{90, 330}, {120, 260}, {160, 200}, {200, 160}, {240, 140}, {250, 110}};
    const Spot receiver[] = {{280, 330}, {260, 250}, {230, 190}, {200, 230}, {170, 250}, {150, 220}};
    const Spot defender[] = {{110, 280}, {130, 230}, {170, 180}, {210, 150}, {235, 125}, {245, 100}};
    for (int k = 1; k <= 6; ++k) {
        AddPlainSequence(k, k == 4, 3);
        const Spot r = runner[k - 1], c = receiver[k - 1], d = defender[k - 1];
        AddSymbol(k, "Circle", 1, r.x, r.y, "1");
        AddSymbol(k, "Circle", 2, c.x, c.y, "2", 0x00C0FF);
        AddSymbol(k, "Triangle", 1, d.x, d.y, "1", 0x4040FF);
        const Spot holder = (k >= 3 && k < 5) ? c : r;
        AddBall(k, holder.x + 8, holder.y - 8);
        if (k < 6)
            AddLine(k, "ploop", r.x, r.y, runner[k].x, runner[k].y);
        if (k == 2)
            AddLine(k, "ppass", r.x, r.y, receiver[2].x, receiver[2].y);
    }
}
