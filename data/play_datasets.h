#pragma once
// The program's in-memory tables (plays, sequences, parts, graphics, settings, per-user
// values, undo journal, Flash export objects), held by the single data module Data1.
#include "platform/dataset.h"

// The eight tables, open and empty once the module is made. Find a row to change by key on
// the table itself (Locate, texts without regard to case); read rows through a reading copy
// (CloneCursor) with a filter, so that the table's current row stays where it is.
class TData1 {
public:
    TData1();
    TData1(const TData1&) = delete;
    TData1& operator=(const TData1&) = delete;

    TClientDataSet PlayDataSet1;     // one row per play; key Playtype;Category;Drillname
    TClientDataSet SequenceDataSet1; // sequences of the loaded play, by Sequence
    TClientDataSet PartsDataSet1;    // parts of the loaded play's drawings
    TClientDataSet GraphDataSet1;    // graphics library, unique by Graphicnr;Type
    TClientDataSet ParamDataSet1;    // settings store, unique by Type;Htext
    TClientDataSet ControlDataSet1;  // per-user, per-computer store
    TClientDataSet UndoDataSet1;     // undo and redo journal of this run
    TClientDataSet SWFDataSet1;      // objects of one Flash export; copies read it in key order
};

// The single instance, made at start-up by the program entry and kept until the end.
extern TData1* Data1;

// The key orders named by the tables' conventions.
inline const QString PlayKeyOrder = QStringLiteral("Playtype;Category;Drillname");
inline const QString PartKeyOrder = QStringLiteral("Drawingnr;Partnr");

// Selection state of a part (field Selected of PartsDataSet1).
namespace PartSelection {
constexpr int None = 0;          // not selected, no handles on screen
constexpr int Selected = 1;      // selected, its handles are drawn
constexpr int Pending = 2;       // selected, its handles are not drawn yet
constexpr int Deselected = 3;    // deselected, its handles are still on screen
}
