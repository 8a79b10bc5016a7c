/*
 * Keeps each side's symbol choice in the program's colour records, whose Text holds the choice
 * code. Show reloads and backs up those records, Choose and Default change them, Reset restores
 * the backup and Ok writes them to the settings. DrawSymbolChoice renders a choice through
 * pictureOf, which picks a renderer, a sample player number and a position for each code.
 * RepositionSymbolPalette moves a palette to the matching part type.
 */
#include "editor/player_symbols_rules.h"

#include "data/program_state.h"
#include "data/settings_store.h"
#include "drawing/colour_records.h"
#include "drawing/player_symbols.h"
#include "platform/canvas.h"
#include "platform/dataset.h"
#include "platform/dataset_condition.h"

#include <functional>

// Codes 0, 1 and 2 occur on both sides. Codes 3, 5 and 7 belong only to the offense, and 4, 6 and
// 8 only to the defense.
const std::array<SymbolChoice, SymbolChoiceCount> OffenseSymbolChoices{{
    {"0", "Circle"}, {"1", "Otriangl"}, {"2", "Ocross"}, {"3", "Ochair"}, {"5", "Osquare"}, {"7", "Opop"}}};
const std::array<SymbolChoice, SymbolChoiceCount> DefenseSymbolChoices{{
    {"0", "Dcircle"}, {"1", "Triangle"}, {"2", "Ncross"}, {"4", "Dchair"}, {"6", "Dsquare"}, {"8", "Dpop"}}};

namespace {

constexpr BgrColor FrameGrey = 0x808080;
constexpr int FrameWidth = 2;

using SymbolRenderer = std::function<void(Canvas&, int x, int y, int graphicnr, int color)>;

// How each choice is drawn in its box: the renderer, the sample player number and where.
struct ChoicePicture {
    SymbolRenderer draw;
    int number;
    int x;
    int y;
};

// Each renderer family takes a different parameter list, so upright, cross and turned wrap them
// all into one signature, passing fixed arguments such as 100, -1, an empty text and 1.0. Codes of
// both sides share branches ("3" or "4"), and any other code, "0" included, gets the circle.
// Example: defense code "8" draws the defense pop with number 23 at (7, 4).
ChoicePicture pictureOf(PlayerSide side, const QString& code)
{
    const bool offense = side == PlayerSide::Offense;
    const auto upright = [](auto renderer) {
        return [renderer](Canvas& c, int x, int y, int n, int colour) { renderer(c, x, y, 100, n, colour, -1, 0, "", 1.0, false); };
    };
    const auto cross = [](auto renderer) {
        return [renderer](Canvas& c, int x, int y, int n, int colour) { renderer(c, x, y, 100, n, colour, -1, "", 1.0, false); };
    };
    const auto turned = [](auto renderer) {
        return [renderer](Canvas& c, int x, int y, int n, int colour) { renderer(c, x, y, 100, 0, n, colour, -1, "", 1.0, false); };
    };
    if (code == u"1")
        return {upright(offense ? DrawOffenseTriangle : DrawDefenseTriangle), 2, 9, 6};
    if (code == u"2")
        return {cross(offense ? DrawOffenseCross : DrawDefenseCross), 3, 9, 7};
    if (code == u"3" || code == u"4")
        return {turned(offense ? DrawOffenseChair : DrawDefenseChair), 4, 8, 7};
    if (code == u"5" || code == u"6")
        return {upright(offense ? DrawOffenseSquare : DrawDefenseSquare), 5, 9, 6};
    if (code == u"7" || code == u"8")
        return {turned(offense ? DrawOffensePop : DrawDefensePop), 23, 7, 4};
    return {upright(offense ? DrawOffenseCircle : DrawDefenseCircle), 1, 9, 7};
}

}  // namespace

const std::array<SymbolChoice, SymbolChoiceCount>& SymbolChoicesOf(PlayerSide Side)
{
    return Side == PlayerSide::Offense ? OffenseSymbolChoices : DefenseSymbolChoices;
}

// Example: offense code "5" gives "Osquare"; defense code "3", which belongs only to the offense,
// gives "Triangle".
QString PaletteTypeOfCode(PlayerSide Side, const QString& Code)
{
    for (const SymbolChoice& choice : SymbolChoicesOf(Side)) {
        if (choice.code == Code)
            return choice.type;
    }
    return Side == PlayerSide::Offense ? "Circle" : "Triangle";
}

void PlayerSymbolsRules::Show()
{
    // The guard keeps the black-and-white mode across LoadDefaultColors. The backup is taken after
    // the reload, so Reset returns to the values just loaded from the settings.
    const KeptBlackAndWhite kept(State().colours);
    LoadDefaultColors();
    State().colours.backUpSides();
}

Colors& PlayerSymbolsRules::SideRecord(PlayerSide Side) const
{
    return Side == PlayerSide::Offense ? State().colours.offense : State().colours.defense;
}

// Only Text and Filled change, so each side's Color keeps its current value.
void PlayerSymbolsRules::Default()
{
    State().colours.offense.Text = DefaultOffense.Text;
    State().colours.defense.Text = DefaultDefense.Text;
    State().colours.offense.Filled = true;
    State().colours.defense.Filled = true;
}

void PlayerSymbolsRules::Reset()
{
    State().colours.restoreSides();
}

// Writes each side's code, filled flag and colour. The records already hold the choice, so the
// program state needs no further update.
void PlayerSymbolsRules::Ok() const
{
    WriteParam(OffenseKey, State().colours.offense.Text, State().colours.offense.Filled, State().colours.offense.Color);
    WriteParam(DefenseKey, State().colours.defense.Text, State().colours.defense.Filled, State().colours.defense.Color);
}

void DrawSymbolChoice(Canvas& Image, PlayerSide Side, const QString& Code, bool Ticked)
{
    // The frame is two pixels wide from (1, 1), with a clear brush so the background stays
    // visible. The pen goes back to one pixel before the symbol is drawn.
    Image.setSize(SymbolPreviewWidth, SymbolPreviewHeight, State().colours.blackAndWhite ? ColorWhite : State().colours.defaultField[1].Color);
    Image.pen = CanvasPen{Ticked ? ColorBlack : FrameGrey, FrameWidth};
    Image.brush.style = BrushStyle::Clear;
    Image.rectangle(1, 1, SymbolPreviewWidth, SymbolPreviewHeight);
    Image.pen.width = 1;
    const ChoicePicture picture = pictureOf(Side, Code);
    const Colors& side = Side == PlayerSide::Offense ? State().colours.offense : State().colours.defense;
    picture.draw(Image, picture.x, picture.y, picture.number, side.Color);
}

void RepositionSymbolPalette(ClientDataSet& Palette, const QString& Type)
{
    // Graphicnr is read from the current row before the filter is set, since filtering moves the
    // cursor. An empty palette counts as number 1.
    const int number = Palette.IsEmpty() ? 1 : Palette.FieldByName("Graphicnr").AsInteger();
    Palette.setFilter(Condition::Equal("Type", Type));
    Palette.setFiltered(true);
    Palette.First();
    // Example: number 4 moves three rows on from the first. If the type has only two rows, the
    // loop reaches Eof and Last puts the cursor on the final row.
    for (int i = 1; i < number && !Palette.Eof(); ++i)
        Palette.Next();
    if (Palette.Eof() && !Palette.IsEmpty())
        Palette.Last();
}
