// Speed and size of the Flash export: a six-sequence play is exported as a movie with the
// player bar, plainly and supersampled; prints the mean time of each and the movie's size.
// Each movie must read back whole. With --smoke each is exported once.
#include "animation/flash_export.h"
#include "bench/bench_run.h"
#include "bench/bench_sample_play.h"
#include "bench/movie_checks.h"
#include "data/program_state.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {

struct Measured {
    double ms = 0;
    qint64 bytes = 0;
    QString fault; // what is wrong with the movie, empty when nothing is
};

Measured ExportRuns(const QString& file, bool antialias, int runs)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i) {
        AnimationSettings settings;
        settings.FileName = file;
        settings.PlayerButtons = true;
        settings.ButtonColor = 1059600;
        settings.Antialias = antialias;
        settings.AntialiasFactor = antialias ? 8 : 0;
        FlashExport job(settings, "bench");
        if (job.Run() != FlashExport::Result::Written)
            return {0, 0, "the export did not write " + file};
    }
    return {timer.elapsed() / double(runs), QFileInfo(file).size(), bench::FlashMovieFault(file)};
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
    const QString movie = work.path() + "/play.swf";
    const Measured plain = ExportRuns(movie, false, runs);
    const Measured smooth = ExportRuns(movie, true, runs);
    std::printf("six-sequence play with player bar, 369 x 495, mean of %d runs\n", runs);
    std::printf("plain:            %8.1f ms  %8lld bytes\n", plain.ms, (long long)plain.bytes);
    std::printf("supersampled x 8: %8.1f ms  %8lld bytes\n", smooth.ms, (long long)smooth.bytes);
    bench::WorkCheck check;
    check.expect(plain.fault.isEmpty(), "plain movie: " + plain.fault);
    check.expect(smooth.fault.isEmpty(), "supersampled movie: " + smooth.fault);
    return check.verdict();
}
