/*
 * Checks the play info dialog against the play store. The fixture writes plays with WritePlayInfo,
 * shows the dialog on Drill/Attack/Run one, drives its quality buttons, count boxes and
 * subcategory combos, and reads the row back with ReadPlayInfo after OK, Cancel or Escape. A plain
 * test covers the two rules behind the controls: SubcategoryEntries, which gives a combo's items
 * and selection, and PlayCountOfText, which turns a count typed as text into a number.
 */
#include "data/play_access.h"
#include "drawing/colour_dialog_fixture.h"
#include "editor/number_buttons.h"
#include "editor/play_info_dialog.h"
#include "platform/up_down_edit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Counts (9 players, 2 balls, age group 12), the Hide flag and the creator are fixed and only the
// subcategories and quality vary, so a test can see which fields the dialog wrote back and which
// it kept.
PlayInfo_type playInfo(const QString& subcat1, const QString& subcat2, const QString& subcat3, int quality)
{
    PlayInfo_type info;
    info.Quality = quality;
    info.Nrplayers = 9;
    info.Nrballs = 2;
    info.Agegroup = 12;
    info.Hide = 1;
    info.Subcat1 = subcat1;
    info.Subcat2 = subcat2;
    info.Subcat3 = subcat3;
    info.Createdby = "Coach K";
    return info;
}

// ReadPlayInfo fills a default row with the stored values of the play the dialog edits.
PlayInfo_type stored()
{
    PlayInfo_type info;
    ReadPlayInfo("Drill", "Attack", "Run one", info);
    return info;
}

class PlayInfoDialogTest : public DialogFixture<PlayInfoDialog> {
protected:
    // Drill/Defense/Hold and Game/Fun/Tag are written too. The expected lists hold Attack and
    // Defense but not Fun, so the combos take their items from the categories of the edited play's
    // own type. The default "Old stuff" matches no category, which gives each test a stale value.
    void open(int quality, const QString& subcat2 = "Old stuff")
    {
        WritePlayInfo("Drill", "Attack", "Run one", playInfo("Attack", subcat2, "", quality));
        WritePlayInfo("Drill", "Defense", "Hold", playInfo("", "", "", 1));
        WritePlayInfo("Game", "Fun", "Tag", playInfo("", "", "", 1));
        showForm([](PlayInfoDialog& f) { f.SetPlay("Drill", "Attack", "Run one"); });
    }
    QStringList entries(int list) const
    {
        QStringList items;
        for (int i = 0; i < form->subcategoryBoxes[list]->count(); ++i)
            items << form->subcategoryBoxes[list]->itemText(i);
        return items;
    }
    // Selecting all and pressing Backspace first makes the typed text replace the old value.
    // Key-by-key typing goes through the edit's own input handling.
    void typeInto(UpDownEdit* box, const QString& text)
    {
        box->edit()->setFocus();
        box->edit()->selectAll();
        QTest::keyClick(box->edit(), Qt::Key_Backspace);
        QTest::keyClicks(box->edit(), text);
    }
};

}  // namespace

// A known category is selected at its own place. An unknown value such as "Old stuff" is inserted
// just before "None" and selected. Both empty and "None" select "None" at index 2. A blank "  " is
// not listed and selects nothing (-1).
TEST(PlayInfoRules, SubcategoryListsKeepAStaleEntryAndEndInNone)
{
    const QStringList categories{"Attack", "Defense"};
    struct Case { QString stored; SubcategoryList list; };
    for (const Case& c : {Case{"Attack", {{"Attack", "Defense", "None"}, 0}},
                          Case{"Old stuff", {{"Attack", "Defense", "Old stuff", "None"}, 2}},
                          Case{"", {{"Attack", "Defense", "None"}, 2}}, Case{"None", {{"Attack", "Defense", "None"}, 2}},
                          Case{"  ", {{"Attack", "Defense", "None"}, -1}}})
        EXPECT_EQ(SubcategoryEntries(categories, c.stored), c.list) << c.stored.toStdString();
    // "250" is capped at 100, and empty, decimal or negative text gives 0.
    struct Count { QString text; int value; };
    for (const Count& c : {Count{"250", 100}, Count{"", 0}, Count{"1.5", 0}, Count{"-3", 0}, Count{"42", 42}})
        EXPECT_EQ(PlayCountOfText(c.text), c.value) << c.text.toStdString();
}

// Pressing OK with nothing touched writes the stale "Old stuff" back unchanged. The empty third
// subcategory, shown as "None", is stored as "None".
TEST_F(PlayInfoDialogTest, OkUnchangedKeepsAStaleSubcategoryAndStoresNoneForAnEmptyOne)
{
    open(3);
    EXPECT_EQ(entries(0), (QStringList{"Attack", "Defense", "None"}));
    EXPECT_EQ(entries(1), (QStringList{"Attack", "Defense", "Old stuff", "None"}));
    EXPECT_EQ(form->subcategoryBoxes[1]->currentText(), "Old stuff");
    EXPECT_EQ(form->subcategoryBoxes[2]->currentText(), "None");
    EXPECT_TRUE(form->qualityButtons->button(3)->isChecked());
    EXPECT_EQ(form->countBoxes[0]->text(), "9");
    QTest::mouseClick(form->okButton, Qt::LeftButton);
    PlayInfo_type expected = playInfo("Attack", "Old stuff", "None", 3);
    expected.Playtype = "Drill";
    expected.Category = "Attack";
    expected.Drillname = "Run one";
    const PlayInfo_type row = stored();
    EXPECT_EQ(std::tie(row.Subcat1, row.Subcat2, row.Subcat3, row.Quality, row.Hide, row.Createdby, row.Nrplayers),
              std::tie(expected.Subcat1, expected.Subcat2, expected.Subcat3, expected.Quality, expected.Hide,
                       expected.Createdby, expected.Nrplayers));
}

// "250" becomes "100" once Tab leaves the box. The emptied age box shows "0" after Tab, and
// step(1) raises it to 1. Quality 5 and both combo choices must then reach the stored row.
TEST_F(PlayInfoDialogTest, EveryControlReachesThePlayRow)
{
    open(0);
    EXPECT_EQ(form->qualityButtons->ticked(), 0);
    typeInto(form->countBoxes[0], "250");
    QTest::keyClick(form->countBoxes[0]->edit(), Qt::Key_Tab);
    EXPECT_EQ(form->countBoxes[0]->text(), "100");
    typeInto(form->countBoxes[1], "-x4");  // "-" and letters are dropped
    EXPECT_EQ(form->countBoxes[1]->text(), "4");
    typeInto(form->countBoxes[2], "");
    QTest::keyClick(form->countBoxes[2]->edit(), Qt::Key_Tab);
    EXPECT_EQ(form->countBoxes[2]->text(), "0");
    form->countBoxes[2]->step(1);
    form->qualityButtons->button(5)->click();
    form->subcategoryBoxes[0]->setCurrentText("Defense");
    form->subcategoryBoxes[1]->setCurrentText("None");
    QTest::mouseClick(form->okButton, Qt::LeftButton);
    const PlayInfo_type row = stored();
    EXPECT_EQ(row.Nrplayers, 100);
    EXPECT_EQ(row.Nrballs, 4);
    EXPECT_EQ(row.Agegroup, 1);
    EXPECT_EQ(row.Quality, 5);
    EXPECT_EQ(row.Subcat1, "Defense");
    EXPECT_EQ(row.Subcat2, "None");
}

// OK is pressed while the player box still has focus, and the test expects OK itself to apply the
// cap of 100.
TEST_F(PlayInfoDialogTest, QualityZeroStaysAndATextNeverLeftIsNormalisedOnOk)
{
    open(0);
    typeInto(form->countBoxes[0], "250");
    QTest::mouseClick(form->okButton, Qt::LeftButton);  // straight to OK, without leaving the box
    EXPECT_EQ(stored().Nrplayers, 100);
    EXPECT_EQ(stored().Quality, 0);
}

TEST_F(PlayInfoDialogTest, CancelAndEscapeWriteNothing)
{
    open(2);
    const PlayInfo_type before = stored();
    form->qualityButtons->button(5)->click();
    typeInto(form->countBoxes[1], "77");
    QTest::mouseClick(form->cancelButton, Qt::LeftButton);
    EXPECT_EQ(form->result(), QDialog::Rejected);
    // The same dialog is reopened to try Escape. After both Cancel and Escape, the compared fields
    // must equal those read before any change.
    form->show();
    typeInto(form->countBoxes[1], "66");
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    const PlayInfo_type after = stored();
    EXPECT_EQ(std::tie(after.Quality, after.Nrballs, after.Subcat2), std::tie(before.Quality, before.Nrballs, before.Subcat2));
}
