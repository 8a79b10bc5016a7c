#include "editor/main_window.h"

#include "data/play_space.h"
#include "drawing/render_state.h"
#include "platform/form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

bool FirstActivation = false;
bool VertexHover = false;

namespace {

constexpr int ClientWidth = 792;
constexpr int ClientHeight = 538;
constexpr int TabWidth = 100;

QLabel* makePicture(QWidget* parent, int width, int height)
{
    auto* picture = new QLabel(parent);
    picture->setFixedSize(width, height);
    picture->setScaledContents(true);
    picture->setStyleSheet("background: white;");
    return picture;
}

QComboBox* makeNameBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setEditable(false);
    box->setMinimumContentsLength(12);
    return box;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    setCentralWidget(central);

    buildTabs();
    layout->addWidget(PageControl1, 1);
    buildNavigation(central);
    buildMenus();

    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    FormCreate();
}

void TForm1::buildTabs()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setStyleSheet(QString("QTabBar::tab { min-width: %1px; }").arg(TabWidth - 16));

    TabSheet1 = new QWidget;
    auto* overview = new QHBoxLayout(TabSheet1);
    Image1 = makePicture(TabSheet1, PlayWidth, PlayHeight);
    RichEdit1 = new QTextEdit(TabSheet1);
    RichEdit1->setReadOnly(true);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    overview->addWidget(Image1);
    overview->addWidget(RichEdit1, 1);

    TabSheet2 = new QWidget;
    auto* drawing = new QHBoxLayout(TabSheet2);
    Image2 = makePicture(TabSheet2, PlayWidth, PlayHeight);
    auto* drawingSide = new QVBoxLayout;
    CheckBox1 = new QCheckBox("Animation only", TabSheet2);
    CheckBox2 = new QCheckBox("Previous positions", TabSheet2);
    CheckBox2->setChecked(true);
    CheckBox3 = new QCheckBox("Previous lines", TabSheet2);
    drawingSide->addWidget(CheckBox1);
    drawingSide->addWidget(CheckBox2);
    drawingSide->addWidget(CheckBox3);
    drawingSide->addStretch(1);
    drawing->addWidget(Image2);
    drawing->addLayout(drawingSide, 1);

    TabSheet3 = new QWidget;
    auto* text = new QGridLayout(TabSheet3);
    Image4 = makePicture(TabSheet3, 276, 347);
    RichEdit2 = new QTextEdit(TabSheet3);
    CheckBox4 = new QCheckBox("Animation only", TabSheet3);
    AddSequenceButton = new QPushButton("Add Sequence", TabSheet3);
    DeleteSequenceButton = new QPushButton("Delete Sequence", TabSheet3);
    text->addWidget(RichEdit2, 0, 0, 3, 1);
    text->addWidget(Image4, 0, 1);
    text->addWidget(CheckBox4, 1, 1);
    auto* sequenceButtons = new QHBoxLayout;
    sequenceButtons->addWidget(AddSequenceButton);
    sequenceButtons->addWidget(DeleteSequenceButton);
    text->addLayout(sequenceButtons, 2, 1);
    text->setColumnStretch(0, 1);

    TabSheet6 = new QWidget;
    auto* list = new QVBoxLayout(TabSheet6);
    Edit4 = new QLineEdit(TabSheet6);
    Edit4->setMaxLength(128);
    StringGrid1 = new QTableWidget(2, 4, TabSheet6);
    StringGrid1->setHorizontalHeaderLabels({"", "Type", "Category", "Name"});
    StringGrid1->verticalHeader()->hide();
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    list->addWidget(Edit4);
    list->addWidget(StringGrid1, 1);

    PageControl1->addTab(TabSheet1, "Overview");
    PageControl1->addTab(TabSheet2, "Edit Drawing");
    PageControl1->addTab(TabSheet3, "Edit Text");
    PageControl1->addTab(TabSheet6, "Play List");
}

void TForm1::buildNavigation(QWidget* parent)
{
    auto* row = new QHBoxLayout;
    ComboBox3 = makeNameBox(parent);
    ComboBox1 = makeNameBox(parent);
    ComboBox2 = makeNameBox(parent);
    Edit3 = new QLineEdit(parent);
    Edit3->setReadOnly(true);
    Edit3->setMaximumWidth(70);
    UpDown1 = new QSpinBox(parent);
    UpDown1->setRange(-32000, 32000);
    UpDown1->setSingleStep(-1);
    UpDown1->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    UpDown1->setMaximumWidth(20);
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

void TForm1::FormCreate()
{
    FirstActivation = true;
    PlayListReady = false;
    ShowListPlay = false;
    PlayListChanged = false;
    PlayListFile.clear();
    VertexHover = false;

    PageControl1->setCurrentWidget(TabSheet1);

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
}

void TForm1::FormActivate()
{
    ZoomFactor = 1.0;
    FirstActivation = false;
}

void TForm1::Exit1Click()
{
    close();
}

bool TForm1::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QMainWindow::event(e);
}
