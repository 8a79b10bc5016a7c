#pragma once
// What the polygon and ellipse dialog does with the record of a zone, without its window:
// tinted or solid, the three channels and their shifts (locked together or not), the fill
// colour, the border with its colour and width, Clear, Default and Reset; and its preview, the
// zone over a small field in the drawing's field colours.
#include "data/colour_slots.h"
#include "editor/edited_part.h"

#include <QString>
#include <QStringList>

class Canvas;

constexpr int ZonePreviewWidth = 193;
constexpr int ZonePreviewHeight = 241;
// The tint a zone of tint 0 has: every channel shifted by -20.
constexpr int DefaultZoneTint = 7105644;
// The tint without any shift.
constexpr int NeutralZoneTint = 8421504;
constexpr int LargestShift = 50;

// The solid fill colour of a zone: the number in extra4, grey when it is none.
BgrColor ZoneFillColour(const playertype& Part);

enum ZoneChannel { ZoneRed = 0, ZoneGreen = 1, ZoneBlue = 2 };

class ZoneDialogRules {
public:
    // Takes the record the editor filled; a tint of 0 is shown as its value 7105644.
    void Show(const playertype& Handed);

    playertype Part;
    const playertype& Handed() const { return handed_; }
    // "Lock": a moved bar takes the other two with it.
    bool Lock = true;

    bool IsEllipse() const { return Part.Type == u"ellipse"; }
    QString Caption() const { return IsEllipse() ? "Edit ellipse" : "Edit polygon"; }
    QString HelpTopic() const { return IsEllipse() ? "editellipse" : "editpolygon"; }

    bool Solid() const { return Part.transparent != 1; }
    void SetSolid(bool Ticked) { Part.transparent = Ticked ? 0 : 1; }
    // "Red", "Green", "Blue": the channel stays inside the zone.
    bool ChannelKept(ZoneChannel Channel) const;
    void SetChannelKept(ZoneChannel Channel, bool Ticked);
    // The shift of a channel, -50 to 50 (its byte of the tint less 128).
    int Shift(ZoneChannel Channel) const;
    // A bar moved: with "Lock" the other two follow; the tint takes the three shifts.
    void MoveBar(ZoneChannel Channel, int Position);
    // A tinted zone without shift, every channel kept, the border shown in its old colour.
    void Clear();

    bool Border() const { return Part.color2 >= 0; }
    void SetBorder(bool Ticked);
    // The thickness button the border width ticks: the number in extra3, 1 when it is none,
    // 0 (no button) outside 1 to 5.
    int BorderWidthButton() const;
    void SetBorderWidth(int Width) { Part.extra3 = QString::number(Width); }
    // The border colour changes only while the border is on; false otherwise.
    bool SetBorderColour(int Colour);
    BgrColor FillColour() const { return ZoneFillColour(Part); }
    void SetFillColour(int Colour) { Part.extra4 = QString::number(Colour); }

    void Default();
    void Reset() { Part = atShow_; }

    QStringList PaletteColours() const;

private:
    int& channelFlag(ZoneChannel Channel);
    playertype handed_;
    playertype atShow_;
};

// The preview: the field in FieldColours (white in black-and-white mode) with the zone tinted
// or filled over it and its border.
void DrawZonePreview(Canvas& Image, const playertype& Part, const Fieldtype& FieldColours);
