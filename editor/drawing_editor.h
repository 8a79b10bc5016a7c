#pragma once
// The drawing editor of the Edit Drawing tab without any widget: the drawing tools, hit testing
// and selection, the release gestures, drops of palette symbols and of a dragged selection,
// keyboard moves and deletion, undo and redo. It changes the part rows of the shown sequence's
// drawing and paints its feedback (rubber bands, handles, dragged vertices) on the drawing
// picture with inverting pens, so that painting it again removes it. The window hands it the
// pointer, key and drop events and answers what it asks through DrawingEditorHost.
#include "data/part_rows.h"
#include "data/point_lists.h"
#include "editor/drawing_parts.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <Qt>
#include <optional>
#include <vector>

struct TextEditRequest;

class Canvas;

// What the user typed into the text dialog for a new text box.
struct NewTextRequest {
    QString fontname;
    int size = 0;
    int style = 0;
    int color = 0;
    int color2 = -1;
    QString tekst;
    int transparent = 1;
    QString extra3 = "1";
    QString extra4;
};

// The dialogs that edit an object's properties.
enum class ObjectDialogKind { Player, Line, Zone };

// What the editor needs of the window around it.
class DrawingEditorHost {
public:
    virtual ~DrawingEditorHost() = default;
    // The drawing picture and showing it after the editor painted on it.
    virtual Canvas& Picture() = 0;
    virtual void RefreshPicture() = 0;
    // Redraws the shown sequence (which draws the handles of the selection again).
    virtual void showPlay() = 0;
    // The play as the type, category and name boxes show it.
    virtual QString BoxPlaytype() const = 0;
    virtual QString BoxCategory() const = 0;
    virtual QString BoxDrillname() const = 0;
    // "Snap" and its grid size; "Curved lines".
    virtual bool SnapTicked() const = 0;
    virtual int GridSize() const = 0;
    virtual bool CurvedTicked() const = 0;
    virtual void EnableCurved(bool enabled) = 0;
    // The kind of the tool button that is down ("loop", "text", ...), empty when none.
    virtual QString ToolDown() const = 0;
    // Releases every tool button.
    virtual void releaseToolButtons() = 0;
    // The four-way move cursor over a vertex, else the default one.
    virtual void SetMoveCursor(bool move) = 0;
    // The text dialog for a new text box; nothing when it was cancelled.
    virtual std::optional<NewTextRequest> AskNewText() = 0;
    // Shows the dialog of the kind modally over the part; true when it was closed with OK. The
    // part then holds what the dialog handed back.
    virtual bool EditObject(ObjectDialogKind kind, PartFields& part) = 0;
    // Shows the text dialog modally over the request, which then holds what the dialog handed
    // back; true when it was accepted.
    virtual bool EditText(TextEditRequest& request) = 0;
    // Moves the offense (or defense) palette to its next symbol.
    virtual void NextPaletteSymbol(bool offense) = 0;
    // Preferences: tools stay down after a line; size in percent of dropped symbols; the undo
    // history (linear undo and redo) rather than a single-step toggle.
    virtual bool KeepToolDown() const = 0;
    virtual int SymbolZoom() const = 0;
    virtual bool ShowUndoHistory() const = 0;
};

// One part row in memory, for the hit test and the vertex drag.
struct kztype {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int Graphicnr = 0;
    QString Type;
    int Partnr = 0;
    int color = 0, color2 = 0;
    int rotation = 0, thickness = 0, arrow = 0;
    QString tekst, fontname;
    int tagnr = 0, level = 0, transparent = 0;
    QString extra3, extra4;
    bool flag = false;
};

// Where a drag that is under way came from.
enum class DragSource { None, Palette, Surface };

class DrawingEditor {
public:
    explicit DrawingEditor(DrawingEditorHost& host) : host_(host) {}

    // Tools.
    void onToolClicked();
    void onMousePressed(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void onMouseMoved(int X, int Y);
    void onMouseReleased(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    // "Curved lines" clicked, or the inner page changed (to the Field page when fieldPage).
    void onCurvedClicked();
    void onPageChanged(bool fieldPage);

    // Hit testing and selection.
    void findClosest(int X, int Y);
    void DrawSelectObjects(bool Redraw);
    void SelectAllObjects();
    void freeSelected();
    void freeDrag();

    // The properties of the object nearest to (X, Y) edited in the dialog of its kind.
    void editNearestObject(int X, int Y);
    // The Field page's OK: the field layout and mirror boxes given to the shown drawing's field.
    void onFieldOkClicked(int courtType, bool mirrorX, bool mirrorY);

    // Palettes and drops.
    void PickUp(int Graphicnr, const QString& Type);
    void onDropped(DragSource Source, int X, int Y);
    DragSource Dragging = DragSource::None;

    // Keys: true when the key was consumed.
    bool FormKeyDown(Qt::Key Key);
    void FormKeyUp();
    void moveObject(int dx, int dy, bool Snap);
    void onDeleteClicked();

    // Undo and redo of the shown sequence's steps.
    void undo();
    void redo();
    bool CanUndo() const;
    bool CanRedo() const;

    // Tool state.
    bool LineInProgress = false;
    bool DrawToolActive = false;
    QString DrawToolKind;
    QPoint LineFirstPoint, LinePrevPoint, LineLastPoint, LineCursorPoint;
    // Selection state.
    bool SelectionExists = false;
    bool RectSelecting = false;
    QPoint SelectStart, SelectMoving;
    bool ShiftKeyDown = false;
    bool CtrlKeyDown = false;
    bool VertexDragging = false;
    // The pointer rests on a vertex of the single selected object.
    bool VertexHover = false;
    int GrabbedVertex = -1;
    int VertexDragDrawing = -1;
    PlotPointList VertexList;
    kztype DraggedObject;
    QPoint DragStartPoint;
    // The palette symbol picked up and what a drop gives it.
    int PaletteGraphicnr = 0;
    QString PaletteType;
    int DropTagnr = 0;
    int DropLevel = 0;

private:
    int drawing() const;
    void snap(int& X, int& Y) const;
    void invertPen(unsigned color = 0);
    void copyPen();
    void rubberBand(QPoint to);
    void abandonLine();
    void fixVertex();
    void finishLine();
    void addSegment(const QString& type, QPoint from, QPoint to);
    void recordAdd();
    void paintSegment(QPoint from, QPoint to, bool body);
    void hoverTest(int X, int Y);
    void vertexFeedback(int X, int Y);
    void ellipseBoxFeedback(int X, int Y);
    QRect draggedEllipseBox(int X, int Y) const;
    void setEllipseCorners(const QRect& box);
    bool grabVertex(int X, int Y);
    void drawHandles(const PartFields& r);
    bool insideGrabBox(const kztype& o, int X, int Y);
    void rubberBandSelect(int X, int Y);
    void finishVertexDrag(int X, int Y);
    void placeText(int X, int Y);
    // The index in parts of the object whose reference point lies nearest to (X, Y), -1 when
    // none lies within reach.
    int nearestObject(const std::vector<DrawingPart>& parts, int X, int Y);
    void drawObjectHandles(int Drawingnr, const DrawingPart& object);
    QRect textBlock(const PartFields& r);

    DrawingEditorHost& host_;
    // Part numbers of the segments stored for the line being drawn, first to last.
    QList<int> storedSegments_;
    // "Curved lines" as it was when the line was started.
    bool curved_ = false;
};
