/*
 * Checks the zone dialog, which edits a playertype for an ellipse or polygon zone: first
 * ZoneDialogRules alone, then the dialog through DialogFixture, opened with SetPart and read back
 * through Part() after OK or Cancel, or through Rules.Part while it is open. A transparent zone is
 * a tint set by three channel bars and channel switches; a solid one has a fill in extra4 from the
 * palette or the colour dialog. Preview() is compared pixel by pixel with a field drawn by
 * DrawFieldPreview, so SetUp puts the default field colours in place first.
 */
#include "data/point_lists.h"
#include "data/program_state.h"
#include "drawing/colour_dialog_fixture.h"
#include "drawing/colour_widgets.h"
#include "drawing/field_preview.h"
#include "editor/number_buttons.h"
#include "editor/zone_dialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSlider>
#include <QTest>

namespace {

// Inside lies within the zone in the preview; MiddleRow crosses the zone's border and is outside
// the zone at x = 0.
constexpr QPoint Inside{96, 150};
constexpr int MiddleRow = 120;

// The part a new zone starts with: transparent, color 0, border off as -1, and border width "1" in
// extra3.
playertype zone(const QString& type)
{
    playertype p;
    p.Type = type;
    p.transparent = 1;
    p.color = 0;
    p.color2 = -1;
    p.level = 1000;
    p.extra3 = "1";
    p.tagnr = 4;
    return p;
}

// The length of the run of pixels of the colour that starts at the first such pixel of the row.
int runAt(const Canvas& picture, int y, BgrColor colour)
{
    // A colour absent from the row leaves x at the width, so the result is 0.
    int x = 0;
    while (x < picture.width() && picture.pixel(x, y) != colour)
        ++x;
    int n = 0;
    while (x + n < picture.width() && picture.pixel(x + n, y) == colour)
        ++n;
    return n;
}

class ZoneDialogTest : public DialogFixture<ZoneDialog> {
protected:
    void SetUp() override
    {
        ColourDialogFixture::SetUp();
        State().fieldColours.chosen = State().colours.defaultField;
        State().fieldColours.atShow = State().colours.defaultField;
    }
    void open(const playertype& part)
    {
        showForm([&part](ZoneDialog& dialog) { dialog.SetPart(part); });
    }
    QList<int> bars() const
    {
        return {form->channelBars[0]->value(), form->channelBars[1]->value(), form->channelBars[2]->value()};
    }
};

}  // namespace

TEST(ZoneDialogRules, BorderSwitchedOffKeepsItsColourAndBlackComesBackAsOne)
{
    ZoneDialogRules rules;
    struct Case { int before, off, on; };
    for (const Case& c : {Case{255, -255, 255}, Case{0, -1, 1}, Case{-7, -7, 7}}) {
        // Off negates the colour so that it is kept: 255 becomes -255, black 0 becomes -1 because
        // -0 could not mark off, and -7 stays. On restores the positive value, black as 1.
        rules.Part.color2 = c.before;
        rules.SetBorder(false);
        EXPECT_EQ(rules.Part.color2, c.off);
        rules.SetBorder(true);
        EXPECT_EQ(rules.Part.color2, c.on);
    }
    struct Width { QString extra3; int button; };
    // A width that is no number gives button 1; "7" gives 0, as "0" does.
    for (const Width& w : {Width{"abc", 1}, Width{"3", 3}, Width{"0", 0}, Width{"7", 0}}) {
        rules.Part.extra3 = w.extra3;
        EXPECT_EQ(rules.BorderWidthButton(), w.button) << w.extra3.toStdString();
    }
}

TEST_F(ZoneDialogTest, ANewZoneOpensWithEveryBarAtMinusTwentyAndCancelHandsItBackUnchanged)
{
    const playertype part = zone("ellipse");
    open(part);
    EXPECT_EQ(form->windowTitle(), "Edit ellipse");
    EXPECT_EQ(bars(), (QList<int>{-20, -20, -20}));
    EXPECT_FALSE(form->solidCheck->isChecked());
    EXPECT_FALSE(form->palette->isVisibleTo(form.get()));
    form->channelBars[0]->setValue(30);
    QTest::mouseClick(form->cancelButton, Qt::LeftButton);
    EXPECT_EQ(form->Part(), part);  // tint 0 stays 0: nothing for the editor to write
}

TEST_F(ZoneDialogTest, LockedBarsMoveTogetherAndUnlockedOnesAlone)
{
    open(zone("ppoly"));
    EXPECT_EQ(form->windowTitle(), "Edit polygon");
    // While locked, one bar moves all three. Each colour byte here is 128 plus its bar: 30 gives
    // 0x9E and -50 gives 0x4E.
    form->channelBars[0]->setValue(30);
    EXPECT_EQ(bars(), (QList<int>{30, 30, 30}));
    EXPECT_EQ(form->Rules.Part.color, 0x9E9E9E);
    form->lockCheck->setChecked(false);
    form->channelBars[1]->setValue(-50);
    EXPECT_EQ(bars(), (QList<int>{30, -50, 30}));
    EXPECT_EQ(form->Rules.Part.color, 0x9E4E9E);
    // Dropping green leaves the colour as it was and shows up in Part().rotation after OK.
    form->channelChecks[ZoneGreen]->click();
    QTest::mouseClick(form->okButton, Qt::LeftButton);
    EXPECT_EQ(form->Part().color, 0x9E4E9E);
    EXPECT_EQ(form->Part().rotation, 1);
    EXPECT_EQ(form->Part().thickness, 0);
}

TEST_F(ZoneDialogTest, ClearGivesANeutralTintWithEveryChannelAndTheOldBorder)
{
    playertype part = zone("ellipse");
    part.color = 0x204060;
    part.thickness = 1;
    part.arrow = 1;
    part.transparent = 0;
    // A negative color2 is a switched-off border that keeps 0x0000FF.
    part.color2 = -0x0000FF;
    open(part);
    EXPECT_TRUE(form->solidCheck->isChecked());
    EXPECT_FALSE(form->thicknessButtons->isEnabled());
    // Clear sets every bar to 0, turns every channel on and makes the zone transparent again, with
    // the border on in its old colour.
    QTest::mouseClick(form->clearButton, Qt::LeftButton);
    EXPECT_EQ(bars(), (QList<int>{0, 0, 0}));
    EXPECT_TRUE(form->borderCheck->isChecked());
    EXPECT_TRUE(form->thicknessButtons->isEnabled());
    QTest::mouseClick(form->okButton, Qt::LeftButton);
    EXPECT_EQ(form->Part().transparent, 1);
    EXPECT_EQ(form->Part().color, NeutralZoneTint);
    EXPECT_EQ(form->Part().thickness + form->Part().rotation + form->Part().arrow, 0);
    EXPECT_EQ(form->Part().color2, 0x0000FF);
}

TEST_F(ZoneDialogTest, TheTintedPreviewShowsTheFieldShiftedAndItsDroppedChannels)
{
    Canvas field(ZonePreviewWidth, ZonePreviewHeight);
    DrawFieldPreview(field, State().fieldColours.chosen, 0.523);
    const BgrColor plain = field.pixel(Inside.x(), Inside.y());
    // The field needs some red here, or dropping the red channel below would change nothing.
    ASSERT_GT(RedOf(plain), 0);

    open(zone("ellipse"));
    QTest::mouseClick(form->clearButton, Qt::LeftButton);  // no shift
    EXPECT_EQ(form->Preview().pixel(Inside.x(), Inside.y()), plain);
    EXPECT_EQ(form->Preview().pixel(0, MiddleRow), field.pixel(0, MiddleRow));  // outside the zone
    form->channelChecks[ZoneRed]->click();
    // Dropping red clears the channel masked by 0x0000FF and keeps the field's other channels.
    EXPECT_EQ(form->Preview().pixel(Inside.x(), Inside.y()), plain & 0xFFFF00);
}

TEST_F(ZoneDialogTest, ASolidZoneTakesItsFillAndBorderFromPaletteAndColourDialogs)
{
    open(zone("ellipse"));
    form->solidCheck->click();
    EXPECT_TRUE(form->palette->isVisibleTo(form.get()));
    EXPECT_FALSE(form->channelBars[0]->isVisibleTo(form.get()));
    // The palette cell under (94, 13) sets the fill, kept in extra4 as a decimal string, and the
    // preview shows it at once.
    QTest::mouseClick(form->palette, Qt::LeftButton, {}, QPoint(94, 13));
    EXPECT_EQ(form->Rules.Part.extra4, "8448672");
    EXPECT_EQ(form->Preview().pixel(Inside.x(), Inside.y()), 8448672);

    dialogAnswer = 0x0000FF;
    form->borderColourButton->click();  // no border yet: no dialog
    EXPECT_FALSE(dialogStart.has_value());
    form->borderCheck->click();
    form->borderColourButton->click();
    EXPECT_EQ(form->Rules.Part.color2, 0x0000FF);
    // With extra3 "1" the border is one pixel wide; width button 4 makes it at least three.
    EXPECT_EQ(runAt(form->Preview(), MiddleRow, 0x0000FF), 1);
    form->thicknessButtons->button(4)->click();
    EXPECT_GE(runAt(form->Preview(), MiddleRow, 0x0000FF), 3);

    dialogAnswer = 0x00FF00;
    form->fillColourButton->click();
    // The fill dialog opens at the colour taken from the palette.
    EXPECT_EQ(dialogStart, 8448672);
    QTest::mouseClick(form->okButton, Qt::LeftButton);
    EXPECT_EQ(form->Part().transparent, 0);
    EXPECT_EQ(form->Part().extra4, QString::number(0x00FF00));
    EXPECT_EQ(form->Part().extra3, "4");
    EXPECT_EQ(form->Part().color2, 0x0000FF);
}

TEST_F(ZoneDialogTest, InBlackAndWhiteTheFieldIsWhiteAndASolidZoneGrey)
{
    State().colours.blackAndWhite = true;
    playertype part = zone("ellipse");
    part.transparent = 0;
    part.extra4 = QString::number(0x0000FF);
    part.extra3 = "abc";
    open(part);
    EXPECT_TRUE(form->thicknessButtons->button(1)->isChecked());  // an extra3 that is no number
    const QSet<BgrColor> expected{ColorWhite, ColorBlack, GrayColor(0x0000FF)};
    // Every seventh pixel in both directions must be white, black or the grey of the fill.
    for (int y = 0; y < ZonePreviewHeight; y += 7) {
        for (int x = 0; x < ZonePreviewWidth; x += 7)
            ASSERT_TRUE(expected.contains(form->Preview().pixel(x, y))) << x << "," << y;
    }
    EXPECT_EQ(form->Preview().pixel(Inside.x(), Inside.y()), GrayColor(0x0000FF));
}

TEST_F(ZoneDialogTest, DefaultGivesATintedZoneWithoutBorderAndKeepsTheFill)
{
    playertype part = zone("ppoly");
    part.transparent = 0;
    part.extra4 = "255";
    part.color2 = 77;
    part.level = 5;
    part.tekst = "t";
    part.extra3 = "5";
    open(part);
    // Default turns a solid, bordered polygon into zone("ppoly") with the default tint: level,
    // text, border width and border all go back, and only the fill in extra4 stays.
    QTest::mouseClick(form->defaultButton, Qt::LeftButton);
    QTest::mouseClick(form->okButton, Qt::LeftButton);
    playertype expected = zone("ppoly");
    expected.color = DefaultZoneTint;
    expected.extra4 = "255";
    EXPECT_EQ(form->Part(), expected);
}
