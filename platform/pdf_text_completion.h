#pragma once
// Completes the text layer of a PDF file made by Qt's PDF writer: the characters beyond the
// basic plane that the glyph log saw drawn are added to the character maps (ToUnicode) of
// their fonts, so that readers extract, copy and find them. The new maps are appended to the
// file as an update of its objects, as PDF allows, and the bytes Qt wrote stay as they are.
// A font is completed only when the numbers and widths Qt gave its glyphs agree with the
// log throughout; otherwise it is left as it was written.
#include "platform/pdf_glyph_log.h"

#include <QByteArray>
#include <QString>

// The bytes to append to the PDF; empty when no character is missing or the file is not laid
// out as Qt writes it.
QByteArray PdfTextCompletion(const QByteArray& pdf, const PdfGlyphLog& log);

// Appends the completion to the PDF file at path. IoError naming the file when it cannot be
// read or written.
void CompletePdfFileText(const QString& path, const PdfGlyphLog& log);
