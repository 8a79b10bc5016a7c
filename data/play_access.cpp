// Play and sequence routines over the loaded-play tables.
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/table_access.h"

#include <algorithm>

namespace {

// Moved to the end of the list by ListPlayTypes.
const QString FormationType = QStringLiteral("Formation");

QVariantList playKey(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    return {Playtype, Category, Drillname};
}

// A reading copy of the sequences positioned on sequence N; nullptr when there is none.
std::unique_ptr<ClientDataSet> sequenceCopy(int N)
{
    // A clone, so that Locate moves only the copy's current row and not the shared table's; the
    // caller owns the returned copy.
    auto copy = Datasets().sequenceTable.CloneCursor();
    if (!copy->Locate("Sequence", {N}))
        return nullptr;
    return copy;
}

QString sequenceField(int N, const QString& field)
{
    const auto copy = sequenceCopy(N);
    // An empty string when sequence N does not exist.
    return copy ? copy->FieldByName(field).AsString() : QString();
}

// Every value of one field over the rows of a cursor, each once (exact comparison).
void collectDistinct(ClientDataSet& rows, const QString& field, QStringList& List)
{
    // Reads from the cursor's current row on, so the caller positions it first; the list lookup is
    // linear, and "Drill" and "drill" both stay.
    for (; !rows.Eof(); rows.Next()) {
        const QString value = rows.FieldByName(field).AsString();
        if (!List.contains(value, Qt::CaseSensitive))
            List.append(value);
    }
}

} // namespace

bool PlayExists(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    return Datasets().playTable.Locate(PlayKeyOrder, playKey(Playtype, Category, Drillname));
}

void ListPlayTypes(QStringList& List)
{
    List.clear();
    auto rows = Datasets().playTable.CloneCursor();
    // The clone takes the table's index, so the rows, and with them the list, follow its order;
    // First then starts from the top.
    rows->setIndexFieldNames(Datasets().playTable.IndexFieldNames());
    rows->First();
    collectDistinct(*rows, "Playtype", List);
    // The values are distinct, so at most one entry matches; ["Formation", "Offense"] becomes
    // ["Offense", "Formation"].
    const int at = List.lastIndexOf(FormationType);
    if (at >= 0)
        List.move(at, List.size() - 1);
}

void ListCategories(QStringList& List, const QString& Playtype)
{
    List.clear();
    auto rows = FilteredCopy(Datasets().playTable, Condition::Equal("Playtype", Playtype));
    collectDistinct(*rows, "Category", List);
}

void ListPlayNames(QStringList& List, const QString& Playtype, const QString& Category)
{
    List.clear();
    auto rows = FilteredCopy(Datasets().playTable,
                             Condition::Equal("Playtype", Playtype) && Condition::Equal("Category", Category));
    // No check for repeats here, unlike the categories: every matching row adds its name.
    for (; !rows->Eof(); rows->Next())
        List.append(rows->FieldByName("Drillname").AsString());
}

void ReadPlayInfo(const QString& Playtype, const QString& Category, const QString& Drillname, PlayInfo_type& Info)
{
    auto row = Datasets().playTable.CloneCursor();
    // A missing play returns before any field is written, leaving Info as the caller passed it.
    if (!row->Locate(PlayKeyOrder, playKey(Playtype, Category, Drillname)))
        return;
    Info.Playtype = row->FieldByName("Playtype").AsString();
    Info.Category = row->FieldByName("Category").AsString();
    Info.Drillname = row->FieldByName("Drillname").AsString();
    Info.Quality = row->FieldByName("Quality").AsInteger();
    Info.Nrplayers = row->FieldByName("Nrplayers").AsInteger();
    Info.Nrballs = row->FieldByName("Nrballs").AsInteger();
    Info.Agegroup = row->FieldByName("Agegroup").AsInteger();
    Info.Hide = row->FieldByName("Hide").AsInteger();
    Info.Subcat1 = row->FieldByName("Subcat1").AsString();
    Info.Subcat2 = row->FieldByName("Subcat2").AsString();
    Info.Subcat3 = row->FieldByName("Subcat3").AsString();
    Info.Createdby = row->FieldByName("Createdby").AsString();
}

// Neither Edit, Insert nor Post happens here, and the key fields are not set; the caller puts the
// row in edit or insert state and posts it.
void SetPlayInfoFields(ClientDataSet& table, const PlayInfo_type& Info)
{
    table.FieldByName("Quality").setAsInteger(Info.Quality);
    table.FieldByName("Nrplayers").setAsInteger(Info.Nrplayers);
    table.FieldByName("Nrballs").setAsInteger(Info.Nrballs);
    table.FieldByName("Agegroup").setAsInteger(Info.Agegroup);
    table.FieldByName("Hide").setAsInteger(Info.Hide);
    table.FieldByName("Subcat1").setAsString(Info.Subcat1);
    table.FieldByName("Subcat2").setAsString(Info.Subcat2);
    table.FieldByName("Subcat3").setAsString(Info.Subcat3);
    table.FieldByName("Createdby").setAsString(Info.Createdby);
}

void WritePlayInfo(const QString& Playtype, const QString& Category, const QString& Drillname,
                   const PlayInfo_type& Info)
{
    ClientDataSet& table = Datasets().playTable;
    // Locate runs on the shared table itself, so Edit applies to the found row; a new row needs
    // the key fields, which SetPlayInfoFields leaves alone.
    if (table.Locate(PlayKeyOrder, playKey(Playtype, Category, Drillname))) {
        table.Edit();
    } else {
        table.Insert();
        table.FieldByName("Playtype").setAsString(Playtype);
        table.FieldByName("Category").setAsString(Category);
        table.FieldByName("Drillname").setAsString(Drillname);
    }
    SetPlayInfoFields(table, Info);
    table.Post();
}

int SequenceCount()
{
    return Datasets().sequenceTable.CloneCursor()->RecordCount();
}

int ShownSequenceCount()
{
    return FilteredCopy(Datasets().sequenceTable, Condition::Equal("Animationonly", false))->RecordCount();
}

int ShownSequenceNumber(int N)
{
    auto rows = Datasets().sequenceTable.CloneCursor();
    int shown = 0;
    // Counts by row position, not by Sequence value, and stops early at the end of the table: with
    // rows shown, animation-only, shown, N = 2 gives 1 and N = 3 gives 2; an N of 0 or less gives
    // 0.
    for (int i = 0; i < N && !rows->Eof(); ++i, rows->Next())
        if (!rows->FieldByName("Animationonly").AsBoolean())
            ++shown;
    return shown;
}

int DrawingOfSequence(int N)
{
    const auto copy = sequenceCopy(N);
    return copy ? copy->FieldByName("Drawingnr").AsInteger() : 0;
}

QString SequenceText(int N)
{
    return sequenceField(N, "Text");
}

QString SequenceFocus(int N)
{
    return sequenceField(N, "Focus");
}

QString SequenceExtra2(int N)
{
    return sequenceField(N, "Extra2");
}

bool SequenceAnimationOnly(int N)
{
    const auto copy = sequenceCopy(N);
    // False when sequence N does not exist.
    return copy && copy->FieldByName("Animationonly").AsBoolean();
}

void SetSequenceAnimationOnly(int N, bool Flag)
{
    ClientDataSet& table = Datasets().sequenceTable;
    // Nothing changes when sequence N is missing.
    if (!table.Locate("Sequence", {N}))
        return;
    table.Edit();
    table.FieldByName("Animationonly").setAsBoolean(Flag);
    table.Post();
}

void AddSequence(int N, int Drawingnr, bool Animationonly)
{
    ClientDataSet& table = Datasets().sequenceTable;
    // An existing sequence N keeps its row, even when Drawingnr or Animationonly differ.
    if (table.Locate("Sequence", {N}))
        return;
    // Text, Focus and Extra2 are not set here.
    table.Insert();
    table.FieldByName("Sequence").setAsInteger(N);
    table.FieldByName("Drawingnr").setAsInteger(Drawingnr);
    table.FieldByName("Animationonly").setAsBoolean(Animationonly);
    table.Post();
}

void DeleteSequence(int N)
{
    ClientDataSet& table = Datasets().sequenceTable;
    // Only the first row with this number is deleted.
    if (table.Locate("Sequence", {N}))
        table.Delete();
}

int MaxDrawingNr()
{
    // Starting at the base, an empty table gives StoreDrawingNrBase and the answer is never below
    // it.
    int highest = StoreDrawingNrBase;
    auto rows = Datasets().sequenceTable.CloneCursor();
    for (; !rows->Eof(); rows->Next())
        highest = std::max(highest, rows->FieldByName("Drawingnr").AsInteger());
    return highest;
}

void ClearSequencesAndParts()
{
    // The parts go with the sequences; the undo journal stays until ClearUndoJournal.
    EmptyTable(Datasets().sequenceTable);
    EmptyTable(Datasets().partTable);
}

void ClearUndoJournal()
{
    EmptyTable(Datasets().undoTable);
}
