/*
 * Draws the court types onto a Canvas. Play-unit geometry from the layout tables is scaled and
 * rounded to pixels. It is drawn with the canvas's pen and brush, which the helpers change step by
 * step, so each step relies on the state the previous one left. Areas are painted first, then
 * DrawCourtZones adds the drawing's zones, then the field lines go on top. Every drawing except
 * the empty field ends with SetCourtEndState.
 */
#include "drawing/court_types.h"

#include "data/part_rows.h"
#include "drawing/court_zones.h"
#include "drawing/dashed_arc.h"
#include "platform/rounding.h"

namespace {

// Outfield of the empty coloured field when its slot 0 holds nothing.
constexpr BgrColor EmptyFieldGreen = 0x438B13;

// Each play-unit point goes through CourtPixel, the same rounding as every other element here.
QList<QPoint> Pixels(const QList<QPoint>& points, double Scale)
{
    QList<QPoint> out;
    out.reserve(points.size());
    for (const QPoint& p : points)
        out.append(CourtPixel(p, Scale));
    return out;
}

void SetPen(Canvas& Image, BgrColor color, int width)
{
    Image.pen.color = color;
    Image.pen.width = width;
}

void SetBrush(Canvas& Image, BgrColor color)
{
    Image.brush.color = color;
    Image.brush.style = BrushStyle::Solid;
}

// A QRect built from two points returns exactly those points from right() and bottom(), so the
// ellipse gets the scaled Right and Bottom unchanged.
void Ellipse(Canvas& Image, const CourtBox& box, double Scale)
{
    const QRect r = CourtBoxPixels(box, Scale);
    Image.ellipse(r.left(), r.top(), r.right(), r.bottom());
}

void Polygon(Canvas& Image, const QList<QPoint>& points, double Scale)
{
    Image.polygon(Pixels(points, Scale));
}

// An outline through the points, back to the first when closed.
void Outline(Canvas& Image, const QList<QPoint>& points, bool closed, double Scale)
{
    // An empty list draws nothing; a closed outline repeats the first point so the last lineTo
    // returns to the start.
    QList<QPoint> path = Pixels(points, Scale);
    if (path.isEmpty())
        return;
    if (closed)
        path.append(path.front());
    Image.moveTo(path[0].x(), path[0].y());
    for (qsizetype i = 1; i < path.size(); ++i)
        Image.lineTo(path[i].x(), path[i].y());
}

void Segment(Canvas& Image, const CourtSegment& s, double Scale)
{
    Outline(Image, {s.From, s.To}, false, Scale);
}

// Fills with the current brush from the scaled point, bounded by pixels of the border colour that
// must already be drawn.
void FloodFrom(Canvas& Image, QPoint p, BgrColor border, double Scale)
{
    const QPoint px = CourtPixel(p, Scale);
    Image.floodFill(px.x(), px.y(), border, FillMode::Border);
}

// Zones are always limited to the play area given by the ZoneClip constants.
void DrawZones(Canvas& Image, int DrawingNr, double Scale)
{
    DrawCourtZones(Image, DrawingNr, ZoneClipLeft, ZoneClipTop, ZoneClipRight, ZoneClipBottom, Scale);
}

// Refers to a layout list held by the static layout tables, and says whether to close it.
struct OutlineOf {
    const QList<QPoint>& points;
    bool closed;
};

// The field lines with pen and brush of one colour: home plate, the layout's box outlines,
// base paths, bases, rubber and foul lines.
void DrawFieldLines(Canvas& Image, const CourtLines& lines, std::initializer_list<OutlineOf> boxes, BgrColor LineColor,
                    double Scale)
{
    // The brush in the line colour fills the home plate, bases and rubber polygons drawn with this
    // pen.
    SetPen(Image, LineColor, CourtThinWidth(Scale));
    SetBrush(Image, LineColor);
    Polygon(Image, lines.HomePlate, Scale);
    for (const OutlineOf& box : boxes)
        Outline(Image, box.points, box.closed, Scale);
    Outline(Image, lines.BasePaths, false, Scale);
    // Bases and rubber are outlined 1 pixel wide at every scale.
    Image.pen.width = CourtBaseWidth;
    Polygon(Image, lines.SecondBase, Scale);
    Polygon(Image, lines.FirstBase, Scale);
    Polygon(Image, lines.ThirdBase, Scale);
    Polygon(Image, lines.Rubber, Scale);
    // Foul lines are thicker: at Scale 1.4 this gives Round(2.8) = 3 against a thin width of 1.
    Image.pen.width = CourtFoulWidth(Scale);
    Segment(Image, lines.RightFoul, Scale);
    Segment(Image, lines.LeftFoul, Scale);
}

void DrawBoxLines(Canvas& Image, const BoxLayout& Layout, BgrColor LineColor, double Scale)
{
    // The batters' area is closed; the two partitions stay open lines.
    DrawFieldLines(Image, Layout.Lines,
                   {{Layout.BattersArea, true}, {Layout.LeftPartition, false}, {Layout.RightPartition, false}},
                   LineColor, Scale);
}

// The black frame round the whole picture.
void DrawFrame(Canvas& Image, double Scale)
{
    // The clear brush leaves the picture inside the frame untouched.
    SetPen(Image, ColorBlack, CourtThinWidth(Scale));
    Image.brush.style = BrushStyle::Clear;
    Image.rectangle(0, 0, Image.width(), Image.height());
}

// Slot 0 of the drawing's court colours is the outfield and slot 1 the infield.
void FieldColours(int DrawingNr, BgrColor& outfield, BgrColor& infield)
{
    Fieldtype colours;
    GetCourtColors(DrawingNr, colours);
    outfield = colours[0].Color;
    infield = colours[1].Color;
}

}  // namespace

// Scale 0.4 rounds to 0 and gives 1; Scale 2.6 gives 3.
int CourtThinWidth(double Scale)
{
    const int w = Round(Scale);
    return w == 0 ? 1 : w;
}

// Scale 0.2 gives Round(0.4) = 0, hence 1; Scale 1.3 gives Round(2.6) = 3.
int CourtFoulWidth(double Scale)
{
    const int w = Round(2 * Scale);
    return w == 0 ? 1 : w;
}

// (10, 20) at Scale 1.5 gives (15, 30).
QPoint CourtPixel(QPoint p, double Scale)
{
    return QPoint(Round(p.x() * Scale), Round(p.y() * Scale));
}

QRect CourtBoxPixels(const CourtBox& Box, double Scale)
{
    return QRect(QPoint(Round(Box.Left * Scale), Round(Box.Top * Scale)),
                 QPoint(Round(Box.Right * Scale), Round(Box.Bottom * Scale)));
}

void DrawCourtArc(Canvas& Image, const CourtArc& Arc, double Scale)
{
    const QRect r = CourtBoxPixels(Arc.Box, Scale);
    DrawDashedArc(Image, Arc.StartAngle, Arc.EndAngle, r.left(), r.top(), r.right(), r.bottom(), false);
}

void SetCourtEndState(Canvas& Image, double Scale)
{
    Image.pen.width = CourtThinWidth(Scale);
    if (Trunc(Scale) + 0.1 < Scale)
        Image.pen.width = Trunc(Scale) + 1;
    Image.font.style = 0;
}

void DrawDiamondLines(Canvas& Image, const DiamondLayout& Layout, BgrColor LineColor, double Scale)
{
    // Both batters' boxes are closed; the catcher's box stays open.
    DrawFieldLines(Image, Layout.Lines,
                   {{Layout.RightBattersBox, true}, {Layout.LeftBattersBox, true}, {Layout.CatchersBox, false}},
                   LineColor, Scale);
}

void DrawDiamondField(Canvas& Image, CourtSize Size, int DrawingNr, double Scale)
{
    // Size indexes a three-entry table, so it must be CourtLarge, CourtMedium or CourtSmall.
    const DiamondLayout& d = DiamondLayouts()[Size];
    // The black pen and white brush draw the home circle and mound as white areas outlined in
    // black.
    SetPen(Image, ColorBlack, CourtThinWidth(Scale));
    SetBrush(Image, ColorWhite);
    Ellipse(Image, d.HomeCircle, Scale);
    DrawCourtArc(Image, d.InfieldArc, Scale);
    Ellipse(Image, d.Mound, Scale);
    DrawZones(Image, DrawingNr, Scale);
    DrawDiamondLines(Image, d, ColorBlack, Scale);
    SetCourtEndState(Image, Scale);
}

// Order matters. The infield colour is laid down first: home circle, foul strips, and the infield
// flooded inside the arc. The outfield-coloured grass diamond is drawn over it. The mound and home
// circle it covers are then redrawn, and the base areas are cut back in the infield colour.
void PaintColorDiamond(Canvas& Image, const DiamondLayout& d, BgrColor c0, BgrColor c1, int DrawingNr, double Scale)
{
    // A white infield keeps the field white and outlines its areas in black instead.
    const bool whiteInfield = c1 == ColorWhite;
    const BgrColor outline = whiteInfield ? ColorBlack : c1;
    SetPen(Image, outline, CourtThinWidth(Scale));
    SetBrush(Image, c1);
    Ellipse(Image, d.HomeCircle, Scale);
    // The strips are outlined in their own fill colour, so no line shows between them and the
    // infield.
    Image.pen.color = c1;
    Polygon(Image, d.RightFoulStrip, Scale);
    Polygon(Image, d.LeftFoulStrip, Scale);
    Image.pen.color = outline;
    DrawCourtArc(Image, d.InfieldArc, Scale);
    FloodFrom(Image, d.InfieldPoint, c1, Scale);
    Image.pen.color = c0;
    SetBrush(Image, c0);
    // Pen and brush are both c0, so the grass shows no outline against itself.
    Polygon(Image, d.GrassDiamond, Scale);
    Image.pen.color = outline;
    SetBrush(Image, c1);
    Ellipse(Image, d.Mound, Scale);
    // The home circle is drawn a second time because the grass diamond has painted over part of
    // it.
    Ellipse(Image, d.HomeCircle, Scale);
    Image.pen.color = c1;
    // The pen in the infield colour keeps the base areas free of outlines, even on a white
    // infield.
    Ellipse(Image, d.SecondBaseCircle, Scale);
    DrawCourtArc(Image, d.FirstBaseArc, Scale);
    FloodFrom(Image, d.FirstBasePoint, c1, Scale);
    DrawCourtArc(Image, d.ThirdBaseArc, Scale);
    FloodFrom(Image, d.ThirdBasePoint, c1, Scale);
    DrawZones(Image, DrawingNr, Scale);
    // Lines are white on a coloured field and black on a white one.
    DrawDiamondLines(Image, d, whiteInfield ? ColorBlack : ColorWhite, Scale);
    DrawFrame(Image, Scale);
    SetCourtEndState(Image, Scale);
}

void DrawColorDiamondField(Canvas& Image, CourtSize Size, int DrawingNr, double Scale)
{
    // Both start at 0 and are overwritten by FieldColours.
    BgrColor c0 = 0, c1 = 0;
    FieldColours(DrawingNr, c0, c1);
    PaintColorDiamond(Image, DiamondLayouts()[Size], c0, c1, DrawingNr, Scale);
}

void DrawBoxField(Canvas& Image, CourtSize Size, int DrawingNr, double Scale)
{
    const BoxLayout& b = BoxLayouts()[Size];
    SetPen(Image, ColorBlack, CourtThinWidth(Scale));
    SetBrush(Image, ColorWhite);
    DrawCourtArc(Image, b.InfieldArc, Scale);
    DrawZones(Image, DrawingNr, Scale);
    DrawBoxLines(Image, b, ColorBlack, Scale);
    SetCourtEndState(Image, Scale);
}

// Unlike the diamond, there is no home circle or grass; the foul strips, the infield flooded
// inside the arc, and the batters' area all take the infield colour.
void DrawColorBoxField(Canvas& Image, CourtSize Size, int DrawingNr, double Scale)
{
    const BoxLayout& b = BoxLayouts()[Size];
    BgrColor c0 = 0, c1 = 0;
    FieldColours(DrawingNr, c0, c1);
    const bool whiteInfield = c1 == ColorWhite;
    SetPen(Image, c1, CourtThinWidth(Scale));
    SetBrush(Image, c1);
    Polygon(Image, b.RightFoulStrip, Scale);
    Polygon(Image, b.LeftFoulStrip, Scale);
    // On a white infield the arc is drawn black so it still shows; the pen goes back to c1 before
    // the flood.
    if (whiteInfield)
        Image.pen.color = ColorBlack;
    DrawCourtArc(Image, b.InfieldArc, Scale);
    Image.pen.color = c1;
    FloodFrom(Image, b.InfieldPoint, c1, Scale);
    // The brush is still c1 from above, so the batters' area is filled in the infield colour.
    Polygon(Image, b.BattersArea, Scale);
    DrawZones(Image, DrawingNr, Scale);
    DrawBoxLines(Image, b, whiteInfield ? ColorBlack : ColorWhite, Scale);
    DrawFrame(Image, Scale);
    SetCourtEndState(Image, Scale);
}

void DrawEmptyColorField(Canvas& Image, int DrawingNr, double Scale)
{
    Fieldtype colours;
    GetCourtColors(DrawingNr, colours);
    Image.pen.color = ColorBlack;
    // A stored slot 0 colour of 0 is replaced with EmptyFieldGreen, so this field is never drawn
    // with a black outfield.
    SetBrush(Image, colours[0].Color == 0 ? EmptyFieldGreen : colours[0].Color);
    // The black pen gives the rectangle its frame; no field lines are drawn and the end state is
    // not set.
    Image.rectangle(0, 0, Image.width(), Image.height());
    DrawZones(Image, DrawingNr, Scale);
}
