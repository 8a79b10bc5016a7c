// Speed and size of the animated GIF export against ImageMagick: a six-sequence play is
// rendered and written as a GIF by the program; the same frames, saved as PNG pictures, are
// then assembled into a GIF by ImageMagick's convert (with its layer optimisation). Prints the
// times and file sizes of both. The program's GIF must read back whole with every frame. With
// --smoke each is made once.
#include "animation/animation_frames.h"
#include "animation/gif_export.h"
#include "bench/bench_run.h"
#include "bench/bench_sample_play.h"
#include "bench/movie_checks.h"
#include "data/program_state.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

AnimationSettings BenchSettings(const QString& file)
{
    AnimationSettings s;
    s.FileName = file;
    s.Transparent = true;
    s.Loops = 0;
    s.FirstDelay = 500;
    s.NormalDelay = 10;
    s.SketchDelay = 300;
    s.LastDelay = 500;
    return s;
}

// Writes the GIF; gives the frames it rendered.
QList<AnimationFrame> ExportGif(AnimationSettings& settings)
{
    QList<AnimationFrame> frames;
    GifExportJob job(settings);
    if (job.Open() != GifExportJob::OpenResult::Ready)
        return frames;
    while (job.Step())
        frames.append(job.LastFrame());
    job.Finish();
    return frames;
}

// Renders the frames without writing them, to tell the rendering from the writing.
qint64 RenderOnlyMs()
{
    QElapsedTimer timer;
    timer.start();
    AnimationSettings settings;
    AnimationFrames frames(settings);
    frames.Open();
    frames.AllStills();  // the colour pass of the export renders these too
    AnimationFrame frame;
    while (frames.Next(frame)) {
    }
    return timer.elapsed();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir work;
    if (!work.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    ProgramState state;
    PlayDatasets data;
    LoadBenchSamplePlay(work, data);

    const int runs = bench::SmokeRun(argc, argv) ? 1 : 5;
    const QString ours = work.path() + "/ours.gif";
    QList<AnimationFrame> frames;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i) {
        AnimationSettings settings = BenchSettings(ours);
        frames = ExportGif(settings);
    }
    const double oursMs = timer.elapsed() / double(runs);
    qint64 renderMs = 0;
    for (int i = 0; i < runs; ++i)
        renderMs += RenderOnlyMs();
    const double renderOnlyMs = renderMs / double(runs);

    // The same frames for ImageMagick, with the same display times.
    QStringList arguments{"-loop", "0"};
    for (int f = 0; f < frames.size(); ++f) {
        const QString png = QStringLiteral("%1/frame%2.png").arg(work.path()).arg(f, 4, 10, QChar('0'));
        frames[f].Picture.save(png, "PNG");
        int delay = frames[f].FrameNr == 0 && frames[f].ShownStill ? 300 : 10;
        if (f == 0 || f == frames.size() - 1)
            delay = 500;
        arguments << "-delay" << QString::number(delay) << png;
    }
    const QString theirs = work.path() + "/imagemagick.gif";
    arguments << "-layers" << "Optimize" << theirs;
    timer.restart();
    for (int i = 0; i < runs; ++i) {
        QProcess convert;
        convert.start("convert", arguments);
        if (!convert.waitForFinished(120000) || convert.exitCode() != 0) {
            std::fprintf(stderr, "ImageMagick's convert failed: %s\n", convert.readAllStandardError().constData());
            return 1;
        }
    }
    const double theirsMs = timer.elapsed() / double(runs);

    std::printf("frames: %lld of 369 x 465, 6 sequences, mean of %d runs\n", (long long)frames.size(), runs);
    std::printf("program:     %8.1f ms render and write (%.1f ms of it rendering)  %8lld bytes\n", oursMs,
                renderOnlyMs, (long long)QFileInfo(ours).size());
    std::printf("ImageMagick: %8.1f ms assemble the rendered frames                %8lld bytes\n", theirsMs,
                (long long)QFileInfo(theirs).size());
    // Keep both files when asked, to look at them.
    const QString keep = qEnvironmentVariable("GIF_BENCH_KEEP");
    if (!keep.isEmpty()) {
        QFile::copy(ours, keep + "/ours.gif");
        QFile::copy(theirs, keep + "/imagemagick.gif");
    }
    bench::WorkCheck check;
    if (check.expect(!frames.isEmpty(), "the export rendered no frame")) {
        const QString fault = bench::GifFault(ours, frames.first().Picture.size(), int(frames.size()));
        check.expect(fault.isEmpty(), fault);
    }
    return check.verdict();
}
