// Escape in every window the main window opens, pressed on the X server's keyboard as a coach
// presses it: a window whose Cancel answers Escape closes as Cancel and changes nothing; a
// window whose Escape presses nothing stays open.
#include "data/exchange_writer.h"
#include "data/play_datasets.h"
#include "data/settings_store.h"
#include "editor/application.h"
#include "editor/built_in_graphics.h"
#include "editor/drawing_editor.h"
#include "editor/file_dialogs.h"
#include "editor/main_window_fixture.h"
#include "editor/new_play_dialog.h"
#include "editor/picture_widget.h"
#include "editor/play_list_tab.h"
#include "editor/preferences_window.h"
#include "output/classic_print_form.h"
#include "output/export_category_form.h"
#include "output/mail_wizard.h"
#include "platform/save_dialog.h"
#include "x_input.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QMenu>
#include <QScopeGuard>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <optional>

namespace {

// A window on the coach's way to the one that gets Escape, and what takes the coach on from it
// (run from the window's own event loop, so that it may open the next window).
struct Step {
    const char* window; // class name
    std::function<void(QDialog*)> onward;
};

struct EscapeCase {
    const char* window;    // class name of the window that gets Escape
    const char* reachedBy; // the coach's way there
    QWidget* tab;
    std::function<void()> prepare; // what the command needs, before the snapshot
    std::function<void()> open;    // the menu item, button or click; may return only once all is closed
    QList<Step> route;
    bool closes;
    // Settings the window stores whichever way it closes (its own options), left out of the
    // comparison.
    QStringList keeps = {};
    std::function<void()> after = {};
};

QString Caption(const QAbstractButton* button)
{
    return button->text().remove('&').trimmed().isEmpty() ? button->toolTip() : button->text().remove('&').trimmed();
}

// Closes a window as the coach would without a choice: its Cancel button, else its close box.
void CloseWindow(QDialog* window)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->isEnabled() && Caption(button) == "Cancel") {
            button->click();
            return;
        }
    }
    window->reject();
}

// Follows the route from the window on top, sends Escape through the X server once the target
// window is the active one, and then closes whatever is still open.
class EscapeDriver {
public:
    explicit EscapeDriver(const EscapeCase& c) : case_(c)
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        clock_.start();
        timer_.start();
    }

    bool finished() const { return done_ && !QApplication::activeModalWidget(); }
    bool escapeSent() const { return escapeSent_; }
    bool stayedOpen() const { return stayedOpen_; }
    QString failure() const { return failure_; }

private:
    void tick()
    {
        if (busy_)
            return;
        auto* top = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!top || !top->isVisible()) {
            if (!done_ && clock_.elapsed() > TimeLimitMs) {
                failure_ = QString("%1 never opened").arg(case_.window);
                done_ = true;
            }
            return;
        }
        if (done_) {
            // The windows on the way, and whatever the cancelled window brought up.
            CloseWindow(top);
            return;
        }
        const QString name = top->metaObject()->className();
        if (clock_.elapsed() > TimeLimitMs) {
            failure_ = QString("%1 never became active; %2 is on top").arg(case_.window, name);
            done_ = true;
            CloseWindow(top);
            return;
        }
        if (step_ < case_.route.size() && name == case_.route[step_].window && !passed_.contains(top)) {
            passed_.insert(top);
            const auto onward = case_.route[step_++].onward;
            QTimer::singleShot(0, top, [onward, top] { onward(top); });
            return;
        }
        if (name != case_.window || QApplication::activeWindow() != top)
            return;
        busy_ = true;
        QString error;
        if (!x_input::xdotool({"key", "Escape"}, &error))
            failure_ = error;
        escapeSent_ = true;
        // The program has handled the key by now: a window that closes on it is closed.
        stayedOpen_ = top->isVisible();
        done_ = true;
        if (stayedOpen_)
            CloseWindow(top);
        busy_ = false;
    }

    static constexpr int TimeLimitMs = ProgressWaitMs;
    const EscapeCase& case_;
    QTimer timer_;
    QElapsedTimer clock_;
    QSet<QDialog*> passed_;
    qsizetype step_ = 0;
    bool busy_ = false;
    bool done_ = false;
    bool escapeSent_ = false;
    bool stayedOpen_ = false;
    QString failure_;
};

// Chooses a menu item as the menu shows it: the menus above it about to show, then the item
// must be there and enabled.
void ChooseItem(QAction* item)
{
    QList<QMenu*> menus;
    for (QAction* a = item; a;) {
        QMenu* menu = nullptr;
        for (QObject* o : a->associatedObjects())
            if ((menu = qobject_cast<QMenu*>(o)))
                break;
        if (!menu)
            break;
        menus.prepend(menu);
        a = menu->menuAction();
    }
    for (QMenu* menu : menus)
        emit menu->aboutToShow();
    ASSERT_TRUE(item->isVisible() && item->isEnabled()) << item->text().toStdString() << " is not offered";
    item->trigger();
}

void ClickButton(QAbstractButton* button)
{
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << Caption(button).toStdString() << " is not offered";
    button->click();
}

// The lines of a table, every field but the ones named.
QStringList TableLines(const QString& name, const ClientDataSet& table, const QStringList& skipped = {})
{
    QStringList lines;
    auto rows = table.CloneCursor();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        QStringList fields;
        for (int i = 0; i < rows->FieldCount(); ++i)
            if (!skipped.contains(rows->Fields(i).FieldName()))
                fields.append(rows->Fields(i).AsString());
        lines.append(name + ": " + fields.join('|'));
    }
    return lines;
}

QString ColourLine(const Colors& c)
{
    return QString("%1 %2 %3").arg(c.Filled).arg(c.Color).arg(c.Text);
}

// What is in one list and not in the other, one line each.
QString Difference(const QStringList& before, const QStringList& after)
{
    QStringList lines;
    for (const QString& line : before)
        if (!after.contains(line))
            lines.append("- " + line);
    for (const QString& line : after)
        if (!before.contains(line))
            lines.append("+ " + line);
    return lines.join('\n');
}

class WindowEscape : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        builtInGraphics_.emplace();
        // Plays stored again by a command come out byte for byte as they were.
        interface_->clock = +[] { return QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)); };
        // The program's own set of windows, as the start-up makes them.
        form_.reset();
        windows_ = std::make_unique<ProgramWindows>();
        form_ = std::move(windows_->mainWindow);
        form_->setSplash(nullptr);
        form_->Arguments = {"dadariru", "-d", root_};
    }

    void TearDown() override
    {
        windows_.reset();
        MainWindowFixture::TearDown();
    }

    // A collection of a play, a template and a formation, the play shown on the screen: its
    // first drawing holds the field, two players, a pass and an ellipse.
    void startWithPlays()
    {
        QList<TestSequence> run = plainSequences(3);
        run[0].pass = true;
        writePlay("Play", "Zone", "Run", run);
        writePlay("Template", "Drills", "Base", plainSequences(1));
        writePlay("Formation", "Zone", "Pair", plainSequences(1));
        startUp();
        showPlay("Play", "Zone", "Run");
        // A second player and a zone in the first drawing, stored.
        const int drawing = DrawingOfSequence(1);
        AddPart(drawing, 3, "Circle", 200, 120, 0, 100, 2, 30, 0, 255, -1, 2, 4000, 0, "B", "Arial", "", "");
        AddPart(drawing, 0, "ellipse", 220, 300, 300, 340, 0, 0, 0, 0, -1, 0, 1000, 1, "", "", "1", "");
        storeShownPlay();
        form_->showPlay();
        conflicting_ = MakeTestDir("elsewhere") + "/run.kdz";
        SaveKdzFile(conflicting_, {"Play", "Zone", "Run"});
        ASSERT_TRUE(showActive());
    }

    static void choose(QComboBox* box, const QString& text)
    {
        box->setCurrentIndex(box->findText(text));
    }

    // Shows the play as the coach does, through the type, category and name boxes.
    void showPlay(const QString& type, const QString& category, const QString& name)
    {
        if (form_->typeBox->currentText() != type) {
            choose(form_->typeBox, type);
            form_->onTypeChosen();
        }
        if (form_->categoryBox->currentText() != category) {
            choose(form_->categoryBox, category);
            form_->onCategoryChosen();
        }
        if (form_->nameBox->currentText() != name) {
            choose(form_->nameBox, name);
            form_->onNameChosen();
        }
        ASSERT_EQ(State().selection.loaded.Drillname, name);
    }

    // Stores the shown play twice, so that the previous version the store keeps equals it too
    // and a command that stores the play before its window changes no file.
    static void storeShownPlay()
    {
        const PlayKey shown = State().selection.loaded;
        for (int i = 0; i < 2; ++i)
            Store().DBUpdate(shown.Playtype, shown.Category, shown.Drillname);
    }

    // A click of the pointer's button ("1" left, "3" right) on a point of the drawing, through
    // the X server.
    void clickDrawing(QPoint at, const QString& button)
    {
        QString error;
        ASSERT_TRUE(x_input::xdotool(QStringList{"mousemove"} + x_input::at(form_->drawingImage, at) +
                                         QStringList{"click", button},
                                     &error))
            << error.toStdString();
    }

    void useMailServer(bool withLogin)
    {
        WriteParam("Yoursmt", "127.0.0.1", true, 0);
        WriteParam("Youruse", withLogin ? "coach" : "", withLogin, 0);
    }

    void installCourtPack()
    {
        QFile descriptor(State().folders.program + "Pk7.plg");
        ASSERT_TRUE(descriptor.open(QIODevice::WriteOnly));
        descriptor.write("Court pack\r\nPk7\r\nA pack\r\n");
        descriptor.close();
        QDir(State().folders.program).mkpath("Pk7");
    }

    void fillPlayList()
    {
        const QTableWidgetItem* first = form_->playListTab->grid->item(0, 1);
        if (first && !first->text().isEmpty())
            return;
        QWidget* tab = form_->pages->currentWidget();
        form_->pages->setCurrentWidget(form_->overviewPage);
        ChooseItem(form_->addPlayToListAction);
        form_->pages->setCurrentWidget(tab);
    }

    // What a window could change: the tables of the plays, the settings (but the kept ones)
    // and the journal (the parts without their selection state), the files of the collection,
    // the documents and the temporary folder, the program's colours and the play and tab shown.
    QStringList snapshot(const QStringList& keptSettings) const
    {
        QStringList lines;
        lines += TableLines("play", Datasets().playTable);
        lines += TableLines("sequence", Datasets().sequenceTable);
        lines += TableLines("part", Datasets().partTable, {"Selected"});
        for (const QString& line : TableLines("setting", Datasets().settingTable))
            if (!keptSettings.contains(line.section('|', 0, 0).mid(QString("setting: ").size())))
                lines.append(line);
        lines += TableLines("user value", Datasets().userValueTable);
        lines += TableLines("undo", Datasets().undoTable);
        for (const QString& folder : {root_, folders_.shell.value(CSIDL_PERSONAL), folders_.temp}) {
            QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString path = files.next();
                lines.append("file: " + path + " " +
                             QCryptographicHash::hash(readBytes(path), QCryptographicHash::Md5).toHex());
            }
        }
        const ColourSlots& colours = State().colours;
        for (const Colors& slot : colours.defaultField)
            lines.append("field colour: " + ColourLine(slot));
        lines.append("offense: " + ColourLine(colours.offense));
        lines.append("defense: " + ColourLine(colours.defense));
        lines.append(QString("black and white: %1").arg(colours.blackAndWhite));
        lines.append(QString("field colours applied to the sequence: %1").arg(State().fieldColours.applyToSequence));
        lines.append(QString("shown: %1 %2 %3 %4 on tab %5")
                         .arg(form_->typeBox->currentText(), form_->categoryBox->currentText(),
                              form_->nameBox->currentText(), form_->sequenceEdit->text())
                         .arg(form_->pages->currentIndex()));
        return lines;
    }

    std::unique_ptr<ProgramWindows> windows_;
    std::optional<BuiltInGraphics> builtInGraphics_;
    QString conflicting_; // a play file of the shown play, outside the collection
};

} // namespace

TEST_F(WindowEscape, EscapeClosesAsCancelWhereCancelTakesItAndLeavesTheOtherWindowsOpen)
{
    startWithPlays();
    MainWindow& m = *form_;
    const QPoint player(121, 131), pass(65, 400), zone(260, 320), emptySpot(300, 200);
    const auto onMailPage = [](QDialog* w) {
        auto* prefs = static_cast<PreferencesWindow*>(w);
        prefs->pages->setCurrentIndex(1);
        ClickButton(prefs->mailServerButton);
    };
    // The mail wizard on its recipients page, then its To button or Send.
    const auto toAddressBook = [](QDialog* w) {
        auto* wizard = static_cast<MailWizard*>(w);
        ClickButton(wizard->nextButton);
        ClickButton(wizard->toAddressesButton);
    };
    const auto sendToTeam = [](QDialog* w) {
        auto* wizard = static_cast<MailWizard*>(w);
        ClickButton(wizard->nextButton);
        wizard->toEdit->setText("team@example.org");
        ClickButton(wizard->sendButton);
    };
    const auto classicPrint = [] { WriteParam("Oldprint", QString(), true, 0); };
    const auto newPrint = [] { WriteParam("Oldprint", QString(), false, 0); };
    const QStringList classicPrintSettings = {"Rows", "Fullpage", "A4", "Fontsize", "Quality", "Printmod", "Headtext"};
    const auto gifExport = [this](QDialog* w) {
        auto* exportForm = static_cast<ExportCategoryForm*>(w);
        exportForm->pages->setCurrentWidget(exportForm->gifPage);
        exportForm->gifHtmlCheck->setChecked(false);
        ClickButton(exportForm->okButton);
    };
    const QString gifFile = folders_.shell.value(CSIDL_PERSONAL) + "/run.gif";
    const SaveDialogHook previousSave = SetSaveDialogHook([&](const SaveDialogRequest&) { return gifFile; });
    const FileDialogHook previousOpen =
        SetFileDialogHook([&](const FileDialogRequest&) { return QStringList{conflicting_}; });
    const auto restoreHooks = qScopeGuard([&] {
        SetSaveDialogHook(previousSave);
        SetFileDialogHook(previousOpen);
    });

    const QList<EscapeCase> cases = {
        {"NewPlayDialog", "File > New Play...", m.overviewPage, {}, [&] { ChooseItem(m.newAction); }, {}, true},
        {"CopyPlayDialog", "File > Copy Play...", m.overviewPage, {}, [&] { ChooseItem(m.copyPlayAction); }, {}, true},
        {"CopyPlayDialog", "File > Rename Play...", m.drawingPage, {}, [&] { ChooseItem(m.renamePlayAction); }, {},
         true},
        {"CopyPlayDialog", "the New Play button of a template", m.overviewPage,
         [&] {
             showPlay("Template", "Drills", "Base");
             storeShownPlay();
         },
         [&] { ClickButton(m.newFromTemplateButton); }, {}, true, {}, [&] { showPlay("Play", "Zone", "Run"); }},
        {"PlayInfoDialog", "File > Play Info...", m.overviewPage, {}, [&] { ChooseItem(m.playInfoAction); }, {}, true},
        {"SaveFormationDialog", "Edit > Save Selection As Formation...", m.drawingPage,
         [&] { ChooseItem(m.selectAllAction); }, [&] { ChooseItem(m.saveSelectionAsFormationAction); }, {}, true},
        {"AddFormationDialog", "the Add Formation button", m.drawingPage, {},
         [&] { ClickButton(m.addFormationButton); }, {}, true},
        {"TextDialog", "a click with the text tool", m.drawingPage, [&] { ClickButton(m.textButton); },
         [&] { clickDrawing(emptySpot, "1"); }, {}, true, {}, [&] { m.releaseToolButtons(); }},
        {"PlayerDialog", "a right click on a player", m.drawingPage, {}, [&] { clickDrawing(player, "3"); }, {}, false},
        {"LineDialog", "a right click on a pass", m.drawingPage, {}, [&] { clickDrawing(pass, "3"); }, {}, false},
        {"ZoneDialog", "a right click on an ellipse", m.drawingPage, {}, [&] { clickDrawing(zone, "3"); }, {}, false},
        {"PlayerSymbolsDialog", "Options > Change Symbols...", m.drawingPage, {},
         [&] { ChooseItem(m.changeSymbolsAction); }, {}, false},
        {"FieldColourDialog", "Options > Field Color...", m.drawingPage, {}, [&] { ChooseItem(m.fieldColourAction); },
         {}, true},
        {"DefaultColoursDialog", "Options > Default Colors...", m.overviewPage, {},
         [&] { ChooseItem(m.defaultColoursAction); }, {}, true},
        {"PreferencesWindow", "Options > Preferences...", m.overviewPage, {}, [&] { ChooseItem(m.preferencesAction); },
         {}, true},
        {"MailServerSettingsDialog", "More ... on the Mail Identity tab of the preferences", m.overviewPage,
         [&] { useMailServer(false); }, [&] { ChooseItem(m.preferencesAction); }, {{"PreferencesWindow", onMailPage}},
         true},
        {"UndoHistoryForm", "Edit > Undo History after a flip", m.drawingPage,
         [&] {
             m.preferences().showUndoHistory = true;
             ChooseItem(m.flipAction);
         },
         [&] { ChooseItem(m.undoHistoryAction); }, {}, true, {},
         [&] {
             // The drawing back as it was, and the journal as a newly loaded play has it.
             ChooseItem(m.undoAction);
             ClearUndoJournal();
             m.preferences().showUndoHistory = false;
         }},
        {"CourtPackWindow", "Special > Plugin...", m.overviewPage, [&] { installCourtPack(); },
         [&] { ChooseItem(m.pluginAction); }, {}, true},
        {"AnimationWindow", "Special > Animation", m.overviewPage, {}, [&] { ChooseItem(m.animationAction); }, {},
         true, {"Speed", "Abrush"}},
        {"BackupWindow", "File > Backup > Marvolen...", m.overviewPage, {}, [&] { ChooseItem(m.backupAllAction); }, {},
         true},
        // The Open command remembers the folder of the chosen file before the import asks.
        {"ConflictDialog", "File > Open... of a play the collection holds", m.overviewPage, {},
         [&] { ChooseItem(m.openAction); }, {}, true, {"Openinit"}},
        {"ExportCategoryForm", "File > Export > Play...", m.overviewPage, {}, [&] { ChooseItem(m.exportPlayAction); },
         {}, true},
        {"GifExportForm", "OK on the GIF tab of the play's export", m.overviewPage, {},
         [&] { ChooseItem(m.exportPlayAction); }, {{"ExportCategoryForm", gifExport}}, true},
        // The print windows store their options whichever way they close; without a printer
        // the preview is chosen for the coach.
        {"PrintNewForm", "File > Print...", m.overviewPage, newPrint, [&] { ChooseItem(m.printAction); }, {}, true,
         {"Prprevie"}},
        {"ClassicPrintForm", "File > Print... with the old print form", m.overviewPage, classicPrint,
         [&] { ChooseItem(m.printAction); }, {}, true, classicPrintSettings, newPrint},
        {"PrintModeDialog", "Mode in the old print form", m.overviewPage, classicPrint,
         [&] { ChooseItem(m.printAction); },
         {{"ClassicPrintForm", [](QDialog* w) { ClickButton(static_cast<ClassicPrintForm*>(w)->modeButton); }}}, false,
         classicPrintSettings, newPrint},
        {"PrintQuickForm", "File > Print... on the Play List tab", m.playListPage, [&] { fillPlayList(); },
         [&] { ChooseItem(m.printListAction); }, {}, true, {"Pqprevie"}},
        {"ExportQuickListForm", "File > Export... on the Play List tab", m.playListPage, [&] { fillPlayList(); },
         [&] { ChooseItem(m.exportListAction); }, {}, true},
        {"MailWizard", "File > Send Play...", m.overviewPage, [&] { useMailServer(false); },
         [&] { ChooseItem(m.sendPlayAction); }, {}, true},
        {"AddressBook", "the To button of the mail wizard", m.overviewPage, [&] { useMailServer(false); },
         [&] { ChooseItem(m.sendPlayAction); }, {{"MailWizard", toAddressBook}}, true},
        {"PasswordDialog", "Send in the mail wizard with a server login", m.overviewPage, [&] { useMailServer(true); },
         [&] { ChooseItem(m.sendPlayAction); }, {{"MailWizard", sendToTeam}}, true},
        {"MailFailureNotice", "Cancel in the password prompt", m.overviewPage, [&] { useMailServer(true); },
         [&] { ChooseItem(m.sendPlayAction); }, {{"MailWizard", sendToTeam}, {"PasswordDialog", CloseWindow}}, true},
        {"AboutBox", "Help > About...", m.overviewPage, {}, [&] { ChooseItem(m.aboutAction); }, {}, true},
    };
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " through " + c.reachedBy);
        m.pages->setCurrentWidget(c.tab);
        if (c.prepare)
            c.prepare();
        m.pages->setCurrentWidget(c.tab);
        const QStringList before = snapshot(c.keeps);
        const qsizetype messages = messages_.shown().size();
        EscapeDriver driver(c);
        c.open();
        EXPECT_TRUE(WaitUntil([&] { return driver.finished(); })) << "windows left open";
        EXPECT_EQ(driver.failure().toStdString(), "");
        EXPECT_TRUE(driver.escapeSent());
        EXPECT_EQ(driver.stayedOpen(), !c.closes);
        EXPECT_EQ(Difference(before, snapshot(c.keeps)).toStdString(), "");
        EXPECT_EQ(messages_.texts().mid(messages).join('|').toStdString(), "");
        if (c.after)
            c.after();
    }
}

TEST_F(WindowEscape, TheAddPlayWindowOfAnEmptyCollectionStaysOpenOnEscape)
{
    // Its Cancel is hidden: the coach leaves it with a new play or by Abort, never by Escape.
    const EscapeCase forced{"NewPlayDialog", "the start-up of an empty collection", nullptr, {}, {}, {}, false};
    EscapeDriver driver(forced);
    form_->FormActivate();
    EXPECT_TRUE(WaitUntil([&] { return driver.finished(); })) << "windows left open";
    EXPECT_EQ(driver.failure().toStdString(), "");
    EXPECT_TRUE(driver.escapeSent());
    EXPECT_TRUE(driver.stayedOpen());
    // Closed without a play afterwards, the program ends as after Abort.
    EXPECT_FALSE(form_->startupDone());
    EXPECT_TRUE(QDir(root_ + "data/").entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}
