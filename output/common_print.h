#pragma once
// The page helpers every report drawn in code shares: margins worked out from the device, the
// page header (logo, title, rule), the footer with the page number, new pages, bold section
// headings, the number of picture columns the paper allows and the size of one picture cell.
// All positions are inches from the paper's top-left corner; the page state is one record,
// owned by the one who runs the report, that the report code reads and writes while it lays
// out its pages.
#include <QString>

class ReportCanvas;
class ReportSystem;

struct PageState {
    double TopMargin = 0;
    double BottomMargin = 0;
    double LeftMargin = 0;
    double RightMargin = 0;
    double PageWidth = 0;
    double PageHeight = 0;
    int PageCount = 0;       // pages finished (footers printed) in this report
    QString PageNumbers;     // start pages of a two-pass print: "2*3*5*"
    double ContentTop = 0;   // where the next content starts, below TopMargin
    double RowTop = 0;       // ContentTop when the current row or column started
    QString ReportTitle;
    QString LogoFile;        // the logo bitmap of the page headers; none when empty
};

// The play space's shape, which every picture cell keeps.
constexpr double PlayPictureAspect = 465.0 / 369.0;

// PageCount 0, the page size and the margins: the device's unprintable edges, at least 0.5
// at the top, bottom and right and 0.75 at the left; the bottom margin 0.1 more.
void InitPageMetrics(ReportCanvas& report, PageState& page);
// The logo (when the page's LogoFile exists), the title ending at the right margin and a rule; ContentTop
// and RowTop below it. Leaves the font at Arial 10. A logo file that cannot be read raises.
void PrintPageHeader(ReportCanvas& report, PageState& page, const QString& title);
// Counts the page and prints its number at the foot, ending at the right margin.
void PrintPageFooter(ReportCanvas& report, PageState& page);
// Footer, new page, and the header when asked for.
void StartNewPage(ReportCanvas& report, PageState& page, const QString& title, bool withHeader);
// The text in bold at ContentTop; ContentTop and RowTop move below it.
void PrintSectionHeading(ReportCanvas& report, PageState& page, const QString& text);

// What the printer tells of its paper, in its pixels.
struct PrinterMetrics {
    double pixelsPerInch = 0;
    double printableWidth = 0;
    double physicalOffset = 0; // unprintable left edge
    double physicalWidth = 0;
};
// One picture column per full 2 inches of the printable width left between the minimum side
// margins, at most 7.
int MaxPrintColumnsOf(const PrinterMetrics& printer);
// The same for the report system's printer; 2 when the printer cannot be asked.
int MaxPrintColumns(ReportSystem& system);

// Column width and the picture's size in it for a layout of n columns, 0.15 apart, pictures
// of the play space's shape, no higher than the page leaves below the header.
void CalcCellSize(const PageState& page, int Columns, bool WithHeader, double& ColumnWidth, double& PictureWidth,
                  double& PictureHeight);
