// The main window's construction: tabs, pictures, text views, navigation row, and the state
// its creation sets.
#include "editor/main_window.h"

#include "editor/record_navigator.h"

#include "data/play_store.h"
#include "data/program_state.h"
#include "data/play_space.h"
#include "drawing/render_state.h"
#include "editor/drawing_editor.h"
#include "editor/picture_widget.h"
#include "editor/info_notice.h"
#include "editor/add_formation_dialog.h"
#include "editor/copy_play_dialog.h"
#include "editor/loading_form.h"
#include "editor/new_play_dialog.h"
#include "editor/owned_window.h"
#include "editor/save_formation_dialog.h"
#include "editor/splash_form.h"
#include "editor/undo_history_form.h"
#include "platform/filtered_save_dialog.h"
#include "editor/play_list_tab.h"
#include "editor/up_down_arrows.h"
#include "platform/dataset.h"
#include "platform/form.h"
#include "platform/rich_text_edit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Width of the client area in pixels; ClientHeight is its height below the menu bar.
constexpr int ClientWidth = 792;
constexpr int ClientHeight = 538;
constexpr int TabWidth = 100;
constexpr int SmallPictureWidth = 276;
constexpr int SmallPictureHeight = 347;
constexpr int FieldPreviewWidth = 276;
constexpr int FieldPreviewHeight = 345;
constexpr int TypeLength = 25;
constexpr int CategoryLength = 25;
constexpr int NameLength = 50;
constexpr int UpDownLimit = 32000;

// The box is not editable, and its width fits shownCharacters characters. The length limit is only
// stored in the "maxLength" property, for code that reads that property.
QComboBox* makeNameBox(QWidget* parent, int maxLength, int shownCharacters)
{
    auto* box = new QComboBox(parent);
    box->setEditable(false);
    box->setMinimumContentsLength(shownCharacters);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setProperty("maxLength", maxLength);
    return box;
}

// With a parent, the layout becomes the parent's own layout. With nullptr, as on the Edit Drawing
// tab, it is a loose layout that must be nested with addLayout.
QVBoxLayout* tightColumn(QWidget* parent)
{
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    return layout;
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    Arguments = QCoreApplication::arguments();
    auto* central = new QWidget(this);
    auto* layout = tightColumn(central);
    setCentralWidget(central);

    // buildTabs must run before pages is added to the layout. buildNavigation runs after that add,
    // so its row sits below the tabs. FormCreate comes last because it reads the actions that
    // buildMenus creates.
    buildTabs();
    layout->addWidget(pages, 1);
    buildNavigation(central);
    buildMenus();
    connectNavigation();
    connectTabs();
    connectTextCommands();
    connectPlayManagement();
    connectEditorCommands();
    connectCommands();

    // The height includes the menu bar, so the client area stays 792 by 538. For example, a menu
    // bar 22 pixels high gives a fixed height of 560.
    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    // The window is centred on the primary screen's available area. Without a primary screen it
    // keeps its position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // No maximize hint is set, which suits the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    FormCreate();
}

MainWindow::~MainWindow() = default;

void MainWindow::setWindows(const OpenedWindows& windows)
{
    windows_ = windows;
}

void MainWindow::setSplash(std::unique_ptr<SplashForm> splash)
{
    splash_ = std::move(splash);
}

// A window handed through setWindows is used first. Otherwise one is made into ownLoadingForm_ and
// stored in windows_, so later calls return that same window.
LoadingForm& MainWindow::loadingForm()
{
    if (!windows_.loadingForm)
        windows_.loadingForm = &OwnedWindow(ownLoadingForm_, this);
    return *windows_.loadingForm;
}

void MainWindow::buildTabs()
{
    pages = new QTabWidget(this);
    // Each tab is at least TabWidth - 16 = 84 pixels wide.
    pages->setStyleSheet(QString("QTabBar::tab { min-width: %1px; }").arg(TabWidth - 16));
    buildOverviewTab();
    buildDrawingTab();
    buildTextTab();
    // The page is created without a parent; addTab below reparents it under pages.
    playListPage = new QWidget;
    playListTab = new PlayListTab(playListPage);
    tightColumn(playListPage)->addWidget(playListTab);
    playListTab->ReleaseTools = [this] { releaseTools(); };
    connect(playListTab, &PlayListTab::wantedPlayChanged, this, &MainWindow::fillTypeBox);
    // The notice is dropped when no info notice window was handed.
    playListTab->ShowNotice = [this](const QString& line1, const QString& line2) {
        if (windows_.infoNotice)
            windows_.infoNotice->showNotice(line1, line2);
    };

    // The onOverview() family compares widgets, not indexes, so it does not depend on this order.
    pages->addTab(overviewPage, "Overview");
    pages->addTab(drawingPage, "Edit Drawing");
    pages->addTab(textPage, "Edit Text");
    pages->addTab(playListPage, "Play List");
}

void MainWindow::buildOverviewTab()
{
    overviewPage = new QWidget;
    overviewPage->setFocusPolicy(Qt::StrongFocus);
    auto* overview = new QHBoxLayout(overviewPage);
    overview->setContentsMargins(2, 2, 2, 2);
    overviewImage = new PictureWidget(PlayWidth, PlayHeight, overviewPage);
    overviewText = new RichTextEdit(overviewPage);
    overviewText->setReadOnly(true);
    overviewText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    overview->addWidget(overviewImage, 0, Qt::AlignTop);
    overview->addWidget(overviewText, 1);
}

void MainWindow::buildDrawingTab()
{
    drawingPage = new QWidget;
    auto* drawing = new QHBoxLayout(drawingPage);
    drawing->setContentsMargins(2, 2, 2, 2);
    drawingImage = new PictureWidget(PlayWidth, PlayHeight, drawingPage);

    drawingPages = new QTabWidget(drawingPage);
    buildPlayersPage();
    fieldPage = new QWidget;
    auto* field = new QHBoxLayout(fieldPage);
    field->setContentsMargins(2, 2, 2, 2);
    fieldPreviewImage = new PictureWidget(FieldPreviewWidth, FieldPreviewHeight, fieldPage);
    fieldNavigator = new QWidget(fieldPage);
    auto* navigator = tightColumn(fieldNavigator);
    navigator->setContentsMargins(0, 0, 0, 0);
    AddRecordNavigator(fieldNavigator, navigator, false, [this](RecordMove how) { moveFieldList(int(how)); });
    navigator->addStretch(1);
    field->addWidget(fieldPreviewImage, 0, Qt::AlignTop);
    field->addWidget(fieldNavigator);
    drawingPages->addTab(fieldPage, "Field");

    drawingAnimationOnlyCheck = new QCheckBox("Animation only", drawingPage);
    previousPositionsCheck = new QCheckBox("Previous positions", drawingPage);
    // Previous positions start checked; the other check boxes start unchecked.
    previousPositionsCheck->setChecked(true);
    previousLinesCheck = new QCheckBox("Previous lines", drawingPage);
    snapCheck = new QCheckBox("Snap", drawingPage);
    gridSizeSpin = new QSpinBox(drawingPage);
    // The grid size ranges from 1 to 32000.
    gridSizeSpin->setRange(1, UpDownLimit);
    curvedCheck = new QCheckBox("Curved lines", drawingPage);
    mirrorXCheck = new QCheckBox("X", drawingPage);
    mirrorYCheck = new QCheckBox("Y", drawingPage);
    addFormationButton = new QPushButton("Add Formation", drawingPage);
    addFormationButton->hide();
    auto* boxes = new QGridLayout;
    boxes->setSpacing(2);
    boxes->addWidget(drawingAnimationOnlyCheck, 0, 0);
    boxes->addWidget(previousPositionsCheck, 0, 1);
    boxes->addWidget(previousLinesCheck, 0, 2);
    auto* snap = new QHBoxLayout;
    snap->addWidget(snapCheck);
    snap->addWidget(gridSizeSpin);
    boxes->addLayout(snap, 1, 0);
    boxes->addWidget(curvedCheck, 1, 1);
    auto* mirror = new QHBoxLayout;
    mirror->addWidget(mirrorXCheck);
    mirror->addWidget(mirrorYCheck);
    boxes->addLayout(mirror, 1, 2);
    boxes->addWidget(addFormationButton, 2, 0);

    // The column has zero margins and is nested into drawing beside the picture, where it takes
    // all the extra width.
    auto* side = tightColumn(nullptr);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(drawingPages, 1);
    side->addLayout(boxes);
    drawing->addWidget(drawingImage, 0, Qt::AlignTop);
    drawing->addLayout(side, 1);
}

void MainWindow::buildTextTab()
{
    textPage = new QWidget;
    auto* text = new QGridLayout(textPage);
    text->setContentsMargins(2, 2, 2, 2);
    text->setSpacing(2);
    buildTextToolBar(textPage);
    textPageImage = new PictureWidget(SmallPictureWidth, SmallPictureHeight, textPage);
    sequenceTextEdit = new RichTextEdit(textPage);
    textAnimationOnlyCheck = new QCheckBox("Animation only", textPage);
    addSequenceButton = new QPushButton("Add Sequence", textPage);
    deleteSequenceButton = new QPushButton("Delete Sequence", textPage);
    auto* sequenceButtons = new QHBoxLayout;
    sequenceButtons->addWidget(addSequenceButton);
    sequenceButtons->addWidget(deleteSequenceButton);

    // The tool bar spans both columns. The text edit spans rows 1 to 4 of column 0. Column 1
    // stacks the picture, the check box and the buttons, and row 4's stretch keeps them at the
    // top. Column 0's stretch gives the text edit the spare width.
    text->addWidget(textToolBar, 0, 0, 1, 2);
    text->addWidget(sequenceTextEdit, 1, 0, 4, 1);
    text->addWidget(textPageImage, 1, 1);
    text->addWidget(textAnimationOnlyCheck, 2, 1);
    text->addLayout(sequenceButtons, 3, 1);
    text->setRowStretch(4, 1);
    text->setColumnStretch(0, 1);
}

void MainWindow::buildNavigation(QWidget* parent)
{
    auto* row = new QHBoxLayout;
    typeBox = makeNameBox(parent, TypeLength, 12);
    categoryBox = makeNameBox(parent, CategoryLength, 12);
    nameBox = makeNameBox(parent, NameLength, 18);
    sequenceEdit = new QLineEdit(parent);
    sequenceEdit->setReadOnly(true);
    sequenceEdit->setAlignment(Qt::AlignCenter);
    // The box is fixed to the width of "888 of 888" plus 12 pixels, so it does not resize as the
    // position text changes.
    sequenceEdit->setMinimumWidth(sequenceEdit->fontMetrics().horizontalAdvance("888 of 888") + 12);
    sequenceEdit->setMaximumWidth(sequenceEdit->minimumWidth());
    sequenceStepper = new UpDownArrows(parent);
    newFromTemplateButton = new QPushButton("New Play", parent);
    newFromTemplateButton->setToolTip("Create a new play from this template");
    newFromTemplateButton->hide();

    // Type and category take 2 stretch parts and name takes 3. The sequence box has stretch 0
    // because its width is fixed.
    const struct { const char* label; QWidget* box; int stretch; } fields[] = {
        {"Type", typeBox, 2}, {"Category", categoryBox, 2}, {"Name", nameBox, 3}, {"Sequence", sequenceEdit, 0}};
    for (const auto& f : fields) {
        row->addWidget(new QLabel(f.label, parent));
        row->addWidget(f.box, f.stretch);
    }
    row->addWidget(sequenceStepper);
    row->addWidget(newFromTemplateButton);
    // The cast relies on parent's layout being a QVBoxLayout; the constructor passes central,
    // whose layout comes from tightColumn.
    static_cast<QVBoxLayout*>(parent->layout())->addLayout(row);
}

void MainWindow::FormCreate()
{
    // While this flag is set, event() starts FormActivate on the first show or activation.
    firstActivation_ = true;
    State().playList.ready = false;
    State().playList.showPlay = false;
    State().playList.changed = false;
    State().playList.file.clear();

    pages->setCurrentWidget(overviewPage);
    // lastTab_ starts as the Overview's index.
    lastTab_ = pages->currentIndex();

    // These actions are hidden and disabled together. The three actions in the next loop are only
    // hidden and stay enabled.
    for (QAction* item : {pasteAction, cutAction, fontAction, changeSymbolsAction, fieldColourAction, selectAllAction,
                          undoAction, redoAction, undoHistoryAction, addFormationAction,
                          saveSelectionAsFormationAction}) {
        item->setVisible(false);
        item->setEnabled(false);
    }
    for (QAction* item : {flipAction, mirrorAction, clearPlayListAction})
        item->setVisible(false);
    for (QAction* separator : editSeparators + optionsSeparators)
        separator->setVisible(false);
    copyAction->setEnabled(true);
    copyImageAction->setEnabled(true);

    setWindowTitle("Dadariru Marvolen");
    AdjustFormFont(this);
    // This runs after the visibility and enabled changes above, so its disabling is not overridden
    // by them.
    applyCommandAvailability();
}

void MainWindow::onExitClicked()
{
    close();
}

bool MainWindow::event(QEvent* e)
{
    // A desktop without a window manager never activates the window: its first showing
    // starts the program all the same.
    if (e->type() == QEvent::Show && firstActivation_)
        QMetaObject::invokeMethod(this, [this] { if (firstActivation_) FormActivate(); }, Qt::QueuedConnection);
    // FormActivate is called on every activation, not only the first.
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QMainWindow::event(e);
}

bool MainWindow::onOverview() const
{
    return pages->currentWidget() == overviewPage;
}

bool MainWindow::onEditDrawing() const
{
    return pages->currentWidget() == drawingPage;
}

bool MainWindow::onEditText() const
{
    return pages->currentWidget() == textPage;
}

bool MainWindow::onPlayList() const
{
    return pages->currentWidget() == playListPage;
}

void MainWindow::watchPlayStore(PlayStore& store)
{
    // A play removed from the store leaves the play list grid. A dropped wanted play clears
    // selectWanted. A changed collection refills the type box.
    connect(&store, &PlayStore::playRemoved, this, &MainWindow::RemoveFromQuickList);
    connect(&store, &PlayStore::wantedPlayDropped, this, &MainWindow::ClearSelectWantedPlay);
    connect(&store, &PlayStore::collectionChanged, this, &MainWindow::fillTypeBox);
}

void MainWindow::RemoveFromQuickList(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    playListTab->RemoveFromQuickList(Playtype, Category, Drillname);
}

void MainWindow::ClearSelectWantedPlay()
{
    State().selection.selectWanted = false;
}
