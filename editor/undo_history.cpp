// The lines and selection rules of the undo history list.
#include "editor/undo_history.h"

#include "data/play_datasets.h"
#include "data/table_access.h"
#include "data/undo_journal.h"

QString UndoHistoryLine(int Undonr, qint64 ElapsedMs, const QString& Action, const QString& Command)
{
    const QString number = QString::number(Undonr);
    // The number takes as many tabs as keep the time column lined up: "7" or "42" get three, "123"
    // to "99999" get two, and longer numbers get one.
    const int tabs = number.size() <= 2 ? 3 : number.size() <= 5 ? 2 : 1;
    QString time;
    // A step stamped at or after Now gives no positive elapsed time, and its time column stays
    // empty.
    if (ElapsedMs > 0) {
        const qint64 seconds = ElapsedMs / 1000;
        // The hours are dropped: a step 1 hour, 5 minutes and 3 seconds old shows "05:03".
        time = QString("%1:%2").arg((seconds / 60) % 60, 2, 10, QChar('0')).arg(seconds % 60, 2, 10, QChar('0'));
    }
    return "\t" + number + QString(tabs, '\t') + time + "\t\t\t" + Action + "\t\t" + Command;
}

void FillUndoHistory(const QString& Playtype, const QString& Category, const QString& Drillname, QStringList& Lines,
                     int Sequence, const QDateTime& Now)
{
    Lines.clear();
    auto rows = FilteredCopy(Datasets().undoTable, Condition::Custom([&](const Record& r) {
                                 return r.AsInteger("Sequence") == Sequence &&
                                        r.AsString("Playtype").compare(Playtype, Qt::CaseInsensitive) == 0 &&
                                        r.AsString("Category").compare(Category, Qt::CaseInsensitive) == 0 &&
                                        r.AsString("Drillname").compare(Drillname, Qt::CaseInsensitive) == 0;
                             }));
    // Sorting by Undonr then Undosubnr and walking back from the last row lists the newest step
    // first. The rows of one step sit together, and only the first one met, the one with the
    // highest sub-number, gives the line its time, action and command.
    rows->setIndexFieldNames("Undonr;Undosubnr");
    if (rows->IsEmpty())
        return;
    int previous = 0;
    for (rows->Last(); !rows->Bof(); rows->Prior()) {
        const int number = rows->FieldByName("Undonr").AsInteger();
        if (number == previous)
            continue;
        previous = number;
        const qint64 elapsed = rows->FieldByName("TST").AsDateTime().msecsTo(Now);
        Lines.append(UndoHistoryLine(number, elapsed, rows->FieldByName("Action").AsString(),
                                     rows->FieldByName("Command").AsString()));
    }
}

bool IsUndoLine(const QString& Line)
{
    return Line.contains(UndoAction);
}

int PreselectedHistoryLine(const QStringList& Lines)
{
    for (int i = 0; i < Lines.size(); ++i)
        if (IsUndoLine(Lines[i]))
            return i;
    // When no line is undoable the last line is chosen; an empty list gives 0 - 1 = -1.
    return int(Lines.size()) - 1;
}

QList<int> HistorySelectionAfterClick(const QStringList& Lines, int i)
{
    QList<int> selected;
    if (i < 0 || i >= Lines.size())
        return selected;
    // The newer steps are above, so an undo click selects it and every undoable line above it. Any
    // other click selects every redo line from it downwards. For lines [undo, undo, redo], a click
    // on 1 gives {0, 1} and a click on 2 gives {2}.
    if (IsUndoLine(Lines[i])) {
        for (int k = 0; k <= i; ++k)
            if (IsUndoLine(Lines[k]))
                selected.append(k);
    } else {
        for (int k = i; k < Lines.size(); ++k)
            if (Lines[k].contains(RedoAction))
                selected.append(k);
    }
    return selected;
}
