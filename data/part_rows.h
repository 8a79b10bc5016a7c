#pragma once
// The part rows of the loaded play's drawings: adding, reading, changing and deleting parts,
// questions about one drawing (field, field colours, line segments, last part, texts), tag
// numbers, and the object table of a Flash export.
#include "data/colour_slots.h"

#include <QString>

// The stored fields of one part besides its drawing and part number and its selection state.
struct PartFields {
    int Graphicnr = 0;
    QString Type;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int thickness = 0;
    int rotation = 0;
    int arrow = 0;
    int color = 0;
    int color2 = 0;
    int tagnr = 0;
    int level = 0;
    int transparent = 0;
    QString tekst;
    QString fontname;
    QString extra3;
    QString extra4;
    bool operator==(const PartFields&) const = default;
};

class Condition;
class ClientDataSet;

// The rows of one drawing, for filters on the parts and undo tables.
Condition OfDrawing(int Drawingnr);

// The part number of the drawing's first "Court" part (its field), 0 when it has none.
int FieldPartNr(int Drawingnr);
// The court type of the drawing's first "Court" part, 0 when it has none.
int CourtOfDrawing(int Drawingnr);
// Slots 0..3 get the colours the "Court" part keeps in thickness, rotation, arrow and color;
// a slot that comes out 0 takes the default colour of that slot. Other members stay.
void GetCourtColors(int Drawingnr, Fieldtype& Colours);
// The number of the drawing's line segments (Graphicnr 0 and no field, zone or text).
int LinePartCount(int Drawingnr);
// The part number of the part added last to the drawing, 0 when it has none.
int LastPartNr(int Drawingnr);
// Fills Part from the part's row and gives true; Part stays as it was and the answer is false
// when the part does not exist.
bool ReadPart(int Drawingnr, int Partnr, PartFields& Part);
// The tekst of the drawing's first part of exactly this type, empty when none.
QString GetPartText(int Drawingnr, const QString& Type);
// True when the drawing's field comes from a court pack.
bool HasPluginCourt(int Drawingnr);
// The highest tag number of the loaded play, 0 when it has no parts.
int MaxTagNr();
// True when the drawing of the sequence has a part with this tag number.
bool TagNrInDrawing(int Sequence, int Tagnr);
// The tag number for a new object of this type and graphic number in the sequence: the tag of
// the first such object of the previous sequence that has no counterpart here yet, else a new one.
int NewTagNr(const QString& Type, int Graphicnr, int Sequence);

// Adds a part numbered LastPartNr + 1 (coordinates divided by the zoom factor) unless that
// drawing, part number and graphic number exist; gives that number in both cases.
int AddPart(int Drawingnr, int Graphicnr, const QString& Type, int x1, int y1, int x2, int y2, int thickness,
             int rotation, int arrow, int color, int color2, int tagnr, int level, int transparent,
             const QString& tekst, const QString& fontname, const QString& extra3, const QString& extra4);
// Overwrites the part's fields; coordinates are divided by the zoom factor, except x2 and y2 of
// symbols, equipment and balls (their size). Nothing happens when the part does not exist.
void UpdatePart(int Drawingnr, int Partnr, int Graphicnr, const QString& Type, int x1, int y1, int x2, int y2,
                int thickness, int rotation, int arrow, int color, int color2, int tagnr, int level,
                int transparent, const QString& tekst, const QString& fontname, const QString& extra3,
                const QString& extra4);
// UpdatePart with the fields of a record.
void UpdatePart(int Drawingnr, int Partnr, const PartFields& Part);
// Sets the court type of the drawing's "Court" part.
void SetCourtGraphic(int Drawingnr, int Graphicnr);
void DeletePart(int Drawingnr, int Partnr);
// Deletes the part and, for the end segment of a line or polygon, the chain before it.
void DeleteDrawingObject(int Drawingnr, int Partnr, const QString& Type);
// Deletes every part of the drawing.
void DeleteDrawingParts(int Drawingnr);

// The plain kind of a chain's end type ("ppass" gives "pass"); any other type unchanged.
QString ChainKindOfType(const QString& Type);
// True for the kinds whose parts form chains: the line kinds and "poly".
bool IsChainKind(const QString& Type);
// Where the part fields sit in a parts or undo table, found once for a pass over many rows.
struct PartFieldIndexes {
    explicit PartFieldIndexes(ClientDataSet& rows);
    int Graphicnr, Type, x1, y1, x2, y2, thickness, rotation, arrow, color, color2, tagnr, level, transparent, tekst,
        fontname, extra3, extra4;
};
// The part fields of the current row of a parts or undo table.
PartFields PartFieldsOfRow(ClientDataSet& rows);
PartFields PartFieldsOfRow(ClientDataSet& rows, const PartFieldIndexes& at);
// Sets the part fields of the row being edited or inserted, as given.
void SetPartFieldsOfRow(ClientDataSet& rows, const PartFields& Part);
void SetPartFieldsOfRow(ClientDataSet& rows, const PartFields& Part, const PartFieldIndexes& at);

void ClearSwfObjects();
// The highest object number of the Flash export table, 0 when it is empty.
int LastSwfObjectNr();
// Adds an object unless one with this number, name and sequence exists.
void AddSwfObject(int Objectnr, const QString& Objectname, const QString& Objecttype, int Sequence, int Graphicnr,
                  const QString& Type, int x1, int y1, int x2, int y2, int Owidth, int Oheight, int x_off,
                  int y_off);
