// Speed of the HTML export: a category of 20 plays (4 shown sequences each, with texts)
// written as one page with antialiased pictures (factor 8, then 4) and with plainly drawn
// ones; prints the time per picture. With a folder as argument the last page set is left
// there to be looked at. Each page must show every picture, each a picture file of its size.
// With --smoke the category holds 2 plays.
#include "bench/bench_play_store.h"
#include "bench/bench_run.h"
#include "data/program_state.h"
#include "output/export_pictures.h"
#include "output/html_pages.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <cstdio>

namespace {

constexpr int PlayCount = 20;
constexpr int SmokePlayCount = 2;
constexpr int SequencesPerPlay = 4;
constexpr int PartsPerSequence = 14;
const QSize PictureSize(332, 418);

// What is wrong with the page: it must show the number of drawings, each a file beside it
// that reads as a picture of PictureSize. Empty when nothing is wrong.
QString PageFault(const QString& page, int pictures)
{
    QFile file(page);
    if (!file.open(QIODevice::ReadOnly))
        return page + " was not written";
    const QString html = QString::fromUtf8(file.readAll());
    // The drawings are shown at their size; the page's rules are pictures too.
    const QRegularExpression drawing(QString("<img src=\"([^\"]+)\" width=\"?%1\"? height=\"?%2\"?")
                                         .arg(PictureSize.width())
                                         .arg(PictureSize.height()));
    QStringList sources;
    for (const QRegularExpressionMatch& m : drawing.globalMatch(html))
        sources.append(m.captured(1));
    if (sources.size() != pictures)
        return QString("%1 shows %2 pictures, not %3").arg(page).arg(sources.size()).arg(pictures);
    for (const QString& source : sources) {
        const QString path = QFileInfo(page).dir().filePath(source);
        const QSize size = QImageReader(path).size();
        if (size != PictureSize)
            return QString("%1 is not a picture of %2 x %3").arg(path).arg(PictureSize.width()).arg(PictureSize.height());
    }
    return QString();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int playCount = bench::SmokeRun(argc, argv) ? SmokePlayCount : PlayCount;
    const QStringList arguments = bench::PlainArguments(argc, argv);
    BenchPlayStore bench;
    if (!bench.ready())
        return 1;
    QTemporaryDir out;
    State().folders.temp = out.path() + "/";
    const QString folder = arguments.isEmpty() ? out.path() : QDir(arguments.first()).absolutePath();
    QDir().mkpath(folder);

    HtmlExportJob job;
    job.Scope = HtmlScope::Category;
    for (int p = 1; p <= playCount; ++p) {
        const QString name = QString("Play %1").arg(p, 2, 10, QChar('0'));
        ClearSequencesAndParts();
        buildTypicalPlay("Offense", "Motion", name, SequencesPerPlay, PartsPerSequence);
        Store().DBUpdate("Offense", "Motion", name);
        job.Plays.append({"Offense", "Motion", name});
    }
    const int pictures = playCount * SequencesPerPlay;
    std::printf("HTML export of %d plays, %d pictures of %d x %d\n", playCount, pictures, PictureSize.width(),
                PictureSize.height());
    bench::WorkCheck check;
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
        const QString fault = PageFault(job.PageFile, pictures);
        check.expect(fault.isEmpty(), fault);
    }
    return check.verdict();
}
