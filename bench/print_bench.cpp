// Speed of printing: a category of 20 plays (4 shown sequences each, with texts) printed to
// a PDF file in the rows layout at image quality 2, with the pictures stored without loss and
// as JPEG; prints seconds per page and the file's size, next to the time pdftoppm needs to
// render the lossless file at 100 dots per inch. Each file must hold as many pages as the
// print counted and give back the plays' names; with --smoke two plays are printed.
#include "bench/bench_run.h"
#include "data/folders.h"
#include "data/play_store.h"
#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/program_state.h"
#include "output/common_print.h"
#include "output/print_layouts.h"
#include "platform/report_system.h"
#include "tests/pdf_tools.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int PlayCount = 20;
constexpr int SmokePlayCount = 2;
constexpr int SequencesPerPlay = 4;

// Rich text for one sequence that names its play and step, so every sequence's text differs.
QString SequenceTextOf(int play, int sequence)
{
    return QString("{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}\\pard\\f0\\fs20 Play %1, step %2: the guard passes to "
                   "the wing, cuts through the lane and sets a screen for the post player, who rolls to the basket."
                   "\\par Keep the spacing wide and the passes crisp.\\par}")
        .arg(play)
        .arg(sequence);
}

// The number is padded to two digits, so play 7 gives "Play 07". The same name is later looked for
// in the PDF's text.
QString PlayName(int play)
{
    return QString("Play %1").arg(play, 2, 10, QChar('0'));
}

// Builds each play from empty, stores it in Offense/Motion and appends it to the list that the
// print walks through.
void StorePlays(int count, QList<PrintPlay>& plays)
{
    for (int p = 1; p <= count; ++p) {
        const QString name = PlayName(p);
        // Clears the tables first, so the previous play's sequences and parts do not carry into
        // this one.
        ClearSequencesAndParts();
        WritePlayInfo("Offense", "Motion", name, PlayInfo_type{});
        for (int s = 1; s <= SequencesPerPlay; ++s) {
            AddSequence(s, s, false);
            ClientDataSet& sequences = Datasets().sequenceTable;
            // Moves to the row just added for sequence s, so Edit and Post set the text on that
            // sequence.
            sequences.Locate("Sequence", {s});
            sequences.Edit();
            sequences.FieldByName("Text").setAsString(SequenceTextOf(p, s));
            sequences.Post();
            // Adds a court first, then five circles labelled 1 to 5 at x 40, 100, ... 280, each
            // row 20 lower per sequence, then a pass and a ppass.
            AddPart(s, 0, "Court", 0, 0, 369, 465, 0, 0, 0, 0, -1, 0, 0, 0, "", "", "", "");
            for (int k = 0; k < 5; ++k)
                AddPart(s, 3 + k, "Circle", 40 + 60 * k, 100 + 20 * s, 0, 100, 2, 30, 0, 255, -1, k + 1, 4000, 0,
                        QString::number(k + 1), "Arial", "", "");
            AddPart(s, 0, "pass", 60, 150, 150, 250, 2, 0, 0, 0, -1, 9, 6000, 0, "", "", "", "");
            AddPart(s, 0, "ppass", 150, 250, 250, 330, 2, 0, 1, 0, -1, 9, 6000, 0, "", "", "", "");
        }
        Store().DBUpdate("Offense", "Motion", name);
        plays.append({"Offense", "Motion", name});
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Uses the offscreen platform, so QApplication starts without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int playCount = bench::SmokeRun(argc, argv) ? SmokePlayCount : PlayCount;
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }
    // The state, datasets and store live for the whole of main. Both folders point into the
    // temporary folder, which is removed with it.
    ProgramState state;
    State().folders.playRoot = dir.path() + "/";
    State().folders.temp = dir.path() + "/";
    PlayDatasets data;
    PlayStore store;

    QList<PrintPlay> plays;
    StorePlays(playCount, plays);

    PrintSettings settings;
    settings.Layout = PrintLayout::Rows;
    settings.ImageQuality = 2;
    settings.FirstTitle = "Motion";
    ReportSystem system;
    system.showStatus = false;
    system.destination = ReportDestination::File;
    PageState page;
    // The callback captures plays, settings and page by reference, so each Execute prints with the
    // current options and fills page.
    system.OnPrint = [&](ReportCanvas& report) { PrintLayouts(plays, settings, page).PrintReport(report); };

    // JPEG pictures at quality 90, and the export's default 100, which stores them without loss.
    bench::WorkCheck check;
    QElapsedTimer timer;
    int pages = 0;
    QString pdf;
    // Runs quality 90 first and 100 last, so after the loop pdf names the lossless file that
    // pdftoppm renders.
    for (int quality : {90, 100}) {
        pdf = dir.path() + QString("/motion-%1.pdf").arg(quality);
        system.outputFileName = pdf;
        system.pdfOptions.imageQuality = quality;
        timer.start();
        system.Execute();
        const double seconds = timer.nsecsElapsed() / 1e9;
        // Keeps the last run's page count, which is also used for the render time per page.
        pages = page.PageCount;
        std::printf("rows layout, %d plays of %d sequences, picture quality %d: %d pages in %.2f s, %.3f s per page, "
                    "file %.1f KiB\n",
                    playCount, SequencesPerPlay, quality, pages, seconds, seconds / qMax(1, pages),
                    QFileInfo(pdf).size() / 1024.0);
        const QString name = QFileInfo(pdf).fileName();
        // Requiring pages > 0 fails an empty print even when the PDF also reports zero pages.
        check.expect(pages > 0 && PdfPageCount(pdf) == pages,
                     QString("%1 holds %2 pages, the print counted %3").arg(name).arg(PdfPageCount(pdf)).arg(pages));
        const QString text = PdfText(pdf);
        for (int p = 1; p <= playCount; ++p)
            check.expect(text.contains(PlayName(p)), QString("%1 does not give back \"%2\"").arg(name, PlayName(p)));
    }

    // Restarts the timer so that only pdftoppm is measured.
    timer.restart();
    QProcess render;
    render.start("pdftoppm", {"-png", "-r", "100", pdf, dir.path() + "/page"});
    // Waits at most 600000 ms, which is ten minutes. A timeout or a nonzero exit ends with 1
    // whatever the checks found.
    if (!render.waitForFinished(600000) || render.exitCode() != 0) {
        std::printf("pdftoppm could not render the file\n");
        return 1;
    }
    const double renderSeconds = timer.nsecsElapsed() / 1e9;
    // qMax(1, pages) keeps the division away from zero.
    std::printf("pdftoppm at 100 dpi: %.2f s, %.3f s per page\n", renderSeconds, renderSeconds / qMax(1, pages));
    return check.verdict();
}
