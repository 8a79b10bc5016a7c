/*
 * Collects a report page's text, lines and pictures as items of the current ReportPage and hands
 * each finished page to the ReportOutput. Text goes through addText, which puts the baseline one
 * ascent of the current font below the line top. Tab stops are used in order, and the next text
 * goes back to the first stop whenever the line top is set, a new line starts or a page begins.
 */
#include "platform/report_canvas.h"

ReportCanvas::ReportCanvas(const ReportDevice& device, ReportOutput& output) : device_(device), output_(output)
{
    page_.width = device.pageWidth;
    page_.height = device.pageHeight;
}

void ReportCanvas::SetFont(const QString& name, double size)
{
    font.name = name;
    font.size = size;
}

void ReportCanvas::ClearTabs()
{
    tabs_.clear();
    nextTab_ = 0;
}

void ReportCanvas::SetTab(double x, TabJustify justify, double width)
{
    tabs_.append({x, justify, width});
}

void ReportCanvas::PrintTab(const QString& text)
{
    if (nextTab_ >= tabs_.size()) {
        // Past the last stop the text follows on at the left edge, as a plain print would.
        addText(device_.unprintableLeft, text);
        return;
    }
    // For a stop at x 5 with width 1 and a text 0.4 wide, right-justified text starts at 5.6 and
    // centred text at 5.3.
    const ReportTab tab = tabs_[nextTab_++];
    const double width = ReportTextWidth(font, text);
    double x = tab.x;
    if (tab.justify == TabJustify::Right)
        x = tab.x + tab.width - width;
    else if (tab.justify == TabJustify::Center)
        x = tab.x + (tab.width - width) / 2;
    addText(x, text);
}

void ReportCanvas::PrintAt(double x, const QString& text)
{
    addText(x, text);
}

void ReportCanvas::addText(double x, const QString& text)
{
    if (text.isEmpty())
        return;
    // The item's y is the baseline: for a 10-point font it lies 0.905 × 10 / 72 ≈ 0.126 inch below
    // the line top.
    page_.items.append(ReportTextItem{x, lineTop_ + ReportAscent(font), font, text});
}

void ReportCanvas::SetLineTop(double top)
{
    lineTop_ = top;
    nextTab_ = 0;
}

void ReportCanvas::NewLine()
{
    lineTop_ += LineHeight();
    nextTab_ = 0;
}

void ReportCanvas::MoveTo(double x, double y)
{
    penX_ = x;
    penY_ = y;
}

void ReportCanvas::LineTo(double x, double y)
{
    // LineTo moves the pen to the line's end, so successive calls draw a connected path.
    page_.items.append(ReportLineItem{penX_, penY_, x, y, penWidth_});
    MoveTo(x, y);
}

void ReportCanvas::StretchDraw(const QRectF& rect, const QImage& picture)
{
    if (picture.isNull() || rect.isEmpty())
        return;
    page_.items.append(ReportPictureItem{rect, picture});
}

void ReportCanvas::NewPage()
{
    output_.addPage(page_);
    page_.items.clear();
    ++pageNumber_;
    // The new page starts at the top of the paper, not at the top of its printable area.
    lineTop_ = 0;
    nextTab_ = 0;
    // The hook runs after the page has been handed out and the counters reset, so when it raises,
    // the canvas already stands on the new page.
    if (OnPageStarted)
        OnPageStarted(pageNumber_);
}

void ReportCanvas::Finish()
{
    // The flag makes repeated calls do nothing, so the output is finished only once.
    if (finished_)
        return;
    finished_ = true;
    output_.addPage(page_);
    page_.items.clear();
    output_.finish();
}
