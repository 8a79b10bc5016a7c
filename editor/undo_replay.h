#pragma once
// Replaying steps of the undo journal on the part rows: undo takes a step back, redo applies an
// undone step again; both exchange the copies in the step's rows and flip their Action.
#include <QString>

// Undoes the steps from the higher of NrA and NrB down to the lower.
void UndoSteps(const QString& Playtype, const QString& Category, const QString& Drillname, int NrA, int NrB,
               int Sequence);
// Redoes the steps from the lower of NrA and NrB up to the higher.
void RedoSteps(const QString& Playtype, const QString& Category, const QString& Drillname, int NrA, int NrB,
               int Sequence);
