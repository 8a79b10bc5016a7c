#pragma once
// Taking control words out of a run of them, as the RTF-to-HTML converter reads a run: each
// word found and removed, with a cost that grows with the length of the run, not its square.
#include <QString>
#include <QStringView>
#include <functional>

// Removes every occurrence of word from run, the first one first. Removing one can join the
// text around it into a new one, which is removed as well, as a search from the start after
// each removal would find it. found is told of each occurrence and returns how many of the
// characters that follow it it takes with it. Returns the number of occurrences.
int TakeEach(QString& run, QStringView word, const std::function<qsizetype(QStringView following)>& found = {});
int TakeEach(QString& run, const char* word);

// The number of ASCII digits at the start of text.
qsizetype AsciiDigitsAt(QStringView text);

// Removes from run every word prefix + number whose number is at most highest and returns
// the largest such number, -1 when there is none. A number is read whole: "\f12" is font 12.
int TakeNumberedWords(QString& run, QStringView prefix, int highest);
