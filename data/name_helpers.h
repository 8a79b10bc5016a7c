#pragma once
// Small text helpers shared by many windows: cleaning names for file names, key filters of
// edit boxes, splitting a play list row, and the number of the data format version.
#include <QChar>
#include <QString>

// Characters refused in play, category and formation names.
extern const QString ReplacedNameChars;
// Characters that may not stand in a file name.
extern const QString RemovedNameChars;

// The text without any blank.
QString StripSpaces(const QString& text);
// The text without ! # $ % & ( ) * , / : < > \ ^ | and the at sign, in lower case.
QString CleanName(const QString& text);
// As CleanName with every blank turned into "_" first.
QString FileNameOf(const QString& text);
// A name ending in ".bmp" (any letter case) with that ending replaced by "256.bmp", all in
// lower case; any other name unchanged.
QString Bmp256Name(const QString& fileName);
// Splits a play list row at its tabs: First gets the trimmed text before the first tab; in
// the rest, Second the trimmed text before the next tab and Third the trimmed text after it.
// A variable whose tab is missing keeps its value.
void SplitTabFields(const QString& line, QString& First, QString& Second, QString& Third);
// The version number of the play data format: "0.7" without its point, as a number.
int FormatVersion();

// Key filters of edit boxes: false means the key is dropped.
// Digits, "." and control characters other than CR.
bool NumericKeyAllowed(QChar key);
// Letters A-Z and a-z, digits, blank, "#", "." and control characters other than CR.
bool NameKeyAllowed(QChar key);
// Every character in neither ReplacedNameChars nor RemovedNameChars.
bool CharAllowed(QChar key);
