#pragma once
// The two settings stores of the tables: the settings store (one row per key with a text, a flag
// and a number) and the per-user, per-computer store (values of any length in 255-character
// chunks). Keys are matched without regard to case.
#include <QString>

// Longest settings key and longest per-user key; longer keys are cut.
constexpr int ParamKeyLength = 8;
constexpr int ControlKeyLength = 15;
// Characters of a per-user value held by one row.
constexpr int ControlChunkLength = 255;

// The key's values, or an empty text, false and 0 when the key is missing.
void ReadParam(const QString& Key, QString& Htext, bool& Filled, int& Color);
// One value of the key, read as ReadParam reads it.
QString ParamText(const QString& Key);
bool ParamFilled(const QString& Key);
int ParamNumber(const QString& Key);
// The key's number, 0 when the key is missing.
int ReadParamNumber(const QString& Key);
// The key's flag alone (false when the key is missing).
bool ReadParamFilled(const QString& Key);
// Gives the key's row the three values, adding the row (in the letters of the call) when missing.
void WriteParam(const QString& Key, const QString& Htext, bool Filled, int Color);
// Adds the row only when the key is missing; an existing row keeps its values.
void AddParamDefault(const QString& Key, const QString& Htext, bool Filled, int Color);
// Deletes the key's row when there is one.
void DeleteParam(const QString& Key);
// The active court pack: the text and number of the row "Plugin" when its flag is set,
// else an empty text and 0.
void ReadActivePlugin(QString& Prefix, int& Number);
// The print settings: flags of "Rows", "Fullpage", "A4", numbers of "Fontsize", "Quality",
// "Printmod", text of "Headtext".
void ReadPrintSettings(bool& Rows, bool& Fullpage, bool& A4, int& Fontsize, int& Quality, int& Printmod,
                       QString& Headtext);
void WritePrintSettings(bool Rows, bool Fullpage, bool A4, int Fontsize, int Quality, int Printmod,
                        const QString& Headtext);

// The text of an entry: its chunks 1, 2, ... joined, up to the first missing chunk.
QString ReadControlString(const QString& Key, const QString& UserKey, const QString& ComputerKey);
// The number of an entry's chunk 1; 0 when missing or not a decimal integer.
int ReadControlValue(const QString& Key, const QString& UserKey, const QString& ComputerKey);
// Writes Text in chunks of 255 characters with Value in each chunk, and removes the chunks an
// earlier, longer text left above them, so that the entry reads back as written. An empty
// text leaves the entry without rows.
void WriteControlValue(const QString& Key, const QString& UserKey, const QString& ComputerKey, int Value,
                       const QString& Text);
