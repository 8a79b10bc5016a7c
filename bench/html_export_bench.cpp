// Speed of the HTML export: a category of 20 plays (4 shown sequences each, with texts)
// written as one page with antialiased pictures (factor 8, then 4) and with plainly drawn
// ones; prints the time per picture. With a folder as argument the last page set is left
// there to be looked at.
#include "bench_play_store.h"
#include "data/program_state.h"
#include "output/export_pictures.h"
#include "output/html_pages.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>

namespace {

constexpr int PlayCount = 20;
constexpr int SequencesPerPlay = 4;
constexpr int PartsPerSequence = 14;

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchPlayStore bench;
    if (!bench.ready())
        return 1;
    QTemporaryDir out;
    State().folders.temp = out.path() + "/";
    const QString folder = argc > 1 ? QDir(argv[1]).absolutePath() : out.path();
    QDir().mkpath(folder);

    HtmlExportJob job;
    job.Scope = HtmlScope::Category;
    for (int p = 1; p <= PlayCount; ++p) {
        const QString name = QString("Play %1").arg(p, 2, 10, QChar('0'));
        ClearSequencesAndParts();
        buildTypicalPlay("Offense", "Motion", name, SequencesPerPlay, PartsPerSequence);
        Store().DBUpdate("Offense", "Motion", name);
        job.Plays.append({"Offense", "Motion", name});
    }
    const int pictures = PlayCount * SequencesPerPlay;
    std::printf("HTML export of %d plays, %d pictures of 332 x 418\n", PlayCount, pictures);
    for (int factor : {0, 4, 8}) {
        State().rendering.exportAntialias = factor;
        job.PageFile = folder + QString("/motion-%1.html").arg(factor);
        ExportProgress progress;
        QElapsedTimer timer;
        timer.start();
        OnePageHtml(job, progress);
        const double seconds = timer.nsecsElapsed() / 1e9;
        std::printf("antialias factor %d: %.3f s in all, %.1f ms per picture\n", factor, seconds,
                    1000 * seconds / pictures);
    }
    return 0;
}
