/*
 * Lays a print out page by page: an optional contents page listing plays by category, then each
 * play's shown sequences as pictures with their text, in rows, in a grid of columns, or flowing
 * down newspaper columns. PrintReport is the entry for each pass; all methods share page_, whose
 * ContentTop and RowTop are offsets below the top margin and whose PageNumbers string carries the
 * plays' start pages. In a print with a contents page, a first pass draws empty frames and records
 * one start page per play; a second pass, finding those numbers, prints them in the contents
 * entries and renders the real pictures. A play must be loaded with loadPlay before its pictures
 * are drawn, since drawSequence names the play by loaded_.
 */
#include "output/print_layouts.h"

#include "data/program_state.h"
#include "data/play_access.h"
#include "drawing/offscreen_renderer.h"
#include "output/common_print.h"
#include "output/export_pictures.h"
#include "output/sequence_plain_text.h"
#include "output/play_loading.h"
#include "platform/message_dlg.h"
#include "platform/report_canvas.h"
#include "platform/report_memo.h"
#include "platform/rounding.h"

#include <QApplication>
#include <QPainter>

// Warning that paperAccepted shows when the page is narrower or shorter than SmallestPaper; the
// print then stops.
const QString PaperTooSmallMessage = "Paper format to small.\rPlease change to another size";

namespace {

// Smallest width and height, in the units of PageState, that paperAccepted lets through; both
// sides must reach it.
constexpr double SmallestPaper = 4.5;
// The rows layout: picture size, gap to its text, and the room a sequence needs.
constexpr double RowPictureWidth = 2.2;
constexpr double RowPictureHeight = 2.7;
constexpr double RowTextGap = 0.2;
// Where a row's text carries on across the full width, measured down from the row's top, just
// under the 2.7 high picture.
constexpr double RowBelowPicture = 2.8;
// Least step from one row's top to the next when the text ended beside the picture, so the next
// row clears it.
constexpr double RowPitch = 2.85;
// Room a play's first row must find, used instead of RowBelowPicture because that row also carries
// the play's name heading.
constexpr double RowFirstNeeds = 2.95;
// Horizontal gap between neighbouring cells in the columns and newspaper layouts.
constexpr double ColumnGap = 0.15;
// Space left below each picture before its text or the next picture.
constexpr double PictureGap = 0.1;

// An empty frame of the picture's size for the first pass of a print with a contents page.
QImage placeholder()
{
    // 369 by 465 matches the offscreen picture at scale 1 in drawSequence, so the frame stretches
    // into the same rectangle.
    QImage picture(369, 465, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    // Width - 1 and height - 1 keep the right and bottom edges of the border inside the image.
    painter.drawRect(0, 0, picture.width() - 1, picture.height() - 1);
    return picture;
}

} // namespace

// Appends a start page to the list kept as text, each number closed by a star: pages 3 and 5 give
// "3*5*".
void RecordPageNumber(QString& PageNumbers, int Page)
{
    PageNumbers += QString::number(Page) + "*";
}

// Takes numbers off the front in the order they went in: "3*5*" returns "3" and leaves "5*"; with
// no star left it returns an empty string and changes nothing.
QString TakePageNumber(QString& PageNumbers)
{
    const int star = PageNumbers.indexOf('*');
    if (star < 0)
        return QString();
    const QString number = PageNumbers.left(star);
    PageNumbers.remove(0, star + 1);
    return number;
}

PrintLayouts::PrintLayouts(const QList<PrintPlay>& Plays, const PrintSettings& Settings, PageState& Page)
    : plays_(Plays), settings_(Settings), page_(Page)
{
}

// Refuses a page whose width or height is below SmallestPaper, after warning the user; callers
// stop printing at once on false.
bool PrintLayouts::paperAccepted()
{
    if (page_.PageWidth >= SmallestPaper && page_.PageHeight >= SmallestPaper)
        return true;
    MessageDlg(PaperTooSmallMessage, MsgDlgType::Warning, mbOK);
    return false;
}

void PrintLayouts::PrintReport(ReportCanvas& report)
{
    // Read before anything prints: the first pass starts with no recorded numbers, while a second
    // pass finds the start pages the first one recorded.
    const bool secondPass = !page_.PageNumbers.isEmpty();
    InitPageMetrics(report, page_);
    if (!paperAccepted())
        return;
    // The contents page carries its own header titled "Contents"; without it the first page gets
    // the FirstTitle header and the body starts right at the top margin.
    if (settings_.ShowContents) {
        if (!PrintContents(report, "Contents", settings_.HeaderText))
            return;
    } else {
        report.ClearTabs();
        page_.ContentTop = page_.RowTop = 0;
        if (settings_.ShowHeader)
            PrintPageHeader(report, page_, settings_.FirstTitle);
    }
    // Every layout begins with plays_.first(), so an empty list prints only the header and footer.
    if (!plays_.isEmpty()) {
        switch (settings_.Layout) {
        case PrintLayout::Rows: PrintRows(report, secondPass); break;
        case PrintLayout::Columns: PrintColumns(report, secondPass); break;
        case PrintLayout::Newspaper: PrintNewspaper(report, secondPass); break;
        }
    }
    // A LastFooter callback, when set, replaces the standard footer on the last page.
    if (settings_.LastFooter)
        settings_.LastFooter(report, page_);
    else
        PrintPageFooter(report, page_);
}

// Prints the heading, an optional "Contents" line and one entry per play, with a category line
// each time the category changes; returns false only when the paper is refused, which stops
// PrintReport.
bool PrintLayouts::PrintContents(ReportCanvas& report, const QString& title, const QString& heading)
{
    InitPageMetrics(report, page_);
    if (!paperAccepted())
        return false;
    PageState& p = page_;
    if (settings_.ShowHeader)
        PrintPageHeader(report, page_, title);
    // Numbers exist only on a second pass; the entry lines take the same room either way, since a
    // number goes on its entry's own line.
    const bool numbers = !p.PageNumbers.isEmpty();
    const double across = p.PageWidth - p.LeftMargin - p.RightMargin;
    auto oneTab = [&] {
        report.ClearTabs();
        report.SetTab(p.LeftMargin, TabJustify::Left, across);
    };
    // Three tabs: an empty indent, the play name, and the page number set flush right.
    auto entryTabs = [&] {
        report.ClearTabs();
        report.SetTab(p.LeftMargin, TabJustify::Left, 0.5);
        report.SetTab(p.LeftMargin + 0.5, TabJustify::Left, across - 1.5);
        report.SetTab(p.LeftMargin + 1.0, TabJustify::Right, across - 1.5);
        report.SetFont("Arial", 10);
    };
    oneTab();
    // With no page header the heading starts at the top margin.
    if (!settings_.ShowHeader)
        report.SetLineTop(p.TopMargin);
    report.Bold(true);
    report.SetFont("Arial", 16);
    report.PrintTab(heading);
    report.SetFont("Arial", 12);
    report.NewLine();
    report.NewLine();
    // A list-only print is the list itself, so it gets no "Contents" subheading.
    if (!settings_.ListOnly) {
        report.PrintTab("Contents");
        report.NewLine();
    }
    report.Bold(false);

    const double bodyFoot = p.PageHeight - p.TopMargin - p.BottomMargin;
    for (int i = 0; i < plays_.size(); ++i) {
        const PrintPlay& play = plays_[i];
        if (i == 0 || play.Category != plays_[i - 1].Category) {
            // A category line needs 0.4 of room, else it moves to a new page with the same title.
            if (bodyFoot < report.LineTop() + 0.4)
                StartNewPage(report, page_, title, settings_.ShowHeader);
            oneTab();
            report.SetFont("Arial", 12);
            report.NewLine();
            report.PrintTab(play.Category);
            report.NewLine();
            entryTabs();
        }
        report.PrintTab(QString());
        report.PrintTab(play.Drillname);
        // Each entry takes the next recorded number, so the layouts must record exactly one start
        // page per play, in the order of plays_.
        if (numbers)
            report.PrintTab(TakePageNumber(p.PageNumbers));
        report.SetFont("Arial", 10);
        report.NewLine();
        const bool another = i + 1 < plays_.size();
        // Breaks only when another entry follows, so the last entry leaves no blank page; the new
        // page repeats the category name when the next play continues it, while a new category
        // gets its line from the check at the loop's top.
        if (bodyFoot < report.LineTop() + settings_.ContentsEntryGap && another) {
            StartNewPage(report, page_, title, settings_.ShowHeader);
            oneTab();
            report.SetFont("Arial", 12);
            report.NewLine();
            if (plays_[i + 1].Category == play.Category) {
                report.PrintTab(play.Category);
                report.NewLine();
                entryTabs();
            }
        }
    }
    return true;
}

// Remembers the index in loaded_, which drawSequence uses to name the play it renders; returns the
// play's shown sequence numbers in order.
QList<int> PrintLayouts::loadPlay(int index)
{
    const PrintPlay& play = plays_[index];
    loaded_ = index;
    QList<int> shown;
    for (const ShownSequence& sequence : LoadPlayForOutput(play.Playtype, play.Category, play.Drillname))
        shown.append(sequence.Sequence);
    return shown;
}

// Used by the rows and newspaper layouts, which load each play just before printing it;
// processEvents lets the application handle pending events between plays.
QList<int> PrintLayouts::loadPlayInTurn(int index)
{
    const QList<int> shown = loadPlay(index);
    QApplication::processEvents();
    // A play without shown sequences starts where the next play would.
    if (shown.isEmpty())
        recordStartPage();
    return shown;
}

// Never breaks for the first play; always with NewPagePlay; with NewPageCategory only when the
// category differs from previousCategory, which is then updated. With categories A, A, B and only
// NewPageCategory set, only index 2 breaks.
bool PrintLayouts::startsNewPage(int index, QString& previousCategory) const
{
    if (index == 0)
        return false;
    const QString& category = plays_[index].Category;
    if (!settings_.NewPagePlay && !(settings_.NewPageCategory && category != previousCategory))
        return false;
    previousCategory = category;
    return true;
}

// Prints the name in bold at x on the line at the current content top and leaves that line open;
// callers move on with NewLine.
void PrintLayouts::printNameHeading(ReportCanvas& report, double x, const QString& name)
{
    const PageState& p = page_;
    report.ClearTabs();
    report.SetTab(x, TabJustify::Left, p.PageWidth - p.LeftMargin - p.RightMargin);
    report.SetFont("Arial", 10);
    report.SetLineTop(p.TopMargin + p.ContentTop);
    report.Bold(true);
    report.PrintTab(name);
    report.Bold(false);
}

void PrintLayouts::breakPage(ReportCanvas& report, const QString& category)
{
    StartNewPage(report, page_, category, settings_.ShowHeader);
}

// With page height 29.7, both margins 1 and ContentTop 25, heights up to 2.7 fit, so a later row
// (2.8) or a first row (2.95) needs a new page.
bool PrintLayouts::fits(double height) const
{
    return page_.PageHeight - page_.BottomMargin >= page_.TopMargin + page_.ContentTop + height;
}

// Records PageCount + 1 as the current play's start page; each layout calls this once per play, in
// play order, which keeps the contents entries lined up.
void PrintLayouts::recordStartPage()
{
    // Only a print with a contents page has a use for the numbers.
    if (settings_.ShowContents)
        RecordPageNumber(page_.PageNumbers, page_.PageCount + 1);
}

void PrintLayouts::drawSequence(ReportCanvas& report, int sequence, double x, double width, double height,
                                bool secondPass, double scale)
{
    State().selection.shownSequence = sequence;
    // The picture's top is the current content top; callers move ContentTop past it afterwards.
    const QRectF rect(x, page_.TopMargin + page_.ContentTop, width, height);
    // The first pass of a contents print only needs page positions, so it draws the empty frame
    // instead of rendering; the frame is built once and reused.
    if (!secondPass && settings_.ShowContents) {
        static const QImage frame = placeholder();
        report.StretchDraw(rect, frame);
        return;
    }
    if (settings_.ExportPictures) {
        // Export pictures render at scale 1 when exportAntialias is above 0 and at 2 otherwise,
        // whatever the chosen quality.
        const double exportScale = State().rendering.exportAntialias > 0 ? 1.0 : 2.0;
        report.StretchDraw(rect, RenderExportPicture(plays_[loaded_].Category, plays_[loaded_].Drillname, sequence,
                                                     exportScale));
        return;
    }
    // The bitmap is 369 by 465 times the scale, e.g. 738 by 930 at scale 2, stretched into the
    // same rectangle either way.
    Canvas picture(Round(369 * scale), Round(465 * scale));
    bool done = false;
    OffscreenRenderer().getImage(picture, plays_[loaded_].Category, plays_[loaded_].Drillname, sequence, scale, done);
    report.StretchDraw(rect, picture.image());
}

// One picture per row: its text first runs in a column right of the picture for the picture's
// height, then carries on across the full width below it, over as many pages as it needs.
void PrintLayouts::PrintRows(ReportCanvas& report, bool secondPass)
{
    PageState& p = page_;
    // In this layout the preview renders at scale 1; only the printer uses the chosen quality.
    const double scale = settings_.Preview ? 1 : settings_.ImageQuality;
    QString previousCategory = plays_.first().Category;
    for (int i = 0; i < plays_.size(); ++i) {
        const PrintPlay& play = plays_[i];
        // With a contents page, the first play starts on a fresh page after it.
        if (settings_.ShowContents && i == 0)
            breakPage(report, play.Category);
        if (startsNewPage(i, previousCategory))
            breakPage(report, play.Category);
        const QList<int> shown = loadPlayInTurn(i);
        for (int k = 0; k < shown.size(); ++k) {
            if (k == 0) {
                if (!fits(RowFirstNeeds))
                    breakPage(report, play.Category);
                // The start page is where the play's first picture lands.
                recordStartPage();
                if (!settings_.HidePlayName)
                    PrintSectionHeading(report, page_, play.Drillname);
            } else if (!fits(RowBelowPicture)) {
                breakPage(report, play.Category);
            }
            drawSequence(report, shown[k], p.LeftMargin, RowPictureWidth, RowPictureHeight, secondPass, scale);

            bool pageBroke = false;
            bool newLine = true;
            report.SetLineTop(p.TopMargin + p.ContentTop);
            if (!settings_.NoText) {
                const QString text = SequenceText(shown[k]);
                ReportMemo memo(settings_.PlainText ? PlainTextOf(text) : text);
                if (!memo.Empty()) {
                    // The side column runs from 0.2 right of the picture to the right margin and
                    // holds at most the picture's height.
                    memo.SetColumn(p.LeftMargin + RowPictureWidth + RowTextGap, p.PageWidth - p.RightMargin);
                    memo.PrintHeight(report, RowPictureHeight);
                    report.SetLineTop(p.TopMargin + p.ContentTop + RowBelowPicture);
                    // On a fresh page at least one line goes out, so that a line taller than the
                    // room cannot hold the print up for ever.
                    bool fresh = false;
                    // When the continuation point is already past the bottom margin, the rest of
                    // the text starts a new page and no blank line follows the row.
                    if (report.LineTop() > p.PageHeight - p.BottomMargin) {
                        breakPage(report, play.Category);
                        pageBroke = true;
                        newLine = false;
                        fresh = true;
                    }
                    memo.SetColumn(p.LeftMargin, p.PageWidth - p.RightMargin);
                    while (!memo.Empty()) {
                        // Room down to the bottom margin from the current line; at 0 or less
                        // nothing prints and the page breaks.
                        const double room = p.PageHeight - p.BottomMargin - p.TopMargin - report.LineTop();
                        if (room > 0)
                            memo.PrintHeight(report, room, fresh);
                        if (!memo.Empty()) {
                            breakPage(report, play.Category);
                            pageBroke = true;
                            fresh = true;
                            report.SetLineTop(p.TopMargin + p.ContentTop);
                        }
                    }
                }
            }
            report.SetFont("Arial", 10);
            report.Bold(false);
            if (newLine)
                report.NewLine();
            p.ContentTop = report.LineTop() - p.TopMargin;
            // If the text ended beside the picture on the same page, step by RowPitch instead:
            // with RowTop 5 and text ending at 6, 5 + 2.7 > 6, so ContentTop becomes 7.85.
            if (!pageBroke && p.RowTop + RowPictureHeight > p.ContentTop)
                p.ContentTop = p.RowTop + RowPitch;
            p.RowTop = p.ContentTop;
        }
    }
}

// Lays all shown sequences out as a grid of Columns cells per row; a row ends early where a new
// category or play must start a page. With text each row gets its own page; with NoText rows stack
// until the page is full.
void PrintLayouts::PrintColumns(ReportCanvas& report, bool secondPass)
{
    PageState& p = page_;
    // At least one column, even when the setting is 0 or negative.
    const int n = qMax(1, settings_.Columns);
    double cellWidth = 0, pictureWidth = 0, pictureHeight = 0;
    CalcCellSize(page_, n, settings_.ShowHeader, cellWidth, pictureWidth, pictureHeight);
    auto columnX = [&](int k) { return p.LeftMargin + k * (cellWidth + ColumnGap); };

    struct Cell {
        int play;
        int sequence;
    };
    QList<Cell> cells;
    // All plays are loaded up front to list the cells, leaving loaded_ at the last one; later
    // steps reload a play when a cell needs another.
    for (int i = 0; i < plays_.size(); ++i)
        for (int sequence : loadPlay(i))
            cells.append({i, sequence});
    const int count = int(cells.size());
    auto cell = [&](int number) -> const Cell& { return cells[number - 1]; }; // numbered from 1
    auto category = [&](const Cell& c) { return plays_[c.play].Category; };

    // Every listed play gets a start page, also one without shown sequences (the page where
    // the next play starts), so that the contents page's numbers stay with their plays.
    int recorded = 0;
    // Records start pages for every play up to the given one, including skipped plays without
    // cells, which share the page of the next play drawn; recorded counts plays done, so none is
    // recorded twice.
    auto recordUpTo = [&](int play) {
        for (; recorded <= play; ++recorded)
            recordStartPage();
    };

    QString previousCategory = plays_.first().Category;
    int previousPlay = 0;
    if (settings_.ShowContents)
        breakPage(report, plays_.first().Category);
    int lastHeading = -1;
    int h = 0;
    // h is the 1-based number of the cell before the current row; it is advanced to the row's
    // first cell, and s counts the cells the row takes.
    while (h < count) {
        int s = 0;
        ++h;
        for (bool stop = false; s < n && !stop;) {
            const Cell& c = cell(h + s);
            if (settings_.NewPageCategory && category(c) != previousCategory)
                stop = true;
            else if (settings_.NewPagePlay && c.play != previousPlay)
                stop = true;
            else
                ++s;
            if (h + s > count)
                stop = true;
        }
        // The row's first cell starts a new category or play: remember it, break the page in the
        // NoText layout (with text every row already ends with a break), and build the row again
        // from the same cell. With n 3, play 0 in cells 1 and 2 and play 1 in cells 3 to 5 under
        // NewPagePlay, cell 3 is refused once and the retry takes 3 to 5.
        if (s == 0) {
            const Cell& c = cell(h);
            if (settings_.NoText)
                breakPage(report, category(c));
            previousCategory = category(c);
            previousPlay = c.play;
            --h;
            continue;
        }

        // Only the first cell of each play gets its name, so a play spread over several cells or
        // rows is named once; any heading moves the row just under it.
        if (!settings_.HidePlayName) {
            bool printed = false;
            for (int k = 0; k < s; ++k) {
                const Cell& c = cell(h + k);
                if (c.play == lastHeading)
                    continue;
                lastHeading = c.play;
                printNameHeading(report, columnX(k), plays_[c.play].Drillname);
                printed = true;
            }
            if (printed) {
                report.NewLine();
                p.ContentTop = p.RowTop = report.LineTop() - p.TopMargin + 0.02;
            }
        }

        for (int k = 0; k < s; ++k) {
            const Cell& c = cell(h + k);
            // drawSequence names the picture by loaded_, so the cell's own play must be loaded
            // first.
            if (c.play != loaded_)
                loadPlay(c.play);
            if (c.play >= recorded)
                recordUpTo(c.play);
            drawSequence(report, c.sequence, columnX(k) + (cellWidth - pictureWidth) / 2, pictureWidth,
                         pictureHeight, secondPass, settings_.ImageQuality);
        }

        const Cell& last = cell(h + s - 1);
        // h moves to the row's last cell; the increment at the loop's top then starts the next row
        // after it.
        if (settings_.NoText) {
            h = h + s - 1;
            p.ContentTop += pictureHeight + PictureGap;
            // When another picture row with 0.25 to spare no longer fits and cells remain, break
            // here only where the row-start retry would not: within the same category, within the
            // same play, or anywhere when neither new-page setting is on.
            if (p.PageHeight - p.TopMargin - p.BottomMargin < p.ContentTop + pictureHeight + 0.25 && h < count) {
                const Cell& next = cell(h + 1);
                const bool sameCategory = category(next) == category(last);
                if (settings_.NewPageCategory) {
                    if (sameCategory && !settings_.NewPagePlay)
                        breakPage(report, category(last));
                }
                if (settings_.NewPagePlay) {
                    if (sameCategory && next.play == last.play)
                        breakPage(report, category(last));
                }
                if (!settings_.NewPageCategory && !settings_.NewPagePlay)
                    breakPage(report, category(next));
            }
            continue;
        }

        p.ContentTop += pictureHeight + PictureGap;
        QList<std::shared_ptr<ReportMemo>> memos;
        for (int k = 0; k < s; ++k) {
            const Cell& c = cell(h + k);
            if (c.play != loaded_)
                loadPlay(c.play);
            auto memo = std::make_shared<ReportMemo>(SequenceText(c.sequence));
            // Each text column starts at its picture's left edge and is cellWidth wide.
            memo->SetColumn(columnX(k) + (cellWidth - pictureWidth) / 2,
                            columnX(k) + (cellWidth - pictureWidth) / 2 + cellWidth);
            memos.append(memo);
        }
        // All memos share the same room, ending 0.3 above the bottom margin.
        const double room = p.PageHeight - p.TopMargin - p.BottomMargin - p.ContentTop - 0.3;
        for (auto& memo : memos) {
            report.SetLineTop(p.TopMargin + p.ContentTop);
            memo->PrintHeight(report, room);
        }
        auto textLeft = [&] {
            for (auto& memo : memos)
                if (!memo->Empty())
                    return true;
            return false;
        };
        // Leftover text continues on new pages, each remaining memo from the same line top with at
        // least one line each time, until all are empty.
        while (textLeft()) {
            breakPage(report, category(last));
            const double y = report.LineTop();
            for (auto& memo : memos) {
                if (memo->Empty())
                    continue;
                report.SetLineTop(y);
                memo->PrintHeight(report, p.PageHeight - p.BottomMargin - p.TopMargin - y, true);
            }
        }
        h = h + s - 1;
        if (h < count)
            breakPage(report, category(cell(h + 1)));
    }
    // Plays after the last drawn cell, which have no cells, still get a start page.
    recordUpTo(int(plays_.size()) - 1);
}

// Pictures and their texts flow down a column, move to the next column when room runs out and to a
// new page after the last column; plays follow in the same flow unless a new-page setting breaks
// it.
void PrintLayouts::PrintNewspaper(ReportCanvas& report, bool secondPass)
{
    PageState& p = page_;
    const int n = qMax(1, settings_.Columns);
    double cellWidth = 0, pictureWidth = 0, pictureHeight = 0;
    CalcCellSize(page_, n, settings_.ShowHeader, cellWidth, pictureWidth, pictureHeight);
    int col = 0;
    double columnTop = 0;
    auto columnX = [&] { return p.LeftMargin + col * (cellWidth + ColumnGap); };
    QString current;
    // Moves to the next column at the height where columns start; after the last column it breaks
    // the page under the current play's category and returns to the first column.
    auto nextColumn = [&] {
        ++col;
        p.ContentTop = columnTop;
        if (col >= n) {
            breakPage(report, current);
            col = 0;
        }
    };

    QString previousCategory = plays_.first().Category;
    for (int i = 0; i < plays_.size(); ++i) {
        const PrintPlay& play = plays_[i];
        current = play.Category;
        if (settings_.ShowContents && i == 0)
            breakPage(report, play.Category);
        if (startsNewPage(i, previousCategory)) {
            breakPage(report, play.Category);
            col = 0;
        }
        // Taken once, after the first page's header or the break following the contents page;
        // every new column starts at this height.
        if (i == 0)
            columnTop = p.ContentTop;
        const QList<int> shown = loadPlayInTurn(i);
        for (int k = 0; k < shown.size(); ++k) {
            if (k == 0) {
                // A play's first picture also needs 0.3 for its name heading unless names are
                // hidden; the first play never changes column before its first picture.
                const double head = settings_.HidePlayName ? 0 : 0.3;
                if (i > 0 && !fits(pictureHeight + 0.3 + head))
                    nextColumn();
                // The start page is where the play's first picture lands.
                recordStartPage();
                if (!settings_.HidePlayName) {
                    printNameHeading(report, columnX(), play.Drillname);
                    report.NewLine();
                    p.ContentTop = p.RowTop = report.LineTop() - p.TopMargin + 0.02;
                }
            } else if (!fits(pictureHeight + 0.3)) {
                nextColumn();
            }
            const double x = columnX() + (cellWidth - pictureWidth) / 2;
            drawSequence(report, shown[k], x, pictureWidth, pictureHeight, secondPass, settings_.ImageQuality);
            p.ContentTop += pictureHeight + PictureGap;
            // Less than 0.3 left under the picture moves on to the next column before the text.
            if (!(p.PageHeight - p.BottomMargin > p.TopMargin + p.ContentTop + 0.3))
                nextColumn();
            if (!settings_.NoText) {
                ReportMemo memo(SequenceText(shown[k]));
                report.SetLineTop(p.TopMargin + p.ContentTop);
                if (!memo.Empty()) {
                    // The text runs under its picture, which may now be in the next column.
                    memo.SetColumn(columnX() + (cellWidth - pictureWidth) / 2,
                                   columnX() + (cellWidth - pictureWidth) / 2 + cellWidth);
                    // The text fills the column down to 0.3 above the bottom margin; the rest goes
                    // into following columns, at least one line each.
                    memo.PrintHeight(report, p.PageHeight - p.TopMargin - p.BottomMargin - p.ContentTop - 0.3);
                    while (!memo.Empty()) {
                        nextColumn();
                        const double room = p.PageHeight - p.TopMargin - p.BottomMargin - p.ContentTop - 0.3;
                        report.SetLineTop(p.TopMargin + p.ContentTop);
                        const double left = columnX() + (cellWidth - pictureWidth) / 2;
                        memo.SetColumn(left, left + cellWidth);
                        if (room > 0)
                            memo.PrintHeight(report, room, true);
                    }
                    report.SetFont("Arial", 10);
                    report.NewLine();
                }
                // The next picture goes under the text's last line.
                p.ContentTop = report.LineTop() - p.TopMargin;
            }
            p.RowTop = p.ContentTop;
        }
    }
}
