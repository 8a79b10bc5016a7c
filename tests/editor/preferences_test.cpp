/*
 * Tests the preferences window and the rules behind it. The fixture points the program and
 * play-root folders at fresh test folders and puts a red logo.bmp in the program folder. It also
 * stores a known set of settings and replaces the file dialog with a hook that records each
 * request and answers with the next queued path. Tests switch tabs with tab(), save with OK, Apply
 * or Cancel, and read settings back with ReadParamValue and ParamText or by reopening the window.
 * OK writes only the tab showing.
 */
#include "data/folders.h"
#include "data/program_state.h"
#include "data/settings_store.h"
#include "drawing/colour_dialog_fixture.h"
#include "drawing/colour_widgets.h"
#include "editor/file_dialogs.h"
#include "editor/preferences_window.h"
#include "output/mail_server_settings.h"
#include "platform/images.h"
#include "platform/up_down_edit.h"
#include "test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// Writes a small picture of one colour.
QString writePicture(const QString& path, QColor colour)
{
    // A 40×30 picture of one colour, always saved as a 24-bit bitmap whatever the path's
    // extension, so the .png names later hold bitmap data.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(colour);
    SaveBmp(picture, path, 24);
    return path;
}

class Preferences : public DialogFixture<PreferencesWindow> {
protected:
    void SetUp() override
    {
        DialogFixture<PreferencesWindow>::SetUp();
        // Folders end in "/" so file names can be appended directly.
        state_.folders.program = MakeTestDir("prefs-program") + "/";
        state_.folders.playRoot = MakeTestDir("prefs-root") + "/";
        elsewhere_ = MakeTestDir("prefs-elsewhere") + "/";
        writePicture(State().folders.program + "logo.bmp", Qt::red);
        WriteParam("Fname1", "DejaVu Sans", false, 0);
        WriteParam("Fsize", QString(), false, 12);
        WriteParam("Fbold", QString(), true, 0);
        WriteParam("Fitalic", QString(), false, 0);
        WriteParam("Fcolor", QString(), false, 0x0000FF);
        WriteParam("Yournam", "Coach", true, 0);
        WriteParam("Yourmai", "coach", true, 0);
        WriteParam("Yourdns", "club.example", true, 0);
        WriteParam("Yoursmt", "mail.club.example", true, 0);
        WriteParam("Htmlpng", QString(), true, 0);
        WriteParam("Antiexp2", QString(), false, 0);
        WriteParam("Zfactor", QString(), false, 100);
        // The previous hook is kept for TearDown. Each request is recorded and answered with the
        // next queued path, or with an empty list once the queue runs out.
        previousFiles_ = SetFileDialogHook([this](const FileDialogRequest& request) {
            requests.append(request);
            return answers.isEmpty() ? QStringList() : QStringList{answers.takeFirst()};
        });
    }
    void TearDown() override
    {
        SetFileDialogHook(previousFiles_);
        DialogFixture<PreferencesWindow>::TearDown();
    }
    void open() { showForm(); }
    // Hiding and showing again makes the window read the stored settings afresh, which the
    // read-back checks rely on.
    void reopen()
    {
        form->hide();
        form->show();
        form->activateWindow();
    }
    // The enum's value is used as the page index, so its order must match the pages' order.
    void tab(PreferencesTab t) { form->pages->setCurrentIndex(int(t)); }
    void ok() { QTest::mouseClick(form->okButton, Qt::LeftButton); }
    void cancel() { QTest::mouseClick(form->cancelButton, Qt::LeftButton); }
    // Only files, sorted by name, so subfolders such as Zone stay out of the comparisons.
    QStringList rootFiles() const { return QDir(State().folders.playRoot).entryList(QDir::Files, QDir::Name); }

    QStringList answers;
    QList<FileDialogRequest> requests;
    QString elsewhere_;
    ScriptedMessages messages_;

private:
    FileDialogHook previousFiles_;
};

}  // namespace

TEST(PreferencesRules, TheZoomLeftBehindIsANumberFrom50To150)
{
    // Numbers outside 50..150 are clamped, -5 included, and empty or non-numeric text gives 100.
    struct Case { QString typed, shown; };
    for (const Case& c : {Case{"300", "150"}, Case{"10", "50"}, Case{"120", "120"}, Case{"", "100"},
                          Case{"abc", "100"}, Case{"-5", "50"}})
        EXPECT_EQ(PreferencesRules::LeftZoom(c.typed), c.shown) << c.typed.toStdString();
}

TEST_F(Preferences, TheWindowShowsTheStoredSettings)
{
    // Showhis set appears as the fourth flag box ticked. The Apply button starts disabled and the
    // play-root group starts hidden.
    WriteParam("Showhis", QString(), true, 0);
    WriteParam("Zfactor", QString(), false, 80);
    open();
    EXPECT_EQ(form->fontBox->currentText(), "DejaVu Sans");
    EXPECT_EQ(form->sizeBox->currentText(), "12");
    EXPECT_TRUE(form->styleButtons[0]->isChecked());
    EXPECT_FALSE(form->styleButtons[1]->isChecked());
    EXPECT_EQ(form->colourSwatch->colour(), 0x0000FFu);
    EXPECT_EQ(form->nameEdit->text(), "Coach");
    EXPECT_EQ(form->addressEdit->text(), "coach@club.example");
    EXPECT_TRUE(form->internalMailCheck->isChecked());
    EXPECT_TRUE(form->addressEdit->isEnabled());
    EXPECT_TRUE(form->pngButton->isChecked());
    EXPECT_FALSE(form->antialiasCheck->isChecked());
    EXPECT_EQ(form->logoNameLabel->text(), "Logo") << "the program folder's logo when none is set";
    EXPECT_TRUE(form->flagChecks[3]->isChecked());
    EXPECT_EQ(form->zoomBox->text(), "80");
    EXPECT_FALSE(form->applyButton->isEnabled());
    EXPECT_FALSE(form->databaseGroup->isVisible());
}

TEST_F(Preferences, EachTabIsWrittenOnOkAndReadBackAtTheNextOpening)
{
    open();
    // Default Font
    tab(PreferencesTab::DefaultFont);
    // Only the size, the second style box and the colour change. The first style box stays ticked
    // from the stored bold setting, and the font name is written back unchanged.
    form->sizeBox->setCurrentText("14");
    QTest::mouseClick(form->styleButtons[1], Qt::LeftButton);
    dialogAnswer = 0x00FF00;
    QTest::mouseClick(form->colourButton, Qt::LeftButton);
    EXPECT_TRUE(form->applyButton->isEnabled());
    ok();
    EXPECT_EQ(ReadParamValue("Fsize"), (ParamValue{"", false, 14}));
    EXPECT_EQ(ReadParamValue("Fitalic"), (ParamValue{"", true, 0}));
    EXPECT_EQ(ReadParamValue("Fbold"), (ParamValue{"", true, 0}));
    EXPECT_EQ(ReadParamValue("Fcolor"), (ParamValue{"", false, 0x00FF00}));
    EXPECT_EQ(ReadParamValue("Fname1"), (ParamValue{"DejaVu Sans", false, 0}));

    // Mail Identity
    reopen();
    tab(PreferencesTab::MailIdentity);
    // The name is trimmed, and the address is trimmed and split at @ into Yourmai and Yourdns.
    form->nameEdit->setText("  New Coach ");
    form->addressEdit->setText(" head@team.example ");
    form->serverEdit->setText("smtp.team.example");
    ok();
    EXPECT_EQ(ReadParamValue("Yournam"), (ParamValue{"New Coach", true, 0}));
    EXPECT_EQ(ReadParamValue("Yourmai"), (ParamValue{"head", true, 0}));
    EXPECT_EQ(ReadParamValue("Yourdns"), (ParamValue{"team.example", true, 0}));
    EXPECT_EQ(ReadParamValue("Yoursmt"), (ParamValue{"smtp.team.example", true, 0}));

    // Export
    reopen();
    EXPECT_EQ(form->pages->currentIndex(), int(PreferencesTab::MailIdentity)) << "opens on the last tab";
    tab(PreferencesTab::Export);
    // JPEG clears Htmlpng, and anti-aliasing writes both Antiexp2 and Antiexp3 with 8. The logo
    // path is written as the program folder's logo even though none was stored.
    form->jpgButton->setChecked(true);
    form->antialiasCheck->setChecked(true);
    form->oldPrintCheck->setChecked(true);
    ok();
    EXPECT_EQ(ReadParamValue("Htmlpng"), (ParamValue{"", false, 0}));
    EXPECT_EQ(ReadParamValue("Antiexp2"), (ParamValue{"", true, 8}));
    EXPECT_EQ(ReadParamValue("Antiexp3"), (ParamValue{"", true, 8}));
    EXPECT_EQ(ReadParamValue("Oldprint"), (ParamValue{"", true, 0}));
    EXPECT_EQ(ReadParamValue("Logopath"), (ParamValue{State().folders.program + "logo.bmp", true, 0}));

    // Miscellaneous
    reopen();
    tab(PreferencesTab::Miscellaneous);
    for (QCheckBox* box : form->flagChecks)
        box->setChecked(true);
    // 300 is clamped to 150 on OK, as LeftZoom does.
    form->zoomBox->edit()->setText("300");
    ok();
    for (const char* key : MiscellaneousKeys)
        EXPECT_EQ(ReadParamValue(key), (ParamValue{"", true, 0})) << key;
    EXPECT_EQ(ReadParamValue("Zfactor"), (ParamValue{"", false, 150}));

    // The last reopening reads every tab's saved values back, and no message may have been shown
    // during any save.
    reopen();
    EXPECT_EQ(form->sizeBox->currentText(), "14");
    EXPECT_TRUE(form->styleButtons[1]->isChecked());
    EXPECT_EQ(form->colourSwatch->colour(), 0x00FF00u);
    EXPECT_EQ(form->addressEdit->text(), "head@team.example");
    EXPECT_TRUE(form->jpgButton->isChecked());
    EXPECT_TRUE(form->antialiasCheck->isChecked());
    EXPECT_TRUE(form->flagChecks[5]->isChecked());
    EXPECT_EQ(form->zoomBox->text(), "150");
    EXPECT_TRUE(messages_.texts().isEmpty()) << messages_.texts().join('|').toStdString();
}

TEST_F(Preferences, AStoredDefaultFontThisMachineLacksIsShownChosenAndKept)
{
    // The check only makes sense when the stored font is absent from this machine, so the test is
    // skipped otherwise.
    if (QFontDatabase::families().contains("Arial"))
        GTEST_SKIP() << "this machine has Arial; the check needs one that lacks it";
    // If the box is left alone, it keeps showing the missing font and OK stores that font
    // unchanged; if another font is picked, that one is stored. The size changes in both cases.
    const struct {
        QString picked; // empty: the coach leaves the font box alone
        QString kept;
    } cases[] = {{"", "Arial"}, {"DejaVu Serif", "DejaVu Serif"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picked.toStdString());
        WriteParam("Fname1", "Arial", false, 0);
        WriteParam("Fsize", QString(), false, 12);
        open();
        tab(PreferencesTab::DefaultFont);
        EXPECT_EQ(form->fontBox->currentText(), "Arial");
        EXPECT_EQ(form->sizeBox->currentText(), "12");
        if (!c.picked.isEmpty())
            form->fontBox->setCurrentText(c.picked);
        form->sizeBox->setCurrentText("14");
        ok();
        EXPECT_EQ(ReadParamValue("Fname1"), (ParamValue{c.kept, false, 0}));
        EXPECT_EQ(ReadParamValue("Fsize"), (ParamValue{"", false, 14}));
        // Hidden so that the next open shows the window afresh.
        form->hide();
    }
}

TEST_F(Preferences, CancelAndTheTabsNotShowingWriteNothing)
{
    open();
    tab(PreferencesTab::Miscellaneous);
    // A change on the Miscellaneous tab is not saved by OK on Export and is gone at the next
    // opening. Apply is enabled only by a change on the tab showing.
    form->flagChecks[0]->setChecked(true);
    tab(PreferencesTab::Export);
    EXPECT_FALSE(form->applyButton->isEnabled()) << "nothing changed on the tab showing";
    form->oldPrintCheck->setChecked(true);
    EXPECT_TRUE(form->applyButton->isEnabled());
    ok();
    EXPECT_TRUE(ReadParamFilled("Oldprint"));
    EXPECT_FALSE(ReadParamFilled("Showall")) << "only the tab showing is saved";
    reopen();
    EXPECT_FALSE(form->flagChecks[0]->isChecked());

    tab(PreferencesTab::MailIdentity);
    // Cancel writes neither tab's change.
    form->nameEdit->setText("Someone else");
    tab(PreferencesTab::Miscellaneous);
    form->flagChecks[1]->setChecked(true);
    cancel();
    EXPECT_EQ(ParamText("Yournam"), "Coach");
    EXPECT_FALSE(ReadParamFilled("Automove"));
}

TEST_F(Preferences, ApplySavesTheTabAndDisablesItselfWithoutClosing)
{
    open();
    tab(PreferencesTab::Miscellaneous);
    form->flagChecks[2]->setChecked(true);
    QTest::mouseClick(form->applyButton, Qt::LeftButton);
    EXPECT_TRUE(ReadParamFilled("Keepdown"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->applyButton->isEnabled());
    // Apply compares with the saved values, so undoing the change disables it again.
    form->flagChecks[2]->setChecked(false);
    EXPECT_TRUE(form->applyButton->isEnabled());
    form->flagChecks[2]->setChecked(true);
    EXPECT_FALSE(form->applyButton->isEnabled()) << "back to the saved value";
}

TEST_F(Preferences, AMailIdentityIsCheckedOnlyForTheInternalMailClient)
{
    struct Case { QString address, server, message; };
    const QList<Case> refused = {
        {"", "mail.example", "No e-mail address"},
        {"coach.example", "mail.example", "No @ found in e-mail address"},
        {"@club.example", "mail.example", "E-mail address before @ is not correct:\rNo name given"},
        {"coach@localhost", "mail.example", "E-mail address after @ is not correct:\rNo . found"},
        {"coach@club.example", "", "Server name is not correct:\rNo name given"},
    };
    open();
    tab(PreferencesTab::MailIdentity);
    for (const Case& c : refused) {
        // A fresh ScriptedMessages for each case, so each case sees only its own message. The
        // refusal keeps the window open, puts focus on the box at issue and stores nothing.
        ScriptedMessages messages;
        form->addressEdit->setText(c.address);
        form->serverEdit->setText(c.server);
        ok();
        EXPECT_EQ(messages.texts(), QStringList{c.message}) << c.address.toStdString();
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), c.server.isEmpty() ? form->serverEdit : form->addressEdit);
        EXPECT_EQ(ParamText("Yourmai"), "coach");
        EXPECT_EQ(ParamText("Yoursmt"), "mail.club.example");
    }
    // With the internal mail client off, the address box is disabled and not checked. OK clears
    // the server setting but keeps the stored address.
    form->internalMailCheck->setChecked(false);
    EXPECT_FALSE(form->addressEdit->isEnabled());
    form->addressEdit->setText("not an address");
    ok();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(ReadParamValue("Yoursmt"), (ParamValue{"", false, 0}));
    EXPECT_EQ(ReadParamValue("Yourmai"), (ParamValue{"coach", true, 0})) << "the stored address stays";
    EXPECT_EQ(ReadParamValue("Yourdns"), (ParamValue{"club.example", true, 0}));
}

TEST_F(Preferences, BrowsedLogosAreCopiedIntoThePlayRootAndCancelRemovesThem)
{
    const QString saved = writePicture(State().folders.playRoot + "club.bmp", Qt::blue);
    WriteParam("Logopath", saved, true, 0);
    // Two pictures in a folder outside the play root, queued as the answers to the next two
    // browses.
    answers = {writePicture(elsewhere_ + "First.png", Qt::green), writePicture(elsewhere_ + "second.bmp", Qt::yellow)};
    open();
    tab(PreferencesTab::Export);
    QTest::mouseClick(form->browseButton, Qt::LeftButton);
    // A browse copies the picture into the play root under a lower-case .bmp name, resized from
    // 40×30 to 270×180, plus an 8-bit copy with 256 appended. The label shows the name
    // capitalised, and Openlogo remembers the source folder.
    EXPECT_EQ(rootFiles(), (QStringList{"club.bmp", "first.bmp", "first256.bmp"}));
    EXPECT_EQ(LoadPicture(State().folders.playRoot + "first.bmp").size(), QSize(270, 180));
    EXPECT_EQ(LoadPicture(State().folders.playRoot + "first256.bmp").depth(), 8);
    EXPECT_EQ(form->logoNameLabel->text(), "First");
    EXPECT_EQ(ParamText("Openlogo"), elsewhere_);
    QTest::mouseClick(form->browseButton, Qt::LeftButton);
    // The second browse removes the first browse's copies and leaves the saved club.bmp.
    EXPECT_EQ(rootFiles(), (QStringList{"club.bmp", "second.bmp", "second256.bmp"}));
    EXPECT_EQ(requests.last().folder, elsewhere_) << "the dialog starts in the last logo folder";
    // A picture that cannot be read is reported and changes nothing.
    QFile broken(elsewhere_ + "broken.png");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    answers = {broken.fileName()};
    QTest::mouseClick(form->browseButton, Qt::LeftButton);
    EXPECT_EQ(messages_.texts().size(), 1);
    EXPECT_EQ(form->logoNameLabel->text(), "Second");
    // Cancel removes the copies made since opening and leaves the stored path and the source
    // pictures as they were.
    cancel();
    EXPECT_EQ(rootFiles(), QStringList{"club.bmp"});
    EXPECT_EQ(ParamText("Logopath"), saved);
    EXPECT_TRUE(QFile::exists(elsewhere_ + "second.bmp")) << "the user's own picture is never touched";
}

TEST_F(Preferences, SavingANewLogoDeletesOnlyTheProgramsOwnOldCopy)
{
    writePicture(State().folders.playRoot + "club.bmp", Qt::blue);
    writePicture(State().folders.playRoot + "club256.bmp", Qt::blue);
    WriteParam("Logopath", State().folders.playRoot + "club.bmp", true, 0);
    answers = {writePicture(elsewhere_ + "new.bmp", Qt::green)};
    open();
    tab(PreferencesTab::Export);
    // OK with the new logo stores the play-root copy's path and deletes the old club.bmp and
    // club256.bmp, which lie in the play root.
    QTest::mouseClick(form->browseButton, Qt::LeftButton);
    ok();
    EXPECT_EQ(ParamText("Logopath"), State().folders.playRoot + "new.bmp");
    EXPECT_EQ(rootFiles(), (QStringList{"new.bmp", "new256.bmp"}));

    // A logo setting that points outside the play root is left alone when replaced.
    const QString outside = writePicture(elsewhere_ + "outside.bmp", Qt::blue);
    // Default logo replaces a setting that points outside the play root. That file is left in
    // place, and the program's own logo stays where it is.
    WriteParam("Logopath", outside, true, 0);
    reopen();
    tab(PreferencesTab::Export);
    QTest::mouseClick(form->defaultLogoButton, Qt::LeftButton);
    ok();
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_EQ(ParamText("Logopath"), State().folders.program + "logo.bmp");
    EXPECT_TRUE(QFile::exists(State().folders.program + "logo.bmp"));
}

TEST_F(Preferences, OnlyLowerCaseBitmapsRightInsideThePlayRootCountAsOwnLogos)
{
    // Zone must exist both for the picture inside it to be written and for the path through
    // Zone/.. to resolve.
    QDir(State().folders.playRoot).mkpath("Zone");
    const QString own = writePicture(State().folders.playRoot + "club.bmp", Qt::blue);
    EXPECT_TRUE(PreferencesRules::OwnLogoFile(own));
    // Refused cases: a capitalised name, a file in a subfolder, one outside the play root, a
    // missing file, and a path that climbs out through "..".
    for (const QString& other : {writePicture(State().folders.playRoot + "Club.bmp", Qt::blue),
                                 writePicture(State().folders.playRoot + "Zone/club.bmp", Qt::blue),
                                 writePicture(elsewhere_ + "club.bmp", Qt::blue), State().folders.playRoot + "missing.bmp",
                                 State().folders.playRoot + "Zone/../../prefs-elsewhere/club.bmp"})
        EXPECT_FALSE(PreferencesRules::OwnLogoFile(other)) << other.toStdString();
    // A link inside the play root that points at a file outside is refused too.
    QFile::link(elsewhere_ + "club.bmp", State().folders.playRoot + "linked.bmp");
    EXPECT_FALSE(PreferencesRules::OwnLogoFile(State().folders.playRoot + "linked.bmp"));
}

TEST_F(Preferences, CtrlClickShowsThePlayRootGroupWhichTakesOnlyWritableFolders)
{
    open();
    tab(PreferencesTab::Miscellaneous);
    // A plain click on the Miscellaneous page leaves the play-root group hidden, while the same
    // click with Ctrl shows it.
    QTest::mouseClick(form->miscPage, Qt::LeftButton, Qt::NoModifier, QPoint(400, 190));
    EXPECT_FALSE(form->databaseGroup->isVisible());
    QTest::mouseClick(form->miscPage, Qt::LeftButton, Qt::ControlModifier, QPoint(400, 190));
    ASSERT_TRUE(form->databaseGroup->isVisible());

    const QString before = PreferencesRules::DatabasePath();
    // A folder that does not exist is refused without a message and leaves the path as it was.
    answers = {elsewhere_ + "missing/deeper"};
    QTest::mouseClick(form->databaseButton, Qt::LeftButton);
    EXPECT_EQ(PreferencesRules::DatabasePath(), before);
    EXPECT_TRUE(messages_.texts().isEmpty());

    // The folder given without its trailing slash is stored with it, and a restart message
    // follows.
    answers = {elsewhere_.chopped(1)};
    QTest::mouseClick(form->databaseButton, Qt::LeftButton);
    EXPECT_EQ(PreferencesRules::DatabasePath(), elsewhere_);
    EXPECT_EQ(form->databaseEdit->text(), elsewhere_);
    EXPECT_EQ(messages_.texts(), QStringList{"Restart the program to make change effective"});
}

TEST_F(Preferences, MoreOpensTheMailServerSettings)
{
    MailServerSettingsDialog settings;
    open();
    form->setMailServerSettings(&settings);
    tab(PreferencesTab::MailIdentity);
    QString opened;
    // The zero-delay timer runs inside the event loop the click starts. It records the modal
    // window's class and closes it so that the click returns.
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = modal->metaObject()->className();
            modal->close();
        }
    });
    QTest::mouseClick(form->mailServerButton, Qt::LeftButton);
    EXPECT_EQ(opened, "MailServerSettingsDialog");
}

TEST_F(Preferences, HelpFollowsTheTabShowing)
{
    open();
    // Topics follow the page order 0 to 3.
    const QStringList topics = {"Defaultfont", "Mailidentity", "Exportsettings", "Miscellaneoussettings"};
    for (int i = 0; i < 4; ++i) {
        form->pages->setCurrentIndex(i);
        EXPECT_EQ(form->HelpTopic(), topics[i]);
    }
}
