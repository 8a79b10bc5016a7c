/*
 * Tests the player symbol dialog in two layers. The first layer is its pure rules: the dial
 * rotation, which controls each symbol type shows, and how the size and rotation boxes settle
 * their text. The second layer drives the dialog itself through a fixture. Each fixture test
 * builds a record with symbol(), hands it over with SetPart before the form shows, and edits it by
 * clicks and keystrokes. It then reads the working copy in Rules.Part or, after OK or Cancel, the
 * result through Part(). Colour dialogs are answered through the fixture's dialogAnswer, and their
 * starting colours are read back from dialogStart and dialogCustom.
 */
#include "data/program_state.h"
#include "drawing/colour_dialog_fixture.h"
#include "drawing/colour_palette.h"
#include "drawing/colour_widgets.h"
#include "editor/player_dialog.h"
#include "platform/up_down_edit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Builds a record with a chosen type, symbol number and colour. y2 of 100 is the size the size box
// shows and color2 of -1 is the number colour. The remaining fields give whole-record comparisons
// something that must come back as given.
playertype symbol(const QString& type, int graphicnr = 6, int color = 0x0000FF)
{
    playertype p;
    p.Type = type;
    p.Graphicnr = graphicnr;
    p.color = color;
    p.color2 = -1;
    p.y2 = 100;
    p.level = 4000;
    p.tagnr = 7;
    p.fontname = "Arial";
    return p;
}

class PlayerDialogTest : public DialogFixture<PlayerDialog> {
protected:
    void open(const playertype& part)
    {
        // SetPart runs inside showForm's callback, so the record is in place before the form first
        // shows.
        showForm([&part](PlayerDialog& dialog) { dialog.SetPart(part); });
    }
    // Replaces the box's text as a user would: select all, erase, type, then Tab away. Leaving the
    // box lets the leave rule, the one LeftSize and LeftRotation test, settle the value.
    void typeInto(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    void ok() { QTest::mouseClick(form->okButton, Qt::LeftButton); }
    void cancel() { QTest::mouseClick(form->cancelButton, Qt::LeftButton); }
};

}  // namespace

TEST(PlayerDialogRules, AClickOnTheDialGivesTheRotationTowardsIt)
{
    // The cases put the dial's centre at 80,80 with y growing downwards. Straight up gives 0,
    // right 90, down 180 and left 270, so angles run clockwise. The diagonals land on 45-degree
    // steps, and the centre point itself gives 90.
    struct Case { int x, y, rotation; };
    for (const Case& c : {Case{80, 10, 0}, Case{150, 80, 90}, Case{80, 150, 180}, Case{10, 80, 270}, Case{90, 70, 45},
                          Case{70, 70, 315}, Case{70, 90, 225}, Case{90, 90, 135}, Case{80, 80, 90}})
        EXPECT_EQ(RotationOfDialPoint(c.x, c.y), c.rotation) << c.x << "," << c.y;
}

TEST(PlayerDialogRules, EachTypeShowsItsControls)
{
    // Type names are matched case-sensitively: "circle" shows nothing, just like "Ball", while
    // "Circle" shows all five controls.
    struct Case { QString type; PlayerControls shown; };
    for (const Case& c : {Case{"Circle", {true, true, true, true, true}}, Case{"Dsquare", {true, true, true, true, true}},
                          Case{"Ocross", {true, false, true, false, false}}, Case{"Coach", {false, false, true, false, false}},
                          Case{"Dpop", {false, false, true, true, false}}, Case{"Goal", {false, false, false, true, false}},
                          Case{"Ball", {}}, Case{"circle", {}}})
        EXPECT_EQ(PlayerControlsOfType(c.type), c.shown) << c.type.toStdString();
}

TEST(PlayerDialogRules, BoxesTakeTheirValuesWhenLeft)
{
    // LeftSize clamps to 50..150 and turns empty or non-integer text into 100. LeftRotation keeps
    // the previous value (33 here) for such text. It wraps values past 360 (725 − 2×360 = 5) but
    // keeps 360 itself.
    struct Case { QString text; int size; int rotation; };
    for (const Case& c : {Case{"200", 150, 200}, Case{"20", 50, 20}, Case{"", 100, 33}, Case{"1.5", 100, 33},
                          Case{"725", 150, 5}, Case{"360", 150, 360}})
        EXPECT_EQ(std::make_pair(PlayerDialogRules::LeftSize(c.text), PlayerDialogRules::LeftRotation(c.text, 33)),
                  std::make_pair(c.size, c.rotation)) << c.text.toStdString();
    // While typing, only a value already in range is taken: "75" gives 75, whereas "7" for a size
    // and "361" for a rotation give no value.
    EXPECT_EQ(PlayerDialogRules::TypedSize("75"), 75);
    EXPECT_EQ(PlayerDialogRules::TypedSize("7"), std::nullopt);
    EXPECT_EQ(PlayerDialogRules::TypedRotation("361"), std::nullopt);
}

TEST_F(PlayerDialogTest, ASizeOutsideItsRangeShowsAsHundredButCancelHandsBackTheRecordAsGiven)
{
    playertype part = symbol("Circle");
    // A size of 0 lies outside 50..150, so the box shows 100 while the record still holds 0.
    part.y2 = 0;
    open(part);
    EXPECT_EQ(form->sizeBox->text(), "100");
    QTest::mouseClick(form->previewImage, Qt::LeftButton, {}, QPoint(10, 10));  // anything
    // One step up from the shown 100 writes 101 into the working copy. Reset then goes back to
    // what was shown at opening (100), not to the stored 0.
    form->sizeBox->step(1);
    EXPECT_EQ(form->Rules.Part.y2, 101);
    QTest::mouseClick(form->resetButton, Qt::LeftButton);
    EXPECT_EQ(form->Rules.Part.y2, 100);  // Reset: as shown
    cancel();
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_EQ(form->Part(), part);  // nothing for the editor to write

    // Reopening the same record and pressing OK without edits writes the shown 100, so only Cancel
    // keeps the out-of-range size.
    open(part);
    ok();
    EXPECT_EQ(form->Part().y2, 100);
}

TEST_F(PlayerDialogTest, TheNumberBoxStoresTheDefaultLabelNoLabelOrItsOwn)
{
    open(symbol("Circle", 6));
    // Circle symbol 6 shows "SS" as its default label. Typing that label in any case stores "",
    // meaning the default, and an empty box stores "##". Other text is filtered and cut to three
    // characters.
    EXPECT_EQ(form->numberEdit->text(), "SS");
    typeInto(form->numberEdit, "ss");
    EXPECT_EQ(form->Rules.Part.tekst, "");
    typeInto(form->numberEdit, "");
    EXPECT_EQ(form->Rules.Part.tekst, "##");
    typeInto(form->numberEdit, "7%");  // "%" is refused
    EXPECT_EQ(form->numberEdit->text(), "7");
    EXPECT_EQ(form->Rules.Part.tekst, "7");
    typeInto(form->numberEdit, "ABCD");
    EXPECT_EQ(form->Rules.Part.tekst, "ABC");
    ok();
    EXPECT_EQ(form->Part().tekst, "ABC");
}

TEST_F(PlayerDialogTest, RotationFollowsTheFacingArrowOnNumberedSymbolsAndAlwaysOnChairs)
{
    // On a numbered symbol the rotation box and the dial stay inert until the facing arrow is
    // ticked, which sets arrow to 2. A chair takes dial clicks at once and has no facing-arrow
    // box.
    open(symbol("Circle"));
    EXPECT_FALSE(form->rotationBox->isEnabled());
    QTest::mouseClick(form->previewImage, Qt::LeftButton, {}, QPoint(150, 80));
    EXPECT_EQ(form->Rules.Part.rotation, 0);
    form->facingArrowCheck->click();
    EXPECT_TRUE(form->rotationBox->isEnabled());
    EXPECT_EQ(form->Rules.Part.arrow, 2);
    QTest::mouseClick(form->previewImage, Qt::LeftButton, {}, QPoint(150, 80));
    EXPECT_EQ(form->rotationBox->text(), "90");
    // 725 wraps to 5 when the box is left, as LeftRotation does.
    typeInto(form->rotationBox->edit(), "725");
    EXPECT_EQ(form->rotationBox->text(), "5");
    // Ticking only-number shows up as transparent 1 in the result.
    form->onlyNumberCheck->click();
    ok();
    EXPECT_EQ(form->Part().rotation, 5);
    EXPECT_EQ(form->Part().arrow, 2);
    EXPECT_EQ(form->Part().transparent, 1);

    open(symbol("Ochair"));
    EXPECT_FALSE(form->facingArrowCheck->isVisibleTo(form.get()));
    QTest::mouseClick(form->previewImage, Qt::LeftButton, {}, QPoint(80, 150));
    EXPECT_EQ(form->Rules.Part.rotation, 180);
}

TEST_F(PlayerDialogTest, ThePaletteAndTheColourDialogsSetTheColours)
{
    open(symbol("Circle"));
    const QStringList colours = form->palette->colours();
    // The palette starts with fixed colours, given as decimal strings, and also holds the symbol's
    // own colour.
    EXPECT_EQ(colours.mid(0, 4), (QStringList{"3247792", "4426515", "13697016", "8448672"}));
    EXPECT_TRUE(colours.contains(QString::number(0x0000FF)));
    // Points 1,10 and 10,10 pick the symbol's own colour and the first fixed colour (3247792); the
    // point 148,148 picks 0.
    QTest::mouseClick(form->palette, Qt::LeftButton, {}, QPoint(1, 10));
    EXPECT_EQ(form->Rules.Part.color, 0x0000FF);
    QTest::mouseClick(form->palette, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(form->Rules.Part.color, 3247792);
    QTest::mouseClick(form->palette, Qt::LeftButton, {}, QPoint(148, 148));
    EXPECT_EQ(form->Rules.Part.color, 0);  // drawn in the side's colour

    // The symbol colour dialog starts from the current colour, which is 0 after the last palette
    // click. The number colour dialog is offered the palette's colours as its custom colours.
    dialogAnswer = 0x00FF00;
    form->symbolColourButton->click();
    EXPECT_EQ(dialogStart, 0);
    EXPECT_EQ(form->Rules.Part.color, 0x00FF00);
    dialogAnswer = 0x123456;
    const QList<BgrColor> offered = CustomColours(form->palette->colours());
    form->numberColourButton->click();
    EXPECT_EQ(dialogStart, ColorBlack);  // the number colour swatch shows black for "none"
    EXPECT_EQ(dialogCustom, offered);
    ok();
    EXPECT_EQ(form->Part().color, 0x00FF00);
    EXPECT_EQ(form->Part().color2, 0x123456);
}

TEST_F(PlayerDialogTest, PreviewShowsTheSymbolInTheMiddleOfTheDial)
{
    playertype part = symbol("Circle", 6, 0x0000FF);
    part.tekst = "##";
    open(part);
    // Pixels compare as the integers the canvas returns; 0x318EB0 equals 3247792, the palette's
    // first colour.
    const Canvas& preview = form->Preview();
    EXPECT_EQ(preview.pixel(3, 80), 0xFF0000);          // the blue dial
    EXPECT_EQ(preview.pixel(40, 80), 0x318EB0);         // the field disc
    EXPECT_EQ(preview.pixel(81, 81), 0x0000FF);         // the symbol
    EXPECT_EQ(preview.pixel(58, 81), 0x318EB0);         // left of its box
    // 0x438B13 is 4426515, the palette's second colour, so the click at 40,13 picks it and the
    // preview redraws the symbol in it.
    QTest::mouseClick(form->palette, Qt::LeftButton, {}, QPoint(40, 13));
    EXPECT_EQ(form->Preview().pixel(81, 81), 0x438B13);
}

TEST_F(PlayerDialogTest, DefaultGivesTheTypesDefaults)
{
    // Default resets rotation, thickness, arrow, size, number colour, label and only-number. It
    // takes the symbol colour from the defense colours, and every other field must come back as
    // given.
    playertype part = symbol("Triangle");
    part.rotation = 45;
    part.thickness = 2;
    part.arrow = 3;
    part.y2 = 120;
    part.color2 = 255;
    part.tekst = "X";
    part.transparent = 1;
    open(part);
    QTest::mouseClick(form->defaultButton, Qt::LeftButton);
    EXPECT_EQ(form->numberEdit->text(), "SS");
    EXPECT_FALSE(form->facingArrowCheck->isChecked());
    ok();
    playertype expected = part;
    expected.rotation = 0;
    expected.thickness = 0;
    expected.arrow = 0;
    expected.y2 = 100;
    expected.color2 = -1;
    expected.tekst = "";
    expected.transparent = 0;
    expected.color = State().colours.defense.Color;
    EXPECT_EQ(form->Part(), expected);
}
