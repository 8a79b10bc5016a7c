/*
 * Saving first gathers the field and the selected formation parts of the shown drawing. It then
 * replaces the loaded-play tables with a single sequence holding them and writes that sequence to
 * the store under the formation's name. Adding copies the parts of the loaded formation, reloads
 * the current play, and inserts the parts into the target drawing with fresh numbers as one undo
 * step. Either way, a ProgramError puts the tables back and is thrown again.
 */
#include "editor/formations.h"

#include "data/play_store.h"
#include "data/loaded_play_rows.h"
#include "data/program_state.h"
#include "data/part_rows.h"
#include "data/part_types.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/table_access.h"
#include "data/undo_journal.h"
#include "platform/errors.h"

namespace {
const QString CourtType = "Court";
}

bool IsFormationKind(const QString& Type)
{
    return Type == CourtType || IsSymbolType(Type) || IsBallType(Type);
}

void SaveFormation(const QString& Playtype, const QString& Category, const QString& Name, int Sequence)
{
    // Snapshot taken before anything changes; it is used only if the store fails.
    const LoadedPlayRows before;
    const int source = DrawingOfSequence(Sequence);
    QList<std::pair<int, PartFields>> kept;
    {
        // The field is kept even when not selected; IsFormationKind then drops selected parts of
        // other kinds. The braces release the filtered copy before the tables are cleared.
        auto rows = FilteredCopy(Datasets().partTable,
                                 OfDrawing(source) && (Condition::Greater("Selected", 0) ||
                                                       Condition::Equal("Type", CourtType)));
        for (; !rows->Eof(); rows->Next()) {
            const PartFields part = PartFieldsOfRow(*rows);
            if (IsFormationKind(part.Type))
                kept.append({rows->FieldByName("Partnr").AsInteger(), part});
        }
    }
    try {
        ClearSequencesAndParts();
        // One past the highest drawing number, taken after the tables are cleared.
        const int drawing = MaxDrawingNr() + 1;
        AddSequence(1, drawing, false);
        ClientDataSet& sequences = Datasets().sequenceTable;
        sequences.Locate("Sequence", {1});
        sequences.Edit();
        sequences.FieldByName("Text").setAsString("Formation " + Category + " " + Name);
        sequences.Post();
        // The source part numbers are kept, so the parts keep their order.
        for (const auto& [partnr, part] : kept)
            InsertPartRow(drawing, partnr, part, PartSelection::None);
        Store().DBUpdate(Playtype, Category, Name);
    } catch (const ProgramError&) {
        before.Restore();
        throw;
    }
}

void ReloadCurrentPlay(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    ClearSequencesAndParts();
    Store().FillSequenceDataset(Playtype, Category, Drillname);
}

void AddLoadedFormation(const QString& Playtype, const QString& Category, const QString& Drillname, int Sequence)
{
    QList<PartFields> formation;
    // Every part of every drawing of the formation is copied now, because the reload below
    // replaces these rows.
    for (auto rows = Datasets().partTable.CloneCursor(); !rows->Eof(); rows->Next())
        formation.append(PartFieldsOfRow(*rows));
    try {
        ReloadCurrentPlay(Playtype, Category, Drillname);
        const int drawing = DrawingOfSequence(Sequence);
        for (PartFields part : formation) {
            if (part.Type == CourtType)
                continue;
            // For example, if the drawing's parts end at 7, the added parts become 8, 9 and so on,
            // each with a new tag.
            part.tagnr = NewTagNr(part.Type, part.Graphicnr, Sequence);
            InsertPartRow(drawing, LastPartNr(drawing) + 1, part, PartSelection::Selected);
        }
        RecordAddSelectionUndo(Playtype, Category, Drillname, "Add formation", drawing, Sequence);
        State().selection.markModified();
    } catch (const ProgramError&) {
        // Reloading discards any parts that were inserted before the failure.
        ReloadCurrentPlay(Playtype, Category, Drillname);
        throw;
    }
}
