// The sample plays as a coach gets them (imported from "initbplays.bak" into the play store and
// loaded back from it) exported as every kind of formatted HTML page: each sequence's
// explanation must stand on the page of its play.
#include "html_check.h"
#include "output/common_print.h"
#include "output/html_pages.h"
#include "output/sequence_plain_text.h"
#include "platform/bmp_file.h"
#include "print_fixture.h"
#include "sample_plays_file.h"

#include <QDirIterator>
#include <gtest/gtest.h>

namespace {

// Replaces "&" first, so the "&" that "&lt;" and "&gt;" bring in is not escaped a second time; for
// example "A<B & C" becomes "A&lt;B &amp; C". Quotes are left as they are, so the lines are
// matched as page text.
QString escaped(QString text)
{
    return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

// SetUp fills plays_ with every row of the play table and explanations_ with the escaped
// plain-text lines of each play's sequences. The tests export pages and then search them for those
// lines.
class SamplePlaysHtml : public PrintFixture {
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        ImportAnswersCancel host;
        // The import must succeed, and an ASSERT in SetUp ends the test here, before anything is
        // read from the store.
        ASSERT_TRUE(PlayImport(host).BAKFileTest(SamplePlaysFile));
        // FillPlayDataset runs before the cursor is cloned, because the cursor walks
        // Datasets().playTable.
        Store().FillPlayDataset();
        auto rows = Datasets().playTable.CloneCursor();
        for (rows->First(); !rows->Eof(); rows->Next())
            plays_.append({rows->FieldByName("Playtype").AsString(), rows->FieldByName("Category").AsString(),
                           rows->FieldByName("Drillname").AsString()});
        ASSERT_FALSE(plays_.isEmpty());
        // What the rich-text control shows of each stored explanation, line by line.
        for (const PrintPlay& play : plays_) {
            for (const ShownSequence& s : LoadPlayForOutput(play.Playtype, play.Category, play.Drillname)) {
                // Each stored sequence text must be RTF; the drill name in the message shows which
                // play broke this.
                ASSERT_TRUE(s.Text.startsWith("{\\rtf1")) << qPrintable(play.Drillname);
                // SkipEmptyParts drops blank lines, so an empty string, which every page contains,
                // never becomes a line to look for.
                for (const QString& line : PlainTextOf(s.Text).split('\n', Qt::SkipEmptyParts))
                    explanations_[play.Drillname].append(escaped(line));
            }
            // Every play needs at least one line, or missing() would have nothing to find for it
            // and would pass on any page.
            ASSERT_FALSE(explanations_[play.Drillname].isEmpty()) << qPrintable(play.Drillname);
        }
    }

    // "play: explanation" for each explanation of the plays that the page lacks, one a line.
    std::string missing(const QString& page, const QList<PrintPlay>& plays) const
    {
        // The page is read once and searched by substring, so a line found anywhere on it counts,
        // even inside another play's section.
        const QString html = ReadUtf8(page);
        QStringList lost;
        for (const PrintPlay& play : plays)
            for (const QString& line : explanations_[play.Drillname])
                if (!html.contains(line))
                    lost.append(play.Drillname + ": " + line);
        // Empty when nothing is lost, so the tests compare with "" and gtest prints the lost lines
        // otherwise.
        return lost.join('\n').toStdString();
    }

    // The plays of plays_ with the same Playtype and Category, the given play included, in store
    // order; for a play taken from plays_ it is never empty.
    QList<PrintPlay> categoryOf(const PrintPlay& play) const
    {
        QList<PrintPlay> plays;
        for (const PrintPlay& p : plays_)
            if (p.Playtype == play.Playtype && p.Category == play.Category)
                plays.append(p);
        return plays;
    }

    // Each job writes to dir_/name/name.html, and mkpath creates that folder first, so pages a
    // multi-page export adds land beside the main page.
    HtmlExportJob job(const QString& name, HtmlScope scope, const QList<PrintPlay>& plays) const
    {
        HtmlExportJob job;
        job.PageFile = dir_ + "/" + name + "/" + name + ".html";
        QDir().mkpath(dir_ + "/" + name);
        job.Scope = scope;
        job.Plays = plays;
        job.ListTitle = "Tuesday";
        return job;
    }

    QList<PrintPlay> plays_;
    // Keyed by Drillname: two plays with the same drill name share one list of lines.
    QMap<QString, QStringList> explanations_;
};

} // namespace

TEST_F(SamplePlaysHtml, EveryOnePageExportShowsEachExplanation)
{
    struct Page {
        QString name;
        HtmlScope scope;
        QList<PrintPlay> plays;
    };
    // One list page, plus a single-play page and a category page for each play: 1 + 2n pages, each
    // exported styled and plain. With 3 plays that is 14 exports.
    QList<Page> pages{{"list", HtmlScope::PlayList, plays_}};
    for (int i = 0; i < plays_.size(); ++i) {
        pages.append({"play" + QString::number(i), HtmlScope::Play, {plays_[i]}});
        pages.append({"category" + QString::number(i), HtmlScope::Category, categoryOf(plays_[i])});
    }
    for (const Page& p : pages) {
        for (bool plain : {false, true}) {
            HtmlExportJob j = job(p.name + (plain ? "_plain" : ""), p.scope, p.plays);
            j.Options.Plain = plain;
            ExportProgress progress;
            OnePageHtml(j, progress);
            EXPECT_EQ(missing(j.PageFile, p.plays), "") << qPrintable(j.PageFile);
            // HtmlStructureFault gives an empty string when the page has no structural fault.
            EXPECT_EQ(HtmlStructureFault(ReadUtf8(j.PageFile)).toStdString(), "") << qPrintable(j.PageFile);
        }
    }
}

TEST_F(SamplePlaysHtml, EveryPlayPageOfAnIndexShowsItsExplanations)
{
    for (HtmlScope scope : {HtmlScope::Category, HtmlScope::PlayList}) {
        // The Category case exports only the category of the first play.
        const QList<PrintPlay> plays = scope == HtmlScope::PlayList ? plays_ : categoryOf(plays_.first());
        const HtmlExportJob j = job(scope == HtmlScope::PlayList ? "listpages" : "categorypages", scope, plays);
        ExportProgress progress;
        MultiplePageHtml(j, progress);
        int found = 0;
        // Every .html file in the job's folder is checked; the index page itself is skipped.
        for (QDirIterator it(QFileInfo(j.PageFile).path(), {"*.html"}); it.hasNext();) {
            const QString page = it.next();
            if (page == j.PageFile)
                continue;
            for (const PrintPlay& play : plays) {
                // A page counts as a play's page when the escaped drill name stands in bold on it.
                if (ReadUtf8(page).contains("<b>" + escaped(play.Drillname) + "</b>")) {
                    ++found;
                    EXPECT_EQ(missing(page, {play}), "") << qPrintable(page);
                }
            }
        }
        // The total must equal the number of plays, so a play with no page, or whose bold name
        // appears on two pages, changes the count.
        EXPECT_EQ(found, plays.size());
    }
}

TEST_F(SamplePlaysHtml, MailAndAnimationPagesShowEachExplanation)
{
    for (int i = 0; i < plays_.size(); ++i) {
        const PrintPlay& play = plays_[i];
        ExportRequest request;
        // The trailing slash matters, because FigFolder and FileName are built by appending to
        // OutputFolder.
        request.OutputFolder = dir_ + "/mail" + QString::number(i) + "/";
        request.FigFolder = request.OutputFolder + "fig/";
        request.FileName = request.OutputFolder + "play.html";
        request.ImageBase = "play";
        request.ImageFormat = "png";
        request.Mail = true;
        ExportProgress progress;
        CreateHTML(request, play, HtmlExportOptions{}, "See the play", progress);
        EXPECT_EQ(missing(request.FileName, {play}), "") << qPrintable(play.Drillname);

        const QString gifPage = dir_ + "/gif" + QString::number(i) + "/gif.html";
        QDir().mkpath(QFileInfo(gifPage).path());
        // The callback writes only the six bytes "GIF89a" to the path. It returns true only when
        // the file opened and all six bytes were written.
        GifPageHtml(gifPage, play, HtmlExportOptions{}, [](const QString& path) {
            QFile gif(path);
            return gif.open(QIODevice::WriteOnly) && gif.write("GIF89a") == 6;
        }, progress);
        EXPECT_EQ(missing(gifPage, {play}), "") << qPrintable(play.Drillname);
    }
}

// Every kind of page, with the logo, written into a folder whose path holds blanks, "#", "%"
// and an apostrophe: each link, picture and movie the pages name leads to a file that exists,
// and each "#anchor" to its place on the page.
TEST_F(SamplePlaysHtml, EveryLinkAndPictureOfAPageInAnAwkwardFolderLeadsSomewhere)
{
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    HtmlExportOptions withLogo;
    withLogo.LogoFile = dir_ + "/logo.bmp";
    // The logo is saved as a 24-bit BMP, yet the pages must refer to logo.jpg exactly once.
    SaveBmp(logo, withLogo.LogoFile, 24);
    const QString folder = dir_ + "/Coach's plays #2/100% week 1/";
    QList<PrintPlay> category;
    // Takes the largest category; on a tie the first one found is kept, because the comparison is
    // strict.
    for (const PrintPlay& play : plays_)
        if (categoryOf(play).size() > category.size())
            category = categoryOf(play);
    // At least two plays, so links that a page gives only once cannot pass for links per play.
    ASSERT_GE(category.size(), 2);
    const struct {
        const char* page;
        HtmlScope scope;
        bool multiple, plain, contents;
        int linksPerPlay; // "#" links of a page (contents and "Top"), or page links of an index
    } cases[] = {
        {"Zone #1 & co.html", HtmlScope::Category, false, false, true, 2},
        {"Zone #1 plain.html", HtmlScope::Category, false, true, true, 2},
        {"list #1.html", HtmlScope::PlayList, false, false, true, 2},
        {"no contents #1.html", HtmlScope::Category, false, false, false, 0},
        {"one play #1.html", HtmlScope::Play, false, false, true, 0},
        {"index #1.html", HtmlScope::Category, true, false, true, 1},
        {"list index #1.html", HtmlScope::PlayList, true, true, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        HtmlExportJob j;
        j.Options = withLogo;
        j.PageFile = folder + c.page;
        j.Scope = c.scope;
        // PlayList uses every play, Play only the first, and Category the largest category.
        j.Plays = c.scope == HtmlScope::PlayList ? plays_
                  : c.scope == HtmlScope::Play   ? QList<PrintPlay>{plays_.first()}
                                                 : category;
        j.ListTitle = "Tuesday #2";
        j.Options.Plain = c.plain;
        j.Options.ShowContents = c.contents;
        QDir().mkpath(folder);
        ExportProgress progress;
        (c.multiple ? MultiplePageHtml : OnePageHtml)(j, progress);
        QSet<QString> pages;
        // BrokenLinks also collects, in pages, every page it reached.
        EXPECT_EQ(BrokenLinks(j.PageFile, &pages).join('\n').toStdString(), "");
        const QString html = ReadUtf8(j.PageFile);
        const QStringList references = PageReferences(html);
        // The logo and the rule once each, and the links the plays give.
        EXPECT_EQ(references.filter(QRegularExpression("/logo\\.jpg$")).size(), 1);
        EXPECT_EQ(references.filter(QRegularExpression("/black\\.jpg$")).size(), 1);
        // An index has one .html link per play; a single page has linksPerPlay "#" links per play.
        // For example, a category of 3 plays with contents expects 3 × 2 = 6.
        EXPECT_EQ(references.filter(QRegularExpression(c.multiple ? "\\.html$" : "^#")).size(),
                  c.linksPerPlay * j.Plays.size())
            << references.join(' ').toStdString();
        // A multi-page export reaches the index plus one page per play; a one-page export reaches
        // only itself.
        EXPECT_EQ(pages.size(), c.multiple ? 1 + j.Plays.size() : 1);
    }

    const QString gifPage = folder + "gif #1.html";
    const QString flashPage = folder + "flash #1.html";
    ExportProgress progress;
    auto makeFile = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("GIF89a") == 6;
    };
    GifPageHtml(gifPage, plays_.first(), withLogo, makeFile, progress);
    FlashPageHtml(flashPage, plays_.first(), withLogo, true, makeFile, progress);
    for (const QString& page : {gifPage, flashPage}) {
        EXPECT_EQ(BrokenLinks(page).join('\n').toStdString(), "");
        // Each animation page must name at least three files or anchors.
        EXPECT_GE(PageReferences(ReadUtf8(page)).size(), 3) << qPrintable(page);
    }
}
