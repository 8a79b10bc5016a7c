/*
 * Takes a drawing's field colours as both the shown and chosen ones.
 */
#include "data/field_colour_choice.h"

#include "data/part_rows.h"

void FieldColourChoice::showDrawing(int Drawingnr)
{
    GetCourtColors(Drawingnr, atShow);
    chosen = atShow;
}
