#pragma once
// Drop-down lists that keep their entries in the order a list control sorts them: letter case
// ignored, by the rules of the user's language.
#include <QStringList>

class QComboBox;

// The entries sorted as the list shows them.
QStringList SortedForList(QStringList items);
// Empties the box and fills it with the entries in that order; no entry is chosen.
void FillSortedBox(QComboBox* box, const QStringList& items);
// Index of the first entry equal to the text (letter case counts), or the entry count (past
// the end, which chooses nothing) when there is none.
int IndexOfEntry(const QComboBox* box, const QString& text);
