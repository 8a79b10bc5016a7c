#pragma once
// The program's in-memory tables (plays, sequences, parts, graphics, settings, per-user
// values, undo journal, Flash export objects), made once with the program state.
#include "platform/dataset.h"
#include "platform/live_instance.h"

// The eight tables, open and empty once the module is made. Find a row to change by key on
// the table itself (Locate, texts without regard to case); read rows through a reading copy
// (CloneCursor) with a filter, so that the table's current row stays where it is.
class PlayDatasets : public LiveInstance<PlayDatasets> {
public:
    PlayDatasets();
    PlayDatasets(const PlayDatasets&) = delete;
    PlayDatasets& operator=(const PlayDatasets&) = delete;

    ClientDataSet playTable;     // one row per play; key Playtype;Category;Drillname
    ClientDataSet sequenceTable; // sequences of the loaded play, by Sequence
    ClientDataSet partTable;    // parts of the loaded play's drawings
    ClientDataSet graphicTable;    // graphics library, unique by Graphicnr;Type
    ClientDataSet settingTable;    // settings store, unique by Type;Htext
    ClientDataSet userValueTable;  // per-user, per-computer store
    ClientDataSet undoTable;     // undo and redo journal of this run
    ClientDataSet swfObjectTable;      // objects of one Flash export; copies read it in key order
};

// The live tables (see LiveInstance); a ProgramError when none were made.
PlayDatasets& Datasets();

// The key orders named by the tables' conventions.
inline const QString PlayKeyOrder = QStringLiteral("Playtype;Category;Drillname");
inline const QString PartKeyOrder = QStringLiteral("Drawingnr;Partnr");

// Selection state of a part (field Selected of partTable).
namespace PartSelection {
constexpr int None = 0;          // not selected, no handles on screen
constexpr int Selected = 1;      // selected, its handles are drawn
constexpr int Pending = 2;       // selected, its handles are not drawn yet
constexpr int Deselected = 3;    // deselected, its handles are still on screen
}
