// The main window's commands: every menu item, the Overview's pop-up and the check boxes reach
// their window or action, with the loaded play stored before a window that reads the store and
// reloaded from its file afterwards. Items whose windows are not in the program stay disabled.
#include "editor/main_window.h"

#include "animation/animation_window.h"
#include "data/colour_slots.h"
#include "data/folders.h"
#include "data/play_store.h"
#include "data/logo_path.h"
#include "data/name_helpers.h"
#include "data/navigation_state.h"
#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/program_state.h"
#include "data/settings_store.h"
#include "data/system_queries.h"
#include "drawing/court_pack.h"
#include "drawing/default_colours_dialog.h"
#include "drawing/field_colour_dialog.h"
#include "drawing/render_state.h"
#include "editor/about_box.h"
#include "editor/backup_window.h"
#include "editor/court_pack_window.h"
#include "editor/drawing_editor.h"
#include "editor/save_play_command.h"
#include "editor/field_colour_command.h"
#include "editor/play_info_dialog.h"
#include "editor/player_symbols_dialog.h"
#include "editor/preferences_window.h"
#include "output/classic_print_form.h"
#include "output/common_print.h"
#include "output/export_category_form.h"
#include "output/export_request.h"
#include "output/mail_wizard.h"
#include "output/print_new_form.h"
#include "platform/errors.h"
#include "platform/help.h"
#include "platform/message_dlg.h"
#include "platform/rich_text_edit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

constexpr int TemporaryPrintPictures = 10;
const QString NoPlayMessage = QStringLiteral("No play is loaded. Choose a play or make a new one first.");

// The windows that other parts of the program bring; until they are in, their items stay
// disabled and the table says why.

// The loaded play's key, or empty names when none is loaded.
bool PlayIsLoaded()
{
    return !CurrentCategory.isEmpty() && !CurrentDrillname.isEmpty() && !Datasets().sequenceTable.IsEmpty();
}

// The sequence of the current row.
int CurrentRowSequence()
{
    return Datasets().sequenceTable.FieldByName("Sequence").AsInteger();
}

// Deletes the pictures the print windows may leave; missing ones are simply not there.
void DeleteTemporaryPrintPictures()
{
    for (int i = 1; i <= TemporaryPrintPictures; ++i)
        QFile::remove(State().folders.temp + "print" + QString::number(i) + "~.bmp");
}

// Every court type of the play turned to black and white or to colour.
void ConvertCourtsOfPlay(bool toBlackAndWhite)
{
    for (int i = 1; i <= SequenceCount(); ++i) {
        const int drawing = DrawingOfSequence(i);
        const int court = CourtOfDrawing(drawing);
        const int converted = toBlackAndWhite ? BlackAndWhiteCourtType(court) : ColourCourtType(court);
        if (converted != court)
            SetCourtGraphic(drawing, converted);
    }
}

} // namespace

void MainWindow::connectCommands()
{
    connectPlayListCommands();
    connect(File1, &QMenu::aboutToShow, this, &MainWindow::File1Click);
    connect(Special1, &QMenu::aboutToShow, this, &MainWindow::Experiment1Click);
    // Connected after the Edit menu's own state and the tab change, so that items whose
    // windows are not in the program stay disabled whatever those enable.
    connect(Edit1, &QMenu::aboutToShow, this, &MainWindow::applyCommandAvailability);
    connect(PageControl1, &QTabWidget::currentChanged, this, &MainWindow::applyCommandAvailability);

    connect(Image5, &QAction::triggered, this, &MainWindow::Image5Click);
    connect(Image2001, &QAction::triggered, this, &MainWindow::Image2001Click);
    connect(PlayInfo1, &QAction::triggered, this, &MainWindow::PlayInfo1Click);
    connect(ExportHtml1, &QAction::triggered, this, &MainWindow::Exporthtml1Click);
    connect(Print1, &QAction::triggered, this, &MainWindow::Print1Click);
    connect(Open1, &QAction::triggered, this, [this] { openFiles(); });
    connect(Save1, &QAction::triggered, this, [this] {
        if (requirePlay())
            SavePlayCommand(this, {ComboBox3->currentText(), ComboBox1->currentText(), ComboBox2->currentText()});
    });
    connect(Html1, &QAction::triggered, this, [this] { ExportClick(false); });
    connect(Category2, &QAction::triggered, this, [this] { ExportClick(true); });
    connect(Sendplay1, &QAction::triggered, this, &MainWindow::Sendplay1Click);
    connect(BackupAll1, &QAction::triggered, this, [this] { BackupClick(false); });
    connect(BackupCategory1, &QAction::triggered, this, [this] { BackupClick(true); });
    connect(PrintSetup1, &QAction::triggered, this, [this] {
        if (theClassicPrintForm)
            theClassicPrintForm->PrinterSetup(this);
    });
    connect(CopyImage1, &QAction::triggered, this, &MainWindow::CopyImage1Click);
    connect(CopyImage21, &QAction::triggered, this, &MainWindow::CopyImage21Click);
    // The hidden item's shortcut works all the same.
    auto* copyImage2 = new QShortcut(QKeySequence("Ctrl+Shift+I"), this);
    connect(copyImage2, &QShortcut::activated, this, &MainWindow::CopyImage21Click);
    connect(Plugin1, &QAction::triggered, this, &MainWindow::Plugin1Click);
    connect(ChangeSymbols1, &QAction::triggered, this, &MainWindow::ChangeSymbols1Click);
    connect(FieldColor1, &QAction::triggered, this, &MainWindow::PlayAppearance2Click);
    connect(Colors1, &QAction::triggered, this, &MainWindow::Colors1Click);
    connect(Preferences1, &QAction::triggered, this, &MainWindow::Preferences1Click);
    connect(HelpTopics1, &QAction::triggered, this, &MainWindow::HelpTopics1Click);
    connect(Contents1, &QAction::triggered, this, &MainWindow::Contents1Click);

    connect(CheckBox1, &QCheckBox::clicked, this, &MainWindow::CheckBox1Click);
    connect(CheckBox4, &QCheckBox::clicked, this, &MainWindow::CheckBox4Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &MainWindow::CheckBox2MouseUp);
    connect(CheckBox3, &QCheckBox::clicked, this, &MainWindow::CheckBox3MouseUp);

    // "&Plugin..." has a separator of its own above it, shown with it.
    Special1->insertSeparator(Plugin1)->setVisible(false);
}

QList<MainWindow::CommandEntry> MainWindow::CommandTable() const
{
    return {
        {New1, "new play window (NewPlayDialog), or a new list on the Play List tab"},
        {NewFromTemplate1, "copy window (CopyPlayDialog), template mode"},
        {Open1, "opens play files and backups (LoadingForm)"},
        {OpenList1, "opens a play list into the Play List tab"},
        {Save1, "saves the play as a play file"},
        {SaveList1, "saves the play list"},
        {Image5, "picture export of the shown sequence, normal size"},
        {Image2001, "picture export of the shown sequence, double size"},
        {Html1, "export window for the play (ExportCategoryForm)"},
        {Category2, "export window for the category (ExportCategoryForm)"},
        {Quicklist2, "export window for the play list (ExportQuickListForm)"},
        {PlayInfo1, "play info window (PlayInfoDialog)"},
        {ExportHtml1, "stores the text and makes the program folder current"},
        {CopyPlay1, "copy window (CopyPlayDialog), copy mode"},
        {DeletePlay1, "deletes the shown play"},
        {RenamePlay1, "copy window (CopyPlayDialog), rename mode"},
        {Print1, "print window (PrintNewForm, or ClassicPrintForm with \"Oldprint\")"},
        {PrintList1, "print window for the play list (PrintQuickForm)"},
        {PrintSetup1, "printer set-up of the classic print window"},
        {Sendplay1, "send-mail window (MailWizard)"},
        {BackupAll1, "backup window for the collection (BackupWindow)"},
        {BackupCategory1, "backup window for the shown category (BackupWindow)"},
        {Exit1, "closes the main window"},
        {Undo1, "undoes the last step of the drawing or the text"},
        {Redo1, "redoes the last undone step of the drawing"},
        {UndoHistory1, "undo history window"},
        {AddFormation1, "add formation window (AddFormationDialog)"},
        {SaveSelectionAsFormation1, "save as formation window (SaveFormationDialog)"},
        {Cut1, "cuts the selected sequence text"},
        {CopyImage1, "clipboard picture (italic on the Edit Text tab)"},
        {CopyImage21, "double-size clipboard picture (italic on the Edit Text tab)"},
        {Copy1, "copies the sequence text"},
        {Paste1, "pastes into the sequence text"},
        {SelectAll1, "selects every object of the drawing, or all sequence text"},
        {Flip1, "flips the shown drawing"},
        {Mirror1, "mirrors the shown drawing"},
        {Font1, "font dialog of the sequence text"},
        {ChangeSymbols1, "player symbols window (PlayerSymbolsDialog)"},
        {FieldColor1, "field colour window (FieldColourDialog)"},
        {Preferences1, "preferences window (PreferencesWindow)"},
        {Colors1, "default colours window (DefaultColoursDialog)"},
        {AddPlayToList1, "adds the shown play to the play list"},
        {AddCategoryToList1, "adds the shown category to the play list"},
        {ClearPlayList1, "clears the play list"},
        {LinearAnimation1, "animation window (AnimationWindow)"},
        {Plugin1, "court pack window (CourtPackWindow)"},
        {HelpTopics1, "help contents page"},
        {Contents1, "help page of the tab showing"},
        {About1, "about box (AboutBox)"},
    };
}

void MainWindow::applyCommandAvailability()
{
    for (const CommandEntry& entry : CommandTable()) {
        if (entry.reaches.startsWith("disabled:"))
            entry.item->setEnabled(false);
    }
    // On the Play List tab the item reads "&New List..." and clears the list, so it needs a row;
    // elsewhere it opens the new play window, which is always possible.
    New1->setEnabled(!onPlayList() || playListHasRows());
}

bool MainWindow::requirePlay()
{
    if (PlayIsLoaded())
        return true;
    MessageDlg(NoPlayMessage, MsgDlgType::Information, mbOK);
    return false;
}

bool MainWindow::storePlay()
{
    Updatetext();
    if (CurrentCategory.isEmpty() || CurrentDrillname.isEmpty())
        return true;
    try {
        Store().DBUpdate(CurrentPlaytype, CurrentCategory, CurrentDrillname);
    } catch (const ProgramError& error) {
        // The window would read the store without the changes: it does not open.
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return false;
    }
    return true;
}

void MainWindow::freeSelected()
{
    if (Editor)
        Editor->Freeselected();
    else
        showplay();
}

void MainWindow::handOver()
{
    WantedPlaytype = ComboBox3->currentText();
    WantedCategory = ComboBox1->currentText();
    WantedDrillname = ComboBox2->currentText();
}

void MainWindow::returnAndReload()
{
    SelectWantedPlay = true;
    CurrentPlaytype.clear();
    CurrentCategory.clear();
    CurrentDrillname.clear();
    typebox();
}

void MainWindow::File1Click()
{
    const bool mail = !ParamText("Yoursmt").isEmpty() || MailClientWithoutMapiDll();
    Sendplay1->setVisible(mail && !onPlayList());
    const bool list = onPlayList();
    for (QAction* item : {ExportMenu->menuAction(), Open1, Save1, PlayInfo1, CopyPlay1, DeletePlay1, RenamePlay1,
                          Print1, BackupMenu->menuAction()})
        item->setVisible(!list);
    for (QAction* item : {OpenList1, SaveList1, PrintList1, Quicklist2})
        item->setVisible(list);
    // The list commands need a play in the list; opening one does not.
    const bool rows = playListHasRows();
    for (QAction* item : {SaveList1, PrintList1, Quicklist2})
        item->setEnabled(rows);
    ExportMenu->menuAction()->setEnabled(!list);
    applyCommandAvailability();
}

void MainWindow::Experiment1Click()
{
    const QList<QAction*> items = Special1->actions();
    const int at = int(items.indexOf(Plugin1));
    QAction* separator = at > 0 ? items[at - 1] : nullptr;
    bool installed = false;
    const QStringList descriptors =
        QDir(State().folders.program).entryList({"*.plg"}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QString& descriptor : descriptors) {
        if (!InstalledCourtPackFolder(descriptor.left(descriptor.size() - 4)).isEmpty()) {
            installed = true;
            break;
        }
    }
    Plugin1->setVisible(installed);
    if (separator && separator->isSeparator())
        separator->setVisible(installed);
    applyCommandAvailability();
}

void MainWindow::PlayInfo1Click()
{
    if (!thePlayInfoDialog || !requirePlay())
        return;
    PlayModified = true;
    thePlayInfoDialog->SetPlay(ComboBox3->currentText(), ComboBox1->currentText(), ComboBox2->currentText());
    thePlayInfoDialog->ShowModal();
}

void MainWindow::Print1Click()
{
    if (!requirePlay() || !storePlay())
        return;
    handOver();
    const QString category = WantedCategory;
    const QString name = WantedDrillname;
    releaseTools();
    freeSelected();
    LogoFile = LogoPath();
    if (ParamFilled("Oldprint") && theClassicPrintForm) {
        // The classic print reads pictures of 256 colours; the program's own logo is one. Only
        // the file name takes the twin's lower-case form: the folders keep their letters.
        if (!LogoFile.isEmpty() && LogoFile != State().folders.program + "logo.bmp") {
            const QFileInfo logo(LogoFile);
            const QString twin = logo.dir().filePath(Bmp256Name(logo.fileName()));
            if (QFileInfo::exists(twin))
                LogoFile = twin;
        }
        theClassicPrintForm->Execute(WantedPlaytype, WantedCategory, WantedDrillname);
        LogoFile = LogoPath();
    } else if (thePrintNewForm) {
        thePrintNewForm->Execute(WantedPlaytype, WantedCategory, WantedDrillname);
    }
    DeleteTemporaryPrintPictures();
    PlayModified = false;
    WantedCategory = category;
    WantedDrillname = name;
    returnAndReload();
}

void MainWindow::ChangeSymbols1Click()
{
    if (!thePlayerSymbolsDialog || !requirePlay())
        return;
    PlayModified = true;
    if (onEditText())
        Updatetext();
    const bool blackAndWhite = State().colours.blackAndWhite;
    thePlayerSymbolsDialog->SetSymbolPalettes(ClientDataSet2.get(), ClientDataSet3.get());
    thePlayerSymbolsDialog->ShowModal();
    if (State().colours.blackAndWhite != blackAndWhite)
        ConvertCourtsOfPlay(State().colours.blackAndWhite);
    freeSelected();
}

void MainWindow::Preferences1Click()
{
    if (!thePreferencesWindow)
        return;
    if (onEditText())
        Updatetext();
    thePreferencesWindow->ShowModal();
    readPreferenceGlobals();
    if (!ShowUndoHistory)
        ClearUndoJournal();
    loadSequenceText();
    freeSelected();
}

void MainWindow::Colors1Click()
{
    if (!theDefaultColoursDialog)
        return;
    PlayModified = true;
    if (onEditText())
        Updatetext();
    const bool blackAndWhite = State().colours.blackAndWhite;
    State().colours.blackAndWhite = false;
    theDefaultColoursDialog->ShowModal();
    State().colours.blackAndWhite = blackAndWhite;
    freeSelected();
    // The field preview saves and restores the black-and-white mode around its drawing.
    DataSource1DataChange();
}

void MainWindow::PlayAppearance2Click()
{
    if (!theFieldColourDialog || !requirePlay())
        return;
    PlayModified = true;
    if (onEditText())
        Updatetext();
    State().fieldColours.blackAndWhiteAtShow = State().colours.blackAndWhite;
    const int sequence = CurrentRowSequence();
    State().fieldColours.showDrawing(DrawingOfSequence(sequence));
    const int answer = theFieldColourDialog->ShowModal();
    ApplyFieldColours(answer, ComboBox3->currentText(), ComboBox1->currentText(), ComboBox2->currentText(), sequence);
    freeSelected();
}

void MainWindow::Exporthtml1Click()
{
    Updatetext();
    releaseTools();
    QDir::setCurrent(State().folders.program);
}

QString MainWindow::TabHelpTopic() const
{
    if (onEditDrawing())
        return "edit";
    if (onEditText())
        return "text";
    if (onPlayList())
        return "playlist";
    return "overview";
}

void MainWindow::HelpTopics1Click()
{
    ShowHelpTopic(QString());
}

void MainWindow::Contents1Click()
{
    ShowHelpTopic(TabHelpTopic());
}

void MainWindow::CheckBox1Click()
{
    if (!PlayIsLoaded())
        return;
    if (Editor && Editor->SelectionExists)
        Editor->Freeselected();
    PlayModified = true;
    SetSequenceAnimationOnly(CurrentRowSequence(), CheckBox1->isChecked());
    const QSignalBlocker quiet(CheckBox4);
    CheckBox4->setChecked(CheckBox1->isChecked());
}

void MainWindow::CheckBox4Click()
{
    if (!PlayIsLoaded())
        return;
    PlayModified = true;
    SetSequenceAnimationOnly(CurrentRowSequence(), CheckBox4->isChecked());
    const QSignalBlocker quiet(CheckBox1);
    CheckBox1->setChecked(CheckBox4->isChecked());
}

void MainWindow::CheckBox2MouseUp()
{
    if (Editor && Editor->SelectionExists)
        Editor->Freeselected();
    showplay();
    WriteParam("Prevpos", QString(), CheckBox2->isChecked(), 0);
}

void MainWindow::CheckBox3MouseUp()
{
    if (Editor && Editor->SelectionExists)
        Editor->Freeselected();
    showplay();
    WriteParam("Prevline", QString(), CheckBox3->isChecked(), 0);
}

void MainWindow::Sendplay1Click()
{
    if (!theMailWizard || !requirePlay() || !storePlay())
        return;
    handOver();
    releaseTools();
    LogoFile = LogoPath();
    theMailWizard->ShowModal();
    ExportRequest.Mail = false;
    returnAndReload();
}

void MainWindow::BackupClick(bool CategoryOnly)
{
    if (!theBackupWindow || !storePlay())
        return;
    PlayModified = false;
    BackupReminder = false;
    BackupCategoryOnly = CategoryOnly;
    handOver();
    theBackupWindow->ShowModal();
    freeSelected();
    // The backup reads every play through the tables: the shown play is read again from its file.
    returnAndReload();
}

void MainWindow::ExportClick(bool WholeCategory)
{
    if (!theExportCategoryForm || !requirePlay() || !storePlay())
        return;
    handOver();
    releaseTools();
    ExportWholeCategory = WholeCategory ? 1 : 0;
    LogoFile = LogoPath();
    theExportCategoryForm->Execute(WantedPlaytype, WantedCategory, WantedDrillname);
    returnAndReload();
}

void MainWindow::Plugin1Click()
{
    if (!theCourtPackWindow)
        return;
    theCourtPackWindow->SetFieldList(ClientDataSet1.get());
    theCourtPackWindow->ShowModal();
    // The field layouts are drawn anew with the pack now chosen.
    if (ClientDataSet1)
        ClientDataSet1->First();
    DataSource1DataChange();
    freeSelected();
}
