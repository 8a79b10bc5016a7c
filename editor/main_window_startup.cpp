// The start-up of the whole program, run by the main window's first activation, and the
// writes of the shut-down when the main window closes.
#include "editor/main_window.h"

#include "animation/animation_window.h"
#include "data/first_run.h"
#include "data/folders.h"
#include "data/play_store.h"
#include "data/logo_path.h"
#include "data/program_state.h"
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

namespace {

// The control value that holds the chosen folder of plays, kept per user and per computer.
const QString DatabasePathKey = QStringLiteral("DatabasePath");
// The HTML export item is shown only when this file exists in the program folder.
const QString PlayInfoDatabase = QStringLiteral("playinfo.db");
const QString SamplePlaysFileName = QStringLiteral("initbplays.bak");

// The graphics of the symbol palettes that are not offense or defense symbols of one kind.
const QStringList PlayerSymbolTypes = {"Court", "Circle", "Triangle", "Ncross", "Ocross", "Otriangl", "Dcircle",
                                       "Ochair", "Dchair", "Osquare", "Dsquare", "Opop", "Dpop"};

// The offense palette's graphics for a side's symbol code; circles for any other code.
QString OffenseSymbolType(const QString& code)
{
    // Built once at the first call. For example, code "1" gives "Otriangl", and a code missing
    // from the table, such as "9", gives "Circle".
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

// A filtered copy of the graphics table, placed on its first row, for one palette to step through
// on its own.
std::unique_ptr<ClientDataSet> graphicsOf(const Condition& condition)
{
    auto palette = FilteredCopy(Datasets().graphicTable, condition);
    palette->First();
    return palette;
}

} // namespace

void MainWindow::FormActivate()
{
    // The zoom goes back to 1 on every activation, but the start-up runs only on the first.
    State().zoomFactor = 1.0;
    if (firstActivation_)
        StartUp();
}

void MainWindow::StartUp()
{
    // The flag is cleared first, so activations that happen during the start-up, while events are
    // processed or dialogs are shown, do not start it again.
    firstActivation_ = false;
    // Measures how long the splash has been shown, for waitForSplash.
    QElapsedTimer shown;
    shown.start();
    if (splash_) {
        splash_->show();
        splash_->raise();
        // Lets the splash paint before the long work of the start-up begins.
        QCoreApplication::processEvents();
    }
    State().selection.skipPlayReload = false;
    try {
        computeFolders();
        // The animation window must not step before it is shown.
        if (windows_.animationWindow)
            windows_.animationWindow->stepTimer->stop();
        State().selection.modified = false;
        State().colours.blackAndWhite = true;
        State().firstRun.createdDataFiles = 0;
        State().selection.forgetLoadedPlay();
        FirstInit();
        resolvePlayRoot();
        // Whether the collection has plays is read before anything is imported; offerSamplePlays
        // updates it after an import.
        const bool empty = Store().hasNoPlays();
        Store().FillGraphDataset();
        // The start counter decides both the backup reminder and the sample offer below.
        startCount_ = ReadParamNumber("Counter");
        readPreferences();

        overviewText->setPlainText("Loading");
        overviewText->repaint();
        // The sequence editor takes the Overview text's font.
        sequenceTextEdit->setFont(overviewText->font());

        // RestoredTop gives a top only from the stored Formtop value; the window keeps its x and
        // moves only vertically.
        if (const auto top = RestoredTop(ReadParamFilled("Formtop"), ReadParamNumber("Formtop")))
            move(x(), *top);
        LoadDefaultColors();
        if (QFileInfo::exists(State().folders.program + PlayInfoDatabase)) {
            exportHtmlAction->setVisible(true);
            exportHtmlAction->setEnabled(true);
        }
        // startupDone_ is set again only by showFirstPlay. FormCloseQuery writes the settings and
        // the last list only when it is set.
        playOpen_ = false;
        startupDone_ = false;
        State().selection.selectWanted = false;
        if (Editor)
            Editor->LineInProgress = false;
        curvedCheck->setEnabled(true);
        setUpPalettes();
        mirrorXCheck->hide();
        mirrorYCheck->hide();
        SportStartupHook();

        const bool backupOn = ReadParamFilled("Backup");
        // The splash is gone before any dialog below can appear.
        waitForSplash(shown);
        if (BackupReminderDue(startCount_, backupOn))
            remindOfBackup();
        bool collectionEmpty = empty;
        offerSamplePlays(collectionEmpty);
        // The count is cleared again after SampleOfferWanted has used it.
        State().firstRun.createdDataFiles = 0;
        showFirstPlay(collectionEmpty);
        // When no first play was made, the tab menus and the last list are skipped.
        if (!startupDone_)
            return;
        applyTabMenus();
        loadLastList();
        State().playList.ready = true;
        raise();
        activateWindow();
    } catch (const ProgramError& error) {
        // Without its folders and data files the program cannot work: it says why and ends.
        waitForSplash(shown);
        // With both flags false, the queued close writes the window top but no play and no
        // settings. The close is queued so that it runs after StartUp has returned.
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        playOpen_ = false;
        startupDone_ = false;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

void MainWindow::computeFolders()
{
    // In this order: the temporary and the data folder fall back to the program folder.
    ProgramFolders& folders = State().folders;
    // The program, temporary and documents folders are computed first; the data folder then serves
    // the graphics file, the play root and the parameter file, and the control file gets its own
    // folder.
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
    // The stored play root is used only when it is not empty and can be written; otherwise the
    // data folder stays.
    const QString stored = ReadControlString(DatabasePathKey, UserKey(), ComputerKey());
    if (!stored.isEmpty() && FolderWritable(WithTrailingSlash(stored)))
        State().folders.playRoot = WithTrailingSlash(stored);
    // The resolved root is always written back, so a stored path that cannot be written is
    // replaced by the data folder.
    WriteControlValue(DatabasePathKey, UserKey(), ComputerKey(), 0, State().folders.playRoot);
    // The command line's root holds for this run only and is not kept.
    State().folders.playRoot = PlayRootFromArguments(Arguments, State().folders.playRoot);
}

void MainWindow::readPreferences()
{
    previousPositionsCheck->setChecked(ReadParamFilled("Prevpos"));
    previousLinesCheck->setChecked(ReadParamFilled("Prevline"));
    readKeptPreferences();
    snapCheck->setChecked(ReadParamFilled("Snap"));
    // The Snap parameter carries both values: whether it is filled ticks the box, and its number
    // is the grid size.
    gridSizeSpin->setValue(qint16(ReadParamNumber("Snap")));
}

void MainWindow::readKeptPreferences()
{
    State().selection.showAllSequences = ReadParamFilled("Showall");
    preferences_.autoMovePlayers = ReadParamFilled("Automove");
    preferences_.keepToolDown = ReadParamFilled("Keepdown");
    State().rendering.smoothElements = ReadParamFilled("Antiexp");
    preferences_.showUndoHistory = ReadParamFilled("Showhis");
    State().rendering.exportAntialias = ReadParamNumber("Antiexp2");
    preferences_.doubleSizeAntialias = ReadParamNumber("Antiexp3");
    preferences_.symbolZoom = ReadParamNumber("Zfactor");
}

void MainWindow::setUpPalettes()
{
    // The court palette is drawn in the preview and then put back on its first row.
    fieldList = graphicsOf(Condition::Equal("Type", "Court"));
    onFieldListMoved();
    fieldList->First();
    // Each side's symbol code picks which graphics fill the offense and defense palettes.
    offensePalette = graphicsOf(Condition::Equal("Type", OffenseSymbolType(State().colours.offense.Text)));
    defensePalette = graphicsOf(Condition::Equal("Type", DefenseSymbolType(State().colours.defense.Text)));
    // The other palette gets every graphic with a number above 0 whose type is none of
    // PlayerSymbolTypes.
    Condition others = Condition::Greater("Graphicnr", 0);
    for (const QString& type : PlayerSymbolTypes)
        others = others && Condition::NotEqual("Type", type);
    otherPalette = graphicsOf(others);
    showPalettes();
}

void MainWindow::onFieldListMoved()
{
    if (!fieldList || fieldList->IsEmpty())
        return;
    // The preview must not change how the shown drawing is drawn.
    const bool blackAndWhite = State().colours.blackAndWhite;
    fieldPreviewImage->Clear();
    // Drawn with drawing number -1 at three-quarter scale.
    DrawCourt(fieldPreviewImage->Picture, fieldList->FieldByName("Graphicnr").AsInteger(), -1, 0.75);
    State().colours.blackAndWhite = blackAndWhite;
    fieldPreviewImage->Refresh();
}

void MainWindow::moveFieldList(int how)
{
    if (!fieldList)
        return;
    // 0 moves to the first row, 1 to the previous, 2 to the next, and any other value to the last;
    // the preview follows each move.
    switch (how) {
    case 0: fieldList->First(); break;
    case 1: fieldList->Prior(); break;
    case 2: fieldList->Next(); break;
    default: fieldList->Last(); break;
    }
    onFieldListMoved();
}

void MainWindow::waitForSplash(const QElapsedTimer& shown)
{
    if (!splash_)
        return;
    // rest is what remains of the splash's minimum time; when the start-up already took longer,
    // the splash goes at once.
    const qint64 rest = SplashMinimumMs - shown.elapsed();
    if (rest > 0) {
        // The splash keeps painting while it waits.
        QEventLoop loop;
        QTimer::singleShot(int(rest), &loop, &QEventLoop::quit);
        loop.exec();
    }
    // The splash is destroyed, so a later call returns at once.
    splash_.reset();
}

void MainWindow::remindOfBackup()
{
    if (!windows_.backupWindow)
        return;
    windows_.backupWindow->ShowModal();
    // The backup loads every play it writes; whatever it leaves in the tables is dropped, so
    // that the play shown next is read from its own file.
    State().selection.forgetLoadedPlay();
    ClearSequencesAndParts();
}

void MainWindow::offerSamplePlays(bool& empty)
{
    // Beside the program, never in the folder the program was started from.
    const QString samples = State().folders.program + SamplePlaysFileName;
    // SampleOfferWanted decides from the created data files, the empty collection, the sample file
    // and the start count; without the loading form there is no offer.
    if (!windows_.loadingForm || !SampleOfferWanted(State().firstRun.createdDataFiles, empty, QFileInfo::exists(samples), startCount_))
        return;
    if (MessageDlg("Do you want to load the sample plays?", MsgDlgType::Confirmation, mbYesNo) != mrYes)
        return;
    windows_.loadingForm->setImportFile(samples);
    // The route is in place only while the loading dialog is shown.
    const PlayListRoute route(*windows_.loadingForm, *playListTab);
    windows_.loadingForm->ShowModal();
    // The imported play becomes the one to show, and forgetting the loaded play makes it read
    // fresh.
    State().selection.wanted = State().selection.imported;
    State().selection.forgetLoadedPlay();
    empty = Store().hasNoPlays();
}

void MainWindow::loadLastList()
{
    // The last list is reloaded only after a finished start-up, when the Loadlist parameter is not
    // filled and the list file exists in the play folder.
    if (!startupDone_ || ReadParamFilled("Loadlist") || !QFileInfo::exists(State().folders.playRoot + LastListFileName))
        return;
    playListTab->LoadLastList();
    // onTabChanged is called directly, so the Overview's settings apply even if the current tab
    // did not change.
    pages->setCurrentWidget(overviewPage);
    onTabChanged();
}

void MainWindow::showFirstPlay(bool empty)
{
    if (empty) {
        // A new play is the only way on; closing the dialog without one ends the program
        // without writing the settings.
        overviewText->clear();
        startupDone_ = false;
        if (ForcedNewPlay()) {
            show();
            startupDone_ = true;
        }
        return;
    }
    // fillTypeBox runs with skipPlayReload set, and the flag is cleared again before the window is
    // shown.
    State().selection.skipPlayReload = true;
    fillTypeBox();
    State().selection.skipPlayReload = false;
    show();
    playOpen_ = true;
    startupDone_ = true;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The close is always accepted; the writes happen in FormCloseQuery.
    FormCloseQuery();
    event->accept();
}

// Each write runs on its own, so a failure shows its message and the writes after it still run.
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
    // When the play datasets are not live, nothing is written.
    if (!PlayDatasets::live())
        return;
    const FormtopValue top = FormtopOfTop(y());
    WriteParam("Formtop", QString(), top.Filled, top.Number);
    releaseTools();
    // Tools are released and pending text edits are stored first, so that DBUpdate writes the play
    // with them.
    updateText();
    // The play is written only when one is open and it has both a category and a drill name.
    if (playOpen_ && !State().selection.loaded.Category.isEmpty() && !State().selection.loaded.Drillname.isEmpty())
        tryShutDownWrite([] { Store().DBUpdate(State().selection.loaded.Playtype, State().selection.loaded.Category, State().selection.loaded.Drillname); });
    if (startupDone_) {
        tryShutDownWrite([] { Store().SaveParamDataset(); });
        tryShutDownWrite([] { Store().SaveControlDataset(); });
        tryShutDownWrite([this] { playListTab->SaveLastList(); });
    }
}
