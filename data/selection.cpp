// Selection operations on the part rows of the loaded play.
#include "data/selection.h"

#include "data/part_rows.h"
#include "data/part_types.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/play_space.h"
#include "data/point_lists.h"
#include "data/program_state.h"
#include "data/sport_hooks.h"
#include "data/table_access.h"
#include "data/text_metrics.h"
#include "data/undo_journal.h"
#include "platform/errors.h"
#include "platform/message_dlg.h"
#include "platform/rounding.h"

#include <algorithm>
#include <utility>

namespace {

// Side of the square box a symbol is drawn in, from its top left corner.
constexpr int SymbolBox = 20;
// Bounds start inverted (minimums at 10000, maximums at -10000), so the first point taken replaces
// both; with no row taken they stay so.
constexpr int NoBound = 10000;
const QString FlipMode = QStringLiteral("Flip");
const QString PlayersKind = QStringLiteral("Players");
const QString MoveOutsideMessage = QStringLiteral("Move outside the sketch not possible");

// Only rows whose Selected value is exactly PartSelection::Selected, a narrower test than
// wholeSelection's range strictly between 0 and Deselected.
Condition withHandles(int Drawingnr)
{
    return OfDrawing(Drawingnr) && Condition::Equal("Selected", PartSelection::Selected);
}

Condition wholeSelection(int Drawingnr)
{
    return OfDrawing(Drawingnr) && Condition::Greater("Selected", 0) &&
           Condition::Less("Selected", PartSelection::Deselected);
}

// The two zone polygon types, moved and flipped point by point like line chains.
bool isZonePolygon(const QString& type)
{
    return type == u"poly" || type == u"ppoly";
}

void startBounds(int& MinX, int& MinY, int& MaxX, int& MaxY)
{
    MinX = NoBound;
    MinY = NoBound;
    MaxX = -NoBound;
    MaxY = -NoBound;
}

void takePoint(int x, int y, int& MinX, int& MinY, int& MaxX, int& MaxY)
{
    MinX = std::min(MinX, x);
    MinY = std::min(MinY, y);
    MaxX = std::max(MaxX, x);
    MaxY = std::max(MaxY, y);
}

// Stored coordinate times the main window's zoom, rounded, so it is in the same units as the drag
// offsets; at zoom 1.0 it is unchanged.
int zoomed(int value)
{
    return Round(value * State().zoomFactor);
}

// Brings a rotation into 0..360 (360 itself stays).
int normalisedRotation(int rotation)
{
    // Adds or takes off whole turns, e.g. -90 becomes 270 and 450 becomes 90; 0 and 360 stay as
    // they are.
    while (rotation < 0)
        rotation += 360;
    while (rotation > 360)
        rotation -= 360;
    return rotation;
}

void moveSelected(int Drawingnr, int count, bool Snap, int16_t Grid, int dx, int dy)
{
    // Snapping happens only when exactly one object is selected; several objects move by the raw
    // offset so they keep their spacing.
    const bool snapSingle = count == 1 && Snap;
    for (auto rows = FilteredCopy(Datasets().partTable, withHandles(Drawingnr)); !rows->Eof(); rows->Next()) {
        PartFields p = PartFieldsOfRow(*rows);
        const int partnr = rows->FieldByName("Partnr").AsInteger();
        p.x1 = zoomed(p.x1);
        p.y1 = zoomed(p.y1);
        if (IsSymbolType(p.Type) || IsBallType(p.Type) || p.Type == u"Text") {
            p.x1 += dx;
            p.y1 += dy;
            if (snapSingle)
                SnapToGrid(p.x1, p.y1, Grid);
        } else if (p.Type == u"ellipse") {
            const int width = zoomed(p.x2) - p.x1;
            const int height = zoomed(p.y2) - p.y1;
            p.x1 += dx;
            p.y1 += dy;
            if (snapSingle)
                SnapToGrid(p.x1, p.y1, Grid);
            p.x2 = p.x1 + width;
            p.y2 = p.y1 + height;
        } else if (IsLineType(p.Type) || isZonePolygon(p.Type)) {
            // Snapping the displacement, not each point, keeps the chain connected.
            if (snapSingle)
                SnapToGrid(dx, dy, Grid);
            // dx and dy stay snapped for the following rows, and snapping them again leaves a
            // multiple of the grid unchanged, so every row of the chain moves by the same amount.
            p.x1 += dx;
            p.y1 += dy;
            p.x2 = zoomed(p.x2) + dx;
            p.y2 = zoomed(p.y2) + dy;
        } else {
            // Any other type, such as the court, is left unchanged and not written back.
            continue;
        }
        UpdatePart(Drawingnr, partnr, p);
    }
}

} // namespace

void SetPartSelected(int Drawingnr, int Partnr, int Value)
{
    ClientDataSet& parts = Datasets().partTable;
    // The filter is switched off so that Locate searches every part row; a part that is not found
    // is left alone without an error.
    parts.setFiltered(false);
    if (!parts.Locate("Drawingnr;Partnr", {Drawingnr, Partnr}))
        return;
    parts.Edit();
    parts.FieldByName("Selected").setAsInteger(Value);
    parts.Post();
}

bool PartIsSelected(int Drawingnr, int Partnr)
{
    ClientDataSet& parts = Datasets().partTable;
    parts.setFiltered(false);
    return parts.Locate("Drawingnr;Partnr", {Drawingnr, Partnr}) &&
           parts.FieldByName("Selected").AsInteger() == PartSelection::Selected;
}

void ClearSelection(int Drawingnr)
{
    // Only rows with exactly the Selected value become Deselected; rows with other in-between
    // values keep theirs.
    for (auto rows = FilteredCopy(Datasets().partTable, OfDrawing(Drawingnr)); !rows->Eof(); rows->Next())
        if (rows->FieldByName("Selected").AsInteger() == PartSelection::Selected)
            SetPartSelected(Drawingnr, rows->FieldByName("Partnr").AsInteger(), PartSelection::Deselected);
}

void DeleteSelectedParts(int Drawingnr)
{
    // A fresh filtered copy is taken after each deletion and its first row deleted, until no row
    // with handles is left in the drawing.
    for (;;) {
        auto rows = FilteredCopy(Datasets().partTable, withHandles(Drawingnr));
        if (rows->Eof())
            return;
        DeletePart(Drawingnr, rows->FieldByName("Partnr").AsInteger());
    }
}

int SelectedObjectCount(int Drawingnr, const QString& Kind)
{
    // Counts objects, not rows: with "Players" only balls and symbols count; otherwise a line row
    // counts only when its type is a line end type, and "poly" rows never count. For example, two
    // line rows of which one has an end type, plus one symbol, give 2.
    const bool playersOnly = Kind == PlayersKind;
    int count = 0;
    for (auto rows = FilteredCopy(Datasets().partTable, wholeSelection(Drawingnr)); !rows->Eof(); rows->Next()) {
        const QString type = rows->FieldByName("Type").AsString();
        if (playersOnly)
            count += IsBallType(type) || IsSymbolType(type);
        else if (IsLineType(type))
            count += IsLineEndType(type);
        else
            count += type != u"poly";
    }
    return count;
}

void GetSelectedObject(int Drawingnr, QString& Type, int& Partnr)
{
    Type.clear();
    Partnr = -1;
    // Type stays empty and Partnr -1 unless exactly one object is selected.
    if (SelectedObjectCount(Drawingnr, QString()) != 1)
        return;
    auto rows = FilteredCopy(Datasets().partTable, withHandles(Drawingnr));
    if (rows->Eof())
        return;
    const QString first = rows->FieldByName("Type").AsString();
    // For a line or zone polygon the first chain end row is reported; when the selection has none,
    // the empty result stays.
    if (IsLineType(first) || isZonePolygon(first)) {
        while (!rows->Eof() && !IsChainEndType(rows->FieldByName("Type").AsString()))
            rows->Next();
        if (rows->Eof())
            return;
    }
    Type = rows->FieldByName("Type").AsString();
    Partnr = rows->FieldByName("Partnr").AsInteger();
}

void SelectionBounds(int Drawingnr, int& MinX, int& MinY, int& MaxX, int& MaxY)
{
    startBounds(MinX, MinY, MaxX, MaxY);
    for (auto rows = FilteredCopy(Datasets().partTable, wholeSelection(Drawingnr)); !rows->Eof(); rows->Next()) {
        // Stored, unzoomed coordinates; the second point counts only for chain ends and ellipses,
        // so symbols and text add only their top left corner.
        const PartFields p = PartFieldsOfRow(*rows);
        takePoint(p.x1, p.y1, MinX, MinY, MaxX, MaxY);
        if (IsChainEndType(p.Type) || p.Type == u"ellipse")
            takePoint(p.x2, p.y2, MinX, MinY, MaxX, MaxY);
    }
}

void LineChainBounds(int Drawingnr, int Partnr, const QString& Type, int& MinX, int& MinY, int& MaxX, int& MaxY)
{
    startBounds(MinX, MinY, MaxX, MaxY);
    ClientDataSet& parts = Datasets().partTable;
    parts.setFiltered(false);
    if (!parts.Locate("Drawingnr;Partnr;Type", {Drawingnr, Partnr, Type}))
        return;
    int x = parts.FieldByName("x1").AsInteger();
    int y = parts.FieldByName("y1").AsInteger();
    takePoint(x, y, MinX, MinY, MaxX, MaxY);
    takePoint(parts.FieldByName("x2").AsInteger(), parts.FieldByName("y2").AsInteger(), MinX, MinY, MaxX, MaxY);
    // The earlier rows of the chain carry the type without its first character. Each step looks
    // for part n whose end (x2, y2) is where the current row starts. For example, if row 7 starts
    // at (50, 60), row 6 is taken when it ends at (50, 60), and row 5 is then sought at row 6's
    // start; the walk stops at the first gap.
    const QString chainType = Type.mid(1);
    for (int n = Partnr - 1; parts.Locate("Drawingnr;Partnr;Type;x2;y2", {Drawingnr, n, chainType, x, y}); --n) {
        x = parts.FieldByName("x1").AsInteger();
        y = parts.FieldByName("y1").AsInteger();
        takePoint(x, y, MinX, MinY, MaxX, MaxY);
    }
}

void MoveSelection(const QString& Playtype, const QString& Category, const QString& Drillname, bool Snap,
                   int16_t Grid, int Sequence, int FromX, int FromY, int ToX, int ToY)
{
    const int d = DrawingOfSequence(Sequence);
    const int count = SelectedObjectCount(d, QString());
    const int dx = ToX - FromX;
    const int dy = ToY - FromY;

    int minX, minY, maxX, maxY;
    SelectionBounds(d, minX, minY, maxX, maxY);
    // The whole move is refused when any bound would leave the play area, e.g. minX 10 with dx -15
    // gives -5.
    if (minX + dx < 0 || minY + dy < 0 || maxX + dx > PlayWidth * State().zoomFactor ||
        maxY + dy > PlayHeight * State().zoomFactor) {
        MessageDlg(MoveOutsideMessage, MsgDlgType::Information, mbOK);
        return;
    }

    // Undo is recorded before anything moves: one entry for the whole selection when several
    // objects are selected, an object entry for a single one, and none when the count is 0.
    if (count > 1) {
        RecordSelectionUndo(Playtype, Category, Drillname, "Move selection", d, Sequence);
    } else if (count == 1) {
        QString type;
        int partnr;
        GetSelectedObject(d, type, partnr);
        RecordObjectUndo(Playtype, Category, Drillname, Sequence, d, partnr, type, "Move", QString(), 0);
    }
    moveSelected(d, count, Snap, Grid, dx, dy);
}

void FlipDrawing(int Sequence, const QString& Mode, Canvas& measure)
{
    // Mode "Flip" mirrors top to bottom; any other mode mirrors left to right.
    const bool flip = Mode == FlipMode;
    const int d = DrawingOfSequence(Sequence);
    for (auto rows = FilteredCopy(Datasets().partTable, OfDrawing(d)); !rows->Eof(); rows->Next()) {
        PartFields p = PartFieldsOfRow(*rows);
        if (p.Type == u"Court") {
            // Court graphics are swapped in pairs (0 and 1, 3 and 4, 6 and 7, 9 and 10) only on a
            // top to bottom flip when FlipMirrorsCourt allows it; other numbers stay.
            if (flip && FlipMirrorsCourt()) {
                static const std::pair<int, int> swaps[] = {{0, 1}, {3, 4}, {6, 7}, {9, 10}};
                for (const auto& [a, b] : swaps) {
                    if (p.Graphicnr == a)
                        p.Graphicnr = b;
                    else if (p.Graphicnr == b)
                        p.Graphicnr = a;
                    else
                        continue;
                    break;
                }
            }
        } else if (IsSymbolType(p.Type) || IsBallType(p.Type)) {
            if (flip) {
                // Mirrors the 20 unit box, not its corner, e.g. y1 30 (box 30 to 50) becomes
                // PlayHeight - 50. The rotation 270 becomes 180 - 270 = -90, normalised to 270.
                p.y1 = PlayHeight - (p.y1 + SymbolBox);
                p.rotation = 180 - p.rotation;
            } else {
                p.x1 = PlayWidth - (p.x1 + SymbolBox);
                // A rotation of 0 becomes 360, which normalisedRotation keeps.
                p.rotation = 360 - p.rotation;
            }
            p.rotation = normalisedRotation(p.rotation);
        } else if (p.Type == u"Text") {
            // Text is mirrored by its block as measured on the canvas from its text, font name and
            // its arrow and thickness fields.
            if (flip)
                p.y1 = PlayHeight - (p.y1 + Round(TextBlockHeight(measure, p.tekst, p.fontname, p.arrow,
                                                                       p.thickness)) - 1);
            else
                p.x1 = PlayWidth - (p.x1 + Round(TextBlockWidth(measure, p.tekst, p.fontname, p.arrow,
                                                                     p.thickness)) - 4);
        } else if (IsLineType(p.Type) || isZonePolygon(p.Type) || p.Type == u"ellipse") {
            if (flip) {
                // Line, polygon and ellipse points are mirrored directly, since they have no box.
                p.y1 = PlayHeight - p.y1;
                p.y2 = PlayHeight - p.y2;
            } else {
                p.x1 = PlayWidth - p.x1;
                p.x2 = PlayWidth - p.x2;
            }
        }
        // Every row is written back, including court rows that were not changed.
        UpdatePart(d, rows->FieldByName("Partnr").AsInteger(), p);
    }
}
