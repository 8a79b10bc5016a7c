// The export windows and the mail's export window: the save flow (overwrite question, a folder
// that cannot be written), the scope's controls, the settings they keep, and the documents they
// make.
#include "data/folders.h"
#include "data/program_state.h"
#include "data/settings_store.h"
#include "html_check.h"
#include "output/export_category_form.h"
#include "output/flash_export_tab.h"
#include "output/export_progress_form.h"
#include "output/export_quick_list_form.h"
#include "output/export_request.h"
#include "output/mail_document_export.h"
#include "data/program_state.h"
#include "pdf_tools.h"
#include "platform/bmp_file.h"
#include "platform/save_dialog.h"
#include "platform/text_file.h"
#include "print_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Answers the save dialogs with the files in turn and records what they proposed.
class SaveAnswers {
public:
    explicit SaveAnswers(QStringList files)
        : files_(std::move(files)), previous_(SetSaveDialogHook([this](const SaveDialogRequest& request) {
              asked.append(request);
              return files_.isEmpty() ? QString() : files_.takeFirst();
          }))
    {
    }
    ~SaveAnswers() { SetSaveDialogHook(previous_); }
    QList<SaveDialogRequest> asked;

private:
    QStringList files_;
    SaveDialogHook previous_;
};

bool IsGifFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(6) == "GIF89a" && file.size() > 1000;
}

class ExportFormsTest : public PrintFixture {
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        State().folders.documents = dir_ + "/docs/";
        QDir().mkpath(State().folders.documents);
        AddPlay({"Zone", "Play A", {"First step", "Second step"}});
        AddPlay({"Zone", "Play B", {"Only step"}});
    }

    // Shows the window as the main window's command would, for Zone's Play A.
    static void Open(ExportCategoryForm& form, int wholeCategory)
    {
        form.SetWholeCategory(wholeCategory != 0);
        form.SetCurrentPlay("Offense", "Zone", "Play A");
        form.show();
    }

    // The request the mail wizard fills for an HTML mail.
    void MailRequest(const QString& base, const QString& format)
    {
        request_ = {};
        request_.Kind = "html";
        request_.OutputFolder = dir_ + "/mail/";
        request_.FigFolder = request_.OutputFolder + "fig/";
        request_.FileName = request_.OutputFolder + base + ".html";
        request_.ImageBase = base;
        request_.ImageFormat = format;
        request_.Mail = true;
    }

    ExportRequest request_;
};

} // namespace

TEST_F(ExportFormsTest, CategoryWindowWritesThePagesAndKeepsItsSettings)
{
    for (int whole : {1, 0}) {
        ExportCategoryForm form;
        form.SetWholeCategory(whole != 0);
        form.SetCurrentPlay("Offense", "Zone", "Play A");
        form.show();
        EXPECT_EQ(form.windowTitle(), whole ? "Export Category" : "Export Play");
        EXPECT_EQ(form.onePageCheck->isHidden(), !whole);
        EXPECT_EQ(form.playNewPageCheck->isHidden(), !whole);
        form.htmlHeaderCheck->setChecked(true);
        form.htmlPlainTextCheck->setChecked(true);
        const QString page = dir_ + (whole ? "/Zone.html" : "/Play A.html");
        SaveAnswers answers({page});
        form.onOkClicked();
        EXPECT_EQ(form.result(), QDialog::Accepted);
        ASSERT_EQ(answers.asked.size(), 1);
        EXPECT_EQ(answers.asked[0].fileName, whole ? "Zone.html" : "Play_A.html");
        // The first export starts in the documents folder, the next where the first one wrote.
        EXPECT_EQ(answers.asked[0].folder, whole ? State().folders.documents : dir_ + "/");
        const QString html = ReadUtf8(page);
        EXPECT_TRUE(HtmlStructureFault(html).isEmpty()) << qPrintable(HtmlStructureFault(html));
        EXPECT_TRUE(MissingPictures(page, html).isEmpty());
        EXPECT_TRUE(html.contains("Play A"));
        EXPECT_EQ(html.contains("Play B"), bool(whole));
        QString folder;
        bool filled = false;
        int number = 0;
        ReadParam("Expcahtm", folder, filled, number);
        EXPECT_EQ(folder, dir_ + "/");
        ReadParam("Htmcapla", folder, filled, number);
        EXPECT_TRUE(filled);
    }
}

// The coach saves the category's pages into a folder whose name holds blanks and "#": one page
// with its contents, or an index with a page per play. Every link, picture and anchor leads
// somewhere, and the next export starts in that folder.
TEST_F(ExportFormsTest, CategoryPagesInAFolderWithBlanksAndAHashLeadSomewhere)
{
    const QString folder = dir_ + "/Week #2 plays/";
    QDir().mkpath(folder);
    for (bool onePage : {true, false}) {
        SCOPED_TRACE(onePage ? "one page" : "index");
        ExportCategoryForm form;
        Open(form, 1);
        form.htmlHeaderCheck->setChecked(true);
        form.onePageCheck->setChecked(onePage);
        form.onOnePageClicked();
        form.htmlContentsCheck->setChecked(true);
        const QString page = folder + (onePage ? "Zone #1.html" : "Zone #1 index.html");
        SaveAnswers answers({page});
        form.onOkClicked();
        ASSERT_EQ(form.result(), QDialog::Accepted);
        QSet<QString> pages;
        EXPECT_EQ(BrokenLinks(page, &pages).join('\n').toStdString(), "");
        EXPECT_EQ(pages.size(), onePage ? 1 : 3);
        const QStringList references = PageReferences(ReadUtf8(page));
        EXPECT_EQ(references.filter(QRegularExpression(onePage ? "^#" : "\\.html$")).size(), onePage ? 4 : 2)
            << references.join(' ').toStdString();
        if (!onePage)
            EXPECT_EQ(answers.asked.value(0).folder, folder);
    }
}

// A one-page export carries the play anchors (and the top anchor) only with its contents list,
// which the category page has when "Show contents" is on and the page of a single play never has.
TEST_F(ExportFormsTest, APageCarriesPlayAnchorsOnlyWithItsContentsList)
{
    struct Case { bool wholeCategory; bool contents; int anchors; const char* page; };
    const Case cases[] = {
        {true, true, 3, "/with contents.html"},   // the top and each of the two plays
        {true, false, 0, "/without contents.html"},
        {false, true, 0, "/single play.html"},    // the box is hidden for a single play
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        ExportCategoryForm form;
        Open(form, c.wholeCategory);
        form.onePageCheck->setChecked(true);
        form.onOnePageClicked();
        form.htmlContentsCheck->setChecked(c.contents);
        const QString page = dir_ + c.page;
        SaveAnswers answers({page});
        form.onOkClicked();
        ASSERT_EQ(form.result(), QDialog::Accepted);
        const QString html = ReadUtf8(page);
        EXPECT_EQ(html.count("<a name=\""), c.anchors);
        EXPECT_EQ(html.contains(">Contents<"), c.anchors > 0);
        EXPECT_EQ(BrokenLinks(page).join('\n').toStdString(), "");
    }
}

TEST_F(ExportFormsTest, RefusedOverwriteKeepsTheFileAndTheWindowOpen)
{
    ExportCategoryForm form;
    Open(form, 1);
    const QString page = dir_ + "/old.html";
    WriteTextLines(page, {"earlier"});
    messages_.answerNext(mrNo);
    SaveAnswers answers({page});
    form.onOkClicked();
    EXPECT_EQ(messages_.texts().value(0), "OK to overwrite old.html?");
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.okButton->isEnabled());
    EXPECT_EQ(ReadTextLines(page), QStringList{"earlier"});
}

TEST_F(ExportFormsTest, AFolderThatCannotBeWrittenOffersTheDocumentsFolder)
{
    ExportCategoryForm form;
    Open(form, 1);
    form.pages->setCurrentWidget(form.pdfPage);
    // A folder nobody can write into, whoever runs the test: its place is taken by a file.
    const QString blocked = dir_ + "/blocked";
    WriteTextLines(blocked, {"a file"});
    messages_.answerNext(mrYes);
    SaveAnswers answers({blocked + "/zone.pdf", State().folders.documents + "zone.pdf"});
    form.onOkClicked();
    ASSERT_EQ(answers.asked.size(), 2);
    EXPECT_TRUE(messages_.texts().value(0).contains("You do not have permission to save in this directory."));
    EXPECT_EQ(answers.asked[1].folder, State().folders.documents);
    EXPECT_EQ(answers.asked[1].fileName, "zone.pdf");
    EXPECT_EQ(QpdfCheck(State().folders.documents + "zone.pdf").exitCode, 0);
    EXPECT_TRUE(PdfText(State().folders.documents + "zone.pdf").contains("Second step"));
}

// The finished PDF cannot be renamed into place (a folder holding a file has come to stand
// where it goes): the coach reads an error naming the file and nothing else, the window stays
// open for another try, and the folder keeps what it holds.
TEST_F(ExportFormsTest, APdfThatCannotTakeItsPlaceIsReportedAndTheWindowStaysOpen)
{
    ExportCategoryForm form;
    Open(form, 1);
    form.pages->setCurrentWidget(form.pdfPage);
    const QString folder = MakeTestDir("export-in-the-way");
    const QString pdf = folder + "/zone.pdf";
    SaveAnswers answers({pdf});
    FolderInTheWay inTheWay(pdf);
    ASSERT_TRUE(form.okButton->isEnabled());
    QTest::mouseClick(form.okButton, Qt::LeftButton);

    EXPECT_TRUE(inTheWay.appeared());
    ASSERT_EQ(messages_.shown().size(), 1) << qPrintable(messages_.texts().join('|'));
    EXPECT_EQ(messages_.shown()[0].type, MsgDlgType::Error);
    EXPECT_TRUE(messages_.texts()[0].contains(pdf)) << qPrintable(messages_.texts()[0]);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.okButton->isEnabled());
    EXPECT_TRUE(inTheWay.untouched());
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"zone.pdf"});
}

TEST_F(ExportFormsTest, PlayListPdfCarriesTheListsTitle)
{
    ExportQuickListForm form;
    form.SetPlayList(PlaysOf({"Play B", "Play A", "Play B"}), "Friday <drills>");
    form.show();
    form.pages->setCurrentWidget(form.pdfPage);
    const QString pdf = dir_ + "/list.pdf";
    SaveAnswers answers({pdf});
    form.onOkClicked();
    EXPECT_EQ(answers.asked.value(0).fileName, "Friday drills.pdf");
    EXPECT_EQ(QpdfCheck(pdf).exitCode, 0);
    EXPECT_TRUE(RunTool("pdfinfo", {pdf}).output.contains(QRegularExpression("Title:\\s+Friday <drills>\\n")));
    EXPECT_EQ(PdfText(pdf).count("Only step"), 2);
}

TEST_F(ExportFormsTest, MailExportWindowMakesThePageWithItsCopyOrThePdf)
{
    const PrintPlay play = PlaysOf({"Play A"}).first();
    MailRequest("play_a", "jpg");
    ExportProgressForm form;
    EXPECT_EQ(form.Execute(request_, play, "Have a look"), mrOk);
    EXPECT_TRUE(ReadUtf8(request_.FileName).contains("Have a look"));
    EXPECT_TRUE(QFileInfo(request_.FigFolder + "play_a2.jpg").isFile());
    EXPECT_TRUE(ReadUtf8(request_.OutputFolder + "play_a.txt").contains("Sequence: 2"));

    request_.Kind = "pdf";
    request_.FileName = request_.OutputFolder + "play_a.pdf";
    EXPECT_EQ(form.Execute(request_, play, QString()), mrOk);
    EXPECT_EQ(QpdfCheck(request_.FileName).exitCode, 0);
    EXPECT_TRUE(PdfText(request_.FileName).contains("Second step"));
    EXPECT_TRUE(RunTool("pdfinfo", {request_.FileName}).output.contains(QRegularExpression("Title:\\s+Play A\\n")));
}

TEST_F(ExportFormsTest, PlayWindowMakesTheAnimatedGifWithinItsPage)
{
    ExportCategoryForm form;
    Open(form, 1);
    EXPECT_FALSE(form.pages->isTabVisible(form.pages->indexOf(form.gifPage)));
    form.hide();
    form.SetWholeCategory(false);
    form.show();
    ASSERT_TRUE(form.pages->isTabVisible(form.pages->indexOf(form.gifPage)));
    form.pages->setCurrentWidget(form.gifPage);
    form.gifHtmlCheck->setChecked(true);
    form.GifHtmlCheckboxClick();
    EXPECT_TRUE(form.gifHeaderCheck->isEnabled());
    const QString page = dir_ + "/anim.html";
    SaveAnswers answers({page});
    form.onOkClicked();
    EXPECT_EQ(answers.asked.value(0).fileName, "Play_A.html");
    const QString html = ReadUtf8(page);
    EXPECT_TRUE(HtmlStructureFault(html).isEmpty()) << qPrintable(HtmlStructureFault(html));
    EXPECT_TRUE(MissingPictures(page, html).isEmpty());
    EXPECT_TRUE(IsGifFile(dir_ + "/anim/Play_A.gif"));
    EXPECT_TRUE(ReadParamFilled("Gifhtml"));
}

TEST_F(ExportFormsTest, PlayWindowMakesTheFlashMovieWithinItsPage)
{
    ExportCategoryForm form;
    Open(form, 1);
    EXPECT_FALSE(form.pages->isTabVisible(form.pages->indexOf(form.flashPage)));
    form.hide();
    form.SetWholeCategory(false);
    form.show();
    ASSERT_TRUE(form.pages->isTabVisible(form.pages->indexOf(form.flashPage)));
    form.pages->setCurrentWidget(form.flashPage);
    form.flashPage->withinPageCheck->click();
    form.flashPage->buttonsCheck->setChecked(true);
    const QString page = dir_ + "/flash.html";
    SaveAnswers answers({page});
    form.onOkClicked();
    EXPECT_EQ(answers.asked.value(0).fileName, "Play_A.html");
    const QString html = ReadUtf8(page);
    EXPECT_TRUE(HtmlStructureFault(html).isEmpty()) << qPrintable(HtmlStructureFault(html));
    EXPECT_TRUE(html.contains("<param name=\"movie\" value=\"flash/Play_A.swf\" />")) << qPrintable(html);
    EXPECT_TRUE(html.contains("width=\"369\" height=\"495\"></embed>"));
    QFile movie(dir_ + "/flash/Play_A.swf");
    ASSERT_TRUE(movie.open(QIODevice::ReadOnly));
    EXPECT_EQ(movie.read(4), QByteArray("CWS\x07"));
    EXPECT_TRUE(ReadParamFilled("Swfhtml"));
    EXPECT_TRUE(ReadParamFilled("Swfbutto"));
}

TEST_F(ExportFormsTest, MailAnimationPageNamesTheGifByContentId)
{
    const PrintPlay play = PlaysOf({"Play B"}).first();
    MailRequest("play_b", "gif");
    request_.HeaderImageFormat = "png";
    WriteParam("Gifhead", QString(), true, 0);
    ExportProgressForm form;
    EXPECT_EQ(form.Execute(request_, play, "See the animation"), mrOk);
    const QString html = ReadUtf8(request_.FileName);
    EXPECT_TRUE(html.contains("src=\"cid:play_b.gif\""));
    EXPECT_TRUE(html.contains("src=\"cid:black.png\""));
    EXPECT_TRUE(IsGifFile(request_.FigFolder + "play_b.gif"));
    EXPECT_TRUE(ReadUtf8(request_.OutputFolder + "play_b.txt").contains("[sketch=\"play_b1\"]"));
}

TEST_F(ExportFormsTest, CancelDuringTheExportClosesTheWindowAndLeavesNoPages)
{
    ExportCategoryForm form;
    Open(form, 1);
    const QString out = dir_ + "/out";
    QDir().mkpath(out);
    SaveAnswers answers({out + "/zone.html"});
    // Pressed as soon as the export lets window messages through.
    QTimer::singleShot(0, form.cancelButton, &QPushButton::click);
    form.onOkClicked();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(QDir(out).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// The wizard attaches what the export leaves under the names the wizard chose: every format's
// document, text copy and pictures must be found by the message builder, and every picture the
// page shows, the header's logo and rule too, is attached under its content id as its type.
TEST_F(ExportFormsTest, MailExportLeavesEveryFileTheWizardAttaches)
{
    ExportProgressForm window;
    State().selection.wanted.Playtype = "Offense";
    State().selection.wanted.Category = "Zone";
    State().selection.wanted.Drillname = "Play A";
    const QString logo = dir_ + "/logo.bmp";
    QImage logoPicture(40, 20, QImage::Format_RGB32);
    logoPicture.fill(Qt::blue);
    SaveBmp(logoPicture, logo, 24);
    struct Case {
        MailFormat format;
        bool png;
        bool header;
        int attachments; // parts of the message beside the text
    };
    // The header pictures of a page take its pictures' format; those of the animation page,
    // whose picture is a GIF, take JPEG unless the setting asks for PNG.
    for (const Case& c : {Case{MailFormat::Pdf, true, false, 1}, Case{MailFormat::Html, true, false, 2},
                          Case{MailFormat::Html, false, false, 2}, Case{MailFormat::HtmlAnimation, true, false, 1},
                          Case{MailFormat::Html, false, true, 4}, Case{MailFormat::HtmlAnimation, false, true, 3},
                          Case{MailFormat::HtmlAnimation, true, true, 3}}) {
        SCOPED_TRACE(QString("format %1 png %2 header %3").arg(int(c.format)).arg(c.png).arg(c.header).toStdString());
        WriteParam("Htmcahea", QString(), c.header, 0);
        WriteParam("Gifhead", QString(), c.header, 0);
        const QString temp = MakeTestDir("mail-temp") + "/";
        const MailFiles files = MailFilesFor(c.format, temp, "Play A", c.png, false);
        ExportMailDocument(window, files, QString(), logo);
        const MimeEntity body = MailBody(files, "Hello", 2, c.header);
        // An HTML body holds the alternative texts first, then one part per picture.
        const int pictures = static_cast<int>(body.parts.size()) - 1;
        EXPECT_EQ(pictures, c.attachments);
        if (c.format == MailFormat::Pdf)
            continue;
        QStringList shown;
        for (const QString& reference : PageReferences(ReadUtf8(files.document))) {
            if (reference.startsWith("cid:"))
                shown += reference.mid(4);
        }
        EXPECT_EQ(shown.size(), c.attachments);
        for (const QString& name : shown) {
            const auto part = std::find_if(body.parts.begin(), body.parts.end(),
                                           [&](const MimeEntity& p) { return p.contentId == name; });
            ASSERT_NE(part, body.parts.end()) << qPrintable(name);
            EXPECT_EQ(part->contentType, ContentTypeOfFile(name)) << qPrintable(name);
            if (c.header && (name.startsWith("logo.") || name.startsWith("black."))) {
                EXPECT_EQ(QFileInfo(name).suffix(), c.png ? "png" : "jpg");
            }
        }
    }
}
