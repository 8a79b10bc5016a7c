#pragma once
// The drawings of the fourteen court types: diamonds and plate-box fields in three sizes, in
// black and white or in the drawing's field colours, and the empty coloured field. Each paints
// the field areas, has the drawing's zones drawn, then draws the field lines over them.
#include "drawing/court_layouts.h"
#include "platform/canvas.h"

// Sizes of the layouts.
enum CourtSize { CourtLarge = 0, CourtMedium = 1, CourtSmall = 2 };

// Pen widths of the field drawings at a scale: thin (the scale rounded, at least 1), base (1)
// and foul (twice the scale rounded, at least 1).
int CourtThinWidth(double Scale);
int CourtFoulWidth(double Scale);
constexpr int CourtBaseWidth = 1;

// Court types 0 to 2, 3 to 5, 6 to 8 and 9 to 11 by size.
void DrawDiamondField(Canvas& Image, CourtSize Size, int DrawingNr, double Scale);
void DrawColorDiamondField(Canvas& Image, CourtSize Size, int DrawingNr, double Scale);
void DrawBoxField(Canvas& Image, CourtSize Size, int DrawingNr, double Scale);
void DrawColorBoxField(Canvas& Image, CourtSize Size, int DrawingNr, double Scale);
// Court type 13.
void DrawEmptyColorField(Canvas& Image, int DrawingNr, double Scale);

// The coloured diamond in the given outfield and infield colours; the zones of DrawingNr are
// drawn when it is above 0. An infield of pure white gives white areas with black lines.
void PaintColorDiamond(Canvas& Image, const DiamondLayout& Layout, BgrColor Outfield, BgrColor Infield, int DrawingNr,
                       double Scale);
// The field lines of a diamond (home plate, boxes, base paths, bases, rubber, foul lines)
// with pen and brush of one colour.
void DrawDiamondLines(Canvas& Image, const DiamondLayout& Layout, BgrColor LineColor, double Scale);
// The pen width, style and font left by every diamond drawing.
void SetCourtEndState(Canvas& Image, double Scale);

// The box of a layout element in pixels, and the arc of the field drawings over it.
QRect CourtBoxPixels(const CourtBox& Box, double Scale);
void DrawCourtArc(Canvas& Image, const CourtArc& Arc, double Scale);
QPoint CourtPixel(QPoint p, double Scale);
