#pragma once
// Reads the rich text of sequence texts and play introductions (RTF as the program stores
// it) into a text document, and gives the plain text that such a rich text shows.
#include <QString>

class QTextDocument;

// Replaces the content of the document with the rich text: paragraphs with their alignment
// and bullets, and runs with font, size, bold, italic, underline, strike, colour and sub- or
// superscript; "\'xx" (Windows-1252) and "\uN" characters with their "\ucN" fallbacks;
// table cells of other editors end with a tab and their rows with a paragraph. Unknown
// control words and destinations are skipped; a text that is not rich text is read as plain
// text. The cost grows with the length of the text.
void ReadRtf(const QString& rtf, QTextDocument& document);

// The text that the rich text shows: each paragraph followed by CR LF, bullets not included.
QString RtfToPlainText(const QString& rtf);
