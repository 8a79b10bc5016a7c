/*
 * Paints the pictures of an animation onto a Canvas. A sequence is drawn as its field, taken from
 * the table's court entry, then every paired part at its interpolated position. A still places the
 * parts at step 0 with their facing arrows and can add the drawing's lines and texts, read
 * straight from its part rows. A step passes the table's step count and fraction and drops the
 * arrows. The pen width follows the scale so a scaled picture keeps proportionate strokes.
 */
#include "animation/animation_drawing.h"

#include "data/part_types.h"
#include "data/play_access.h"
#include "data/play_space.h"
#include "drawing/court.h"
#include "drawing/element_rendering.h"
#include "drawing/part_chains.h"
#include "platform/hls_color.h"
#include "platform/rounding.h"

namespace {

// Draws the parts of sequence k where they stand at the step.
void DrawSequenceParts(Canvas& Image, const AnimPartTable& Table, int k, int Step, int Steps, double Fraction,
                       bool WithArrows, double Scale)
{
    // Parts for which PositionAt reports no partner are skipped.
    for (int i = 1, count = Table.PartCount(k); i <= count; ++i) {
        int x = 0, y = 0;
        if (!Table.PositionAt(k, i, Step, Steps, Fraction, x, y))
            continue;
        const AnimPart& p = Table.Part(k, i);
        // Facing arrows are passed as 0 when not wanted, so moving parts show none.
        DrawAnimationPlayer(Image, p.type, x, y, p.graphicnr, p.color, p.color2, p.size, WithArrows ? p.arrow : 0,
                     p.rotation, p.transparent, p.tekst, Scale);
    }
}

void DrawField(Canvas& Image, const AnimPartTable& Table, int k, double Scale)
{
    const CourtEntry& court = Table.Court(k);
    DrawCourt(Image, court.CourtType, court.CourtDrawing, Scale);
}

// Below this lightness (of 240) the counter is written in white.
constexpr int DarkFieldLightness = 85;

} // namespace

BgrColor CounterColorOn(BgrColor Background)
{
    return ColorRGBToHLS(Background).lightness < DarkFieldLightness ? ColorWhite : ColorBlack;
}

int AnimationPenWidth(double Scale)
{
    // At 1.1 or below the pen is 1 pixel; scale 2.5 gives Trunc 2 + 1 = 3.
    return Scale > 1.1 ? Trunc(Scale) + 1 : 1;
}

Canvas NewAnimationPicture(double Scale)
{
    // The picture is the play space times the scale, rounded.
    Canvas image(Round(PlayWidth * Scale), Round(PlayHeight * Scale));
    image.pen.width = AnimationPenWidth(Scale);
    return image;
}

void DrawAnimationPlayer(Canvas& Image, const QString& Type, int x, int y, int graphicnr, int color, int color2, int size,
                         int arrow, int rotation, int transparent, const QString& tekst, double Scale)
{
    // Types other than symbols and balls draw nothing.
    if (!IsSymbolType(Type) && !IsBallType(Type))
        return;
    // Set before every part, so each draws at the width of the scale whatever the canvas held.
    Image.pen.width = AnimationPenWidth(Scale);
    DrawPlayElement(Image, Type, tekst, QString(), QString(), QString(), x, y, 0, size, 0, rotation, arrow, graphicnr,
                    color, color2, 0, 0, transparent, Scale, false);
}

void DrawAnimationLines(Canvas& Image, int k, double Scale)
{
    // Only line rows and "Text" rows are drawn, in the drawing's row order.
    const std::vector<PartFields> rows = RowsOfDrawing(DrawingOfSequence(k));
    for (size_t i = 0; i < rows.size(); ++i) {
        const PartFields& r = rows[i];
        const bool line = IsLineType(r.Type);
        if (!line && r.Type != u"Text")
            continue;
        // A text never starts a curve, whatever its rotation.
        if (line && StartsCurveChain(r)) {
            // A curve chain is drawn as a whole; the loop continues from the index DrawChain
            // returns, so the rows it covered are not drawn again one by one.
            i = DrawChain(Image, rows, i, Scale);
            continue;
        }
        DrawPlayElement(Image, r.Type, r.tekst, r.fontname, r.extra3, r.extra4, r.x1, r.y1, r.x2, r.y2, r.thickness,
                        r.rotation, r.arrow, r.Graphicnr, r.color, r.color2, r.tagnr, r.level, r.transparent, Scale,
                        false);
    }
}

void DrawAnimationStill(Canvas& Image, const AnimPartTable& Table, int k, bool WithLines, double Scale)
{
    DrawField(Image, Table, k, Scale);
    // Step 0 with Steps 1 and Fraction 0 makes StepTowards return each start point, so the still
    // shows where the sequence begins.
    DrawSequenceParts(Image, Table, k, 0, 1, 0, true, Scale);
    if (WithLines)
        DrawAnimationLines(Image, k, Scale);
}

void DrawAnimationStep(Canvas& Image, const AnimPartTable& Table, int k, int Step, double Scale)
{
    DrawField(Image, Table, k, Scale);
    // The step count and fraction come from the table, so the last step lands every part on its
    // target.
    DrawSequenceParts(Image, Table, k, Step, Table.StepsOfSequence(k), Table.Fraction(k), false, Scale);
}
