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

constexpr QPoint GrassPixel{50, 150};
constexpr QPoint DirtPixel{20, 20};
const Fieldtype Drawing{Colors{false, 0x1F8F2F, ""}, Colors{false, 0x2080C0, ""}, Colors{false, 0xD0FFF8, ""},
                        Colors{false, 0xD0FFF8, ""}};
const Fieldtype AllWhite{Colors{false, ColorWhite, ""}, Colors{false, ColorWhite, ""}, Colors{false, ColorWhite, ""},
                         Colors{false, ColorWhite, ""}};

class FieldColourDialogTest : public ColourDialogFixture {
protected:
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
        form.reset();
        ColourDialogFixture::TearDown();
    }
    bool colourControlsEnabled() const
    {
        return form->Edit1->isEnabled() && form->BitBtn3->isEnabled() && form->Image4->isEnabled();
    }
    std::unique_ptr<FieldColourDialog> form;
};

}  // namespace

TEST_F(FieldColourDialogTest, AnAllWhiteFieldOpensAsBlackAndWhiteFieldAndUntickingGivesTheDefaults)
{
    open(AllWhite);
    EXPECT_TRUE(form->CheckBox1->isChecked());
    EXPECT_FALSE(form->CheckBox2->isChecked());
    EXPECT_FALSE(colourControlsEnabled());
    form->CheckBox1->setChecked(false);
    EXPECT_EQ(State().fieldColours.chosen, State().colours.defaultField);
    EXPECT_TRUE(colourControlsEnabled());
}

TEST_F(FieldColourDialogTest, OkHandsBackTheChoicesAndCancelPutsEverythingBack)
{
    State().fieldColours.applyToSequence = true;
    open(Drawing);
    form->RadioButton1->setChecked(true);
    form->CheckBox2->setChecked(true);
    EXPECT_FALSE(colourControlsEnabled());
    EXPECT_EQ(form->Preview().pixel(GrassPixel.x(), GrassPixel.y()), ColorWhite);  // the black-and-white diamond
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(State().colours.blackAndWhite);
    EXPECT_FALSE(State().fieldColours.applyToSequence);
    EXPECT_EQ(State().fieldColours.chosen, Drawing);

    form.reset();
    open(Drawing);
    form->RadioButton2->setChecked(true);
    form->CheckBox1->setChecked(true);
    EXPECT_EQ(State().fieldColours.chosen, AllWhite);
    QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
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
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, DirtPixel);
    EXPECT_EQ(form->Edit1->text(), " Inner field");
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, GrassPixel);
    EXPECT_EQ(form->Edit1->text(), " Out field");

    const QStringList colours = form->Image4->colours();
    const int innerCell = colours.indexOf(QString::number(0x2080C0));
    ASSERT_GE(innerCell, 0);  // mode 3 offers the working field colours
    const QPoint inner(13 + 27 * (innerCell % 6), 13 + 27 * (innerCell / 6));
    QTest::mouseClick(form->Image4, Qt::LeftButton, {}, inner);
    EXPECT_EQ(State().fieldColours.chosen[0].Color, 0x1F8F2F);

    dialogAnswer = 0x00FF00;
    QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(dialogStart, 0x1F8F2F);
    EXPECT_EQ(State().fieldColours.chosen[0].Color, 0x00FF00);
    EXPECT_EQ(form->Preview().pixel(GrassPixel.x(), GrassPixel.y()), 0x00FF00);
    dialogAnswer = 0x2080C0;  // the inner field's: ignored without a message
    QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(State().fieldColours.chosen[0].Color, 0x00FF00);
}

TEST_F(FieldColourDialogTest, ResetRestoresColoursAndBoxesOfTheShowing)
{
    open(Drawing, true);
    EXPECT_TRUE(form->CheckBox2->isChecked());
    form->CheckBox1->setChecked(true);
    EXPECT_FALSE(form->CheckBox2->isChecked());
    QTest::mouseClick(form->BitBtn7, Qt::LeftButton);
    EXPECT_TRUE(form->CheckBox2->isChecked());
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_EQ(State().fieldColours.chosen, Drawing);
    EXPECT_TRUE(form->Rules.DialogBlackAndWhite);
}

TEST_F(FieldColourDialogTest, DefaultGivesOneConsistentStateEvenOnAWhiteField)
{
    open(AllWhite);
    QTest::mouseClick(form->BitBtn5, Qt::LeftButton);
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_FALSE(form->CheckBox2->isChecked());
    EXPECT_TRUE(colourControlsEnabled());
    for (int slot = 0; slot < FieldSlotCount; ++slot)
        EXPECT_EQ(State().fieldColours.chosen[slot].Color, State().colours.defaultField[slot].Color);
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(State().colours.blackAndWhite);
    EXPECT_EQ(State().fieldColours.chosen[0].Color, 0x438B13);
}
