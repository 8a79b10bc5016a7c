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

// Pick and Roll share type and category, so the conflict dialog for Pick lists both plays; Laps
// sits in a different type and category.
const PlayKey Pick{"Offense", "Zone", "Pick"};
const PlayKey Roll{"Offense", "Zone", "Roll"};
const PlayKey Laps{"Drill", "Warm up", "Laps"};

// Answers the file dialogs while it lives, recording each request.
class ScriptedFileDialogs {
public:
    // Puts a hook in place of the real file dialogs and keeps the hook it replaced. Each request
    // is recorded before an answer is taken. Once the scripted answers run out, the hook returns
    // an empty list, which the tests use as a cancelled dialog.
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
    // Puts back the earlier hook, so scripts made in inner blocks unwind in reverse order.
    // Otherwise a hook would still point at this destroyed object.
    ~ScriptedFileDialogs() { SetFileDialogHook(previous_); }
    QList<FileDialogRequest> requests;

private:
    std::deque<QStringList> answers_;
    FileDialogHook previous_;
};

// Each case is traced through the name rules. " mY plAY.. " is trimmed, loses its trailing dots
// and gets only its first letter in capitals, giving "My play". Only dots or only blanks give an
// empty name. Sixty letters are cut to fifty: one capital and forty-nine more.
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
    // The answer starts empty. The dialog writes its answer word here and, on Ok, the cleaned new
    // name into the key's Drillname.
    NameConflict conflict{Pick, QString()};

    dialog.okButton->setVisible(true);
    dialog.FormShow(conflict);
    EXPECT_EQ(dialog.windowTitle(), "Please enter a new play name:");
    EXPECT_EQ(dialog.messageMemo->toPlainText(),
              "The play: \"Pick\" of type \"Offense\" in category: \"Zone\" is already part of your marvolen.\n"
              "Please enter a new name or Cancel the import of this play.");
    ASSERT_EQ(dialog.existingPlayList->count(), 2);
    EXPECT_EQ(dialog.existingPlayList->item(0)->text(), "Pick");
    EXPECT_EQ(dialog.newNameEdit->text(), "Pick");

    // " .." cleans to an empty name, so Ok only shows the message and leaves both the key and the
    // answer untouched.
    dialog.newNameEdit->setText(" ..");
    {
        ScriptedMessages messages;
        dialog.okButton->click();
        EXPECT_EQ(messages.texts(), QStringList{"Please fill in a new Playname"});
        EXPECT_EQ(conflict.key.Drillname, "Pick");
        EXPECT_EQ(conflict.answer, "");
    }
    // "pick AGAIN." is cleaned to "Pick again" before it replaces the conflicting name in the key.
    dialog.newNameEdit->setText("pick AGAIN.");
    dialog.okButton->click();
    EXPECT_EQ(conflict.key.Drillname, "Pick again");

    // Each of the five other buttons writes its own answer word. FormShow is called before every
    // click, so each button is pressed on a freshly shown dialog.
    const struct { QPushButton* button; const char* answer; } buttons[] = {
        {dialog.cancelButton, "CANCEL"}, {dialog.skipButton, "SKIP"}, {dialog.skipAllButton, "SKIPALL"},
        {dialog.replaceButton, "REPLACE"}, {dialog.replaceAllButton, "REPLACEALL"}};
    for (const auto& b : buttons) {
        dialog.FormShow(conflict);
        b.button->click();
        EXPECT_EQ(conflict.answer, b.answer);
    }
}

TEST_F(ExchangeWindows, ConflictDialogWithoutNewNameAsksSkipOrReplace)
{
    Store().FillPlayDataset();
    ConflictDialog dialog;
    // Only a Drillname is given. Asked with no new name and not for all, the dialog hides the name
    // field, Ok and Skip all, and keeps Replace.
    NameConflict conflict{{QString(), QString(), "Pick"}, QString()};
    // A zero timer fires only once Ask has entered its modal loop, so the checks see the shown
    // dialog. Escape then closes it, and the closed dialog reports CANCEL.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), "Skip replace play");
        EXPECT_FALSE(dialog.newNameEdit->isVisible());
        EXPECT_FALSE(dialog.okButton->isVisible());
        EXPECT_FALSE(dialog.skipAllButton->isVisible());
        EXPECT_TRUE(dialog.replaceButton->isVisible());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    dialog.Ask(conflict, false, false);
    EXPECT_EQ(conflict.answer, "CANCEL");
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
    // Stands in for the conflict dialog. It records the two flags, shown as 1 or 0, clears the
    // answer and renames the play, so the form imports it as "Pick copy".
    window.SetConflictAsker([&](NameConflict& conflict, bool newName, bool all) {
        asked.append(QString("%1 %2").arg(newName).arg(all));
        conflict.answer.clear();
        conflict.key.Drillname = "Pick copy";
    });
    window.setImportFile(file);
    // ShowModal runs the import and closes the window itself, so the test goes on without
    // answering anything.
    window.ShowModal();
    EXPECT_TRUE(window.Imported());
    // "1 0" means the form asked once, allowing a new name and not offering an answer for all.
    EXPECT_EQ(asked, QStringList{"1 0"});
    EXPECT_EQ(window.windowTitle(), "Loading plays");
    EXPECT_EQ(window.fileLabel->text(), "pick.kdz");
    EXPECT_EQ(window.playNameLabel->text(), "Pick copy");
    EXPECT_EQ(window.progressBar->value(), 1);
    EXPECT_TRUE(storeFiles().contains("Offense_Zone/Pick copy.dat"));
}

TEST_F(ExchangeWindows, BackupWindowWritesTheCategoryOrStaysOpenWhenCancelled)
{
    storePlay(Pick);
    storePlay(Laps);
    Store().FillPlayDataset();
    // The trailing slash matters: the folder is compared with the dialog's folder as it stands and
    // joined directly with "zone.bak" below.
    State().folders.documents = MakeTestDir("documents") + "/";
    BackupWindow window;
    // In category-only mode the wanted type and category choose what is backed up, so they are set
    // before FormShow.
    window.SetCategoryOnly(true);
    state_.selection.wanted.Playtype = Pick.Playtype;
    state_.selection.wanted.Category = Pick.Category;
    window.FormShow();
    EXPECT_EQ(window.windowTitle(), "Category backup progress");
    EXPECT_EQ(window.firstLineLabel->text(), "This will backup all the plays/drills in the");
    EXPECT_EQ(window.secondLineLabel->text(), "Zone category of type Offense.");
    EXPECT_FALSE(window.noReminderCheck->isVisibleTo(&window));
    {
        // An empty answer acts as a cancelled save dialog. The suggested name joins type and
        // category, and all three buttons end up enabled again, so the window stays usable.
        ScriptedFileDialogs dialogs(std::deque<QStringList>{QStringList()});
        window.onOkClicked();
        ASSERT_EQ(dialogs.requests.size(), 1);
        EXPECT_EQ(dialogs.requests[0].fileName, "Offense_Zone.bak");
        EXPECT_EQ(dialogs.requests[0].folder, State().folders.documents);
        EXPECT_TRUE(window.okButton->isEnabled() && window.cancelButton->isEnabled() && window.helpButton->isEnabled());
    }
    const QString target = State().folders.documents + "zone.bak";
    // With a path chosen, the backup is written there, the progress bar counts the one play of the
    // category, and Pick becomes the loaded play.
    ScriptedFileDialogs dialogs({{target}});
    window.onOkClicked();
    const QStringList lines = ReadTextLines(target);
    EXPECT_EQ(lines.value(1), "Backup   = 1");
    EXPECT_TRUE(lines.contains("Playname = Pick"));
    EXPECT_EQ(window.progressBar->value(), 1);
    EXPECT_EQ(state_.selection.loaded.Drillname, "Pick");
    QString folder;
    bool filled = false;
    int number = 0;
    // The folder of the backup is remembered under the "Cabkinit" parameter. The variables start
    // empty, so the read must fill them.
    ReadParam("Cabkinit", folder, filled, number);
    EXPECT_EQ(folder, State().folders.documents);
}

TEST_F(ExchangeWindows, BackupReminderNamesTheStartsAndItsBoxTurnsItOff)
{
    BackupWindow window;
    // The count given here is the number of starts named in the first line.
    window.SetReminder(25);
    window.FormShow();
    EXPECT_EQ(window.windowTitle(), "Backup progress");
    EXPECT_EQ(window.firstLineLabel->text(), "You have used this program 25 times.");
    EXPECT_EQ(window.secondLineLabel->text(), "Making regular backups is highly recommended.");
    ASSERT_TRUE(window.noReminderCheck->isVisibleTo(&window));
    window.noReminderCheck->click();
    QString text;
    // filled and number start at the opposite of the expected values, so the read must overwrite
    // them with what the box click stored.
    bool filled = true;
    int number = 1;
    ReadParam("Backup", text, filled, number);
    EXPECT_FALSE(filled);
    EXPECT_EQ(number, 0);
}

// The main window as the Open command sees it.
class OpenHost : public OpenCommandHost {
public:
    OpenTab tab = OpenTab::Overview;
    RichTextEdit editor;
    PlayListTab list;
    OpenTab ActiveTab() override { return tab; }
    // Counts calls, so a test can check that the edited text was stored before a file is added to
    // it.
    void StoreEditedText() override { ++textsStored; }
    void ReleaseTools() override {}
    PlayKey ShownPlay() override { return Pick; }
    RichTextEdit* SequenceTextEditor() override { return &editor; }
    PlayListTab* playListTab() override { return &list; }
    void OpenWantedPlay() override { openWantedPlay(); }
    // Dereferences loading, which the OpenCommand fixture sets in SetUp before any command runs.
    LoadingForm& loadingForm() override { return *loading; }
    LoadingForm* loading = nullptr;
    int textsStored = 0;
    std::function<void()> openWantedPlay;
};

class OpenCommand : public ExchangeWindows {
protected:
    void SetUp() override
    {
        ExchangeWindows::SetUp();
        // The host's loading form is the fixture's own, and opening the wanted play only refills
        // the type box, which window_ counts.
        host_.loading = &loading_;
        host_.openWantedPlay = [this] { window_.fillTypeBox(); };
        // Answering SKIP to any conflict keeps the import from showing a dialog.
        loading_.SetConflictAsker([](NameConflict& conflict, bool, bool) { conflict.answer = "SKIP"; });
    }

    // Three play files of plays another user made.
    QStringList threePlayFiles()
    {
        QStringList files;
        for (const PlayKey& key : {Pick, Roll, Laps}) {
            storePlay(key);
            Store().FillPlayDataset();
            Store().FillSequenceDataset(key.Playtype, key.Category, key.Drillname);
            // Each play is filled into the datasets before it is saved, so the .kdz holds that
            // play.
            files.append(MakeTestDir("mail") + "/" + key.Drillname + ".kdz");
            SaveKdzFile(files.last(), key);
        }
        // The imports then start from an empty store, so every play found afterwards came from a
        // file.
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
    RunOpenCommand(nullptr, host_);
    ASSERT_EQ(dialogs.requests.size(), 1);
    // One dialog serves all files because it allows several to be chosen. The type box is refilled
    // once, and the wanted play is the last file's.
    EXPECT_TRUE(dialogs.requests[0].several);
    EXPECT_EQ(storeFiles(), (QStringList{"Drill_Warm up/Laps.dat", "Offense_Zone/Pick.dat", "Offense_Zone/Roll.dat"}));
    EXPECT_EQ(window_.boxRefills, 1);
    EXPECT_EQ(state_.selection.wanted.Drillname, "Laps");
    // The loaded play stays empty, since this host's OpenWantedPlay only refills the type box.
    EXPECT_TRUE(state_.selection.loaded.Drillname.isEmpty());
}

TEST_F(OpenCommand, LockedFileStopsTheRest)
{
    const QStringList files = threePlayFiles();
    // Holding an exclusive non-blocking lock on the second file makes it look locked by another
    // program while the command runs.
    const int holder = ::open(QFile::encodeName(files[1]).constData(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    ScriptedFileDialogs dialogs({files});
    ScriptedMessages messages;
    RunOpenCommand(nullptr, host_);
    ::close(holder);
    EXPECT_EQ(messages.texts(), QStringList{"The file " + files[1] + " is locked by another program"});
    // The first file is imported, the locked second stops the third, and the boxes are never
    // refilled.
    EXPECT_EQ(storeFiles(), QStringList{"Offense_Zone/Pick.dat"});
    EXPECT_EQ(window_.boxRefills, 0);
}

TEST_F(OpenCommand, TextFilesGoToTheSequenceText)
{
    // On the text tab the edited text is stored once. The plain file's lines are then appended
    // after the existing text.
    host_.tab = OpenTab::EditText;
    host_.editor.setPlainText("Existing");
    const QString text = writeFile("notes.txt", {"First", "Second"});
    ScriptedFileDialogs dialogs({{text}});
    RunOpenCommand(nullptr, host_);
    EXPECT_EQ(host_.textsStored, 1);
    EXPECT_EQ(host_.editor.toPlainText(), "Existing\nFirst\nSecond");

    // A rich-text file is converted to plain text and replaces the editor's content rather than
    // being appended to it.
    const QString rich = writeFile("notes.rtf", {"{\\rtf1\\ansi Rich words\\par }"});
    ScriptedFileDialogs again({{rich}});
    RunOpenCommand(nullptr, host_);
    EXPECT_EQ(host_.editor.toPlainText(), "Rich words");
}

TEST_F(OpenCommand, ChangedPlayListCancelledLeavesEverythingAsItWas)
{
    host_.tab = OpenTab::PlayList;
    state_.playList.changed = true;
    host_.list.Rows().add(Pick);
    // Cancel on the question about the changed play list ends the command before any file dialog.
    // The row and the changed flag stay as they were.
    ScriptedMessages messages({mrCancel});
    ScriptedFileDialogs dialogs(std::deque<QStringList>{});
    RunOpenCommand(nullptr, host_);
    EXPECT_TRUE(dialogs.requests.isEmpty());
    EXPECT_EQ(host_.list.Rows().count(), 1);
    EXPECT_TRUE(state_.playList.changed);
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
    // The file already exists, so saving asks first. Answering No makes the command return false
    // and leaves "old" in the file.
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
    // The saved play's sixth line holds its name.
    EXPECT_EQ(ReadTextLines(State().folders.documents + "pick.kdz").value(5), "Playname = Pick");
}

} // namespace
