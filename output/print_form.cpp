#include "output/print_form.h"

#include "data/folders.h"
#include "data/name_helpers.h"
#include "data/program_state.h"
#include "data/settings_store.h"
#include "output/common_print.h"
#include "output/help_topics.h"
#include "platform/errors.h"
#include "platform/message_dlg.h"
#include "platform/dialog_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const QString ScratchFileName = "TempPrint.prn";
constexpr int DefaultColumns = 2;
constexpr int LongestHeaderText = 128;

bool readFlag(const QString& key)
{
    QString text;
    bool filled = false;
    int number = 0;
    ReadParam(key, text, filled, number);
    return filled;
}

void writeFlag(const QString& key, bool on)
{
    WriteParam(key, QString(), on, 0);
}

} // namespace

PrintForm::PrintForm(QWidget* parent, const QString& caption, const PrintSettingKeys& keys,
                       const QString& helpTopic)
    : Form(parent), keys_(keys), helpTopic_(helpTopic)
{
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* main = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    main->addLayout(top);

    PrintGroup = new QGroupBox("Print:", this);
    auto* printLayout = new QVBoxLayout(PrintGroup);
    PreviewBox = new QCheckBox("Preview", PrintGroup);
    ListOnlyBox = new QCheckBox("List only", PrintGroup);
    printLayout->addWidget(PreviewBox);
    printLayout->addWidget(ListOnlyBox);
    printLayout->addStretch();
    top->addWidget(PrintGroup);

    auto* sequenceGroup = new QGroupBox("Sequence settings:", this);
    auto* sequenceLayout = new QGridLayout(sequenceGroup);
    NoTextBox = new QCheckBox("No text", sequenceGroup);
    HidePlayNameTextCheckBox = new QCheckBox("Hide playname header", sequenceGroup);
    QualityLabel = new QLabel("Image quality", sequenceGroup);
    LowLabel = new QLabel("Low", sequenceGroup);
    HighLabel = new QLabel("High", sequenceGroup);
    TrackBar1 = new QSlider(Qt::Horizontal, sequenceGroup);
    TrackBar1->setRange(1, 4);
    TrackBar1->setPageStep(1);
    TrackBar1->setValue(2);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    sequenceLayout->addWidget(NoTextBox, 0, 0, 1, 3);
    sequenceLayout->addWidget(HidePlayNameTextCheckBox, 1, 0, 1, 3);
    sequenceLayout->addWidget(QualityLabel, 2, 0, 1, 3);
    sequenceLayout->addWidget(LowLabel, 3, 0);
    sequenceLayout->addWidget(TrackBar1, 3, 1);
    sequenceLayout->addWidget(HighLabel, 3, 2);
    top->addWidget(sequenceGroup);

    auto* pageGroup = new QGroupBox("Page settings:", this);
    auto* pageLayout = new QGridLayout(pageGroup);
    HeaderCheckBox1 = new QCheckBox("Show header", pageGroup);
    HeaderCheckBox1->setChecked(true);
    ContentsCheckBox1 = new QCheckBox("Show contents page", pageGroup);
    ContentsCheckBox1->setChecked(true);
    HeaderEdit = new QLineEdit(pageGroup);
    HeaderEdit->setMaxLength(LongestHeaderText);
    NewPageCatCheckBox1 = new QCheckBox("Start new category on a new page", pageGroup);
    NewPageCatCheckBox1->setChecked(true);
    NewPageCheckBox1 = new QCheckBox("Start each play on a new page", pageGroup);
    NewsPaperCheckBox = new QCheckBox("Newspaper layout", pageGroup);
    RadioButton1 = new QRadioButton("Rows", pageGroup);
    RadioButton2 = new QRadioButton("Columns", pageGroup);
    RadioButton1->setChecked(true);
    Edit1 = new QLineEdit("2", pageGroup);
    Edit1->setAlignment(Qt::AlignRight);
    Edit1->setMaximumWidth(40);
    UpDown1 = new QSpinBox(pageGroup);
    UpDown1->setRange(1, 7);
    UpDown1->setValue(DefaultColumns);
    UpDown1->setMaximumWidth(18); // only its arrows show; the number is in Edit1
    pageLayout->addWidget(HeaderCheckBox1, 0, 0, 1, 4);
    pageLayout->addWidget(ContentsCheckBox1, 1, 0, 1, 4);
    pageLayout->addWidget(HeaderEdit, 2, 0, 1, 4);
    pageLayout->addWidget(NewPageCatCheckBox1, 3, 0, 1, 4);
    pageLayout->addWidget(NewPageCheckBox1, 4, 0, 1, 4);
    pageLayout->addWidget(NewsPaperCheckBox, 5, 0, 1, 4);
    pageLayout->addWidget(RadioButton1, 6, 0);
    pageLayout->addWidget(RadioButton2, 6, 1);
    pageLayout->addWidget(Edit1, 6, 2);
    pageLayout->addWidget(UpDown1, 6, 3);
    main->addWidget(pageGroup);

    const QList<QPushButton*> buttons = AddButtonRow(this, main, {"OK", "Setup", "Cancel", "&Help"});
    BitBtn1 = buttons[0];
    BitBtn5 = buttons[1];
    BitBtn2 = buttons[2];
    BitBtn3 = buttons[3];

    connect(BitBtn1, &QPushButton::clicked, this, &PrintForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &PrintForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &PrintForm::BitBtn3Click);
    connect(BitBtn5, &QPushButton::clicked, this, &PrintForm::BitBtn5Click);
    connect(ListOnlyBox, &QCheckBox::clicked, this, &PrintForm::ListOnlyBoxClick);
    connect(ContentsCheckBox1, &QCheckBox::clicked, this, &PrintForm::ContentsCheckBox1Click);
    connect(NewsPaperCheckBox, &QCheckBox::clicked, this, &PrintForm::NewsPaperCheckBoxClick);
    connect(Edit1, &QLineEdit::textChanged, this, &PrintForm::Edit1Change);
    connect(Edit1, &QLineEdit::editingFinished, this, &PrintForm::Edit1Exit);
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int value) {
        if (Edit1->text() != QString::number(value))
            Edit1->setText(QString::number(value));
    });
    Edit1->installEventFilter(this);

    RvSystem1.previewTitle = "Report preview";
    RvSystem1.OnBeforePrint = [this] { RvSystem1BeforePrint(); };
    RvSystem1.OnPrint = [this](ReportCanvas& report) { RvSystem1Print(report); };
}

QList<QWidget*> PrintForm::AllControls() const
{
    QList<QWidget*> controls{PreviewBox, ListOnlyBox, HeaderCheckBox1, ContentsCheckBox1, HeaderEdit,
                             NewPageCatCheckBox1, NewPageCheckBox1, NewsPaperCheckBox, RadioButton1, RadioButton2,
                             Edit1, UpDown1, NoTextBox, HidePlayNameTextCheckBox, QualityLabel, LowLabel, HighLabel,
                             TrackBar1, BitBtn1, BitBtn5, BitBtn2, BitBtn3};
    return controls + ExtraControls();
}

void PrintForm::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    FormShow();
}

void PrintForm::done(int result)
{
    FormClose();
    Form::done(result);
}

void PrintForm::keyPressEvent(QKeyEvent* event)
{
    FormKeyDown(event->key());
    if (event->key() != Qt::Key_F1)
        Form::keyPressEvent(event);
}

void PrintForm::FormKeyDown(int key)
{
    if (key == Qt::Key_F1)
        ShowHelpTopic(helpTopic_);
}

bool PrintForm::eventFilter(QObject* watched, QEvent* event)
{
    // The column count takes digits (and the editing keys) only.
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (!text.isEmpty() && !NumericKeyAllowed(text.at(0))) {
            QApplication::beep();
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

bool PrintForm::TestPrinter()
{
    if (PrinterInstalled()) {
        PreviewBox->setToolTip(QString());
        return true;
    }
    PreviewBox->setToolTip(NoPrinterText);
    PreviewBox->setChecked(true);
    PreviewBox->setEnabled(false);
    RvSystem1.allowPreviewPrint = false;
    BitBtn5->setEnabled(false);
    return false;
}

void PrintForm::SetColumnMaximum(int maximum)
{
    // A paper too narrow for two inches a column still prints one column.
    UpDown1->setMaximum(qMax(1, maximum));
    Edit1->setText(QString::number(UpDown1->value()));
}

void PrintForm::FormShow()
{
    EnablePrintButtons();
    PreviewBox->setChecked(readFlag(keys_.Preview));
    BitBtn5->setEnabled(true);
    RvSystem1.allowPreviewPrint = true;
    TestPrinter();
    ListOnlyBox->setChecked(readFlag(keys_.ListOnly));
    HeaderCheckBox1->setChecked(readFlag(keys_.ShowHeader));
    ContentsCheckBox1->setChecked(readFlag(keys_.Contents));
    NewPageCatCheckBox1->setChecked(readFlag(keys_.CategoryNewPage));
    NewPageCheckBox1->setChecked(readFlag(keys_.PlayNewPage));
    NewsPaperCheckBox->setChecked(readFlag(keys_.Newspaper));

    QString text;
    bool columns = false;
    int count = 0;
    ReadParam(keys_.Columns, text, columns, count);
    UpDown1->setMaximum(qMax(1, MaxPrintColumns(RvSystem1)));
    UpDown1->setValue(qMin(count, UpDown1->maximum()));
    Edit1->setText(QString::number(UpDown1->value()));
    (columns ? RadioButton2 : RadioButton1)->setChecked(true);

    NoTextBox->setChecked(readFlag(keys_.NoText));
    HidePlayNameTextCheckBox->setChecked(readFlag(keys_.HidePlayName));
    bool filled = false;
    int quality = 0;
    ReadParam(keys_.ImageQuality, text, filled, quality);
    TrackBar1->setValue(quality);
    ReadHeaderText();

    ListOnlyBoxClick();
    if (BitBtn1->isEnabled())
        BitBtn1->setFocus();
}

void PrintForm::FormClose()
{
    writeFlag(keys_.Preview, PreviewBox->isChecked());
    writeFlag(keys_.ListOnly, ListOnlyBox->isChecked());
    writeFlag(keys_.ShowHeader, HeaderCheckBox1->isChecked());
    writeFlag(keys_.Contents, ContentsCheckBox1->isChecked());
    writeFlag(keys_.CategoryNewPage, NewPageCatCheckBox1->isChecked());
    writeFlag(keys_.PlayNewPage, NewPageCheckBox1->isChecked());
    writeFlag(keys_.Newspaper, NewsPaperCheckBox->isChecked());
    WriteParam(keys_.Columns, QString(), RadioButton2->isChecked(), UpDown1->value());
    writeFlag(keys_.NoText, NoTextBox->isChecked());
    writeFlag(keys_.HidePlayName, HidePlayNameTextCheckBox->isChecked());
    WriteParam(keys_.ImageQuality, QString(), false, TrackBar1->value());
    WriteHeaderText();
}

void PrintForm::ApplyEnablingRules()
{
    const bool listOnly = ListOnlyBox->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(QualityLabel), static_cast<QWidget*>(LowLabel),
                             static_cast<QWidget*>(HighLabel), static_cast<QWidget*>(TrackBar1),
                             static_cast<QWidget*>(NoTextBox), static_cast<QWidget*>(HidePlayNameTextCheckBox),
                             static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2),
                             static_cast<QWidget*>(Edit1), static_cast<QWidget*>(UpDown1),
                             static_cast<QWidget*>(NewPageCatCheckBox1), static_cast<QWidget*>(NewsPaperCheckBox),
                             static_cast<QWidget*>(ContentsCheckBox1)})
        control->setEnabled(!listOnly);
    NewPageCheckBox1->setEnabled(!listOnly && SeveralPlays());
    HeaderEdit->setEnabled(listOnly || ContentsCheckBox1->isChecked());
}

void PrintForm::ListOnlyBoxClick()
{
    ApplyEnablingRules();
}

void PrintForm::ContentsCheckBox1Click()
{
    HeaderEdit->setEnabled(ListOnlyBox->isChecked() || ContentsCheckBox1->isChecked());
}

void PrintForm::NewsPaperCheckBoxClick()
{
    if (NewsPaperCheckBox->isChecked())
        RadioButton2->setChecked(true);
}

void PrintForm::Edit1Change()
{
    RadioButton2->setChecked(true);
}

void PrintForm::Edit1Exit()
{
    bool whole = false;
    int value = Edit1->text().toInt(&whole);
    if (!whole)
        value = DefaultColumns;
    else if (value < 0)
        value = 1;
    else if (value > UpDown1->maximum())
        value = UpDown1->maximum();
    UpDown1->setValue(value);
    Edit1->setText(QString::number(UpDown1->value()));
}

void PrintForm::EnablePrintButtons()
{
    for (QWidget* control : AllControls())
        control->setEnabled(true);
    TestPrinter();
    ApplyEnablingRules();
}

void PrintForm::DisablePrintButtons()
{
    for (QWidget* control : AllControls())
        control->setEnabled(false);
}

void PrintForm::BitBtn2Click()
{
    reject();
}

void PrintForm::BitBtn3Click()
{
    ShowHelpTopic(helpTopic_);
}

void PrintForm::BitBtn5Click()
{
    const bool rows = RadioButton1->isChecked();
    if (RvSystem1.SetupDialog(this))
        SetColumnMaximum(MaxPrintColumns(RvSystem1));
    if (rows)
        RadioButton1->setChecked(true);
}

QString PrintForm::ReportTitleText() const
{
    return HeaderEdit->text();
}

PrintSettings PrintForm::CurrentSettings() const
{
    PrintSettings settings;
    if (RadioButton1->isChecked())
        settings.Layout = PrintLayout::Rows;
    else
        settings.Layout = NewsPaperCheckBox->isChecked() ? PrintLayout::Newspaper : PrintLayout::Columns;
    settings.Columns = UpDown1->value();
    settings.ShowHeader = HeaderCheckBox1->isChecked();
    settings.ShowContents = ContentsCheckBox1->isChecked();
    settings.NewPageCategory = NewPageCatCheckBox1->isChecked();
    settings.NewPagePlay = NewPageCheckBox1->isChecked();
    settings.NoText = NoTextBox->isChecked();
    settings.HidePlayName = HidePlayNameTextCheckBox->isChecked();
    settings.Preview = PreviewBox->isChecked();
    settings.ListOnly = ListOnlyBox->isChecked();
    settings.ImageQuality = TrackBar1->value();
    settings.HeaderText = HeaderEdit->text();
    settings.FirstTitle = FirstHeaderTitle();
    settings.ContentsEntryGap = ContentsEntryGap();
    return settings;
}

void PrintForm::PrintList()
{
    RvSystem1.Execute(this);
}

void PrintForm::RvSystem1BeforePrint()
{
    if (!PrinterInstalled())
        RvSystem1.allowPreviewPrint = false;
}

void PrintForm::RvSystem1Print(ReportCanvas& report)
{
    PrintLayouts layouts(PlaysInScope(), CurrentSettings());
    if (ListOnlyBox->isChecked()) {
        if (layouts.PrintContents(report, PageInfo.ReportTitle, HeaderEdit->text()))
            PrintPageFooter(report); // the list's last page gets its number too
        return;
    }
    layouts.PrintReport(report);
}

void PrintForm::BitBtn1Click()
{
    DisablePrintButtons();
    const ReportDestination output = PreviewBox->isChecked() ? ReportDestination::Preview : ReportDestination::Printer;
    try {
        PageInfo.ReportTitle = ReportTitleText().trimmed();
        PageInfo.PageNumbers.clear();
        RvSystem1.pdfOptions.title = HeaderEdit->text();
        if (!ListOnlyBox->isChecked() && ContentsCheckBox1->isChecked()) {
            // The first pass lays the report out into a scratch file to learn where each play
            // starts; nothing reaches the screen or the printer.
            const QString scratch = State().folders.temp + ScratchFileName;
            if (QFile::exists(scratch) && !QFile::remove(scratch))
                throw IoError(scratch, "could not be deleted");
            QFile created(scratch);
            if (!created.open(QIODevice::WriteOnly))
                throw IoError(scratch, "could not be created");
            created.close();
            RvSystem1.destination = ReportDestination::File;
            RvSystem1.outputFileName = scratch;
            RvSystem1.statusText = "Calculating page numbers %p";
            const bool finished = RvSystem1.Execute(this);
            QFile::remove(scratch);
            RvSystem1.outputFileName.clear();
            RvSystem1.statusText = "Generating page %p";
            if (!finished) {
                EnablePrintButtons();
                return;
            }
        }
        RvSystem1.destination = output;
        PrintList();
    } catch (const ProgramError& error) {
        QFile::remove(State().folders.temp + ScratchFileName);
        RvSystem1.outputFileName.clear();
        RvSystem1.statusText = "Generating page %p";
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
    } catch (const std::exception& error) {
        MessageDlg(QString("Printing failed: %1").arg(error.what()), MsgDlgType::Error, mbOK);
    }
    EnablePrintButtons();
    if (!PreviewBox->isChecked())
        accept();
}
