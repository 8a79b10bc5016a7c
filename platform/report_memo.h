#pragma once
// A text printed into a column of a report a height at a time: the rich text (or plain text)
// is broken into lines of whole words with the report fonts' widths; printing into a height
// prints the lines that fit and keeps the rest for the next call (on the next page).
#include "platform/report_fonts.h"

#include <QList>
#include <QString>

class ReportCanvas;

class ReportMemo {
public:
    // Rich text keeps its fonts, sizes, bold, italic, underline, colours, bullets and
    // alignment; a text that is no rich text is printed in black Arial 10.
    explicit ReportMemo(const QString& text);

    // The column the next lines are broken for and printed in.
    void SetColumn(double left, double right);
    // Prints, from the canvas's line top, as many whole lines as fit into the height, and
    // moves the line top below them. A first line taller than the height waits, unless
    // AtLeastOneLine asks for it anyway (on a fresh page, where waiting would not help).
    void PrintHeight(ReportCanvas& canvas, double height, bool AtLeastOneLine = false);
    // True when no text is left to print.
    bool Empty() const;

private:
    struct Run {
        ReportFont font;
        QString text;
    };
    struct Paragraph {
        QList<Run> runs;
        ReportFont endFont; // font of an empty paragraph
        Qt::Alignment alignment = Qt::AlignLeft;
        bool bullet = false;
        QString text;       // the runs' texts joined
        QList<int> runOf;   // the run of each character of text
    };
    struct Line {
        QList<Run> runs;
        double height = 0;
        double ascent = 0;
        double width = 0;
        double indent = 0;
        bool bulletMark = false;
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    void flatten();
    // Breaks the next line off the remaining text.
    Line takeLine(double width);

    QList<Paragraph> paragraphs_;
    int paragraph_ = 0;
    int offset_ = 0; // characters of the current paragraph already printed
    double left_ = 0;
    double right_ = 0;
};
