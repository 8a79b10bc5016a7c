#pragma once
// Writes a text document as rich text in the dialect of the program's stored sequence texts,
// the one that the bullet rewrites and the RTF-to-HTML converter recognise.
#include <QString>

class QTextDocument;

// The header line with the font table ("{\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl
// ...;}}"), the colour table line when the text has colours, then "\viewkind4\uc1\pard" and
// the paragraphs, each ended by CR LF "\par ", bullets as "{\pntext\f1\'B7\tab}" with the
// paragraph numbering group, and the closing brace; lines end in CR LF.
QString WriteRtf(const QTextDocument& document);
