#pragma once
// The HTML pages plays leave the program as: one page holding a category, a single play or a
// play list, an index page with one page per play, and the mail page of the current play with
// its plain-text copy. Each page has a head, an optional header with the logo, the title and a
// black rule, an optional table of contents, one block per play with a picture and the
// explanation of every shown sequence, and a foot with a credit line.
//
// Every text taken from plays is HTML-escaped; pages are UTF-8 and say so. The files of an
// export are put in place together once all are written, so a failed or cancelled export
// leaves no half-written page set.
#include "output/export_progress.h"
#include "output/export_request.h"
#include "output/play_loading.h"

#include <QList>
#include <QString>
#include <functional>

// What the plays of an export are: the current play, its whole category, or the play list.
enum class HtmlScope { Play, Category, PlayList };

struct HtmlExportOptions {
    int Width = 776;           // of every table of the page, 350..2000
    bool Plain = false;        // headings as heading elements, explanations as plain text
    bool ShowHeader = true;
    bool ShowContents = true;  // one page of a category or play list only
    QString ImageFormat = "jpg";
    int JpegQuality = 100;
    QString LogoFile;          // the logo of the header; none when empty
};

struct HtmlExportJob {
    QString PageFile;          // the page, or the index page of a multiple-page export
    HtmlScope Scope = HtmlScope::Category;
    QList<PrintPlay> Plays;    // in page order; a single play for HtmlScope::Play
    QString ListTitle;         // the play list's title
    HtmlExportOptions Options;
};

// The one page of the job's plays, with its pictures in the picture folder beside it.
void OnePageHtml(const HtmlExportJob& Job, ExportProgress& Progress);
// The index page and one page per play beside it, their pictures in the index page's folder.
void MultiplePageHtml(const HtmlExportJob& Job, ExportProgress& Progress);

// Makes the animated GIF of the loaded play into the path; false when it was not made (the
// user cancelled, or the failure was reported).
using GifMaker = std::function<bool(const QString& gifPath)>;

// The page around the play's animated GIF, which lies in the picture folder beside it. The
// play is loaded, the GIF made by MakeGif, and the page set put in place only when the GIF
// was made; otherwise ExportCancelled.
void GifPageHtml(const QString& PageFile, const PrintPlay& Play, const HtmlExportOptions& Options,
                 const GifMaker& MakeGif, ExportProgress& Progress);
// The file name of a play's GIF beside a page or in a mail's figure folder.
QString GifFileNameOf(const QString& Drillname);

// Makes the Flash movie of the loaded play into the path; false when it was not made.
using MovieMaker = std::function<bool(const QString& moviePath)>;
// The page around the play's Flash movie (369 x 465, or 495 high with the player bar), which
// lies in the picture folder beside it; put in place only when MakeMovie made the movie,
// otherwise ExportCancelled.
void FlashPageHtml(const QString& PageFile, const PrintPlay& Play, const HtmlExportOptions& Options, bool PlayerBar,
                   const MovieMaker& MakeMovie, ExportProgress& Progress);
// The file name of a play's movie beside a page.
QString FlashFileNameOf(const QString& Drillname);

// The mail page of the play (request's FileName) with its pictures in the request's FigFolder,
// named ImageBase + n and referred to by content id ("cid:" + name). MessageText, when the
// request's Mail flag is set, stands at the top of the page.
void CreateHTML(const ExportRequest& Request, const PrintPlay& Play, const HtmlExportOptions& Options,
                const QString& MessageText, ExportProgress& Progress);
// The mail page around the play's animated GIF (request's ImageFormat "gif"), the GIF in the
// FigFolder as GifFileNameOf(play name), referred to by content id.
void CreateFlashHTML(const ExportRequest& Request, const PrintPlay& Play, const HtmlExportOptions& Options,
                     const QString& MessageText, const GifMaker& MakeGif, ExportProgress& Progress);
// The plain-text copy of the mail page: the page's name with ".txt" for ".html".
void CreatePlain(const ExportRequest& Request, const PrintPlay& Play, ExportProgress& Progress);
// Where CreatePlain writes.
QString PlainCopyFileOf(const QString& pageFile);

// The address the credit line at the foot of every page links to.
extern const QString ProductPageAddress;
