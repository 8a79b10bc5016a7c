#include "drawing/court_zones.h"

#include "data/part_rows.h"
#include "data/play_datasets.h"
#include "data/point_lists.h"
#include "data/program_state.h"
#include "data/table_access.h"
#include "platform/rounding.h"

#include <algorithm>
#include <vector>

namespace {

constexpr BgrColor DefaultZoneFill = 0x808080;
constexpr BgrColor NeutralTint = 0x808080;
constexpr BgrColor BlackTint = 0x6C6C6C;
constexpr int NoBorder = -1;
// Pixels of white round a zone's shape and bounds in its mask.
constexpr int MaskMargin = 3;

struct Zone {
    bool ellipse = false;
    QList<QPoint> corners; // play units; an ellipse keeps its two box corners
    PartFields style;      // the row that carries the zone's attributes
};

// The leading decimal digits of a text after its leading blanks; 0 when there are none.
int LeadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    int value = 0;
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        if (value > 1000000)
            break;
    }
    return value;
}

BgrColor FillColour(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : DefaultZoneFill;
}

BgrColor ModeColour(BgrColor c)
{
    return State().colours.blackAndWhite ? GrayColor(c) : c;
}

QRect BoxOf(const QList<QPoint>& corners)
{
    return QPolygon(corners).boundingRect();
}

QList<QPoint> Scaled(const QList<QPoint>& points, double Scale)
{
    QList<QPoint> out;
    for (const QPoint& p : points)
        out.append(QPoint(Round(p.x() * Scale), Round(p.y() * Scale)));
    return out;
}

class ZonePainter {
public:
    ZonePainter(Canvas& image, int clipLeft, int clipTop, int clipRight, int clipBottom, double scale)
        : image_(image), scale_(scale),
          clipUnits_(QPoint(clipLeft, clipTop), QPoint(clipRight, clipBottom))
    {
        const int l = Round(clipLeft * scale), t = Round(clipTop * scale);
        const int r = Round(clipRight * scale), b = Round(clipBottom * scale);
        // A clip region excludes its right and bottom edges.
        clipPixels_ = QRect(QPoint(l, t), QPoint(r - 1, b - 1));
    }

    void draw(const Zone& zone)
    {
        const QList<QPoint> pixels = Scaled(zone.corners, scale_);
        if (zone.style.transparent == 1)
            tint(zone, pixels);
        else
            fill(zone, pixels);
        if (zone.style.color2 >= 0)
            border(zone, pixels);
    }

private:
    void shape(Canvas& c, const Zone& zone, const QList<QPoint>& pixels)
    {
        if (zone.ellipse)
            c.ellipse(pixels[0].x(), pixels[0].y(), pixels[1].x(), pixels[1].y());
        else
            c.polygon(pixels);
    }

    // The mask covers only the zone's part of the picture (its shape and tint bounds with a
    // margin), which gives the same black pixels there as a mask of the whole picture: the
    // margin keeps the white outside of the shape connected, as the rest of the picture would.
    void tint(const Zone& zone, const QList<QPoint>& pixels)
    {
        const QRect box = BoxOf(zone.corners).intersected(clipUnits_);
        if (box.isEmpty())
            return;
        const QRect bounds(QPoint(Trunc(box.left() * scale_), Trunc(box.top() * scale_)),
                           QPoint(Trunc(box.right() * scale_), Trunc(box.bottom() * scale_)));
        const QRect area = BoxOf(pixels).united(bounds).adjusted(-MaskMargin, -MaskMargin, MaskMargin, MaskMargin)
                               .intersected(image_.image().rect());
        if (area.isEmpty())
            return;
        Canvas mask(area.width(), area.height(), ColorWhite);
        QList<QPoint> shifted;
        for (const QPoint& p : pixels)
            shifted.append(p - area.topLeft());
        mask.pen = CanvasPen{ColorBlack, 1, PenStyle::Solid, PenMode::Copy};
        if (zone.ellipse) {
            mask.brush.style = BrushStyle::Clear;
            shape(mask, zone, shifted);
            const int cx = Round((zone.corners[0].x() + zone.corners[1].x()) * scale_ / 2) - area.left();
            const int cy = Round((zone.corners[0].y() + zone.corners[1].y()) * scale_ / 2) - area.top();
            mask.brush = CanvasBrush{ColorBlack, BrushStyle::Solid};
            mask.floodFill(cx, cy, ColorBlack, FillMode::Border);
            mask.brush.style = BrushStyle::Clear;
            shape(mask, zone, shifted);
        } else {
            mask.brush = CanvasBrush{ColorBlack, BrushStyle::Solid};
            shape(mask, zone, shifted);
        }
        // Thickness, rotation and arrow drop the red, green and blue channels; color is the tint.
        const PartFields& s = zone.style;
        const bool bw = State().colours.blackAndWhite;
        TintMaskedRegion(image_, mask.image(), area.topLeft(), bounds, bw ? 0 : s.thickness, bw ? 0 : s.rotation,
                         bw ? 0 : s.arrow, s.color);
    }

    void fill(const Zone& zone, const QList<QPoint>& pixels)
    {
        const BgrColor colour = ModeColour(FillColour(zone.style.extra4));
        image_.setClipRect(clipPixels_);
        image_.pen = CanvasPen{colour, 1, PenStyle::Solid, PenMode::Copy};
        image_.brush = CanvasBrush{colour, BrushStyle::Solid};
        shape(image_, zone, pixels);
        image_.clearClip();
    }

    void border(const Zone& zone, const QList<QPoint>& pixels)
    {
        const int width = std::max(LeadingNumber(zone.style.extra3), 1);
        image_.setClipRect(clipPixels_);
        image_.brush.style = BrushStyle::Clear;
        image_.pen = CanvasPen{ModeColour(zone.style.color2), std::max(Round(width * scale_), 1), PenStyle::Solid,
                               PenMode::Copy};
        shape(image_, zone, pixels);
        image_.clearClip();
    }

    Canvas& image_;
    double scale_;
    QRect clipUnits_;
    QRect clipPixels_;
};

}  // namespace

void DrawCourtZones(Canvas& Image, int DrawingNr, int ClipLeft, int ClipTop, int ClipRight, int ClipBottom,
                    double Scale)
{
    if (DrawingNr <= 0 || PlayDatasets::live() == nullptr)
        return;
    // Read every zone first: the drawing below changes no rows, and the degenerate polygons
    // are removed only once this walk is over.
    std::vector<Zone> ellipses, polygons;
    std::vector<int> degenerate;
    {
        auto rows = FilteredCopy(Datasets().partTable, Condition::Equal("Drawingnr", DrawingNr));
        QList<QPoint> corners;
        for (; !rows->Eof(); rows->Next()) {
            const QString type = rows->FieldByName("Type").AsString();
            if (type != "ellipse" && type != "poly" && type != "ppoly")
                continue;
            const PartFields row = PartFieldsOfRow(*rows);
            if (type == "ellipse") {
                ellipses.push_back(Zone{true, {QPoint(row.x1, row.y1), QPoint(row.x2, row.y2)}, row});
                continue;
            }
            corners.append(QPoint(row.x1, row.y1));
            if (type != "ppoly")
                continue;
            if (corners.size() <= 2)
                degenerate.push_back(rows->FieldByName("Partnr").AsInteger());
            else
                polygons.push_back(Zone{false, corners, row});
            corners.clear();
        }
    }
    if (!ellipses.empty() || !polygons.empty()) {
        ZonePainter painter(Image, ClipLeft, ClipTop, ClipRight, ClipBottom, Scale);
        for (const Zone& z : ellipses)
            painter.draw(z);
        for (const Zone& z : polygons)
            painter.draw(z);
    }
    for (int partnr : degenerate)
        DeleteDrawingObject(DrawingNr, partnr, "ppoly");
}

namespace {

// Tints the pixels inside Bounds (picture coordinates, already limited) that are black in the
// mask whose top-left pixel lies at Origin of the picture; pixels outside the mask stay.
void TintRegion(Canvas& Image, const QImage& Mask, QPoint Origin, QRect Bounds, int DropRed, int DropGreen,
                int DropBlue, BgrColor Tint)
{
    if (Tint == 0)
        Tint = BlackTint;
    double fr = (RedOf(Tint) - 128) / 100.0 + 1;
    double fg = (GreenOf(Tint) - 128) / 100.0 + 1;
    double fb = (BlueOf(Tint) - 128) / 100.0 + 1;
    if (State().colours.blackAndWhite) {
        if ((Tint & 0xFFFFFF) == NeutralTint)
            return;
        fr = fg = fb = (fr + fg + fb) / 3;
    }
    // A tint channel below 28 would give a negative factor: such a channel becomes 0.
    auto scaled = [](int channel, double factor, int drop) {
        if (drop != 0)
            return 0;
        return std::clamp(Round(channel * factor), 0, 255);
    };
    Bounds &= QRect(Origin, Mask.size());
    QImage& picture = Image.pixels();
    for (int y = Bounds.top(); y <= Bounds.bottom(); ++y) {
        const QRgb* m = reinterpret_cast<const QRgb*>(Mask.constScanLine(y - Origin.y()));
        QRgb* p = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = Bounds.left(); x <= Bounds.right(); ++x) {
            if ((m[x - Origin.x()] & 0xFFFFFFu) != 0)
                continue;
            const QRgb v = p[x];
            p[x] = qRgb(scaled(qRed(v), fr, DropRed), scaled(qGreen(v), fg, DropGreen), scaled(qBlue(v), fb, DropBlue));
        }
    }
}

// The bounds a tint covers: limited to the picture, then one pixel wider to the right and below.
QRect TintBounds(int width, int height, int Left, int Top, int Right, int Bottom)
{
    Right = std::min(Right, width - 1);
    Bottom = std::min(Bottom, height - 1);
    if (Right < width - 1)
        ++Right;
    if (Bottom < height - 1)
        ++Bottom;
    return QRect(QPoint(std::max(Left, 0), std::max(Top, 0)), QPoint(Right, Bottom));
}

}  // namespace

void TintMaskedRegion(Canvas& Image, const QImage& Mask, QPoint Origin, const QRect& Bounds, int DropRed,
                      int DropGreen, int DropBlue, BgrColor Tint)
{
    const QRect limited = TintBounds(Image.width(), Image.height(), Bounds.left(), Bounds.top(), Bounds.right(),
                                     Bounds.bottom());
    TintRegion(Image, Mask, Origin, limited, DropRed, DropGreen, DropBlue, Tint);
}

void TintMaskedPixels(Canvas& Image, const QImage& Mask, int Left, int Top, int Right, int Bottom, int DropRed,
                      int DropGreen, int DropBlue, BgrColor Tint)
{
    const int w = std::min(Mask.width(), Image.width());
    const int h = std::min(Mask.height(), Image.height());
    TintRegion(Image, Mask, QPoint(0, 0), TintBounds(w, h, Left, Top, Right, Bottom), DropRed, DropGreen, DropBlue,
               Tint);
}
