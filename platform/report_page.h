#pragma once
// One page of a report as a list of drawing commands in inches from the page's top-left
// corner, and the outputs that take finished pages (PDF file, printer, preview).
#include "platform/report_fonts.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <variant>

// A text run: its left end and baseline.
struct ReportTextItem {
    double x = 0;
    double baseline = 0;
    ReportFont font;
    QString text;
};

// A black line; width 0 is the thinnest line the device draws.
struct ReportLineItem {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double width = 0;
};

// A picture stretched into a rectangle.
struct ReportPictureItem {
    QRectF rect;
    QImage picture;
};

using ReportItem = std::variant<ReportTextItem, ReportLineItem, ReportPictureItem>;

struct ReportPage {
    double width = 8.5;
    double height = 11;
    QList<ReportItem> items;
};

// Takes the pages of one report in order. An output may raise IoError or ProgramError.
class ReportOutput {
public:
    virtual ~ReportOutput() = default;
    virtual void addPage(const ReportPage& page) = 0;
    // The report is complete: the output finishes its file or job.
    virtual void finish() = 0;
};

// Keeps the pages in memory (for the preview).
class ReportPageList : public ReportOutput {
public:
    void addPage(const ReportPage& page) override { pages.append(page); }
    void finish() override {}
    QList<ReportPage> pages;
};
