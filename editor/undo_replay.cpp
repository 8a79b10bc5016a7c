// Undo and redo of journal steps. A step that adds parts back gives them new numbers at the end
// of the drawing; the steps still waiting in the same direction are renumbered once per step
// from the numbers the parts had before it, so that two parts never end up sharing a number.
#include "editor/undo_replay.h"

#include "data/part_rows.h"
#include "data/play_datasets.h"
#include "data/table_access.h"
#include "data/undo_journal.h"

#include <QMap>
#include <algorithm>
#include <tuple>
#include <vector>

namespace {

const QString UndoKeyFields = QStringLiteral("Playtype;Category;Drillname;Sequence;Undonr;Undosubnr");

struct StepKey {
    QString Playtype;
    QString Category;
    QString Drillname;
    int Sequence = 0;
};

// One row of a step as the replay needs it.
struct StepRow {
    int Undosubnr = 0;
    QString command; // lower case
};

// A part as older journal rows name it: drawing, number, graphic number and type.
using PartName = std::tuple<int, int, int, QString>;

bool sameStepKey(const Record& r, const StepKey& key)
{
    return r.AsInteger("Sequence") == key.Sequence &&
           r.AsString("Playtype").compare(key.Playtype, Qt::CaseInsensitive) == 0 &&
           r.AsString("Category").compare(key.Category, Qt::CaseInsensitive) == 0 &&
           r.AsString("Drillname").compare(key.Drillname, Qt::CaseInsensitive) == 0;
}

std::vector<StepRow> rowsOfStep(const StepKey& key, int Undonr)
{
    auto rows = FilteredCopy(Datasets().undoTable, Condition::Custom([key, Undonr](const Record& r) {
                                 return sameStepKey(r, key) && r.AsInteger("Undonr") == Undonr;
                             }));
    std::vector<StepRow> step;
    for (; !rows->Eof(); rows->Next())
        step.push_back({rows->FieldByName("Undosubnr").AsInteger(), rows->FieldByName("Command").AsString().toLower()});
    std::sort(step.begin(), step.end(), [](const StepRow& a, const StepRow& b) { return a.Undosubnr < b.Undosubnr; });
    return step;
}

// Makes the journal row current on the journal itself; false when it is gone.
bool locateRow(const StepKey& key, int Undonr, int Undosubnr)
{
    ClientDataSet& journal = Datasets().undoTable;
    journal.setFiltered(false);
    return journal.Locate(UndoKeyFields,
                          {key.Playtype, key.Category, key.Drillname, key.Sequence, Undonr, Undosubnr});
}

void setAction(const QString& action, int Partnr = -1)
{
    ClientDataSet& journal = Datasets().undoTable;
    journal.Edit();
    journal.FieldByName("Action").setAsString(action);
    if (Partnr >= 0)
        journal.FieldByName("Partnr").setAsInteger(Partnr);
    journal.Post();
}

// Adds the row's part back at the end of its drawing; notes the number it had and the new one.
void reinsertRow(const StepKey& key, int Undonr, int Undosubnr, const QString& newAction,
                 QMap<PartName, int>& renumbered)
{
    if (!locateRow(key, Undonr, Undosubnr))
        return;
    ClientDataSet& journal = Datasets().undoTable;
    const int drawing = journal.FieldByName("Drawingnr").AsInteger();
    const int old = journal.FieldByName("Partnr").AsInteger();
    const PartFields part = PartFieldsOfRow(journal);
    const int added = AddPart(drawing, part.Graphicnr, part.Type, part.x1, part.y1, part.x2, part.y2, part.thickness, part.rotation,
            part.arrow, part.color, part.color2, part.tagnr, part.level, part.transparent, part.tekst, part.fontname,
            part.extra3, part.extra4);
    if (!locateRow(key, Undonr, Undosubnr))
        return;
    setAction(newAction, added);
    if (old != added)
        renumbered.insert({drawing, old, part.Graphicnr, part.Type}, added);
}

void removeRow(const StepKey& key, int Undonr, int Undosubnr, const QString& newAction)
{
    if (!locateRow(key, Undonr, Undosubnr))
        return;
    ClientDataSet& journal = Datasets().undoTable;
    DeletePart(journal.FieldByName("Drawingnr").AsInteger(), journal.FieldByName("Partnr").AsInteger());
    if (locateRow(key, Undonr, Undosubnr))
        setAction(newAction);
}

// Puts the row's copy into the part and the part's former values into the row. When the part
// is gone the row keeps its copy; its Action flips all the same.
void RowExchange(const StepKey& key, int Undonr, int Undosubnr)
{
    if (!locateRow(key, Undonr, Undosubnr))
        return;
    ClientDataSet& journal = Datasets().undoTable;
    const int drawing = journal.FieldByName("Drawingnr").AsInteger();
    const int partnr = journal.FieldByName("Partnr").AsInteger();
    const QString action = journal.FieldByName("Action").AsString() == UndoAction ? RedoAction : UndoAction;
    const PartFields copy = PartFieldsOfRow(journal);
    PartFields before;
    const bool exists = ReadPart(drawing, partnr, before);
    if (exists)
        UpdatePart(drawing, partnr, copy);
    if (!locateRow(key, Undonr, Undosubnr))
        return;
    journal.Edit();
    if (exists)
        SetPartFieldsOfRow(journal, before);
    journal.FieldByName("Action").setAsString(action);
    journal.Post();
}

// The rows still waiting in the given direction that name a part by a number it had before
// the step take its new number, each row at most once.
void renumberWaitingRows(const StepKey& key, const QString& waiting, const QMap<PartName, int>& renumbered)
{
    if (renumbered.isEmpty())
        return;
    struct Change {
        QVariantList key;
        int Partnr;
    };
    std::vector<Change> changes;
    auto rows = FilteredCopy(Datasets().undoTable, Condition::Custom([key, waiting](const Record& r) {
                                 return sameStepKey(r, key) && r.AsString("Action") == waiting;
                             }));
    for (; !rows->Eof(); rows->Next()) {
        const PartName name{rows->FieldByName("Drawingnr").AsInteger(), rows->FieldByName("Partnr").AsInteger(),
                            rows->FieldByName("Graphicnr").AsInteger(), rows->FieldByName("Type").AsString()};
        const auto found = renumbered.constFind(name);
        if (found == renumbered.constEnd())
            continue;
        QVariantList rowKey;
        for (const QString& field : UndoKeyFields.split(u';'))
            rowKey.append(rows->FieldByName(field).AsVariant());
        changes.push_back({rowKey, *found});
    }
    ClientDataSet& journal = Datasets().undoTable;
    journal.setFiltered(false);
    for (const Change& change : changes) {
        if (!journal.Locate(UndoKeyFields, change.key))
            continue;
        journal.Edit();
        journal.FieldByName("Partnr").setAsInteger(change.Partnr);
        journal.Post();
    }
}

bool has(const QString& command, const char* word)
{
    return command.contains(QLatin1String(word));
}

void undoStep(const StepKey& key, int n)
{
    const std::vector<StepRow> rows = rowsOfStep(key, n);
    QMap<PartName, int> renumbered;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const QString& c = row->command;
        if (has(c, "delete") && !has(c, "delete selection"))
            reinsertRow(key, n, row->Undosubnr, RedoAction, renumbered);
        else if (has(c, "add"))
            removeRow(key, n, row->Undosubnr, RedoAction);
        else if ((has(c, "change") || has(c, "move")) && !has(c, "move selection") && !has(c, "move line"))
            RowExchange(key, n, row->Undosubnr);
    }
    for (const StepRow& row : rows) {
        const QString& c = row.command;
        if (has(c, "delete selection"))
            reinsertRow(key, n, row.Undosubnr, RedoAction, renumbered);
        else if (has(c, "move selection") || has(c, "flip") || has(c, "mirror") || has(c, "move line"))
            RowExchange(key, n, row.Undosubnr);
    }
    renumberWaitingRows(key, UndoAction, renumbered);
}

void redoStep(const StepKey& key, int n)
{
    const std::vector<StepRow> rows = rowsOfStep(key, n);
    QMap<PartName, int> renumbered;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const QString& c = row->command;
        if (has(c, "delete") && !has(c, "delete selection"))
            removeRow(key, n, row->Undosubnr, UndoAction);
        else if (has(c, "add"))
            reinsertRow(key, n, row->Undosubnr, UndoAction, renumbered);
        else if ((has(c, "change") || has(c, "move")) && !has(c, "move selection"))
            RowExchange(key, n, row->Undosubnr);
    }
    for (const StepRow& row : rows) {
        const QString& c = row.command;
        if (has(c, "delete selection"))
            removeRow(key, n, row.Undosubnr, UndoAction);
        else if (has(c, "move selection") || has(c, "flip") || has(c, "mirror"))
            RowExchange(key, n, row.Undosubnr);
    }
    renumberWaitingRows(key, RedoAction, renumbered);
}

} // namespace

void UndoSteps(const QString& Playtype, const QString& Category, const QString& Drillname, int NrA, int NrB,
               int Sequence)
{
    const StepKey key{Playtype, Category, Drillname, Sequence};
    for (int n = std::max(NrA, NrB); n >= std::min(NrA, NrB); --n)
        undoStep(key, n);
}

void RedoSteps(const QString& Playtype, const QString& Category, const QString& Drillname, int NrA, int NrB,
               int Sequence)
{
    const StepKey key{Playtype, Category, Drillname, Sequence};
    for (int n = std::min(NrA, NrB); n <= std::max(NrA, NrB); ++n)
        redoStep(key, n);
}
