/*
 * Tests the field colour dialog against the shared program state, which the dialog reads when it
 * is built, changes as boxes and buttons are used, and keeps or restores on OK and Cancel. The
 * fixture's open sets the working colours, the colours at showing and the black-and-white flag,
 * then builds and shows a fresh dialog. Each test drives the dialog's widgets directly or with
 * QTest clicks and then checks both the widgets and State(). The colour dialog behind the More
 * button is driven through the fixture's dialogAnswer and dialogStart.
 */
#include "data/program_state.h"
#include "drawing/colour_dialog_fixture.h"
#include "drawing/colour_widgets.h"
#include "drawing/field_colour_dialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Points of the preview image: the grass pixel lies in the out field and the dirt pixel in the
// inner field, as the slot names shown after clicking them prove.
constexpr QPoint GrassPixel{50, 150};
constexpr QPoint DirtPixel{20, 20};
// Four unfilled slots: slot 0, the out field, is 0x1F8F2F and slot 1, the inner field, is
// 0x2080C0.
const Fieldtype Drawing{Colors{false, 0x1F8F2F, ""}, Colors{false, 0x2080C0, ""}, Colors{false, 0xD0FFF8, ""},
                        Colors{false, 0xD0FFF8, ""}};
// Every slot white, which the dialog shows as a ticked white-field box.
const Fieldtype AllWhite{Colors{false, ColorWhite, ""}, Colors{false, ColorWhite, ""}, Colors{false, ColorWhite, ""},
                         Colors{false, ColorWhite, ""}};

class FieldColourDialogTest : public ColourDialogFixture {
protected:
    // Both the working colours and the colours at showing, which Cancel and Reset return to, are
    // set before the dialog is built, so the dialog starts from them.
    void open(const Fieldtype& colours, bool blackAndWhite = false)
    {
        State().fieldColours.chosen = colours;
        State().fieldColours.atShow = colours;
        State().colours.blackAndWhite = blackAndWhite;
        form = std::make_unique<FieldColourDialog>();
        form->show();
    }
    void TearDown() override
    {
        // The dialog is destroyed first, while the state the fixture set up is still in place.
        form.reset();
        ColourDialogFixture::TearDown();
    }
    bool colourControlsEnabled() const
    {
        // True only when all three are enabled, so a false result means at least one of them is
        // off.
        return form->slotEdit->isEnabled() && form->moreButton->isEnabled() && form->palette->isEnabled();
    }
    std::unique_ptr<FieldColourDialog> form;
};

}  // namespace

TEST_F(FieldColourDialogTest, AnAllWhiteFieldOpensAsBlackAndWhiteFieldAndUntickingGivesTheDefaults)
{
    open(AllWhite);
    EXPECT_TRUE(form->whiteFieldCheck->isChecked());
    EXPECT_FALSE(form->blackAndWhiteCheck->isChecked());
    EXPECT_FALSE(colourControlsEnabled());
    // Unticking does not leave the slots white; the working colours become the default field
    // colours and the controls come back.
    form->whiteFieldCheck->setChecked(false);
    EXPECT_EQ(State().fieldColours.chosen, State().colours.defaultField);
    EXPECT_TRUE(colourControlsEnabled());
}

TEST_F(FieldColourDialogTest, OkHandsBackTheChoicesAndCancelPutsEverythingBack)
{
    State().fieldColours.applyToSequence = true;
    open(Drawing);
    // Choosing the whole play is what leaves applyToSequence false after OK.
    form->wholePlayRadio->setChecked(true);
    // Black and white turns the colour controls off and draws the preview in black and white, but
    // the chosen colours stay as they were, as the check after OK shows.
    form->blackAndWhiteCheck->setChecked(true);
    EXPECT_FALSE(colourControlsEnabled());
    EXPECT_EQ(form->Preview().pixel(GrassPixel.x(), GrassPixel.y()), ColorWhite);  // the black-and-white diamond
    QTest::mouseClick(form->okButton, Qt::LeftButton);
    EXPECT_TRUE(State().colours.blackAndWhite);
    EXPECT_FALSE(State().fieldColours.applyToSequence);
    EXPECT_EQ(State().fieldColours.chosen, Drawing);

    form.reset();
    // Reopening sets blackAndWhite to false again; Cancel keeps it false and does not keep the
    // ticked sequence radio.
    open(Drawing);
    form->sequenceRadio->setChecked(true);
    // Ticking the white field changes the working colours at once, before any OK.
    form->whiteFieldCheck->setChecked(true);
    EXPECT_EQ(State().fieldColours.chosen, AllWhite);
    QTest::mouseClick(form->cancelButton, Qt::LeftButton);
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_EQ(State().fieldColours.chosen, Drawing);
    EXPECT_FALSE(State().colours.blackAndWhite);
    EXPECT_FALSE(State().fieldColours.applyToSequence);  // the value of the last OK
}

TEST_F(FieldColourDialogTest, PreviewSelectsASlotAndThePaletteColoursItUnlessTaken)
{
    State().fieldColours.chosen = Drawing;
    State().fieldColours.atShow = Drawing;
    open(Drawing);
    // The slot is chosen by the area hit; the grass click leaves slot 0 selected for the palette
    // and More clicks below, and the slot text keeps its leading space.
    QTest::mouseClick(form->previewBox, Qt::LeftButton, {}, DirtPixel);
    EXPECT_EQ(form->slotEdit->text(), " Inner field");
    QTest::mouseClick(form->previewBox, Qt::LeftButton, {}, GrassPixel);
    EXPECT_EQ(form->slotEdit->text(), " Out field");

    const QStringList colours = form->palette->colours();
    const int innerCell = colours.indexOf(QString::number(0x2080C0));
    ASSERT_GE(innerCell, 0);  // mode 3 offers the working field colours
    // Cells are 27 pixels apart, six to a row, clicked 13 pixels in; cell 7, say, is column 1, row
    // 1, clicked at (40, 40).
    const QPoint inner(13 + 27 * (innerCell % 6), 13 + 27 * (innerCell / 6));
    QTest::mouseClick(form->palette, Qt::LeftButton, {}, inner);
    // The inner field already uses this colour, so the out field keeps its own.
    EXPECT_EQ(State().fieldColours.chosen[0].Color, 0x1F8F2F);

    // The colour dialog answers with dialogAnswer and records its starting colour in dialogStart,
    // which must be the selected slot's.
    dialogAnswer = 0x00FF00;
    QTest::mouseClick(form->moreButton, Qt::LeftButton);
    EXPECT_EQ(dialogStart, 0x1F8F2F);
    EXPECT_EQ(State().fieldColours.chosen[0].Color, 0x00FF00);
    EXPECT_EQ(form->Preview().pixel(GrassPixel.x(), GrassPixel.y()), 0x00FF00);
    dialogAnswer = 0x2080C0;  // the inner field's: ignored without a message
    QTest::mouseClick(form->moreButton, Qt::LeftButton);
    EXPECT_EQ(State().fieldColours.chosen[0].Color, 0x00FF00);
}

TEST_F(FieldColourDialogTest, ResetRestoresColoursAndBoxesOfTheShowing)
{
    open(Drawing, true);
    EXPECT_TRUE(form->blackAndWhiteCheck->isChecked());
    // Ticking the white field clears the black-and-white box.
    form->whiteFieldCheck->setChecked(true);
    EXPECT_FALSE(form->blackAndWhiteCheck->isChecked());
    // Reset brings back both boxes as they were at showing, the colours of the showing, and the
    // dialog's black-and-white rule with them.
    QTest::mouseClick(form->resetButton, Qt::LeftButton);
    EXPECT_TRUE(form->blackAndWhiteCheck->isChecked());
    EXPECT_FALSE(form->whiteFieldCheck->isChecked());
    EXPECT_EQ(State().fieldColours.chosen, Drawing);
    EXPECT_TRUE(form->Rules.DialogBlackAndWhite);
}

TEST_F(FieldColourDialogTest, DefaultGivesOneConsistentStateEvenOnAWhiteField)
{
    open(AllWhite);
    // On a white field Default unticks both boxes, so the enabled controls, the boxes and the
    // default colours agree.
    QTest::mouseClick(form->defaultButton, Qt::LeftButton);
    EXPECT_FALSE(form->whiteFieldCheck->isChecked());
    EXPECT_FALSE(form->blackAndWhiteCheck->isChecked());
    EXPECT_TRUE(colourControlsEnabled());
    for (int slot = 0; slot < FieldSlotCount; ++slot)
        EXPECT_EQ(State().fieldColours.chosen[slot].Color, State().colours.defaultField[slot].Color);
    QTest::mouseClick(form->okButton, Qt::LeftButton);
    EXPECT_FALSE(State().colours.blackAndWhite);
    // Slot 0's default colour as a fixed value, kept after OK.
    EXPECT_EQ(State().fieldColours.chosen[0].Color, 0x438B13);
}
