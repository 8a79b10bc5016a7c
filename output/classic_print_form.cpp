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

const QString PrintFailedMessage = "Printing failed.\r\rPlease check your printer and printer settings";
const QString PreviewFailedMessage = "Preview failed.\r\rPlease check your printer and printer settings\r\r"
                                     "If you changed the default logo\rmake sure its size is 261x178 pixels";

namespace {

constexpr int HeaderTextLength = 15;

// The group must come from radioGroup, whose QVBoxLayout is the layout() that the button is added
// to here.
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
    setObjectName("ClassicPrintForm");
    setWindowTitle("Prepare print");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* main = new QVBoxLayout(this);
    auto* groups = new QHBoxLayout;
    main->addLayout(groups);

    QGroupBox* scope = radioGroup(this, "Print");
    auto* scopeButtons = new QButtonGroup(this);
    currentPlayButton = addRadio(scope, scopeButtons, "Current play");
    categoryButton = addRadio(scope, scopeButtons, "Category");
    allPlaysButton = addRadio(scope, scopeButtons, "All plays");
    // Only "Current play" and "Category" can be chosen, because the all-plays button is never
    // shown.
    allPlaysButton->hide();
    currentPlayButton->setChecked(true);
    QGroupBox* output = radioGroup(this, "Output");
    auto* outputButtons = new QButtonGroup(this);
    printButton = addRadio(output, outputButtons, "Print");
    previewButton = addRadio(output, outputButtons, "Preview");
    QGroupBox* paper = radioGroup(this, "Paper");
    auto* paperButtons = new QButtonGroup(this);
    a4Button = addRadio(paper, paperButtons, "A4");
    letterButton = addRadio(paper, paperButtons, "Letter");
    a4Button->setChecked(true);
    QGroupBox* layout = radioGroup(this, "Layout");
    auto* layoutButtons = new QButtonGroup(this);
    rowsButton = addRadio(layout, layoutButtons, "Rows");
    columnsButton = addRadio(layout, layoutButtons, "Columns");
    fullPageButton = addRadio(layout, layoutButtons, "Full page");
    rowsButton->setChecked(true);
    for (QGroupBox* group : {scope, output, paper, layout})
        groups->addWidget(group);

    auto* settings = new QGridLayout;
    fontSizeSlider = new QSlider(Qt::Horizontal, this);
    fontSizeSlider->setRange(7, 14);
    fontSizeSlider->setValue(UnchangedFontSize);
    qualitySlider = new QSlider(Qt::Horizontal, this);
    qualitySlider->setRange(1, 4);
    qualitySlider->setValue(2);
    headerTextEdit = new QLineEdit(this);
    // Typing stops at 15 characters, but a longer stored text (the other print window allows
    // more) is shown whole; the header row takes its first 15.
    headerTextEdit->installEventFilter(this);
    settings->addWidget(new QLabel("Font size", this), 0, 0);
    settings->addWidget(new QLabel("Small", this), 0, 1);
    settings->addWidget(fontSizeSlider, 0, 2);
    settings->addWidget(new QLabel("Large", this), 0, 3);
    settings->addWidget(new QLabel("Image quality", this), 1, 0);
    settings->addWidget(new QLabel("Low", this), 1, 1);
    settings->addWidget(qualitySlider, 1, 2);
    settings->addWidget(new QLabel("High", this), 1, 3);
    settings->addWidget(new QLabel("Header text", this), 2, 0);
    settings->addWidget(headerTextEdit, 2, 1, 1, 3);
    categoryDisplay = new QLineEdit(this);
    playNameDisplay = new QLineEdit(this);
    sequenceDisplay = new QLineEdit(this);
    int row = 3;
    // The three read-only displays take grid rows 3 to 5, and row then points to 6 for the
    // progress bar.
    for (auto [caption, display] : {std::pair{"Category", categoryDisplay}, std::pair{"Play name", playNameDisplay},
                                    std::pair{"Sequence", sequenceDisplay}}) {
        display->setReadOnly(true);
        settings->addWidget(new QLabel(caption, this), row, 0);
        settings->addWidget(display, row++, 1, 1, 3);
    }
    progressBar = new QProgressBar(this);
    settings->addWidget(new QLabel("Progress", this), row, 0);
    settings->addWidget(progressBar, row, 1, 1, 3);
    main->addLayout(settings);

    const QList<QPushButton*> buttons = AddButtonRow(this, main, {"OK", "Setup", "Mode", "Cancel", "&Help"});
    // The buttons come back in the order of the captions passed in.
    okButton = buttons[0];
    setupButton = buttons[1];
    modeButton = buttons[2];
    cancelButton = buttons[3];
    helpButton = buttons[4];

    connect(okButton, &QPushButton::clicked, this, &ClassicPrintForm::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    setCancelButton(cancelButton);
    connect(helpButton, &QPushButton::clicked, this, [] { ShowHelpTopic("printplay"); });
    connect(modeButton, &QPushButton::clicked, this, &ClassicPrintForm::onModeClicked);
    connect(setupButton, &QPushButton::clicked, this, &ClassicPrintForm::onSetupClicked);
    // toggled fires for the button being turned off as well as the one turned on. The scope and
    // layout handlers act only on the one turned on, while OutputClick runs for both.
    connect(currentPlayButton, &QRadioButton::toggled, this, [this](bool on) { if (on) ScopeClick(); });
    connect(categoryButton, &QRadioButton::toggled, this, [this](bool on) { if (on) ScopeClick(); });
    connect(printButton, &QRadioButton::toggled, this, [this](bool) { OutputClick(); });
    connect(previewButton, &QRadioButton::toggled, this, [this](bool) { OutputClick(); });
    for (QRadioButton* button : {rowsButton, columnsButton, fullPageButton, a4Button, letterButton})
        connect(button, &QRadioButton::toggled, this, [this, button](bool on) { if (on) LayoutClick(button); });

    reportSystem.statusText = "Generating page %p";
    reportSystem.printStatusText = "Printing page %p";
    reportSystem.statusTitle = "Report Status";
    reportSystem.previewTitle = "Report Preview";
    reportSystem.OnBeforePrint = [this] { onBeforePrint(); };
    headerTable.setName("HeaderDataSet1");
    // HeaderText's field length of 15 matches the 15 characters HeaderTextLength allows when
    // typing.
    headerTable.CreateDataSet({{"Logo", FieldType::Picture, 0, false}, {"HeaderText", FieldType::Text, 15, false}});
    basket.setName("ClientDataSet1");
    modeDialog = new PrintModeDialog(this);
}

void ClassicPrintForm::SetCurrentPlay(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    current_ = {Playtype, Category, Drillname};
}

int ClassicPrintForm::Execute(const QString& Playtype, const QString& Category, const QString& Drillname,
                              const QString& LogoFile)
{
    // The play must be set before ShowModal, because showing the window runs FormShow, whose
    // ScopeClick reads current_.
    SetLogoFile(LogoFile);
    SetCurrentPlay(Playtype, Category, Drillname);
    return ShowModal();
}

bool ClassicPrintForm::PrinterSetup(QWidget* owner)
{
    try {
        // A cancelled set-up or any exception gives false. Only a confirmed set-up forces portrait
        // orientation.
        if (!reportSystem.SetupDialog(owner))
            return false;
        reportSystem.Printer().setPageOrientation(QPageLayout::Portrait);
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
    // Closing saves the window's settings and removes the basket before the dialog ends.
    FormClose();
    Form::done(result);
}

bool ClassicPrintForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == headerTextEdit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool typing = !key->text().isEmpty() && key->text().at(0).isPrint();
        // The limit counts the characters left after the selection is replaced. For example, 15
        // characters with 3 selected leave 12, so a typed key is allowed. Keys with no printable
        // text, such as Backspace or the arrows, always pass.
        if (typing && headerTextEdit->text().size() - headerTextEdit->selectedText().size() >= HeaderTextLength)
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
         std::initializer_list<QWidget*>{okButton, setupButton, modeButton, cancelButton, helpButton, currentPlayButton, categoryButton,
                                         printButton, previewButton, a4Button, letterButton, rowsButton, columnsButton,
                                         fullPageButton, fontSizeSlider, qualitySlider})
        control->setEnabled(on);
}

void ClassicPrintForm::FormShow()
{
    setControlsEnabled(true);
    okButton->setFocus();
    // Without a printer, Preview is forced and Print disabled, and the preview window may not
    // print either.
    printButton->setToolTip(PrinterInstalled() ? QString() : NoPrinterText);
    if (!PrinterInstalled()) {
        previewButton->setChecked(true);
        printButton->setEnabled(false);
        reportSystem.allowPreviewPrint = false;
    }
    bool rows = false, fullPage = false, a4 = false;
    int fontSize = 0, quality = 0, mode = 0;
    QString headText;
    ReadPrintSettings(rows, fullPage, a4, fontSize, quality, mode, headText);
    (rows ? rowsButton : columnsButton)->setChecked(true);
    if (fullPage)
        fullPageButton->setChecked(true);
    (a4 ? a4Button : letterButton)->setChecked(true);
    // The stored size is set after the layout and paper buttons, because checking them runs
    // LayoutClick, which resets the slider to its defaults.
    fontSizeSlider->setValue(fontSize);
    qualitySlider->setValue(quality);
    printMode_ = mode;
    headerTextEdit->setText(headText);
    // ScopeClick fills the displays from current_, and OutputClick sets the quality slider for the
    // chosen output.
    ScopeClick();
    progressBar->setValue(0);
    OutputClick();
}

void ClassicPrintForm::FormClose()
{
    WritePrintSettings(rowsButton->isChecked(), fullPageButton->isChecked(), a4Button->isChecked(),
                       fontSizeSlider->value(), qualitySlider->value(), printMode_, headerTextEdit->text());
    removeBasket();
}

void ClassicPrintForm::ScopeClick()
{
    categoryDisplay->setText(" " + current_.Category);
    if (categoryButton->isChecked()) {
        // In the category scope the play name is blanked and the sequence display is left as it
        // was.
        playNameDisplay->setText(" ");
    } else {
        playNameDisplay->setText(" " + current_.Drillname);
        sequenceDisplay->setText(" 1");
    }
}

void ClassicPrintForm::OutputClick()
{
    // The image quality only counts for paper: the preview shows scale 1.
    qualitySlider->setEnabled(!previewButton->isChecked() && !running_);
}

void ClassicPrintForm::LayoutClick(QRadioButton* clicked)
{
    const bool a4 = a4Button->isChecked();
    const bool rows = rowsButton->isChecked();
    // Defaults: rows gives 9 on A4 and 8 on Letter, columns gives 10, and full page gives 8 with
    // the slider locked. A paper change picks the rows size for that paper when rows is checked,
    // and 10 otherwise.
    if (clicked == rowsButton) {
        fontSizeSlider->setEnabled(true);
        fontSizeSlider->setValue(a4 ? 9 : 8);
    } else if (clicked == columnsButton) {
        fontSizeSlider->setEnabled(true);
        fontSizeSlider->setValue(10);
    } else if (clicked == fullPageButton) {
        fontSizeSlider->setValue(8);
        fontSizeSlider->setEnabled(false);
    } else if (clicked == a4Button) {
        fontSizeSlider->setValue(rows ? 9 : 10);
    } else if (clicked == letterButton) {
        fontSizeSlider->setValue(rows ? 8 : 10);
    }
}

void ClassicPrintForm::onModeClicked()
{
    // The dialog starts from the current mode, and its mode is taken back whatever way it was
    // closed.
    modeDialog->setMode(printMode_);
    modeDialog->ShowModal();
    printMode_ = modeDialog->mode();
}

void ClassicPrintForm::onSetupClicked()
{
    try {
        reportSystem.SetupDialog(this);
    } catch (...) {
        // The set-up's result and errors do not matter here.
    }
}

ClassicLayout ClassicPrintForm::CurrentLayout() const
{
    // Full page wins if checked, otherwise rows or columns.
    if (fullPageButton->isChecked())
        return ClassicLayout::FullPage;
    return rowsButton->isChecked() ? ClassicLayout::Rows : ClassicLayout::Columns;
}

ClassicPaper ClassicPrintForm::CurrentPaper() const
{
    return a4Button->isChecked() ? ClassicPaper::A4 : ClassicPaper::Letter;
}

void ClassicPrintForm::onOkClicked()
{
    // running_ makes done ignore Esc while printing, and the controls are disabled for the run.
    running_ = true;
    setControlsEnabled(false);
    try {
        fillHeaderTable(headerTextEdit->text());
        // The settings are saved before printing, so they are kept even when the run fails.
        WritePrintSettings(rowsButton->isChecked(), fullPageButton->isChecked(), a4Button->isChecked(),
                           fontSizeSlider->value(), qualitySlider->value(), printMode_, headerTextEdit->text());
        newBasket();
        switch (CurrentLayout()) {
        case ClassicLayout::Rows: printRows(); break;
        case ClassicLayout::FullPage: printFullPage(); break;
        case ClassicLayout::Columns: printColumns(); break;
        }
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
    }
    removeScratchPictures();
    // running_ must be cleared before accept(), since done would otherwise return without closing.
    // Closing then runs FormClose, which saves the settings again and removes the basket.
    running_ = false;
    accept();
}
