// The drawing tools: lines, polygons and ellipses drawn point by point with rubber bands, and the
// pointer's move feedback shared with the selection.
#include "editor/drawing_editor.h"

#include "data/program_state.h"
#include "data/part_types.h"
#include "data/play_access.h"
#include "data/selection.h"
#include "data/undo_journal.h"
#include "drawing/straight_lines.h"
#include "editor/drawing_parts.h"
#include "platform/canvas.h"

#include <QHash>

#include <cstdlib>

namespace {

const QString EllipseKind = QStringLiteral("ellipse");
const QString PolyKind = QStringLiteral("poly");
// Both are colours for the inverting pen: under NotXor, drawing the same shape twice gives back
// the pixels underneath, with any colour, so the grey feedback is erased the same way as the black
// rubber band.
constexpr BgrColor Black = 0x000000;
constexpr BgrColor FeedbackGrey = 0x808080;
// A vertex is hit within this many units.
constexpr int VertexReach = 3;

// These are the tools that draw by clicking points; a press with any other tool neither starts nor
// extends a line.
bool isPointTool(const QString& kind)
{
    static const QStringList tools{"loop", "pass", "dribbel", "screen", "shot", "ellipse", "poly", "fast", "back"};
    return tools.contains(kind);
}

// The hit area is a square, not a circle: a vertex at (10,10) is hit from (13,7) but not from
// (14,10).
bool near(int X, int Y, int x, int y)
{
    return std::abs(X - x) <= VertexReach && std::abs(Y - y) <= VertexReach;
}

} // namespace

// This is read afresh on each call, so it always follows the sequence the selection currently
// shows.
int DrawingEditor::drawing() const
{
    return DrawingOfSequence(State().selection.shownSequence);
}

void DrawingEditor::snap(int& X, int& Y) const
{
    // Snapping happens only while the snap box is ticked; the grid size is narrowed to int16_t for
    // SnapToGrid.
    if (host_.SnapTicked())
        SnapToGrid(X, Y, int16_t(host_.GridSize()));
}

// This sets up the 1-pixel solid NotXor pen used for all erasable feedback; each user follows its
// drawing with copyPen so that later painting is normal again.
void DrawingEditor::invertPen(unsigned color)
{
    Canvas& c = host_.Picture();
    c.pen.color = color;
    c.pen.width = 1;
    c.pen.style = PenStyle::Solid;
    c.pen.mode = PenMode::NotXor;
}

// Only the mode and the two styles are restored; the pen width and colour stay as invertPen left
// them.
void DrawingEditor::copyPen()
{
    Canvas& c = host_.Picture();
    c.pen.mode = PenMode::Copy;
    c.pen.style = PenStyle::Solid;
    c.brush.style = BrushStyle::Solid;
}

// Draws the rubber band from the last vertex to the point: drawn twice it is gone.
void DrawingEditor::rubberBand(QPoint to)
{
    Canvas& c = host_.Picture();
    invertPen(Black);
    // An ellipse's band is the ellipse in the box from the last vertex to the point, with a clear
    // brush so that only the outline is inverted.
    if (DrawToolKind == EllipseKind) {
        c.brush.style = BrushStyle::Clear;
        c.ellipse(LineLastPoint.x(), LineLastPoint.y(), to.x(), to.y());
    } else {
        c.moveTo(LineLastPoint.x(), LineLastPoint.y());
        c.lineTo(to.x(), to.y());
    }
    copyPen();
}

void DrawingEditor::onToolClicked()
{
    // Changing or releasing a tool first throws away any line still being drawn, including its
    // band and its stored segments.
    if (DrawToolActive) {
        DrawToolActive = false;
        if (LineInProgress)
            abandonLine();
    }
    const QString tool = host_.ToolDown();
    // With no tool down, DrawToolActive stays false and left or middle presses go to findClosest.
    if (tool.isEmpty())
        return;
    LineInProgress = false;
    host_.EnableCurved(true);
    freeSelected();
    DrawToolActive = true;
    DrawToolKind = tool;
}

// The unfinished line goes: its rubber band and exactly the segments stored for it.
void DrawingEditor::abandonLine()
{
    LineInProgress = false;
    host_.EnableCurved(true);
    // The band is on screen once, so drawing it again at the same cursor point removes it.
    rubberBand(LineCursorPoint);
    host_.RefreshPicture();
    // If no segment was stored, the data is unchanged and the play does not need to be shown
    // again.
    if (storedSegments_.isEmpty())
        return;
    const int d = drawing();
    // Only the part numbers this line stored are deleted; showPlay then repaints from the data,
    // which also clears the segments painted while drawing.
    for (int partnr : storedSegments_)
        DeletePart(d, partnr);
    storedSegments_.clear();
    host_.showPlay();
}

void DrawingEditor::onMousePressed(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    State().selection.markModified();
    RectSelecting = false;
    // The modifiers of the press itself decide, whatever keys went up before it.
    ShiftKeyDown = Shift.testFlag(Qt::ShiftModifier);
    CtrlKeyDown = Shift.testFlag(Qt::ControlModifier);
    // The Curved box is read at the press but kept only when a line starts (curved_), and the box
    // is disabled until the line ends, so every segment of one line gets the same value.
    const bool curved = host_.CurvedTicked();
    const QString tool = host_.ToolDown();
    if (isPointTool(tool)) {
        snap(X, Y);
        if (Button == Qt::LeftButton) {
            // The first left press puts all four points at the press. Later left presses fix the
            // vertex at the last cursor point reached by the moves, and only if the cursor has
            // moved since the last vertex, so no zero-length segment is stored.
            if (!LineInProgress) {
                LineInProgress = true;
                host_.EnableCurved(false);
                storedSegments_.clear();
                curved_ = curved;
                LineFirstPoint = LinePrevPoint = LineLastPoint = LineCursorPoint = QPoint(X, Y);
            } else if (LineLastPoint != LineCursorPoint) {
                fixVertex();
            }
        }
    }
    // A right press ends a line in progress; otherwise it edits the object nearest the pointer,
    // whatever tool is down.
    if (Button == Qt::RightButton) {
        if (LineInProgress)
            finishLine();
        else
            editNearestObject(X, Y);
    }
    if ((Button == Qt::LeftButton || Button == Qt::MiddleButton) && tool.isEmpty())
        findClosest(X, Y);
}

void DrawingEditor::fixVertex()
{
    // A line or polygon vertex erases the band, paints the segment for good and stores it as a
    // part.
    if (DrawToolKind != EllipseKind) {
        rubberBand(LineCursorPoint);
        paintSegment(LineLastPoint, LineCursorPoint, true);
        addSegment(DrawToolKind, LineLastPoint, LineCursorPoint);
    } else {
        // An ellipse stores nothing here: the press only moves the box's first corner to the
        // cursor, so the stored ellipse spans from the last press to the cursor.
        rubberBand(LineCursorPoint);
    }
    host_.RefreshPicture();
    // LinePrevPoint trails by one vertex; finishLine compares the two to see whether any vertex
    // was fixed and to repaint the last segment.
    LinePrevPoint = LineLastPoint;
    LineLastPoint = LineCursorPoint;
}

void DrawingEditor::paintSegment(QPoint from, QPoint to, bool body)
{
    using Renderer = void (*)(Canvas&, int, int, int, int, int, int, int, double, bool, bool);
    static const QHash<QString, Renderer> renderers{
        {"loop", DrawLoopLine},    {"shot", DrawLoopLine},     {"poly", DrawLoopLine},
        {"pass", DrawPassLine},    {"dribbel", DrawDribbelLine}, {"screen", DrawScreenLine},
        {"fast", DrawFastLine},    {"back", DrawBackLine}};
    // "poly" and "shot" share the loop renderer, and "ellipse" or any unlisted tool has no
    // renderer, so nothing is painted for it.
    const Renderer draw = renderers.value(DrawToolKind);
    if (!draw)
        return;
    Canvas& c = host_.Picture();
    c.pen.width = 1;
    draw(c, from.x(), from.y(), to.x(), to.y(), 1, 0, 0, 1.0, body, false);
}

void DrawingEditor::addSegment(const QString& type, QPoint from, QPoint to)
{
    // Zones, meaning the types whose chain kind is "poly", get no curve flag, the zone level and
    // the extra 1 and "1" values; lines get curved_ and the line level. Only the closing "ppoly"
    // edge gets thickness 0.
    const bool zone = ChainKindOfType(type) == PolyKind;
    const int thickness = type == u"ppoly" ? 0 : 1;
    // The new part number is kept so that abandonLine can delete exactly the parts of this line
    // and finishLine can rename the last one.
    storedSegments_.append(AddPart(drawing(), 0, type, from.x(), from.y(), to.x(), to.y(), thickness, zone ? 0 : int(curved_), 0, 0, -1, 0,
            zone ? ZoneLevel : LineLevel, zone ? 1 : 0, QString(), QString(), zone ? "1" : QString(), QString()));
}

void DrawingEditor::recordAdd()
{
    RecordAddUndo(host_.BoxPlaytype(), host_.BoxCategory(), host_.BoxDrillname(), drawing(), State().selection.shownSequence);
}

void DrawingEditor::finishLine()
{
    LineInProgress = false;
    host_.EnableCurved(true);
    const bool ellipse = DrawToolKind == EllipseKind;
    // The ellipse's band is left as drawn; for other tools the band is erased before the end
    // segment is painted.
    if (!ellipse)
        rubberBand(LineCursorPoint);
    // This holds only after at least one fixVertex. For example, press at A, move, press at B
    // gives Prev=A and Last=B and the line is finished; a press at A followed at once by a right
    // click leaves Prev=Last=A and stores nothing.
    if (LinePrevPoint != LineLastPoint) {
        if (DrawToolKind == PolyKind) {
            // A polygon is closed by an edge from the last vertex back to the first, stored as
            // "ppoly".
            addSegment("ppoly", LineLastPoint, LineFirstPoint);
            recordAdd();
        } else if (!ellipse && !storedSegments_.isEmpty()) {
            // The last segment is repainted as a line end (body false), and its stored type gets
            // the "p" prefix that marks the end row of the chain.
            paintSegment(LinePrevPoint, LineLastPoint, false);
            const int d = drawing();
            PartFields last;
            if (ReadPart(d, storedSegments_.last(), last)) {
                last.Type = "p" + DrawToolKind;
                UpdatePart(d, storedSegments_.last(), last);
            }
            recordAdd();
        }
        // The list is cleared so that a later abandonLine cannot delete the finished line.
        storedSegments_.clear();
        if (!ellipse) {
            if (!host_.KeepToolDown())
                host_.releaseToolButtons();
            // onToolClicked reads the tool again, so with KeepToolDown the same tool stays active
            // and otherwise no tool does.
            onToolClicked();
            freeSelected();
        }
    }
    storedSegments_.clear();
    if (ellipse && LineLastPoint != LineCursorPoint) {
        // The ellipse is stored only if the box is more than 2 units in both directions: from
        // (10,10) to (13,13) is stored, but (10,10) to (20,12) is not.
        if (std::abs(LineCursorPoint.x() - LineLastPoint.x()) > 2 && std::abs(LineCursorPoint.y() - LineLastPoint.y()) > 2) {
            AddPart(drawing(), 0, EllipseKind, LineLastPoint.x(), LineLastPoint.y(), LineCursorPoint.x(),
                    LineCursorPoint.y(), 0, 0, 0, 0, -1, 0, ZoneLevel, 1, QString(), QString(), "1", QString());
            recordAdd();
        }
        if (!host_.KeepToolDown())
            host_.releaseToolButtons();
        onToolClicked();
        freeSelected();
    }
}

void DrawingEditor::onCurvedClicked()
{
    // Toggling Curved frees the selection only if there is one.
    if (SelectionExists)
        freeSelected();
}

void DrawingEditor::onPageChanged(bool fieldPage)
{
    // Any page change releases the tool and abandons a line in progress; the selection is freed
    // only when the field page is passed in.
    host_.releaseToolButtons();
    onToolClicked();
    if (fieldPage)
        freeSelected();
}

void DrawingEditor::onMouseMoved(int X, int Y)
{
    Canvas& c = host_.Picture();
    if (RectSelecting) {
        snap(X, Y);
        invertPen(Black);
        c.pen.style = PenStyle::Dash;
        c.brush.style = BrushStyle::Clear;
        // The dashed rectangle is first erased at its old corner and then drawn at the new one;
        // SelectMoving keeps the corner that is on screen.
        c.rectangle(SelectStart.x(), SelectStart.y(), SelectMoving.x(), SelectMoving.y());
        c.rectangle(SelectStart.x(), SelectStart.y(), X, Y);
        copyPen();
        SelectMoving = QPoint(X, Y);
        host_.RefreshPicture();
    }
    if (LineInProgress) {
        snap(X, Y);
        // The old band is erased, the new one is drawn, and its end is kept in LineCursorPoint,
        // which every later erase of the band relies on.
        rubberBand(LineCursorPoint);
        rubberBand(QPoint(X, Y));
        LineCursorPoint = QPoint(X, Y);
        host_.RefreshPicture();
    }
    if (!SelectionExists) {
        host_.SetMoveCursor(false);
        return;
    }
    // While a vertex is grabbed, moves give drag feedback; otherwise the move cursor is tested
    // only when exactly one object is selected.
    if (VertexDragging && GrabbedVertex >= 0)
        vertexFeedback(X, Y);
    else if (SelectedObjectCount(drawing(), QString()) == 1)
        hoverTest(X, Y);
}

void DrawingEditor::hoverTest(int X, int Y)
{
    VertexHover = false;
    for (const DrawingPart& p : PartsOfDrawing(drawing())) {
        if (p.Selected != 1)
            continue;
        const PartFields& r = p.f;
        const bool ellipse = r.Type == EllipseKind;
        // Only selected lines, ellipses and open or closed polygons can be grabbed; other selected
        // parts are skipped.
        if (!IsLineType(r.Type) && !ellipse && r.Type != u"poly" && r.Type != u"ppoly")
            continue;
        // Line and polygon parts are tested at both end points; an ellipse is also tested at the
        // other two corners of its box. The test stops at the first hit.
        if (near(X, Y, r.x1, r.y1) || near(X, Y, r.x2, r.y2) ||
            (ellipse && (near(X, Y, r.x1, r.y2) || near(X, Y, r.x2, r.y1)))) {
            VertexHover = true;
            break;
        }
    }
    host_.SetMoveCursor(VertexHover);
}

void DrawingEditor::vertexFeedback(int X, int Y)
{
    snap(X, Y);
    PlotPointList& P = VertexList;
    const int i = GrabbedVertex;
    const int n = int(P.size());
    // A grabbed index outside the vertex list draws nothing.
    if (i >= n)
        return;
    Canvas& c = host_.Picture();
    invertPen(FeedbackGrey);
    const QString& type = DraggedObject.Type;
    auto line = [&c](const PlotPoint& a, const PlotPoint& b) {
        c.moveTo(a.X, a.Y);
        c.lineTo(b.X, b.Y);
    };
    const bool moved = P[i].X != X || P[i].Y != Y;
    if (type == EllipseKind) {
        ellipseBoxFeedback(X, Y);
    } else if (IsLineType(type) || (type == u"ppoly" && i != 0 && i != n - 1)) {
        auto edges = [&] {
            if (i > 0)
                line(P[i - 1], P[i]);
            if (i < n - 1)
                line(P[i], P[i + 1]);
        };
        if (moved) {
            edges();
            P[i] = {X, Y};
            edges();
        }
    } else if (type == u"ppoly" && n >= 3 && moved) {
        c.polyline({QPoint(P[1].X, P[1].Y), QPoint(P[i].X, P[i].Y), QPoint(P[n - 2].X, P[n - 2].Y)});
        P[i] = {X, Y};
        c.polyline({QPoint(P[1].X, P[1].Y), QPoint(P[i].X, P[i].Y), QPoint(P[n - 2].X, P[n - 2].Y)});
    }
    copyPen();
    host_.RefreshPicture();
}

// The box an ellipse gets when its grabbed corner goes to (X, Y): first and opposite corner.
QRect DrawingEditor::draggedEllipseBox(int X, int Y) const
{
    const PlotPointList& P = VertexList;
    // The corners are ordered as setEllipseCorners stores them, so the grabbed corner moves and
    // the opposite one stays. For example, with P0=(10,10) and P3=(50,40), grabbing corner 1 and
    // moving it to (60,5) gives a box from (10,5) to (60,40).
    switch (GrabbedVertex) {
    case 0: return QRect(QPoint(X, Y), QPoint(P[3].X, P[3].Y));
    case 1: return QRect(QPoint(P[0].X, Y), QPoint(X, P[3].Y));
    case 2: return QRect(QPoint(X, P[0].Y), QPoint(P[3].X, Y));
    default: return QRect(QPoint(P[0].X, P[0].Y), QPoint(X, Y));
    }
}

void DrawingEditor::setEllipseCorners(const QRect& box)
{
    // QRect keeps the two corners as given, so topLeft and bottomRight are the first and the
    // opposite corner even when the box is turned over.
    const QPoint a = box.topLeft(), b = box.bottomRight();
    VertexList = {{a.x(), a.y()}, {b.x(), a.y()}, {a.x(), b.y()}, {b.x(), b.y()}};
}

void DrawingEditor::ellipseBoxFeedback(int X, int Y)
{
    // The four box corners are needed; with fewer, nothing is drawn.
    if (VertexList.size() < 4)
        return;
    Canvas& c = host_.Picture();
    c.brush.style = BrushStyle::Clear;
    const PlotPointList& P = VertexList;
    // The ellipse of the current box is erased and the new one drawn, and its corners are stored
    // so that the next move erases the right ellipse.
    c.ellipse(P[0].X, P[0].Y, P[3].X, P[3].Y);
    const QRect box = draggedEllipseBox(X, Y);
    c.ellipse(box.left(), box.top(), box.right(), box.bottom());
    setEllipseCorners(box);
}
