/*
 * Drives DefaultColoursDialog with mouse clicks on its previews, palettes, swatch and buttons,
 * then checks the colour records in State().colours and the stored parameters. Clicking a preview
 * picks the slot or side that later palette or swatch clicks recolour. Ok writes the records to
 * the parameters, Cancel leaves records and parameters as they were, Reset returns the colours of
 * the showing, and Default loads defaults. The fixture creates and shows one dialog per test and
 * destroys it before the base fixture tears down. dialogAnswer sets the colour the picker returns,
 * and dialogStart records the colour the picker opened with.
 */
#include "data/program_state.h"
#include "drawing/colour_dialog_fixture.h"
#include "drawing/colour_widgets.h"
#include "drawing/default_colours_dialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Preview pixels that the clicks below show to lie in the out-field and inner-field slots.
constexpr QPoint GrassPixel{50, 150};
constexpr QPoint DirtPixel{20, 20};
// The palette's defense entry, which the field also takes when that entry is clicked.
constexpr BgrColor DefenseDefault = 0x80EAA0;

class DefaultColoursDialogTest : public ColourDialogFixture {
protected:
    void SetUp() override
    {
        ColourDialogFixture::SetUp();
        // Created after the base SetUp and shown, so that QTest clicks reach its child widgets.
        form = std::make_unique<DefaultColoursDialog>();
        form->show();
    }
    void TearDown() override
    {
        // Reset first, in the reverse order of SetUp.
        form.reset();
        ColourDialogFixture::TearDown();
    }
    // Snapshots the six stored colour parameters as "htext filled color" strings, for comparing
    // before and after.
    QStringList settings() const
    {
        QStringList values;
        for (const char* key : {"Border", "Court", "Threepoi", "Bucket", "Offense", "Defense"}) {
            const ParamValue p = ReadParamValue(key);
            values << QString("%1 %2 %3").arg(p.htext).arg(p.filled).arg(p.color);
        }
        return values;
    }
    std::unique_ptr<DefaultColoursDialog> form;
};

}  // namespace

TEST_F(DefaultColoursDialogTest, AFieldColourFromThePaletteIsShownAndStoredOnOk)
{
    // A preview click selects a slot and shows its name in slotEdit, with a leading space.
    QTest::mouseClick(form->fieldPreviewBox, Qt::LeftButton, {}, DirtPixel);
    EXPECT_EQ(form->slotEdit->text(), " Inner field");
    QTest::mouseClick(form->fieldPreviewBox, Qt::LeftButton, {}, GrassPixel);
    EXPECT_EQ(form->slotEdit->text(), " Out field");

    QTest::mouseClick(form->fieldPalette, Qt::LeftButton, {}, QPoint(13, 13));  // the inner field's colour: refused
    // The refused pick leaves slot 0 at its default.
    EXPECT_EQ(State().colours.defaultField[0].Color, 0x438B13);
    QTest::mouseClick(form->fieldPalette, Qt::LeftButton, {}, QPoint(94, 13));  // the defense colour
    EXPECT_EQ(State().colours.defaultField[0].Color, DefenseDefault);
    // The preview repaints from the records: the out field shows the new colour, and the inner
    // field keeps its own.
    EXPECT_EQ(form->FieldPreview().pixel(GrassPixel.x(), GrassPixel.y()), DefenseDefault);
    EXPECT_EQ(form->FieldPreview().pixel(DirtPixel.x(), DirtPixel.y()), 0x318EB0);

    QTest::mouseClick(form->okButton, Qt::LeftButton);
    EXPECT_EQ(form->result(), QDialog::Accepted);
    // Ok stores slot 0 as the Border parameter with empty text, filled, in the chosen colour.
    EXPECT_EQ(ReadParamValue("Border"), (ParamValue{"", true, DefenseDefault}));
}

TEST_F(DefaultColoursDialogTest, CancelLeavesRecordsAndSettingsAsTheyWere)
{
    // Snapshot of the parameters and of both records before any change.
    const QStringList before = settings();
    const Fieldtype field = State().colours.defaultField;
    const Colors offense = State().colours.offense;
    form->pages->setCurrentIndex(1);
    // The players palette at (40, 13) sets the offense colour.
    QTest::mouseClick(form->playersPalette, Qt::LeftButton, {}, QPoint(40, 13));
    EXPECT_EQ(State().colours.offense.Color, 0x438B13);
    form->pages->setCurrentIndex(0);
    QTest::mouseClick(form->fieldPalette, Qt::LeftButton, {}, QPoint(94, 13));
    EXPECT_NE(State().colours.defaultField, field);

    // Cancel must undo both the field-page and the players-page changes and leave the stored
    // parameters untouched.
    QTest::mouseClick(form->cancelButton, Qt::LeftButton);
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_EQ(State().colours.defaultField, field);
    EXPECT_EQ(State().colours.offense, offense);
    EXPECT_EQ(settings(), before);
}

TEST_F(DefaultColoursDialogTest, PlayersPageTakesAnyColourForTheClickedSideAndFillsBoth)
{
    form->pages->setCurrentIndex(1);
    // Both sides start unfilled, so the check below shows that a single palette pick fills both.
    State().colours.offense.Filled = false;
    State().colours.defense.Filled = false;
    QTest::mouseClick(form->playersPreviewBox, Qt::LeftButton, {}, QPoint(58, 140));  // a defense triangle
    EXPECT_EQ(form->sideEdit->text(), " Defense");
    QTest::mouseClick(form->playersPalette, Qt::LeftButton, {}, QPoint(40, 13));   // the outfield's colour: accepted here
    EXPECT_EQ(State().colours.defense.Color, 0x438B13);
    EXPECT_TRUE(State().colours.offense.Filled && State().colours.defense.Filled);

    QTest::mouseClick(form->playersPreviewBox, Qt::LeftButton, {}, QPoint(64, 96));   // an offense circle
    EXPECT_EQ(form->sideEdit->text(), " Offense");
    dialogAnswer = 0x0000FF;
    // The swatch opens the colour picker, and the fixture's answer becomes the offense colour.
    QTest::mouseClick(form->playersSwatch, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(dialogStart, 0xD0FFF8);  // the swatch's colour, not a pixel read back
    EXPECT_EQ(State().colours.offense.Color, 0x0000FF);
    // The offense circle in the preview repaints with the picker's answer.
    EXPECT_EQ(form->PlayersPreview().pixel(64, 96), 0x0000FF);
}

TEST_F(DefaultColoursDialogTest, DefaultOnThePlayersPageKeepsTheSymbolCodesAndOkStoresIt)
{
    // Stored parameters with symbol codes 3 and 8, unfilled, in colours other than the defaults.
    WriteParam("Offense", "3", false, 0x111111);
    WriteParam("Defense", "8", false, 0x222222);
    // Hidden and shown again, so this showing starts from the parameters just written.
    form->hide();
    form->show();
    form->pages->setCurrentIndex(1);
    QTest::mouseClick(form->defaultButton, Qt::LeftButton);
    EXPECT_EQ(State().colours.defaultField[0].Color, 0x438B13);
    // Ok keeps the codes 3 and 8 but stores both sides filled, in their default colours.
    QTest::mouseClick(form->okButton, Qt::LeftButton);
    EXPECT_EQ(ReadParamValue("Offense"), (ParamValue{"3", true, 0xD0FFF8}));
    EXPECT_EQ(ReadParamValue("Defense"), (ParamValue{"8", true, DefenseDefault}));
}

TEST_F(DefaultColoursDialogTest, ResetGivesBackTheColoursOfTheShowing)
{
    // Changes slot 0; Reset then brings it back to the colour it had when the dialog was shown.
    QTest::mouseClick(form->fieldPalette, Qt::LeftButton, {}, QPoint(94, 13));
    QTest::mouseClick(form->resetButton, Qt::LeftButton);
    EXPECT_EQ(State().colours.defaultField[0].Color, 0x438B13);
    QTest::mouseClick(form->defaultButton, Qt::LeftButton);  // Field page defaults
    // After Default on the field page, slot 2 holds its default colour.
    EXPECT_EQ(State().colours.defaultField[2].Color, 0xD0FFF8);
}
