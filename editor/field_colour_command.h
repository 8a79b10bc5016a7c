#pragma once
// What the main window's "Field Color..." command does with the field colour dialog's answer:
// the chosen colours or black-and-white mode written to the field of the shown sequence or of
// every sequence of the play, each change recorded as one undo step first.
#include <QString>

// The court type of a field in black and white (the coloured types 3-5, 9-11 and 13 map to
// 0-2, 6-8 and 12) and in colour (the other way round); other types stay.
int BlackAndWhiteCourtType(int CourtType);
int ColourCourtType(int CourtType);

// Applies the dialog's answer for the play and the shown sequence. Nothing happens after
// Cancel (DialogResult other than mrOk), for the sequence and for the whole play alike; for
// the sequence alone, nothing happens either when neither the black-and-white mode nor a colour
// changed since the dialog was shown.
void ApplyFieldColours(int DialogResult, const QString& Playtype, const QString& Category, const QString& Drillname,
                       int Sequence);
