// Colour lists of the loaded play and its drawings.
#include "data/drawing_colors.h"

#include "data/colour_slots.h"
#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/point_lists.h"
#include "data/program_state.h"
#include "data/table_access.h"
#include "platform/rounding.h"

#include <algorithm>

namespace {

// Only this many entries are searched for a repeat.
constexpr int RepeatWindow = 256;
// Colours every drawing offers besides its own: black, white, light grey.
constexpr int BaseColors[] = {0, 16777215, 13421772};
// The default colours of new elements, offered among the custom colours.
constexpr int ElementDefaults[] = {3247792, 4426515, 13697016, 13697016, 8448672, 13697016};
constexpr int LightYellow = 13697016;
constexpr int ZoneGrey = 8421504;
constexpr int DefaultTint = 7105644;
constexpr int FinalEntry = 32767;
// The field slots in the order the lists take them.
constexpr int SlotOrder[] = {1, 0, 3, 2};
constexpr int TintSlotOrder[] = {1, 3, 0, 2};

// The standard palette of the colour dialog: the first eight, medium grey (repeat-tested),
// seven more, sky blue (repeat-tested), white.
constexpr int PaletteHead[] = {0, 128, 32768, 32896, 8388608, 8388736, 8421376, 8421504};
constexpr int MediumGrey = 10789024;
constexpr int PaletteMiddle[] = {12632256, 255, 65280, 65535, 16711680, 16711935, 16776960};
constexpr int SkyBlue = 15780518;
constexpr int White = 16777215;
constexpr int MoneyGreen = 12639424;
constexpr int Cream = 15793151;

bool isZoneType(const QString& type)
{
    return type == u"ellipse" || type == u"poly" || type == u"ppoly";
}

void addFieldSlots(QStringList& List, const Fieldtype& field)
{
    for (int slot : SlotOrder)
        AddColorToList(List, field[slot].Color);
}

// The colours of the parts that paint in their own colours (not the zones).
void addPartColors(QStringList& List, const Condition& which)
{
    for (auto rows = FilteredCopy(Datasets().partTable, which); !rows->Eof(); rows->Next()) {
        const QString type = rows->FieldByName("Type").AsString();
        const int color = rows->FieldByName("color").AsInteger();
        if (color == 0 || isZoneType(type))
            continue;
        AddColorToList(List, color);
        AddColorToList(List, rows->FieldByName("color2").AsInteger());
    }
}

void addSideColors(QStringList& List)
{
    AddColorToList(List, State().colours.offense.Color);
    AddColorToList(List, State().colours.defense.Color);
}

// A channel of the field colour F tinted by factor f, then cut by (1 - mask) to its low byte.
int tintedChannel(int channel, double factor, int mask)
{
    const int tinted = std::min(Round(channel * factor), 255);
    return (tinted * (1 - mask)) & 0xFF;
}

// The colours a zone or text box gives the field under it.
void addZoneTints(QStringList& List, const PartFields& p, const Fieldtype& field)
{
    if (p.color > 0)
        AddColorToList(List, p.color);
    if (p.color2 > 0)
        AddColorToList(List, p.color2);
    bool valid = false;
    const int fill = p.extra4.toInt(&valid);
    AddColorToList(List, valid ? fill : ZoneGrey);

    const int tint = p.color != 0 ? p.color : DefaultTint;
    const double fR = (RedOf(tint) - 128) / 100.0 + 1;
    const double fG = (GreenOf(tint) - 128) / 100.0 + 1;
    const double fB = (BlueOf(tint) - 128) / 100.0 + 1;
    for (int slot : TintSlotOrder) {
        const BgrColor f = field[slot].Color;
        const int r = tintedChannel(RedOf(f), fR, p.thickness);
        const int g = tintedChannel(GreenOf(f), fG, p.rotation);
        const int b = tintedChannel(BlueOf(f), fB, p.arrow);
        AddColorToList(List, r + 256 * g + 65536 * b);
    }
}

} // namespace

QStringList& AddColorToList(QStringList& List, int Colour)
{
    if (Colour < 0)
        return List;
    const QString text = QString::number(Colour);
    const qsizetype searched = std::min<qsizetype>(List.size(), RepeatWindow);
    for (qsizetype i = 0; i < searched; ++i)
        if (List[i] == text)
            return List;
    List.append(text);
    return List;
}

void FillCustomColorList(QStringList& List, int Mode)
{
    List.clear();
    if (Mode == 0) {
        for (int c : PaletteHead)
            List.append(QString::number(c));
        AddColorToList(List, MediumGrey);
        for (int c : PaletteMiddle)
            List.append(QString::number(c));
        AddColorToList(List, SkyBlue);
        List.append(QString::number(White));
    }
    for (int c : ElementDefaults)
        AddColorToList(List, c);
    addFieldSlots(List, State().colours.defaultField);
    addSideColors(List);
    for (int i = 0; i < 5; ++i)
        AddColorToList(List, LightYellow);
    if (Mode == 3)
        addFieldSlots(List, State().fieldColours.chosen);
    addPartColors(List, Condition::Custom([](const Record&) { return true; }));
    if (Mode == 0) {
        AddColorToList(List, MoneyGreen);
        AddColorToList(List, Cream);
    }
}

void AddDrawingColors(QStringList& List, int Drawingnr)
{
    for (int c : BaseColors)
        AddColorToList(List, c);
    Fieldtype field;
    GetCourtColors(Drawingnr, field);
    addFieldSlots(List, field);
    addSideColors(List);
    for (int i = 0; i < 5; ++i)
        AddColorToList(List, LightYellow);

    addPartColors(List, OfDrawing(Drawingnr));
    const Condition tinting = OfDrawing(Drawingnr) && (Condition::Equal("Type", "ellipse") || Condition::Equal("Type", "ppoly") ||
                                            Condition::Equal("Type", "Text"));
    for (auto rows = FilteredCopy(Datasets().partTable, tinting); !rows->Eof(); rows->Next())
        addZoneTints(List, PartFieldsOfRow(*rows), field);

    if (State().colours.blackAndWhite) {
        for (QString& entry : List) {
            bool valid = false;
            const int value = entry.toInt(&valid);
            if (valid)
                entry = QString::number(GrayColor(value));
        }
    }
    AddColorToList(List, FinalEntry);
}

void AddPlayColors(QStringList& List)
{
    const int last = MaxDrawingNr();
    for (int d = 1; d <= last; ++d)
        AddDrawingColors(List, d);
}

QStringList DrawingColorList(int Drawingnr)
{
    QStringList list;
    if (Drawingnr == WholePlayColors)
        AddPlayColors(list);
    else
        AddDrawingColors(list, Drawingnr);
    return list;
}

int DrawingColorCount(int Drawingnr)
{
    return int(DrawingColorList(Drawingnr).size());
}
