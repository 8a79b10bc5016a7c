/*
 * Reads plays for output from the shared data tables. One function loads a play's sequences into
 * shown-sequence records; the other lists the plays a print or export covers.
 */
#include "output/play_loading.h"

#include "data/play_store.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/table_access.h"

QList<ShownSequence> LoadPlayForOutput(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    ClearSequencesAndParts();
    Store().FillSequenceDataset(Playtype, Category, Drillname);
    Store().FillPartsDataset();
    ClientDataSet& sequences = Datasets().sequenceTable;
    // Only rows not flagged Animationonly are read. The filter is switched off again before
    // returning, so later users of the sequence table see every row.
    sequences.setFilter(Condition::Equal("Animationonly", false));
    sequences.setFiltered(true);
    QList<ShownSequence> shown;
    for (sequences.First(); !sequences.Eof(); sequences.Next())
        shown.append({sequences.FieldByName("Sequence").AsInteger(), sequences.FieldByName("Drawingnr").AsInteger(),
                      sequences.FieldByName("Text").AsString()});
    sequences.setFiltered(false);
    return shown;
}

QList<PrintPlay> PlaysOfScope(const PrintPlay& Current, bool WholeCategory)
{
    Condition scope = Condition::Equal("Playtype", Current.Playtype) && Condition::Equal("Category", Current.Category);
    // Without WholeCategory, the drill name narrows the match to the one play. With it, every play
    // of that type and category qualifies.
    if (!WholeCategory)
        scope = scope && Condition::Equal("Drillname", Current.Drillname);
    const auto rows = FilteredCopy(Datasets().playTable, scope);
    QList<PrintPlay> plays;
    for (rows->First(); !rows->Eof(); rows->Next())
        plays.append({rows->FieldByName("Playtype").AsString(), rows->FieldByName("Category").AsString(),
                      rows->FieldByName("Drillname").AsString()});
    return plays;
}
