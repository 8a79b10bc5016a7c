#pragma once
// The labelled lines of the exchange files (play files, backups, play lists): an 11-character
// label (a name padded to 9 characters, "=", a blank) and the value from column 12. Readers
// find a label by its first 10 characters.
#include <QString>

namespace ExchangeLabel {
inline const QString Intro = QStringLiteral("Intro    = ");
inline const QString Type = QStringLiteral("Type     = ");
inline const QString Category = QStringLiteral("Category = ");
inline const QString Playname = QStringLiteral("Playname = ");
inline const QString NrSeq = QStringLiteral("Nr_seq   = ");
inline const QString Animation = QStringLiteral("Animation= ");
inline const QString Text = QStringLiteral("Text     = ");
inline const QString Focus = QStringLiteral("Focus    = ");
inline const QString NrParts = QStringLiteral("Nr_parts = ");
inline const QString Extra2 = QStringLiteral("Extra2   = ");
inline const QString Backup = QStringLiteral("Backup   = ");
inline const QString ListName = QStringLiteral("List name= ");
inline const QString NrPlays = QStringLiteral("Nr plays = ");
} // namespace ExchangeLabel

// The column (0-based) where a labelled line's value begins.
constexpr int ExchangeValueColumn = 11;

// True when the line begins with the label's first 10 characters (its name and "=").
bool HasExchangeLabel(const QString& line, const QString& label);
// The value of a labelled line: the text from column 12 on.
QString ExchangeValue(const QString& line);
