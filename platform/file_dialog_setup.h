#pragma once
// What the program's file windows are given: the filters in the file dialog's own form and the
// folder they start in.
#include <QString>
#include <QStringList>

// "Description|*.ext|Description|*.a;*.b" as the file dialog takes it: one
// "Description (*.ext)" per entry. A description that already shows its patterns in parentheses
// ("Short List(*.lst)") is kept as it is, so that the patterns are shown once.
QStringList QtNameFilters(const QString& filter);
// The folder itself when it exists, else the home folder: a file window never starts in
// whatever the current folder happens to be.
QString DialogStartFolder(const QString& folder);
