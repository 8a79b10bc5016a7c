#pragma once
// The field of a drawing, the first layer of every picture of a sequence: a court-pack picture
// or the background and the drawing of the court type, with the drawing's zones.
#include "platform/canvas.h"

// Court types.
constexpr int FirstCourtType = 0;
constexpr int LastCourtType = 13;
constexpr int EmptyWhiteCourt = 12;
constexpr int EmptyColorCourt = 13;

// True for the court types drawn in the drawing's field colours (3-5, 9-11, 13).
bool IsColorCourtType(int CourtType);

// Paints the field of court type CourtType at Scale (times the zoom factor) with the court pack,
// field colours and zones of the drawing; DrawingNr 0 or below draws the active court pack of
// the settings (if any), the default colours and no zones. Sets the black-and-white mode for the court
// type. A court-pack picture that is missing or cannot be read gives the drawn field.
void DrawCourt(Canvas& Image, int CourtType, int DrawingNr, double Scale);
// DrawCourt for a preview of the court type without a drawing; the black-and-white mode stays
// as it was.
void DrawCourtPreview(Canvas& Image, int CourtType, double Scale);

// The court pack identifier DrawCourt uses for the drawing (empty for none).
QString CourtPackOfDrawing(int DrawingNr);
