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

bool FirstActivation = false;
bool VertexHover = false;
MainWindow* theMainWindow = nullptr;

namespace {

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

QComboBox* makeNameBox(QWidget* parent, int maxLength, int shownCharacters)
{
    auto* box = new QComboBox(parent);
    box->setEditable(false);
    box->setMinimumContentsLength(shownCharacters);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setProperty("maxLength", maxLength);
    return box;
}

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
    theMainWindow = this;
    Arguments = QCoreApplication::arguments();
    auto* central = new QWidget(this);
    auto* layout = tightColumn(central);
    setCentralWidget(central);

    buildTabs();
    layout->addWidget(PageControl1, 1);
    buildNavigation(central);
    buildMenus();
    connectNavigation();
    connectTabs();
    connectTextCommands();
    connectPlayManagement();
    connectEditorCommands();
    connectCommands();

    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    FormCreate();
}

MainWindow::~MainWindow()
{
    if (theMainWindow == this)
        theMainWindow = nullptr;
}

void MainWindow::buildTabs()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setStyleSheet(QString("QTabBar::tab { min-width: %1px; }").arg(TabWidth - 16));
    buildOverviewTab();
    buildDrawingTab();
    buildTextTab();
    TabSheet6 = new QWidget;
    playListTab = new PlayListTab(TabSheet6);
    tightColumn(TabSheet6)->addWidget(playListTab);
    playListTab->ReleaseTools = [this] { releaseTools(); };
    connect(playListTab, &PlayListTab::wantedPlayChanged, this, &MainWindow::typebox);
    playListTab->ShowNotice = [](const QString& line1, const QString& line2) {
        if (theInfoNotice)
            theInfoNotice->showNotice(line1, line2);
    };

    PageControl1->addTab(TabSheet1, "Overview");
    PageControl1->addTab(TabSheet2, "Edit Drawing");
    PageControl1->addTab(TabSheet3, "Edit Text");
    PageControl1->addTab(TabSheet6, "Play List");
}

void MainWindow::buildOverviewTab()
{
    TabSheet1 = new QWidget;
    TabSheet1->setFocusPolicy(Qt::StrongFocus);
    auto* overview = new QHBoxLayout(TabSheet1);
    overview->setContentsMargins(2, 2, 2, 2);
    Image1 = new PictureWidget(PlayWidth, PlayHeight, TabSheet1);
    RichEdit1 = new RichTextEdit(TabSheet1);
    RichEdit1->setReadOnly(true);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    overview->addWidget(Image1, 0, Qt::AlignTop);
    overview->addWidget(RichEdit1, 1);
}

void MainWindow::buildDrawingTab()
{
    TabSheet2 = new QWidget;
    auto* drawing = new QHBoxLayout(TabSheet2);
    drawing->setContentsMargins(2, 2, 2, 2);
    Image2 = new PictureWidget(PlayWidth, PlayHeight, TabSheet2);

    PageControl2 = new QTabWidget(TabSheet2);
    buildPlayersPage();
    FieldPage = new QWidget;
    auto* field = new QHBoxLayout(FieldPage);
    field->setContentsMargins(2, 2, 2, 2);
    Image3 = new PictureWidget(FieldPreviewWidth, FieldPreviewHeight, FieldPage);
    DBNavigator1 = new QWidget(FieldPage);
    auto* navigator = tightColumn(DBNavigator1);
    navigator->setContentsMargins(0, 0, 0, 0);
    AddRecordNavigator(DBNavigator1, navigator, false, [this](RecordMove how) { moveFieldList(int(how)); });
    navigator->addStretch(1);
    field->addWidget(Image3, 0, Qt::AlignTop);
    field->addWidget(DBNavigator1);
    PageControl2->addTab(FieldPage, "Field");

    CheckBox1 = new QCheckBox("Animation only", TabSheet2);
    CheckBox2 = new QCheckBox("Previous positions", TabSheet2);
    CheckBox2->setChecked(true);
    CheckBox3 = new QCheckBox("Previous lines", TabSheet2);
    CheckBox5 = new QCheckBox("Snap", TabSheet2);
    UpDown2 = new QSpinBox(TabSheet2);
    UpDown2->setRange(1, UpDownLimit);
    CheckBox6 = new QCheckBox("Curved lines", TabSheet2);
    CheckBox7 = new QCheckBox("X", TabSheet2);
    CheckBox8 = new QCheckBox("Y", TabSheet2);
    BitBtn8 = new QPushButton("Add Formation", TabSheet2);
    BitBtn8->hide();
    auto* boxes = new QGridLayout;
    boxes->setSpacing(2);
    boxes->addWidget(CheckBox1, 0, 0);
    boxes->addWidget(CheckBox2, 0, 1);
    boxes->addWidget(CheckBox3, 0, 2);
    auto* snap = new QHBoxLayout;
    snap->addWidget(CheckBox5);
    snap->addWidget(UpDown2);
    boxes->addLayout(snap, 1, 0);
    boxes->addWidget(CheckBox6, 1, 1);
    auto* mirror = new QHBoxLayout;
    mirror->addWidget(CheckBox7);
    mirror->addWidget(CheckBox8);
    boxes->addLayout(mirror, 1, 2);
    boxes->addWidget(BitBtn8, 2, 0);

    auto* side = tightColumn(nullptr);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(PageControl2, 1);
    side->addLayout(boxes);
    drawing->addWidget(Image2, 0, Qt::AlignTop);
    drawing->addLayout(side, 1);
}

void MainWindow::buildTextTab()
{
    TabSheet3 = new QWidget;
    auto* text = new QGridLayout(TabSheet3);
    text->setContentsMargins(2, 2, 2, 2);
    text->setSpacing(2);
    buildTextToolBar(TabSheet3);
    Image4 = new PictureWidget(SmallPictureWidth, SmallPictureHeight, TabSheet3);
    RichEdit2 = new RichTextEdit(TabSheet3);
    CheckBox4 = new QCheckBox("Animation only", TabSheet3);
    AddSequenceButton = new QPushButton("Add Sequence", TabSheet3);
    DeleteSequenceButton = new QPushButton("Delete Sequence", TabSheet3);
    auto* sequenceButtons = new QHBoxLayout;
    sequenceButtons->addWidget(AddSequenceButton);
    sequenceButtons->addWidget(DeleteSequenceButton);

    text->addWidget(ToolBar1, 0, 0, 1, 2);
    text->addWidget(RichEdit2, 1, 0, 4, 1);
    text->addWidget(Image4, 1, 1);
    text->addWidget(CheckBox4, 2, 1);
    text->addLayout(sequenceButtons, 3, 1);
    text->setRowStretch(4, 1);
    text->setColumnStretch(0, 1);
}

void MainWindow::buildNavigation(QWidget* parent)
{
    auto* row = new QHBoxLayout;
    ComboBox3 = makeNameBox(parent, TypeLength, 12);
    ComboBox1 = makeNameBox(parent, CategoryLength, 12);
    ComboBox2 = makeNameBox(parent, NameLength, 18);
    Edit3 = new QLineEdit(parent);
    Edit3->setReadOnly(true);
    Edit3->setAlignment(Qt::AlignCenter);
    Edit3->setMinimumWidth(Edit3->fontMetrics().horizontalAdvance("888 of 888") + 12);
    Edit3->setMaximumWidth(Edit3->minimumWidth());
    UpDown1 = new UpDownArrows(parent);
    BitBtn2 = new QPushButton("New Play", parent);
    BitBtn2->setToolTip("Create a new play from this template");
    BitBtn2->hide();

    const struct { const char* label; QWidget* box; int stretch; } fields[] = {
        {"Type", ComboBox3, 2}, {"Category", ComboBox1, 2}, {"Name", ComboBox2, 3}, {"Sequence", Edit3, 0}};
    for (const auto& f : fields) {
        row->addWidget(new QLabel(f.label, parent));
        row->addWidget(f.box, f.stretch);
    }
    row->addWidget(UpDown1);
    row->addWidget(BitBtn2);
    static_cast<QVBoxLayout*>(parent->layout())->addLayout(row);
}

void MainWindow::FormCreate()
{
    FirstActivation = true;
    State().playList = PlayListState();
    VertexHover = false;

    PageControl1->setCurrentWidget(TabSheet1);
    lastTab_ = PageControl1->currentIndex();

    for (QAction* item : {Paste1, Cut1, Font1, ChangeSymbols1, FieldColor1, SelectAll1, Undo1, Redo1,
                          UndoHistory1, AddFormation1, SaveSelectionAsFormation1}) {
        item->setVisible(false);
        item->setEnabled(false);
    }
    for (QAction* item : {Flip1, Mirror1, ClearPlayList1})
        item->setVisible(false);
    for (QAction* separator : EditSeparators + OptionsSeparators)
        separator->setVisible(false);
    Copy1->setEnabled(true);
    CopyImage1->setEnabled(true);

    setWindowTitle("Dadariru Marvolen");
    AdjustFormFont(this);
    applyCommandAvailability();
}

void MainWindow::Exit1Click()
{
    close();
}

bool MainWindow::event(QEvent* e)
{
    // A desktop without a window manager never activates the window: its first showing
    // starts the program all the same.
    if (e->type() == QEvent::Show && FirstActivation)
        QMetaObject::invokeMethod(this, [this] { if (FirstActivation) FormActivate(); }, Qt::QueuedConnection);
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QMainWindow::event(e);
}

bool MainWindow::onOverview() const
{
    return PageControl1->currentWidget() == TabSheet1;
}

bool MainWindow::onEditDrawing() const
{
    return PageControl1->currentWidget() == TabSheet2;
}

bool MainWindow::onEditText() const
{
    return PageControl1->currentWidget() == TabSheet3;
}

bool MainWindow::onPlayList() const
{
    return PageControl1->currentWidget() == TabSheet6;
}

void MainWindow::watchPlayStore(PlayStore& store)
{
    connect(&store, &PlayStore::playRemoved, this, &MainWindow::RemoveFromQuickList);
    connect(&store, &PlayStore::wantedPlayDropped, this, &MainWindow::ClearSelectWantedPlay);
    connect(&store, &PlayStore::collectionChanged, this, &MainWindow::typebox);
}

void MainWindow::RemoveFromQuickList(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    playListTab->RemoveFromQuickList(Playtype, Category, Drillname);
}

void MainWindow::ClearSelectWantedPlay()
{
    State().selection.selectWanted = false;
}
