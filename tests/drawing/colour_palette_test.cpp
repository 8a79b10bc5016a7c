/*
 * Tests the palette and slot helpers of the colour dialogs. The list an empty play yields is
 * turned into a palette picture and read back two ways: pixel by pixel, and through the click rule
 * that maps a point to a colour. Custom colours are cut to sixteen before they reach the colour
 * dialog. A preview pixel or a label picks a field slot. The palette and dialog tests run on
 * ColourDialogFixture, which routes ExecuteColorDialog to a scripted answer; the two
 * FieldSlotChoice tests need no fixture.
 */
#include "drawing/colour_dialog_fixture.h"
#include "drawing/colour_palette.h"
#include "drawing/field_slot_choice.h"
#include "platform/canvas.h"

namespace {

using ColourPaletteTest = ColourDialogFixture;

// The mode-2 list of an empty play with the first-run settings.
const QStringList DefaultList{"3247792", "4426515", "13697016", "8448672"};

}  // namespace

TEST_F(ColourPaletteTest, CellsFramesAndGapsLieWhereTheClickRuleLooksForThem)
{
    // The pixel and click cases below rest on these four colours; each list entry is the decimal
    // form of a cell's pixel, e.g. 3247792 is 0x318EB0.
    EXPECT_EQ(DialogColourList({}), DefaultList);
    // The canvas starts at 1 by 1, and the assert below shows that drawing the palette sets its
    // width to PaletteSize.
    Canvas palette(1, 1);
    DrawColourPalette(palette, DefaultList);
    ASSERT_EQ(palette.width(), PaletteSize);
    struct Case { int x, y; BgrColor pixel; };
    // Cell centres lie 27 pixels apart (13, 40, 67, 94, 121). The fifth cell, past the four
    // entries, and the far cell at 148,148 are black. Pixels 2 to 22 are cell colour, column 0 is
    // the grey frame, 23 and 24 the light frame edge, and 25 is the gap in the button face colour.
    for (const Case& c : {Case{13, 13, 0x318EB0}, Case{40, 13, 0x438B13}, Case{67, 13, 0xD0FFF8}, Case{94, 13, 0x80EAA0},
                          Case{121, 13, ColorBlack}, Case{0, 5, 0x808080}, Case{24, 5, 0xF0FBFF}, Case{2, 2, 0x318EB0},
                          Case{22, 22, 0x318EB0}, Case{23, 10, 0xF0FBFF}, Case{25, 10, ButtonFaceColor()},
                          Case{148, 148, ColorBlack}})
        EXPECT_EQ(palette.pixel(c.x, c.y), c.pixel) << c.x << "," << c.y;
}

TEST_F(ColourPaletteTest, AClickOnAFrameLinePicksNothingAndAClickInACellPicksItsListColour)
{
    struct Case { int x, y; std::optional<BgrColor> picked; };
    // Only points inside a cell pick: x 27 and 50, x 1 and y 26 fall on a frame or gap. The second
    // row at y 40 picks black, and 159,159 picks nothing.
    for (const Case& c : {Case{13, 13, 0x318EB0}, Case{27, 13, std::nullopt}, Case{50, 13, std::nullopt},
                          Case{1, 10, std::nullopt}, Case{13, 26, std::nullopt}, Case{40, 13, 0x438B13},
                          Case{121, 13, ColorBlack}, Case{13, 40, ColorBlack}, Case{159, 159, std::nullopt}})
        EXPECT_EQ(PaletteColourAt(DefaultList, c.x, c.y), c.picked) << c.x << "," << c.y;
}

TEST_F(ColourPaletteTest, TheColourDialogOffersOnlyTheFirstSixteenColours)
{
    QStringList twenty;
    for (int i = 1; i <= 20; ++i)
        twenty << QString::number(i * 1000);
    // The first sixteen are kept in order, so the last is 16000, not 20000.
    const QList<BgrColor> offered = CustomColours(twenty);
    ASSERT_EQ(offered.size(), 16);
    EXPECT_EQ(offered.front(), 1000);
    EXPECT_EQ(offered.back(), 16000);

    // The scripted hook returns dialogAnswer and records the start colour and custom list it was
    // given; a set answer makes ExecuteColorDialog return true and write the answer into colour.
    dialogAnswer = 0x123456;
    BgrColor colour = 0x010203;
    EXPECT_TRUE(ExecuteColorDialog(nullptr, colour, QList<BgrColor>(20, 7)));
    EXPECT_EQ(colour, 0x123456);
    EXPECT_EQ(dialogStart, 0x010203);
    EXPECT_EQ(dialogCustom.size(), 16);
    // With no answer the dialog counts as cancelled: false is returned and colour keeps its
    // previous value.
    dialogAnswer.reset();
    EXPECT_FALSE(ExecuteColorDialog(nullptr, colour, {}));
    EXPECT_EQ(colour, 0x123456);
}

TEST_F(ColourPaletteTest, SwatchHasAGreyEdgeAndTheColourInside)
{
    Canvas swatch(SwatchWidth, SwatchHeight);
    // The swatch has a grey edge at x 0 and y 1, the frame colour given as the last argument at x
    // 2 and at width - 3, and the fill colour within.
    DrawColourSwatch(swatch, 0x0000FF, ColorBlack);
    EXPECT_EQ(swatch.pixel(0, 10), 0x808080);
    EXPECT_EQ(swatch.pixel(10, 1), 0x808080);
    EXPECT_EQ(swatch.pixel(2, 10), ColorBlack);
    EXPECT_EQ(swatch.pixel(10, 10), 0x0000FF);
    EXPECT_EQ(swatch.pixel(SwatchWidth - 3, 10), ColorBlack);
}

TEST(FieldSlotChoice, APreviewPixelSelectsItsSlotOrTheNearestOne)
{
    // Slots 0 and 1 have their own colours, while slots 2 and 3 share 0xD0FFF8.
    const Fieldtype field{Colors{true, 0x438B13, ""}, Colors{true, 0x318EB0, ""}, Colors{true, 0xD0FFF8, ""},
                          Colors{true, 0xD0FFF8, ""}};
    struct Case { BgrColor pixel; QString label; };
    // An exact or near colour gives its slot's label: 0x318EB1 is one off slot 1, and 0x448C14 is
    // closest to slot 0. The shared colour gives slot 3's label " ", and white or black, near no
    // slot, give the fallback text.
    for (const Case& c : {Case{0x438B13, " Out field"}, Case{0x318EB1, " Inner field"}, Case{0x448C14, " Out field"},
                          Case{0xD0FFF8, " "}, Case{ColorWhite, "before"}, Case{ColorBlack, "before"}})
        EXPECT_EQ(SlotLabelForPixel(c.pixel, field, "before"), c.label) << std::hex << c.pixel;

    // Once a slot is white, white selects that slot instead of the fallback.
    Fieldtype white = field;
    white[1].Color = ColorWhite;
    EXPECT_EQ(SlotLabelForPixel(ColorWhite, white, "before"), " Inner field");
}

TEST(FieldSlotChoice, ASlotTakesOnlyAColourNoOtherSlotHas)
{
    Fieldtype field{Colors{true, 1, ""}, Colors{true, 2, ""}, Colors{true, 3, ""}, Colors{true, 4, ""}};
    // Colour 2 already belongs to slot 1, so the change is refused and slot 0 keeps 1.
    EXPECT_FALSE(SetLabelledSlotColour(field, " Out field", 2));
    EXPECT_EQ(field[0].Color, 1);
    EXPECT_TRUE(SetLabelledSlotColour(field, " Inner field", 9));
    EXPECT_EQ(field[1].Color, 9);
    // The label " " sets slots 2 and 3 together.
    EXPECT_TRUE(SetLabelledSlotColour(field, " ", 7));
    EXPECT_EQ(field[2].Color, 7);
    EXPECT_EQ(field[3].Color, 7);
}
