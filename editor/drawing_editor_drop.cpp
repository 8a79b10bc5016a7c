// Palette symbols picked up and dropped on the drawing, and the drop that ends a drag of the
// selection.
#include "editor/drawing_editor.h"

#include "data/program_state.h"
#include "data/part_types.h"
#include "data/play_access.h"
#include "data/selection.h"
#include "data/undo_journal.h"

#include <cstdlib>

namespace {

// A drop moves the symbol's top-left corner this far up and left of the pointer.
constexpr int DropOffset = 10;
// A dragged selection released this close to where it started stays.
constexpr int DragSlack = 3;
constexpr int LastNumberedPlayer = 22;

// True for 1 up to LastNumberedPlayer inclusive; 0, negatives and larger numbers are false.
bool isNumberedPlayer(int Graphicnr)
{
    return Graphicnr >= 1 && Graphicnr <= LastNumberedPlayer;
}

} // namespace

// Keeps the palette's graphic number and type for onDropped to place; an existing selection is
// freed first so the drag starts with no parts selected.
void DrawingEditor::PickUp(int Graphicnr, const QString& Type)
{
    if (SelectionExists)
        freeSelected();
    PaletteGraphicnr = Graphicnr;
    PaletteType = Type;
    host_.releaseToolButtons();
    onToolClicked();
    Dragging = DragSource::Palette;
}

// Ends any drag. A palette drop adds one symbol or ball part to the drawing of the shown sequence.
// A surface drop moves the selection from DragStartPoint to the release point. Any other source
// only clears Dragging and marks the selection modified.
void DrawingEditor::onDropped(DragSource Source, int X, int Y)
{
    Dragging = DragSource::None;
    State().selection.markModified();
    if (Source == DragSource::Palette) {
        // Only symbol and ball types are placed from the palette; anything else ends here with
        // Dragging already cleared.
        if (!IsSymbolType(PaletteType) && !IsBallType(PaletteType))
            return;
        const int sequence = State().selection.shownSequence;
        const int d = DrawingOfSequence(sequence);
        DropLevel = DefaultLevelOfType(PaletteType);
        DropTagnr = NewTagNr(PaletteType, PaletteGraphicnr, sequence);
        // Example: a drop at (200, 150) puts the corner at (190, 140) before snap adjusts it.
        int x = X - DropOffset, y = Y - DropOffset;
        snap(x, y);
        AddPart(d, PaletteGraphicnr, PaletteType, x, y, 0, host_.SymbolZoom(), 0, 0, 0, 0, -1, DropTagnr, DropLevel, 0,
                QString(), QString(), QString(), QString());
        host_.showPlay();
        // The undo step is recorded after the part is added and the play redrawn.
        RecordAddUndo(host_.BoxPlaytype(), host_.BoxCategory(), host_.BoxDrillname(), d, sequence);
        static const QStringList offense{"Otriangl", "Ocross", "Ochair", "Circle", "Osquare", "Opop"};
        static const QStringList defense{"Triangle", "Ncross", "Dchair", "Dcircle", "Dsquare", "Dpop"};
        // After a numbered offense or defense player is placed, the palette moves on to its next
        // symbol, with true for offense and false for defense. Other graphics and types leave the
        // palette as it is.
        if (offense.contains(PaletteType) && isNumberedPlayer(PaletteGraphicnr))
            host_.NextPaletteSymbol(true);
        else if (defense.contains(PaletteType) && isNumberedPlayer(PaletteGraphicnr))
            host_.NextPaletteSymbol(false);
        return;
    }
    if (Source != DragSource::Surface)
        return;
    // A release within DragSlack of the start on both axes, such as 2 right and 3 down, leaves the
    // selection where it was and records no move.
    if (std::abs(X - DragStartPoint.x()) <= DragSlack && std::abs(Y - DragStartPoint.y()) <= DragSlack)
        return;
    MoveSelection(host_.BoxPlaytype(), host_.BoxCategory(), host_.BoxDrillname(), host_.SnapTicked(),
                  int16_t(host_.GridSize()), State().selection.shownSequence, DragStartPoint.x(), DragStartPoint.y(), X, Y);
    host_.showPlay();
}
