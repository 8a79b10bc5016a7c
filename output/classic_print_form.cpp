// The classic print window ("Prepare print"): its controls, their settings kept between runs,
// and the start of a run.
#include "output/classic_print_form.h"

#include "data/folders.h"
#include "data/program_state.h"
#include "data/settings_store.h"
#include "drawing/bitmap_converters.h"
#include "output/common_print.h"
#include "output/help_topics.h"
#include "output/play_loading.h"
#include "platform/message_dlg.h"
#include "platform/dialog_controls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

QString PrintBasketFile;
int PrintMode = 1;
int PrintQuality = 1;
int PrintPageNumber = 1;
int PrintImageCount = 0;
int PrintSequenceNumber = 0;
QString PrintPlaytype;
QString PrintCategory;
QString PrintDrillname;
ClassicPrintForm* theClassicPrintForm = nullptr;
PrintModeDialog* thePrintModeDialog = nullptr;

const QString PrintFailedMessage = "Printing failed.\r\rPlease check your printer and printer settings";
const QString PreviewFailedMessage = "Preview failed.\r\rPlease check your printer and printer settings\r\r"
                                     "If you changed the default logo\rmake sure its size is 261x178 pixels";

namespace {

constexpr int HeaderTextLength = 15;

QRadioButton* addRadio(QGroupBox* group, QButtonGroup* buttons, const QString& caption)
{
    auto* button = new QRadioButton(caption, group);
    buttons->addButton(button);
    group->layout()->addWidget(button);
    return button;
}

QGroupBox* radioGroup(QWidget* parent, const QString& title)
{
    auto* group = new QGroupBox(title, parent);
    new QVBoxLayout(group);
    return group;
}

} // namespace

ClassicPrintForm::ClassicPrintForm(QWidget* parent) : Form(parent)
{
    setObjectName("theClassicPrintForm");
    setWindowTitle("Prepare print");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* main = new QVBoxLayout(this);
    auto* groups = new QHBoxLayout;
    main->addLayout(groups);

    QGroupBox* scope = radioGroup(this, "Print");
    auto* scopeButtons = new QButtonGroup(this);
    CurrentPlayButton = addRadio(scope, scopeButtons, "Current play");
    CategoryButton = addRadio(scope, scopeButtons, "Category");
    AllPlaysButton = addRadio(scope, scopeButtons, "All plays");
    AllPlaysButton->hide();
    CurrentPlayButton->setChecked(true);
    QGroupBox* output = radioGroup(this, "Output");
    auto* outputButtons = new QButtonGroup(this);
    PrintButton = addRadio(output, outputButtons, "Print");
    PreviewButton = addRadio(output, outputButtons, "Preview");
    QGroupBox* paper = radioGroup(this, "Paper");
    auto* paperButtons = new QButtonGroup(this);
    A4Button = addRadio(paper, paperButtons, "A4");
    LetterButton = addRadio(paper, paperButtons, "Letter");
    A4Button->setChecked(true);
    QGroupBox* layout = radioGroup(this, "Layout");
    auto* layoutButtons = new QButtonGroup(this);
    RowsButton = addRadio(layout, layoutButtons, "Rows");
    ColumnsButton = addRadio(layout, layoutButtons, "Columns");
    FullPageButton = addRadio(layout, layoutButtons, "Full page");
    RowsButton->setChecked(true);
    for (QGroupBox* group : {scope, output, paper, layout})
        groups->addWidget(group);

    auto* settings = new QGridLayout;
    FontSizeBar = new QSlider(Qt::Horizontal, this);
    FontSizeBar->setRange(7, 14);
    FontSizeBar->setValue(UnchangedFontSize);
    QualityBar = new QSlider(Qt::Horizontal, this);
    QualityBar->setRange(1, 4);
    QualityBar->setValue(2);
    HeaderTextEdit = new QLineEdit(this);
    // Typing stops at 15 characters, but a longer stored text (the other print window allows
    // more) is shown whole; the header row takes its first 15.
    HeaderTextEdit->installEventFilter(this);
    settings->addWidget(new QLabel("Font size", this), 0, 0);
    settings->addWidget(new QLabel("Small", this), 0, 1);
    settings->addWidget(FontSizeBar, 0, 2);
    settings->addWidget(new QLabel("Large", this), 0, 3);
    settings->addWidget(new QLabel("Image quality", this), 1, 0);
    settings->addWidget(new QLabel("Low", this), 1, 1);
    settings->addWidget(QualityBar, 1, 2);
    settings->addWidget(new QLabel("High", this), 1, 3);
    settings->addWidget(new QLabel("Header text", this), 2, 0);
    settings->addWidget(HeaderTextEdit, 2, 1, 1, 3);
    CategoryDisplay = new QLineEdit(this);
    PlayNameDisplay = new QLineEdit(this);
    SequenceDisplay = new QLineEdit(this);
    int row = 3;
    for (auto [caption, display] : {std::pair{"Category", CategoryDisplay}, std::pair{"Play name", PlayNameDisplay},
                                    std::pair{"Sequence", SequenceDisplay}}) {
        display->setReadOnly(true);
        settings->addWidget(new QLabel(caption, this), row, 0);
        settings->addWidget(display, row++, 1, 1, 3);
    }
    ProgressBar1 = new QProgressBar(this);
    settings->addWidget(new QLabel("Progress", this), row, 0);
    settings->addWidget(ProgressBar1, row, 1, 1, 3);
    main->addLayout(settings);

    const QList<QPushButton*> buttons = AddButtonRow(this, main, {"OK", "Setup", "Mode", "Cancel", "&Help"});
    BitBtn1 = buttons[0];
    BitBtn5 = buttons[1];
    BitBtn4 = buttons[2];
    BitBtn2 = buttons[3];
    BitBtn3 = buttons[4];

    connect(BitBtn1, &QPushButton::clicked, this, &ClassicPrintForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, [] { ShowHelpTopic("printplay"); });
    connect(BitBtn4, &QPushButton::clicked, this, &ClassicPrintForm::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &ClassicPrintForm::BitBtn5Click);
    connect(CurrentPlayButton, &QRadioButton::toggled, this, [this](bool on) { if (on) ScopeClick(); });
    connect(CategoryButton, &QRadioButton::toggled, this, [this](bool on) { if (on) ScopeClick(); });
    connect(PrintButton, &QRadioButton::toggled, this, [this](bool) { OutputClick(); });
    connect(PreviewButton, &QRadioButton::toggled, this, [this](bool) { OutputClick(); });
    for (QRadioButton* button : {RowsButton, ColumnsButton, FullPageButton, A4Button, LetterButton})
        connect(button, &QRadioButton::toggled, this, [this, button](bool on) { if (on) LayoutClick(button); });

    RvSystem1.statusText = "Generating page %p";
    RvSystem1.printStatusText = "Printing page %p";
    RvSystem1.statusTitle = "Report Status";
    RvSystem1.previewTitle = "Report Preview";
    RvSystem1.OnBeforePrint = [this] { RvSystem1BeforePrint(); };
    HeaderDataSet1.setName("HeaderDataSet1");
    HeaderDataSet1.CreateDataSet({{"Logo", FieldType::Picture, 0, false}, {"HeaderText", FieldType::Text, 15, false}});
    ClientDataSet1.setName("ClientDataSet1");
}

void ClassicPrintForm::SetCurrentPlay(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    current_ = {Playtype, Category, Drillname};
}

int ClassicPrintForm::Execute(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    SetCurrentPlay(Playtype, Category, Drillname);
    return ShowModal();
}

bool ClassicPrintForm::PrinterSetup(QWidget* owner)
{
    try {
        if (!RvSystem1.SetupDialog(owner))
            return false;
        RvSystem1.Printer().setPageOrientation(QPageLayout::Portrait);
        return true;
    } catch (...) {
        return false;
    }
}

void ClassicPrintForm::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    FormShow();
}

void ClassicPrintForm::done(int result)
{
    if (running_)
        return; // the window has no close box while it prints; Esc waits for the run
    FormClose();
    Form::done(result);
}

bool ClassicPrintForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == HeaderTextEdit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool typing = !key->text().isEmpty() && key->text().at(0).isPrint();
        if (typing && HeaderTextEdit->text().size() - HeaderTextEdit->selectedText().size() >= HeaderTextLength)
            return true;
    }
    return Form::eventFilter(watched, event);
}

void ClassicPrintForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelpTopic("printplay");
        return;
    }
    Form::keyPressEvent(event);
}

void ClassicPrintForm::setControlsEnabled(bool on)
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{BitBtn1, BitBtn5, BitBtn4, BitBtn2, BitBtn3, CurrentPlayButton, CategoryButton,
                                         PrintButton, PreviewButton, A4Button, LetterButton, RowsButton, ColumnsButton,
                                         FullPageButton, FontSizeBar, QualityBar})
        control->setEnabled(on);
}

void ClassicPrintForm::FormShow()
{
    SetBitmapScratchFolder(State().folders.temp);
    setControlsEnabled(true);
    BitBtn1->setFocus();
    PrintButton->setToolTip(PrinterInstalled() ? QString() : NoPrinterText);
    if (!PrinterInstalled()) {
        PreviewButton->setChecked(true);
        PrintButton->setEnabled(false);
        RvSystem1.allowPreviewPrint = false;
    }
    bool rows = false, fullPage = false, a4 = false;
    int fontSize = 0, quality = 0, mode = 0;
    QString headText;
    ReadPrintSettings(rows, fullPage, a4, fontSize, quality, mode, headText);
    (rows ? RowsButton : ColumnsButton)->setChecked(true);
    if (fullPage)
        FullPageButton->setChecked(true);
    (a4 ? A4Button : LetterButton)->setChecked(true);
    FontSizeBar->setValue(fontSize);
    QualityBar->setValue(quality);
    PrintMode = mode;
    HeaderTextEdit->setText(headText);
    ScopeClick();
    ProgressBar1->setValue(0);
    OutputClick();
}

void ClassicPrintForm::FormClose()
{
    WritePrintSettings(RowsButton->isChecked(), FullPageButton->isChecked(), A4Button->isChecked(),
                       FontSizeBar->value(), QualityBar->value(), PrintMode, HeaderTextEdit->text());
    removeBasket();
}

void ClassicPrintForm::ScopeClick()
{
    CategoryDisplay->setText(" " + current_.Category);
    PrintPlaytype = current_.Playtype;
    PrintCategory = current_.Category;
    if (CategoryButton->isChecked()) {
        PlayNameDisplay->setText(" ");
    } else {
        PlayNameDisplay->setText(" " + current_.Drillname);
        SequenceDisplay->setText(" 1");
    }
    PrintDrillname = current_.Drillname;
}

void ClassicPrintForm::OutputClick()
{
    // The image quality only counts for paper: the preview shows scale 1.
    QualityBar->setEnabled(!PreviewButton->isChecked() && !running_);
}

void ClassicPrintForm::LayoutClick(QRadioButton* clicked)
{
    const bool a4 = A4Button->isChecked();
    const bool rows = RowsButton->isChecked();
    if (clicked == RowsButton) {
        FontSizeBar->setEnabled(true);
        FontSizeBar->setValue(a4 ? 9 : 8);
    } else if (clicked == ColumnsButton) {
        FontSizeBar->setEnabled(true);
        FontSizeBar->setValue(10);
    } else if (clicked == FullPageButton) {
        FontSizeBar->setValue(8);
        FontSizeBar->setEnabled(false);
    } else if (clicked == A4Button) {
        FontSizeBar->setValue(rows ? 9 : 10);
    } else if (clicked == LetterButton) {
        FontSizeBar->setValue(rows ? 8 : 10);
    }
}

void ClassicPrintForm::BitBtn4Click()
{
    if (!PrintModeForm)
        PrintModeForm = thePrintModeDialog ? thePrintModeDialog : new PrintModeDialog(this);
    PrintModeForm->ShowModal();
}

void ClassicPrintForm::BitBtn5Click()
{
    try {
        RvSystem1.SetupDialog(this);
    } catch (...) {
        // The set-up's result and errors do not matter here.
    }
}

ClassicLayout ClassicPrintForm::CurrentLayout() const
{
    if (FullPageButton->isChecked())
        return ClassicLayout::FullPage;
    return RowsButton->isChecked() ? ClassicLayout::Rows : ClassicLayout::Columns;
}

ClassicPaper ClassicPrintForm::CurrentPaper() const
{
    return A4Button->isChecked() ? ClassicPaper::A4 : ClassicPaper::Letter;
}

void ClassicPrintForm::BitBtn1Click()
{
    running_ = true;
    setControlsEnabled(false);
    try {
        fillheaderdataset(HeaderTextEdit->text());
        WritePrintSettings(RowsButton->isChecked(), FullPageButton->isChecked(), A4Button->isChecked(),
                           FontSizeBar->value(), QualityBar->value(), PrintMode, HeaderTextEdit->text());
        new_set();
        switch (CurrentLayout()) {
        case ClassicLayout::Rows: printrows(); break;
        case ClassicLayout::FullPage: printfullpage(); break;
        case ClassicLayout::Columns: printcolumns(); break;
        }
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
    }
    removeScratchPictures();
    running_ = false;
    accept();
}
