#pragma once
// The fonts of printed and exported reports: Liberation Sans, Serif and Mono (the metric
// twins of Arial, Times New Roman and Courier New) with a CJK font behind them for the
// characters they lack. Texts are measured in inches from the fonts' own advance widths, the
// same on every device, so a line breaks at the same word on screen, on paper and in a PDF.
#include <QColor>
#include <QFont>
#include <QString>

// A font as report code asks for it: a family name as the user knows it ("Arial", "Times New
// Roman", "Courier New"), a size in points, the style and the colour.
struct ReportFont {
    QString name = "Arial";
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;
    bool operator==(const ReportFont&) const = default;
};

enum class ReportFamily { Sans, Serif, Mono };

// The family that stands in for a name: serif families ("Times", "Georgia", "Roman") print
// in the serif font, fixed-pitch ones ("Courier", "Mono", "Consolas") in the mono font, all
// others in the sans font.
ReportFamily ReportFamilyOf(const ReportFont& font);
// The font that draws it on a device whose fonts are sized for logicalDotsPerInch while the
// page is drawn at dotsPerInch (the two differ in the preview picture).
QFont ReportPaintFont(const ReportFont& font, double dotsPerInch, double logicalDotsPerInch);

// Width of a text in inches: the sum of its characters' advances, without kerning.
double ReportTextWidth(const ReportFont& font, const QString& text);
// Distance between two lines of the font, in inches.
double ReportLineHeight(const ReportFont& font);
// Distance from the top of a line to its baseline, in inches.
double ReportAscent(const ReportFont& font);
