/*
 * Builds fixture plays in the data layer for the print tests and reads the printed PDFs back.
 * AddPlay writes one play's sequences and parts into the shared datasets, stores them with
 * DBUpdate and records the play in added_, from which PlaysOf later picks by name. PrintToPdf
 * drives a ReportSystem whose print callback lays the chosen plays out into page_. ContentsNumbers
 * and FirstPageWith read page text so that a contents entry can be compared with the page where
 * its play starts.
 */
#include "print_fixture.h"

#include "data/folders.h"
#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/program_state.h"
#include "output/common_print.h"
#include "pdf_tools.h"
#include "platform/report_system.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

namespace {
const QString PlayType = "Offense";
}

void PrintFixture::SetUp()
{
    Data1Fixture::SetUp();
    // Root and temp end in "/" because names are appended to them directly.
    dir_ = MakeTestDir("print");
    State().folders.playRoot = dir_ + "/root/";
    State().folders.temp = dir_ + "/tmp/";
    // mkpath also creates the missing parents, so dir_ need not hold a root or tmp folder yet.
    QDir().mkpath(State().folders.temp);
    QDir().mkpath(State().folders.playRoot);
}

void PrintFixture::TearDown()
{
    // The program's one printer keeps a set-up's choices: the next test starts from defaults.
    QPrinter& printer = ReportSystem().Printer();
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPrintRange(QPrinter::AllPages);
    printer.setCopyCount(1);
    printer.setCollateCopies(true);
    SetTestPrinterFile(QString());
    // The base fixture is torn down last, after the printer is reset.
    Data1Fixture::TearDown();
}

void PrintFixture::AddPlay(const FixturePlay& play)
{
    // The play then holds only the sequences added here, and it is cleared again after storing so
    // that the next AddPlay starts empty.
    ClearSequencesAndParts();
    WritePlayInfo(PlayType, play.Category, play.Drillname, PlayInfo_type{});
    // sequence counts the animation-only step too, so it can run ahead of i. With
    // AnimationOnlyStep and two texts, the texts go to sequences 1 and 3, and sequence 2 is the
    // animation-only step.
    int sequence = 0;
    for (int i = 0; i < play.Texts.size(); ++i) {
        ++sequence;
        AddSequence(sequence, sequence, false);
        ClientDataSet& sequences = Datasets().sequenceTable;
        // Locate moves to the row AddSequence just made, so that Edit and Post write the text into
        // that row.
        sequences.Locate("Sequence", {sequence});
        sequences.Edit();
        sequences.FieldByName("Text").setAsString(play.Texts[i]);
        sequences.Post();
        AddPart(sequence, 0, "Court", 0, 0, 369, 465, 0, 0, 0, 0, -1, 0, 0, 0, "", "", "", "");
        // The 20 * i offset moves the drawing for each text. The second text has its circle at x
        // 80 and its pass at x 100.
        AddPart(sequence, 3, "Circle", 60 + 20 * i, 120, 0, 100, 2, 30, 0, 255, -1, 1, 4000, 0, "1", "Arial", "", "");
        AddPart(sequence, 0, "ppass", 80 + 20 * i, 140, 250, 300, 2, 0, 1, 0, -1, 3, 6000, 0, "", "", "", "");
        if (i == 0 && play.AnimationOnlyStep) {
            ++sequence;
            AddSequence(sequence, sequence, true);
            // The animation-only step gets only the court and no text.
            AddPart(sequence, 0, "Court", 0, 0, 369, 465, 0, 0, 0, 0, -1, 0, 0, 0, "", "", "", "");
        }
    }
    Store().DBUpdate(PlayType, play.Category, play.Drillname);
    ClearSequencesAndParts();
    added_.append({PlayType, play.Category, play.Drillname});
}

// The result follows the order of names, not the order of adding. A name shared by several added
// plays yields each of them, and an unknown name yields none.
QList<PrintPlay> PrintFixture::PlaysOf(const QStringList& names) const
{
    QList<PrintPlay> plays;
    for (const QString& name : names)
        for (const PrintPlay& play : added_)
            if (play.Drillname == name)
                plays.append(play);
    return plays;
}

QString PrintFixture::Lines(int count, const QString& prefix)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QString("%1 %2").arg(prefix).arg(i);
    // For example, Lines(3, "Trap") gives "Trap 1\r\nTrap 2\r\nTrap 3", and a count of 0 gives an
    // empty string.
    return lines.join("\r\n");
}

QString PrintFixture::RichText(const QString& words)
{
    // The words are inserted unescaped, so a backslash or brace in them would be read as RTF.
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\\viewkind4\\uc1\\pard\\f0\\fs20 " + words
           + "\\par\r\n}";
}

QString PrintFixture::PrintToPdf(const QList<PrintPlay>& plays, const PrintSettings& settings, const QString& name)
{
    const QString path = dir_ + "/" + name + ".pdf";
    ReportSystem system;
    system.showStatus = false;
    system.destination = ReportDestination::File;
    // page_ is reset only here, not between the two passes, so the second pass starts from the
    // page state the first left.
    page_ = PageState{};
    // The callback captures plays and settings by reference, which holds because both Execute
    // calls finish within this method.
    system.OnPrint = [&](ReportCanvas& report) { PrintLayouts(plays, settings, page_).PrintReport(report); };
    if (settings.ShowContents) {
        system.outputFileName = dir_ + "/first-pass.pdf";
        system.Execute();
    }
    system.outputFileName = path;
    system.Execute();
    KeepToLookAt(path, name);
    return path;
}

void PrintFixture::KeepToLookAt(const QString& pdf, const QString& name)
{
    // PRINT_TEST_PDFS names a folder where the printed files are kept to be looked at.
    const QString keep = qEnvironmentVariable("PRINT_TEST_PDFS");
    if (keep.isEmpty())
        return;
    // QFile::copy does not overwrite an existing file, so the old copy is removed first.
    QFile::remove(keep + "/" + name + ".pdf");
    QFile::copy(pdf, keep + "/" + name + ".pdf");
}

QMap<QString, int> PrintFixture::ContentsNumbers(const QString& pdf, const QStringList& names)
{
    QMap<QString, int> numbers;
    const QString text = PdfText(pdf, 1);
    for (const QString& name : names) {
        // MultilineOption lets $ match at each line end, so a line such as "Play B   2" gives 2. A
        // name with no numbered line gives -1.
        const QRegularExpression entry(QRegularExpression::escape(name) + "\\s+(\\d+)\\s*$",
                                       QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = entry.match(text);
        numbers.insert(name, match.hasMatch() ? match.captured(1).toInt() : -1);
    }
    return numbers;
}

int PrintFixture::FirstPageWith(const QString& pdf, const QString& name, int pages, int from)
{
    // The name must be bounded by whitespace or the ends of the text, so "Play A" does not match
    // inside "Play AB". Starting from page 2 skips the contents, which also lists the names, and
    // no match returns -1.
    const QRegularExpression heading("(^|\\s)" + QRegularExpression::escape(name) + "(\\s|$)");
    for (int page = from; page <= pages; ++page)
        if (PdfText(pdf, page).contains(heading))
            return page;
    return -1;
}
