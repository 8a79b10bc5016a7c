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

class PlayListTabTest : public ExchangeFixture {
protected:
    void SetUp() override
    {
        ExchangeFixture::SetUp();
        PlayListReady = true;
        ShowListPlay = true;
        PlayListChanged = false;
        PlayListFile.clear();
        tab_ = std::make_unique<PlayListTab>();
        tab_->resize(600, 400);
        tab_->show();
        QObject::connect(tab_.get(), &PlayListTab::wantedPlayChanged, [this] { window_.typebox(); });
        tab_->ShowNotice = [this](const QString& a, const QString& b) { notices_.append(a + " / " + b); };
    }
    void TearDown() override
    {
        tab_.reset();
        PlayListReady = ShowListPlay = PlayListChanged = false;
        PlayListFile.clear();
        ExchangeFixture::TearDown();
    }

    QStringList column(int c) const
    {
        QStringList cells;
        for (int row = 0; row < tab_->StringGrid1->rowCount(); ++row) {
            const QTableWidgetItem* item = tab_->StringGrid1->item(row, c);
            cells.append(item ? item->text() : QString());
        }
        return cells;
    }

    QPoint rowPoint(int row) const
    {
        return tab_->StringGrid1->visualItemRect(tab_->StringGrid1->item(row, 2)).center();
    }

    void dragRow(int from, int to)
    {
        QWidget* viewport = tab_->StringGrid1->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, rowPoint(from));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, rowPoint(to));
    }

    std::unique_ptr<PlayListTab> tab_;
    QStringList notices_;
};

TEST_F(PlayListTabTest, AddingPlaysAndACategoryNeverAddsTwice)
{
    tab_->Add1Click(Pick);
    {
        ScriptedMessages messages;
        tab_->Add1Click(Pick);
        EXPECT_EQ(messages.texts(), QStringList{"Play is already in the play list"});
    }
    EXPECT_EQ(notices_, QStringList{"Play: Pick / Added to play list"});
    ScriptedMessages messages;
    tab_->AddCategorytoPlayList2Click("Offense", "Zone", {"Pick", "Roll", "Screen"});
    EXPECT_EQ(messages.texts(), QStringList{"The play Pick is already in the play list"});
    EXPECT_EQ(column(0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(column(3), (QStringList{"Pick", "Roll", "Screen"}));
    EXPECT_EQ(notices_.last(), "Category: Zone / Added to play list");
    EXPECT_TRUE(PlayListChanged);
    EXPECT_EQ(tab_->StringGrid1->currentRow(), 2);
    // The last row added is the play the main window is asked to show.
    EXPECT_EQ(WantedDrillname, "Screen");
    EXPECT_TRUE(SelectWantedPlay);
}

TEST_F(PlayListTabTest, DraggingRowFiveOntoRowTwo)
{
    for (const QString name : {"A", "B", "C", "D", "E"})
        tab_->AddToGrid("T", "C", name);
    PlayListChanged = false;
    tab_->StringGrid1->selectRow(4);
    dragRow(4, 1);
    EXPECT_EQ(column(3), (QStringList{"A", "E", "B", "C", "D"}));
    EXPECT_EQ(column(0), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(tab_->StringGrid1->currentRow(), 1);
    EXPECT_TRUE(PlayListChanged);
    EXPECT_EQ(WantedDrillname, "E");

    // A click is a drop on the row itself: the row's play opens, nothing moves.
    dragRow(3, 3);
    EXPECT_EQ(column(3), (QStringList{"A", "E", "B", "C", "D"}));
    EXPECT_EQ(WantedDrillname, "C");
}

TEST_F(PlayListTabTest, HeaderClickSortsIgnoringCaseButNotByNumber)
{
    for (const QString name : {"cherry", "Banana", "apple"})
        tab_->AddToGrid("T", "C", name);
    QHeaderView* header = tab_->StringGrid1->horizontalHeader();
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

TEST_F(PlayListTabTest, ClearAsksFirstAndLeavesOneEmptyRow)
{
    for (const QString name : {"A", "B", "C"})
        tab_->AddToGrid("T", "C", name);
    tab_->Edit4->setText("Tuesday");
    QTest::keyClick(tab_->Edit4, Qt::Key_S);
    {
        ScriptedMessages messages({mrCancel});
        tab_->ClearListButton->click();
        EXPECT_EQ(messages.texts(),
                  QStringList{"The play list \"Tuesdays\" has been modified\rDo you want to save your changes?"});
        EXPECT_EQ(column(3).size(), 3);
    }
    ScriptedMessages messages({mrNo});
    tab_->ClearListButton->click();
    EXPECT_EQ(column(0), QStringList{""});
    EXPECT_EQ(column(3), QStringList{""});
    EXPECT_EQ(tab_->Edit4->text(), "Play List");
    EXPECT_FALSE(PlayListChanged);

    // An empty list asks nothing.
    tab_->ClearListButton->click();
    EXPECT_EQ(messages.texts().size(), 1);
}

TEST_F(PlayListTabTest, DeleteRenumbersAndRemovePlayTakesEveryRow)
{
    for (const QString name : {"A", "B", "A", "A", "C"})
        tab_->AddToGrid("T", "C", name);
    tab_->RemoveFromQuickList("T", "C", "A");
    EXPECT_EQ(column(3), (QStringList{"B", "C"}));
    EXPECT_EQ(column(0), (QStringList{"1", "2"}));
    tab_->StringGrid1->selectRow(0);
    tab_->Bitbtn9->click();
    EXPECT_EQ(column(3), QStringList{"C"});
    EXPECT_TRUE(PlayListChanged);
    tab_->Bitbtn9->click();
    EXPECT_EQ(column(3), QStringList{""});
    EXPECT_FALSE(PlayListChanged);
}

TEST_F(PlayListTabTest, LastListIsWrittenAtShutDownAndReadAtStart)
{
    storePlay(Pick);
    storePlay(Laps);
    Store().FillPlayDataset();
    tab_->Add1Click(Laps);
    tab_->Add1Click(Pick);
    tab_->Edit4->setText("Week");
    QTest::keyClick(tab_->Edit4, Qt::Key_1);
    tab_->SaveLastList();
    const QString file = State().folders.playRoot + "lastlst.lst";
    EXPECT_EQ(ReadTextLines(file), (QStringList{"Version  = Dadariru Marvolen 0.7", "Type     = Short",
                                                "List name= Week1", "Drill\tWarm up\tLaps", "Offense\tZone\tPick",
                                                "Nr plays = 2"}));

    PlayListTab next;
    PlayListReady = false;
    next.LoadLastList();
    EXPECT_EQ(next.Edit4->text(), "Week1");
    EXPECT_EQ(next.Rows().rows(), (QList<PlayKey>{Laps, Pick}));
    EXPECT_TRUE(PlayListChanged);
    EXPECT_EQ(PlayListFile, file);

    next.Rows().clear();
    next.SaveLastList();
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(PlayListTabTest, SavingACompleteListKeepsTheShownPlay)
{
    storePlay(Pick);
    storePlay(Roll);
    Store().FillPlayDataset();
    Store().FillSequenceDataset(Pick.Playtype, Pick.Category, Pick.Drillname);
    CurrentPlaytype = Pick.Playtype;
    CurrentCategory = Pick.Category;
    CurrentDrillname = Pick.Drillname;
    // An edit not yet stored.
    setSequenceTexts(1, "Changed", "", "");
    ShowListPlay = false;
    tab_->Add1Click(Roll);
    const QString folder = MakeTestDir("lists") + "/";
    FileDialogHook previous = SetFileDialogHook([&](const FileDialogRequest&) { return QStringList{folder + "l.clt"}; });
    EXPECT_TRUE(tab_->SaveListCommand());
    SetFileDialogHook(previous);
    EXPECT_EQ(PlayListFile, folder + "l.clt");
    EXPECT_EQ(WantedDrillname, "Pick");
    EXPECT_TRUE(SelectWantedPlay);
    EXPECT_TRUE(CurrentDrillname.isEmpty());
    EXPECT_EQ(window_.boxRefills, 1);
    EXPECT_TRUE(ReadTextLines(folder + "l.clt").contains("Playname = Roll"));
    Store().FillSequenceDataset(Pick.Playtype, Pick.Category, Pick.Drillname);
    EXPECT_EQ(SequenceText(1), "Changed\r\n");
}

} // namespace
