#pragma once
// The part type names of a drawing: which group each belongs to and its default drawing level.
#include <QString>

// Drawing levels: parts are drawn in ascending level.
constexpr int CourtLevel = 0;
constexpr int ZoneLevel = 1000; // zones, and any name of no other group
constexpr int TextLevel = 2000;
constexpr int EquipmentLevel = 3000;
constexpr int SymbolLevel = 4000;
constexpr int BallLevel = 5000;
constexpr int LineLevel = 6000;

// Player symbols, the other symbols and the equipment; letter case ignored.
bool IsSymbolType(const QString& Type);
// "pylon", "rack", "goal"; letter case ignored.
bool IsEquipmentType(const QString& Type);
// "ball", "ballf"; letter case ignored.
bool IsBallType(const QString& Type);
// The line segments and their end segments, in lower case only ("loop", "ploop", ...).
bool IsLineType(const QString& Type);
// The end segments of lines, in lower case only ("ploop", "ppass", ...).
bool IsLineEndType(const QString& Type);
// The end rows of chains: the end segments of lines and "ppoly"; lower case only.
bool IsChainEndType(const QString& Type);
// The level a new part of this type gets.
int DefaultLevelOfType(const QString& Type);
// The type of the last row of a chain that starts with a row of this type: the type itself
// when it already is an end form ("ppass", "ppoly", ...), else "p" + the type ("pass" and
// "poly" begin with "p" but are not end forms).
QString EndFormOfType(const QString& Type);
