/*
 * Implements a drawing surface over an RGB32 QImage with a pen, a brush, a font, a clip region and
 * a bitwise pen mode. A fill is only recorded in pendingFill_ until realize writes it, so
 * uniformColor can report a picture still of one colour. The drawing methods call realize first,
 * and pixel reads the pending colour instead. Shapes go through drawShape: in Copy mode they paint
 * straight onto the picture. Other modes paint plain colours onto a transparent layer over the
 * clipped bounds, which composite then combines with the picture by the mode. Thin lines come from
 * a Bresenham plotter with dash and dot patterns; wide lines, fills, ellipses and text use
 * QPainter with antialiasing off.
 */
#include "platform/canvas.h"

#include "platform/picture_memory.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Dash patterns of thin styled pens, in pixels: on then off.
constexpr int DashOn = 18, DashPeriod = 24;
constexpr int DotOn = 3, DotPeriod = 6;

// Applies the pen mode bitwise and forces alpha to 255. Xor of red 0xFFFF0000 on green 0xFF00FF00
// gives 0x00FFFF00, stored as opaque yellow. Not ignores the source.
QRgb Combine(PenMode mode, QRgb source, QRgb dest)
{
    QRgb out = source;
    switch (mode) {
    case PenMode::Copy: out = source; break;
    case PenMode::NotXor: out = ~(source ^ dest); break;
    case PenMode::Xor: out = source ^ dest; break;
    case PenMode::Not: out = ~dest; break;
    case PenMode::NotMerge: out = ~(source | dest); break;
    }
    return 0xFF000000u | (out & 0xFFFFFFu);
}

// Pixel centres lie half a pixel inside the integer grid that QPainter fills by.
QPolygonF Centred(const QList<QPoint>& points)
{
    QPolygonF out;
    out.reserve(points.size());
    for (const QPoint& p : points)
        out.append(QPointF(p.x() + 0.5, p.y() + 0.5));
    return out;
}

// Returns the inclusive bounding box of the points grown by margin, or a null rectangle for no
// points. For example, (2,3) and (10,5) with margin 2 give left 0, top 1, right 12, bottom 7.
QRect BoundsOf(const QList<QPoint>& points, int margin)
{
    if (points.isEmpty())
        return QRect();
    int l = points[0].x(), r = l, t = points[0].y(), b = t;
    for (const QPoint& p : points) {
        l = std::min(l, p.x());
        r = std::max(r, p.x());
        t = std::min(t, p.y());
        b = std::max(b, p.y());
    }
    return QRect(QPoint(l - margin, t - margin), QPoint(r + margin, b + margin));
}

}  // namespace

// Where a drawing goes: the picture itself (pen mode and clip applied pixel by pixel), or a
// transparent layer over part of it that is combined with the picture afterwards.
struct Canvas::Surface {
    QImage* target;
    // Picture coordinates of the target's top-left pixel; plotting subtracts it to index the
    // target.
    QPoint origin;
    // True when the target is the picture itself. Only then are the pen mode and the clip applied
    // while plotting; a layer gets plain colours and leaves both to composite.
    bool direct;
};

Canvas::Canvas(int width, int height, BgrColor fill)
{
    setSize(width, height, fill);
}

Canvas::Canvas(const QImage& picture)
{
    setImage(picture);
}

Canvas::~Canvas() = default;
Canvas::Canvas(Canvas&&) noexcept = default;
Canvas& Canvas::operator=(Canvas&&) noexcept = default;

void Canvas::setImage(const QImage& picture)
{
    // The size is checked before converting. A null conversion result, as when allocation fails,
    // is reported the same way.
    if (!PictureSizeAllowed(picture.width(), picture.height()))
        throw PictureTooLargeError(picture.width(), picture.height());
    QImage converted = picture.convertToFormat(QImage::Format_RGB32);
    if (converted.isNull())
        throw PictureTooLargeError(picture.width(), picture.height());
    converted.setDotsPerMeterX(PictureDotsPerMeter);
    converted.setDotsPerMeterY(PictureDotsPerMeter);
    image_ = converted;
    // A new picture drops any pending fill and the clip.
    pendingFill_.reset();
    clip_.reset();
}

void Canvas::setSize(int width, int height, BgrColor fill)
{
    // The new picture's pixels are not written here; the fill colour stays pending until realize.
    image_ = NewPicture(width, height, QImage::Format_RGB32);
    pendingFill_ = ToRgb(fill);
    clip_.reset();
}

void Canvas::fill(BgrColor color)
{
    // Only the colour is recorded. The next realize overwrites the whole picture, ignoring the
    // clip.
    pendingFill_ = ToRgb(color);
}

std::optional<BgrColor> Canvas::uniformColor() const
{
    if (!pendingFill_)
        return std::nullopt;
    return FromRgb(*pendingFill_);
}

void Canvas::realize() const
{
    if (!pendingFill_)
        return;
    image_.fill(*pendingFill_);
    pendingFill_.reset();
}

const QImage& Canvas::image() const
{
    realize();
    return image_;
}

QImage& Canvas::pixels()
{
    realize();
    return image_;
}

bool Canvas::penVisible() const
{
    return pen.style != PenStyle::Clear;
}

bool Canvas::insideClip(int x, int y) const
{
    return !clip_ || clip_->contains(QPoint(x, y));
}

void Canvas::drawShape(QRect bounds, const std::function<void(Surface&)>& paint)
{
    realize();
    // In Copy mode the bounds are unused; plotLine and PreparePainter apply the clip on the
    // picture directly.
    if (pen.mode == PenMode::Copy) {
        Surface s{&image_, QPoint(0, 0), true};
        paint(s);
        return;
    }
    // The layer covers only the part of the bounds inside the clip's bounding box, which lies
    // within the picture. An empty result draws nothing.
    bounds = bounds.intersected(clipRect());
    if (bounds.isEmpty())
        return;
    QImage layer(bounds.size(), QImage::Format_ARGB32);
    if (layer.isNull())
        throw PictureTooLargeError(bounds.width(), bounds.height());
    layer.fill(0);
    Surface s{&layer, bounds.topLeft(), false};
    // Inside the layer, later painting overwrites earlier painting. A fill and its outline
    // therefore meet the picture once per pixel, with the outline's colour where they overlap.
    paint(s);
    composite(layer, bounds.topLeft());
}

void Canvas::composite(const QImage& layer, QPoint origin)
{
    for (int row = 0; row < layer.height(); ++row) {
        const int y = origin.y() + row;
        const QRgb* in = reinterpret_cast<const QRgb*>(layer.constScanLine(row));
        QRgb* out = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int col = 0; col < layer.width(); ++col) {
            // Only painted layer pixels are opaque. Antialiasing is off, so no partial alpha
            // arises, and untouched pixels stay 0.
            if (qAlpha(in[col]) != 255)
                continue;
            const int x = origin.x() + col;
            if (!insideClip(x, y))
                continue;
            // The layer holds the pen or brush colour that was meant for this pixel.
            out[x] = Combine(pen.mode, in[col], out[x]);
        }
    }
}

// Bresenham's line without its last pixel: a line ends where the next one starts.
void Canvas::plotLine(Surface& s, QPoint from, QPoint to, int& patternStep)
{
    // Area is the target's extent in picture coordinates. A line whose bounding box misses it
    // returns at once.
    const QRect area(s.origin, s.target->size());
    const QRect span(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                     QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
    if (!span.intersects(area))
        return;
    const QRgb color = ToRgb(pen.color);
    const PenMode mode = s.direct ? pen.mode : PenMode::Copy;
    int x = from.x(), y = from.y();
    const int dx = std::abs(to.x() - x), sx = x < to.x() ? 1 : -1;
    const int dy = -std::abs(to.y() - y), sy = y < to.y() ? 1 : -1;
    // Standard Bresenham with dy negative. (0,0) to (3,1) plots (0,0), (1,0) and (2,1), then stops
    // at (3,1) without plotting it.
    int err = dx + dy;
    while (x != to.x() || y != to.y()) {
        bool on = true;
        // patternStep counts every pixel stepped, plotted or not. A dash is 18 pixels on and 6
        // off; a dot is 3 on and 3 off.
        if (pen.style == PenStyle::Dash)
            on = patternStep % DashPeriod < DashOn;
        else if (pen.style == PenStyle::Dot)
            on = patternStep % DotPeriod < DotOn;
        ++patternStep;
        if (on && area.contains(x, y) && (!s.direct || insideClip(x, y))) {
            QRgb* p = reinterpret_cast<QRgb*>(s.target->scanLine(y - s.origin.y())) + (x - s.origin.x());
            *p = Combine(mode, color, *p);
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// Segments share one pattern step, so dashes run on across corners. Each segment skips its end
// point, so every vertex of a closed outline is plotted exactly once, which keeps Xor from
// cancelling at corners. An open outline leaves its last point unplotted.
void Canvas::outline(Surface& s, const QList<QPoint>& points, bool closed)
{
    if (pen.width > 1) {
        strokeWide(s, points, closed);
        return;
    }
    int step = 0;
    for (qsizetype i = 0; i + 1 < points.size(); ++i)
        plotLine(s, points[i], points[i + 1], step);
    if (closed && points.size() > 1)
        plotLine(s, points.back(), points.front(), step);
}

namespace {
void PreparePainter(QPainter& p, QPoint origin, const std::optional<QRegion>& clip, bool direct)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The translation maps picture coordinates into a layer. The clip region is set only on the
    // picture itself, because a layer's pixels are clipped in composite.
    p.translate(-origin);
    if (direct && clip)
        p.setClipRegion(*clip);
}
}  // namespace

// Wide pens are round-capped and round-joined, centred on the pixel centres of the path.
void Canvas::strokeWide(Surface& s, const QList<QPoint>& points, bool closed)
{
    QPainter p(s.target);
    PreparePainter(p, s.origin, clip_, s.direct);
    const QColor color = ToQColor(pen.color);
    if (points.size() == 2 && points[0] == points[1]) {
        // A line of no length is a round dot as wide as the pen.
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        const double r = pen.width / 2.0;
        p.drawEllipse(QPointF(points[0].x() + 0.5, points[0].y() + 0.5), r, r);
        return;
    }
    // Wide pens are always solid; the dash and dot styles apply only to thin pens.
    p.setPen(QPen(color, pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (closed)
        p.drawPolygon(Centred(points));
    else
        p.drawPolyline(Centred(points));
}

void Canvas::moveTo(int x, int y)
{
    penPos_ = QPoint(x, y);
}

void Canvas::lineTo(int x, int y)
{
    // The pen position moves even when the pen is invisible.
    const QPoint from = penPos_;
    penPos_ = QPoint(x, y);
    if (!penVisible())
        return;
    if (pen.width > 1) {
        polyline({from, penPos_});
        return;
    }
    // A thin line plots on the picture directly in every pen mode; plotLine applies the mode and
    // the clip itself. The pattern restarts at each call.
    realize();
    // Thin lines are the renderers' inner loop: straight onto the picture, no point list.
    Surface s{&image_, QPoint(0, 0), true};
    int step = 0;
    plotLine(s, from, penPos_, step);
}

void Canvas::polyline(const QList<QPoint>& points)
{
    if (!penVisible() || points.size() < 2)
        return;
    if (pen.width <= 1) {
        realize();
        Surface s{&image_, QPoint(0, 0), true};
        outline(s, points, false);
        return;
    }
    // The bounds are grown by the pen width, which covers the round caps.
    drawShape(BoundsOf(points, pen.width), [&](Surface& s) { strokeWide(s, points, false); });
}

void Canvas::polygon(const QList<QPoint>& points)
{
    // A polygon is filled by odd-even rule even when the pen is clear, and it needs at least two
    // points.
    if (points.size() < 2)
        return;
    drawShape(BoundsOf(points, pen.width + 1), [&](Surface& s) {
        if (brush.style == BrushStyle::Solid) {
            QPainter p(s.target);
            PreparePainter(p, s.origin, clip_, s.direct);
            p.setPen(Qt::NoPen);
            p.setBrush(ToQColor(brush.color));
            p.drawPolygon(Centred(points), Qt::OddEvenFill);
        }
        if (penVisible())
            outline(s, points, true);
    });
}

void Canvas::ellipse(int left, int top, int right, int bottom)
{
    QRect box = QRect(QPoint(left, top), QPoint(right, bottom)).normalized();
    // The right and bottom edges lie outside the ellipse.
    const QRectF inner(box.left() + 0.5, box.top() + 0.5, box.width() - 2, box.height() - 2);
    if (inner.width() < 0 || inner.height() < 0)
        return;
    drawShape(box.adjusted(-pen.width, -pen.width, pen.width, pen.width), [&](Surface& s) {
        QPainter p(s.target);
        PreparePainter(p, s.origin, clip_, s.direct);
        if (brush.style == BrushStyle::Solid) {
            p.setPen(Qt::NoPen);
            p.setBrush(ToQColor(brush.color));
            p.drawEllipse(inner);
        }
        if (!penVisible())
            return;
        QPen qpen(ToQColor(pen.color), std::max(pen.width, 1), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        if (pen.width <= 1) {
            // A cosmetic width-1 pen measures its dash pattern in pixels, matching the lengths
            // that plotLine uses.
            qpen.setCosmetic(true);
            if (pen.style == PenStyle::Dash)
                qpen.setDashPattern({double(DashOn), double(DashPeriod - DashOn)});
            else if (pen.style == PenStyle::Dot)
                qpen.setDashPattern({double(DotOn), double(DotPeriod - DotOn)});
        }
        p.setPen(qpen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(inner);
    });
}

void Canvas::rectangle(int left, int top, int right, int bottom)
{
    const QRect box = QRect(QPoint(left, top), QPoint(right, bottom)).normalized();
    if (box.width() < 2 || box.height() < 2)
        return;
    // box.right() is the excluded right edge; the outline runs one pixel inside it.
    const int r = box.right() - 1, b = box.bottom() - 1;
    const QList<QPoint> corners{box.topLeft(), QPoint(r, box.top()), QPoint(r, b), QPoint(box.left(), b)};
    drawShape(box.adjusted(-pen.width, -pen.width, pen.width, pen.width), [&](Surface& s) {
        if (brush.style == BrushStyle::Solid) {
            QPainter p(s.target);
            PreparePainter(p, s.origin, clip_, s.direct);
            // Without a pen the filled area is one pixel smaller, as with an outline drawn.
            const QRect fill = penVisible() && pen.width <= 1 ? QRect(QPoint(box.left() + 1, box.top() + 1), QPoint(r - 1, b - 1))
                                                           : QRect(box.topLeft(), QPoint(r, b));
            if (!fill.isEmpty())
                p.fillRect(fill, ToQColor(brush.color));
        }
        if (penVisible())
            outline(s, corners, true);
    });
}

void Canvas::fillRect(const QRect& rect)
{
    // fillRect paints only a solid brush, ignores the pen mode and keeps the clip.
    if (brush.style != BrushStyle::Solid)
        return;
    realize();
    QPainter p(&image_);
    PreparePainter(p, QPoint(0, 0), clip_, true);
    p.fillRect(rect.normalized(), ToQColor(brush.color));
}

int Canvas::fontPixelHeight() const
{
    // Points to pixels at 96 per inch, rounded half away from zero as the platform does.
    const int points = std::abs(font.size);
    // For example, size 10 gives (960 + 36) / 72 = 13 pixels. Negative sizes count by their
    // magnitude, and the result is at least 1.
    const int pixels = (points * PicturePixelsPerInch + 36) / 72;
    return std::max(pixels, 1);
}

QFont Canvas::qfont() const
{
    QFont f(font.name);
    f.setPixelSize(fontPixelHeight());
    f.setBold(font.style & FontBold);
    f.setItalic(font.style & FontItalic);
    f.setUnderline(font.style & FontUnderline);
    f.setStrikeOut(font.style & FontStrikeOut);
    // Font antialiasing is off too, so text pixels are plain colours.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    f.setKerning(false);
    return f;
}

const QFontMetrics& Canvas::metrics()
{
    // Only name, size and style are compared; colour and escapement do not change the metrics.
    if (!metrics_ || !(metricsFont_.name == font.name && metricsFont_.size == font.size && metricsFont_.style == font.style)) {
        metrics_ = std::make_unique<QFontMetrics>(qfont(), &image_);
        metricsFont_ = font;
    }
    return *metrics_;
}

QSize Canvas::textExtent(const QString& text)
{
    const QFontMetrics& fm = metrics();
    return QSize(fm.horizontalAdvance(text), fm.height());
}

void Canvas::textOut(int x, int y, const QString& text)
{
    const QSize extent = textExtent(text);
    const int ascent = metrics().ascent();
    realize();
    {
        QPainter p(&image_);
        PreparePainter(p, QPoint(0, 0), clip_, true);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.translate(x, y);
        // The escapement is in tenths of a degree. QPainter turns clockwise for positive angles on
        // a y-down picture, so the angle is negated.
        if (font.escapement != 0)
            p.rotate(-font.escapement / 10.0);
        if (brush.style == BrushStyle::Solid)
            p.fillRect(QRect(QPoint(0, 0), extent), ToQColor(brush.color));
        p.setFont(qfont());
        p.setPen(ToQColor(font.color));
        // The baseline is drawn at the ascent, so y names the top of the text cell.
        p.drawText(QPoint(0, ascent), text);
    }
    // The pen advances along x only, whatever the rotation.
    penPos_ = QPoint(x + extent.width(), y);
}

BgrColor Canvas::pixel(int x, int y) const
{
    // A point outside the picture reads as −1.
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height())
        return -1;
    // While a fill is pending, every pixel reads as its colour without the picture being written.
    if (pendingFill_)
        return FromRgb(*pendingFill_);
    return FromRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
}

void Canvas::setPixel(int x, int y, BgrColor color)
{
    // Points outside the picture or the clip are ignored; the pen mode does not apply.
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height() || !insideClip(x, y))
        return;
    realize();
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = ToRgb(color);
}

void Canvas::copyRect(const QRect& dest, const QImage& source, const QRect& sourceRect)
{
    realize();
    QPainter p(&image_);
    PreparePainter(p, QPoint(0, 0), clip_, true);
    // Source composition replaces the destination pixels. Differing sizes of the two rectangles
    // stretch the image; the clip applies, the pen mode does not.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QRectF(dest), source, QRectF(sourceRect));
}

void Canvas::copyRect(const QRect& dest, const Canvas& source, const QRect& sourceRect)
{
    if (&source == this) {
        // Reading and writing the same picture: take the source part first.
        const QImage part = image().copy(sourceRect);
        copyRect(dest, part, part.rect());
        return;
    }
    copyRect(dest, source.image(), sourceRect);
}

void Canvas::draw(int x, int y, const QImage& picture)
{
    copyRect(QRect(x, y, picture.width(), picture.height()), picture, picture.rect());
}

void Canvas::stretchDraw(const QRect& dest, const QImage& picture)
{
    copyRect(dest, picture, picture.rect());
}

void Canvas::setClipRect(const QRect& rect)
{
    // Each call replaces the clip rather than intersecting with it.
    clip_ = QRegion(rect);
}

void Canvas::setClipRegion(const QRegion& region)
{
    clip_ = region;
}

void Canvas::clearClip()
{
    clip_.reset();
}

QRect Canvas::clipRect() const
{
    // drawShape sizes its layer by this rectangle; without a clip it is the whole picture.
    if (!clip_)
        return image_.rect();
    return clip_->boundingRect().intersected(image_.rect());
}
