/*
 * Starts the program and owns its windows. RunApplication creates the QApplication, turns away a
 * second instance with a message, names the application and registers the graphics library
 * builder. It then creates the program state, the play tables, the store and the windows as locals
 * in that order, shows the main window and runs the message loop. ProgramWindows makes the main
 * window first and every dialog as its child, then hands the main window the windows it opens, a
 * splash form and the store to watch.
 */
#include "editor/application.h"

#include "editor/court_pack_window.h"
#include "output/export_category_form.h"
#include "output/export_quick_list_form.h"
#include "output/mail_document_export.h"
#include "animation/animation_window.h"
#include "data/play_store.h"
#include "data/play_datasets.h"
#include "data/program_state.h"
#include "drawing/default_colours_dialog.h"
#include "drawing/field_colour_dialog.h"
#include "drawing/graphics_library_builder.h"
#include "editor/about_box.h"
#include "editor/backup_window.h"
#include "editor/conflict_dialog.h"
#include "editor/info_notice.h"
#include "editor/loading_form.h"
#include "editor/line_dialog.h"
#include "editor/play_info_dialog.h"
#include "editor/player_dialog.h"
#include "editor/player_symbols_dialog.h"
#include "editor/preferences_window.h"
#include "editor/text_dialog.h"
#include "editor/zone_dialog.h"
#include "editor/main_window.h"
#include "editor/splash_form.h"
#include "output/classic_print_form.h"
#include "output/mail_server_settings.h"
#include "output/mail_wizard.h"
#include "output/print_new_form.h"
#include "output/print_quick_form.h"
#include "platform/message_dlg.h"

#include <QApplication>
#include <memory>

bool AdmitSingleInstance(const InstanceGuard& guard)
{
    // When the guard is not acquired, RunApplication returns 0, so a second start ends quietly
    // after the message.
    if (guard.acquired())
        return true;
    MessageDlg(ProgramMutexName + " is already running.", MsgDlgType::Information, mbOK);
    return false;
}

ProgramWindows::ProgramWindows()
    : mainWindow(std::make_unique<MainWindow>()),
      playerSymbolsDialog(std::make_unique<PlayerSymbolsDialog>(mainWindow.get())),
      classicPrintForm(std::make_unique<ClassicPrintForm>(mainWindow.get())),
      aboutBox(std::make_unique<AboutBox>(mainWindow.get())),
      defaultColoursDialog(std::make_unique<DefaultColoursDialog>(mainWindow.get())),
      preferencesWindow(std::make_unique<PreferencesWindow>(mainWindow.get())),
      backupWindow(std::make_unique<BackupWindow>(mainWindow.get())),
      animationWindow(std::make_unique<AnimationWindow>(mainWindow.get())),
      zoneDialog(std::make_unique<ZoneDialog>(mainWindow.get())),
      courtPackWindow(std::make_unique<CourtPackWindow>(mainWindow.get())),
      lineDialog(std::make_unique<LineDialog>(mainWindow.get())),
      playerDialog(std::make_unique<PlayerDialog>(mainWindow.get())),
      mailWizard(std::make_unique<MailWizard>(mainWindow.get())),
      textDialog(std::make_unique<TextDialog>(mainWindow.get())),
      playInfoDialog(std::make_unique<PlayInfoDialog>(mainWindow.get())),
      fieldColourDialog(std::make_unique<FieldColourDialog>(mainWindow.get())),
      infoNotice(std::make_unique<InfoNotice>(mainWindow.get())),
      mailServerSettingsDialog(std::make_unique<MailServerSettingsDialog>(mainWindow.get())),
      printNewForm(std::make_unique<PrintNewForm>(mainWindow.get())),
      printQuickForm(std::make_unique<PrintQuickForm>(mainWindow.get())),
      exportQuickListForm(std::make_unique<ExportQuickListForm>(mainWindow.get())),
      exportCategoryForm(std::make_unique<ExportCategoryForm>(mainWindow.get())),
      loadingForm(std::make_unique<LoadingForm>(mainWindow.get()))
{
    // Runs in the body, after every member exists, because opened() reads the pointers of all the
    // windows the main window opens.
    mainWindow->setWindows(opened());
    // The mail server settings dialog is not in opened(); the preferences window reaches it only
    // through this pointer.
    preferencesWindow->setMailServerSettings(mailServerSettingsDialog.get());
    // The start-up frees the splash once it has been shown long enough.
    mainWindow->setSplash(std::make_unique<SplashForm>());
    mainWindow->watchPlayStore(Store());
    // The mail wizard has its pages and PDF files made by the export window.
    InstallMailDocumentExport(*mailWizard);
}

// The default destructor frees the members in reverse order of declaration, so each dialog is
// deleted before the main window and leaves the main window's child list first. If the main window
// were freed first, Qt's parent ownership would delete the dialogs, and their unique_ptrs would
// then delete them again.
ProgramWindows::~ProgramWindows() = default;

OpenedWindows ProgramWindows::opened() const
{
    // Holds plain pointers copied from the members; ownership stays with ProgramWindows. Every
    // window is included except the main window and the mail server settings dialog.
    OpenedWindows windows;
    windows.aboutBox = aboutBox.get();
    windows.animationWindow = animationWindow.get();
    windows.backupWindow = backupWindow.get();
    windows.classicPrintForm = classicPrintForm.get();
    windows.courtPackWindow = courtPackWindow.get();
    windows.defaultColoursDialog = defaultColoursDialog.get();
    windows.exportCategoryForm = exportCategoryForm.get();
    windows.exportQuickListForm = exportQuickListForm.get();
    windows.fieldColourDialog = fieldColourDialog.get();
    windows.infoNotice = infoNotice.get();
    windows.lineDialog = lineDialog.get();
    windows.loadingForm = loadingForm.get();
    windows.mailWizard = mailWizard.get();
    windows.playInfoDialog = playInfoDialog.get();
    windows.playerDialog = playerDialog.get();
    windows.playerSymbolsDialog = playerSymbolsDialog.get();
    windows.preferencesWindow = preferencesWindow.get();
    windows.printNewForm = printNewForm.get();
    windows.printQuickForm = printQuickForm.get();
    windows.textDialog = textDialog.get();
    windows.zoneDialog = zoneDialog.get();
    return windows;
}

int RunApplication(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Made after the QApplication, so the message box can be shown. It lives until the function
    // returns, so this instance holds the guard through the whole message loop.
    InstanceGuard guard(ProgramMutexName);
    if (!AdmitSingleInstance(guard))
        return 0;
    // The title bars show each window's own caption; the program's title names the program.
    QApplication::setApplicationName(ProgramTitle);

    // The first-run set-up fills a new graphics library with the engine's own pictures.
    RegisterGraphicsLibraryBuilder();
    // Declared before the windows, so they are destroyed after the windows when the function
    // returns.
    ProgramState state;
    PlayDatasets tables;
    PlayStore store;
    ProgramWindows windows;
    windows.mainWindow->show();
    // The exit code of the message loop becomes the program's exit code.
    return app.exec();
}
