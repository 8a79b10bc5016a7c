#pragma once
// Large rich texts for the size tests and the benchmark of the rich-text reader and the
// RTF-to-HTML converter, in the dialect the program's own writer stores.
#include <QString>

// The header line with fonts "\f0" ... and the colour table of colours 1 ... (none when 0).
inline QString LargeRichTextHeader(int fonts, int colours)
{
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl");
    for (int f = 0; f < fonts; ++f)
        rtf += QStringLiteral("{\\f%1\\fnil\\fcharset0 Face %1;}").arg(f);
    rtf += QStringLiteral("}\r\n");
    if (colours > 0) {
        rtf += QStringLiteral("{\\colortbl ;");
        for (int c = 1; c <= colours; ++c)
            rtf += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c % 256).arg(c * 7 % 256).arg(c * 13 % 256);
        rtf += QStringLiteral("}\r\n");
    }
    return rtf + QStringLiteral("\\viewkind4\\uc1\\pard\\f0\\fs20 ");
}

// Formatting changes that cycle through tables of tableSize fonts and colours, each change
// followed by a word; a paragraph ends after every tenth change.
inline QString FormattingChanges(int changes, int tableSize)
{
    QString rtf = LargeRichTextHeader(tableSize, tableSize);
    for (int k = 0; k < changes; ++k) {
        rtf += QStringLiteral("\\f%1\\cf%2%3 w%4 ")
                   .arg(k % tableSize)
                   .arg(k * 7 % tableSize + 1)
                   .arg(k % 2 ? QStringLiteral("\\b") : QStringLiteral("\\b0"))
                   .arg(k);
        if (k % 10 == 9)
            rtf += QStringLiteral("\r\n\\par ");
    }
    return rtf + QStringLiteral("\r\n\\par }\r\n");
}

// One paragraph of runs that switch bold on and off, "w0 " to "w<runs - 1> ".
inline QString RunsInOneParagraph(int runs)
{
    QString rtf = LargeRichTextHeader(1, 0);
    for (int k = 0; k < runs; ++k)
        rtf += QStringLiteral("%1 w%2 ").arg(k % 2 ? QStringLiteral("\\b") : QStringLiteral("\\b0")).arg(k);
    return rtf + QStringLiteral("\r\n\\par }\r\n");
}

// Bullet paragraphs "item 0" to "item <paragraphs - 1>".
inline QString BulletParagraphs(int paragraphs)
{
    QString rtf = LargeRichTextHeader(2, 0);
    rtf += QStringLiteral("{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
                          "\\fi-200\\li200 item 0");
    for (int k = 1; k < paragraphs; ++k)
        rtf += QStringLiteral("\r\n\\par {\\pntext\\f1\\'B7\\tab}item %1").arg(k);
    return rtf + QStringLiteral("\r\n\\par }\r\n");
}
