/*
 * Builds each page in memory as a PageText and sends its pictures through a PictureSink. One sink
 * writes files into a folder beside the page; the other names files in a mail's figure folder by
 * content id. Pages and pictures are registered with one ExportFileSet per export, and commit is
 * called only as the last file step. A thrown error, or a maker returning false, therefore skips
 * it. Every entry point uses the same writers in order: writeHead, an optional writeHeader,
 * contents or play blocks, then writeFoot. ExportNames claims keep the anchors, page names and
 * picture names of plays distinct.
 */
#include "output/html_pages.h"

#include "output/export_file_set.h"
#include "output/export_names.h"
#include "output/export_pictures.h"
#include "output/rtf_to_html.h"
#include "output/sequence_plain_text.h"
#include "data/name_helpers.h"
#include "data/text_routines.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <functional>

const QString ProductPageAddress = QStringLiteral("https://www.kelvoran.com/dadariru/");
const QString FlashInstallerAddress =
    QStringLiteral("http://download.macromedia.com/pub/shockwave/cabs/flash/swflash.cab");
const QString FlashDownloadPage = QStringLiteral("http://www.macromedia.com/go/getflashplayer");

namespace {

constexpr int PictureWidth = 332;  // the play space at scale 0.9
constexpr int PictureHeight = 418;
constexpr double PictureScale = 0.9;
// The logo cell's width; the title cell gets the rest of the table, e.g. 776 - 200 = 576.
constexpr int HeaderLogoCell = 200;
// The anchor of the top of a one-page export, the target of its "Top" links.
const QString TopAnchor = QStringLiteral("top");

// Opening tags of the non-plain layout; each caller writes the matching "</font>" itself.
const QString Font14 = QStringLiteral("<font face=arial color=#000000 size=3 style=\"font-size: 14pt\">");
const QString Font12 = QStringLiteral("<font face=arial color=#000000 size=3 style=\"font-size: 12pt\">");
const QString Font10 = QStringLiteral("<font face=arial color=#000000 size=4 style=\"font-size: 10pt\">");

QString esc(const QString& text)
{
    return text.toHtmlEscaped();
}

QString num(int n)
{
    return QString::number(n);
}

QString tableOpen(int width)
{
    // Only the opening tag; every caller closes the table with its own "</table>".
    return "<table width=\"" + num(width) + "\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\">";
}

// A file reference as a page writes it: URL-encoded, so that blanks, "#" or accents in a
// folder the user chose still lead to the file, then escaped for the attribute.
QString hrefOf(const QString& reference)
{
    // "/" stays unencoded so path separators survive, e.g. "my pics/a#1.jpg" becomes
    // "my%20pics/a%231.jpg". The result is ASCII, so reading it as Latin-1 loses nothing.
    return esc(QString::fromLatin1(QUrl::toPercentEncoding(reference, "/")));
}

// The text of one page, line by line with CR LF.
class PageText {
public:
    // line ends with CR LF; part appends without one, so the next write continues the same line.
    void line(const QString& text = QString()) { text_ += text + "\r\n"; }
    void part(const QString& text) { text_ += text; }
    // Encoded as UTF-8 to match the charset that writeHead declares.
    QByteArray bytes() const { return text_.toUtf8(); }

private:
    QString text_;
};

// Chooses the small differences between export pages and mail pages: the title separator, the
// credit link's target, the picture alt text and per-sequence progress.
enum class Writer { Export, Mail };

// Where a page's pictures go and how the page refers to them.
class PictureSink {
public:
    virtual ~PictureSink() = default;
    // Saves a sequence picture under the name (without extension); gives its reference.
    virtual QString SaveSequence(const QString& name, const QImage& picture) = 0;
    // Saves the logo or the rule ("logo", "black"); gives its reference.
    virtual QString SaveHeader(const QString& name, const QImage& picture) = 0;
};

// Writes pictures into the given folder in the options' image format and returns their references
// relative to the page file. It holds a reference to the options, so they must outlive the sink.
class FolderSink : public PictureSink {
public:
    FolderSink(ExportFileSet& files, const QString& pageFile, const QString& folder, const HtmlExportOptions& options)
        : files_(files), pageFile_(pageFile), folder_(folder), options_(options)
    {
    }
    QString SaveSequence(const QString& name, const QImage& picture) override { return save(name, picture); }
    QString SaveHeader(const QString& name, const QImage& picture) override { return save(name, picture); }

private:
    QString save(const QString& name, const QImage& picture)
    {
        // E.g. folder ".../pics/", name "drill1" and format "jpg" give ".../pics/drill1.jpg".
        const QString path = folder_ + name + "." + options_.ImageFormat;
        files_.add(path, EncodeExportPicture(picture, options_.ImageFormat, options_.JpegQuality));
        return hrefOf(ReferenceFrom(pageFile_, path));
    }

    ExportFileSet& files_;
    QString pageFile_;
    QString folder_;
    const HtmlExportOptions& options_;
};

// Pictures of a mail: content ids under which the mail wizard attaches them.
class MailSink : public PictureSink {
public:
    // Holds references to the file set and the request; both must outlive the sink.
    MailSink(ExportFileSet& files, const ExportRequest& request) : files_(files), request_(request) {}

    QString SaveSequence(const QString& name, const QImage& picture) override
    {
        const QString file = name + "." + request_.ImageFormat;
        files_.add(request_.FigFolder + file,
                   EncodeExportPicture(picture, request_.ImageFormat, request_.JpegQuality));
        // The page refers to the picture by content id, which is its file name in FigFolder.
        return esc("cid:" + file);
    }

    // Logo and rule in each format the mail uses, JPEG and/or PNG; the page names the PNG
    // when both were made.
    QString SaveHeader(const QString& name, const QImage& picture) override
    {
        // A JPEG is made when either format is jpg, and also when neither is jpg or png, so there
        // is always a file to name. E.g. ImageFormat "png" with HeaderImageFormat "jpg" makes both
        // and returns the PNG's cid.
        const bool jpg = request_.ImageFormat == "jpg" || request_.HeaderImageFormat == "jpg";
        const bool png = request_.ImageFormat == "png" || request_.HeaderImageFormat == "png";
        QString last;
        if (jpg || !png) {
            last = name + ".jpg";
            files_.add(request_.FigFolder + last, EncodeExportPicture(picture, "jpg", request_.JpegQuality));
        }
        if (png) {
            last = name + ".png";
            files_.add(request_.FigFolder + last, EncodeExportPicture(picture, "png", request_.JpegQuality));
        }
        return esc("cid:" + last);
    }

private:
    ExportFileSet& files_;
    const ExportRequest& request_;
};

// Leaves the body open for the content; writeFoot writes the credit and ends the document.
void writeHead(PageText& page, const QString& title, Writer writer)
{
    page.line("<!doctype html public \"-//w3c//dtd html 4.0 transitional//en\">");
    page.line();
    page.line("<html>");
    page.line("<head>");
    page.line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
    page.line((writer == Writer::Mail ? "<title>Dadariru : " : "<title>Dadariru: ") + esc(title) + "</title>");
    page.line("</head>");
    page.line("<body bgcolor=\"#FFFFFF\" text=black link=\"#003399\" vlink=\"#003399\" alink=\"#003399\">");
}

// Writes two tables: the logo cell beside the right-aligned title, then a 2-pixel black rule
// across the full width. The logo is saved only when HalfSizeLogo gives a non-null picture.
void writeHeader(PageText& page, PictureSink& pictures, const QString& title, const HtmlExportOptions& o)
{
    page.line(tableOpen(o.Width));
    page.line("<tr>");
    page.line("<td width=\"" + num(HeaderLogoCell) + "\" border=\"0\" bgcolor=\"#FFFFFF\" valign=\"top\">");
    const QImage logo = HalfSizeLogo(o.LogoFile);
    if (!logo.isNull()) {
        const QString reference = pictures.SaveHeader("logo", logo);
        page.line("<img src=\"" + reference + "\" width=\"" + num(logo.width()) + "\" height=\""
                  + num(logo.height()) + "\" border=\"0\" alt=\"Logo\">");
    }
    page.line("</td>");
    page.line("<td width=\"" + num(o.Width - HeaderLogoCell) + "\" border=\"0\" bgcolor=\"#FFFFFF\" valign=\"bottom\">");
    page.line("<div align=\"right\">");
    page.line(o.Plain ? "<h2>" : Font14);
    page.line("<b>" + esc(title) + "</b>");
    page.line(o.Plain ? "</h2>" : "</font>");
    page.line("</div>");
    page.line("</td>");
    page.line("</tr>");
    page.line("</table>");
    // The rule is saved even without a logo, so each header passes at least one picture to the
    // sink.
    const QString rule = pictures.SaveHeader("black", RulePicture(o.Width));
    page.line(tableOpen(o.Width));
    page.line("<tr>");
    page.line("<td width=\"" + num(o.Width) + "\" height=\"2\" bgcolor=\"#000000\"><img src=\"" + rule + "\" width=\""
              + num(o.Width) + "\" height=\"2\" border=\"0\"><br></td>");
    page.line("</tr>");
    page.line("</table>");
}

void writeFoot(PageText& page, int width, Writer writer)
{
    page.line(tableOpen(width));
    page.line("<tr><td>");
    page.line("<div align=right><font face=arial color=#000000 size=2 style=\"font-size: 9pt\">");
    // Export pages open the credit link in a new window; mail pages leave out the target.
    page.line("Created with <a href=\"" + ProductPageAddress + (writer == Writer::Mail ? "\">" : "\" target=\"_blank\">")
              + "Dadariru Marvolen</a> from Kelvoran</font>");
    page.line("</div>");
    page.line("</td></tr>");
    page.line("</table>");
    page.line("</html>");
}

// The names one play gets in an export: its anchor (and page name) and its pictures' base.
struct PlayNames {
    QString Anchor;
    QString PictureBase;
};

// Anchors are claimed in the caller's ExportNames after its reserved names, and picture bases in a
// fresh set. Anchors use category plus play name, so equal play names in two categories stay
// apart. Picture bases use the play name alone.
QList<PlayNames> namesOf(const QList<PrintPlay>& plays, ExportNames& pages)
{
    ExportNames pictures;
    QList<PlayNames> names;
    for (const PrintPlay& play : plays)
        names.append({pages.Claim(ExportFileNameOf(play.Category + play.Drillname)),
                      pictures.Claim(ExportFileNameOf(play.Drillname))});
    return names;
}

// Contents lines of the plays; Link gives each play's link target.
void writeContents(PageText& page, const HtmlExportJob& job, const std::function<QString(int)>& link, bool index)
{
    // link(i) must return an already escaped href; it is written as it is.
    const HtmlExportOptions& o = job.Options;
    page.line(tableOpen(o.Width));
    page.line("<td width=\"" + num(o.Width) + "\" border=\"0\" bgcolor=\"#FFFFFF\">");
    page.line(o.Plain ? "<h3>Contents</h3><br><h4>"
                      : Font14 + "Contents</font><br>" + Font10);
    // Category headings appear only for play lists. One is written before the first play and again
    // whenever the category changes, e.g. categories A, A, B, A give headings A, B, A.
    const bool grouped = job.Scope == HtmlScope::PlayList;
    for (int i = 0; i < job.Plays.size(); ++i) {
        const PrintPlay& play = job.Plays[i];
        if (grouped && (i == 0 || play.Category != job.Plays[i - 1].Category)) {
            // Plain: the heading element closes the list before it, so the headings never nest.
            page.line(o.Plain ? "</h4><h3><br>" + esc(play.Category) + "</h3><br><h4>"
                              : "</font>" + Font14 + "<br>" + esc(play.Category) + "</font><br>" + Font10);
        }
        page.line("<a href=\"" + link(i) + "\">" + esc(play.Drillname) + "</a><br>");
    }
    page.line(o.Plain ? "</h4>" : "</font>");
    // The one-page play list gets an extra break before its play blocks; the index page, with
    // index set, does not.
    page.line(grouped && !index ? "</td></table><br><br>" : "</td></table><br>");
}

void writeTitleTable(PageText& page, const QString& drillname, const QString& anchor, const HtmlExportOptions& o)
{
    page.line(tableOpen(o.Width));
    page.line("<td width=\"" + num(o.Width) + "\" border=\"0\" bgcolor=\"#FFFFFF\" valign=\"bottom\">");
    page.line("<div align=\"left\">");
    page.line(o.Plain ? "<h4>" : Font12);
    // Pages that pass an empty anchor get no anchor element.
    if (!anchor.isEmpty())
        page.line("<a name=\"" + esc(anchor) + "\"></a>");
    page.line("<b>" + esc(drillname) + "</b>");
    page.line(o.Plain ? "</h4>" : "</font>");
    page.line("</div>");
    page.line("</td>");
    page.line("</table>");
}

// The explanation as HTML; plain, the rich-text control's text, without its trailing line ends
// where the caller asks.
QString explanationOf(const QString& rich, bool plain, bool trimLineEnds = false)
{
    if (!plain)
        return CreateHtmlText(rich);
    // Line feeds become CR LF, the page's own line ends, before remove_enter runs.
    QString text = PlainTextOf(rich).replace("\n", "\r\n");
    if (trimLineEnds)
        remove_enter(QString(text), text);
    return CreateHtmlText(text);
}

// The title table and one picture with its explanation per shown sequence.
void writePlayBlock(PageText& page, PictureSink& pictures, const PrintPlay& play, const QString& anchor,
                    const QString& pictureBase, const HtmlExportOptions& o, Writer writer, ExportProgress& progress)
{
    // Each block loads the play again by type, category and name; shown holds the pictures and
    // texts of its sequences.
    const QList<ShownSequence> shown = LoadPlayForOutput(play.Playtype, play.Category, play.Drillname);
    writeTitleTable(page, play.Drillname, anchor, o);
    progress.LetThrough();
    // Only mail pages step the progress per sequence; export callers advance it per play.
    if (writer == Writer::Mail) {
        progress.SetMaximum(int(shown.size()));
        progress.SetStep("Creating HTML file");
    }
    for (int k = 0; k < shown.size(); ++k) {
        const int n = k + 1;
        if (writer == Writer::Mail) {
            progress.SetPosition(n);
            progress.LetThrough();
        }
        const QImage picture = RenderExportPicture(play.Category, play.Drillname, shown[k].Sequence, PictureScale);
        // Picture names are the base plus the 1-based sequence number, e.g. base "drill" gives
        // drill1, drill2 and so on.
        const QString reference = pictures.SaveSequence(pictureBase + num(n), picture);
        page.line(tableOpen(o.Width));
        page.line("<tr><td>");
        page.line("<DIV style=\"float: left;padding: 0px 8px 5px 0px\">");
        page.line("  <img src=\"" + reference + "\" width=" + num(PictureWidth) + " height=" + num(PictureHeight)
                  + (writer == Writer::Mail ? " border=0 alt=\"sketch\">" : " border=0>"));
        page.line("</DIV>");
        if (!o.Plain)
            page.line(Font10);
        // part keeps the number on one line with the closing font tag, or with the explanation
        // when plain.
        page.part("<b>" + num(n) + ")</b> ");
        if (!o.Plain)
            page.line("</font>");
        page.line(explanationOf(shown[k].Text, o.Plain));
        page.line("</td></tr>");
        page.line("</table>");
        page.line();
    }
}

// The play's title, the GIF and, beside it, the numbered explanation of every shown sequence.
void writeGifBody(PageText& page, const PrintPlay& play, const QStringList& imageLines, const HtmlExportOptions& o)
{
    // imageLines are written verbatim inside the floated div, so callers pass escaped references.
    const QList<ShownSequence> shown = LoadPlayForOutput(play.Playtype, play.Category, play.Drillname);
    writeTitleTable(page, play.Drillname, QString(), o);
    page.line(tableOpen(o.Width));
    page.line("<td width=\"" + num(o.Width) + "\" border=\"0\" bgcolor=\"#FFFFFF\" valign=\"bottom\">");
    page.line("<DIV style=\"float: left;padding: 0px 8px 5px 0px\">");
    for (const QString& line : imageLines)
        page.line(line);
    page.line("</DIV>");
    for (int k = 0; k < shown.size(); ++k) {
        if (!o.Plain)
            page.line(Font10);
        page.line("<b>" + num(k + 1) + ")</b> ");
        if (!o.Plain)
            page.line("</font>");
        // Unlike in play blocks, plain explanations here are trimmed of trailing line ends; two
        // breaks follow each one.
        page.line(explanationOf(shown[k].Text, o.Plain, true));
        page.line("<br><br>");
    }
    page.line("</td>");
    page.line("</table>");
}

// Links back to the anchor written at the top of a one-page export with contents.
void writeTopLink(PageText& page, const HtmlExportOptions& o)
{
    if (!o.Plain)
        page.line(Font10);
    page.part("<a href=\"#" + TopAnchor + "\">Top</a>");
    if (!o.Plain)
        page.line("</font>");
    page.line("<br><br>");
}

QString pageTitleOf(const HtmlExportJob& job)
{
    if (job.Scope == HtmlScope::PlayList)
        return job.ListTitle;
    const PrintPlay& first = job.Plays.first();
    // E.g. a single play gives "Attack - Drill 3" and a category gives "Attack". Plays must not be
    // empty, which checkJob ensures first.
    return job.Scope == HtmlScope::Play ? first.Category + " - " + first.Drillname : first.Category;
}

QString headerTitleOf(const HtmlExportJob& job)
{
    // Play and category scopes both show the first play's category in the header.
    return job.Scope == HtmlScope::PlayList ? job.ListTitle : job.Plays.first().Category;
}

// The picture folder beside the page, or the page's own folder when it cannot be made.
QString pictureFolderFor(ExportFileSet& files, const QString& pageFile, ExportProgress& progress)
{
    QString folder = PictureFolderOf(pageFile);
    // Pictures then go beside the page; FolderSink still works out their references from the page
    // file.
    if (!files.makeFolder(folder))
        folder = QFileInfo(pageFile).absolutePath() + "/";
    progress.LetThrough();
    return folder;
}

// The figure folder, and the mail page's head with the mail's text and the page header.
void startMailPage(ExportFileSet& files, PictureSink& pictures, PageText& page, const ExportRequest& request,
                   const PrintPlay& play, const HtmlExportOptions& options, const QString& messageText)
{
    // Fails before any page is registered when the figure folder cannot be made.
    if (!files.makeFolder(request.FigFolder))
        throw IoError(request.FigFolder, "Cannot create fig directory " + request.OutputFolder);
    writeHead(page, play.Category + " - " + play.Drillname, Writer::Mail);
    // The mail text heads the page only for an actual mail; otherwise the page begins with the
    // header.
    if (request.Mail)
        page.line(CreateHtmlText(messageText));
    if (options.ShowHeader)
        writeHeader(page, pictures, play.Category, options);
}

// Has to run before pageTitleOf or headerTitleOf, which read Plays.first().
void checkJob(const HtmlExportJob& job)
{
    if (job.Plays.isEmpty())
        throw ProgramError("There are no plays to export.");
}

} // namespace

void OnePageHtml(const HtmlExportJob& Job, ExportProgress& Progress)
{
    checkJob(Job);
    const HtmlExportOptions& o = Job.Options;
    // Contents and "Top" links are only for a category or play list; a single play gets neither.
    const bool contents = o.ShowContents && Job.Scope != HtmlScope::Play;
    // Position 1 marks the head and contents, then play i sets i + 2, e.g. 3 plays give a maximum
    // of 4 and positions 1, 2, 3, 4.
    Progress.SetMaximum(int(Job.Plays.size()) + 1);
    ExportFileSet files;
    const QString folder = pictureFolderFor(files, Job.PageFile, Progress);
    FolderSink pictures(files, Job.PageFile, folder, o);
    ExportNames pageNames;
    // The top of the page has its own anchor; a play named so would take its place.
    pageNames.Claim(TopAnchor);
    const QList<PlayNames> names = namesOf(Job.Plays, pageNames);

    PageText page;
    writeHead(page, pageTitleOf(Job), Writer::Export);
    if (contents)
        page.line("<a name=\"" + TopAnchor + "\"></a>");
    if (o.ShowHeader)
        writeHeader(page, pictures, headerTitleOf(Job), o);
    if (contents)
        writeContents(page, Job, [&](int i) { return "#" + esc(names[i].Anchor); }, false);
    Progress.SetPosition(1);
    for (int i = 0; i < Job.Plays.size(); ++i) {
        Progress.SetPosition(i + 2);
        Progress.LetThrough();
        // Anchors follow ShowContents alone, so a single play may get an anchor that no contents
        // link targets.
        writePlayBlock(page, pictures, Job.Plays[i], o.ShowContents ? names[i].Anchor : QString(),
                       names[i].PictureBase, o, Writer::Export, Progress);
        if (contents)
            writeTopLink(page, o);
    }
    writeFoot(page, o.Width, Writer::Export);
    // The page is registered after all its pictures; commit then puts the whole set in place.
    files.add(Job.PageFile, page.bytes());
    Progress.LetThrough();
    files.commit();
}

void MultiplePageHtml(const HtmlExportJob& Job, ExportProgress& Progress)
{
    checkJob(Job);
    const HtmlExportOptions& o = Job.Options;
    Progress.SetMaximum(int(Job.Plays.size()) + 1);
    ExportFileSet files;
    const QString folder = pictureFolderFor(files, Job.PageFile, Progress);
    FolderSink pictures(files, Job.PageFile, folder, o);
    ExportNames pageNames;
    // Claiming the index page's base name keeps play pages off it, e.g. with index "plays.html" no
    // play page is written as "plays.html".
    pageNames.Claim(QFileInfo(Job.PageFile).completeBaseName());
    const QList<PlayNames> names = namesOf(Job.Plays, pageNames);
    const QString pageFolder = QFileInfo(Job.PageFile).absolutePath() + "/";
    const bool list = Job.Scope == HtmlScope::PlayList;

    PageText index;
    writeHead(index, pageTitleOf(Job), Writer::Export);
    if (o.ShowHeader)
        writeHeader(index, pictures, headerTitleOf(Job), o);
    Progress.SetPosition(1);
    // Each link is the play's anchor plus ".html", the same name under which the loop below writes
    // that page.
    writeContents(index, Job, [&](int i) { return hrefOf(names[i].Anchor + ".html"); }, true);
    writeFoot(index, o.Width, Writer::Export);
    files.add(Job.PageFile, index.bytes());

    const QString indexName = QFileInfo(Job.PageFile).fileName();
    for (int i = 0; i < Job.Plays.size(); ++i) {
        const PrintPlay& play = Job.Plays[i];
        Progress.SetPosition(i + 1);
        Progress.LetThrough();
        PageText page;
        // Play list pages are titled by category alone; the others by category and play.
        writeHead(page, list ? play.Category : play.Category + " - " + play.Drillname, Writer::Export);
        if (o.ShowHeader)
            writeHeader(page, pictures, play.Category, o);
        writePlayBlock(page, pictures, play, QString(), names[i].PictureBase, o, Writer::Export, Progress);
        if (!o.Plain)
            page.line(Font10);
        // Play pages sit in the index's folder, so its bare file name is enough as a link.
        page.part("<a href=\"" + hrefOf(indexName) + "\">"
                  + (list ? esc(Job.ListTitle) + " index" : QStringLiteral("Category Index")) + "</a>");
        if (!o.Plain)
            page.line("</font>");
        page.line("<br><br>");
        writeFoot(page, o.Width, Writer::Export);
        files.add(pageFolder + names[i].Anchor + ".html", page.bytes());
    }
    Progress.LetThrough();
    files.commit();
}

void CreateHTML(const ExportRequest& Request, const PrintPlay& Play, const HtmlExportOptions& Options,
                const QString& MessageText, ExportProgress& Progress)
{
    // Other formats are rejected before any folder or file is made.
    if (Request.ImageFormat != "jpg" && Request.ImageFormat != "png")
        throw FormatError("The mail page cannot show pictures of the format \"" + Request.ImageFormat + "\".");
    ExportFileSet files;
    MailSink pictures(files, Request);
    PageText page;
    startMailPage(files, pictures, page, Request, Play, Options, MessageText);
    Progress.SetPosition(1);
    // Pictures are named ImageBase1, ImageBase2 and so on, with no anchor.
    writePlayBlock(page, pictures, Play, QString(), Request.ImageBase, Options, Writer::Mail, Progress);
    writeFoot(page, Options.Width, Writer::Mail);
    files.add(Request.FileName, page.bytes());
    files.commit();
    Progress.SetStep("Ready");
}

QString GifFileNameOf(const QString& Drillname)
{
    return ExportFileNameOf(Drillname) + ".gif";
}

namespace {

// The page around an animation file that lies in the picture folder beside the page: Lines
// shows it (from its reference); the page is put in place only when Make made the file.
void AnimationPagehtml(const QString& PageFile, const PrintPlay& Play, const HtmlExportOptions& Options,
                       const QString& FileName, const std::function<QStringList(const QString& href)>& Lines,
                       const std::function<bool(const QString& path)>& Make, ExportProgress& Progress)
{
    // The page is registered before Make runs, but it is committed only when Make returns true;
    // false throws ExportCancelled. Make writes the animation to the path itself, outside the file
    // set.
    ExportFileSet files;
    const QString folder = pictureFolderFor(files, PageFile, Progress);
    FolderSink pictures(files, PageFile, folder, Options);
    // In the picture folder, or beside the page when that folder could not be made.
    const QString path = folder + FileName;
    PageText page;
    writeHead(page, Play.Category + " - " + Play.Drillname, Writer::Export);
    if (Options.ShowHeader)
        writeHeader(page, pictures, Play.Category, Options);
    writeGifBody(page, Play, Lines(hrefOf(ReferenceFrom(PageFile, path))), Options);
    writeFoot(page, Options.Width, Writer::Export);
    files.add(PageFile, page.bytes());
    if (!Make(path))
        throw ExportCancelled();
    files.commit();
}

} // namespace

void GifPageHtml(const QString& PageFile, const PrintPlay& Play, const HtmlExportOptions& Options,
                 const GifMaker& MakeGif, ExportProgress& Progress)
{
    // One img line pointing at the GIF's reference.
    AnimationPagehtml(
        PageFile, Play, Options, GifFileNameOf(Play.Drillname),
        [](const QString& href) { return QStringList{"   <img src=\"" + href + "\" width=\"369\" height=\"465\">"}; },
        MakeGif, Progress);
}

QString FlashFileNameOf(const QString& Drillname)
{
    return ExportFileNameOf(Drillname) + ".swf";
}

void FlashPageHtml(const QString& PageFile, const PrintPlay& Play, const HtmlExportOptions& Options, bool PlayerBar,
                   const MovieMaker& MakeMovie, ExportProgress& Progress)
{
    // The player bar makes the object taller; the object and embed tags share this height.
    const QString height = num(PlayerBar ? 495 : 465);
    // The object's title is the escaped file name of the play.
    const QString title = esc(FileNameOf(Play.Drillname));
    AnimationPagehtml(
        PageFile, Play, Options, FlashFileNameOf(Play.Drillname),
        [&](const QString& href) {
            // Both the object and the embed tag name the same movie reference, so either tag loads
            // the same file.
            return QStringList{
                "  <object classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\" codebase=\"" + FlashInstallerAddress
                    + "#version=7,0,19,0\" width=\"369\" height=\"" + height + "\" title=\"" + title + "\">",
                "  <param name=\"movie\" value=\"" + href + "\" />",
                "  <param name=\"quality\" value=\"high\" />",
                "  <param name=\"menu\" value=\"false\" />",
                "  <embed src=\"" + href + "\" quality=\"high\" pluginspage=\"" + FlashDownloadPage
                    + "\" type=\"application/x-shockwave-flash\" width=\"369\" height=\"" + height + "\"></embed>",
                "  </object>"};
        },
        MakeMovie, Progress);
}

void CreateFlashHTML(const ExportRequest& Request, const PrintPlay& Play, const HtmlExportOptions& Options,
                     const QString& MessageText, const GifMaker& MakeGif, ExportProgress& Progress)
{
    ExportFileSet files;
    MailSink pictures(files, Request);
    PageText page;
    startMailPage(files, pictures, page, Request, Play, Options, MessageText);
    // The mail names its pictures after the request's image base, the same name the wizard
    // attaches the GIF under as its content id.
    const QString gif = Request.ImageBase.isEmpty() ? GifFileNameOf(Play.Drillname) : Request.ImageBase + ".gif";
    writeGifBody(page, Play, {"  <img src=\"" + esc("cid:" + gif) + "\" width=\"369\" height=\"465\" border=\"0\">"},
                 Options);
    // A copy that is not mailed ends with "</html>" only, without the credit foot.
    if (Request.Mail)
        writeFoot(page, Options.Width, Writer::Mail);
    else
        page.line("</html>");
    files.add(Request.FileName, page.bytes());
    Progress.LetThrough();
    // The GIF goes into FigFolder under the same name as its cid; false cancels before commit.
    if (!MakeGif(Request.FigFolder + gif))
        throw ExportCancelled();
    files.commit();
    Progress.SetStep("Ready");
}

QString PlainCopyFileOf(const QString& pageFile)
{
    // Drops the last five characters, e.g. "mail.html" gives "mail.txt".
    return pageFile.left(pageFile.size() - 5) + ".txt";
}

void CreatePlain(const ExportRequest& Request, const PrintPlay& Play, ExportProgress& Progress)
{
    const QList<ShownSequence> shown = LoadPlayForOutput(Play.Playtype, Play.Category, Play.Drillname);
    PageText text;
    text.line(Play.Category);
    text.line("Playname : " + Play.Drillname);
    text.line();
    Progress.SetStep("Creating plain txt file");
    Progress.SetPosition(0);
    Progress.SetMaximum(int(shown.size()));
    // Only jpg or png add an extension, e.g. ImageBase "drill", sequence 2 and "png" give
    // [sketch="drill2.png"].
    const QString extension =
        Request.ImageFormat == "jpg" || Request.ImageFormat == "png" ? "." + Request.ImageFormat : QString();
    for (int k = 0; k < shown.size(); ++k) {
        Progress.SetPosition(k + 1);
        Progress.LetThrough();
        const int n = k + 1;
        QString plain;
        // Plain text with CR LF line ends, passed through remove_enter into plain.
        remove_enter(PlainTextOf(shown[k].Text).replace("\n", "\r\n"), plain);
        text.line("Sequence: " + num(n));
        text.line(plain);
        text.line("[sketch=\"" + Request.ImageBase + num(n) + extension + "\"]");
        text.line();
        text.line();
    }
    ExportFileSet files;
    // The text is the only file of this set; it is written once commit runs.
    files.add(PlainCopyFileOf(Request.FileName), text.bytes());
    files.commit();
    Progress.SetStep("Ready");
    Progress.LetThrough();
}
