// The start-up of the whole program, run by the main window's first activation, and the
// writes of the shut-down when the main window closes.
#include "editor/main_window.h"

#include "animation/animation_window.h"
#include "data/first_run.h"
#include "data/folders.h"
#include "data/play_store.h"
#include "data/logo_path.h"
#include "data/navigation_state.h"
#include "data/play_access.h"
#include "data/play_import.h"
#include "data/play_datasets.h"
#include "data/program_state.h"
#include "data/settings_store.h"
#include "data/system_queries.h"
#include "data/table_access.h"
#include "drawing/bitmap_converters.h"
#include "drawing/colour_records.h"
#include "drawing/court.h"
#include "drawing/render_state.h"
#include "drawing/symbol_support.h"
#include "editor/backup_window.h"
#include "editor/drawing_editor.h"
#include "editor/picture_widget.h"
#include "editor/loading_form.h"
#include "editor/play_list_tab.h"
#include "editor/splash_form.h"
#include "editor/startup_rules.h"
#include "output/classic_print_form.h"
#include "output/common_print.h"
#include "output/export_pictures.h"
#include "platform/dataset_condition.h"
#include "platform/errors.h"
#include "platform/message_dlg.h"
#include "platform/rich_text_edit.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QSpinBox>
#include <QTimer>

bool PlayOpen = false;
bool StartupDone = false;
bool AutoMovePlayers = false;
bool KeepToolDown = false;
bool ShowUndoHistory = false;
int DoubleSizeAntialias = 0;
int SymbolZoom = 0;

namespace {

const QString DatabasePathKey = QStringLiteral("DatabasePath");
const QString PlayInfoDatabase = QStringLiteral("playinfo.db");
const QString SamplePlaysFileName = QStringLiteral("initbplays.bak");

// The graphics of the symbol palettes that are not offense or defense symbols of one kind.
const QStringList PlayerSymbolTypes = {"Court", "Circle", "Triangle", "Ncross", "Ocross", "Otriangl", "Dcircle",
                                       "Ochair", "Dchair", "Osquare", "Dsquare", "Opop", "Dpop"};

// The offense palette's graphics for a side's symbol code; circles for any other code.
QString OffenseSymbolType(const QString& code)
{
    static const QHash<QString, QString> types = {
        {"1", "Otriangl"}, {"2", "Ocross"}, {"3", "Ochair"}, {"5", "Osquare"}, {"7", "Opop"}};
    return types.value(code, "Circle");
}

// The defense palette's graphics for a side's symbol code; triangles for any other code.
QString DefenseSymbolType(const QString& code)
{
    static const QHash<QString, QString> types = {
        {"0", "Dcircle"}, {"2", "Ncross"}, {"4", "Dchair"}, {"6", "Dsquare"}, {"8", "Dpop"}};
    return types.value(code, "Triangle");
}

std::unique_ptr<ClientDataSet> graphicsOf(const Condition& condition)
{
    auto palette = FilteredCopy(Datasets().graphicTable, condition);
    palette->First();
    return palette;
}

} // namespace

void MainWindow::FormActivate()
{
    State().zoomFactor = 1.0;
    if (FirstActivation)
        StartUp();
}

void MainWindow::StartUp()
{
    FirstActivation = false;
    QElapsedTimer shown;
    shown.start();
    if (theSplashForm) {
        theSplashForm->show();
        theSplashForm->raise();
        QCoreApplication::processEvents();
    }
    SkipPlayReload = false;
    try {
        computeFolders();
        // The animation window must not step before it is shown.
        if (theAnimationWindow)
            theAnimationWindow->Timer1->stop();
        PlayModified = false;
        PrintBasketFile = State().folders.temp + "printbask.xml";
        State().colours.blackAndWhite = true;
        State().firstRun.createdDataFiles = 0;
        CurrentPlaytype.clear();
        CurrentCategory.clear();
        CurrentDrillname.clear();
        FirstInit();
        resolvePlayRoot();
        const bool empty = Store().nodrill();
        Store().FillGraphDataset();
        StartCounter = ReadParamNumber("Counter");
        BackupReminder = true;
        BackupCategoryOnly = false;
        readPreferences();

        RichEdit1->setPlainText("Loading");
        RichEdit1->repaint();
        RichEdit2->setFont(RichEdit1->font());

        if (const auto top = RestoredTop(ReadParamFilled("Formtop"), ReadParamNumber("Formtop")))
            move(x(), *top);
        LoadDefaultColors();
        TempBitmapFile = State().folders.temp + "print~.bmp";
        ConvertedBitmapFile = State().folders.temp + "print2~.bmp";
        if (QFileInfo::exists(State().folders.program + PlayInfoDatabase)) {
            ExportHtml1->setVisible(true);
            ExportHtml1->setEnabled(true);
        }
        PlayOpen = false;
        StartupDone = false;
        SelectWantedPlay = false;
        if (Editor)
            Editor->LineInProgress = false;
        CheckBox6->setEnabled(true);
        setUpPalettes();
        CheckBox7->hide();
        CheckBox8->hide();
        SportStartupHook();
        LogoFile = LogoPath();

        const bool backupOn = ReadParamFilled("Backup");
        waitForSplash(shown);
        if (BackupReminderDue(StartCounter, backupOn))
            remindOfBackup();
        bool collectionEmpty = empty;
        offerSamplePlays(collectionEmpty);
        State().firstRun.createdDataFiles = 0;
        showFirstPlay(collectionEmpty);
        if (!StartupDone)
            return;
        applyTabMenus();
        loadLastList();
        PlayListReady = true;
        raise();
        activateWindow();
    } catch (const ProgramError& error) {
        // Without its folders and data files the program cannot work: it says why and ends.
        waitForSplash(shown);
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        PlayOpen = false;
        StartupDone = false;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

void MainWindow::computeFolders()
{
    // In this order: the temporary and the data folder fall back to the program folder.
    ProgramFolders& folders = State().folders;
    folders.program = ProgramFileFolder();
    folders.temp = TempFolder();
    folders.documents = DocumentsFolder(this);
    const QString data = DataFolder(this);
    folders.graphicFile = data;
    folders.playRoot = data;
    folders.paramFile = data;
    folders.controlFile = ControlFolder(this);
    // Found now rather than when the settings are saved at the end, after a whole session.
    for (const QString& folder : {data, folders.controlFile}) {
        if (!FolderWritable(folder))
            throw FolderError("The folder " + folder + " holds the program's data files but cannot be written.");
    }
}

void MainWindow::resolvePlayRoot()
{
    const QString stored = ReadControlString(DatabasePathKey, UserKey(), ComputerKey());
    if (!stored.isEmpty() && FolderWritable(WithTrailingSlash(stored)))
        State().folders.playRoot = WithTrailingSlash(stored);
    WriteControlValue(DatabasePathKey, UserKey(), ComputerKey(), 0, State().folders.playRoot);
    // The command line's root holds for this run only and is not kept.
    State().folders.playRoot = PlayRootFromArguments(Arguments, State().folders.playRoot);
}

void MainWindow::readPreferences()
{
    CheckBox2->setChecked(ReadParamFilled("Prevpos"));
    CheckBox3->setChecked(ReadParamFilled("Prevline"));
    readPreferenceGlobals();
    CheckBox5->setChecked(ReadParamFilled("Snap"));
    UpDown2->setValue(qint16(ReadParamNumber("Snap")));
}

void MainWindow::readPreferenceGlobals()
{
    ShowAllSequences = ReadParamFilled("Showall");
    AutoMovePlayers = ReadParamFilled("Automove");
    KeepToolDown = ReadParamFilled("Keepdown");
    AntialiasElements = ReadParamFilled("Antiexp");
    ShowUndoHistory = ReadParamFilled("Showhis");
    ExportAntialias = ReadParamNumber("Antiexp2");
    DoubleSizeAntialias = ReadParamNumber("Antiexp3");
    SymbolZoom = ReadParamNumber("Zfactor");
}

void MainWindow::setUpPalettes()
{
    ClientDataSet1 = graphicsOf(Condition::Equal("Type", "Court"));
    DataSource1DataChange();
    ClientDataSet1->First();
    ClientDataSet2 = graphicsOf(Condition::Equal("Type", OffenseSymbolType(State().colours.offense.Text)));
    ClientDataSet3 = graphicsOf(Condition::Equal("Type", DefenseSymbolType(State().colours.defense.Text)));
    Condition others = Condition::Greater("Graphicnr", 0);
    for (const QString& type : PlayerSymbolTypes)
        others = others && Condition::NotEqual("Type", type);
    ClientDataSet4 = graphicsOf(others);
    showPalettes();
}

void MainWindow::DataSource1DataChange()
{
    if (!ClientDataSet1 || ClientDataSet1->IsEmpty())
        return;
    Image3->Clear();
    DrawCourtPreview(Image3->Picture, ClientDataSet1->FieldByName("Graphicnr").AsInteger(), 0.75);
    Image3->Refresh();
}

void MainWindow::moveFieldList(int how)
{
    if (!ClientDataSet1)
        return;
    switch (how) {
    case 0: ClientDataSet1->First(); break;
    case 1: ClientDataSet1->Prior(); break;
    case 2: ClientDataSet1->Next(); break;
    default: ClientDataSet1->Last(); break;
    }
    DataSource1DataChange();
}

void MainWindow::waitForSplash(const QElapsedTimer& shown)
{
    if (!theSplashForm)
        return;
    const qint64 rest = SplashMinimumMs - shown.elapsed();
    if (rest > 0) {
        // The splash keeps painting while it waits.
        QEventLoop loop;
        QTimer::singleShot(int(rest), &loop, &QEventLoop::quit);
        loop.exec();
    }
    delete theSplashForm;
    theSplashForm = nullptr;
}

void MainWindow::remindOfBackup()
{
    if (!theBackupWindow)
        return;
    theBackupWindow->ShowModal();
    // The backup loads every play it writes; whatever it leaves in the tables is dropped, so
    // that the play shown next is read from its own file.
    CurrentPlaytype.clear();
    CurrentCategory.clear();
    CurrentDrillname.clear();
    ClearSequencesAndParts();
}

void MainWindow::offerSamplePlays(bool& empty)
{
    // Beside the program, never in the folder the program was started from.
    const QString samples = State().folders.program + SamplePlaysFileName;
    if (!theLoadingForm || !SampleOfferWanted(State().firstRun.createdDataFiles, empty, QFileInfo::exists(samples), StartCounter))
        return;
    if (MessageDlg("Do you want to load the sample plays?", MsgDlgType::Confirmation, mbYesNo) != mrYes)
        return;
    ImportFileName = samples;
    ConflictAnswer.clear();
    const PlayListRoute route(*theLoadingForm, *playListTab);
    theLoadingForm->ShowModal();
    WantedPlaytype = ImportedPlaytype;
    WantedCategory = ImportedCategory;
    WantedDrillname = ImportedDrillname;
    CurrentPlaytype.clear();
    CurrentCategory.clear();
    CurrentDrillname.clear();
    empty = Store().nodrill();
}

void MainWindow::loadLastList()
{
    if (!StartupDone || ReadParamFilled("Loadlist") || !QFileInfo::exists(State().folders.playRoot + LastListFileName))
        return;
    playListTab->LoadLastList();
    PageControl1->setCurrentWidget(TabSheet1);
    PageControl1Change();
}

void MainWindow::showFirstPlay(bool empty)
{
    if (empty) {
        // A new play is the only way on; closing the dialog without one ends the program
        // without writing the settings.
        RichEdit1->clear();
        StartupDone = false;
        if (ForcedNewPlay()) {
            show();
            StartupDone = true;
        }
        return;
    }
    SkipPlayReload = true;
    typebox();
    SkipPlayReload = false;
    show();
    PlayOpen = true;
    StartupDone = true;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    FormCloseQuery();
    event->accept();
}

void MainWindow::tryShutDownWrite(const std::function<void()>& write)
{
    try {
        write();
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
    }
}

void MainWindow::FormCloseQuery()
{
    if (!PlayDatasets::live())
        return;
    const FormtopValue top = FormtopOfTop(y());
    WriteParam("Formtop", QString(), top.Filled, top.Number);
    releaseTools();
    Updatetext();
    if (PlayOpen && !CurrentCategory.isEmpty() && !CurrentDrillname.isEmpty())
        tryShutDownWrite([] { Store().DBUpdate(CurrentPlaytype, CurrentCategory, CurrentDrillname); });
    if (StartupDone) {
        tryShutDownWrite([] { Store().SaveParamDataset(); });
        tryShutDownWrite([] { Store().SaveControlDataset(); });
        tryShutDownWrite([this] { playListTab->SaveLastList(); });
    }
}
