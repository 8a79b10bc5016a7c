#pragma once
// The undo and redo journal of the editor: each editing action on a drawing is recorded as one
// numbered step of full part copies per play and sequence, before the parts change (or right
// after an addition), for undo, redo and the history list.
#include <QString>

// Step states of the journal's Action column.
inline const QString UndoAction = QStringLiteral("Undo");
inline const QString RedoAction = QStringLiteral("Redo");

// The word that names a part type in the history ("line", "player", "ball rack", ...).
QString UndoKindWord(const QString& Type);

// Records the part added last to the drawing, with its chain. Command "Add " + kind.
void RecordAddUndo(const QString& Playtype, const QString& Category, const QString& Drillname, int Drawingnr,
                   int Sequence);
// Records every selected part (handles drawn) but the field, in part number order.
void RecordAddSelectionUndo(const QString& Playtype, const QString& Category, const QString& Drillname,
                            const QString& Command, int Drawingnr, int Sequence);
// Records the object about to be deleted (the end segment of a line or polygon) with its chain.
void RecordDeleteUndo(const QString& Playtype, const QString& Category, const QString& Drillname,
                      const QString& Type, int Partnr, int Drawingnr, int Sequence);
// Records every selected part (handles drawn) but the field, in part number order, and the
// field too when Command is "Flip".
void RecordSelectionUndo(const QString& Playtype, const QString& Category, const QString& Drillname,
                         const QString& Command, int Drawingnr, int Sequence);
// Records one object about to change: Verb, its kind and Suffix make the command. A PartOffset
// above 0 (the segment count of a dragged line or polygon) numbers the rows as the chain will
// be numbered once it is added again at the end of the drawing, and moves older steps with it.
void RecordObjectUndo(const QString& Playtype, const QString& Category, const QString& Drillname, int Sequence,
                      int Drawingnr, int Partnr, const QString& Type, const QString& Verb, const QString& Suffix,
                      int PartOffset);
// Records part 1 (the field) of every sequence's drawing, all under the given sequence.
void RecordAllCourtsUndo(const QString& Playtype, const QString& Category, const QString& Drillname,
                         int Sequence);

// Deletes the redo steps of the play and sequence.
void ClearRedo(const QString& Playtype, const QString& Category, const QString& Drillname, int Sequence);
// Deletes every step of the play and sequence.
void ClearSequenceUndo(const QString& Playtype, const QString& Category, const QString& Drillname, int Sequence);

// Queries on one play and sequence; play texts compared without regard to case.
int LastUndoNr(const QString& Playtype, const QString& Category, const QString& Drillname, int Sequence);
bool HasUndo(const QString& Playtype, const QString& Category, const QString& Drillname, int Sequence);
bool HasRedo(const QString& Playtype, const QString& Category, const QString& Drillname, int Sequence);
// The step undo takes next (highest undo step), 0 when none.
int NextUndoNr(const QString& Playtype, const QString& Category, const QString& Drillname, int Sequence);
// The step redo takes next (lowest redo step), 0 when none.
int NextRedoNr(const QString& Playtype, const QString& Category, const QString& Drillname, int Sequence);
