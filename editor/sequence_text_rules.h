#pragma once
// How a sequence text's rich-text source is tidied before it is shown and before it is stored:
// the bullet text groups that rich-text writers put before bulleted paragraphs are removed
// (only the paragraph numbering stays), and the tail is trimmed to one closing paragraph.
#include <QString>

// Highest font number whose bullet text groups are removed.
constexpr int LastBulletFontNumber = 20;
// Every stored text ends in this.
inline const QString StoredTextEnding = QStringLiteral("\\par\\pard }");

// The source without the "{\pntext\fN\'B7\tab}" groups (N from 0 to 20).
QString NormaliseBullets(const QString& Source);
// The source as the text views load it: bullets normalised and its tail trimmed once.
QString TextForShow(const QString& Source);
// The source as the sequence row stores it: bullets normalised, the tail trimmed until nothing
// more goes, the closing brace replaced by the stored ending.
QString TextForStore(const QString& Source);
