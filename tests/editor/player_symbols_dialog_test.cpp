/*
 * Tests the dialog that picks the offense and defense symbol shapes. The fixture fills the
 * graphics table with symbols 1 to 23 of four types. symbolPalette gives a filtered cursor sitting
 * on one of them, and SetSymbolPalettes hands such cursors to the form. Choices are read back from
 * the "Offense" and "Defense" settings, from the shared colour state, and from the cursors'
 * current rows after OK or Cancel.
 */
#include "data/play_datasets.h"
#include "data/program_state.h"
#include "drawing/colour_dialog_fixture.h"
#include "drawing/colour_widgets.h"
#include "editor/player_symbols_dialog.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Symbol pictures of player numbers 1 to 23 of each type, as the graphics library has them.
void fillGraphics()
{
    // Rows are appended and posted one at a time in Graphicnr order 1 to 23 for each type.
    for (const QString& t : {QString("Circle"), QString("Ochair"), QString("Triangle"), QString("Dpop")}) {
        for (int n = 1; n <= 23; ++n) {
            Datasets().graphicTable.Append();
            Datasets().graphicTable.FieldByName("Graphicnr").setAsInteger(n);
            Datasets().graphicTable.FieldByName("Type").setAsString(t);
            Datasets().graphicTable.Post();
        }
    }
}

// A palette of one type with its cursor on a player number.
std::unique_ptr<ClientDataSet> symbolPalette(const QString& type, int current)
{
    auto palette = Datasets().graphicTable.CloneCursor();
    palette->setFilter(Condition::Equal("Type", type));
    palette->setFiltered(true);
    // Next runs current−1 times from the first row, so over fillGraphics' rows the cursor rests on
    // Graphicnr current.
    for (int n = 1; n < current; ++n)
        palette->Next();
    return palette;
}

class PlayerSymbolsDialogTest : public DialogFixture<PlayerSymbolsDialog> {
protected:
    void SetUp() override
    {
        DialogFixture<PlayerSymbolsDialog>::SetUp();
        // Every test of this fixture gets the graphics rows, added after the base SetUp.
        fillGraphics();
    }
};

}  // namespace

TEST(PlayerSymbolsRules, PaletteTypeOfEachCodeWithFallbacks)
{
    // 9 is no offense code, so it falls back to Circle, and the empty defense code falls back to
    // Triangle.
    struct Case { PlayerSide side; QString code, type; };
    for (const Case& c : {Case{PlayerSide::Offense, "3", "Ochair"}, Case{PlayerSide::Offense, "9", "Circle"},
                          Case{PlayerSide::Offense, "4", "Circle"}, Case{PlayerSide::Defense, "8", "Dpop"},
                          Case{PlayerSide::Defense, "", "Triangle"}, Case{PlayerSide::Defense, "0", "Dcircle"}})
        EXPECT_EQ(PaletteTypeOfCode(c.side, c.code), c.type) << c.code.toStdString();
}

TEST_F(PlayerSymbolsDialogTest, OkStoresTheChosenShapesAndMovesThePalettesToTheSamePlayerNumber)
{
    auto offense = symbolPalette("Circle", 5);
    auto defense = symbolPalette("Triangle", 7);
    showForm([&](PlayerSymbolsDialog& f) { f.SetSymbolPalettes(offense.get(), defense.get()); });
    EXPECT_TRUE(form->offenseButtons[0]->isChecked());
    EXPECT_TRUE(form->defenseButtons[1]->isChecked());
    // Offense button 3 is the chair, code "3", and defense preview 5 stands for code "8", Dpop;
    // clicking a preview ticks its button.
    form->offenseButtons[3]->click();                                        // chair
    QTest::mouseClick(form->defensePreviews[5], Qt::LeftButton, {}, QPoint(10, 10));  // pop, by its preview
    EXPECT_TRUE(form->defenseButtons[5]->isChecked());
    QTest::mouseClick(form->okButton, Qt::LeftButton);
    // OK writes each side's code with its colours. It also moves each palette to the chosen type
    // while keeping its player number, 5 and 7.
    EXPECT_EQ(ReadParamValue("Offense"), (ParamValue{"3", true, 0xD0FFF8}));
    EXPECT_EQ(ReadParamValue("Defense"), (ParamValue{"8", true, 0x80EAA0}));
    EXPECT_EQ(offense->FieldByName("Type").AsString(), "Ochair");
    EXPECT_EQ(offense->FieldByName("Graphicnr").AsInteger(), 5);
    EXPECT_EQ(defense->FieldByName("Type").AsString(), "Dpop");
    EXPECT_EQ(defense->FieldByName("Graphicnr").AsInteger(), 7);
}

TEST_F(PlayerSymbolsDialogTest, CancelAfterSeveralChangesLeavesRecordsAndSettings)
{
    // A stored offense code with its own colour. Default may change the ticks but keeps this
    // colour, and Cancel must restore the state captured just after opening.
    WriteParam("Offense", "5", false, 0x123456);
    showForm();
    const Colors offense = State().colours.offense;
    const Colors defense = State().colours.defense;
    form->offenseButtons[1]->click();
    form->defenseButtons[4]->click();
    QTest::mouseClick(form->defaultButton, Qt::LeftButton);
    EXPECT_EQ(State().colours.offense, (Colors{true, 0x123456, "0"}));  // Default keeps the colours
    QTest::keyClick(form.get(), Qt::Key_Escape);             // not bound
    EXPECT_TRUE(form->isVisible());
    QTest::mouseClick(form->cancelButton, Qt::LeftButton);
    EXPECT_EQ(State().colours.offense, offense);
    EXPECT_EQ(State().colours.defense, defense);
    EXPECT_EQ(ReadParamValue("Offense"), (ParamValue{"5", false, 0x123456}));
}

TEST_F(PlayerSymbolsDialogTest, PreviewsShowTheFieldOrWhiteAndFrameTheTickedChoiceInBlack)
{
    showForm();
    // Circle, index 0, is ticked and framed in black. The unticked cross gets a grey frame and the
    // field colour 0x318EB0 inside.
    const Canvas& circle = form->PreviewOf(PlayerSide::Offense, 0);
    const Canvas& cross = form->PreviewOf(PlayerSide::Offense, 2);
    EXPECT_EQ(circle.pixel(1, 15), ColorBlack);
    EXPECT_EQ(cross.pixel(1, 15), 0x808080);
    EXPECT_EQ(cross.pixel(4, 30), 0x318EB0);
    EXPECT_EQ(circle.pixel(10 + 9, 7 + 5), 0xD0FFF8);  // inside the circle, above its label: the offense colour

    // Black-and-white mode is read again when the dialog is shown anew, turning the preview
    // background white.
    State().colours.blackAndWhite = true;
    form->hide();
    form->show();
    EXPECT_TRUE(State().colours.blackAndWhite);  // the dialog keeps the mode
    EXPECT_EQ(form->PreviewOf(PlayerSide::Defense, 3).pixel(4, 30), ColorWhite);
}

TEST_F(PlayerSymbolsDialogTest, AnUnknownOffenseCodeTicksNothingAndSelectsTheCirclePalette)
{
    WriteParam("Offense", "9", true, 0xD0FFF8);
    auto offense = symbolPalette("Ochair", 4);
    // No defense palette is passed; OK must still complete and move the offense palette to Circle
    // at number 4.
    showForm([&](PlayerSymbolsDialog& f) { f.SetSymbolPalettes(offense.get(), nullptr); });
    for (QRadioButton* b : form->offenseButtons)
        EXPECT_FALSE(b->isChecked());
    QTest::mouseClick(form->okButton, Qt::LeftButton);
    EXPECT_EQ(offense->FieldByName("Type").AsString(), "Circle");
    EXPECT_EQ(offense->FieldByName("Graphicnr").AsInteger(), 4);
}
