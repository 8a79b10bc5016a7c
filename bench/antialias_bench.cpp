// Speed and memory of the supersampled rendering of the sample play at factors 2, 4 and 8.
// Each factor runs in a process of its own, so that its peak memory is the renderer's alone:
// the highest resident size during its first render at that factor less the resident size
// before it. The
// floor to compare the time with is a memset over the bytes of one supersampled picture.
// Each picture must come out at its size with the play drawn on it. With --smoke only factor
// 2 is rendered, once.
#include "bench/bench_run.h"
#include "bench/sample_play.h"
#include "data/program_state.h"
#include "drawing/offscreen_renderer.h"
#include "platform/rounding.h"

#include <QFile>
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double Scale = 1.0;
constexpr int Runs = 7;
constexpr int SmokeRuns = 1;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A line of /proc/self/status in kibibytes ("VmRSS", "VmHWM").
long StatusKibibytes(const char* field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field)) + 1).trimmed().split(' ').first().toLong();
    return -1;
}

// Starts the peak resident size afresh from the current one.
bool ResetPeak()
{
    QFile clearRefs("/proc/self/clear_refs");
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

double MemsetMilliseconds(size_t bytes, int runs)
{
    std::vector<unsigned char> buffer(bytes);
    std::memset(buffer.data(), 1, bytes);  // touch the pages before timing
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        std::memset(buffer.data(), 0xF0 + i, bytes);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    volatile unsigned char keep = buffer[bytes / 2];
    (void)keep;
    return Median(times);
}

int MeasureFactor(int argc, char** argv, int factor, int runs)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ProgramState state;
    auto data = std::make_unique<PlayDatasets>();
    bench::AddSampleSequence();
    const double pictureMiB = 2.0 * Round(369 * Scale * factor) * 2.0 * Round(465 * Scale * factor) * 4 / 1048576;

    Canvas picture(1, 1);
    // Fonts and caches are loaded by a render at a tiny size, so that the peak is the render's.
    RenderPlayAntialiased(picture, "", "", 1, 1, 0.1);
    const bool peakReset = ResetPeak();
    const long before = StatusKibibytes("VmRSS");
    RenderPlayAntialiased(picture, "", "", 1, factor, Scale);
    const double peakMiB = (StatusKibibytes("VmHWM") - before) / 1024.0;

    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        RenderPlayAntialiased(picture, "", "", 1, factor, Scale);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    const double ms = Median(times);
    const double floor = MemsetMilliseconds(size_t(pictureMiB * 1048576), runs);
    std::printf("%-6d %-14.0f %-11.1f %-10.2f %-7.1f %-11.1f %-12.1f %-6.2f%s\n", factor, pictureMiB * 1048576 / 4, ms,
                floor, ms / floor, pictureMiB, peakMiB, peakMiB / pictureMiB,
                peakReset ? "" : "  (peak not reset: includes start-up)");
    if (!bench::ShowsADrawing(picture.image(), QSize(Round(369 * Scale), Round(465 * Scale)))) {
        std::printf("FAIL: the picture at factor %d is not the drawn play\n", factor);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool smoke = bench::SmokeRun(argc, argv);
    const int runs = smoke ? SmokeRuns : Runs;
    std::printf("sample play at scale %.2f (%d x %d pixels), medians of %d renders, %ld cores online\n", Scale,
                Round(369 * Scale), Round(465 * Scale), runs, sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("%-6s %-14s %-11s %-10s %-7s %-11s %-12s %-6s\n", "factor", "drawn pixels", "ms/picture", "memset ms",
                "ratio", "picture MiB", "peak MiB", "peak/picture");
    std::fflush(stdout);
    const std::vector<int> factors = smoke ? std::vector<int>{2} : std::vector<int>{2, 4, 8};
    for (int factor : factors) {
        const pid_t child = fork();
        if (child < 0) {
            std::perror("fork");
            return 1;
        }
        if (child == 0)
            return MeasureFactor(argc, argv, factor, runs);
        int status = 0;
        if (waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "the measurement of factor %d failed\n", factor);
            return 1;
        }
    }
    std::printf("PASS: every picture shows the drawn play\n");
    return 0;
}
