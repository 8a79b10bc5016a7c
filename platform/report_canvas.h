#pragma once
// The canvas that report code draws on, in inches from the top-left corner of the paper and
// font sizes in points: a current font, tab stops printed one after the other on a text line
// whose top the code sets, a pen for lines and pictures stretched into rectangles. Finished
// pages go to a ReportOutput.
#include "platform/report_page.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <functional>

// The paper and the edges of it that the device cannot print on, in inches.
struct ReportDevice {
    double pageWidth = 8.5;
    double pageHeight = 11;
    double unprintableLeft = 0;
    double unprintableTop = 0;
    double unprintableRight = 0;
    double unprintableBottom = 0;
};

enum class TabJustify { Left, Right, Center };

struct ReportTab {
    double x = 0;
    TabJustify justify = TabJustify::Left;
    double width = 0;
};

class ReportCanvas {
public:
    ReportCanvas(const ReportDevice& device, ReportOutput& output);

    const ReportDevice& device() const { return device_; }
    double PageWidth() const { return device_.pageWidth; }
    double PageHeight() const { return device_.pageHeight; }
    // Number of the page being drawn, from 1.
    int CurrentPage() const { return pageNumber_; }

    ReportFont font;
    void SetFont(const QString& name, double size);
    void Bold(bool on) { font.bold = on; }

    void ClearTabs();
    void SetTab(double x, TabJustify justify, double width);
    // Prints the text into the next tab stop of the line (left-justified text starts at the
    // stop, right-justified text ends at its right edge, centred text sits in its middle).
    void PrintTab(const QString& text);
    // Prints the text with its left end at x on the current line.
    void PrintAt(double x, const QString& text);

    double LineTop() const { return lineTop_; }
    void SetLineTop(double top);
    // Moves the line top down by one line of the current font; the next text starts at the
    // first tab stop again.
    void NewLine();
    double LineHeight() const { return ReportLineHeight(font); }

    // Width of the pen's lines in inches; 0 is a hairline.
    void SetPenWidth(double width) { penWidth_ = width; }
    void MoveTo(double x, double y);
    void LineTo(double x, double y);

    void StretchDraw(const QRectF& rect, const QImage& picture);

    // Hands the page to the output and starts an empty one at the top.
    void NewPage();
    // Hands the last page to the output and finishes it.
    void Finish();

    // Called with the page number whenever a page starts (the first one included once the
    // caller sets it); it may raise to stop the report.
    std::function<void(int)> OnPageStarted;

private:
    void addText(double x, const QString& text);

    ReportDevice device_;
    ReportOutput& output_;
    ReportPage page_;
    int pageNumber_ = 1;
    QList<ReportTab> tabs_;
    int nextTab_ = 0;
    double lineTop_ = 0;
    double penX_ = 0;
    double penY_ = 0;
    double penWidth_ = 0;
    bool finished_ = false;
};
