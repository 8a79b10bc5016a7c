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
    if (guard.acquired())
        return true;
    MessageDlg(ProgramMutexName + " is already running.", MsgDlgType::Information, mbOK);
    return false;
}

ProgramWindows::ProgramWindows()
    : form1(theMainWindow), form2(thePlayerSymbolsDialog, form1.get()), form3(theClassicPrintForm, form1.get()), aboutBox(theAboutBox, form1.get()),
      form7(theConflictDialog, form1.get()), form8(theDefaultColoursDialog, form1.get()), form10(thePreferencesWindow, form1.get()), backup(theBackupWindow, form1.get()),
      form12(theAnimationWindow, form1.get()),
      form25(theZoneDialog, form1.get()), pluginForm(theCourtPackWindow, form1.get()), form26(theLineDialog, form1.get()),
      form21(thePlayerDialog, form1.get()), form6(theMailWizard, form1.get()),
      form14(theTextDialog, form1.get()), form19(thePlayInfoDialog, form1.get()), form23(theFieldColourDialog, form1.get()),
      infoform(theInfoNotice, form1.get()), smtpExtraForm(theMailServerSettingsDialog, form1.get()),
      printNewForm(thePrintNewForm, form1.get()), printQuickForm(thePrintQuickForm, form1.get()),
      exportQuickListForm(theExportQuickListForm, form1.get()), exportCategoryForm(theExportCategoryForm, form1.get()),
      loadingForm(theLoadingForm, form1.get())
{
    // The start-up frees the splash once it has been shown long enough.
    theSplashForm = new SplashForm;
    form1.get()->watchPlayStore(Store());
    // The mail wizard has its pages and PDF files made by the export window.
    InstallMailDocumentExport(*form6.get());
}

ProgramWindows::~ProgramWindows()
{
    delete theSplashForm;
    theSplashForm = nullptr;
}

int RunApplication(int argc, char** argv)
{
    QApplication app(argc, argv);
    InstanceGuard guard(ProgramMutexName);
    if (!AdmitSingleInstance(guard))
        return 0;
    // The title bars show each window's own caption; the program's title names the program.
    QApplication::setApplicationName(ProgramTitle);

    // The first-run set-up fills a new graphics library with the engine's own pictures.
    RegisterGraphicsLibraryBuilder();
    ProgramState state;
    PlayDatasets tables;
    PlayStore store;
    ProgramWindows windows;
    windows.form1.get()->show();
    return app.exec();
}
