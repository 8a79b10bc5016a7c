// Part rows of the loaded play's drawings and the Flash export objects, over the loaded-play tables.
#include "data/part_rows.h"

#include "data/part_types.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/program_state.h"
#include "data/table_access.h"
#include "platform/rounding.h"

#include <algorithm>


namespace {

// Type text of a drawing's field part; the court lookups and SetCourtGraphic search by it.
const QString CourtType = QStringLiteral("Court");

// Matches exactly one part, by drawing number and part number.
Condition onePart(int Drawingnr, int Partnr)
{
    return OfDrawing(Drawingnr) && Condition::Equal("Partnr", Partnr);
}

std::unique_ptr<ClientDataSet> partsWhere(const Condition& condition)
{
    // The caller reads from the returned copy and owns it.
    return FilteredCopy(Datasets().partTable, condition);
}

// The drawing's "Court" parts; the first is its field.
std::unique_ptr<ClientDataSet> courtOf(int Drawingnr)
{
    // FieldPartNr, CourtOfDrawing and GetCourtColors read only the first row of this copy.
    return partsWhere(OfDrawing(Drawingnr) && Condition::Equal("Type", CourtType));
}

// Finds the part on the shared table (filter off) and leaves it current.
bool locatePart(int Drawingnr, int Partnr)
{
    ClientDataSet& parts = Datasets().partTable;
    // With the filter off, Locate searches every row; the row it finds stays current for Edit or
    // Delete.
    parts.setFiltered(false);
    return parts.Locate("Drawingnr;Partnr", {Drawingnr, Partnr});
}

int unzoom(int value)
{
    // Screen values are divided by the zoom factor and rounded for storage: with a zoom of 1.5, 90
    // is stored as 60.
    return Round(value / State().zoomFactor);
}

} // namespace

Condition OfDrawing(int Drawingnr)
{
    return Condition::Equal("Drawingnr", Drawingnr);
}

// The end type of a chain is its plain kind with a leading "p".
QString ChainKindOfType(const QString& Type)
{
    // An end type loses its leading "p" (for example "ppoly" becomes "poly" when that is an end
    // type); every other type is returned unchanged.
    return IsChainEndType(Type) ? Type.mid(1) : Type;
}

bool IsChainKind(const QString& Type)
{
    // A kind is a chain kind when "p" followed by the kind is an end type.
    return IsChainEndType("p" + Type);
}

PartFieldIndexes::PartFieldIndexes(ClientDataSet& rows)
    : Graphicnr(rows.FieldByName("Graphicnr").Index()), Type(rows.FieldByName("Type").Index()),
      x1(rows.FieldByName("x1").Index()), y1(rows.FieldByName("y1").Index()), x2(rows.FieldByName("x2").Index()),
      y2(rows.FieldByName("y2").Index()), thickness(rows.FieldByName("thickness").Index()),
      rotation(rows.FieldByName("rotation").Index()), arrow(rows.FieldByName("arrow").Index()),
      color(rows.FieldByName("color").Index()), color2(rows.FieldByName("color2").Index()),
      tagnr(rows.FieldByName("tagnr").Index()), level(rows.FieldByName("level").Index()),
      transparent(rows.FieldByName("transparent").Index()), tekst(rows.FieldByName("tekst").Index()),
      fontname(rows.FieldByName("fontname").Index()), extra3(rows.FieldByName("extra3").Index()),
      extra4(rows.FieldByName("extra4").Index())
{
}

PartFields PartFieldsOfRow(ClientDataSet& rows)
{
    // Looks the indexes up again on each call; a loop over many rows should build PartFieldIndexes
    // once and use the overload below.
    return PartFieldsOfRow(rows, PartFieldIndexes(rows));
}

PartFields PartFieldsOfRow(ClientDataSet& rows, const PartFieldIndexes& at)
{
    PartFields p;
    p.Graphicnr = rows.Fields(at.Graphicnr).AsInteger();
    p.Type = rows.Fields(at.Type).AsString();
    p.x1 = rows.Fields(at.x1).AsInteger();
    p.y1 = rows.Fields(at.y1).AsInteger();
    p.x2 = rows.Fields(at.x2).AsInteger();
    p.y2 = rows.Fields(at.y2).AsInteger();
    p.thickness = rows.Fields(at.thickness).AsInteger();
    p.rotation = rows.Fields(at.rotation).AsInteger();
    p.arrow = rows.Fields(at.arrow).AsInteger();
    p.color = rows.Fields(at.color).AsInteger();
    p.color2 = rows.Fields(at.color2).AsInteger();
    p.tagnr = rows.Fields(at.tagnr).AsInteger();
    p.level = rows.Fields(at.level).AsInteger();
    p.transparent = rows.Fields(at.transparent).AsInteger();
    p.tekst = rows.Fields(at.tekst).AsString();
    p.fontname = rows.Fields(at.fontname).AsString();
    p.extra3 = rows.Fields(at.extra3).AsString();
    p.extra4 = rows.Fields(at.extra4).AsString();
    return p;
}

void SetPartFieldsOfRow(ClientDataSet& rows, const PartFields& p)
{
    SetPartFieldsOfRow(rows, p, PartFieldIndexes(rows));
}

void SetPartFieldsOfRow(ClientDataSet& rows, const PartFields& p, const PartFieldIndexes& at)
{
    rows.Fields(at.Graphicnr).setAsInteger(p.Graphicnr);
    rows.Fields(at.Type).setAsString(p.Type);
    rows.Fields(at.x1).setAsInteger(p.x1);
    rows.Fields(at.y1).setAsInteger(p.y1);
    rows.Fields(at.x2).setAsInteger(p.x2);
    rows.Fields(at.y2).setAsInteger(p.y2);
    rows.Fields(at.thickness).setAsInteger(p.thickness);
    rows.Fields(at.rotation).setAsInteger(p.rotation);
    rows.Fields(at.arrow).setAsInteger(p.arrow);
    rows.Fields(at.color).setAsInteger(p.color);
    rows.Fields(at.color2).setAsInteger(p.color2);
    rows.Fields(at.tagnr).setAsInteger(p.tagnr);
    rows.Fields(at.level).setAsInteger(p.level);
    rows.Fields(at.transparent).setAsInteger(p.transparent);
    rows.Fields(at.tekst).setAsString(p.tekst);
    rows.Fields(at.fontname).setAsString(p.fontname);
    rows.Fields(at.extra3).setAsString(p.extra3);
    rows.Fields(at.extra4).setAsString(p.extra4);
}

int FieldPartNr(int Drawingnr)
{
    auto rows = courtOf(Drawingnr);
    // 0 when the drawing has no Court part.
    return rows->Eof() ? 0 : rows->FieldByName("Partnr").AsInteger();
}

int CourtOfDrawing(int Drawingnr)
{
    auto rows = courtOf(Drawingnr);
    return rows->Eof() ? 0 : rows->FieldByName("Graphicnr").AsInteger();
}

void GetCourtColors(int Drawingnr, Fieldtype& Colours)
{
    auto rows = courtOf(Drawingnr);
    // Field colour slot i is stored in the i-th column named here, in the Court row.
    static const char* const slotFields[FieldSlotCount] = {"thickness", "rotation", "arrow", "color"};
    for (int slot = 0; slot < FieldSlotCount; ++slot) {
        const int stored = rows->Eof() ? 0 : rows->FieldByName(slotFields[slot]).AsInteger();
        // A stored 0, or a drawing without a Court part, falls back to the default colour of that
        // slot from the program state.
        Colours[slot].Color = stored != 0 ? stored : State().colours.defaultField[slot].Color;
    }
}

int LinePartCount(int Drawingnr)
{
    // Counts the parts with Graphicnr 0 whose type is none of the five listed below.
    Condition segments = OfDrawing(Drawingnr) && Condition::Equal("Graphicnr", 0);
    for (const char* other : {"Court", "poly", "ppoly", "ellipse", "Text"})
        segments = segments && Condition::NotEqual("Type", QString::fromLatin1(other));
    return partsWhere(segments)->RecordCount();
}

int LastPartNr(int Drawingnr)
{
    auto rows = partsWhere(OfDrawing(Drawingnr));
    if (rows->Eof())
        return 0;
    // The last row of the copy is taken as the highest part number.
    rows->Last();
    return rows->FieldByName("Partnr").AsInteger();
}

bool ReadPart(int Drawingnr, int Partnr, PartFields& Part)
{
    auto rows = partsWhere(onePart(Drawingnr, Partnr));
    if (rows->Eof())
        return false;
    Part = PartFieldsOfRow(*rows);
    return true;
}

QString GetPartText(int Drawingnr, const QString& Type)
{
    auto rows = partsWhere(OfDrawing(Drawingnr) && Condition::Equal("Type", Type));
    // Only the first matching part's text is returned; empty when there is none.
    return rows->Eof() ? QString() : rows->FieldByName("tekst").AsString();
}

bool HasPluginCourt(int Drawingnr)
{
    // A drawing counts as having a plugin court when its Court part carries text.
    return !GetPartText(Drawingnr, CourtType).isEmpty();
}

int MaxTagNr()
{
    int highest = 0;
    // Scans every part of every drawing; the result is 0 for an empty table.
    auto rows = Datasets().partTable.CloneCursor();
    for (; !rows->Eof(); rows->Next())
        highest = std::max(highest, rows->FieldByName("tagnr").AsInteger());
    return highest;
}

bool TagNrInDrawing(int Sequence, int Tagnr)
{
    ClientDataSet& parts = Datasets().partTable;
    parts.setFiltered(false);
    // Searches the whole part table for this tag in the drawing that belongs to the sequence.
    return parts.Locate("Drawingnr;tagnr", {DrawingOfSequence(Sequence), Tagnr});
}

int NewTagNr(const QString& Type, int Graphicnr, int Sequence)
{
    // From the second sequence on, the tag of a part with the same type and graphic in the
    // previous sequence's drawing is reused if this drawing does not use it yet; for example, with
    // previous tags 3 and 5 and 3 already taken, the result is 5.
    if (Sequence > 1) {
        const int previous = DrawingOfSequence(Sequence - 1);
        auto rows = partsWhere(OfDrawing(previous) && Condition::Equal("Type", Type) &&
                               Condition::Equal("Graphicnr", Graphicnr));
        for (; !rows->Eof(); rows->Next()) {
            const int tag = rows->FieldByName("tagnr").AsInteger();
            if (!TagNrInDrawing(Sequence, tag))
                return tag;
        }
    }
    // Otherwise the result is one above the highest tag in the whole table.
    return MaxTagNr() + 1;
}

int AddPart(int Drawingnr, int Graphicnr, const QString& Type, int x1, int y1, int x2, int y2, int thickness,
             int rotation, int arrow, int color, int color2, int tagnr, int level, int transparent,
             const QString& tekst, const QString& fontname, const QString& extra3, const QString& extra4)
{
    // The new part number is one above the drawing's last one, so it is 1 in an empty drawing.
    const int partnr = LastPartNr(Drawingnr) + 1;
    ClientDataSet& parts = Datasets().partTable;
    parts.setFiltered(false);
    // If a row with this number and graphic already exists, nothing is inserted and its number is
    // returned.
    if (parts.Locate("Drawingnr;Partnr;Graphicnr", {Drawingnr, partnr, Graphicnr}))
        return partnr;
    parts.Insert();
    parts.FieldByName("Drawingnr").setAsInteger(Drawingnr);
    parts.FieldByName("Partnr").setAsInteger(partnr);
    // All four coordinates are given at the current zoom and are stored divided by it.
    SetPartFieldsOfRow(parts, {Graphicnr, Type, unzoom(x1), unzoom(y1), unzoom(x2), unzoom(y2), thickness, rotation,
                               arrow, color, color2, tagnr, level, transparent, tekst, fontname, extra3, extra4});
    // New parts start unselected.
    parts.FieldByName("Selected").setAsInteger(PartSelection::None);
    parts.Post();
    return partnr;
}

void UpdatePart(int Drawingnr, int Partnr, int Graphicnr, const QString& Type, int x1, int y1, int x2, int y2,
                int thickness, int rotation, int arrow, int color, int color2, int tagnr, int level,
                int transparent, const QString& tekst, const QString& fontname, const QString& extra3,
                const QString& extra4)
{
    // An unknown part leaves the table unchanged.
    if (!locatePart(Drawingnr, Partnr))
        return;
    // A symbol's x2 and y2 hold its size, which the zoom does not change.
    const bool sized = IsSymbolType(Type) || IsBallType(Type);
    ClientDataSet& parts = Datasets().partTable;
    parts.Edit();
    SetPartFieldsOfRow(parts, {Graphicnr, Type, unzoom(x1), unzoom(y1), sized ? x2 : unzoom(x2),
                               sized ? y2 : unzoom(y2), thickness, rotation, arrow, color, color2, tagnr, level,
                               transparent, tekst, fontname, extra3, extra4});
    parts.Post();
}

void UpdatePart(int Drawingnr, int Partnr, const PartFields& p)
{
    // The fields go through the same unzoom as screen values, so p must hold coordinates at the
    // current zoom.
    UpdatePart(Drawingnr, Partnr, p.Graphicnr, p.Type, p.x1, p.y1, p.x2, p.y2, p.thickness, p.rotation, p.arrow,
               p.color, p.color2, p.tagnr, p.level, p.transparent, p.tekst, p.fontname, p.extra3, p.extra4);
}

void SetCourtGraphic(int Drawingnr, int Graphicnr)
{
    ClientDataSet& parts = Datasets().partTable;
    parts.setFiltered(false);
    // Only the first Court row Locate finds is changed; a drawing without one is left unchanged.
    if (!parts.Locate("Drawingnr;Type", {Drawingnr, CourtType}))
        return;
    parts.Edit();
    parts.FieldByName("Graphicnr").setAsInteger(Graphicnr);
    parts.Post();
}

void DeletePart(int Drawingnr, int Partnr)
{
    if (locatePart(Drawingnr, Partnr))
        Datasets().partTable.Delete();
}

void DeleteDrawingObject(int Drawingnr, int Partnr, const QString& Type)
{
    // The part itself goes first; for chain kinds, the run of parts of the plain kind directly
    // before it is removed too.
    DeletePart(Drawingnr, Partnr);
    const QString kind = ChainKindOfType(Type);
    if (!IsChainKind(kind))
        return;
    // Walks down from Partnr - 1 and stops at the first missing number or other type: with parts 4
    // and 5 "poly" and 6 "ppoly", deleting 6 also removes 5 and 4, provided "ppoly" is an end
    // type.
    for (int n = Partnr - 1;; --n) {
        auto row = partsWhere(onePart(Drawingnr, n));
        if (row->Eof() || row->FieldByName("Type").AsString() != kind)
            return;
        DeletePart(Drawingnr, n);
    }
}

void DeleteDrawingParts(int Drawingnr)
{
    ClientDataSet& parts = Datasets().partTable;
    parts.setFiltered(false);
    // Locate runs again after each Delete until no row of the drawing is left.
    while (parts.Locate("Drawingnr", {Drawingnr}))
        parts.Delete();
}

void ClearSwfObjects()
{
    EmptyTable(Datasets().swfObjectTable);
}

int LastSwfObjectNr()
{
    auto rows = Datasets().swfObjectTable.CloneCursor();
    // 0 when there are no objects; otherwise the last row's object number.
    if (rows->Eof())
        return 0;
    rows->Last();
    return rows->FieldByName("Objectnr").AsInteger();
}

void AddSwfObject(int Objectnr, const QString& Objectname, const QString& Objecttype, int Sequence, int Graphicnr,
                  const QString& Type, int x1, int y1, int x2, int y2, int Owidth, int Oheight, int x_off,
                  int y_off)
{
    ClientDataSet& objects = Datasets().swfObjectTable;
    objects.setFiltered(false);
    // An object with the same number, name and sequence is not added a second time.
    if (objects.Locate("Objectnr;Objectname;Sequence", {Objectnr, Objectname, Sequence}))
        return;
    objects.Insert();
    objects.FieldByName("Objectnr").setAsInteger(Objectnr);
    objects.FieldByName("Objectname").setAsString(Objectname);
    objects.FieldByName("Objecttype").setAsString(Objecttype);
    objects.FieldByName("Sequence").setAsInteger(Sequence);
    objects.FieldByName("Graphicnr").setAsInteger(Graphicnr);
    objects.FieldByName("Type").setAsString(Type);
    objects.FieldByName("x1").setAsInteger(x1);
    objects.FieldByName("y1").setAsInteger(y1);
    objects.FieldByName("x2").setAsInteger(x2);
    objects.FieldByName("y2").setAsInteger(y2);
    objects.FieldByName("Owidth").setAsInteger(Owidth);
    objects.FieldByName("Oheight").setAsInteger(Oheight);
    objects.FieldByName("x_off").setAsInteger(x_off);
    objects.FieldByName("y_off").setAsInteger(y_off);
    objects.Post();
}
