/*
 * LineDialogRules keeps three copies of the record. handed_ is what the editor gave, Part is the
 * copy being edited, and atShow_ is Part right after Show's fix-up, which is where Reset returns.
 * The kind selector maps end types to positions 1 to 5. DrawLinePreview paints a two-tone field
 * and draws the line straight across it at mid-height; "pshot" is drawn through the curve routine.
 */
#include "editor/line_dialog_rules.h"

#include "data/colour_slots.h"
#include "data/point_lists.h"
#include "data/program_state.h"
#include "drawing/colour_palette.h"
#include "drawing/colour_records.h"
#include "drawing/curved_lines.h"
#include "drawing/element_rendering.h"
#include "platform/canvas.h"
#include "platform/rounding.h"

const QStringList LineKinds{"ploop", "ppass", "pdribbel", "pscreen", "pshot"};

namespace {
constexpr int PreviewInset = 5;
constexpr int LineMargin = 30;
}  // namespace

int LineKindPosition(const QString& Type)
{
    // indexOf returns -1 for an unknown type, so the position comes out as 0.
    return LineKinds.indexOf(Type) + 1;
}

void LineDialogRules::Show(const playertype& Handed)
{
    LoadDefaultColors();
    handed_ = Handed;
    Part = Handed;
    if (Part.thickness == 0)
        Part.thickness = ThinnestLine;
    // Saved after the thickness fix-up, so Reset gives 1 rather than 0.
    atShow_ = Part;
}

void LineDialogRules::StepKind(int Direction)
{
    // An unknown kind at position 0 goes to 1 ("ploop") whichever way it steps; stepping up from 5
    // stays at 5.
    const int position = std::clamp(KindPosition() + Direction, 1, int(LineKinds.size()));
    Part.Type = LineKinds[position - 1];
}

void LineDialogRules::Default()
{
    Part.rotation = 0;
    Part.thickness = ThinnestLine;
    // An arrow value of 0 is what Arrow() reads as ticked.
    Part.arrow = 0;
    Part.color = 0;
    Part.color2 = -1;
    Part.tekst.clear();
}

QStringList LineDialogRules::PaletteColours() const
{
    // Both of the record's colours are passed, so the palette list includes them.
    return DialogColourList({Part.color, Part.color2});
}

void DrawLinePreview(Canvas& Image, const playertype& Part)
{
    const int w = LinePreviewWidth;
    const int h = LinePreviewHeight;
    const int r = Round(h / 2.0);
    Image.setSize(w, h);
    Image.pen = CanvasPen{ColorBlack};
    Image.brush = {State().colours.defaultField[0].Color, BrushStyle::Solid};
    Image.rectangle(0, 0, w, h);
    Image.brush.color = State().colours.defaultField[1].Color;
    // The inner field is inset by 5 pixels on every side.
    Image.rectangle(PreviewInset, PreviewInset, w - PreviewInset, h - PreviewInset);
    if (Part.Type != u"pshot") {
        // The line runs from x 30 to x 122 of the 152-pixel preview, at mid-height r.
        DrawPlayElement(Image, Part.Type, Part.tekst, "", Part.extra3, Part.extra4, LineMargin, r, w - LineMargin, r,
                        Part.thickness, 0, Part.arrow, Part.Graphicnr, Part.color, Part.color2, Part.tagnr, Part.level,
                        Part.transparent, 1.0, false);
        return;
    }
    // The outer points mirror the inner ones beyond the ends, so the curve runs straight between them.
    PlotPointList CurvePoints;
    // With w 152 the points are -62, 30, 122 and 214: each outer point lies 92, the inner span,
    // beyond its end.
    AddPoint(3 * LineMargin - w, r, CurvePoints);
    AddPoint(LineMargin, r, CurvePoints);
    AddPoint(w - LineMargin, r, CurvePoints);
    AddPoint(2 * w - 3 * LineMargin, r, CurvePoints);
    DrawCurvedElement(Image, Part.Type, CurvePoints, Part.thickness, 0, Part.arrow, Part.Graphicnr, Part.color, 1.0, false);
}
