// Speed of the element renderers: one drawing of 40 elements (symbols, balls, equipment,
// straight and curved lines, shots and text boxes) rendered onto a white picture at scale 1 and
// at scale 8; then the real drawing path of the off-screen renderer, which walks the rows of the
// sample play: its coloured field with zones and its 17 elements. Prints pictures per second.
// Every picture must come out at its size with the drawing on it. With --smoke each is drawn
// twice instead of for two seconds.
#include "bench/bench_run.h"
#include "bench/sample_play.h"
#include "data/program_state.h"
#include "drawing/curved_lines.h"
#include "drawing/element_rendering.h"
#include "drawing/offscreen_renderer.h"
#include "platform/canvas.h"
#include "platform/rounding.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <cstdio>
#include <memory>

namespace {

struct Row {
    const char* type;
    int x1, y1, x2, y2, rotation, arrow, graphicnr, color;
    const char* tekst;
};

// 34 rows drawn by the element dispatcher and 6 curved chains: 40 elements.
const Row Rows[] = {
    {"Circle", 20, 20, 0, 100, 0, 0, 1, 0, ""},       {"Otriangl", 50, 20, 0, 100, 0, 0, 2, 0, ""},
    {"Ocross", 80, 20, 0, 100, 0, 0, 3, 0, ""},       {"Ochair", 110, 20, 0, 100, 45, 0, 4, 0, ""},
    {"Osquare", 140, 20, 0, 100, 0, 0, 5, 0, "ABC"},  {"Opop", 170, 20, 0, 100, 30, 0, 6, 0, ""},
    {"Triangle", 200, 20, 0, 100, 0, 0, 14, 0, ""},   {"Dcircle", 230, 20, 0, 100, 0, 2, 15, 0, ""},
    {"Ncross", 260, 20, 0, 100, 0, 0, 16, 0, ""},     {"Dchair", 290, 20, 0, 100, 90, 0, 17, 0, ""},
    {"Dsquare", 320, 20, 0, 150, 0, 0, 18, 0, ""},    {"Dpop", 20, 60, 0, 100, 180, 0, 19, 0, ""},
    {"Ball", 50, 60, 0, 0, 0, 0, 0, 0x0000FF, ""},    {"Ballf", 80, 60, 0, 0, 0, 0, 0, 0x00A5FF, ""},
    {"Coach", 110, 60, 0, 100, 0, 0, 0, 0x800000, ""}, {"Goal", 140, 60, 0, 0, 45, 0, 0, 0, ""},
    {"Rack", 170, 60, 0, 0, 0, 0, 0, 0x008000, ""},   {"Pylon", 200, 60, 0, 0, 0, 0, 1, 0x0080FF, ""},
    {"Pylon", 230, 60, 0, 0, 0, 0, 2, 0x0080FF, ""},  {"Triangf", 290, 60, 0, 100, 0, 0, 5, 0, ""},
    {"Circlef", 320, 60, 0, 100, 0, 0, 7, 0, ""},     {"Cross", 20, 100, 0, 100, 0, 0, 0, 0x0000C0, ""},
    {"Crossf", 50, 100, 0, 100, 0, 0, 0, 0x0000C0, ""}, {"ploop", 30, 150, 130, 150, 0, 0, 0, 0, ""},
    {"ppass", 30, 180, 130, 200, 0, 0, 0, 0, ""},     {"pdribbel", 30, 230, 130, 230, 0, 0, 0, 0, ""},
    {"pscreen", 30, 260, 130, 240, 0, 0, 0, 0, ""},   {"loop", 160, 150, 200, 180, 0, 0, 0, 0, ""},
    {"ploop", 200, 180, 260, 150, 0, 0, 0, 0x0000FF, ""}, {"pass", 150, 420, 200, 440, 0, 0, 0, 0, ""},
    {"ppass", 200, 440, 250, 420, 0, 0, 0, 0, ""},    {"dribbel", 20, 440, 70, 420, 0, 0, 0, 0, ""},
    {"pdribbel", 70, 420, 120, 445, 0, 0, 0, 0, ""},  {"Text", 200, 400, 0, 0, 0, 1, 0, 0x000080, "Cut to the basket\r\nand wait"},
};

const QList<QPoint> Curves[] = {
    {{30, 300}, {80, 330}, {130, 300}}, {{160, 300}, {200, 340}, {250, 300}, {300, 330}},
    {{30, 360}, {80, 400}, {140, 360}}, {{160, 360}, {190, 390}, {240, 370}},
    {{260, 200}, {300, 250}, {340, 210}}, {{260, 100}, {330, 100}, {330, 160}},
};
const char* CurveTypes[] = {"ploop", "ppass", "pdribbel", "pscreen", "pshot", "pshot"};
const int CurveRotations[] = {1, 1, 1, 1, 1, 0};

void Render(Canvas& picture, double scale)
{
    picture.brush.color = 0xFFFFFF;
    picture.brush.style = BrushStyle::Solid;
    picture.fillRect(QRect(0, 0, picture.width(), picture.height()));
    for (const Row& r : Rows) {
        const int thickness = QString(r.type) == "Text" ? 10 : 0;
        DrawPlayElement(picture, r.type, r.tekst, "Arial", "", "", r.x1, r.y1, r.x2, r.y2, thickness, r.rotation, r.arrow,
                        r.graphicnr, r.color, 0, 0, 0, 0, scale, false);
    }
    for (int i = 0; i < 6; ++i)
        DrawCurvedElement(picture, CurveTypes[i], ChainControlPoints(Curves[i]), 0, CurveRotations[i], 0, 0, 0, scale, false);
}

// Draws pictures for the time after a warm-up (fonts and caches), at least one, and prints the
// rate; notes in the check when the last picture does not show the drawing.
template <typename Draw>
void Measure(const char* what, double scale, Draw draw, qint64 milliseconds, bench::WorkCheck& check)
{
    const QSize size(Round(369 * scale), Round(465 * scale));
    Canvas picture(size.width(), size.height());
    draw(picture, scale);
    QElapsedTimer timer;
    timer.start();
    int pictures = 0;
    do {
        draw(picture, scale);
        ++pictures;
    } while (timer.elapsed() < milliseconds);
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("%s, scale %g: %d x %d pixels, %d pictures in %.2f s: %.1f pictures per second, %.2f ms each\n", what,
                scale, picture.width(), picture.height(), pictures, seconds, pictures / seconds,
                seconds * 1000 / pictures);
    check.expect(bench::ShowsADrawing(picture.image(), size),
                 QString("%1 at scale %2: the picture does not show the drawing").arg(what).arg(scale));
}

// The sample play through the off-screen renderer onto a fresh white picture, as every
// export draws it.
void DrawSamplePlay(Canvas& picture, double scale)
{
    picture.setSize(picture.width(), picture.height(), ColorWhite);
    picture.pen.color = ColorBlack;
    bool done = false;
    OffscreenRenderer().getImage(picture, "", "", 1, scale, done);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 milliseconds = bench::SmokeRun(argc, argv) ? 0 : 2000;
    bench::WorkCheck check;
    ProgramState state;
    for (double scale : {1.0, 8.0})
        Measure("40 elements", scale, Render, milliseconds, check);
    auto data = std::make_unique<PlayDatasets>();
    bench::AddSampleSequence();
    for (double scale : {1.0, 8.0})
        Measure("sample play with field and zones", scale, DrawSamplePlay, milliseconds, check);
    return check.verdict();
}
