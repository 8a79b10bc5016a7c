#pragma once
// Test helpers for rich text: a document as one line of text per paragraph, so that two
// documents compare as texts, and readable texts in failure messages.
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <ostream>

// Shows texts readably when a comparison fails.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toUtf8().replace("\r", "\\r").replace("\n", "\\n").toStdString() << '"';
}

// One line per paragraph: alignment, bullet, then each run with its text and format, so
// that two documents compare as text.
inline QString describe(const QTextDocument& document)
{
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const Qt::Alignment a = block.blockFormat().alignment();
        QString line = a & Qt::AlignHCenter ? "center" : a & Qt::AlignRight ? "right"
                     : a & Qt::AlignJustify ? "justify" : "left";
        if (block.textList())
            line += " bullet";
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QStringList families = f.property(QTextFormat::FontFamilies).toStringList();
            line += QString(" [%1|%2 %3").arg(it.fragment().text(), families.value(0)).arg(f.fontPointSize());
            if (f.fontWeight() > QFont::Medium)
                line += " b";
            if (f.fontItalic())
                line += " i";
            if (f.fontUnderline())
                line += " u";
            if (f.fontStrikeOut())
                line += " s";
            if (f.hasProperty(QTextFormat::ForegroundBrush))
                line += " " + f.foreground().color().name();
            if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
                line += " sup";
            if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
                line += " sub";
            line += "]";
        }
        lines << line;
    }
    return lines.join("\n");
}

