#pragma once
// The lines of the undo history of one play and sequence, newest step first, and the rules of
// choosing steps in that list: undo only from the newest undoable step down, redo only from the
// oldest undone step up.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One step's line: a tab, the step number, tabs up to the time column, the minutes and seconds
// since the step was recorded (empty when none has passed), the action and the command.
QString UndoHistoryLine(int Undonr, qint64 ElapsedMs, const QString& Action, const QString& Command);
// Clears Lines and fills it with one line per step of the play and sequence, newest first.
void FillUndoHistory(const QString& Playtype, const QString& Category, const QString& Drillname, QStringList& Lines,
                     int Sequence, const QDateTime& Now = QDateTime::currentDateTime());

// The line chosen when the list is shown: the newest undoable step, else the last line; -1 for
// an empty list.
int PreselectedHistoryLine(const QStringList& Lines);
// The lines selected after a click on line i: every undoable line from the top down to it, or
// every undone line from it to the bottom.
QList<int> HistorySelectionAfterClick(const QStringList& Lines, int i);
// True when the line is of a step that can be undone.
bool IsUndoLine(const QString& Line);
