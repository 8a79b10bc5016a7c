#include "editor/application.h"

#include "animation/animation_window.h"
#include "animation/gif_export_form.h"
#include "animation/swf_export_form.h"
#include "data/data_module1.h"
#include "data/interface1.h"
#include "data/main_window_link.h"
#include "data/play_datasets.h"
#include "drawing/graphics_library_builder.h"
#include "drawing/offscreen_renderer.h"
#include "drawing/default_colours_dialog.h"
#include "drawing/field_colour_dialog.h"
#include "editor/about_box.h"
#include "editor/backup_window.h"
#include "editor/conflict_dialog.h"
#include "editor/court_pack_window.h"
#include "editor/loading_form.h"
#include "output/address_book.h"
#include "output/export_category_form.h"
#include "output/export_progress_form.h"
#include "output/export_quick_list_form.h"
#include "output/mail_document_export.h"
#include "output/info_form2.h"
#include "output/mail_server_settings.h"
#include "output/mail_wizard.h"
#include "output/password_dlg.h"
#include "editor/line_dialog.h"
#include "editor/play_info_dialog.h"
#include "editor/player_dialog.h"
#include "editor/player_symbols_dialog.h"
#include "editor/text_dialog.h"
#include "editor/zone_dialog.h"
#include "editor/info_form.h"
#include "editor/main_window.h"
#include "editor/splash_form.h"
#include "output/classic_print_form.h"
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
{
    form1 = std::make_unique<TForm1>();
    form2 = std::make_unique<TForm2>(form1.get());
    Form2 = form2.get();
    form3 = std::make_unique<TForm3>(form1.get());
    Form3 = form3.get();
    aboutBox = std::make_unique<TAboutBox>(form1.get());
    AboutBox = aboutBox.get();
    form7 = std::make_unique<TForm7>(form1.get());
    Form7 = form7.get();
    form8 = std::make_unique<TForm8>(form1.get());
    Form8 = form8.get();
    backup = std::make_unique<TBackup>(form1.get());
    Backup = backup.get();
    form12 = std::make_unique<TForm12>(form1.get());
    Form12 = form12.get();
    form17 = std::make_unique<TForm17>();
    Form17 = form17.get();
    form18 = std::make_unique<TForm18>(form1.get());
    Form18 = form18.get();
    dataModule1 = std::make_unique<TDataModule1>();
    DataModule1 = dataModule1.get();
    form20 = std::make_unique<TForm20>(form1.get());
    Form20 = form20.get();
    form25 = std::make_unique<TForm25>(form1.get());
    Form25 = form25.get();
    pluginForm = std::make_unique<TPluginForm>(form1.get());
    PluginForm = pluginForm.get();
    data1 = std::make_unique<TData1>();
    Data1 = data1.get();
    interface1 = std::make_unique<TInterface1>();
    Interface1 = interface1.get();
    form26 = std::make_unique<TForm26>(form1.get());
    Form26 = form26.get();
    form21 = std::make_unique<TForm21>(form1.get());
    Form21 = form21.get();
    form6 = std::make_unique<TForm6>(form1.get());
    Form6 = form6.get();
    form13 = std::make_unique<TForm13>(form1.get());
    Form13 = form13.get();
    form14 = std::make_unique<TForm14>(form1.get());
    Form14 = form14.get();
    form19 = std::make_unique<TForm19>(form1.get());
    Form19 = form19.get();
    form23 = std::make_unique<TForm23>(form1.get());
    Form23 = form23.get();
    // The start-up frees the splash once it has been shown long enough.
    SplashForm = new TSplashForm;
    infoform = std::make_unique<TInfoform>(form1.get());
    Infoform = infoform.get();
    printNewForm = std::make_unique<TPrintNewForm>(form1.get());
    PrintNewForm = printNewForm.get();
    printQuickForm = std::make_unique<TPrintQuickForm>(form1.get());
    PrintQuickForm = printQuickForm.get();
    smtpExtraForm = std::make_unique<TSMTPExtraForm>(form1.get());
    SMTPExtraForm = smtpExtraForm.get();
    passwordDlg = std::make_unique<TPasswordDlg>(form1.get());
    PasswordDlg = passwordDlg.get();
    infoForm2 = std::make_unique<TInfoForm2>(form1.get());
    InfoForm2 = infoForm2.get();
    exportQuickListForm = std::make_unique<TExportQuickListForm>(form1.get());
    ExportQuickListForm = exportQuickListForm.get();
    exportCategoryForm = std::make_unique<TExportCategoryForm>(form1.get());
    ExportCategoryForm = exportCategoryForm.get();
    gifExportForm = std::make_unique<TGifExportForm>(form1.get());
    GifExportForm = gifExportForm.get();
    loadingForm = std::make_unique<TLoadingForm>(form1.get());
    LoadingForm = loadingForm.get();
    swfExportForm = std::make_unique<TSWFExportForm>(form1.get());
    SWFExportForm = swfExportForm.get();
    SetMainWindowLink(form1.get());
    // The mail wizard has its pages and PDF files made by the export window.
    InstallMailDocumentExport();
}

ProgramWindows::~ProgramWindows()
{
    // The dialogs are the main window's children and go before it.
    swfExportForm.reset();
    loadingForm.reset();
    gifExportForm.reset();
    exportCategoryForm.reset();
    exportQuickListForm.reset();
    infoForm2.reset();
    passwordDlg.reset();
    smtpExtraForm.reset();
    printQuickForm.reset();
    printNewForm.reset();
    infoform.reset();
    form23.reset();
    form19.reset();
    form14.reset();
    form13.reset();
    form6.reset();
    form21.reset();
    form26.reset();
    pluginForm.reset();
    form25.reset();
    form18.reset();
    form12.reset();
    backup.reset();
    form8.reset();
    form7.reset();
    aboutBox.reset();
    form20.reset();
    form3.reset();
    form2.reset();
    form1.reset();
    delete SplashForm;
    SplashForm = nullptr;
    SWFExportForm = nullptr;
    LoadingForm = nullptr;
    GifExportForm = nullptr;
    ExportCategoryForm = nullptr;
    ExportQuickListForm = nullptr;
    Form18 = nullptr;
    InfoForm2 = nullptr;
    PasswordDlg = nullptr;
    SMTPExtraForm = nullptr;
    Form13 = nullptr;
    Form6 = nullptr;
    Backup = nullptr;
    Form7 = nullptr;
    PrintQuickForm = nullptr;
    PrintNewForm = nullptr;
    Form20 = nullptr;
    Form3 = nullptr;
    Infoform = nullptr;
    Form23 = nullptr;
    Form19 = nullptr;
    Form14 = nullptr;
    Form21 = nullptr;
    Form26 = nullptr;
    PluginForm = nullptr;
    Form25 = nullptr;
    Form8 = nullptr;
    Form2 = nullptr;
    Form12 = nullptr;
    AboutBox = nullptr;
    Interface1 = nullptr;
    Data1 = nullptr;
    DataModule1 = nullptr;
    Form17 = nullptr;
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
    windows.form1->show();
    return app.exec();
}
