#pragma once
// Turns the rich text of a sequence explanation or a play introduction into the HTML
// fragment that the exported pages show, with the small text helpers it is made of.
// The converter scans the text for control words by substring tests and keeps a small
// formatting state; it does not parse RTF groups. Text of the document is HTML-escaped,
// "\'xx" and "\uN" become their characters (the "\ucN" characters after a "\uN" are
// its fallback), a tab becomes a blank. The cost grows with the length of the text.
#include <QString>

// The HTML fragment of one rich text ("{\rtf1" ...), or of a plain text, whose line ends
// only become "<br>".
QString CreateHtmlText(const QString& Text);

// Text without its trailing "<br>" tags.
QString RemoveTrailingBreaks(const QString& Text);
// Every run of n >= 2 blanks as one blank followed by n - 1 times "&nbsp;".
QString ReplaceBlanks(const QString& Text);
// Text without the closing tags (of the first hundred) that close nothing: one stays only
// when an opening tag of its kind stands between it and the previous one.
QString RemoveStrayClosingTags(const QString& Text, const QString& ClosingTag);
// True when the run of control words holds a word that the converter treats as formatting.
bool IsFormattingRun(const QString& Run);
// The number of fonts of a font table: the first n for which "\f" + n is missing.
int FontTableSize(const QString& FontTable);
// The number of colours of a colour table: its ";" characters.
int ColourTableSize(const QString& ColourTable);
// The face of font number Font - 1 in the font table, "Arial" when it is missing.
QString FontFace(const QString& FontTable, int Font);
// "#RRGGBB" of colour entry Colour of the colour table ("#000000" for the automatic entry).
QString ColourString(const QString& ColourTable, int Colour);
// The HTML size attribute for a size in half-points: Round(Size / 10) + 1.
QString HtmlSizeString(int Size);
// The size in points for a size in half-points: Round(Size / 2).
QString PointSizeString(int Size);
