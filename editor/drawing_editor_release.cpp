// What a release of the pointer completes: the rubber-band selection, the drag of one vertex
// and the placing of a text box.
#include "editor/drawing_editor.h"

#include "data/program_state.h"
#include "data/part_types.h"
#include "data/play_space.h"
#include "data/selection.h"
#include "data/undo_journal.h"
#include "drawing/element_rendering.h"
#include "editor/drawing_parts.h"
#include "platform/canvas.h"

#include <algorithm>

// Finishes what the press started. A rubber-band selection returns at once. Otherwise a grabbed
// vertex drag is completed, and then, for the left button with the text tool down, a text is
// placed. SelectionExists and CtrlKeyDown are first refreshed from the drawing and the modifiers,
// so every step below sees the state at release.
void DrawingEditor::onMouseReleased(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    State().selection.markModified();
    const int d = drawing();
    SelectionExists = SelectedObjectCount(d, QString()) > 0;
    CtrlKeyDown = Shift.testFlag(Qt::ControlModifier);
    if (RectSelecting) {
        rubberBandSelect(X, Y);
        return;
    }
    if (VertexDragging && GrabbedVertex >= 0)
        finishVertexDrag(X, Y);
    // VertexDragging is cleared even when no vertex was grabbed or the button was not the left
    // one.
    VertexDragging = false;
    if (Button != Qt::LeftButton)
        return;
    // Snapping happens here, after finishVertexDrag, which snaps its own copy of the point.
    snap(X, Y);
    if (host_.ToolDown() == u"text")
        placeText(X, Y);
}

void DrawingEditor::rubberBandSelect(int X, int Y)
{
    // The release point is clamped to the play area, so a band dragged past the edge still ends on
    // it. The Court and parts already selected are skipped. Every other part whose whole extent
    // lies in the band is marked 2, and DrawSelectObjects then draws their handles and turns 2
    // into 1.
    SelectMoving = QPoint(std::clamp(X, 0, PlayWidth), std::clamp(Y, 0, PlayHeight));
    const int left = std::min(SelectStart.x(), SelectMoving.x()), right = std::max(SelectStart.x(), SelectMoving.x());
    const int top = std::min(SelectStart.y(), SelectMoving.y()), bottom = std::max(SelectStart.y(), SelectMoving.y());
    auto inside = [&](int x, int y) { return left <= x && x <= right && top <= y && y <= bottom; };
    const int d = drawing();
    // With Ctrl held, the band adds to the existing selection instead of replacing it.
    if (!CtrlKeyDown)
        ClearSelection(d);
    for (const DrawingPart& p : PartsOfDrawing(d)) {
        const PartFields& r = p.f;
        if (r.Type == u"Court" || p.Selected == 1)
            continue;
        bool in = false;
        if (IsSymbolType(r.Type)) {
            in = inside(r.x1, r.y1) && inside(r.x1 + 21, r.y1 + 21);
        } else if (IsBallType(r.Type)) {
            in = inside(r.x1 + 11, r.y1 + 11);
        } else if (r.Type == u"ellipse") {
            in = inside(r.x1, r.y1) && inside(r.x2, r.y2);
        } else if (IsChainEndType(r.Type)) {
            int minX, minY, maxX, maxY;
            // A line or polygon counts only when both corners of its whole chain's bounds are
            // inside the band.
            LineChainBounds(d, p.Partnr, r.Type, minX, minY, maxX, maxY);
            in = inside(minX, minY) && inside(maxX, maxY);
        } else if (r.Type == u"Text") {
            const QRect block = textBlock(r);
            in = inside(r.x1, r.y1) && inside(r.x1 + block.width(), r.y1 + block.height());
        }
        if (in)
            SetObjectSelected(d, p.Partnr, 2);
    }
    RectSelecting = false;
    DrawSelectObjects(false);
    host_.showPlay();
}

// Writes the new position of the grabbed vertex back. Lines and ppoly are rebuilt from the vertex
// list, and an ellipse is updated in place from the dragged box. Other types, and an index beyond
// the list, change nothing.
void DrawingEditor::finishVertexDrag(int X, int Y)
{
    snap(X, Y);
    PlotPointList& P = VertexList;
    const int i = GrabbedVertex;
    const int n = int(P.size());
    kztype& O = DraggedObject;
    const int d = VertexDragDrawing;
    if (i >= n)
        return;
    const QString playtype = host_.BoxPlaytype(), category = host_.BoxCategory(), drillname = host_.BoxDrillname();
    if (IsLineType(O.Type) || O.Type == u"ppoly") {
        P[i] = {X, Y};
        // For ppoly, moving either the first or the last vertex moves the other with it.
        if (O.Type == u"ppoly" && i == 0)
            P[n - 1] = {X, Y};
        if (O.Type == u"ppoly" && i == n - 1)
            P[0] = {X, Y};
        // The undo record is taken before the old rows are deleted; n - 1 is the number of
        // segments.
        RecordObjectUndo(playtype, category, drillname, State().selection.shownSequence, d, O.Partnr, O.Type, "Move", "point", n - 1);
        DeleteDrawingObject(d, O.Partnr, O.Type);
        // Rows are added from the last segment back to the first, and segment k runs from vertex k
        // + 1 to vertex k. Only k == 0 gets the full type; the others get it minus the first
        // character. The part number of the last AddPart becomes the object's. Example: with 4
        // vertices, k goes 2, 1, 0, which gives three segments.
        for (int k = n - 2; k >= 0; --k)
            O.Partnr = AddPart(d, O.Graphicnr, k == 0 ? O.Type : O.Type.mid(1), P[k + 1].X, P[k + 1].Y, P[k].X, P[k].Y,
                    O.thickness, O.rotation, O.arrow, O.color, O.color2, O.tagnr, O.level, O.transparent, O.tekst,
                    O.fontname, O.extra3, O.extra4);
        SetObjectSelected(d, O.Partnr, 1);
        // The kept record now matches the rebuilt end row, from vertex 1 to vertex 0.
        O.x1 = P[1].X, O.y1 = P[1].Y, O.x2 = P[0].X, O.y2 = P[0].Y;
        host_.showPlay();
        return;
    }
    // An ellipse needs at least four corners in the list; with fewer, nothing changes.
    if (O.Type == u"ellipse" && n >= 4) {
        const QRect box = draggedEllipseBox(X, Y);
        RecordObjectUndo(playtype, category, drillname, State().selection.shownSequence, d, O.Partnr, O.Type, "Move", "point", 0);
        UpdatePart(d, O.Partnr, O.Graphicnr, O.Type, box.left(), box.top(), box.right(), box.bottom(), O.thickness,
                   O.rotation, O.arrow, O.color, O.color2, O.tagnr, O.level, O.transparent, O.tekst, O.fontname,
                   O.extra3, O.extra4);
        host_.showPlay();
        // After the redraw, the corner list and the kept record both take the new box.
        setEllipseCorners(box);
        O.x1 = box.left(), O.y1 = box.top(), O.x2 = box.right(), O.y2 = box.bottom();
    }
}

void DrawingEditor::placeText(int X, int Y)
{
    // A cancelled request or an empty text adds nothing. In either case the tool buttons are still
    // released and the selection freed.
    const std::optional<NewTextRequest> text = host_.AskNewText();
    if (text && !text->tekst.isEmpty()) {
        Canvas& c = host_.Picture();
        c.pen.width = 1;
        // The text is drawn on the picture at once, then added as a part at the snapped point with
        // graphic number 0 and TextLevel.
        DrawPlayElement(c, "Text", text->tekst, text->fontname, text->extra3, text->extra4, X, Y, 0, 0, text->size, 0,
                        text->style, 0, text->color, text->color2, 0, TextLevel, text->transparent, 1.0, false);
        AddPart(drawing(), 0, "Text", X, Y, 0, 0, text->size, 0, text->style, text->color, text->color2, 0, TextLevel,
                text->transparent, text->tekst, text->fontname, text->extra3, text->extra4);
        recordAdd();
    }
    host_.releaseToolButtons();
    onToolClicked();
    freeSelected();
}
