#include "platform/canvas.h"
#include "platform/picture_memory.h"

#include <QFontInfo>
#include <QSet>
#include <functional>
#include <optional>
#include <vector>
#include <gtest/gtest.h>

namespace {

constexpr BgrColor Red = 0x0000FF;  // red sits in the low byte
constexpr BgrColor Blue = 0xFF0000;

// The bounding box of the pixels that differ from white.
QRect PaintedBox(const Canvas& c)
{
    QRect box;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.pixel(x, y) != ColorWhite)
                box |= QRect(x, y, 1, 1);
    return box;
}

int CountColor(const Canvas& c, BgrColor color)
{
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            n += c.pixel(x, y) == color;
    return n;
}

// The plainest 4-connected fill, one pixel at a time, as the yardstick for Canvas::floodFill.
void ReferenceFill(QImage& picture, const std::optional<QRegion>& clip, QPoint seed, BgrColor key, FillMode mode,
                   BgrColor fill)
{
    const QRgb keyRgb = ToRgb(key) & 0xFFFFFFu;
    std::vector<bool> seen(size_t(picture.width()) * picture.height(), false);
    auto fillable = [&](QPoint p) {
        if (!picture.rect().contains(p) || seen[size_t(p.y()) * picture.width() + p.x()])
            return false;
        if (clip && !clip->contains(p))
            return false;
        const bool isKey = (picture.pixel(p) & 0xFFFFFFu) == keyRgb;
        return mode == FillMode::Border ? !isKey : isKey;
    };
    std::vector<QPoint> todo{seed};
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        if (!fillable(p))
            continue;
        seen[size_t(p.y()) * picture.width() + p.x()] = true;
        picture.setPixel(p, ToRgb(fill));
        for (QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            todo.push_back(p + step);
    }
}

// Square rings of one-pixel walls two pixels apart, each with a one-pixel gap on another side:
// the only way in is a corridor that winds round and round.
Canvas SpiralPicture()
{
    Canvas c(41, 37);
    for (int ring = 0; 2 * ring < 17; ++ring) {
        const int l = 2 * ring, t = 2 * ring, r = 40 - 2 * ring, b = 36 - 2 * ring;
        for (int x = l; x <= r; ++x) {
            c.setPixel(x, t, ColorBlack);
            c.setPixel(x, b, ColorBlack);
        }
        for (int y = t; y <= b; ++y) {
            c.setPixel(l, y, ColorBlack);
            c.setPixel(r, y, ColorBlack);
        }
        const QPoint gaps[] = {{(l + r) / 2, t}, {r, (t + b) / 2}, {(l + r) / 2, b}, {l, (t + b) / 2}};
        c.setPixel(gaps[ring % 4].x(), gaps[ring % 4].y(), ColorWhite);
    }
    return c;
}

// A staircase wall whose pixels touch only at their corners: 4-connected paint may not cross it.
Canvas DiagonalPicture()
{
    Canvas c(30, 30);
    for (int i = 0; i < 30; ++i)
        c.setPixel(i, 29 - i, ColorBlack);
    for (int x = 2; x <= 20; ++x)
        c.setPixel(x, 5, Red);  // on the near side of the wall
    for (int x = 8; x <= 28; ++x)
        c.setPixel(x, 25, Red);  // on the far side
    return c;
}

// White, black and red speckles, so that every kind of run, gap and corner appears somewhere,
// the edges of the picture included, and some of the area already has the brush colour.
Canvas SpecklePicture()
{
    Canvas c(64, 48);
    uint32_t state = 12345;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            state = state * 1103515245u + 12345u;
            const int roll = int((state >> 16) % 100);
            c.setPixel(x, y, roll < 55 ? ColorWhite : roll < 88 ? ColorBlack : Red);
        }
    return c;
}

}  // namespace

TEST(Canvas, ColoursAreConvertedWithRedInTheLowByte)
{
    Canvas c(4, 4);
    c.setPixel(1, 1, Red);
    EXPECT_EQ(c.image().pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(c.pixel(1, 1), Red);
    EXPECT_EQ(c.pixel(0, 0), ColorWhite);
    EXPECT_EQ(c.pixel(-1, 0), -1);
    EXPECT_EQ(c.pixel(4, 0), -1);
    c.setPixel(9, 9, Red);  // outside: ignored
    EXPECT_EQ(c.image().dotsPerMeterX(), 3780);
}

TEST(Canvas, LineToLeavesItsEndPixel)
{
    const struct { QPoint from, to; } cases[] = {
        {{2, 5}, {12, 5}}, {{12, 5}, {2, 5}}, {{5, 2}, {5, 12}}, {{2, 2}, {12, 12}}, {{12, 3}, {1, 9}},
    };
    for (const auto& k : cases) {
        Canvas c(16, 16);
        c.moveTo(k.from.x(), k.from.y());
        c.lineTo(k.to.x(), k.to.y());
        EXPECT_EQ(c.pixel(k.from.x(), k.from.y()), ColorBlack) << k.from.x() << "," << k.from.y();
        EXPECT_EQ(c.pixel(k.to.x(), k.to.y()), ColorWhite) << k.to.x() << "," << k.to.y();
        const int length = std::max(std::abs(k.to.x() - k.from.x()), std::abs(k.to.y() - k.from.y()));
        EXPECT_EQ(CountColor(c, ColorBlack), length);
        EXPECT_EQ(c.penPos(), k.to);
    }
}

// A line whose start lies outside the picture still draws the part of it that lies inside,
// also when it runs right to left or bottom to top.
TEST(Canvas, LineFromOutsideDrawsItsInsidePart)
{
    const struct { QPoint from, to; } cases[] = {
        {{10, 0}, {3, 100}}, {{3, 100}, {10, 0}}, {{0, 110}, {3, 0}}, {{-8, 50}, {3, 52}},
    };
    for (const auto& k : cases) {
        Canvas c(4, 101);
        c.moveTo(k.from.x(), k.from.y());
        c.lineTo(k.to.x(), k.to.y());
        EXPECT_GT(CountColor(c, ColorBlack), 0) << k.from.x() << "," << k.from.y() << " to " << k.to.x() << "," << k.to.y();
    }
}

TEST(Canvas, RectangleAndEllipseLeaveTheirRightAndBottomEdges)
{
    Canvas c(40, 40);
    c.brush.color = Blue;
    c.rectangle(10, 10, 20, 16);
    EXPECT_EQ(PaintedBox(c), QRect(QPoint(10, 10), QPoint(19, 15)));
    EXPECT_EQ(c.pixel(19, 15), ColorBlack);
    EXPECT_EQ(c.pixel(15, 12), Blue);

    Canvas e(40, 40);
    e.ellipse(5, 8, 25, 20);
    EXPECT_EQ(PaintedBox(e), QRect(QPoint(5, 8), QPoint(24, 19)));
    EXPECT_EQ(e.pixel(15, 14), ColorWhite);  // inside: the white brush

    Canvas f(40, 40);
    f.brush.color = Red;
    f.fillRect(3, 4, 9, 7);
    EXPECT_EQ(PaintedBox(f), QRect(QPoint(3, 4), QPoint(8, 6)));
}

TEST(Canvas, WidePenDrawsItsWidthAndThinStylesLeaveGaps)
{
    Canvas c(60, 30);
    c.pen.width = 5;
    c.moveTo(10, 15);
    c.lineTo(50, 15);
    int rows = 0;
    for (int y = 0; y < 30; ++y)
        rows += c.pixel(30, y) == ColorBlack;
    EXPECT_EQ(rows, 5);

    Canvas d(60, 10);
    d.pen.style = PenStyle::Dash;
    d.moveTo(0, 5);
    d.lineTo(60, 5);
    EXPECT_EQ(d.pixel(0, 5), ColorBlack);
    EXPECT_EQ(d.pixel(20, 5), ColorWhite);
    EXPECT_EQ(d.pixel(30, 5), ColorBlack);

    Canvas n(10, 10);
    n.pen.style = PenStyle::Clear;
    n.brush.color = Red;
    n.rectangle(0, 0, 10, 10);
    n.moveTo(0, 0);
    n.lineTo(9, 9);
    EXPECT_EQ(n.pixel(0, 0), Red);  // no outline, only the fill
}

TEST(Canvas, InvertingPenDrawnTwiceRestoresEveryPixel)
{
    Canvas c(80, 80);
    c.brush.color = 0x3366AA;
    c.ellipse(5, 5, 60, 50);
    c.pen.color = Red;
    c.moveTo(0, 79);
    c.lineTo(79, 0);
    const QImage before = c.image().copy();

    for (PenMode mode : {PenMode::NotXor, PenMode::Xor, PenMode::Not}) {
        for (int width : {1, 4}) {
            for (int pass = 0; pass < 2; ++pass) {
                c.pen = CanvasPen{0x808080, width, PenStyle::Solid, mode};
                c.brush = CanvasBrush{0x123456, BrushStyle::Solid};
                c.moveTo(3, 70);
                c.lineTo(70, 10);
                c.polyline({{2, 2}, {40, 10}, {20, 60}, {70, 70}});
                c.rectangle(10, 10, 50, 40);
                c.ellipse(20, 25, 75, 75);
                c.polygon({{5, 40}, {30, 75}, {60, 45}, {35, 20}});
                c.brush.style = BrushStyle::Clear;
                c.pen.style = PenStyle::Dash;
                c.rectangle(1, 1, 79, 79);
            }
            EXPECT_EQ(c.image(), before) << int(mode) << " width " << width;
        }
    }
    // A black pen in the not-merge mode inverts as well.
    for (int pass = 0; pass < 2; ++pass) {
        c.pen = CanvasPen{0, 1, PenStyle::Solid, PenMode::NotMerge};
        c.brush = CanvasBrush{0, BrushStyle::Solid};
        c.rectangle(10, 10, 16, 16);
    }
    EXPECT_EQ(c.image(), before);
}

TEST(Canvas, FloodFillIsFourConnectedInBothModes)
{
    // A closed square outline: the fill stays inside it.
    Canvas c(30, 30);
    c.polyline({{5, 5}, {20, 5}, {20, 20}, {5, 20}, {5, 5}});
    c.brush.color = Red;
    c.floodFill(10, 10, ColorBlack, FillMode::Border);
    EXPECT_EQ(c.pixel(10, 10), Red);
    EXPECT_EQ(c.pixel(19, 19), Red);
    EXPECT_EQ(c.pixel(2, 2), ColorWhite);
    EXPECT_EQ(CountColor(c, Red), 14 * 14);

    Canvas d(20, 20);
    d.moveTo(0, 10);
    d.lineTo(11, -1);  // a diagonal wall of single pixels cuts the corner off
    d.brush.color = Blue;
    d.floodFill(1, 1, ColorWhite, FillMode::Surface);
    EXPECT_EQ(d.pixel(1, 1), Blue);
    EXPECT_EQ(d.pixel(15, 15), ColorWhite);

    // A brush of the surface colour itself, or a start on the border, ends at once.
    d.brush.color = Blue;
    d.floodFill(1, 1, Blue, FillMode::Surface);
    d.floodFill(0, 10, ColorBlack, FillMode::Border);
    EXPECT_EQ(d.pixel(15, 15), ColorWhite);
}

TEST(Canvas, FloodFillPaintsExactlyWhatThePixelByPixelFillPaints)
{
    struct Colours {
        BgrColor key;
        FillMode mode;
        BgrColor brush;
    };
    const Colours colourCases[] = {
        {ColorBlack, FillMode::Border, Red},         // part of the area already has the brush colour
        {ColorBlack, FillMode::Border, ColorBlack},  // the paint closes the area as it goes
        {ColorBlack, FillMode::Border, ColorWhite},
        {ColorWhite, FillMode::Surface, Blue},
        {ColorWhite, FillMode::Surface, ColorWhite},  // paint of the surface colour itself
        {Red, FillMode::Surface, ColorBlack},
    };
    QRegion holed = QRegion(3, 2, 50, 40) - QRegion(12, 8, 9, 30, QRegion::Ellipse) - QRegion(30, 0, 2, 30);
    holed += QRegion(40, 30, 20, 15, QRegion::Ellipse);
    const std::optional<QRegion> clips[] = {std::nullopt, QRegion(5, 3, 23, 21), holed};
    const std::function<Canvas()> pictures[] = {SpiralPicture, DiagonalPicture, SpecklePicture};
    for (size_t pictureNr = 0; pictureNr < std::size(pictures); ++pictureNr) {
        const QImage original = pictures[pictureNr]().image();
        const int w = original.width(), h = original.height();
        const QPoint seeds[] = {{0, 0}, {w - 1, h - 1}, {w - 1, 0}, {0, h - 1}, {w / 2, h / 2}, {1, 1}, {7, 20}};
        for (size_t clipNr = 0; clipNr < std::size(clips); ++clipNr)
            for (const Colours& colours : colourCases)
                for (QPoint seed : seeds) {
                    Canvas c(original);
                    if (clips[clipNr])
                        c.setClipRegion(*clips[clipNr]);
                    c.brush.color = colours.brush;
                    c.floodFill(seed.x(), seed.y(), colours.key, colours.mode);
                    QImage expected = original;
                    ReferenceFill(expected, clips[clipNr], seed, colours.key, colours.mode, colours.brush);
                    ASSERT_EQ(c.image(), expected) << "picture " << pictureNr << " clip " << clipNr << " seed "
                                                   << seed.x() << "," << seed.y() << " key " << colours.key
                                                   << " brush " << colours.brush;
                }
    }

    // The yardstick itself: the spiral's corridor is filled all the way in, and nothing crosses
    // the staircase.
    Canvas spiral = SpiralPicture();
    spiral.brush.color = Blue;
    spiral.floodFill(0, 0, ColorBlack, FillMode::Border);
    EXPECT_EQ(spiral.pixel(20, 18), ColorWhite);
    spiral.floodFill(1, 1, ColorBlack, FillMode::Border);
    EXPECT_EQ(spiral.pixel(20, 18), Blue);
    Canvas diagonal = DiagonalPicture();
    diagonal.brush.color = Blue;
    diagonal.floodFill(0, 0, ColorBlack, FillMode::Border);
    EXPECT_EQ(diagonal.pixel(28, 28), ColorWhite);
    EXPECT_EQ(diagonal.pixel(1, 27), Blue);
}

TEST(Canvas, ClipKeepsDrawingInside)
{
    Canvas c(40, 40);
    c.setClipRect(QRect(10, 10, 10, 10));
    EXPECT_EQ(c.clipRect(), QRect(10, 10, 10, 10));
    c.pen.width = 3;
    c.moveTo(0, 15);
    c.lineTo(39, 15);
    c.pen.width = 1;
    c.moveTo(15, 0);
    c.lineTo(15, 39);
    c.brush.color = Red;
    c.floodFill(0, 0, ColorBlack, FillMode::Border);
    EXPECT_EQ(PaintedBox(c), QRect(10, 10, 10, 10));
    c.clearClip();
    EXPECT_EQ(c.clipRect(), QRect(0, 0, 40, 40));
}

TEST(Canvas, TextIsArialAtNinetySixDotsPerInchWithoutSmoothing)
{
    Canvas c(200, 60);
    c.font.name = "Arial";
    c.font.size = 12;
    EXPECT_EQ(c.fontPixelHeight(), 16);
    EXPECT_EQ(QFontInfo(c.qfont()).family(), "Liberation Sans");
    c.font.color = Red;
    c.brush.style = BrushStyle::Clear;
    const QSize extent = c.textExtent("Play 42");
    c.textOut(10, 5, "Play 42");
    QSet<BgrColor> colours;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            colours.insert(c.pixel(x, y));
    EXPECT_EQ(colours, (QSet<BgrColor>{ColorWhite, Red}));
    const QRect box = PaintedBox(c);
    EXPECT_GE(box.left(), 10);
    EXPECT_LE(box.right(), 10 + extent.width());
    EXPECT_GE(box.top(), 5);
    EXPECT_LE(box.bottom(), 5 + extent.height());
    EXPECT_GT(extent.width(), 40);
    EXPECT_EQ(c.penPos(), QPoint(10 + extent.width(), 5));

    // A solid brush paints the cell behind the text.
    Canvas o(200, 60);
    o.brush.color = Blue;
    o.textOut(0, 0, "X");
    EXPECT_EQ(o.pixel(0, 0), Blue);
}

TEST(Canvas, EscapementTurnsTheText)
{
    Canvas c(100, 100);
    c.brush.style = BrushStyle::Clear;
    c.font.size = 14;
    c.font.escapement = 900;  // a quarter turn counter-clockwise: the text runs upwards
    c.textOut(50, 90, "WWWW");
    const QRect box = PaintedBox(c);
    EXPECT_GT(box.height(), box.width() * 2);
    EXPECT_LT(box.bottom(), 91);
}

TEST(Canvas, CopyRectStretchesBetweenPictures)
{
    Canvas source(4, 4);
    source.setPixel(1, 1, Red);
    Canvas dest(8, 8);
    dest.copyRect(QRect(0, 0, 8, 8), source, QRect(0, 0, 4, 4));
    EXPECT_EQ(dest.pixel(2, 2), Red);
    EXPECT_EQ(dest.pixel(3, 3), Red);
    EXPECT_EQ(dest.pixel(4, 4), ColorWhite);
    EXPECT_EQ(CountColor(dest, Red), 4);

    // Within one picture the source is read before it is overwritten.
    dest.copyRect(QRect(1, 1, 8, 8), dest, QRect(0, 0, 8, 8));
    EXPECT_EQ(dest.pixel(3, 3), Red);
    EXPECT_EQ(dest.pixel(4, 4), Red);
}

TEST(Canvas, TooLargePictureIsACatchableError)
{
    EXPECT_THROW(Canvas(40000, 10), PictureTooLargeError);
    EXPECT_THROW(Canvas(0, 10), PictureTooLargeError);
    const int64_t previous = SetMaxPicturePixels(100 * 100);
    EXPECT_NO_THROW(Canvas(100, 100));
    EXPECT_THROW(Canvas(101, 100), PictureTooLargeError);
    Canvas small(10, 10);
    EXPECT_THROW(small.setSize(200, 200), PictureTooLargeError);
    SetMaxPicturePixels(previous);
    try {
        Canvas(9000, 9000);
        FAIL() << "no error";
    } catch (const ProgramError& e) {
        EXPECT_TRUE(e.message().contains("9000 x 9000"));
    }
}

TEST(Canvas, OutlinesAreClosedForFloodFillAtEverySize)
{
    // Field areas are painted by filling up to their outlines: no outline may let the paint out.
    for (int size : {4, 5, 7, 10, 16, 25, 40, 63, 100, 160, 250, 400}) {
        for (int width : {1, 2, 3, 7}) {
            Canvas c(size + 40, size + 40);
            c.brush.style = BrushStyle::Clear;
            c.pen.width = width;
            c.ellipse(20, 20, 20 + size, 20 + size / 2 + 2);
            c.polygon({{20, 20 + size}, {20 + size / 2, 20}, {20 + size, 20 + size}});
            c.brush = CanvasBrush{Red, BrushStyle::Solid};
            c.floodFill(20 + size / 2, 20 + size / 4 + 1, ColorBlack, FillMode::Border);
            EXPECT_EQ(c.pixel(2, 2), ColorWhite) << size << " width " << width;
            EXPECT_EQ(c.pixel(size + 38, size + 38), ColorWhite) << size << " width " << width;
            if (size >= 40) {
                EXPECT_EQ(c.pixel(20 + size / 2, 20 + size / 4 + 1), Red) << size << " width " << width;
            }
        }
    }
}

// Large pictures live in memory of their own: a copy that is changed gets pixels of its own,
// and a copy outlives the canvas it came from.
TEST(Canvas, LargePictureCopiesAreIndependent)
{
    QImage copy;
    {
        Canvas large(1500, 1200, Red);  // 7 MB
        copy = large.image();
        large.setPixel(5, 5, Blue);
        EXPECT_EQ(large.pixel(5, 5), Blue);
        EXPECT_EQ(FromRgb(copy.pixel(5, 5)), Red);
        QImage changed = large.image();
        changed.setPixel(6, 6, ToRgb(Blue));
        EXPECT_EQ(large.pixel(6, 6), Red);
    }
    EXPECT_EQ(FromRgb(copy.pixel(1499, 1199)), Red);
    EXPECT_EQ(copy.dotsPerMeterX(), PictureDotsPerMeter);
}

// A fill is kept as one colour until something is drawn; every way of reading the picture
// sees the fill, and a copy taken before it keeps the pixels it had.
TEST(Canvas, FillIsOneColourUntilDrawnOn)
{
    Canvas c(20, 10, Red);
    EXPECT_EQ(c.uniformColor(), std::optional<BgrColor>(Red));
    const QImage before = c.image();
    c.setClipRect(QRect(0, 0, 5, 5));
    c.fill(Blue);  // whatever the clip
    EXPECT_EQ(c.uniformColor(), std::optional<BgrColor>(Blue));
    EXPECT_EQ(c.pixel(19, 9), Blue);
    EXPECT_EQ(FromRgb(before.pixel(19, 9)), Red);
    c.clearClip();
    c.pen.color = Red;
    c.moveTo(0, 0);
    c.lineTo(3, 0);
    EXPECT_EQ(c.uniformColor(), std::nullopt);
    EXPECT_EQ(c.pixel(1, 0), Red);
    EXPECT_EQ(FromRgb(c.image().pixel(19, 9)), Blue);

    // Each way of drawing, a pixel it paints (or leaves) and the far corner.
    const struct {
        void (*draw)(Canvas&);
        QPoint at;
        BgrColor atColour, corner;
    } cases[] = {
        {[](Canvas& d) { d.setPixel(1, 1, Red); }, {1, 1}, Red, Blue},
        {[](Canvas& d) { d.floodFill(1, 1, Red, FillMode::Border); }, {0, 0}, Red, Red},
        {[](Canvas& d) { d.fillRect(QRect(0, 0, 2, 2)); }, {1, 1}, Red, Blue},
        {[](Canvas& d) { d.pixels(); }, {0, 0}, Blue, Blue},
    };
    for (const auto& step : cases) {
        Canvas d(4, 4, Blue);
        d.brush.color = Red;
        step.draw(d);
        EXPECT_EQ(d.uniformColor(), std::nullopt);
        EXPECT_EQ(d.pixel(step.at.x(), step.at.y()), step.atColour);
        EXPECT_EQ(d.pixel(3, 3), step.corner);
    }
}
