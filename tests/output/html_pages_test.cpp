// The HTML pages of an export: well-formed pages whose pictures exist where the pages say,
// names with markup characters and accents written as text, file names from play names that
// stay in their folder, and an export that fails or is cancelled leaving the earlier one.
#include "html_check.h"
#include "output/export_names.h"
#include "output/common_print.h"
#include "output/html_pages.h"
#include "output/mail_composition.h"
#include "platform/images.h"
#include "print_fixture.h"

#include <QDirIterator>
#include <gtest/gtest.h>

namespace {

// Category of every play AddPlays makes. It holds "&", "<", ">" and an accented letter, so the
// pages must escape the markup and keep the accent as UTF-8 text.
const QString Cafe = QString::fromUtf8("Café & <Co>");

// A sequence text as the text editor stores it.
QString Rtf(const QString& words)
{
    // Wraps the words in a fixed RTF header and trailer. The tests look for the bare words on the
    // pages, escaped, for instance "&" as "&amp;".
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n\\viewkind4\\uc1\\pard\\f0\\fs20 "
           + words + "\r\n\\par }\r\n";
}

// Stops the export when it reaches the given play.
class CancelAt : public ExportProgress {
public:
    // LetThrough throws once the last position reported through SetPosition reaches this limit.
    explicit CancelAt(int position) : position_(position) {}
    void SetPosition(int position) override { current_ = position; }
    void LetThrough() override
    {
        // ">=" rather than "==" keeps every later call throwing as well, even if a position skips
        // past the limit.
        if (current_ >= position_)
            throw ExportCancelled();
    }

private:
    int position_;
    // Starts at 0, so before any SetPosition call only a limit of 0 or below cancels.
    int current_ = 0;
};

class HtmlPagesTest : public PrintFixture {
protected:
    // Names carry "<", ">", "&", quotes and an accented capital so every page must escape them.
    // The first play has two sequences, and the third has an empty text.
    void AddPlays()
    {
        AddPlay({Cafe, "Play <1>", {Rtf("Start at the top & cut."), Lines(3)}, true});
        AddPlay({Cafe, "Tom & \"Jerry\"", {Rtf("Swing the ball.")}});
        AddPlay({Cafe, QString::fromUtf8("Élan"), {""}});
    }
    // Same order as AddPlays. Job passes these to PlaysOf, and the tests compare anchor and link
    // counts against its size, 3.
    const QStringList names_{"Play <1>", "Tom & \"Jerry\"", QString::fromUtf8("Élan")};

    // Builds a job over the three plays whose list title holds markup. PlayList scope titles the
    // back links from ListTitle, while Category uses the fixed "Category Index".
    HtmlExportJob Job(const QString& page, HtmlScope scope = HtmlScope::Category)
    {
        HtmlExportJob job;
        // HTML_TEST_PAGES names a folder where the pages are written to be looked at.
        const QString keep = qEnvironmentVariable("HTML_TEST_PAGES");
        // With the variable empty or unset the page goes into the fixture's dir_. Otherwise it
        // goes into the named folder so the pages can be opened after the run.
        job.PageFile = (keep.isEmpty() ? dir_ : keep) + "/" + page;
        job.Scope = scope;
        job.Plays = PlaysOf(names_);
        job.ListTitle = "My <list>";
        return job;
    }

    // Checks the page's structure and pictures; gives the page's text.
    QString CheckPage(const QString& path, int minimumPictures)
    {
        const QString html = ReadUtf8(path);
        // EXPECT rather than ASSERT lets the structure and picture checks report too when the page
        // is missing or empty.
        EXPECT_FALSE(html.isEmpty()) << qPrintable(path);
        const QString fault = HtmlStructureFault(html);
        EXPECT_TRUE(fault.isEmpty()) << qPrintable(path + ": " + fault);
        int pictures = 0;
        // MissingPictures resolves each picture reference against the page's path and counts them
        // through the pointer. minimumPictures is only a lower bound, so extra pictures such as a
        // logo still pass.
        const QStringList missing = MissingPictures(path, html, &pictures);
        EXPECT_TRUE(missing.isEmpty()) << qPrintable(path + ": " + missing.join(", "));
        EXPECT_GE(pictures, minimumPictures) << qPrintable(path);
        // Every page must declare UTF-8, which is what lets accented names such as "Élan" appear
        // as literal text.
        EXPECT_TRUE(html.contains("charset=utf-8")) << qPrintable(path);
        return html;
    }

    QStringList FilesBelow(const QString& folder) const
    {
        QStringList files;
        // QDir::Hidden also lists dot files, so a leftover hidden temporary file fails the
        // emptiness checks. The paths are relative and sorted so that two listings compare equal
        // as lists.
        for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            files.append(QDir(folder).relativeFilePath(it.next()));
        files.sort();
        return files;
    }
};

} // namespace

TEST_F(HtmlPagesTest, OnePageHoldsEveryPlayWithEscapedNamesAndItsPictures)
{
    AddPlays();
    // Writes the page styled with JPEG pictures and then plain with PNG pictures, with the same
    // checks for both except the folder's name.
    for (bool plain : {false, true}) {
        HtmlExportJob job = Job(plain ? "plain.html" : "Styled Page.html");
        job.Options.Plain = plain;
        job.Options.ImageFormat = plain ? "png" : "jpg";
        ExportProgress progress;
        OnePageHtml(job, progress);
        // Two pictures of the first play (its animation-only step has none), one of each of the
        // others, and the rule.
        const QString html = CheckPage(job.PageFile, 5);
        // The category in the title is escaped: "&" becomes "&amp;" and "<Co>" becomes
        // "&lt;Co&gt;", while "é" stays a character.
        EXPECT_TRUE(html.contains("<title>Dadariru: " + QString::fromUtf8("Café &amp; &lt;Co&gt;</title>")));
        EXPECT_TRUE(html.contains("<b>Play &lt;1&gt;</b>"));
        EXPECT_TRUE(html.contains("Tom &amp; &quot;Jerry&quot;</a>"));
        EXPECT_TRUE(html.contains(QString::fromUtf8(">Élan</a>")));
        EXPECT_TRUE(html.contains("Start at the top &amp; cut."));
        EXPECT_TRUE(html.contains("<a href=\"#top\">Top</a>"));
        // One anchor for the top of the page plus one per play: 1 + 3 = 4.
        EXPECT_EQ(html.count("<a name=\""), 1 + names_.size());
        const QString folder = PictureFolderOf(job.PageFile);
        // The picture folder keeps the case of the page's name.
        EXPECT_TRUE(plain || (folder.endsWith("/Styled Page/") && QFileInfo(folder).isDir()));
        // Pictures are named from the file-safe play name plus a 1-based sequence number. "Play
        // <1>" becomes "Play_1", giving "Play_11" and "Play_12". "Tom & \"Jerry\"" loses "&" and
        // its quotes and turns its blanks into "_", giving "Tom__Jerry1".
        for (const QString& file : {"Play_11", "Play_12", "Tom__Jerry1", "\u00c9lan1", "black"})
            EXPECT_TRUE(QFileInfo(folder + file + "." + job.Options.ImageFormat).isFile()) << qPrintable(file);
        // The first play's numbering stops at 2, so no picture numbered 3 may exist.
        EXPECT_FALSE(QFileInfo(folder + "Play_13." + job.Options.ImageFormat).exists());
    }
}

TEST_F(HtmlPagesTest, MultiplePagesLinkTheIndexAndEveryPlayPage)
{
    AddPlays();
    for (HtmlScope scope : {HtmlScope::Category, HtmlScope::PlayList}) {
        // Category scope writes "index.html" and PlayList scope writes "list.html". Each index
        // must link one page per play, and each play page must link back.
        HtmlExportJob job = Job(scope == HtmlScope::PlayList ? "list.html" : "index.html", scope);
        ExportProgress progress;
        MultiplePageHtml(job, progress);
        const QString index = CheckPage(job.PageFile, 1);
        // Captures hrefs to other ".html" files. Links holding "#" are skipped, so in-page anchors
        // do not count.
        static const QRegularExpression link("<a href=\"([^\"#]+\\.html)\">");
        QStringList pages;
        for (auto m = link.globalMatch(index); m.hasNext();)
            pages.append(QUrl::fromPercentEncoding(m.next().captured(1).replace("&amp;", "&").toUtf8()));
        // ASSERT, because with another count the loop below would check the wrong set of pages.
        ASSERT_EQ(pages.size(), names_.size());
        for (const QString& page : pages) {
            const QString html = CheckPage(QFileInfo(job.PageFile).absolutePath() + "/" + page, 1);
            // The back link reads the escaped list title ("My <list>" as "My &lt;list&gt;") or
            // "Category Index", by scope.
            EXPECT_TRUE(html.contains(scope == HtmlScope::PlayList ? "My &lt;list&gt; index</a>" : "Category Index</a>"));
            // Each play page links to the index by its bare file name, as all pages of the export
            // share one folder.
            EXPECT_TRUE(html.contains("<a href=\"" + QFileInfo(job.PageFile).fileName() + "\">"));
        }
    }
}

TEST_F(HtmlPagesTest, NamesFromPlaysStayInTheirFolder)
{
    // These cases show the rules. Path separators, control characters, "?" and "#" are dropped and
    // blanks become "_". A leading dot goes, and a run of dots shrinks to one. A name left with
    // nothing becomes "play", as for ".." and "...".
    const struct { QString name; QString file; } cases[] = {
        {"../../etc/passwd", "etcpasswd"},
        {"..", "play"},
        {"a/b\\c", "abc"},
        {QString("tab\there\nnew"), "tabherenew"},
        {"Keep Case", "Keep_Case"},
        {QString::fromUtf8("Élan?#"), QString::fromUtf8("Élan")},
        {"Trick co../x", "Trick_co.x"},
        {"a...b. .c..", "a.b._.c."},
        {"...", "play"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExportFileNameOf(c.name), c.file) << qPrintable(c.name);
        // Whatever the input, no "/" is left, so a file named from a play lands directly in the
        // export folder.
        EXPECT_FALSE(ExportFileNameOf(c.name).contains('/'));
    }
    // Claim compares names ignoring case and numbers the repeats by how many claims came before:
    // the second claim of "zone" in any case gets "_2" and the third "_3", each keeping the case
    // it was asked with.
    ExportNames names;
    EXPECT_EQ(names.Claim("zone"), "zone");
    EXPECT_EQ(names.Claim("Zone"), "Zone_2");
    EXPECT_EQ(names.Claim("zone"), "zone_3");
}

TEST_F(HtmlPagesTest, NoFileOfAnExportHoldsTwoDotsInARow)
{
    // A category ending in "." and play names holding ".." could form ".." once joined with
    // extensions, suffixes or a folder name.
    AddPlay({"Trick co.", "../x", {Rtf("Up.")}});
    AddPlay({"Trick co.", "a..b", {Rtf("Down.")}});
    const QStringList plays{"../x", "a..b"};
    // Each writer gets its own folder so its files are counted apart. At least 3 files, the page
    // and some pictures, must appear.
    for (auto write : {&OnePageHtml, &MultiplePageHtml}) {
        const QString out = dir_ + (write == &OnePageHtml ? "/one" : "/multiple");
        HtmlExportJob job = Job("Trick co.html");
        job.PageFile = out + "/Trick co.html";
        job.Plays = PlaysOf(plays);
        ExportProgress progress;
        write(job, progress);
        const QStringList files = FilesBelow(out);
        EXPECT_GE(files.size(), 3);
        for (const QString& file : files)
            EXPECT_FALSE(file.contains("..")) << qPrintable(file);
    }
    // The mail file names for the same plays are checked as well: play file, document, text copy
    // and picture base.
    for (const QString& play : plays) {
        const MailFiles f = MailFilesFor(MailFormat::Html, dir_ + "/mail/", play, true, true);
        for (const QString& file : {f.playFile, f.document, f.textFile, f.imageBase})
            EXPECT_FALSE(QFileInfo(file).fileName().contains("..")) << qPrintable(file);
    }
}

// A play whose anchor would read "top" (category "To", play "p") keeps its own place on the page:
// the contents link leads to the play, "Top" to the top of the page.
TEST_F(HtmlPagesTest, NoPlayAnchorTakesThePlaceOfTheTop)
{
    AddPlay({"To", "p", {Rtf("First.")}});
    AddPlay({"To", "P two", {Rtf("Second.")}});
    for (HtmlScope scope : {HtmlScope::Category, HtmlScope::PlayList}) {
        HtmlExportJob job = Job(scope == HtmlScope::PlayList ? "to list.html" : "to.html", scope);
        job.Plays = PlaysOf({"p", "P two"});
        ExportProgress progress;
        OnePageHtml(job, progress);
        // BrokenLinks lists in-page links with no target. Joining them into one string shows all
        // of them when the check fails.
        EXPECT_EQ(BrokenLinks(job.PageFile).join('\n').toStdString(), "");
        const QString html = ReadUtf8(job.PageFile);
        static const QRegularExpression firstLink("<a href=\"#([^\"]+)\">p</a>");
        const QString anchor = firstLink.match(html).captured(1);
        ASSERT_FALSE(anchor.isEmpty());
        // Compared in lower case, so an anchor that differs from "top" only by case also fails.
        EXPECT_NE(anchor.toLower(), "top");
        // The play's anchor must lie after the category heading and before the play's bold name,
        // that is at the play and not at the top.
        const qsizetype target = html.indexOf("<a name=\"" + anchor + "\"></a>");
        EXPECT_LT(target, html.indexOf("<b>p</b>"));
        EXPECT_GT(target, html.indexOf("<b>To</b>"));
    }
}

TEST_F(HtmlPagesTest, APlayListNamingAPlayTwiceGivesEachItsOwnPictures)
{
    AddPlays();
    HtmlExportJob job = Job("twice.html", HtmlScope::PlayList);
    job.Plays = PlaysOf({"Tom & \"Jerry\"", "Tom & \"Jerry\""});
    ExportProgress progress;
    OnePageHtml(job, progress);
    const QString html = CheckPage(job.PageFile, 2);
    // The first entry keeps "Tom__Jerry". The second claims the name again and gets
    // "Tom__Jerry_2", so its first picture is "Tom__Jerry_21". Both sit in the "twice" folder
    // named after the page.
    EXPECT_TRUE(html.contains("twice/Tom__Jerry1.jpg"));
    EXPECT_TRUE(html.contains("twice/Tom__Jerry_21.jpg"));
}

TEST_F(HtmlPagesTest, CancelledExportLeavesTheEarlierPagesAndNothingHalfWritten)
{
    AddPlays();
    HtmlExportJob job = Job("page.html");
    const QString out = dir_ + "/out";
    job.PageFile = out + "/page.html";
    for (auto write : {&OnePageHtml, &MultiplePageHtml}) {
        // Each writer starts from an empty folder, so what the cancel leaves is seen alone.
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        // The limit of 3 lets the export get past its first positions and begin its work before it
        // is stopped.
        CancelAt cancel(3);
        EXPECT_THROW(write(job, cancel), ExportCancelled);
        // Nothing may remain after a cancel on an empty folder, not even a hidden temporary file.
        EXPECT_TRUE(FilesBelow(out).isEmpty()) << qPrintable(FilesBelow(out).join(", "));
        EXPECT_FALSE(QFileInfo(out + "/page").exists()); // nor a picture folder

        ExportProgress progress;
        write(job, progress);
        const QStringList complete = FilesBelow(out);
        const QByteArray earlier = ReadUtf8(job.PageFile).toUtf8();
        // The same cancel, now run over a complete export. The file list and the page's bytes must
        // stay exactly as the complete run left them.
        CancelAt late(3);
        EXPECT_THROW(write(job, late), ExportCancelled);
        EXPECT_EQ(FilesBelow(out), complete);
        EXPECT_EQ(ReadUtf8(job.PageFile).toUtf8(), earlier);
    }
}

TEST_F(HtmlPagesTest, MailPageNamesItsPicturesByContentIdAndHasAPlainCopy)
{
    AddPlays();
    ExportRequest request;
    // The page goes into "mail/" and its pictures into "fig/", named from the base "my_play". Mail
    // makes the page refer to pictures by content id instead of by path.
    request.OutputFolder = dir_ + "/mail/";
    request.FigFolder = request.OutputFolder + "fig/";
    request.FileName = request.OutputFolder + "my_play.html";
    request.ImageBase = "my_play";
    request.ImageFormat = "png";
    request.JpegQuality = 100;
    request.Mail = true;
    ExportProgress progress;
    const PrintPlay play = PlaysOf({"Play <1>"}).first();
    // The message holds markup and a CRLF, and the page must show it escaped with the break as
    // "<br>".
    CreateHTML(request, play, HtmlExportOptions{}, "Hello <coach>\r\nsee below", progress);
    const QString html = ReadUtf8(request.FileName);
    EXPECT_TRUE(HtmlStructureFault(html).isEmpty()) << qPrintable(HtmlStructureFault(html));
    EXPECT_TRUE(html.contains("<title>Dadariru : " + QString::fromUtf8("Café &amp; &lt;Co&gt; - Play &lt;1&gt;")));
    EXPECT_TRUE(html.contains("Hello &lt;coach&gt;<br>see below"));
    // Two sequence pictures and the rule picture, each referred to as "cid:" plus its file name
    // and written into FigFolder.
    for (const QString& name : {"my_play1.png", "my_play2.png", "black.png"}) {
        EXPECT_TRUE(html.contains("src=\"cid:" + name + "\"")) << qPrintable(name);
        EXPECT_TRUE(QFileInfo(request.FigFolder + name).isFile()) << qPrintable(name);
    }
    EXPECT_FALSE(html.contains("my_play3"));
    EXPECT_TRUE(html.contains(" border=0 alt=\"sketch\">"));
    EXPECT_FALSE(html.contains("target="));

    // The text copy has the page's base name with ".txt" and CRLF line ends: category, play line,
    // blank, sequence header, then the text with "&" kept literal.
    CreatePlain(request, play, progress);
    const QStringList lines = ReadUtf8(dir_ + "/mail/my_play.txt").split("\r\n");
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines.mid(0, 5), QStringList({Cafe, "Playname : Play <1>", "", "Sequence: 1", "Start at the top & cut."}));
    EXPECT_EQ(lines[5], "[sketch=\"my_play1.png\"]");
    EXPECT_TRUE(lines.contains("Sequence: 2"));
    EXPECT_FALSE(lines.contains("Sequence: 3"));

    // With "gif", the sketch marker names the base without an extension, "my_play1".
    request.ImageFormat = "gif";
    CreatePlain(request, play, progress);
    EXPECT_TRUE(ReadUtf8(dir_ + "/mail/my_play.txt").contains("[sketch=\"my_play1\"]"));
}

TEST_F(HtmlPagesTest, GifPageIsPutInPlaceOnlyWhenItsAnimationWasMade)
{
    AddPlays();
    const PrintPlay play = PlaysOf({"Tom & \"Jerry\""}).first();
    const QString out = dir_ + "/out";
    QDir().mkpath(out);
    const QString page = out + "/gif.html";
    QString madeAt;
    ExportProgress progress;
    // When the animation maker returns false, the call throws ExportCancelled and leaves nothing
    // in the folder, not even the page.
    EXPECT_THROW(GifPageHtml(page, play, HtmlExportOptions{}, [](const QString&) { return false; }, progress),
                 ExportCancelled);
    EXPECT_TRUE(FilesBelow(out).isEmpty()) << qPrintable(FilesBelow(out).join(", "));

    GifPageHtml(page, play, HtmlExportOptions{}, [&](const QString& path) {
        madeAt = path;
        QFile gif(path);
        // The callback writes the 6 bytes "GIF89a" and counts as made only if all 6 were written.
        return gif.open(QIODevice::WriteOnly) && gif.write("GIF89a") == 6;
    }, progress);
    // The animation goes into a folder named after the page, "gif.html" giving "gif/", under the
    // play's file-safe name.
    EXPECT_EQ(madeAt, out + "/gif/Tom__Jerry.gif");
    const QString html = CheckPage(page, 2); // the animation and the rule
    EXPECT_TRUE(html.contains("   <img src=\"gif/Tom__Jerry.gif\" width=\"369\" height=\"465\">"));
    EXPECT_TRUE(html.contains("<b>1)</b> \r\n"));
    EXPECT_TRUE(html.contains("Swing the ball."));
}

TEST_F(HtmlPagesTest, HeaderShowsTheLogoAtHalfItsSize)
{
    AddPlays();
    QImage logo(101, 60, QImage::Format_RGB32); // half of 101 rounds to the even 50
    logo.fill(Qt::red);
    HtmlExportJob job = Job("logo.html");
    job.Options.LogoFile = dir_ + "/logo.bmp";
    // The logo is saved as a 24-bit BMP. The page shows it converted to PNG in "logo/" at half
    // size, 101×60 becoming 50×30, and the page now holds 6 pictures.
    SaveBmp(logo, job.Options.LogoFile, 24);
    job.Options.ImageFormat = "png";
    ExportProgress progress;
    OnePageHtml(job, progress);
    const QString html = CheckPage(job.PageFile, 6);
    EXPECT_TRUE(html.contains("<img src=\"logo/logo.png\" width=\"50\" height=\"30\" border=\"0\" alt=\"Logo\">"));
    const QImage half = LoadPicture(dir_ + "/logo/logo.png");
    EXPECT_EQ(half.size(), QSize(50, 30));
    // A pixel inside the halved logo is still red, so the colours survive the conversion.
    EXPECT_EQ(half.pixelColor(10, 10), QColor(Qt::red));
}
