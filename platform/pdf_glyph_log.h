#pragma once
// The glyphs with which Qt's PDF writer draws the texts of a document. The writer numbers the
// glyphs of each font in the order it first draws them and tells readers which character each
// number stands for only where a character of the basic plane (U+0000 to U+FFFF) leads to
// the glyph: a character beyond it (U+1D306, an emoji) is drawn but missing from the file's
// text. The log lays the texts out as the painter does, so that it knows the number the
// writer gave each glyph and the character beyond the basic plane it was drawn for.
#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QString>
#include <utility>

class PdfGlyphLog {
public:
    // Notes a text as the painter draws it: in the painter's font, which is sized for the
    // device it paints on.
    void addText(const QString& text, const QFont& font);
    // True when a noted text holds a character beyond the basic plane.
    bool hasWideCharacters() const { return wide_; }

    struct FontGlyphs {
        QRawFont font;
        QList<quint32> glyphs;                   // in the order of first use: glyph i is number i + 1
        QHash<quint32, char32_t> wideCharacters; // glyph -> the character beyond the basic plane
    };
    // The fonts of the noted texts by the PostScript name the writer gives them in the file.
    QHash<QByteArray, FontGlyphs> fonts() const;

private:
    QList<std::pair<QString, QFont>> texts_;
    bool wide_ = false;
};

// The PostScript name of the font as a PDF names it (printable ASCII, blanks as "_"); empty
// when the font has no name table.
QByteArray PdfFontName(const QRawFont& font);
