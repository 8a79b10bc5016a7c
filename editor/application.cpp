#include "editor/application.h"

#include "animation/swf_export_form.h"
#include "editor/court_pack_window.h"
#include "output/export_category_form.h"
#include "output/export_progress_form.h"
#include "output/export_quick_list_form.h"
#include "output/mail_document_export.h"
#include "animation/animation_window.h"
#include "animation/gif_export_form.h"
#include "data/data_module1.h"
#include "data/interface1.h"
#include "data/play_datasets.h"
#include "drawing/default_colours_dialog.h"
#include "drawing/field_colour_dialog.h"
#include "drawing/graphics_library_builder.h"
#include "drawing/offscreen_renderer.h"
#include "editor/about_box.h"
#include "editor/backup_window.h"
#include "editor/conflict_dialog.h"
#include "editor/info_form.h"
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
#include "output/address_book.h"
#include "output/classic_print_form.h"
#include "output/info_form2.h"
#include "output/mail_server_settings.h"
#include "output/mail_wizard.h"
#include "output/password_dlg.h"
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
    : form1(Form1), form2(Form2, form1.get()), form3(Form3, form1.get()), aboutBox(AboutBox, form1.get()),
      form7(Form7, form1.get()), form8(Form8, form1.get()), form10(Form10, form1.get()), backup(Backup, form1.get()),
      form12(Form12, form1.get()), form17(Form17), form18(Form18, form1.get()), dataModule1(DataModule1), form20(Form20, form1.get()),
      form25(Form25, form1.get()), pluginForm(PluginForm, form1.get()), data1(Data1), interface1(Interface1), form26(Form26, form1.get()),
      form21(Form21, form1.get()), form6(Form6, form1.get()), form13(Form13, form1.get()),
      form14(Form14, form1.get()), form19(Form19, form1.get()), form23(Form23, form1.get()),
      infoform(Infoform, form1.get()), smtpExtraForm(SMTPExtraForm, form1.get()),
      printNewForm(PrintNewForm, form1.get()), printQuickForm(PrintQuickForm, form1.get()),
      exportQuickListForm(ExportQuickListForm, form1.get()), exportCategoryForm(ExportCategoryForm, form1.get()),
      passwordDlg(PasswordDlg, form1.get()), infoForm2(InfoForm2, form1.get()),
      gifExportForm(GifExportForm, form1.get()), loadingForm(LoadingForm, form1.get()),
      swfExportForm(SWFExportForm, form1.get())
{
    // The start-up frees the splash once it has been shown long enough.
    SplashForm = new TSplashForm;
    form1.get()->watchPlayStore(*interface1.get());
    // The mail wizard has its pages and PDF files made by the export window.
    InstallMailDocumentExport();
}

ProgramWindows::~ProgramWindows()
{
    delete SplashForm;
    SplashForm = nullptr;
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
    ProgramWindows windows;
    windows.form1.get()->show();
    return app.exec();
}
