// Hit testing and selection: the nearest object to a press, handles painted with an inverting
// pen, the grab of a vertex, and the start of a drag of the selection.
#include "editor/drawing_editor.h"

#include "data/part_types.h"
#include "data/program_state.h"
#include "data/selection.h"
#include "data/text_metrics.h"
#include "editor/drawing_parts.h"
#include "platform/canvas.h"
#include "platform/rounding.h"

#include <cstdlib>

namespace {

// Beyond this squared distance nothing is chosen.
constexpr int FarAway = 100000;
// Side length of a symbol's grab box in insideGrabBox.
constexpr int SymbolGrab = 21;
// Side length of a ball's grab box in insideGrabBox.
constexpr int BallGrab = 7;
// Passed to invertPen for selection handles; FeedbackGrey is used for the outline during a vertex
// drag.
constexpr BgrColor Black = 0x000000;
constexpr BgrColor FeedbackGrey = 0x808080;

// Copies a row into the record form that grab tests and vertex drags work on; the last field
// starts false.
kztype recordOf(const DrawingPart& p)
{
    const PartFields& r = p.f;
    return {r.x1, r.y1, r.x2, r.y2, r.Graphicnr, r.Type, p.Partnr, r.color, r.color2, r.rotation, r.thickness,
            r.arrow, r.tekst, r.fontname, r.tagnr, r.level, r.transparent, r.extra3, r.extra4, false};
}

bool isZone(const QString& type)
{
    return type == u"poly" || type == u"ppoly";
}

// Scales a drawing coordinate to the picture by zoomFactor and rounds; for example, 40 at a factor
// of 1.5 gives 60.
int zoomed(int v)
{
    return Round(v * State().zoomFactor);
}

} // namespace

// The measuring canvas is created once and shared by every call. The block sits at x1, y1, and its
// size depends on the text, the font name and the arrow and thickness fields.
QRect DrawingEditor::textBlock(const PartFields& r)
{
    static Canvas measure(1, 1);
    const int w = Round(TextBlockWidth(measure, r.tekst, r.fontname, r.arrow, r.thickness));
    const int h = Round(TextBlockHeight(measure, r.tekst, r.fontname, r.arrow, r.thickness));
    return QRect(r.x1, r.y1, w, h);
}

// Handles a press after converting the point from picture to drawing coordinates. With a vertex
// hovered it tries a vertex grab, and with Shift it starts a rubber band. Otherwise it selects the
// nearest object and may start a surface drag.
void DrawingEditor::findClosest(int X, int Y)
{
    X = Round(X / State().zoomFactor);
    Y = Round(Y / State().zoomFactor);
    GrabbedVertex = -1;
    VertexDragDrawing = -1;
    VertexDragging = false;
    if (VertexHover) {
        grabVertex(X, Y);
        return;
    }
    if (ShiftKeyDown) {
        SelectStart = SelectMoving = QPoint(X, Y);
        RectSelecting = true;
        return;
    }
    const int d = drawing();
    const std::vector<DrawingPart> parts = PartsOfDrawing(d);
    const int chosen = nearestObject(parts, X, Y);
    // A press far from every object clears the selection unless Ctrl is held.
    if (chosen < 0) {
        if (!CtrlKeyDown) {
            ClearSelection(d);
            DrawSelectObjects(false);
        }
        return;
    }
    const DrawingPart end = ChainEndOf(parts, size_t(chosen));
    kztype o = recordOf(end);
    // Before the grab-box test, a ball's corner is moved 7 along each axis and its second point
    // cleared; a symbol only has x2 cleared.
    if (IsBallType(o.Type)) {
        o.x1 += 7;
        o.y1 += 7;
        o.x2 = o.y2 = 0;
    } else if (IsSymbolType(o.Type)) {
        o.x2 = 0;
    }
    // With Ctrl, the object's selection is toggled: a selected one is marked 3 and an unselected
    // one 2, and DrawSelectObjects turns these into 0 and 1. No drag starts.
    if (CtrlKeyDown) {
        SetObjectSelected(d, end.Partnr, end.Selected == 1 ? 3 : 2);
        DrawSelectObjects(false);
        return;
    }
    // Without Ctrl, an unselected object becomes the only selection. A selected one is kept only
    // when the press is inside its grab box; otherwise the whole selection is cleared and no drag
    // starts.
    if (end.Selected != 1) {
        ClearSelection(d);
        SetObjectSelected(d, end.Partnr, 2);
        DrawSelectObjects(false);
    } else if (!insideGrabBox(o, X, Y)) {
        ClearSelection(d);
        DrawSelectObjects(false);
        return;
    }
    if (insideGrabBox(o, X, Y)) {
        // The drag start is converted back to picture coordinates through zoomed.
        DragStartPoint = QPoint(zoomed(X), zoomed(Y));
        Dragging = DragSource::Surface;
    }
}

// Returns the index of the row whose reference point lies nearest (X, Y) by squared distance, or
// -1 when none is closer than FarAway. The reference point is the centre for an ellipse, a line
// segment or a text block, the point 11 along each axis from the corner for a symbol or ball, and
// the mean of its vertices for a zone. Rows of other types are skipped, the Court is never chosen,
// and ties keep the earlier row.
int DrawingEditor::nearestObject(const std::vector<DrawingPart>& parts, int X, int Y)
{
    int best = FarAway;
    int chosen = -1;
    for (size_t i = 0; i < parts.size(); ++i) {
        const PartFields& r = parts[i].f;
        const size_t candidate = i;
        int x = 0, y = 0;
        if (r.Type == u"ellipse") {
            x = Round((r.x1 + r.x2) / 2.0);
            y = Round((r.y1 + r.y2) / 2.0);
        } else if (IsSymbolType(r.Type) || IsBallType(r.Type)) {
            x = r.x1 + 11;
            y = r.y1 + 11;
        } else if (r.Type == u"Text") {
            const QRect block = textBlock(r);
            x = Round(r.x1 + block.width() / 2.0);
            y = Round(r.y1 + block.height() / 2.0);
        } else if (isZone(r.Type)) {
            // A zone is averaged over its rows from this one up to and including the next ppoly
            // row. The outer loop then resumes after that row, so the zone is scored once, under
            // the index of its first row. Example: rows with x1 of 10, 20 and 30 give x = 20.
            long sumX = 0, sumY = 0;
            int count = 0;
            for (; i < parts.size(); ++i) {
                sumX += parts[i].f.x1;
                sumY += parts[i].f.y1;
                ++count;
                if (parts[i].f.Type == u"ppoly")
                    break;
            }
            // When the rows end without a ppoly row, i is stepped back so the outer increment ends
            // the loop.
            if (i == parts.size())
                --i;
            x = Round(double(sumX) / count);
            y = Round(double(sumY) / count);
        } else if (IsLineType(r.Type)) {
            x = Round((r.x1 + r.x2) / 2.0);
            y = Round((r.y1 + r.y2) / 2.0);
        } else {
            continue;
        }
        const int distance = (x - X) * (x - X) + (y - Y) * (y - Y);
        if (distance < best && r.Type != u"Court") {
            best = distance;
            chosen = int(candidate);
        }
    }
    return chosen;
}

// Symbol and ball boxes include their edges, while text and ellipse boxes exclude them. Lines and
// zones use their chain's bounds widened by 3 on each side, and other types never match.
bool DrawingEditor::insideGrabBox(const kztype& o, int X, int Y)
{
    if (IsSymbolType(o.Type))
        return o.x1 <= X && X <= o.x1 + SymbolGrab && o.y1 <= Y && Y <= o.y1 + SymbolGrab;
    if (IsBallType(o.Type))
        return o.x1 <= X && X <= o.x1 + BallGrab && o.y1 <= Y && Y <= o.y1 + BallGrab;
    if (o.Type == u"Text") {
        PartFields r;
        r.x1 = o.x1, r.y1 = o.y1, r.tekst = o.tekst, r.fontname = o.fontname, r.arrow = o.arrow, r.thickness = o.thickness;
        const QRect block = textBlock(r);
        return o.x1 < X && X < o.x1 + block.width() && o.y1 < Y && Y < o.y1 + block.height();
    }
    if (o.Type == u"ellipse")
        return std::min(o.x1, o.x2) < X && X < std::max(o.x1, o.x2) && std::min(o.y1, o.y2) < Y &&
               Y < std::max(o.y1, o.y2);
    if (IsLineType(o.Type) || isZone(o.Type)) {
        int minX, minY, maxX, maxY;
        LineChainBounds(drawing(), o.Partnr, o.Type, minX, minY, maxX, maxY);
        return minX - 3 < X && X < maxX + 3 && minY - 3 < Y && Y < maxY + 3;
    }
    return false;
}

// Only the first selected line end, ellipse or ppoly row is examined. An ellipse's vertex list
// comes from setEllipseCorners with its normalised box. A chain's list is its end point followed
// by the start point of each row back along the chain. The call returns false when no vertex of
// that first object is within 3 of the press on both axes.
bool DrawingEditor::grabVertex(int X, int Y)
{
    const int d = drawing();
    for (const DrawingPart& p : PartsOfDrawing(d)) {
        const QString& type = p.f.Type;
        if (p.Selected != 1 || !(IsLineEndType(type) || type == u"ellipse" || type == u"ppoly"))
            continue;
        DraggedObject = recordOf(p);
        Canvas& c = host_.Picture();
        VertexList.clear();
        if (type == u"ellipse") {
            DraggedObject.x1 = std::min(p.f.x1, p.f.x2);
            DraggedObject.y1 = std::min(p.f.y1, p.f.y2);
            DraggedObject.x2 = std::max(p.f.x1, p.f.x2);
            DraggedObject.y2 = std::max(p.f.y1, p.f.y2);
            setEllipseCorners(QRect(QPoint(DraggedObject.x1, DraggedObject.y1), QPoint(DraggedObject.x2, DraggedObject.y2)));
        } else {
            const std::vector<DrawingPart> chain = ChainBackFrom(d, p.Partnr);
            VertexList.append({p.f.x2, p.f.y2});
            for (const DrawingPart& segment : chain)
                VertexList.append({segment.f.x1, segment.f.y1});
        }
        // Searching from the end means that when two vertices are both close, the later one in the
        // list wins.
        for (int k = int(VertexList.size()) - 1; k >= 0; --k) {
            if (std::abs(X - VertexList[k].X) > 3 || std::abs(Y - VertexList[k].Y) > 3)
                continue;
            GrabbedVertex = k;
            VertexDragging = true;
            VertexDragDrawing = d;
            invertPen(FeedbackGrey);
            c.brush.style = BrushStyle::Clear;
            if (type == u"ellipse") {
                // The feedback ellipse spans list entries 0 and 3.
                c.ellipse(VertexList[0].X, VertexList[0].Y, VertexList[3].X, VertexList[3].Y);
            } else {
                QList<QPoint> points;
                for (const PlotPoint& v : VertexList)
                    points.append(QPoint(v.X, v.Y));
                c.polyline(points);
            }
            copyPen();
            host_.RefreshPicture();
            return true;
        }
        return false;
    }
    return false;
}

// Draws a square at each of the four corners of a symbol, ball, text block or ellipse. A line or
// zone row gets a square at its start point, and a line end also gets one at its end point. All
// coordinates are scaled through zoomed.
void DrawingEditor::drawHandles(const PartFields& r)
{
    Canvas& c = host_.Picture();
    auto square = [&c](int l, int t, int rr, int b) { c.rectangle(zoomed(l), zoomed(t), zoomed(rr), zoomed(b)); };
    auto around = [&square](int x, int y) { square(x - 3, y - 3, x + 3, y + 3); };
    const int x1 = r.x1, y1 = r.y1;
    if (IsSymbolType(r.Type)) {
        square(x1 - 3, y1 - 3, x1 + 3, y1 + 3);
        square(x1 + 18, y1 - 3, x1 + 24, y1 + 3);
        square(x1 + 18, y1 + 18, x1 + 24, y1 + 24);
        square(x1 - 3, y1 + 18, x1 + 3, y1 + 24);
    } else if (IsBallType(r.Type)) {
        const int bx = x1 + 7, by = y1 + 7;
        // A ball's squares shift by one unit on an axis whose offset corner is even; for example,
        // bx = 30 gives a square from 28 to 34 instead of 27 to 33.
        const int ox = bx % 2 == 0 ? 1 : 0, oy = by % 2 == 0 ? 1 : 0;
        square(bx - 3 + ox, by - 3 + oy, bx + 3 + ox, by + 3 + oy);
        square(bx + 4 + ox, by - 3 + oy, bx + 10 + ox, by + 3 + oy);
        square(bx + 4 + ox, by + 4 + oy, bx + 10 + ox, by + 10 + oy);
        square(bx - 3 + ox, by + 4 + oy, bx + 3 + ox, by + 10 + oy);
    } else if (r.Type == u"Text") {
        const QRect block = textBlock(r);
        const int w = block.width(), h = block.height();
        square(x1 - 5, y1 - 5, x1 + 1, y1 + 1);
        square(x1 + w, y1 - 5, x1 + w + 6, y1 + 1);
        square(x1 - 5, y1 + h, x1 + 1, y1 + h + 6);
        square(x1 + w, y1 + h, x1 + w + 6, y1 + h + 6);
    } else if (r.Type == u"ellipse") {
        around(r.x1, r.y1);
        around(r.x1, r.y2);
        around(r.x2, r.y1);
        around(r.x2, r.y2);
    } else if (IsLineType(r.Type) || isZone(r.Type)) {
        around(r.x1, r.y1);
        if (IsLineEndType(r.Type))
            around(r.x2, r.y2);
    }
}

// Selected is 1 for selected parts, 2 for parts marked to be selected and 3 for parts marked to be
// freed. Without Redraw, handles are drawn for the 2 and 3 parts, and their flags settle to 1 and
// 0. With Redraw, handles of the parts already at 1 are drawn again and no flag changes.
void DrawingEditor::DrawSelectObjects(bool Redraw)
{
    const int d = drawing();
    Canvas& c = host_.Picture();
    invertPen(Black);
    c.brush.color = Black;
    c.brush.style = BrushStyle::Solid;
    for (const DrawingPart& p : PartsOfDrawing(d)) {
        if (Redraw ? p.Selected != 1 : p.Selected <= 1)
            continue;
        drawHandles(p.f);
        if (!Redraw)
            SetPartSelected(d, p.Partnr, p.Selected == 2 ? 1 : 0);
    }
    copyPen();
    c.brush.color = 0xFFFFFF;
    // SelectionExists is only ever set here; freeSelected is what clears it.
    if (SelectedObjectCount(d, QString()) > 0)
        SelectionExists = true;
    host_.RefreshPicture();
}

// Marks every unselected part other than the Court with 2 but draws nothing; a later
// DrawSelectObjects(false) shows them and sets them to 1.
void DrawingEditor::SelectAllObjects()
{
    const int d = drawing();
    for (const DrawingPart& p : PartsOfDrawing(d))
        if (p.f.Type != u"Court" && p.Selected != 1)
            SetPartSelected(d, p.Partnr, 2);
}

// Clears the selection and its handles, ends any vertex hover and vertex drag, and redraws the
// play.
void DrawingEditor::freeSelected()
{
    if (SelectionExists) {
        ClearSelection(drawing());
        DrawSelectObjects(false);
    }
    SelectionExists = false;
    VertexHover = false;
    if (VertexDragging)
        freeDrag();
    host_.showPlay();
}

// Paints a square over each listed vertex with the inverted black pen, then empties the list and
// resets the grab.
void DrawingEditor::freeDrag()
{
    Canvas& c = host_.Picture();
    invertPen(Black);
    c.brush.color = Black;
    c.brush.style = BrushStyle::Solid;
    for (const PlotPoint& v : VertexList)
        c.rectangle(v.X - 3, v.Y - 3, v.X + 3, v.Y + 3);
    copyPen();
    c.brush.color = 0xFFFFFF;
    VertexDragging = false;
    GrabbedVertex = -1;
    VertexList.clear();
}
