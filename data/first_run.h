#pragma once
// The set-up of every start: make sure the three dataset files exist and can be read, load
// the settings stores, count the start, write the default settings on a fresh install and
// build the graphics library when needed. What it finds goes to the program state's
// FirstRunFindings.
#include <QString>
#include <functional>

// The whole set-up, in order: program folder current, CreateDataFiles, the dataset files
// loaded into the stores, InitParams, and on a fresh install InitGraphics.
void FirstInit();
// Checks each dataset file that exists and creates, empty, each that does not.
void CreateDataFiles();
// Reads the file as a dataset. A file that cannot be read is renamed aside to "<name>.bad"
// (or ".bad2", ... when that name is taken); a readable file without rows is removed. Either way the findings
// count a file taken away. IoError when a damaged file cannot be moved.
void CheckDataFile(const QString& Path);
// Counts the start in "Counter", adds the default settings on a fresh install and applies
// the printer rule.
void InitParams();

// Name of the default printer, empty when there is none.
QString DefaultPrinterName();
// Test seam: replaces the question for the default printer's name (an empty function
// restores the real one) and returns the previous replacement.
using DefaultPrinterQuery = std::function<QString()>;
DefaultPrinterQuery SetDefaultPrinterQuery(DefaultPrinterQuery query);
// True for a printer name that contains "HP", "HEWLET" or "PACKER" in any letter case.
bool IsHpPrinterName(const QString& name);
