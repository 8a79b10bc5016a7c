// The windows of the exchange commands, driven headless: the name-conflict dialog, the loading
// window, the backup window and the Open command.
#include "data/exchange_fixture.h"
#include "data/program_state.h"
#include "data/settings_store.h"
#include "data/play_datasets.h"
#include "editor/backup_window.h"
#include "editor/conflict_dialog.h"
#include "editor/file_dialogs.h"
#include "editor/loading_form.h"
#include "editor/open_command.h"
#include "editor/play_list_tab.h"
#include "editor/save_play_command.h"
#include "platform/rich_text_edit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

const PlayKey Pick{"Offense", "Zone", "Pick"};
const PlayKey Roll{"Offense", "Zone", "Roll"};
const PlayKey Laps{"Drill", "Warm up", "Laps"};

// Answers the file dialogs while it lives, recording each request.
class ScriptedFileDialogs {
public:
    explicit ScriptedFileDialogs(std::deque<QStringList> answers) : answers_(std::move(answers))
    {
        previous_ = SetFileDialogHook([this](const FileDialogRequest& request) {
            requests.append(request);
            if (answers_.empty())
                return QStringList();
            QStringList answer = answers_.front();
            answers_.pop_front();
            return answer;
        });
    }
    ~ScriptedFileDialogs() { SetFileDialogHook(previous_); }
    QList<FileDialogRequest> requests;

private:
    std::deque<QStringList> answers_;
    FileDialogHook previous_;
};

TEST(ConflictDialog, NewNameIsCleanedAsTheNameRulesSay)
{
    const struct { QString typed, name; } cases[] = {
        {" mY plAY.. ", "My play"}, {"...", ""}, {"   ", ""}, {QString::fromUtf8("\u00e9LAN"), QString::fromUtf8("\u00e9lan")},
        {QString(60, u'a'), "A" + QString(49, u'a')}};
    for (const auto& c : cases)
        EXPECT_EQ(NewPlayNameOf(c.typed), c.name) << c.typed.toStdString();
}

class ExchangeWindows : public ExchangeFixture {};

TEST_F(ExchangeWindows, ConflictDialogShowsTheConflictAndGivesEachAnswer)
{
    storePlay(Pick);
    storePlay(Roll);
    Store().FillPlayDataset();
    ConflictDialog dialog;
    DialogPlaytype = Pick.Playtype;
    DialogCategory = Pick.Category;
    DialogDrillname = Pick.Drillname;

    dialog.Bitbtn7->setVisible(true);
    dialog.FormShow();
    EXPECT_EQ(dialog.windowTitle(), "Please enter a new play name:");
    EXPECT_EQ(dialog.Memo1->toPlainText(),
              "The play: \"Pick\" of type \"Offense\" in category: \"Zone\" is already part of your marvolen.\n"
              "Please enter a new name or Cancel the import of this play.");
    ASSERT_EQ(dialog.ListBox1->count(), 2);
    EXPECT_EQ(dialog.ListBox1->item(0)->text(), "Pick");
    EXPECT_EQ(dialog.Edit1->text(), "Pick");

    dialog.Edit1->setText(" ..");
    {
        ScriptedMessages messages;
        dialog.Bitbtn7->click();
        EXPECT_EQ(messages.texts(), QStringList{"Please fill in a new Playname"});
        EXPECT_EQ(DialogDrillname, "Pick");
        EXPECT_EQ(ConflictAnswer, "");
    }
    dialog.Edit1->setText("pick AGAIN.");
    dialog.Bitbtn7->click();
    EXPECT_EQ(DialogDrillname, "Pick again");

    const struct { QPushButton* button; const char* answer; } buttons[] = {
        {dialog.BitBtn2, "CANCEL"}, {dialog.BitBtn3, "SKIP"}, {dialog.BitBtn1, "SKIPALL"},
        {dialog.BitBtn5, "REPLACE"}, {dialog.BitBtn6, "REPLACEALL"}};
    for (const auto& b : buttons) {
        dialog.FormShow();
        b.button->click();
        EXPECT_EQ(ConflictAnswer, b.answer);
    }
}

TEST_F(ExchangeWindows, ConflictDialogWithoutNewNameAsksSkipOrReplace)
{
    Store().FillPlayDataset();
    ConflictDialog dialog;
    DialogDrillname = "Pick";
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), "Skip replace play");
        EXPECT_FALSE(dialog.Edit1->isVisible());
        EXPECT_FALSE(dialog.Bitbtn7->isVisible());
        EXPECT_FALSE(dialog.BitBtn1->isVisible());
        EXPECT_TRUE(dialog.BitBtn5->isVisible());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    dialog.Ask(false, false);
    EXPECT_EQ(ConflictAnswer, "CANCEL");
}

TEST_F(ExchangeWindows, LoadingWindowImportsItsFileAndClosesItself)
{
    storePlay(Pick);
    Store().FillPlayDataset();
    Store().FillSequenceDataset(Pick.Playtype, Pick.Category, Pick.Drillname);
    const QString file = MakeTestDir("out") + "/pick.kdz";
    SaveKdzFile(file, Pick);

    LoadingForm window;
    QStringList asked;
    window.SetConflictAsker([&](bool newName, bool all) {
        asked.append(QString("%1 %2").arg(newName).arg(all));
        ConflictAnswer.clear();
        DialogDrillname = "Pick copy";
    });
    ImportFileName = file;
    window.ShowModal();
    EXPECT_TRUE(window.Imported());
    EXPECT_EQ(asked, QStringList{"1 0"});
    EXPECT_EQ(window.windowTitle(), "Loading plays");
    EXPECT_EQ(window.FileLabel->text(), "pick.kdz");
    EXPECT_EQ(window.PlayNameLabel->text(), "Pick copy");
    EXPECT_EQ(window.ProgressBar1->value(), 1);
    EXPECT_TRUE(storeFiles().contains("Offense_Zone/Pick copy.dat"));
}

TEST_F(ExchangeWindows, BackupWindowWritesTheCategoryOrStaysOpenWhenCancelled)
{
    storePlay(Pick);
    storePlay(Laps);
    Store().FillPlayDataset();
    State().folders.documents = MakeTestDir("documents") + "/";
    BackupWindow window;
    BackupCategoryOnly = true;
    BackupReminder = false;
    WantedPlaytype = Pick.Playtype;
    WantedCategory = Pick.Category;
    window.FormShow();
    EXPECT_EQ(window.windowTitle(), "Category backup progress");
    EXPECT_EQ(window.Label1->text(), "This will backup all the plays/drills in the");
    EXPECT_EQ(window.Label2->text(), "Zone category of type Offense.");
    EXPECT_FALSE(window.CheckBox1->isVisibleTo(&window));
    {
        ScriptedFileDialogs dialogs(std::deque<QStringList>{QStringList()});
        window.BitBtn1Click();
        ASSERT_EQ(dialogs.requests.size(), 1);
        EXPECT_EQ(dialogs.requests[0].fileName, "Offense_Zone.bak");
        EXPECT_EQ(dialogs.requests[0].folder, State().folders.documents);
        EXPECT_TRUE(window.BitBtn1->isEnabled() && window.BitBtn2->isEnabled() && window.BitBtn3->isEnabled());
    }
    const QString target = State().folders.documents + "zone.bak";
    ScriptedFileDialogs dialogs({{target}});
    window.BitBtn1Click();
    const QStringList lines = ReadTextLines(target);
    EXPECT_EQ(lines.value(1), "Backup   = 1");
    EXPECT_TRUE(lines.contains("Playname = Pick"));
    EXPECT_EQ(window.ProgressBar1->value(), 1);
    EXPECT_EQ(CurrentDrillname, "Pick");
    QString folder;
    bool filled = false;
    int number = 0;
    ReadParam("Cabkinit", folder, filled, number);
    EXPECT_EQ(folder, State().folders.documents);
}

TEST_F(ExchangeWindows, BackupReminderNamesTheStartsAndItsBoxTurnsItOff)
{
    BackupWindow window;
    BackupCategoryOnly = false;
    BackupReminder = true;
    StartCounter = 25;
    window.FormShow();
    EXPECT_EQ(window.windowTitle(), "Backup progress");
    EXPECT_EQ(window.Label1->text(), "You have used this program 25 times.");
    EXPECT_EQ(window.Label2->text(), "Making regular backups is highly recommended.");
    ASSERT_TRUE(window.CheckBox1->isVisibleTo(&window));
    window.CheckBox1->click();
    QString text;
    bool filled = true;
    int number = 1;
    ReadParam("Backup", text, filled, number);
    EXPECT_FALSE(filled);
    EXPECT_EQ(number, 0);
    BackupReminder = false;
}

// The main window as the Open command sees it.
class OpenHost : public OpenCommandHost {
public:
    OpenTab tab = OpenTab::Overview;
    RichTextEdit editor;
    PlayListTab list;
    OpenTab ActiveTab() override { return tab; }
    void StoreEditedText() override { ++textsStored; }
    void ReleaseTools() override {}
    PlayKey ShownPlay() override { return Pick; }
    RichTextEdit* SequenceTextEditor() override { return &editor; }
    PlayListTab* playListTab() override { return &list; }
    void OpenWantedPlay() override { openWantedPlay(); }
    int textsStored = 0;
    std::function<void()> openWantedPlay;
};

class OpenCommand : public ExchangeWindows {
protected:
    void SetUp() override
    {
        ExchangeWindows::SetUp();
        theLoadingForm = &loading_;
        host_.openWantedPlay = [this] { window_.typebox(); };
        loading_.SetConflictAsker([](bool, bool) { ConflictAnswer = "SKIP"; });
    }
    void TearDown() override
    {
        theLoadingForm = nullptr;
        ExchangeWindows::TearDown();
    }

    // Three play files of plays another user made.
    QStringList threePlayFiles()
    {
        QStringList files;
        for (const PlayKey& key : {Pick, Roll, Laps}) {
            storePlay(key);
            Store().FillPlayDataset();
            Store().FillSequenceDataset(key.Playtype, key.Category, key.Drillname);
            files.append(MakeTestDir("mail") + "/" + key.Drillname + ".kdz");
            SaveKdzFile(files.last(), key);
        }
        switchToEmptyStore();
        return files;
    }

    LoadingForm loading_;
    OpenHost host_;
};

TEST_F(OpenCommand, ImportsEveryChosenFileAndShowsTheLastOne)
{
    const QStringList files = threePlayFiles();
    ScriptedFileDialogs dialogs({files});
    Open1Click(nullptr, host_);
    ASSERT_EQ(dialogs.requests.size(), 1);
    EXPECT_TRUE(dialogs.requests[0].several);
    EXPECT_EQ(storeFiles(), (QStringList{"Drill_Warm up/Laps.dat", "Offense_Zone/Pick.dat", "Offense_Zone/Roll.dat"}));
    EXPECT_EQ(window_.boxRefills, 1);
    EXPECT_EQ(WantedDrillname, "Laps");
    EXPECT_TRUE(CurrentDrillname.isEmpty());
}

TEST_F(OpenCommand, LockedFileStopsTheRest)
{
    const QStringList files = threePlayFiles();
    const int holder = ::open(QFile::encodeName(files[1]).constData(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    ScriptedFileDialogs dialogs({files});
    ScriptedMessages messages;
    Open1Click(nullptr, host_);
    ::close(holder);
    EXPECT_EQ(messages.texts(), QStringList{"The file " + files[1] + " is locked by another program"});
    EXPECT_EQ(storeFiles(), QStringList{"Offense_Zone/Pick.dat"});
    EXPECT_EQ(window_.boxRefills, 0);
}

TEST_F(OpenCommand, TextFilesGoToTheSequenceText)
{
    host_.tab = OpenTab::EditText;
    host_.editor.setPlainText("Existing");
    const QString text = writeFile("notes.txt", {"First", "Second"});
    ScriptedFileDialogs dialogs({{text}});
    Open1Click(nullptr, host_);
    EXPECT_EQ(host_.textsStored, 1);
    EXPECT_EQ(host_.editor.toPlainText(), "Existing\nFirst\nSecond");

    const QString rich = writeFile("notes.rtf", {"{\\rtf1\\ansi Rich words\\par }"});
    ScriptedFileDialogs again({{rich}});
    Open1Click(nullptr, host_);
    EXPECT_EQ(host_.editor.toPlainText(), "Rich words");
}

TEST_F(OpenCommand, ChangedPlayListCancelledLeavesEverythingAsItWas)
{
    host_.tab = OpenTab::PlayList;
    PlayListChanged = true;
    host_.list.Rows().add(Pick);
    ScriptedMessages messages({mrCancel});
    ScriptedFileDialogs dialogs(std::deque<QStringList>{});
    Open1Click(nullptr, host_);
    EXPECT_TRUE(dialogs.requests.isEmpty());
    EXPECT_EQ(host_.list.Rows().count(), 1);
    EXPECT_TRUE(PlayListChanged);
    PlayListChanged = false;
}

} // namespace

namespace {

TEST_F(ExchangeWindows, SavingAPlayAsksBeforeOverwritingAndOffersDocumentsWhenRefused)
{
    storePlay(Pick);
    Store().FillPlayDataset();
    Store().FillSequenceDataset(Pick.Playtype, Pick.Category, Pick.Drillname);
    State().folders.documents = MakeTestDir("documents") + "/";
    const QString existing = MakeTestDir("out") + "/pick.kdz";
    WriteTextLines(existing, {"old"});
    {
        ScriptedFileDialogs dialogs({{existing}});
        ScriptedMessages messages({mrNo});
        EXPECT_FALSE(SavePlayCommand(nullptr, Pick));
        EXPECT_EQ(dialogs.requests[0].fileName, "Pick");
        EXPECT_EQ(messages.texts(), QStringList{"OK to overwrite " + existing + "?"});
        EXPECT_EQ(ReadTextLines(existing), QStringList{"old"});
    }
    // A folder that cannot be written: the documents folder is offered and the dialog shown again.
    const QString refused = "/proc/pick.kdz";
    ScriptedFileDialogs dialogs({{refused}, {State().folders.documents + "pick.kdz"}});
    ScriptedMessages messages({mrYes});
    EXPECT_TRUE(SavePlayCommand(nullptr, Pick));
    ASSERT_EQ(dialogs.requests.size(), 2);
    EXPECT_EQ(dialogs.requests[1].fileName, State().folders.documents + "pick.kdz");
    EXPECT_EQ(messages.texts(), QStringList{refused + "\rYou do not have permission to save in this directory.\r"
                                                      "See the administrator to obtain permission\r\r"
                                                      "Would you like to save in the My Documents folder instead?"});
    EXPECT_EQ(ReadTextLines(State().folders.documents + "pick.kdz").value(5), "Playname = Pick");
}

} // namespace
