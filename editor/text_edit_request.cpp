/*
 * Copies a text part's fields into a fresh, not yet accepted dialog request and, after OK, copies
 * the request back into the part. The two functions map the same fields in opposite directions, so
 * a field added to one mapping needs its twin in the other.
 */
#include "editor/text_edit_request.h"

TextEditRequest TextRequestOfPart(const PartFields& Part)
{
    TextEditRequest r;
    r.FontName = Part.fontname;
    r.Size = Part.thickness;
    r.StyleBits = Part.arrow;
    r.Text = Part.tekst;
    r.TextColor = Part.color;
    r.BorderColor = Part.color2;
    r.NoBackground = Part.transparent;
    r.Extra3 = Part.extra3;
    r.BackgroundColor = Part.extra4;
    r.Accepted = 0;
    return r;
}

void ApplyTextRequest(const TextEditRequest& Request, playertype& Part)
{
    Part.fontname = Request.FontName;
    Part.thickness = Request.Size;
    Part.arrow = Request.StyleBits;
    Part.color = Request.TextColor;
    Part.color2 = Request.BorderColor;
    // left keeps at most the first 255 characters; a shorter text is kept whole.
    Part.tekst = Request.Text.left(LongestPartText);
    Part.transparent = Request.NoBackground;
    Part.extra3 = Request.Extra3;
    Part.extra4 = Request.BackgroundColor;
}
