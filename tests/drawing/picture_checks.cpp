/*
 * Implements the drawing-test helpers: Draw passes a PartRow's fields to DrawPlayElement, and the
 * pixel queries walk a rectangle through ForEach and count, collect or box what they find.
 * DrawingTest resets the smoothing flag and the side colours around each test, and TestPictureDir
 * gives the folder for saved pictures.
 */
#include "picture_checks.h"

#include "data/program_state.h"
#include "drawing/colour_records.h"
#include "drawing/element_rendering.h"
#include "drawing/render_state.h"

#include <QCoreApplication>
#include <QDir>

void Draw(Canvas& picture, const PartRow& r, double scale, bool ghost)
{
    // Two element arguments that PartRow does not carry are passed as 0.
    DrawPlayElement(picture, r.type, r.tekst, r.fontname, r.extra3, r.extra4, r.x1, r.y1, r.x2, r.y2, r.thickness, r.rotation,
                    r.arrow, r.graphicnr, r.color, r.color2, 0, 0, r.transparent, scale, ghost);
}

namespace {
template <class F>
void ForEach(const Canvas& picture, const QRect& area, F f)
{
    // A null area means the whole picture; any other area is clipped to it, and the loops include
    // the right and bottom edges, as QRect's right() and bottom() do.
    const QRect r = area.isNull() ? QRect(0, 0, picture.width(), picture.height()) : area.intersected(QRect(0, 0, picture.width(), picture.height()));
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            f(x, y, picture.pixel(x, y));
}
}  // namespace

QRect PaintedBox(const Canvas& picture, const QRect& area)
{
    QRect box;
    ForEach(picture, area, [&](int x, int y, BgrColor c) {
        if (c != ColorWhite)
            box |= QRect(x, y, 1, 1);
    });
    return box;
}

int CountPainted(const Canvas& picture, const QRect& area)
{
    int n = 0;
    ForEach(picture, area, [&](int, int, BgrColor c) { n += c != ColorWhite; });
    return n;
}

int CountColor(const Canvas& picture, BgrColor color, const QRect& area)
{
    int n = 0;
    ForEach(picture, area, [&](int, int, BgrColor c) { n += c == color; });
    return n;
}

QSet<BgrColor> ColorsIn(const Canvas& picture, const QRect& area)
{
    QSet<BgrColor> colours;
    ForEach(picture, area, [&](int, int, BgrColor c) { colours.insert(c); });
    return colours;
}

namespace {
void ResetGlobals()
{
    State().rendering.smoothElements = false;
}
}  // namespace

void DrawingTest::SetUp()
{
    ResetGlobals();
    state_.colours.offense = DefaultOffense;
    state_.colours.defense = DefaultDefense;
}

void DrawingTest::TearDown()
{
    ResetGlobals();
}

QString TestPictureDir()
{
    // The folder sits beside the test executable and is created when missing.
    const QString dir = QDir(QCoreApplication::applicationDirPath()).filePath("test-pictures");
    QDir().mkpath(dir);
    return dir;
}
