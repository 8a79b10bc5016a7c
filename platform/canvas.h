#pragma once
// A picture with a drawing state that lasts between calls (pen, brush, font, clip), painted
// by the pixel rules the renderers rely on: no antialiasing, the end pixel of a line left
// out, the right and bottom edges of a rectangle or ellipse outside it.
#include "platform/color.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRegion>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

enum class PenStyle { Solid, Dash, Dot, Clear };
// How a pen or brush combines with the picture: Copy paints; the others invert, so that the
// same drawing made twice with NotXor or Xor (or NotMerge with a black pen) restores the picture.
enum class PenMode { Copy, NotXor, Xor, Not, NotMerge };
enum class BrushStyle { Solid, Clear };
// Border: fill up to pixels of the given colour; Surface: fill over pixels of that colour.
enum class FillMode { Border, Surface };

// Font style bits as the play rows store them.
enum FontStyleBits { FontBold = 1, FontItalic = 2, FontUnderline = 4, FontStrikeOut = 8 };

struct CanvasPen {
    BgrColor color = 0;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    PenMode mode = PenMode::Copy;
};

struct CanvasBrush {
    BgrColor color = 0xFFFFFF;
    BrushStyle style = BrushStyle::Solid;
};

struct CanvasFont {
    QString name = "Arial";
    int size = 8;         // points; 96 per inch
    int style = 0;        // FontStyleBits
    BgrColor color = 0;
    int escapement = 0;   // tenths of a degree, counter-clockwise
    bool operator==(const CanvasFont&) const = default;
};

// Points per inch of font sizes and pixels per inch of every picture.
constexpr int PicturePixelsPerInch = 96;

class Canvas {
public:
    // A picture of the given size filled with one colour. Raises PictureTooLargeError when the
    // size is refused or its memory cannot be had.
    Canvas(int width, int height, BgrColor fill = 0xFFFFFF);
    explicit Canvas(const QImage& picture);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    Canvas(Canvas&&) noexcept;
    Canvas& operator=(Canvas&&) noexcept;

    CanvasPen pen;
    CanvasBrush brush;
    CanvasFont font;

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const QImage& image() const;
    // The picture for renderers that write its pixels themselves; neither clip nor pen applies.
    QImage& pixels();
    // Replaces the picture (converted to 32 bits) and clears the clip; the state stays.
    void setImage(const QImage& picture);
    // Gives the picture a new size filled with one colour; the clip is cleared.
    void setSize(int width, int height, BgrColor fill = 0xFFFFFF);
    // Paints every pixel one colour, whatever the clip.
    void fill(BgrColor color);
    // The colour of every pixel while the picture is still all of one fill (nothing drawn
    // since it was sized or filled); none otherwise.
    std::optional<BgrColor> uniformColor() const;

    // Lines with the pen; LineTo leaves the end pixel for the next line.
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    QPoint penPos() const { return penPos_; }
    void polyline(const QList<QPoint>& points);

    // Closed shapes: outline with the pen, inside with the brush. Right and bottom are outside.
    void polygon(const QList<QPoint>& points);
    void ellipse(int left, int top, int right, int bottom);
    void rectangle(int left, int top, int right, int bottom);
    // The rectangle with the brush only.
    void fillRect(const QRect& rect);
    void fillRect(int left, int top, int right, int bottom) { fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1))); }

    // Text in the font colour with (x, y) the top-left of its cell; a solid brush paints the
    // cell behind it. The pen mode does not apply to text.
    void textOut(int x, int y, const QString& text);
    QSize textExtent(const QString& text);
    int textWidth(const QString& text) { return textExtent(text).width(); }
    // The font's em height in pixels (the size in points at 96 per inch), at least 1.
    int fontPixelHeight() const;
    // The font as it is drawn (no smoothing, pixel size from the point size).
    QFont qfont() const;

    // Pixels as 0x00BBGGRR; reading outside the picture gives -1, writing there does nothing.
    BgrColor pixel(int x, int y) const;
    void setPixel(int x, int y, BgrColor color);

    // 4-connected fill with the brush from (x, y).
    void floodFill(int x, int y, BgrColor color, FillMode mode);

    // Copies (stretching when the sizes differ) a part of a picture onto this one.
    void copyRect(const QRect& dest, const Canvas& source, const QRect& sourceRect);
    void copyRect(const QRect& dest, const QImage& source, const QRect& sourceRect);
    void draw(int x, int y, const QImage& picture);
    void stretchDraw(const QRect& dest, const QImage& picture);

    // Drawing stays inside the clip until it is cleared.
    void setClipRect(const QRect& rect);
    void setClipRegion(const QRegion& region);
    void clearClip();
    bool hasClip() const { return clip_.has_value(); }
    // The clip's bounding box, or the whole picture without a clip.
    QRect clipRect() const;

private:
    struct Surface;
    void drawShape(QRect bounds, const std::function<void(Surface&)>& paint);
    void plotLine(Surface& s, QPoint from, QPoint to, int& patternStep);
    void outline(Surface& s, const QList<QPoint>& points, bool closed);
    void strokeWide(Surface& s, const QList<QPoint>& points, bool closed);
    bool penVisible() const;
    bool insideClip(int x, int y) const;
    void composite(const QImage& layer, QPoint origin);
    const QFontMetrics& metrics();

    // A fill is made when the pixels are first needed, so that a picture filled over again
    // before anything is drawn on it (a field's background over a fresh white picture) costs
    // one pass over its memory, not one per fill.
    void realize() const;

    mutable QImage image_;
    mutable std::optional<QRgb> pendingFill_;
    QPoint penPos_;
    std::optional<QRegion> clip_;
    CanvasFont metricsFont_;
    std::unique_ptr<QFontMetrics> metrics_;
};
