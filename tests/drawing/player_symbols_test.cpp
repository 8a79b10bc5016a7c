/*
 * Tests the player and other symbols: the choice of label from a number or a short own text, and
 * how labels, side colours, black and white, ghosts, rotation, transparency and scale change the
 * drawn pixels. Every symbol is drawn through DrawnSymbol onto a canvas of the play picture's size
 * filled with a chosen background, then checked with the pixel helpers of picture_checks.h. The
 * last test checks the colour lookup by symbol name.
 */
#include "data/program_state.h"
#include "drawing/colour_records.h"
#include "drawing/player_symbols.h"
#include "drawing/symbol_support.h"
#include "picture_checks.h"

namespace {

Canvas DrawnSymbol(const PartRow& row, double scale = 1, bool ghost = false, BgrColor background = ColorWhite)
{
    // The canvas has the play picture's size at the given scale, filled with the background, so
    // unpainted pixels keep that colour.
    Canvas picture(Round(PlayWidth * scale), Round(PlayHeight * scale), background);
    Draw(picture, row, scale, ghost);
    return picture;
}

// A symbol placed at (100,100) has its centre pixel at (110,110) and fits inside this 21 by 21
// square.
const QRect SymbolBox(100, 100, 21, 21);

}  // namespace

using PlayerSymbols = DrawingTest;

TEST_F(PlayerSymbols, LabelsComeFromTheNumberOrAShortOwnText)
{
    // Each case gives number, own text, expected label and whether it counts as custom; with
    // number 6, "SS" equals the number's own label and is not custom, "ABC" is, and "ABCDE" is too
    // long, so the number's "SS" is used.
    const struct { int number; const char* tekst; const char* text; bool custom; } cases[] = {
        {6, "SS", "SS", false},   {6, "ABC", "ABC", true}, {6, "ABCDE", "SS", false}, {6, "##", "", false},
        {13, "", "", false},      {23, "", "10", false},   {1, "", "P", false},       {24, "", "", false},
        {0, "Q", "Q", true},      {13, "##", "", false},
    };
    for (const auto& c : cases) {
        const SymbolLabel label = ChooseSymbolLabel(c.number, c.tekst);
        EXPECT_EQ(label.text, c.text) << c.number << " " << c.tekst;
        EXPECT_EQ(label.custom, c.custom) << c.number << " " << c.tekst;
    }
    EXPECT_EQ(PositionLabel(12), "R");
    EXPECT_EQ(PositionLabel(14), "1");
}

TEST_F(PlayerSymbols, LabelIsDrawnInTheOutlineColourInsideTheSymbol)
{
    for (const char* type : {"Circle", "Dcircle", "Osquare", "Otriangl", "Triangle", "Ocross"}) {
        // Number 6 has a label, 13 has none; fill 0 and outline colour Red.
        const Canvas labelled = DrawnSymbol(PartRow(type, 100, 100, 0, 100, 0, 0, 0, 6, 0, Red));
        const Canvas bare = DrawnSymbol(PartRow(type, 100, 100, 0, 100, 0, 0, 0, 13, 0, Red));
        const QRect inner(104, 104, 14, 14);
        EXPECT_GT(CountColor(labelled, Red, inner), CountColor(bare, Red, inner)) << type;
        // The cross is stroked in its own colour (0, black); the others are outlined in color2.
        const QSet<BgrColor> expected{ColorWhite, Red, 0xD0FFF8, 0x80EAA0, QString(type) == "Ocross" ? ColorBlack : Red};
        EXPECT_TRUE((ColorsIn(labelled) - expected).isEmpty()) << type;
    }
    // A custom text is fitted inside the circle.
    const Canvas custom = DrawnSymbol(PartRow("Circle", 100, 100, 0, 100, 0, 0, 0, 6, 0, Red, 0, "WWW"));
    EXPECT_TRUE(SymbolBox.contains(PaintedBox(custom)));
}

TEST_F(PlayerSymbols, TransparentDrawsTheLabelOnlyButNotOnACross)
{
    // transparent set: only the label is painted, inside a 15 by 15 square.
    const Canvas label = DrawnSymbol(PartRow("Circle", 100, 100, 0, 100, 0, 0, 0, 1, 0, 0, 1));
    EXPECT_TRUE(QRect(103, 103, 15, 15).contains(PaintedBox(label)));
    EXPECT_GT(CountPainted(label), 0);
    const Canvas cross = DrawnSymbol(PartRow("Ocross", 100, 100, 0, 100, 0, 0, 0, 13, 0, 0, 1));
    // The cross ignores the transparent flag and is drawn in full.
    EXPECT_EQ(cross.image(), DrawnSymbol(PartRow("Ocross", 100, 100, 0, 100, 0, 0, 0, 13)).image());
}

TEST_F(PlayerSymbols, SideColoursFillAndBlackAndWhiteTurnsThemWhite)
{
    const PartRow circle("Circle", 100, 100, 0, 100, 0, 0, 0, 13);
    EXPECT_EQ(DrawnSymbol(circle).pixel(110, 110), State().colours.offense.Color);
    EXPECT_EQ(DrawnSymbol(PartRow("Dsquare", 100, 100, 0, 100, 0, 0, 0, 13)).pixel(110, 110), State().colours.defense.Color);
    // An own colour overrides the side colour.
    EXPECT_EQ(DrawnSymbol(PartRow("Circle", 100, 100, 0, 100, 0, 0, 0, 13, Blue)).pixel(110, 110), Blue);

    State().colours.offense.Filled = false;
    // An unfilled side colour lets the background show through the symbol.
    EXPECT_EQ(DrawnSymbol(circle, 1, false, Green).pixel(110, 110), Green);
    State().colours.offense.Filled = true;

    State().colours.blackAndWhite = true;
    // In black and white the own colours are ignored: the fill is white and only white and black
    // appear in the box.
    const Canvas bw = DrawnSymbol(PartRow("Circle", 100, 100, 0, 100, 0, 0, 0, 1, Blue, Red), 1, false, Green);
    EXPECT_EQ(bw.pixel(110, 104), ColorWhite);
    EXPECT_EQ(ColorsIn(bw, SymbolBox) - QSet<BgrColor>{Green}, (QSet<BgrColor>{ColorWhite, ColorBlack}));
}

TEST_F(PlayerSymbols, GhostsAreGreyStrokesWithoutFill)
{
    for (const char* type : {"Circle", "Otriangl", "Osquare", "Ocross", "Ochair", "Dpop", "Ball", "Ballf", "Pylon", "Coach", "Cross"}) {
        // Arrow 2, number 1, own colours red and blue on green: a ghost still shows only grey.
        const Canvas ghost = DrawnSymbol(PartRow(type, 100, 100, 0, 100, 0, 0, 2, 1, Red, Blue), 1, true, Green);
        const QSet<BgrColor> grey{Grey};
        EXPECT_EQ(ColorsIn(ghost) - QSet<BgrColor>{Green}, grey) << type;
    }
}

TEST_F(PlayerSymbols, ChairTurnsWithItsSeatAndLabel)
{
    const Canvas up = DrawnSymbol(PartRow("Ochair", 100, 100, 0, 100, 0, 0, 0, 13));
    const Canvas right = DrawnSymbol(PartRow("Ochair", 100, 100, 0, 100, 0, 90, 0, 13));
    // The seat's chamfered end is 13 pixels from the centre pixel (110, 110): up, then right.
    EXPECT_EQ(up.pixel(110, 97), ColorBlack);
    EXPECT_EQ(right.pixel(123, 110), ColorBlack);
    EXPECT_EQ(right.pixel(97, 110), ColorWhite);
    const QRect upBox = PaintedBox(up), rightBox = PaintedBox(right);
    // Turning by 90 degrees swaps the width and height of the painted box.
    EXPECT_EQ(upBox.width(), rightBox.height());
    EXPECT_EQ(upBox.height(), rightBox.width());
    // The label is turned with the chair.
    const Canvas labelUp = DrawnSymbol(PartRow("Dchair", 100, 100, 0, 100, 0, 0, 0, 14, 0, Red));
    const Canvas labelDown = DrawnSymbol(PartRow("Dchair", 100, 100, 0, 100, 0, 180, 0, 14, 0, Red));
    EXPECT_GT(CountColor(labelUp, Red), 0);
    EXPECT_EQ(CountColor(labelUp, Red), CountColor(labelDown, Red));
    EXPECT_NE(PaintedBox(labelUp), QRect());
}

TEST_F(PlayerSymbols, WhitePopAndBaseOnWhiteComeOutBlack)
{
    // A white pop on a white background is drawn in black so it stays visible.
    const Canvas pop = DrawnSymbol(PartRow("Opop", 100, 100, 0, 100, 0, 0, 0, 13, ColorWhite));
    EXPECT_GT(CountColor(pop, ColorBlack), 20);
    const Canvas onGreen = DrawnSymbol(PartRow("Opop", 100, 100, 0, 100, 0, 0, 0, 13, ColorWhite), 1, false, Green);
    // On green the white pop shows as white and nothing is black.
    EXPECT_GT(CountColor(onGreen, ColorWhite), 20);
    EXPECT_EQ(CountColor(onGreen, ColorBlack), 0);
}

TEST_F(PlayerSymbols, BothCrossesLookTheSame)
{
    for (int number : {1, 13}) {
        // Ncross with the same fields draws the same image as Ocross, with a label (1) and without
        // (13).
        const PartRow offense("Ocross", 100, 100, 0, 100, 0, 0, 0, number, Red, Blue);
        PartRow defense = offense;
        defense.type = "Ncross";
        EXPECT_EQ(DrawnSymbol(offense).image(), DrawnSymbol(defense).image()) << number;
    }
    // Without a label the cross is the full X; with one it is smaller and the label beside it.
    EXPECT_EQ(PaintedBox(DrawnSymbol(PartRow("Ocross", 100, 100, 0, 100, 0, 0, 0, 13))), QRect(QPoint(102, 102), QPoint(118, 117)));
}

TEST_F(PlayerSymbols, LabelFittingEndsAtSmallScales)
{
    for (double scale : {0.5, 0.3, 0.2}) {
        for (const char* type : {"Circle", "Osquare", "Otriangl"}) {
            // Half-size symbols with the three-letter text still paint something at each scale.
            const Canvas picture = DrawnSymbol(PartRow(type, 100, 100, 0, 50, 0, 0, 0, 6, 0, 0, 0, "WWW"), scale);
            EXPECT_GT(CountPainted(picture), 0) << type << " at " << scale;
        }
    }
}

TEST_F(PlayerSymbols, SymbolColourOfTheDefaultButtonByExactName)
{
    State().colours.offense.Color = Red;
    State().colours.defense.Color = Blue;
    EXPECT_EQ(SymbolColor("Circle"), Red);
    EXPECT_EQ(SymbolColor("Opop"), Red);
    EXPECT_EQ(SymbolColor("Triangf"), Blue);
    // The lookup is by exact name: lower case or a name it does not know gives 0.
    EXPECT_EQ(SymbolColor("circle"), 0);
    EXPECT_EQ(SymbolColor("Ocross"), 0);
    // For number 3 on a Circle the given colour comes back unchanged.
    EXPECT_EQ(AdjustSymbolColor(3, "Circle", Green), Green);
}
