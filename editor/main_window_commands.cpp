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
#include "data/program_state.h"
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
#include "output/export_category_form.h"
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

// The print windows may leave up to this many pictures, named print1~.bmp to print10~.bmp in the
// temp folder, and each of them is deleted after printing.
constexpr int TemporaryPrintPictures = 10;
// Shown by requirePlay when a command needs a play and none is loaded.
const QString NoPlayMessage = QStringLiteral("No play is loaded. Choose a play or make a new one first.");

// The windows that other parts of the program bring; until they are in, their items stay
// disabled and the table says why.

// The loaded play's key, or empty names when none is loaded.
bool PlayIsLoaded()
{
    // Both must hold: the selection has to report a loaded play and the sequence table has to have
    // at least one row, so an opened play with no sequences counts as not loaded.
    return State().selection.hasLoadedPlay() && !Datasets().sequenceTable.IsEmpty();
}

// The sequence of the current row.
int CurrentRowSequence()
{
    // Reads the Sequence field of the sequence table's current row; callers check PlayIsLoaded or
    // requirePlay first, so the table has a row to read.
    return Datasets().sequenceTable.FieldByName("Sequence").AsInteger();
}

// Deletes the pictures the print windows may leave; missing ones are simply not there.
void DeleteTemporaryPrintPictures()
{
    // Runs from 1 to TemporaryPrintPictures inclusive. The temp folder is joined to the name with
    // no separator, so it must end with one; for example, number 3 gives the temp folder followed
    // by "print3~.bmp". A failed remove is ignored.
    for (int i = 1; i <= TemporaryPrintPictures; ++i)
        QFile::remove(State().folders.temp + "print" + QString::number(i) + "~.bmp");
}

// Every court type of the play turned to black and white or to colour.
void ConvertCourtsOfPlay(bool toBlackAndWhite)
{
    // Sequences are numbered from 1 to SequenceCount() inclusive, and each sequence's drawing is
    // looked up to reach its court.
    for (int i = 1; i <= SequenceCount(); ++i) {
        const int drawing = DrawingOfSequence(i);
        const int court = CourtOfDrawing(drawing);
        const int converted = toBlackAndWhite ? BlackAndWhiteCourtType(court) : ColourCourtType(court);
        // Only courts whose type actually changes are written, so courts already in the wanted
        // form are left untouched.
        if (converted != court)
            SetCourtGraphic(drawing, converted);
    }
}

} // namespace

// Wires the menu items, the menus' aboutToShow, the tab change, the check boxes and one extra
// shortcut to their handlers.
void MainWindow::connectCommands()
{
    connectPlayListCommands();
    // The File and Special menus work out which items show each time they open, not once at
    // start-up.
    connect(fileMenu, &QMenu::aboutToShow, this, &MainWindow::onFileMenuShown);
    connect(specialMenu, &QMenu::aboutToShow, this, &MainWindow::onSpecialMenuShown);
    // Connected after the Edit menu's own state and the tab change, so that items whose
    // windows are not in the program stay disabled whatever those enable.
    connect(editMenu, &QMenu::aboutToShow, this, &MainWindow::applyCommandAvailability);
    // A tab change reapplies availability, because "&New List..." and the list items depend on the
    // tab.
    connect(pages, &QTabWidget::currentChanged, this, &MainWindow::applyCommandAvailability);

    connect(exportImageAction, &QAction::triggered, this, &MainWindow::onExportImageClicked);
    connect(exportDoubleImageAction, &QAction::triggered, this, &MainWindow::onExportDoubleImageClicked);
    connect(playInfoAction, &QAction::triggered, this, &MainWindow::onPlayInfoClicked);
    connect(exportHtmlAction, &QAction::triggered, this, &MainWindow::onExportHtmlClicked);
    connect(printAction, &QAction::triggered, this, &MainWindow::onPrintClicked);
    connect(openAction, &QAction::triggered, this, [this] { openFiles(); });
    // Saving goes through requirePlay, and the three combo boxes' texts give the play's type,
    // category and name.
    connect(saveAction, &QAction::triggered, this, [this] {
        if (requirePlay())
            SavePlayCommand(this, {typeBox->currentText(), categoryBox->currentText(), nameBox->currentText()});
    });
    // ExportClick(false) exports the play; ExportClick(true) exports its whole category.
    connect(exportPlayAction, &QAction::triggered, this, [this] { ExportClick(false); });
    connect(exportCategoryAction, &QAction::triggered, this, [this] { ExportClick(true); });
    connect(sendPlayAction, &QAction::triggered, this, &MainWindow::onSendPlayClicked);
    // BackupClick(false) backs up the collection; BackupClick(true) backs up only the shown
    // category.
    connect(backupAllAction, &QAction::triggered, this, [this] { BackupClick(false); });
    connect(backupCategoryAction, &QAction::triggered, this, [this] { BackupClick(true); });
    connect(printerSetupAction, &QAction::triggered, this, [this] {
        // Printer set-up belongs to the classic print window; without it, the item does nothing.
        if (windows_.classicPrintForm)
            windows_.classicPrintForm->PrinterSetup(this);
    });
    connect(copyImageAction, &QAction::triggered, this, &MainWindow::onCopyImageClicked);
    connect(copyDoubleImageAction, &QAction::triggered, this, &MainWindow::onCopyDoubleImageClicked);
    // The hidden item's shortcut works all the same.
    auto* doubleImageShortcut = new QShortcut(QKeySequence("Ctrl+Shift+I"), this);
    connect(doubleImageShortcut, &QShortcut::activated, this, &MainWindow::onCopyDoubleImageClicked);
    connect(pluginAction, &QAction::triggered, this, &MainWindow::onPluginClicked);
    connect(changeSymbolsAction, &QAction::triggered, this, &MainWindow::onChangeSymbolsClicked);
    connect(fieldColourAction, &QAction::triggered, this, &MainWindow::onFieldColourClicked);
    connect(defaultColoursAction, &QAction::triggered, this, &MainWindow::onDefaultColoursClicked);
    connect(preferencesAction, &QAction::triggered, this, &MainWindow::onPreferencesClicked);
    connect(helpTopicsAction, &QAction::triggered, this, &MainWindow::onHelpTopicsClicked);
    connect(tabHelpAction, &QAction::triggered, this, &MainWindow::onTabHelpClicked);

    // QCheckBox::clicked fires only on user clicks, not on setChecked, so the handlers can set the
    // other box without calling each other back.
    connect(drawingAnimationOnlyCheck, &QCheckBox::clicked, this, &MainWindow::onDrawingAnimationOnlyClicked);
    connect(textAnimationOnlyCheck, &QCheckBox::clicked, this, &MainWindow::onTextAnimationOnlyClicked);
    connect(previousPositionsCheck, &QCheckBox::clicked, this, &MainWindow::onPreviousPositionsClicked);
    connect(previousLinesCheck, &QCheckBox::clicked, this, &MainWindow::onPreviousLinesClicked);

    // "&Plugin..." has a separator of its own above it, shown with it.
    specialMenu->insertSeparator(pluginAction)->setVisible(false);
}

// Pairs each action with a text saying where it leads. The list is built anew on each call, and
// applyCommandAvailability reads only the text's prefix.
QList<MainWindow::CommandEntry> MainWindow::CommandTable() const
{
    return {
        {newAction, "new play window (NewPlayDialog), or a new list on the Play List tab"},
        {newFromTemplateAction, "copy window (CopyPlayDialog), template mode"},
        {openAction, "opens play files and backups (LoadingForm)"},
        {openListAction, "opens a play list into the Play List tab"},
        {saveAction, "saves the play as a play file"},
        {saveListAction, "saves the play list"},
        {exportImageAction, "picture export of the shown sequence, normal size"},
        {exportDoubleImageAction, "picture export of the shown sequence, double size"},
        {exportPlayAction, "export window for the play (ExportCategoryForm)"},
        {exportCategoryAction, "export window for the category (ExportCategoryForm)"},
        {exportListAction, "export window for the play list (ExportQuickListForm)"},
        {playInfoAction, "play info window (PlayInfoDialog)"},
        {exportHtmlAction, "stores the text and makes the program folder current"},
        {copyPlayAction, "copy window (CopyPlayDialog), copy mode"},
        {deletePlayAction, "deletes the shown play"},
        {renamePlayAction, "copy window (CopyPlayDialog), rename mode"},
        {printAction, "print window (PrintNewForm, or ClassicPrintForm with \"Oldprint\")"},
        {printListAction, "print window for the play list (PrintQuickForm)"},
        {printerSetupAction, "printer set-up of the classic print window"},
        {sendPlayAction, "send-mail window (MailWizard)"},
        {backupAllAction, "backup window for the collection (BackupWindow)"},
        {backupCategoryAction, "backup window for the shown category (BackupWindow)"},
        {exitAction, "closes the main window"},
        {undoAction, "undoes the last step of the drawing or the text"},
        {redoAction, "redoes the last undone step of the drawing"},
        {undoHistoryAction, "undo history window"},
        {addFormationAction, "add formation window (AddFormationDialog)"},
        {saveSelectionAsFormationAction, "save as formation window (SaveFormationDialog)"},
        {cutAction, "cuts the selected sequence text"},
        {copyImageAction, "clipboard picture (italic on the Edit Text tab)"},
        {copyDoubleImageAction, "double-size clipboard picture (italic on the Edit Text tab)"},
        {copyAction, "copies the sequence text"},
        {pasteAction, "pastes into the sequence text"},
        {selectAllAction, "selects every object of the drawing, or all sequence text"},
        {flipAction, "flips the shown drawing"},
        {mirrorAction, "mirrors the shown drawing"},
        {fontAction, "font dialog of the sequence text"},
        {changeSymbolsAction, "player symbols window (PlayerSymbolsDialog)"},
        {fieldColourAction, "field colour window (FieldColourDialog)"},
        {preferencesAction, "preferences window (PreferencesWindow)"},
        {defaultColoursAction, "default colours window (DefaultColoursDialog)"},
        {addPlayToListAction, "adds the shown play to the play list"},
        {addCategoryToListAction, "adds the shown category to the play list"},
        {clearPlayListAction, "clears the play list"},
        {animationAction, "animation window (AnimationWindow)"},
        {pluginAction, "court pack window (CourtPackWindow)"},
        {helpTopicsAction, "help contents page"},
        {tabHelpAction, "help page of the tab showing"},
        {aboutAction, "about box (AboutBox)"},
    };
}

void MainWindow::applyCommandAvailability()
{
    for (const CommandEntry& entry : CommandTable()) {
        // An entry whose text begins with "disabled:" is disabled each time availability is
        // applied, overriding whatever enabled it before.
        if (entry.reaches.startsWith("disabled:"))
            entry.item->setEnabled(false);
    }
    // On the Play List tab the item reads "&New List..." and clears the list, so it needs a row;
    // elsewhere it opens the new play window, which is always possible.
    newAction->setEnabled(!onPlayList() || playListHasRows());
}

// Callers return at once on false; the user has already been told, through a modal message with
// only an OK button.
bool MainWindow::requirePlay()
{
    if (PlayIsLoaded())
        return true;
    MessageDlg(NoPlayMessage, MsgDlgType::Information, mbOK);
    return false;
}

// Writes the loaded play to the store before a window reads it. It returns true without storing
// when the loaded key has no category or name, and false only when the store throws ProgramError.
bool MainWindow::storePlay()
{
    // Text edits are taken from the editor first, or the store would get the text as it was before
    // them.
    updateText();
    if (State().selection.loaded.Category.isEmpty() || State().selection.loaded.Drillname.isEmpty())
        return true;
    try {
        // The key is the loaded play's key, not the combo boxes' text, which may already name
        // another play.
        Store().DBUpdate(State().selection.loaded.Playtype, State().selection.loaded.Category, State().selection.loaded.Drillname);
    } catch (const ProgramError& error) {
        // The window would read the store without the changes: it does not open.
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return false;
    }
    return true;
}

// With an editor open, only its selection is dropped; without one, the play is drawn again.
void MainWindow::freeSelected()
{
    if (Editor)
        Editor->freeSelected();
    else
        showPlay();
}

// Copies the three combo boxes into selection.wanted, which the windows read and returnAndReload
// selects afterwards.
void MainWindow::handOver()
{
    State().selection.wanted.Playtype = typeBox->currentText();
    State().selection.wanted.Category = categoryBox->currentText();
    State().selection.wanted.Drillname = nameBox->currentText();
}

// Sets selectWanted and clears the loaded key before refilling the type box. The play named in
// wanted is then chosen and read from its file again, and storePlay no longer writes under the old
// key.
void MainWindow::returnAndReload()
{
    State().selection.selectWanted = true;
    State().selection.loaded.Playtype.clear();
    State().selection.loaded.Category.clear();
    State().selection.loaded.Drillname.clear();
    fillTypeBox();
}

void MainWindow::onFileMenuShown()
{
    // The send item needs a mail server setting ("Yoursmt") or a mail client that works without
    // the MAPI DLL, and it is hidden on the Play List tab in any case.
    const bool mail = !ParamText("Yoursmt").isEmpty() || MailClientWithoutMapiDll();
    sendPlayAction->setVisible(mail && !onPlayList());
    const bool list = onPlayList();
    // On the Play List tab the play items are hidden and the list items shown; on every other tab
    // it is the reverse.
    for (QAction* item : {exportMenu->menuAction(), openAction, saveAction, playInfoAction, copyPlayAction,
                          deletePlayAction, renamePlayAction, printAction, backupMenu->menuAction()})
        item->setVisible(!list);
    for (QAction* item : {openListAction, saveListAction, printListAction, exportListAction})
        item->setVisible(list);
    // The list commands need a play in the list; opening one does not.
    const bool rows = playListHasRows();
    // Saving, printing and exporting a list need at least one row.
    for (QAction* item : {saveListAction, printListAction, exportListAction})
        item->setEnabled(rows);
    exportMenu->menuAction()->setEnabled(!list);
    // Called last, so entries the table disables stay disabled whatever was enabled above.
    applyCommandAvailability();
}

void MainWindow::onSpecialMenuShown()
{
    const QList<QAction*> items = specialMenu->actions();
    // The separator is the item directly before "&Plugin...". An index of 0 or -1 (first or
    // absent) leaves it null.
    const int at = int(items.indexOf(pluginAction));
    QAction* separator = at > 0 ? items[at - 1] : nullptr;
    bool installed = false;
    // Lists the *.plg files in the program folder, hidden ones included, sorted by name regardless
    // of case.
    const QStringList descriptors =
        QDir(State().folders.program).entryList({"*.plg"}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QString& descriptor : descriptors) {
        // Dropping the last four characters strips ".plg", so "Pack.plg" is looked up as "Pack".
        // The search stops at the first installed pack.
        if (!InstalledCourtPackFolder(descriptor.left(descriptor.size() - 4)).isEmpty()) {
            installed = true;
            break;
        }
    }
    pluginAction->setVisible(installed);
    // The item before is hidden or shown only if it really is a separator.
    if (separator && separator->isSeparator())
        separator->setVisible(installed);
    applyCommandAvailability();
}

void MainWindow::onPlayInfoClicked()
{
    if (!windows_.playInfoDialog || !requirePlay())
        return;
    // The play is marked modified before the dialog opens, whatever the dialog then does.
    State().selection.modified = true;
    windows_.playInfoDialog->SetPlay(typeBox->currentText(), categoryBox->currentText(), nameBox->currentText());
    windows_.playInfoDialog->ShowModal();
}

void MainWindow::onPrintClicked()
{
    // requirePlay comes before storePlay, so without a play nothing is stored and the window does
    // not open.
    if (!requirePlay() || !storePlay())
        return;
    handOver();
    PlaySelection& selection = State().selection;
    // Category and name are kept aside and written back after printing, so the reload selects the
    // printed play whatever the print window leaves in wanted.
    const QString category = selection.wanted.Category;
    const QString name = selection.wanted.Drillname;
    releaseTools();
    freeSelected();
    QString logoFile = LogoPath();
    // The classic print is used only when "Oldprint" is set and its window exists; otherwise the
    // new print window is used, if present.
    if (ParamFilled("Oldprint") && windows_.classicPrintForm) {
        // The classic print reads pictures of 256 colours; the program's own logo is one. Only
        // the file name takes the twin's lower-case form: the folders keep their letters.
        if (!logoFile.isEmpty() && logoFile != State().folders.program + "logo.bmp") {
            // An empty logo path, or the program's own logo.bmp, is passed unchanged; any other
            // logo is swapped for its twin only when that twin file exists.
            const QFileInfo logo(logoFile);
            const QString twin = logo.dir().filePath(Bmp256Name(logo.fileName()));
            if (QFileInfo::exists(twin))
                logoFile = twin;
        }
        windows_.classicPrintForm->Execute(selection.wanted.Playtype, selection.wanted.Category, selection.wanted.Drillname, logoFile);
    } else if (windows_.printNewForm) {
        windows_.printNewForm->Execute(selection.wanted.Playtype, selection.wanted.Category, selection.wanted.Drillname, logoFile);
    }
    // Runs after either window, and also when neither exists.
    DeleteTemporaryPrintPictures();
    // The play was stored before printing, so it counts as unchanged.
    selection.modified = false;
    selection.wanted.Category = category;
    selection.wanted.Drillname = name;
    returnAndReload();
}

void MainWindow::onChangeSymbolsClicked()
{
    if (!windows_.playerSymbolsDialog || !requirePlay())
        return;
    State().selection.markModified();
    if (onEditText())
        updateText();
    // The dialog may switch black-and-white mode. For example, switching from colour to black and
    // white calls ConvertCourtsOfPlay(true), which gives each drawing of the play its
    // black-and-white court type.
    const bool blackAndWhite = State().colours.blackAndWhite;
    // The palettes are passed as raw pointers; the main window keeps owning them.
    windows_.playerSymbolsDialog->SetSymbolPalettes(offensePalette.get(), defensePalette.get());
    windows_.playerSymbolsDialog->ShowModal();
    if (State().colours.blackAndWhite != blackAndWhite)
        ConvertCourtsOfPlay(State().colours.blackAndWhite);
    freeSelected();
}

void MainWindow::onPreferencesClicked()
{
    if (!windows_.preferencesWindow)
        return;
    if (onEditText())
        updateText();
    windows_.preferencesWindow->ShowModal();
    // The preferences are read back after the dialog. With the undo history turned off, the undo
    // journal is emptied, and the sequence text is loaded again.
    readKeptPreferences();
    if (!preferences_.showUndoHistory)
        ClearUndoJournal();
    loadSequenceText();
    freeSelected();
}

void MainWindow::onDefaultColoursClicked()
{
    if (!windows_.defaultColoursDialog)
        return;
    State().selection.markModified();
    if (onEditText())
        updateText();
    const bool blackAndWhite = State().colours.blackAndWhite;
    // The dialog runs in colour mode, and the saved mode is put back when it closes, whatever the
    // dialog set.
    State().colours.blackAndWhite = false;
    windows_.defaultColoursDialog->ShowModal();
    State().colours.blackAndWhite = blackAndWhite;
    freeSelected();
    // The field preview saves and restores State().colours.blackAndWhite around its drawing.
    onFieldListMoved();
}

void MainWindow::onFieldColourClicked()
{
    if (!windows_.fieldColourDialog || !requirePlay())
        return;
    State().selection.markModified();
    if (onEditText())
        updateText();
    // Records the black-and-white mode and the current row's court colours at show time; chosen
    // starts equal to them, so closing the dialog without a change keeps the colours.
    State().fieldColours.blackAndWhiteAtShow = State().colours.blackAndWhite;
    const int sequence = CurrentRowSequence();
    GetCourtColors(DrawingOfSequence(sequence), State().fieldColours.atShow);
    State().fieldColours.chosen = State().fieldColours.atShow;
    const int answer = windows_.fieldColourDialog->ShowModal();
    // The dialog's answer goes to ApplyFieldColours with the play's key and the row's sequence,
    // which decides there whether anything is written.
    ApplyFieldColours(answer, typeBox->currentText(), categoryBox->currentText(), nameBox->currentText(), sequence);
    freeSelected();
}

void MainWindow::onExportHtmlClicked()
{
    updateText();
    releaseTools();
    // Besides storing the text and releasing the tools, the only effect is making the program
    // folder current.
    QDir::setCurrent(State().folders.program);
}

// The Edit Drawing tab is checked first, then Edit Text, then the Play List; any other tab gives
// "overview".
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

void MainWindow::onHelpTopicsClicked()
{
    // An empty topic opens the help contents page.
    ShowHelpTopic(QString());
}

void MainWindow::onTabHelpClicked()
{
    ShowHelpTopic(TabHelpTopic());
}

void MainWindow::onDrawingAnimationOnlyClicked()
{
    if (!PlayIsLoaded())
        return;
    // A selection in the drawing is dropped before the flag changes.
    if (Editor && Editor->SelectionExists)
        Editor->freeSelected();
    State().selection.modified = true;
    // The flag belongs to the sequence, and both boxes show it, so the other box is set to match.
    // The blocker silences that box until the function returns.
    SetSequenceAnimationOnly(CurrentRowSequence(), drawingAnimationOnlyCheck->isChecked());
    const QSignalBlocker quiet(textAnimationOnlyCheck);
    textAnimationOnlyCheck->setChecked(drawingAnimationOnlyCheck->isChecked());
}

void MainWindow::onTextAnimationOnlyClicked()
{
    if (!PlayIsLoaded())
        return;
    State().selection.modified = true;
    SetSequenceAnimationOnly(CurrentRowSequence(), textAnimationOnlyCheck->isChecked());
    const QSignalBlocker quiet(drawingAnimationOnlyCheck);
    drawingAnimationOnlyCheck->setChecked(textAnimationOnlyCheck->isChecked());
}

void MainWindow::onPreviousPositionsClicked()
{
    if (Editor && Editor->SelectionExists)
        Editor->freeSelected();
    showPlay();
    // The play is redrawn first, then the box's state is kept under "Prevpos".
    WriteParam("Prevpos", QString(), previousPositionsCheck->isChecked(), 0);
}

void MainWindow::onPreviousLinesClicked()
{
    if (Editor && Editor->SelectionExists)
        Editor->freeSelected();
    showPlay();
    WriteParam("Prevline", QString(), previousLinesCheck->isChecked(), 0);
}

void MainWindow::onSendPlayClicked()
{
    // The mail window reads the store, so the play is stored first; if storing fails, the window
    // does not open.
    if (!windows_.mailWizard || !requirePlay() || !storePlay())
        return;
    handOver();
    releaseTools();
    windows_.mailWizard->Execute(LogoPath());
    returnAndReload();
}

void MainWindow::BackupClick(bool CategoryOnly)
{
    // No play is needed: with none loaded, storePlay returns true without storing, and the backup
    // still runs.
    if (!windows_.backupWindow || !storePlay())
        return;
    State().selection.modified = false;
    // Category-only mode is set before the wanted key is handed over and the window opens.
    windows_.backupWindow->SetCategoryOnly(CategoryOnly);
    handOver();
    windows_.backupWindow->ShowModal();
    freeSelected();
    // The backup reads every play through the tables: the shown play is read again from its file.
    returnAndReload();
}

void MainWindow::ExportClick(bool WholeCategory)
{
    // The window reads the store, so the play is stored before it opens, and it is reloaded
    // afterwards in returnAndReload.
    if (!windows_.exportCategoryForm || !requirePlay() || !storePlay())
        return;
    handOver();
    releaseTools();
    windows_.exportCategoryForm->Execute(State().selection.wanted.Playtype, State().selection.wanted.Category, State().selection.wanted.Drillname, WholeCategory, LogoPath());
    returnAndReload();
}

void MainWindow::onPluginClicked()
{
    if (!windows_.courtPackWindow)
        return;
    // The field list is lent as a raw pointer for the window's use.
    windows_.courtPackWindow->SetFieldList(fieldList.get());
    windows_.courtPackWindow->ShowModal();
    // The field layouts are drawn anew with the pack now chosen.
    if (fieldList)
        fieldList->First();
    onFieldListMoved();
    freeSelected();
}
