#pragma once
// The object list of a Flash export (swfObjectTable) read as records: the pictures made for the
// movie and, per sequence, where each is shown and where it moves to.
#include <QString>
#include <optional>
#include <vector>

class Condition;

// One row of the object list.
struct SwfObject {
    int Objectnr = 0;
    QString Objectname;
    QString Objecttype;  // "court", "sketch", "number" or "player"
    int Sequence = 0;
    int Graphicnr = 0;
    QString Type;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int Owidth = 0;
    int Oheight = 0;
    int x_off = 0;
    int y_off = 0;
};

// The position of a symbol that does not go on into the next sequence.
constexpr int NoTarget = -9999;
// Where the sequence counter stands: its picture's right end at the play's right edge, 8 down.
constexpr int CounterRowY = 8;

// The rows meeting the condition, in the list's own order (object number, name, sequence).
std::vector<SwfObject> SwfObjectsWhere(const Condition& Where);
// Every row, in the list's order.
std::vector<SwfObject> AllSwfObjects();
// The rows of one kind in a sequence, in the list's order.
std::vector<SwfObject> SwfObjectsOf(const QString& Objecttype, int Sequence);
// The first row of that kind in the sequence.
std::optional<SwfObject> FirstSwfObjectOf(const QString& Objecttype, int Sequence);
// Adds the row unless one with its number, name and sequence exists.
void AddSwfObject(const SwfObject& Row);
