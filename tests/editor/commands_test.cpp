// The main window's commands: every menu item reaches its window or action, or is disabled with
// the reason; the steps around the windows; picture export and the clipboard picture.
#include "animation/animation_window.h"
#include "data/colour_slots.h"
#include "data/program_state.h"
#include "data/settings_store.h"
#include "data/system_queries.h"
#include "drawing/offscreen_renderer.h"
#include "drawing/bitmap_converters.h"
#include "drawing/default_colours_dialog.h"
#include "drawing/field_colour_dialog.h"
#include "drawing/render_state.h"
#include "editor/about_box.h"
#include "editor/backup_window.h"
#include "editor/court_pack_list.h"
#include "editor/court_pack_window.h"
#include "output/export_category_form.h"
#include "output/mail_wizard.h"
#include "editor/drawing_picture.h"
#include "editor/play_info_dialog.h"
#include "editor/player_symbols_dialog.h"
#include "editor/preferences_window.h"
#include "main_window_fixture.h"
#include "output/classic_print_form.h"
#include "data/logo_path.h"
#include "output/print_new_form.h"
#include "output/print_quick_form.h"
#include "output/export_pictures.h"
#include "editor/play_list_tab.h"
#include <QTableWidget>
#include "platform/dataset_condition.h"
#include "platform/errors.h"
#include "platform/help.h"
#include "platform/report_system.h"
#include "platform/images.h"
#include "platform/rich_text_edit.h"
#include "platform/filtered_save_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QLayout>
#include <QPrinter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

// Closes every modal window that opens while the action runs, after look (where given) has
// seen it open; gives the class names seen.
QStringList ModalWindowsOpenedBy(const std::function<void()>& action,
                                 const std::function<void(QDialog*)>& look = {})
{
    QStringList seen;
    // The timer's slot runs only while an event loop is spinning, which is what a modal window's
    // own loop does inside action; if action opens no modal window, the slot never runs and the
    // list comes back empty.
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // Only a QDialog is counted and closed; any other kind of modal widget is left alone and
        // stays open.
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            seen.append(dialog->metaObject()->className());
            if (look)
                look(dialog);
            // look runs before reject, so it sees the dialog still open and can read or change its
            // state; reject ends the dialog's loop so the code inside action carries on, and a
            // second modal window is caught on a later tick.
            dialog->reject();
        }
    });
    // The timer is a local object, so it stops when the function returns and cannot fire into a
    // later test.
    closer.start();
    action();
    return seen;
}

// Every command item of a menu and its submenus.
void CollectItems(const QMenu* menu, QList<QAction*>& items)
{
    // Only leaf items are collected: an item that carries a submenu is replaced by the items of
    // that submenu, found recursively, and separators are skipped.
    for (QAction* item : menu->actions()) {
        if (item->isSeparator())
            continue;
        if (item->menu())
            CollectItems(item->menu(), items);
        else
            items.append(item);
    }
}

// Swaps the help router for one that records each requested topic, in order; the destructor puts
// the previous router back, so recording lasts only while the object lives.
class HelpRecorder {
public:
    HelpRecorder() { previous_ = SetHelpTopicRouter([this](const QString& topic) { topics.append(topic); }); }
    ~HelpRecorder() { SetHelpTopicRouter(previous_); }
    QStringList topics;

private:
    HelpTopicRouter previous_;
};

// Swaps the filtered save dialog for a script: each request is recorded in requests and then
// answered by the given function instead of a real dialog; the previous hook returns when the
// object goes away.
class FilteredSaveScript {
public:
    explicit FilteredSaveScript(std::function<std::optional<FilteredSaveAnswer>(const FilteredSaveRequest&)> answer)
    {
        previous_ = SetFilteredSaveHook([this, answer](const FilteredSaveRequest& request) {
            requests.append(request);
            return answer(request);
        });
    }
    ~FilteredSaveScript() { SetFilteredSaveHook(previous_); }
    QList<FilteredSaveRequest> requests;

private:
    FilteredSaveHook previous_;
};

// The bit count of a bitmap file's info header.
int BitmapBits(const QString& path)
{
    // Returns -1 when the file cannot be opened or is shorter than 30 bytes.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // A bitmap file starts with a 14-byte file header; the info header's bit count sits 14 bytes
    // into the info header, at file offsets 28 and 29, little-endian. For example, bytes 0x04 0x00
    // there give 4.
    const QByteArray header = file.read(30);
    return header.size() < 30 ? -1 : uchar(header[28]) | (uchar(header[29]) << 8);
}

class CommandsFixture : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // Every window gets the main form as its Qt parent, but is also held by windows_ so that
        // the fixture decides when it is deleted.
        QWidget* owner = form_.get();
        windows_.push_back(std::unique_ptr<QWidget>(opened_.playerSymbolsDialog = new PlayerSymbolsDialog(owner)));
        windows_.push_back(std::unique_ptr<QWidget>(opened_.defaultColoursDialog = new DefaultColoursDialog(owner)));
        windows_.push_back(std::unique_ptr<QWidget>(opened_.playInfoDialog = new PlayInfoDialog(owner)));
        windows_.push_back(std::unique_ptr<QWidget>(opened_.fieldColourDialog = new FieldColourDialog(owner)));
        windows_.push_back(std::unique_ptr<QWidget>(opened_.aboutBox = new AboutBox(owner)));
        windows_.push_back(std::unique_ptr<QWidget>(opened_.classicPrintForm = new ClassicPrintForm(owner)));
        windows_.push_back(std::unique_ptr<QWidget>(opened_.printNewForm = new PrintNewForm(owner)));
        windows_.push_back(std::unique_ptr<QWidget>(opened_.animationWindow = new AnimationWindow(owner)));
        windows_.push_back(std::unique_ptr<QWidget>(opened_.mailWizard = new MailWizard(owner)));
        windows_.push_back(std::unique_ptr<QWidget>(opened_.backupWindow = new BackupWindow(owner)));
        windows_.push_back(std::unique_ptr<QWidget>(opened_.exportCategoryForm = new ExportCategoryForm(owner)));
        windows_.push_back(std::unique_ptr<QWidget>(opened_.preferencesWindow = new PreferencesWindow(owner)));
        // Hands the form the set of windows its commands open; any window a test adds later needs
        // another setWindows call, as the derived fixture and the play list test do.
        form_->setWindows(opened_);
        // Each test starts from one play, category Play, zone Zone, name Run, with three
        // sequences; several tests below rely on the name Run and on sequence numbers 1 to 3.
        writePlay("Play", "Zone", "Run", plainSequences(3));
        startUp();
    }

    void TearDown() override
    {
        // Deletes the windows before the base teardown runs, while form_ still exists.
        windows_.clear();
        MainWindowFixture::TearDown();
    }

    // Commands check which page is current, so a test shows a tab before it triggers an item.
    void showTab(QWidget* tab) { form_->pages->setCurrentWidget(tab); }

    std::vector<std::unique_ptr<QWidget>> windows_;
    OpenedWindows opened_;
};

} // namespace

TEST_F(CommandsFixture, EveryMenuItemIsInTheTableAndNoDisabledEntryCanRun)
{
    // Every leaf item of the menu bar and of the overview popup must appear in the command table.
    const QList<MainWindow::CommandEntry> table = form_->CommandTable();
    QList<QAction*> listed;
    for (const auto& entry : table)
        listed.append(entry.item);
    QList<QAction*> items;
    // Each top-level action of the menu bar is expected to carry a menu.
    for (QAction* menu : form_->menuBar()->actions())
        CollectItems(menu->menu(), items);
    CollectItems(form_->overviewPopup, items);
    for (QAction* item : items)
        EXPECT_TRUE(listed.contains(item)) << "not in the command table: " << item->text().toStdString();

    // The disabled check is repeated on all four tabs, because each menu's enabled state depends
    // on the current page.
    for (QWidget* tab : {form_->overviewPage, form_->drawingPage, form_->textPage, form_->playListPage}) {
        showTab(tab);
        // The menu-show handlers are run by hand so that enabled states are refreshed for this tab
        // before they are read.
        form_->onFileMenuShown();
        form_->onSpecialMenuShown();
        // The signal is emitted by calling it directly, which runs the edit menu's connected
        // handlers.
        form_->editMenu->aboutToShow();
        for (const auto& entry : table) {
            // Only entries whose reaches text begins with "disabled:" are checked; other entries
            // may be enabled.
            if (!entry.reaches.startsWith("disabled:"))
                continue;
            // A hidden item reads as disabled; showing it tells its own state.
            const bool visible = entry.item->isVisible();
            entry.item->setVisible(true);
            EXPECT_FALSE(entry.item->isEnabled()) << entry.item->text().toStdString();
            // The item's own visibility is put back, so the next tab starts from the state the
            // form set.
            entry.item->setVisible(visible);
        }
    }
}

TEST_F(CommandsFixture, EachWindowCommandOpensItsWindow)
{
    struct Case {
        QWidget* tab;
        QAction* item;
        QString window;
    };
    const QList<Case> cases = {
        {form_->overviewPage, form_->playInfoAction, "PlayInfoDialog"},
        {form_->overviewPage, form_->printAction, "PrintNewForm"},
        {form_->drawingPage, form_->changeSymbolsAction, "PlayerSymbolsDialog"},
        {form_->drawingPage, form_->fieldColourAction, "FieldColourDialog"},
        {form_->overviewPage, form_->defaultColoursAction, "DefaultColoursDialog"},
        {form_->overviewPage, form_->animationAction, "AnimationWindow"},
        {form_->overviewPage, form_->aboutAction, "AboutBox"},
        {form_->textPage, form_->fontAction, "QFontDialog"},
        {form_->overviewPage, form_->sendPlayAction, "MailWizard"},
        {form_->overviewPage, form_->backupAllAction, "BackupWindow"},
        {form_->drawingPage, form_->backupCategoryAction, "BackupWindow"},
        {form_->overviewPage, form_->exportPlayAction, "ExportCategoryForm"},
        {form_->overviewPage, form_->exportCategoryAction, "ExportCategoryForm"},
        {form_->textPage, form_->preferencesAction, "PreferencesWindow"},
    };
    for (const Case& c : cases) {
        showTab(c.tab);
        // The item has to be enabled on the tab given by its case before it is triggered.
        ASSERT_TRUE(c.item->isEnabled()) << c.item->text().toStdString();
        // The comparison is with a one-element list, so the command must open exactly its window
        // and no other modal dialog on the way.
        EXPECT_EQ(ModalWindowsOpenedBy([&] { c.item->trigger(); }), QStringList{c.window})
            << c.item->text().toStdString();
    }
    // With the Oldprint parameter set, the same print item opens the classic print form instead of
    // the new one.
    WriteParam("Oldprint", QString(), true, 0);
    EXPECT_EQ(ModalWindowsOpenedBy([&] { form_->printAction->trigger(); }), QStringList{"ClassicPrintForm"});
    // No message may have been shown by any of the commands above.
    EXPECT_TRUE(messages_.texts().isEmpty()) << messages_.texts().join('|').toStdString();
}

TEST_F(CommandsFixture, PreferencesAreReadAgainAfterTheirWindowCloses)
{
    // The stored values (77, on, 8) differ from the in-memory ones set just below, so the checks
    // after the window closes show that they were read back from the parameters.
    WriteParam("Zfactor", QString(), false, 77);
    WriteParam("Keepdown", QString(), true, 0);
    WriteParam("Antiexp2", QString(), true, 8);
    form_->preferences().symbolZoom = 100;
    form_->preferences().keepToolDown = false;
    State().rendering.exportAntialias = 0;
    EXPECT_EQ(ModalWindowsOpenedBy([&] { form_->preferencesAction->trigger(); }), QStringList{"PreferencesWindow"});
    EXPECT_EQ(form_->preferences().symbolZoom, 77);
    EXPECT_TRUE(form_->preferences().keepToolDown);
    EXPECT_EQ(State().rendering.exportAntialias, 8);
}

TEST_F(CommandsFixture, PrintStoresThePlayFirstAndReloadsItFromItsFileAfterwards)
{
    // The play file's bytes before the change, to compare with after printing.
    const QString path = playFile("Play", "Zone", "Run");
    const QByteArray before = readBytes(path);
    // Moves from sequence 1 to sequence 2, where the new part goes.
    form_->stepSequence(true);
    AddPart(DrawingOfSequence(2), 0, "Circle", 50, 60, 0, 100, 2, 30, 0, 255, -1, 7, 4000, 0, "B", "Arial", "", "");
    state_.selection.markModified();
    // Creates two leftover temporary pictures, for i = 1 and i = 10 (the next step, 19, ends the
    // loop); printing must remove both.
    for (int i = 1; i <= 10; i += 9) {
        QFile picture(State().folders.temp + "print" + QString::number(i) + "~.bmp");
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    }
    // The print window is closed at once by the helper; only its effects around the window are
    // checked.
    ModalWindowsOpenedBy([&] { form_->printAction->trigger(); });

    // The file changed, so the modified play was written before the print window opened.
    EXPECT_NE(readBytes(path), before) << "the added player was stored before the window";
    EXPECT_EQ(state_.selection.loaded.Drillname, "Run");
    // After printing, the drawing is the one read back from the file, not the one held in memory.
    EXPECT_EQ(LastPartNr(DrawingOfSequence(2)), 3) << "the play was read back from its file";
    EXPECT_FALSE(QFile::exists(State().folders.temp + "print1~.bmp"));
    EXPECT_FALSE(QFile::exists(State().folders.temp + "print10~.bmp"));
    // Reading the play back clears the modified flag.
    EXPECT_FALSE(state_.selection.modified);
}

TEST_F(CommandsFixture, ChangeSymbolsTurnsTheFieldsOfEveryDrawingWhenBlackAndWhiteChanges)
{
    // Sequences 1, 2 and 3 get courts 4, 13 and 20.
    const QList<int> courts = {4, 13, 20};
    for (int i = 1; i <= 3; ++i)
        SetCourtGraphic(DrawingOfSequence(i), courts[i - 1]);
    State().colours.blackAndWhite = false;
    // The symbols window switches to black and white; the command follows with the fields.
    showTab(form_->drawingPage);
    // The look function stands in for the user choosing black and white while the symbols window
    // is open.
    ModalWindowsOpenedBy([&] { form_->changeSymbolsAction->trigger(); },
                         [](QDialog*) { State().colours.blackAndWhite = true; });
    // showPlay draws the field and with it sets State().colours.blackAndWhite; the conversion came first.
    EXPECT_EQ(CourtOfDrawing(DrawingOfSequence(1)), 1);
    // After the switch, the courts read 1, 12 and 20: the first two changed and the third stayed.
    EXPECT_EQ(CourtOfDrawing(DrawingOfSequence(2)), 12);
    EXPECT_EQ(CourtOfDrawing(DrawingOfSequence(3)), 20);
}

TEST_F(CommandsFixture, HelpOpensTheTopicOfTheTabAndTheContents)
{
    // Records topics instead of opening help, for this test only.
    HelpRecorder help;
    const QList<std::pair<QWidget*, QString>> tabs = {{form_->overviewPage, "overview"},
                                                      {form_->drawingPage, "edit"},
                                                      {form_->textPage, "text"},
                                                      {form_->playListPage, "playlist"}};
    // Each tab's help item asks for its own topic, in the pairing listed above.
    for (const auto& [tab, topic] : tabs) {
        showTab(tab);
        form_->tabHelpAction->trigger();
        EXPECT_EQ(help.topics.last(), topic);
    }
    // The contents item asks for the empty topic.
    form_->helpTopicsAction->trigger();
    EXPECT_EQ(help.topics.last(), QString());
}

TEST(HelpPages, AMissingPageIsNamedAndAPresentOneGoesToXdgOpenAsOneArgument)
{
    // Captures the messages that ShowHelpTopic shows, instead of displaying them.
    ScriptedMessages messages;
    QStringList opened;
    // Records the program and arguments that would be started, and reports success without
    // starting anything.
    const DesktopOpener previous = SetDesktopOpener([&](const QString& program, const QStringList& arguments) {
        opened = QStringList{program} + arguments;
        return true;
    });
    // No page exists for this topic, so one message naming its path is expected and nothing is
    // opened.
    ShowHelpTopic("nosuchtopic");
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains("help/nosuchtopic.htm")) << messages.texts()[0].toStdString();
    EXPECT_TRUE(opened.isEmpty());

    const QString page = HelpPagePath("overview");
    const QString folder = QFileInfo(page).absolutePath();
    // Remembers whether the help folder was already there, so cleanup removes only a folder this
    // test made.
    const bool folderWasThere = QFileInfo(folder).isDir();
    QDir().mkpath(folder);
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ShowHelpTopic("overview");
    // The page is passed to xdg-open as a single file URL argument.
    EXPECT_EQ(opened, (QStringList{"xdg-open", QUrl::fromLocalFile(page).toString()}));
    // A topic that is not a plain word never becomes a path.
    opened.clear();
    // A topic containing a path step is refused before any path is built, even though the page it
    // would name exists.
    ShowHelpTopic("../overview");
    EXPECT_TRUE(opened.isEmpty());
    QFile::remove(page);
    if (!folderWasThere)
        QDir().rmdir(folder);
    // Puts the real opener back for later tests.
    SetDesktopOpener(previous);
}

TEST_F(CommandsFixture, PreviousPositionsIsWrittenAtOnceAndAnimationOnlyFollowsBothBoxes)
{
    form_->stepSequence(true);
    // Each box maps to its parameter: the positions box to Prevpos and the lines box to Prevline.
    for (QCheckBox* box : {form_->previousPositionsCheck, form_->previousLinesCheck}) {
        const QString key = box == form_->previousPositionsCheck ? "Prevpos" : "Prevline";
        const bool before = box->isChecked();
        // One click must flip the stored flag at once, with no save step; a second click restores
        // it.
        box->click();
        EXPECT_EQ(ParamFilled(key), !before) << key.toStdString();
        box->click();
        EXPECT_EQ(ParamFilled(key), before) << key.toStdString();
    }

    // The animation-only box is clicked on the drawing tab; the text tab's box must follow it.
    showTab(form_->drawingPage);
    form_->drawingAnimationOnlyCheck->click();
    // The earlier stepSequence moved to sequence 2, so that is the sequence whose flag is set.
    EXPECT_TRUE(SequenceAnimationOnly(2));
    EXPECT_TRUE(form_->textAnimationOnlyCheck->isChecked());
    EXPECT_TRUE(State().selection.modified);
}

TEST_F(CommandsFixture, FileMenuShowsSendPlayOnlyWithAMailServer)
{
    // With no mail server, the item's visibility equals what MailClientWithoutMapiDll reports.
    WriteParam("Yoursmt", "", false, 0);
    form_->onFileMenuShown();
    EXPECT_EQ(form_->sendPlayAction->isVisible(), MailClientWithoutMapiDll());
    // With a server set, the item is always shown.
    WriteParam("Yoursmt", "mail.example.org", true, 0);
    form_->onFileMenuShown();
    EXPECT_TRUE(form_->sendPlayAction->isVisible());
}

TEST_F(CommandsFixture, PluginItemShowsOnlyForADescriptorWithItsFolder)
{
    struct Step {
        QString make;
        bool shown;
    };
    // The steps add up rather than replace each other: a descriptor alone hides the item, an
    // unrelated folder still hides it, and only when the descriptor's own folder pack12 also
    // exists is the item shown.
    const QList<Step> steps = {{"pack12.plg", false}, {"other/", false}, {"pack12/", true}};
    for (const Step& step : steps) {
        if (step.make.endsWith('/'))
            QDir(State().folders.program).mkpath(step.make);
        else
            QFile(State().folders.program + step.make).open(QIODevice::WriteOnly);
        form_->onSpecialMenuShown();
        EXPECT_EQ(form_->pluginAction->isVisible(), step.shown) << step.make.toStdString();
    }
}

TEST_F(CommandsFixture, PictureExportProposesNameAndSequenceAndWritesEachFormat)
{
    // With antialiasing off in both settings, the expected picture sizes are plain: 369 x 465, and
    // 738 x 930 for the double-size item.
    State().rendering.exportAntialias = 0;
    form_->preferences().doubleSizeAntialias = 0;
    const QString folder = MakeTestDir("pictures") + "/";
    struct Case {
        QAction* item;
        int filter;
        QString file;
        QSize size;
        // For bitmaps the file's depth is checked through BitmapBits; 0 skips that check.
        int bits; // bitmap depth, 0 for the other formats
    };
    const QList<Case> cases = {
        {form_->exportImageAction, 1, "plain.bmp", {369, 465}, 4},
        {form_->exportDoubleImageAction, 1, "double.bmp", {738, 930}, 4},
        {form_->exportImageAction, 2, "photo", {369, 465}, 0},
        {form_->exportImageAction, 3, "picture", {369, 465}, 0},
    };
    // Two steps forward make sequence 3 current, so the proposed file name is the play's name with
    // the sequence number, Run3.
    form_->stepSequence(true);
    form_->stepSequence(true);
    for (const Case& c : cases) {
        // A new script per case, so each case sees exactly one request.
        FilteredSaveScript dialog([&](const FilteredSaveRequest&) {
            return std::optional<FilteredSaveAnswer>({folder + c.file, c.filter});
        });
        c.item->trigger();
        ASSERT_EQ(dialog.requests.size(), 1);
        EXPECT_EQ(dialog.requests[0].FileName, "Run3");
        // A name without a suffix gets one from the chosen filter: filter 2 adds .jpg and filter 3
        // adds .png, so "photo" becomes photo.jpg and "picture" becomes picture.png; names with a
        // suffix are used as given.
        const QString written = QFileInfo(c.file).suffix().isEmpty()
                                    ? folder + c.file + (c.filter == 2 ? ".jpg" : ".png")
                                    : folder + c.file;
        const QImage picture = LoadPicture(written);
        EXPECT_EQ(picture.size(), c.size) << c.file.toStdString();
        if (c.bits) {
            EXPECT_EQ(BitmapBits(written), c.bits) << c.file.toStdString();
        }
    }
    // The folder of the last export is stored as the starting folder for the next one.
    EXPECT_EQ(ParamText("Imginit"), QDir(folder).absolutePath());
    // The scratch bitmap used while writing must be gone after the exports.
    EXPECT_FALSE(QFile::exists(BitmapScratchFiles(State().folders.temp).Source));
    EXPECT_TRUE(messages_.texts().isEmpty()) << messages_.texts().join('|').toStdString();
}

TEST_F(CommandsFixture, AnsweringNoToOverwriteLeavesTheOldFile)
{
    const QString path = MakeTestDir("old") + "/old.png";
    QFile old(path);
    // An existing file with the bytes "old", at the path the scripted dialog will answer with.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    FilteredSaveScript dialog([&](const FilteredSaveRequest&) { return std::optional<FilteredSaveAnswer>({path, 3}); });
    // The overwrite question is answered with No.
    messages_.answerNext(mrNo);
    form_->exportImageAction->trigger();
    // Exactly one message is shown, the overwrite question naming the file.
    EXPECT_EQ(messages_.texts(), QStringList{"OK to overwrite old.png?"});
    // The file keeps its old bytes.
    EXPECT_EQ(readBytes(path), "old");
}

TEST_F(CommandsFixture, AFailingFactorIsLoweredAndTheFactorThatWorkedIsKept)
{
    QList<int> tried;
    // The renderer hook fails for any factor above 4 and otherwise renders with factor 1, so only
    // the retry logic decides which factors are tried.
    const AntialiasedRenderer previous = SetAntialiasedRenderer(
        [&](Canvas& image, const QString& category, const QString& name, int sequence, int factor, double scale) {
            tried.append(factor);
            if (factor > 4)
                throw PictureTooLargeError(369 * 16, 465 * 16);
            RenderPlayAntialiased(image, category, name, sequence, 1, scale);
        });
    // Starting from 8, the first attempt fails and the next one, 4, succeeds.
    State().rendering.exportAntialias = 8;
    form_->copyImageAction->trigger();
    // The real renderer is put back at once, before the checks.
    SetAntialiasedRenderer(previous);

    EXPECT_EQ(tried, (QList<int>{8, 4}));
    // The factor that worked, 4, is stored in place of 8, with the parameter marked as filled.
    EXPECT_EQ(ReadParamNumber("Antiexp2"), 4);
    EXPECT_TRUE(ParamFilled("Antiexp2"));
    // The clipboard picture keeps the normal size, whatever factor rendered it.
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(369, 465));
}

TEST_F(CommandsFixture, CopyImageGivesTheClipboardAPictureAndItalicOnTheTextTab)
{
    form_->preferences().doubleSizeAntialias = 0;
    QGuiApplication::clipboard()->clear();
    // The double-size copy puts a 738 x 930 picture on the clipboard.
    form_->copyDoubleImageAction->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(738, 930));

    // Known clipboard text, to show that the copy item on the text tab leaves the clipboard alone.
    QGuiApplication::clipboard()->setText("kept");
    showTab(form_->textPage);
    const bool italic = form_->italicButton->isChecked();
    // On the text tab the same item toggles italic instead of copying a picture.
    form_->copyImageAction->trigger();
    EXPECT_NE(form_->italicButton->isChecked(), italic);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
}

TEST(CourtPackNames, IdentifiersSplitAtTheirTrailingDigitsAndEntriesMergeBack)
{
    struct Case {
        QString identifier;
        bool ok;
        QString prefix, number;
    };
    // An identifier splits only when it has both a name before the trailing digits and at least
    // one digit: Pk12 gives Pk and 12, and Big Court7 keeps its space. Pk and 12 fail, but the
    // parts are still filled as far as they go.
    const QList<Case> cases = {{"Pk12", true, "Pk", "12"}, {"Big Court7", true, "Big Court", "7"},
                               {"Pk", false, "Pk", ""},    {"12", false, "", "12"}};
    for (const Case& c : cases) {
        QString prefix, number;
        EXPECT_EQ(split(c.identifier, prefix, number), c.ok) << c.identifier.toStdString();
        EXPECT_EQ(prefix, c.prefix);
        EXPECT_EQ(number, c.number);
    }
    // merge joins the two parts with nothing between them.
    EXPECT_EQ(merge(CourtPackEntry("Pk", "12")), "Pk12");
}

namespace {

class CourtPackFixture : public CommandsFixture {
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        // The court pack window is added to the base fixture's windows and handed to the form.
        windows_.push_back(std::unique_ptr<QWidget>(opened_.courtPackWindow = new CourtPackWindow(form_.get())));
        form_->setWindows(opened_);
        // One field layout, court type 0, for the preview.
        ClientDataSet& graphics = Datasets().graphicTable;
        // One field layout row, number 0 and type Court, so the filtered copy below has exactly
        // one row.
        graphics.Append();
        graphics.FieldByName("Graphicnr").setAsInteger(0);
        graphics.FieldByName("Type").setAsString("Court");
        graphics.Post();
        fields_ = FilteredCopy(graphics, Condition::Equal("Type", "Court"));
        // The copy is put on its first row before the window receives it.
        fields_->First();
        opened_.courtPackWindow->SetFieldList(fields_.get());
    }
    void TearDown() override
    {
        // The filtered copy handed to the window is released before the base teardown deletes the
        // windows.
        fields_.reset();
        CommandsFixture::TearDown();
    }

    std::unique_ptr<ClientDataSet> fields_;

    // A descriptor with its second line, and the pack's folder unless told otherwise.
    void install(const QString& file, const QString& identifier, bool folder = true)
    {
        // The descriptor lies in the program folder as the file name plus .plg.
        QFile descriptor(State().folders.program + file + ".plg");
        ASSERT_TRUE(descriptor.open(QIODevice::WriteOnly));
        // Lines end in CRLF: the first line, then the identifier on the second, then two
        // description lines, written as Latin-1.
        descriptor.write(("Court pack\r\n" + identifier + "\r\nLine one\r\nLine two\r\n").toLatin1());
        descriptor.close();
        // Without the folder, the pack counts as not installed.
        if (folder)
            QDir(State().folders.program).mkpath(file);
    }

    void writePicture(const QString& pack, const QByteArray& bytes)
    {
        // The picture lies in the pack's folder, named after the pack followed by -00-1.bmp.
        QFile picture(State().folders.program + pack + "/" + pack + "-00-1.bmp");
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.write(bytes);
    }
};

} // namespace

TEST_F(CourtPackFixture, OnlyInstalledPacksWithTheirOwnPlainNameAreListedInTextOrder)
{
    install("Pk7", "Pk7");
    install("Pk12", "Pk12");
    // Lone3 has a descriptor but no folder, so it is left out.
    install("Lone3", "Lone3", false);
    // Other4's identifier names another pack, so it does not have its own name and is left out.
    install("Other4", "Pk7");
    // An identifier with a path step in it is left out.
    install("Dots5", "../Dots5");
    QStringList entries;
    for (const InstalledCourtPack& pack : ListInstalledCourtPacks())
        entries.append(pack.Entry);
    // Pk12 comes before Pk7 because the entries are sorted as text, and "1" sorts before "7".
    EXPECT_EQ(entries, (QStringList{"Pk - 12", "Pk - 7"}));
}

TEST_F(CourtPackFixture, TheShownPackIsActiveWhileOpenAndCancelPutsTheRowBack)
{
    install("Pk7", "Pk7");
    install("Pk12", "Pk12");
    // The stored choice is pack Pk number 7 with the flag off.
    WriteParam("Plugin", "Pk", false, 7);
    opened_.courtPackWindow->FormShow();
    EXPECT_TRUE(opened_.courtPackWindow->noButton->isChecked());
    EXPECT_EQ(opened_.courtPackWindow->packBox->currentText(), "Pk - 7");
    // The description is the descriptor's lines after the identifier, joined by a newline without
    // the carriage returns.
    EXPECT_EQ(opened_.courtPackWindow->descriptionMemo->toPlainText(), "Line one\nLine two");
    // While the window is open, the shown pack is active, so the flag is on.
    EXPECT_TRUE(ParamFilled("Plugin"));
    opened_.courtPackWindow->reject();
    // Cancel restores the earlier row: the flag is off again and the number is still 7.
    EXPECT_FALSE(ParamFilled("Plugin"));
    EXPECT_EQ(ReadParamNumber("Plugin"), 7);

    opened_.courtPackWindow->FormShow();
    // Index 0 is Pk - 12, since the list is sorted as text.
    opened_.courtPackWindow->packBox->setCurrentIndex(0);
    opened_.courtPackWindow->onPackChosen();
    opened_.courtPackWindow->yesButton->setChecked(true);
    opened_.courtPackWindow->onOkClicked();
    // OK with yes stores pack Pk number 12 and turns the flag on.
    EXPECT_EQ(ParamText("Plugin"), "Pk");
    EXPECT_EQ(ReadParamNumber("Plugin"), 12);
    EXPECT_TRUE(ParamFilled("Plugin"));
}

TEST_F(CourtPackFixture, APackPictureIsDrawnAndABrokenOneFallsBackToTheDrawnFieldSilently)
{
    install("Pk12", "Pk12");
    QImage red(369, 465, QImage::Format_RGB32);
    red.fill(Qt::red);
    // A 24-bit bitmap of the full field size, 369 x 465, filled red.
    writePicture("Pk12", EncodeBmp(red, 24));
    WriteParam("Plugin", "Pk", true, 12);
    opened_.courtPackWindow->FormShow();
    const QImage shown = opened_.courtPackWindow->Preview().image();
    // The centre pixel of the preview is red, so the pack's picture was drawn.
    EXPECT_EQ(QColor(shown.pixel(shown.width() / 2, shown.height() / 2)), QColor(Qt::red));

    // Bytes that start like a bitmap but are not one.
    writePicture("Pk12", "BM not a picture");
    opened_.courtPackWindow->FormShow();
    const QImage drawn = opened_.courtPackWindow->Preview().image();
    // The preview is now the drawn field, not red, and no message was shown.
    EXPECT_NE(QColor(drawn.pixel(drawn.width() / 2, drawn.height() / 2)), QColor(Qt::red));
    EXPECT_TRUE(messages_.texts().isEmpty()) << messages_.texts().join('|').toStdString();
    opened_.courtPackWindow->reject();
}

TEST_F(CommandsFixture, PlayListItemsFollowTheGridAndReachTheListWindows)
{
    // Only this test needs the quick print window, so it is added here and handed to the form
    // again.
    windows_.push_back(std::unique_ptr<QWidget>(opened_.printQuickForm = new PrintQuickForm(form_.get())));
    form_->setWindows(opened_);
    showTab(form_->playListPage);
    form_->onFileMenuShown();
    // With an empty list, the list items and New are disabled on the list tab, while Open List
    // stays enabled.
    for (QAction* item : {form_->saveListAction, form_->printListAction, form_->exportListAction, form_->newAction})
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    EXPECT_TRUE(form_->openListAction->isEnabled());

    showTab(form_->overviewPage);
    // Adding from the overview puts the current play, Run, into the list's first row.
    ModalWindowsOpenedBy([&] { form_->addPlayToListAction->trigger(); });
    EXPECT_EQ(form_->playListTab->grid->item(0, 3)->text(), "Run");
    showTab(form_->playListPage);
    form_->onFileMenuShown();
    // With a row in the list, the same items become enabled.
    for (QAction* item : {form_->saveListAction, form_->printListAction, form_->exportListAction, form_->newAction})
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    EXPECT_EQ(ModalWindowsOpenedBy([&] { form_->printListAction->trigger(); }), QStringList{"PrintQuickForm"});
}

TEST_F(CommandsFixture, TheClassicPrintGetsTheLogosTwinOfTheSameFolder)
{
    // The folder name contains a space.
    const QString folder = MakeTestDir("Team Logos") + "/";
    for (const QString& name : {"Team.bmp", "team256.bmp"}) {
        QFile logo(folder + name);
        ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
        // Two tiny valid 24-bit bitmaps: the logo the user chose and its 256 twin, whose name is
        // lower case.
        logo.write(EncodeBmp(QImage(4, 4, QImage::Format_RGB32), 24));
    }
    WriteParam("Logopath", folder + "Team.bmp", true, 0);
    WriteParam("Oldprint", QString(), true, 0);
    QString logoWhilePrinting;
    ModalWindowsOpenedBy([&] { form_->printAction->trigger(); },
                         [&](QDialog*) { logoWhilePrinting = opened_.classicPrintForm->logoFile(); });
    // While printing, the twin from the same folder is used.
    EXPECT_EQ(logoWhilePrinting, folder + "team256.bmp");
    // After the print, the stored logo path still names the file the user chose.
    EXPECT_EQ(LogoPath(), folder + "Team.bmp");
}

TEST_F(CommandsFixture, TheBackupWindowHasOneLayoutEveryTimeItOpens)
{
    // What a coach sees of the window: its size and where each shown control lies.
    const auto lookAtBackup = [&](QAction* item) {
        QStringList seen;
        QTimer closer;
        closer.setInterval(5);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            // The slot waits until a visible backup window is the active modal widget, so early
            // ticks do nothing.
            auto* window = qobject_cast<BackupWindow*>(QApplication::activeModalWidget());
            if (!window || !window->isVisible())
                return;
            seen.append(QString("window %1 x %2").arg(window->width()).arg(window->height()));
            // The window is as large as what it shows, with no empty band.
            EXPECT_EQ(window->size(), window->sizeHint());
            for (QWidget* control : window->findChildren<QWidget*>()) {
                if (!control->isVisible())
                    continue;
                const QRect at = control->geometry();
                seen.append(QString("%1 %2,%3 %4 x %5")
                                .arg(control->metaObject()->className())
                                .arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height()));
            }
            // The window is closed with its own Cancel button rather than reject.
            window->cancelButton->click();
        });
        closer.start();
        item->trigger();
        return seen.join("\n").toStdString();
    };
    // Both items open the same window; each is checked on its own.
    for (QAction* item : {form_->backupAllAction, form_->backupCategoryAction}) {
        SCOPED_TRACE(item->text().toStdString());
        const std::string first = lookAtBackup(item);
        // An empty first record would mean the window was never seen.
        ASSERT_FALSE(first.empty());
        // Two more openings must give the same size and control positions as the first one.
        for (int again = 0; again < 2; ++again)
            EXPECT_EQ(lookAtBackup(item), first);
    }
}

TEST_F(CommandsFixture, PrinterSetupOpensThePrintDialogOnTheProgramsPrinterAndKeepsItUpright)
{
    // Printing goes to a PDF file in a test folder instead of a real printer.
    SetTestPrinterFile(MakeTestDir("printersetup") + "/printed.pdf");
    QPrinter* shown = nullptr;
    // The hook stands in for the print dialog: it remembers which printer it was given and makes
    // the user's choices, landscape and 4 copies, then reports OK.
    const PrintDialogHook previous = SetPrintDialogHook([&shown](QPrinter& printer) {
        shown = &printer;
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setCopyCount(4);
        return true;
    });
    form_->printerSetupAction->trigger();
    // The real dialog is put back before the checks.
    SetPrintDialogHook(previous);
    ReportSystem later;
    // A ReportSystem made afterwards returns the same printer object the dialog was shown on.
    EXPECT_EQ(shown, &later.Printer());
    // The copy count chosen in the dialog is kept.
    EXPECT_EQ(later.Printer().copyCount(), 4);
    // The classic print lays its pages out upright whatever the dialog chose.
    EXPECT_EQ(later.Printer().pageLayout().orientation(), QPageLayout::Portrait);
    // Copy count and printer file are reset so later tests start from one copy and a real printer.
    later.Printer().setCopyCount(1);
    SetTestPrinterFile(QString());
}
