/*
 * Tests of the line dialog. LineDialogRules steps through the line kinds by itself. The fixture
 * shows the dialog with a part, clicks its controls and compares the returned record field by
 * field. The preview canvas is checked pixel by pixel, and lineRows finds where the line's colour
 * lies in one column.
 */
#include "drawing/colour_dialog_fixture.h"
#include "drawing/colour_widgets.h"
#include "editor/line_dialog.h"
#include "editor/number_buttons.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

constexpr BgrColor LineRed = 0x0000FF;

// Every field set here must come back from Ok unchanged unless a control changes it, because the
// tests compare whole records. A color2 of -1 is what the default button also leaves.
playertype line(const QString& type, int thickness = 2)
{
    playertype p;
    p.Type = type;
    p.color = LineRed;
    p.color2 = -1;
    p.thickness = thickness;
    p.level = 6000;
    p.tagnr = 3;
    return p;
}

// The rows of a preview column that show the line's colour.
QList<int> lineRows(const Canvas& preview, int x)
{
    // Scans one column top to bottom. An empty list means the line does not cross that column.
    QList<int> rows;
    for (int y = 0; y < preview.height(); ++y) {
        if (preview.pixel(x, y) == LineRed)
            rows << y;
    }
    return rows;
}

class LineDialogTest : public DialogFixture<LineDialog> {
protected:
    void open(const playertype& part)
    {
        showForm([&part](LineDialog& dialog) { dialog.SetPart(part); });
    }
};

}  // namespace

TEST(LineDialogRules, KindSelectorStepsThroughTheFiveKindsAndStopsAtTheEnds)
{
    LineDialogRules rules;
    rules.Part.Type = "ppass";
    QStringList seen;
    // From ppass the kinds run pdribbel, pscreen, pshot, and stepping past pshot stays there.
    // Stepping back from ploop also stays, so ploop and pshot are the ends of the five.
    for (int i = 0; i < 4; ++i) {
        rules.StepKind(1);
        seen << rules.Part.Type;
    }
    EXPECT_EQ(seen, (QStringList{"pdribbel", "pscreen", "pshot", "pshot"}));
    rules.Part.Type = "ploop";
    rules.StepKind(-1);
    EXPECT_EQ(rules.Part.Type, "ploop");
    EXPECT_EQ(LineKindPosition("pfast"), 0);
}

TEST_F(LineDialogTest, AThicknessOfZeroShowsAsOneButCancelHandsBackTheRecordAsGiven)
{
    // A thickness of 0 selects button 1, and reset gives 1 too. Cancel still returns the record
    // with 0.
    const playertype part = line("pfast", 0);
    open(part);
    EXPECT_TRUE(form->thicknessButtons->button(1)->isChecked());
    EXPECT_EQ(form->Rules.Part.Type, "pfast");  // showing leaves a kind the selector lacks alone
    form->thicknessButtons->button(4)->click();
    QTest::mouseClick(form->resetButton, Qt::LeftButton);
    EXPECT_EQ(form->Rules.Part.thickness, 1);
    QTest::keyClick(form.get(), Qt::Key_Escape);  // does not close
    EXPECT_TRUE(form->isVisible());
    QTest::mouseClick(form->cancelButton, Qt::LeftButton);
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_EQ(form->Part(), part);
}

TEST_F(LineDialogTest, EveryControlReachesTheRecordOnOk)
{
    open(line("ppass"));
    EXPECT_TRUE(form->arrowCheck->isChecked());
    EXPECT_FALSE(form->curvedCheck->isChecked());
    EXPECT_TRUE(form->thicknessButtons->button(2)->isChecked());
    // Stepping down from ppass gives ploop. After both boxes are clicked, the record expects arrow
    // 1 and rotation 1.
    form->kindDownButton->click();
    form->arrowCheck->click();
    form->curvedCheck->click();
    form->thicknessButtons->button(5)->click();
    // dialogAnswer is what the colour dialog will return. dialogStart records the colour it was
    // opened with.
    dialogAnswer = 0x00FF00;
    form->moreColoursButton->click();
    EXPECT_EQ(dialogStart, LineRed);
    QTest::mouseClick(form->okButton, Qt::LeftButton);
    playertype expected = line("ploop", 5);
    expected.arrow = 1;
    expected.rotation = 1;
    expected.color = 0x00FF00;
    EXPECT_EQ(form->Part(), expected);
}

TEST_F(LineDialogTest, ThePreviewShowsTheStraightLineOnTheField)
{
    open(line("ppass", 1));
    const Canvas& preview = form->Preview();
    EXPECT_EQ(preview.pixel(2, 2), 0x438B13);   // border colour
    EXPECT_EQ(preview.pixel(10, 10), 0x318EB0); // court colour
    EXPECT_EQ(preview.pixel(0, 0), ColorBlack);
    const QList<int> straight = lineRows(preview, 76);
    ASSERT_FALSE(straight.isEmpty());
    form->curvedCheck->click();  // curved: the preview stays straight
    EXPECT_EQ(form->Rules.Part.rotation, 1);
    EXPECT_EQ(lineRows(form->Preview(), 76), straight);
    // Choosing another palette colour removes the line colour from the column. Where the line was,
    // the pixel now matches the value at (2, 2).
    QTest::mouseClick(form->palette, Qt::LeftButton, {}, QPoint(40, 13));
    EXPECT_TRUE(lineRows(form->Preview(), 76).isEmpty());
    EXPECT_EQ(form->Preview().pixel(76, straight.front()), 0x438B13);
}

TEST_F(LineDialogTest, AShotLineIsDrawnByTheCurveRendererAsAStraightDoubleLine)
{
    open(line("pshot", 1));
    const QList<int> rows = lineRows(form->Preview(), 76);
    ASSERT_GE(rows.size(), 2);
    // The rows are more than one pixel apart and column 60 has the same rows, so the double line
    // runs level.
    EXPECT_GT(rows.back() - rows.front(), 1);  // two rails with the field between them
    EXPECT_EQ(lineRows(form->Preview(), 60), rows);
}

TEST_F(LineDialogTest, DefaultKeepsTheKindAndGivesABlackStraightLineWithAnArrow)
{
    playertype part = line("pscreen", 4);
    part.arrow = 1;
    part.rotation = 1;
    part.color2 = 99;
    part.tekst = "x";
    open(part);
    // Default keeps pscreen but sets thickness 1 and colour 0. It clears rotation, arrow, color2
    // and text while the arrow box shows checked.
    QTest::mouseClick(form->defaultButton, Qt::LeftButton);
    EXPECT_TRUE(form->arrowCheck->isChecked());
    EXPECT_TRUE(form->thicknessButtons->button(1)->isChecked());
    QTest::mouseClick(form->okButton, Qt::LeftButton);
    playertype expected = line("pscreen", 1);
    expected.color = 0;
    EXPECT_EQ(form->Part(), expected);
}
