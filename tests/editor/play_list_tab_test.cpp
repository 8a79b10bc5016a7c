// The Play List tab on its own widget, driven headless with mouse clicks on its grid.
#include "data/exchange_fixture.h"
#include "data/program_state.h"
#include "editor/file_dialogs.h"
#include "editor/play_list_tab.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

const PlayKey Pick{"Offense", "Zone", "Pick"};
const PlayKey Roll{"Offense", "Zone", "Roll"};
const PlayKey Laps{"Drill", "Warm up", "Laps"};

// The tab runs on its own. The play list is marked ready with showPlay on, and the widget is shown
// at 600x400 so that rows have rectangles to click. wantedPlayChanged refills the fixture window's
// type box, and notices are collected as "first / second" strings.
class PlayListTabTest : public ExchangeFixture {
protected:
    void SetUp() override
    {
        ExchangeFixture::SetUp();
        state_.playList.ready = true;
        state_.playList.showPlay = true;
        tab_ = std::make_unique<PlayListTab>();
        tab_->resize(600, 400);
        tab_->show();
        QObject::connect(tab_.get(), &PlayListTab::wantedPlayChanged, [this] { window_.fillTypeBox(); });
        tab_->ShowNotice = [this](const QString& a, const QString& b) { notices_.append(a + " / " + b); };
    }
    void TearDown() override
    {
        tab_.reset();
        ExchangeFixture::TearDown();
    }

    // A missing item reads as an empty string, so an emptied grid compares as one "" per row.
    QStringList column(int c) const
    {
        QStringList cells;
        for (int row = 0; row < tab_->grid->rowCount(); ++row) {
            const QTableWidgetItem* item = tab_->grid->item(row, c);
            cells.append(item ? item->text() : QString());
        }
        return cells;
    }

    QPoint rowPoint(int row) const
    {
        return tab_->grid->visualItemRect(tab_->grid->item(row, 2)).center();
    }

    // A press on one row and a release on another, with no move events between. Pressing and
    // releasing on the same row is a click.
    void dragRow(int from, int to)
    {
        QWidget* viewport = tab_->grid->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, rowPoint(from));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, rowPoint(to));
    }

    std::unique_ptr<PlayListTab> tab_;
    QStringList notices_;
};

// A second addPlay of Pick raises one message and no notice. addCategory then skips Pick with a
// message naming it, appends Roll and Screen numbered 2 and 3, marks the list changed, and makes
// the last appended row current and wanted.
TEST_F(PlayListTabTest, AddingPlaysAndACategoryNeverAddsTwice)
{
    tab_->addPlay(Pick);
    {
        ScriptedMessages messages;
        tab_->addPlay(Pick);
        EXPECT_EQ(messages.texts(), QStringList{"Play is already in the play list"});
    }
    EXPECT_EQ(notices_, QStringList{"Play: Pick / Added to play list"});
    ScriptedMessages messages;
    tab_->addCategory("Offense", "Zone", {"Pick", "Roll", "Screen"});
    EXPECT_EQ(messages.texts(), QStringList{"The play Pick is already in the play list"});
    EXPECT_EQ(column(0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(column(3), (QStringList{"Pick", "Roll", "Screen"}));
    EXPECT_EQ(notices_.last(), "Category: Zone / Added to play list");
    EXPECT_TRUE(State().playList.changed);
    EXPECT_EQ(tab_->grid->currentRow(), 2);
    // The last row added is the play the main window is asked to show.
    EXPECT_EQ(state_.selection.wanted.Drillname, "Screen");
    EXPECT_TRUE(state_.selection.selectWanted);
}

// E is dragged from row 5 (index 4) onto row 2 (index 1) and inserted there, so B, C and D each
// shift down one. The numbers are rewritten 1 to 5, the current row follows E, and E becomes the
// wanted play.
TEST_F(PlayListTabTest, DraggingRowFiveOntoRowTwo)
{
    for (const QString name : {"A", "B", "C", "D", "E"})
        tab_->AddToGrid("T", "C", name);
    State().playList.changed = false;
    tab_->grid->selectRow(4);
    dragRow(4, 1);
    EXPECT_EQ(column(3), (QStringList{"A", "E", "B", "C", "D"}));
    EXPECT_EQ(column(0), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(tab_->grid->currentRow(), 1);
    EXPECT_TRUE(State().playList.changed);
    EXPECT_EQ(State().selection.wanted.Drillname, "E");

    // A click is a drop on the row itself: the row's play opens, nothing moves.
    dragRow(3, 3);
    EXPECT_EQ(column(3), (QStringList{"A", "E", "B", "C", "D"}));
    EXPECT_EQ(state_.selection.wanted.Drillname, "C");
}

// Clicking the name header sorts without regard to case (apple, Banana, cherry) and rewrites the
// numbers. After SortGrid(0), a click on the number header leaves that order unchanged.
TEST_F(PlayListTabTest, HeaderClickSortsIgnoringCaseButNotByNumber)
{
    for (const QString name : {"cherry", "Banana", "apple"})
        tab_->AddToGrid("T", "C", name);
    QHeaderView* header = tab_->grid->horizontalHeader();
    const auto headerPoint = [&](int section) {
        return QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2);
    };
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, headerPoint(3));
    EXPECT_EQ(column(3), (QStringList{"apple", "Banana", "cherry"}));
    EXPECT_EQ(column(0), (QStringList{"1", "2", "3"}));
    tab_->SortGrid(0);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, headerPoint(0));
    EXPECT_EQ(column(3), (QStringList{"apple", "Banana", "cherry"}));
}

// Typing "s" makes the title "Tuesdays" and marks the list changed, so Clear asks about saving.
// Cancel keeps all three rows. No clears to a single empty row, resets the title to "Play List"
// and clears the changed mark.
TEST_F(PlayListTabTest, ClearAsksFirstAndLeavesOneEmptyRow)
{
    for (const QString name : {"A", "B", "C"})
        tab_->AddToGrid("T", "C", name);
    tab_->titleEdit->setText("Tuesday");
    QTest::keyClick(tab_->titleEdit, Qt::Key_S);
    {
        ScriptedMessages messages({mrCancel});
        tab_->clearListButton->click();
        EXPECT_EQ(messages.texts(),
                  QStringList{"The play list \"Tuesdays\" has been modified\rDo you want to save your changes?"});
        EXPECT_EQ(column(3).size(), 3);
    }
    ScriptedMessages messages({mrNo});
    tab_->clearListButton->click();
    EXPECT_EQ(column(0), QStringList{""});
    EXPECT_EQ(column(3), QStringList{""});
    EXPECT_EQ(tab_->titleEdit->text(), "Play List");
    EXPECT_FALSE(State().playList.changed);

    // An empty list asks nothing.
    tab_->clearListButton->click();
    // Still one text: the third Clear, on the emptied list, asked nothing.
    EXPECT_EQ(messages.texts().size(), 1);
}

// RemoveFromQuickList drops all three "A" rows, not just the first, and renumbers the rest. Delete
// on the selected row removes B and marks the list changed. Deleting the final row leaves one
// empty row and clears the changed mark.
TEST_F(PlayListTabTest, DeleteRenumbersAndRemovePlayTakesEveryRow)
{
    for (const QString name : {"A", "B", "A", "A", "C"})
        tab_->AddToGrid("T", "C", name);
    tab_->RemoveFromQuickList("T", "C", "A");
    EXPECT_EQ(column(3), (QStringList{"B", "C"}));
    EXPECT_EQ(column(0), (QStringList{"1", "2"}));
    tab_->grid->selectRow(0);
    tab_->deleteButton->click();
    EXPECT_EQ(column(3), QStringList{"C"});
    EXPECT_TRUE(State().playList.changed);
    tab_->deleteButton->click();
    EXPECT_EQ(column(3), QStringList{""});
    EXPECT_FALSE(state_.playList.changed);
}

// The file holds a header, the type, the list name, one tab-separated key per row in grid order,
// and the row count. A fresh tab's LoadLastList restores the title and rows, marks the list
// changed and records the file. Saving with no rows leaves no file.
TEST_F(PlayListTabTest, LastListIsWrittenAtShutDownAndReadAtStart)
{
    storePlay(Pick);
    storePlay(Laps);
    Store().FillPlayDataset();
    tab_->addPlay(Laps);
    tab_->addPlay(Pick);
    tab_->titleEdit->setText("Week");
    QTest::keyClick(tab_->titleEdit, Qt::Key_1);
    tab_->SaveLastList();
    const QString file = State().folders.playRoot + "lastlst.lst";
    EXPECT_EQ(ReadTextLines(file), (QStringList{"Version  = Dadariru Marvolen 0.7", "Type     = Short",
                                                "List name= Week1", "Drill\tWarm up\tLaps", "Offense\tZone\tPick",
                                                "Nr plays = 2"}));

    PlayListTab next;
    state_.playList.ready = false;
    next.LoadLastList();
    EXPECT_EQ(next.titleEdit->text(), "Week1");
    EXPECT_EQ(next.Rows().rows(), (QList<PlayKey>{Laps, Pick}));
    EXPECT_TRUE(state_.playList.changed);
    EXPECT_EQ(state_.playList.file, file);

    next.Rows().clear();
    next.SaveLastList();
    EXPECT_FALSE(QFileInfo::exists(file));
}

// Pick is loaded with an edit that is not yet stored, and only Roll is in the list. Saving the
// list must store that edit (read back as "Changed\r\n") and record the list file. It must also
// clear the loaded key and, through one box refill, ask for Pick again.
TEST_F(PlayListTabTest, SavingACompleteListKeepsTheShownPlay)
{
    storePlay(Pick);
    storePlay(Roll);
    Store().FillPlayDataset();
    Store().FillSequenceDataset(Pick.Playtype, Pick.Category, Pick.Drillname);
    state_.selection.loaded.Playtype = Pick.Playtype;
    state_.selection.loaded.Category = Pick.Category;
    state_.selection.loaded.Drillname = Pick.Drillname;
    // An edit not yet stored.
    setSequenceTexts(1, "Changed", "", "");
    State().playList.showPlay = false;
    tab_->addPlay(Roll);
    const QString folder = MakeTestDir("lists") + "/";
    // The hook answers the save dialog with a fixed path. The previous hook is set back after the
    // save.
    FileDialogHook previous = SetFileDialogHook([&](const FileDialogRequest&) { return QStringList{folder + "l.clt"}; });
    EXPECT_TRUE(tab_->SaveListCommand());
    SetFileDialogHook(previous);
    EXPECT_EQ(state_.playList.file, folder + "l.clt");
    EXPECT_EQ(state_.selection.wanted.Drillname, "Pick");
    EXPECT_TRUE(state_.selection.selectWanted);
    EXPECT_TRUE(state_.selection.loaded.Drillname.isEmpty());
    EXPECT_EQ(window_.boxRefills, 1);
    EXPECT_TRUE(ReadTextLines(folder + "l.clt").contains("Playname = Roll"));
    Store().FillSequenceDataset(Pick.Playtype, Pick.Category, Pick.Drillname);
    EXPECT_EQ(SequenceText(1), "Changed\r\n");
}

} // namespace
