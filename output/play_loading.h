#pragma once
// Loading a play into the play tables for printing and export: the play replaces the loaded
// one, and its shown sequences (not animation-only) come back in sequence order.
#include <QList>
#include <QString>

// One play of a print or export, in print order (a play list may name a play twice).
struct PrintPlay {
    QString Playtype;
    QString Category;
    QString Drillname;
};

// The play, or with WholeCategory every play of its play type and category, in the order the
// play table holds them.
QList<PrintPlay> PlaysOfScope(const PrintPlay& Current, bool WholeCategory);

struct ShownSequence {
    int Sequence = 0;
    int Drawingnr = 0;
    QString Text;
};

// Empties the sequence and part tables, loads the play from its file (a play whose file
// cannot be read is reported and taken out of the collection by the play store) and gives
// its shown sequences.
QList<ShownSequence> LoadPlayForOutput(const QString& Playtype, const QString& Category, const QString& Drillname);
