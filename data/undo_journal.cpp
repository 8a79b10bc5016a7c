// Recording and querying the undo journal in undoTable.
#include "data/undo_journal.h"

#include "data/part_rows.h"
#include "data/part_types.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/table_access.h"

#include <QDateTime>
#include <algorithm>
#include <climits>
#include <functional>
#include <optional>

namespace {

// The six fields that pick out one journal row; journalKeyOf reads them in this order and Locate
// matches them in the same order.
const QString UndoKeyFields = QStringLiteral("Playtype;Category;Drillname;Sequence;Undonr;Undosubnr");
const QString CourtType = QStringLiteral("Court");
const QString FlipCommand = QStringLiteral("Flip");

// The play and sequence a step belongs to.
struct StepKey {
    QString Playtype;
    QString Category;
    QString Drillname;
    int Sequence = 0;
};

// The rows of one play and sequence; play texts without regard to case.
Condition ofStepKey(const StepKey& key)
{
    // The key is captured by copy, so the condition still works after the caller's key is gone.
    // Sequence must match exactly, and the three texts are compared without regard to case.
    return Condition::Custom([key](const Record& r) {
        return r.AsInteger("Sequence") == key.Sequence &&
               r.AsString("Playtype").compare(key.Playtype, Qt::CaseInsensitive) == 0 &&
               r.AsString("Category").compare(key.Category, Qt::CaseInsensitive) == 0 &&
               r.AsString("Drillname").compare(key.Drillname, Qt::CaseInsensitive) == 0;
    });
}

std::unique_ptr<ClientDataSet> journalRows(const StepKey& key, const Condition& more)
{
    // A reading copy, so undoTable's own current row is not moved by the query.
    return FilteredCopy(Datasets().undoTable, ofStepKey(key) && more);
}

std::unique_ptr<ClientDataSet> journalRows(const StepKey& key)
{
    return FilteredCopy(Datasets().undoTable, ofStepKey(key));
}

// Undonr over the rows: the highest, or the lowest when lowest is set; 0 when there are none.
int stepNumber(ClientDataSet& rows, bool lowest)
{
    // The any flag makes no rows give 0 rather than INT_MAX. For example, numbers 3, 5 and 4 give
    // 5 as the highest and 3 as the lowest.
    int best = lowest ? INT_MAX : 0;
    bool any = false;
    for (; !rows.Eof(); rows.Next()) {
        const int nr = rows.FieldByName("Undonr").AsInteger();
        best = lowest ? std::min(best, nr) : std::max(best, nr);
        any = true;
    }
    return any ? best : 0;
}

// The values of UndoKeyFields of the current row of a journal copy, to find it on the journal.
QVariantList journalKeyOf(ClientDataSet& row)
{
    QVariantList key;
    for (const QString& field : UndoKeyFields.split(u';'))
        key.append(row.FieldByName(field).AsVariant());
    return key;
}

void deleteRows(const StepKey& key, const Condition& which)
{
    // The keys of the doomed rows are gathered from the copy first, and the rows are deleted
    // afterwards, one Locate at a time.
    QList<QVariantList> doomed;
    for (auto rows = journalRows(key, which); !rows->Eof(); rows->Next())
        doomed.append(journalKeyOf(*rows));
    ClientDataSet& journal = Datasets().undoTable;
    // The filter is taken off so that Locate can reach any row of the journal.
    journal.setFiltered(false);
    for (const QVariantList& row : doomed)
        if (journal.Locate(UndoKeyFields, row))
            journal.Delete();
}

// Writes one step's rows: each call adds the next row of the step.
class StepWriter {
public:
    // The command is cut to 100 characters. The step number is taken once, as one more than the
    // highest Undonr of any action in the play and sequence. For example, if the last number is 7,
    // every row of this step gets Undonr 8, with Undosubnr 1, 2, 3 and so on.
    StepWriter(const StepKey& key, const QString& command)
        : key_(key), command_(command.left(100)), number_(LastUndoNr(key.Playtype, key.Category, key.Drillname,
                                                                        key.Sequence) + 1)
    {
    }

    // Each row is written as an undo row, with the part's fields and the current time, and is
    // posted at once.
    void write(int Drawingnr, int Partnr, const PartFields& part)
    {
        ClientDataSet& journal = Datasets().undoTable;
        journal.setFiltered(false);
        journal.Insert();
        journal.FieldByName("Playtype").setAsString(key_.Playtype);
        journal.FieldByName("Category").setAsString(key_.Category);
        journal.FieldByName("Drillname").setAsString(key_.Drillname);
        journal.FieldByName("Sequence").setAsInteger(key_.Sequence);
        journal.FieldByName("Undonr").setAsInteger(number_);
        journal.FieldByName("Undosubnr").setAsInteger(++rows_);
        journal.FieldByName("Action").setAsString(UndoAction);
        journal.FieldByName("Command").setAsString(command_);
        journal.FieldByName("Drawingnr").setAsInteger(Drawingnr);
        journal.FieldByName("Partnr").setAsInteger(Partnr);
        SetPartFieldsOfRow(journal, part);
        journal.FieldByName("TST").setAsDateTime(QDateTime::currentDateTime());
        journal.Post();
    }

private:
    StepKey key_;
    QString command_;
    int number_;
    int rows_ = 0;
};

// Older journal rows of this play and sequence that name the segment by its old number take
// its new number, so that their replay finds the segment where the drag put it.
void renumberOlderRows(const StepKey& key, int Drawingnr, int oldPartnr, int newPartnr, int Graphicnr,
                       const QString& Type)
{
    const Condition same = ofStepKey(key) && OfDrawing(Drawingnr) &&
                           Condition::Equal("Partnr", oldPartnr) && Condition::Equal("Graphicnr", Graphicnr) &&
                           Condition::Equal("Type", Type);
    // Each pass takes a new copy and edits its first matching row. The loop ends when no row
    // matches or when that row cannot be found on the journal.
    for (;;) {
        auto rows = FilteredCopy(Datasets().undoTable, same);
        if (rows->Eof())
            return;
        ClientDataSet& journal = Datasets().undoTable;
        journal.setFiltered(false);
        if (!journal.Locate(UndoKeyFields, journalKeyOf(*rows)))
            return;
        journal.Edit();
        journal.FieldByName("Partnr").setAsInteger(newPartnr);
        journal.Post();
    }
}

// Records one object: its part, then the segments of its chain walked back.
void recordObject(const StepKey& key, int Drawingnr, int Partnr, const QString& kindType, const QString& Verb,
                  const QString& Suffix, int PartOffset, const QString& endType)
{
    // The object counts as moved only when it is not the drawing's last part and PartOffset is
    // non-zero.
    const int last = LastPartNr(Drawingnr);
    const bool moved = Partnr != last && PartOffset != 0;
    // Redo rows are cleared before StepWriter takes its number, so that the number follows the
    // rows that remain. This happens even when the part turns out to be missing.
    ClearRedo(key.Playtype, key.Category, key.Drillname, key.Sequence);
    PartFields part;
    if (!ReadPart(Drawingnr, Partnr, part))
        return;
    // A given kindType chooses the word instead of the part's own type.
    const QString kind = UndoKindWord(kindType.isEmpty() ? part.Type : kindType);
    // Trimming drops the blank left by an empty Suffix: "Add", "ball" and "" give "Add ball".
    StepWriter step(key, QString(Verb + " " + kind + " " + Suffix).trimmed());

    // With last 12, Partnr 5 and PartOffset 1, the part is written as 13 and the segments 4 and 3
    // as 12 and 11, as if the chain stood at the end.
    int newNumber = moved ? last + PartOffset : Partnr;
    step.write(Drawingnr, newNumber, part);
    if (moved)
        renumberOlderRows(key, Drawingnr, Partnr, newNumber, part.Graphicnr, endType.isEmpty() ? part.Type : endType);

    const QString chainKind = ChainKindOfType(part.Type);
    // A type without a chain kind records only its own row.
    if (!IsChainKind(chainKind))
        return;
    // Walks back from the part before the end row until a part is missing or has another type.
    for (int n = Partnr - 1;; --n) {
        PartFields segment;
        if (!ReadPart(Drawingnr, n, segment) || segment.Type != chainKind)
            return;
        --newNumber;
        step.write(Drawingnr, moved ? newNumber : n, segment);
        if (moved)
            renumberOlderRows(key, Drawingnr, n, newNumber, segment.Graphicnr, chainKind);
    }
}

// Records the drawing's parts that qualify, in part number order, as one step.
void recordParts(const StepKey& key, const QString& Command, int Drawingnr, const std::function<bool(ClientDataSet&)>& qualifies)
{
    ClearRedo(key.Playtype, key.Category, key.Drillname, key.Sequence);
    // A clone ordered by Partnr and limited to the drawing, so partTable's current row is not
    // moved.
    auto rows = Datasets().partTable.CloneCursor();
    rows->setIndexFieldNames("Partnr");
    rows->setFilter(OfDrawing(Drawingnr));
    rows->setFiltered(true);
    rows->First();
    // The step is made at the first qualifying row, so when no part qualifies no number is taken
    // and nothing is written; redo rows are still cleared.
    std::optional<StepWriter> step;
    for (; !rows->Eof(); rows->Next()) {
        if (!qualifies(*rows))
            continue;
        if (!step)
            step.emplace(key, Command);
        step->write(Drawingnr, rows->FieldByName("Partnr").AsInteger(), PartFieldsOfRow(*rows));
    }
}

bool isSelected(ClientDataSet& row)
{
    // Only the value PartSelection::Selected counts.
    return row.FieldByName("Selected").AsInteger() == PartSelection::Selected;
}

bool isCourt(ClientDataSet& row)
{
    return row.FieldByName("Type").AsString() == CourtType;
}

} // namespace

QString UndoKindWord(const QString& Type)
{
    // The first test that holds gives the word, so the named types below are tried before
    // IsSymbolType; a type that no test accepts gives an empty word.
    if (IsLineType(Type))
        return "line";
    if (IsBallType(Type))
        return "ball";
    if (Type == u"Goal")
        return "base";
    if (Type == u"Pylon")
        return "pylon";
    if (Type == u"Rack")
        return "ball rack";
    if (Type == u"Coach")
        return "coach";
    if (IsSymbolType(Type))
        return "player";
    if (Type == u"Text")
        return "text";
    if (Type == u"ellipse")
        return "ellipse";
    if (Type == u"poly" || Type == u"ppoly")
        return "polygoon";
    if (Type == CourtType)
        return "court";
    return QString();
}

void RecordAddUndo(const QString& Playtype, const QString& Category, const QString& Drillname, int Drawingnr,
                   int Sequence)
{
    // The drawing's last part is recorded as the one added, with no renumbering because the offset
    // is 0.
    recordObject({Playtype, Category, Drillname, Sequence}, Drawingnr, LastPartNr(Drawingnr), QString(), "Add",
                 QString(), 0, QString());
}

void RecordAddSelectionUndo(const QString& Playtype, const QString& Category, const QString& Drillname,
                            const QString& Command, int Drawingnr, int Sequence)
{
    // Selected parts except the court.
    recordParts({Playtype, Category, Drillname, Sequence}, Command, Drawingnr,
                [](ClientDataSet& row) { return isSelected(row) && !isCourt(row); });
}

void RecordDeleteUndo(const QString& Playtype, const QString& Category, const QString& Drillname,
                      const QString& Type, int Partnr, int Drawingnr, int Sequence)
{
    recordObject({Playtype, Category, Drillname, Sequence}, Drawingnr, Partnr, Type, "Delete", QString(), 0,
                 QString());
}

void RecordSelectionUndo(const QString& Playtype, const QString& Category, const QString& Drillname,
                         const QString& Command, int Drawingnr, int Sequence)
{
    // Only the command "Flip", in exactly these letters, records the court row, selected or not;
    // under any other command the court is never recorded.
    const bool withCourt = Command == FlipCommand;
    recordParts({Playtype, Category, Drillname, Sequence}, Command, Drawingnr, [withCourt](ClientDataSet& row) {
        if (isCourt(row))
            return withCourt;
        return isSelected(row);
    });
}

void RecordObjectUndo(const QString& Playtype, const QString& Category, const QString& Drillname, int Sequence,
                      int Drawingnr, int Partnr, const QString& Type, const QString& Verb, const QString& Suffix,
                      int PartOffset)
{
    // Type is passed as endType, which only picks the type of the older rows to renumber; the kind
    // word comes from the part's own type.
    recordObject({Playtype, Category, Drillname, Sequence}, Drawingnr, Partnr, QString(), Verb, Suffix, PartOffset,
                 Type);
}

void RecordAllCourtsUndo(const QString& Playtype, const QString& Category, const QString& Drillname,
                         int Sequence)
{
    const StepKey key{Playtype, Category, Drillname, Sequence};
    ClearRedo(Playtype, Category, Drillname, Sequence);
    // One step holding part 1 of the drawing of each sequence from 1 to SequenceCount; a drawing
    // without part 1 is skipped.
    StepWriter step(key, "Change all courts colors");
    const int count = SequenceCount();
    for (int k = 1; k <= count; ++k) {
        const int drawing = DrawingOfSequence(k);
        PartFields field;
        if (ReadPart(drawing, 1, field))
            step.write(drawing, 1, field);
    }
}

void ClearRedo(const QString& Playtype, const QString& Category, const QString& Drillname, int Sequence)
{
    // The check skips the delete pass when there are no redo rows.
    if (HasRedo(Playtype, Category, Drillname, Sequence))
        deleteRows({Playtype, Category, Drillname, Sequence}, Condition::Equal("Action", RedoAction));
}

void ClearSequenceUndo(const QString& Playtype, const QString& Category, const QString& Drillname, int Sequence)
{
    // Removes every row of the play and sequence, whatever its Action.
    if (HasUndo(Playtype, Category, Drillname, Sequence) || HasRedo(Playtype, Category, Drillname, Sequence))
        deleteRows({Playtype, Category, Drillname, Sequence}, Condition::Custom([](const Record&) { return true; }));
}

int LastUndoNr(const QString& Playtype, const QString& Category, const QString& Drillname, int Sequence)
{
    auto rows = journalRows({Playtype, Category, Drillname, Sequence});
    // The highest Undonr over undo and redo rows alike; 0 when there are none.
    return stepNumber(*rows, false);
}

bool HasUndo(const QString& Playtype, const QString& Category, const QString& Drillname, int Sequence)
{
    return !journalRows({Playtype, Category, Drillname, Sequence}, Condition::Equal("Action", UndoAction))->Eof();
}

bool HasRedo(const QString& Playtype, const QString& Category, const QString& Drillname, int Sequence)
{
    return !journalRows({Playtype, Category, Drillname, Sequence}, Condition::Equal("Action", RedoAction))->Eof();
}

int NextUndoNr(const QString& Playtype, const QString& Category, const QString& Drillname, int Sequence)
{
    auto rows = journalRows({Playtype, Category, Drillname, Sequence}, Condition::Equal("Action", UndoAction));
    // The highest Undonr among undo rows; 0 when there are none.
    return stepNumber(*rows, false);
}

int NextRedoNr(const QString& Playtype, const QString& Category, const QString& Drillname, int Sequence)
{
    auto rows = journalRows({Playtype, Category, Drillname, Sequence}, Condition::Equal("Action", RedoAction));
    // The lowest Undonr among redo rows; 0 when there are none.
    return stepNumber(*rows, true);
}
