// Editing the properties of one object in the dialog of its kind, and the Field page's layout.
#include "editor/drawing_editor.h"

#include "data/colour_slots.h"
#include "data/program_state.h"
#include "data/part_types.h"
#include "data/program_state.h"
#include "data/settings_store.h"
#include "data/undo_journal.h"
#include "editor/text_edit_request.h"
#include "platform/canvas.h"

namespace {

// Symbol types whose stored colour 0 is replaced by the offense colour before the Player dialog
// opens.
bool isOffenseSymbol(const QString& type)
{
    static const QStringList offense{"Circle", "Otriangl", "Ochair", "Circlef", "Osquare", "Opop"};
    return offense.contains(type);
}

// Symbol types whose stored colour 0 is replaced by the defense colour before the Player dialog
// opens.
bool isDefenseSymbol(const QString& type)
{
    static const QStringList defense{"Triangle", "Dcircle", "Dchair", "Triangf", "Dsquare", "Dpop"};
    return defense.contains(type);
}

// What the dialogs may change: everything but the graphic number and the coordinates x1, y1, x2.
bool sameProperties(const PartFields& a, const PartFields& b)
{
    // Graphicnr, x1, y1 and x2 are not compared, so an edit that differs only there counts as
    // unchanged and records no undo step.
    return a.tekst == b.tekst && a.color == b.color && a.color2 == b.color2 && a.rotation == b.rotation &&
           a.y2 == b.y2 && a.thickness == b.thickness && a.arrow == b.arrow && a.fontname == b.fontname &&
           a.Type == b.Type && a.tagnr == b.tagnr && a.level == b.level && a.transparent == b.transparent &&
           a.extra3 == b.extra3 && a.extra4 == b.extra4;
}

// The edited values on a row that keeps its graphic number and coordinates.
PartFields withEditedValues(const PartFields& edited, const PartFields& row, const QString& type)
{
    // Starts from the edited record and puts back the row's graphic number and x1, y1 and x2. For
    // line types y2 also comes from the row, so every coordinate of a segment stays where it was.
    PartFields written = edited;
    written.Graphicnr = row.Graphicnr;
    written.Type = type;
    written.x1 = row.x1;
    written.y1 = row.y1;
    written.x2 = row.x2;
    if (IsLineType(type))
        written.y2 = row.y2;
    return written;
}

// Court types listed here turn black-and-white off and take the four default field colours; any
// other court type turns black-and-white on.
constexpr int ColouredCourts[] = {3, 4, 5, 9, 10, 11, 13};

} // namespace

// Paints handles with a black pen and brush in NotMerge mode. For the end row of a chain, every
// row back along the chain gets handles; otherwise only the object itself does. Afterwards the
// brush colour is set back to white before the picture refreshes.
void DrawingEditor::drawObjectHandles(int Drawingnr, const DrawingPart& object)
{
    Canvas& c = host_.Picture();
    c.pen.color = 0;
    c.pen.mode = PenMode::NotMerge;
    c.brush.color = 0;
    c.brush.style = BrushStyle::Solid;
    if (IsChainEndType(object.f.Type)) {
        for (const DrawingPart& row : ChainBackFrom(Drawingnr, object.Partnr))
            drawHandles(row.f);
    } else {
        drawHandles(object.f);
    }
    copyPen();
    c.brush.color = 0xFFFFFF;
    host_.RefreshPicture();
}

// Opens the dialog for the object nearest (X, Y). If the dialog is accepted with changed values,
// they are written with an undo record. Nothing happens when no object is near enough.
void DrawingEditor::editNearestObject(int X, int Y)
{
    const int d = drawing();
    const std::vector<DrawingPart> parts = PartsOfDrawing(d);
    const int chosen = nearestObject(parts, X, Y);
    if (chosen < 0)
        return;
    // The hit row may be a segment; ChainEndOf gives the end row that stands for the whole object.
    DrawingPart object = ChainEndOf(parts, size_t(chosen));
    // A polygon is represented by its closing row with all its values; a line keeps the values
    // of the segment that was hit.
    if (IsLineType(object.f.Type)) {
        const PartFields& hit = parts[size_t(chosen)].f;
        PartFields end = object.f;
        // Example: a hit on a middle segment of a line takes that segment's colour and thickness,
        // but the type and coordinates of the end row.
        object.f = hit;
        object.f.Type = end.Type;
        object.f.x1 = end.x1, object.f.y1 = end.y1, object.f.x2 = end.x2, object.f.y2 = end.y2;
    }
    if (SelectionExists)
        freeSelected();
    drawObjectHandles(d, object);

    const PartFields before = object.f;
    const QString typeBefore = before.Type;
    // The chain as it is now, found before its end row changes type.
    const std::vector<DrawingPart> chain = ChainBackFrom(d, object.Partnr);
    PartFields edited = before;
    const QString playtype = host_.BoxPlaytype(), category = host_.BoxCategory(), drillname = host_.BoxDrillname();
    bool accepted = false;
    if (IsSymbolType(typeBefore) || IsBallType(typeBefore)) {
        // A symbol stored with colour 0 opens showing the current offense or defense colour. If
        // the dialog is then accepted, that colour difference alone counts as a change and is
        // written.
        if (edited.color == 0 && isOffenseSymbol(typeBefore))
            edited.color = int(State().colours.offense.Color);
        else if (edited.color == 0 && isDefenseSymbol(typeBefore))
            edited.color = int(State().colours.defense.Color);
        accepted = host_.EditObject(ObjectDialogKind::Player, edited);
    } else if (typeBefore == u"Text") {
        TextEditRequest request = TextRequestOfPart(before);
        accepted = host_.EditText(request);
        if (accepted) {
            ApplyTextRequest(request, edited);
            // A text emptied in the dialog deletes the part under a delete undo record instead of
            // storing empty text.
            if (edited.tekst.isEmpty()) {
                RecordDeleteUndo(playtype, category, drillname, typeBefore, object.Partnr, d, State().selection.shownSequence);
                DeleteDrawingObject(d, object.Partnr, typeBefore);
                host_.showPlay();
                return;
            }
        }
    } else if (IsLineType(typeBefore)) {
        accepted = host_.EditObject(ObjectDialogKind::Line, edited);
    } else if (typeBefore == u"ppoly" || typeBefore == u"ellipse") {
        // The drawing's court colours are read into atShow and copied to chosen before the Zone
        // dialog opens.
        GetCourtColors(d, State().fieldColours.atShow);
        State().fieldColours.chosen = State().fieldColours.atShow;
        accepted = host_.EditObject(ObjectDialogKind::Zone, edited);
    }
    // A cancelled dialog changes nothing, even where the editor adjusted the record first.
    if (accepted && !sameProperties(edited, before)) {
        // The undo record is taken before UpdatePart, under the type the object had before
        // editing.
        RecordObjectUndo(playtype, category, drillname, State().selection.shownSequence, d, object.Partnr, typeBefore, "Change",
                         QString(), 0);
        UpdatePart(d, object.Partnr, withEditedValues(edited, before, edited.Type));
        // For a line, every row after the first in the chain gets the same values, with the type
        // minus its first character. This matches finishVertexDrag, where only the end row carries
        // the full type.
        if (IsLineType(typeBefore))
            for (size_t k = 1; k < chain.size(); ++k)
                UpdatePart(d, chain[k].Partnr, withEditedValues(edited, chain[k].f, edited.Type.mid(1)));
    }
    host_.showPlay();
}

// Applies the Field page. It finds the first part of type Court and rewrites its graphic number,
// mirror flags and label, and its colours for coloured courts; the label is built from the active
// plugin. Without a Court part, only the play is redrawn.
void DrawingEditor::onFieldOkClicked(int courtType, bool mirrorX, bool mirrorY)
{
    State().selection.markModified();
    const int d = drawing();
    QString prefix;
    int number = 0;
    ReadActivePlugin(prefix, number);
    // The field is the drawing's "Court" part, whatever its number.
    for (const DrawingPart& p : PartsOfDrawing(d)) {
        if (p.f.Type != u"Court")
            continue;
        PartFields field = p.f;
        const bool coloured = std::find(std::begin(ColouredCourts), std::end(ColouredCourts), courtType) !=
                              std::end(ColouredCourts);
        State().colours.blackAndWhite = !coloured;
        if (coloured) {
            field.thickness = int(State().colours.defaultField[0].Color);
            field.rotation = int(State().colours.defaultField[1].Color);
            field.arrow = int(State().colours.defaultField[2].Color);
            field.color = int(State().colours.defaultField[3].Color);
        }
        // Mirroring is stored as 0 or 1 in x2 and y2.
        field.x2 = mirrorX ? 1 : 0;
        field.y2 = mirrorY ? 1 : 0;
        // An undo record is taken only when the court type changes; mirror, colour and label
        // changes on their own are written without one.
        if (courtType != field.Graphicnr)
            RecordObjectUndo(host_.BoxPlaytype(), host_.BoxCategory(), host_.BoxDrillname(), State().selection.shownSequence, d,
                             p.Partnr, "Court", "Change", QString(), 0);
        field.Graphicnr = courtType;
        // Example: prefix "P" with number 3 gives "P3"; an empty prefix clears the label.
        field.tekst = prefix.isEmpty() ? QString() : prefix + QString::number(number);
        UpdatePart(d, p.Partnr, field);
        break;
    }
    host_.showPlay();
}
