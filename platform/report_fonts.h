#pragma once
// The fonts of printed and exported reports: the standard PDF fonts (Helvetica, Times, Courier
// with bold and italic), measured with the advance widths of their metric twins, so that a
// line breaks at the same word on screen, on paper and in a PDF file.
#include <QByteArray>
#include <QFont>
#include <QString>

// A font as report code asks for it: a family name as the user knows it ("Arial", "Times New
// Roman", "Courier New"), a size in points and the style.
struct ReportFont {
    QString name = "Arial";
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool operator==(const ReportFont&) const = default;
};

// The twelve standard fonts a report uses (Symbol and ZapfDingbats are never asked for).
enum class StandardFont {
    Helvetica, HelveticaBold, HelveticaOblique, HelveticaBoldOblique,
    TimesRoman, TimesBold, TimesItalic, TimesBoldItalic,
    Courier, CourierBold, CourierOblique, CourierBoldOblique,
};
constexpr int StandardFontCount = 12;

// The standard font that stands in for a family: serif families ("Times", "Georgia", "Roman")
// become Times, fixed-pitch ones ("Courier", "Mono", "Consolas") Courier, all others Helvetica.
StandardFont StandardFontOf(const ReportFont& font);
// The PDF base font name ("Helvetica-BoldOblique").
QByteArray StandardFontPdfName(StandardFont font);
// The font that draws it on screen and paper (the metric twin), at a pixel size.
QFont StandardScreenFont(StandardFont font, double pixelSize);

// Advance width of a Windows-1252 character in thousandths of the font size. Characters the
// code page lacks are measured as the '?' they are written as.
int StandardCharWidth(StandardFont font, unsigned char code);
// Width of a text in inches.
double ReportTextWidth(const ReportFont& font, const QString& text);
// Distance between two lines of the font, in inches.
double ReportLineHeight(const ReportFont& font);
// Distance from the top of a line to its baseline, in inches.
double ReportAscent(const ReportFont& font);
