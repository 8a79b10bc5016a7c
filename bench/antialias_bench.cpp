// Speed and memory of the supersampled rendering of one sample sequence at factors 2, 4 and 8,
// with the time of a plain memset over the same number of pixels as the floor to compare with.
#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "drawing/offscreen_renderer.h"
#include "platform/rounding.h"

#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void Part(const QString& type, int graphicnr, int x1, int y1, int x2, int y2, int rotation = 0, int color = 0,
          int transparent = 0, const QString& extra4 = QString())
{
    AddPart(1, graphicnr, type, x1, y1, x2, y2, 0, rotation, 1, color, -1, 0, 0, transparent, "", "Arial", "1", extra4);
}

// A field with zones, eight players, a ball and pass, run, dribble and shot lines.
void AddSampleSequence()
{
    AddSequence(1, 1, false);
    Part("Court", 3, 0, 0, 0, 0);
    Part("ellipse", 0, 60, 300, 150, 360, 0, 0x80B2B2, 1);
    Part("poly", 0, 230, 150, 300, 150, 0, 0, 0, "12632256");
    Part("poly", 0, 300, 150, 300, 200, 0, 0, 0, "12632256");
    Part("ppoly", 0, 300, 200, 230, 150, 0, 0, 0, "12632256");
    for (int i = 1; i <= 5; ++i)
        Part("Circle", i, 40 + 55 * i, 200 + (i % 2) * 60, 0, 100);
    Part("Triangle", 1, 120, 150, 0, 100);
    Part("Triangle", 2, 230, 120, 0, 100);
    Part("Triangle", 3, 300, 300, 0, 100);
    Part("pass", 0, 106, 271, 160, 220);
    Part("ppass", 0, 160, 220, 216, 271);
    Part("loop", 0, 150, 212, 120, 140, 1, 0x0000C0);
    Part("ploop", 0, 120, 140, 250, 100, 1, 0x0000C0);
    Part("pdribbel", 0, 260, 212, 320, 150);
    Part("shot", 0, 280, 260, 230, 330);
    Part("pshot", 0, 230, 330, 190, 380);
    Part("Ball", 1, 265, 250, 0, 100);
}

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double MemsetSeconds(size_t bytes)
{
    std::vector<unsigned char> buffer(bytes);
    std::memset(buffer.data(), 1, bytes); // touch the pages before timing
    const auto start = Clock::now();
    std::memset(buffer.data(), 0xFF, bytes);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    volatile unsigned char keep = buffer[bytes / 2];
    (void)keep;
    return seconds;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    auto data = std::make_unique<TData1>();
    Data1 = data.get();
    DefaultFieldColors[0].Color = 0x438B13;
    DefaultFieldColors[1].Color = 0x318EB0;
    OffenseColors = Colors{true, 0xD0FFF8, "0"};
    DefenseColors = Colors{true, 0x80EAA0, "1"};
    AddSampleSequence();

    const double scale = 1.0;
    std::printf("sample sequence at scale %.2f (%d x %d pixels)\n", scale, Round(369 * scale), Round(465 * scale));
    std::printf("%-6s %-14s %-12s %-14s %-16s %-12s\n", "factor", "drawn pixels", "pictures/s", "ms/picture",
                "memset ms", "peak MiB");
    for (int factor : {2, 4, 8}) {
        const int rounds = factor == 8 ? 4 : factor == 4 ? 10 : 30;
        Canvas picture(1, 1);
        RenderPlayAntialiased(picture, "", "", 1, factor, scale); // warm up
        const auto start = Clock::now();
        for (int i = 0; i < rounds; ++i)
            RenderPlayAntialiased(picture, "", "", 1, factor, scale);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count() / rounds;
        const size_t w = size_t(2 * Round(369 * scale * factor)), h = size_t(2 * Round(465 * scale * factor));
        const double floor = MemsetSeconds(w * h * 4);
        std::printf("%-6d %-14zu %-12.2f %-14.1f %-16.2f %-12.1f\n", factor, w * h, 1 / seconds, seconds * 1000,
                    floor * 1000, PeakKilobytes() / 1024.0);
    }
    Data1 = nullptr;
    return 0;
}
