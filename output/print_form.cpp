/*
 * Runs a print dialog for plays with these choices: preview, list only, rows/columns/newspaper
 * layout, header, contents page, text and image quality. Each showing loads the choices from the
 * parameters under the keys given at construction, and every close through done writes them back.
 * OK may first lay the report out into a scratch file to gather page numbers, then prints to the
 * preview or the printer. The report system calls back onPrint, which builds PrintLayouts from
 * PlaysInScope, CurrentSettings and the page state page_ shared by both runs.
 */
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

// Keeps only a parameter's flag; its text and number are read and dropped.
bool readFlag(const QString& key)
{
    QString text;
    bool filled = false;
    int number = 0;
    ReadParam(key, text, filled, number);
    return filled;
}

// Stores a flag with empty text and a zero number, the form that readFlag reads back.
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

    printGroup = new QGroupBox("Print:", this);
    auto* printLayout = new QVBoxLayout(printGroup);
    previewCheck = new QCheckBox("Preview", printGroup);
    listOnlyCheck = new QCheckBox("List only", printGroup);
    printLayout->addWidget(previewCheck);
    printLayout->addWidget(listOnlyCheck);
    printLayout->addStretch();
    top->addWidget(printGroup);

    auto* sequenceGroup = new QGroupBox("Sequence settings:", this);
    auto* sequenceLayout = new QGridLayout(sequenceGroup);
    noTextCheck = new QCheckBox("No text", sequenceGroup);
    hidePlayNameCheck = new QCheckBox("Hide playname header", sequenceGroup);
    qualityLabel = new QLabel("Image quality", sequenceGroup);
    lowLabel = new QLabel("Low", sequenceGroup);
    highLabel = new QLabel("High", sequenceGroup);
    qualitySlider = new QSlider(Qt::Horizontal, sequenceGroup);
    // Image quality is a four-step scale from Low to High. It starts at 2 until FormShow loads the
    // saved value.
    qualitySlider->setRange(1, 4);
    qualitySlider->setPageStep(1);
    qualitySlider->setValue(2);
    qualitySlider->setTickPosition(QSlider::TicksBelow);
    sequenceLayout->addWidget(noTextCheck, 0, 0, 1, 3);
    sequenceLayout->addWidget(hidePlayNameCheck, 1, 0, 1, 3);
    sequenceLayout->addWidget(qualityLabel, 2, 0, 1, 3);
    sequenceLayout->addWidget(lowLabel, 3, 0);
    sequenceLayout->addWidget(qualitySlider, 3, 1);
    sequenceLayout->addWidget(highLabel, 3, 2);
    top->addWidget(sequenceGroup);

    auto* pageGroup = new QGroupBox("Page settings:", this);
    auto* pageLayout = new QGridLayout(pageGroup);
    headerCheck = new QCheckBox("Show header", pageGroup);
    headerCheck->setChecked(true);
    contentsCheck = new QCheckBox("Show contents page", pageGroup);
    contentsCheck->setChecked(true);
    headerEdit = new QLineEdit(pageGroup);
    headerEdit->setMaxLength(LongestHeaderText);
    categoryNewPageCheck = new QCheckBox("Start new category on a new page", pageGroup);
    categoryNewPageCheck->setChecked(true);
    playNewPageCheck = new QCheckBox("Start each play on a new page", pageGroup);
    newspaperCheck = new QCheckBox("Newspaper layout", pageGroup);
    rowsButton = new QRadioButton("Rows", pageGroup);
    columnsButton = new QRadioButton("Columns", pageGroup);
    rowsButton->setChecked(true);
    columnsEdit = new QLineEdit("2", pageGroup);
    columnsEdit->setAlignment(Qt::AlignRight);
    columnsEdit->setMaximumWidth(40);
    // The spin box holds the real count (1 to 7 here, capped later by the paper width) and the
    // edit shows it. The lambda below and onColumnsEditLeft keep the two in step.
    columnsSpin = new QSpinBox(pageGroup);
    columnsSpin->setRange(1, 7);
    columnsSpin->setValue(DefaultColumns);
    columnsSpin->setMaximumWidth(18); // only its arrows show; the number is in columnsEdit
    pageLayout->addWidget(headerCheck, 0, 0, 1, 4);
    pageLayout->addWidget(contentsCheck, 1, 0, 1, 4);
    pageLayout->addWidget(headerEdit, 2, 0, 1, 4);
    pageLayout->addWidget(categoryNewPageCheck, 3, 0, 1, 4);
    pageLayout->addWidget(playNewPageCheck, 4, 0, 1, 4);
    pageLayout->addWidget(newspaperCheck, 5, 0, 1, 4);
    pageLayout->addWidget(rowsButton, 6, 0);
    pageLayout->addWidget(columnsButton, 6, 1);
    pageLayout->addWidget(columnsEdit, 6, 2);
    pageLayout->addWidget(columnsSpin, 6, 3);
    main->addWidget(pageGroup);

    const QList<QPushButton*> buttons = AddButtonRow(this, main, {"OK", "Setup", "Cancel", "&Help"});
    okButton = buttons[0];
    setupButton = buttons[1];
    cancelButton = buttons[2];
    helpButton = buttons[3];

    connect(okButton, &QPushButton::clicked, this, &PrintForm::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &PrintForm::onCancelClicked);
    setCancelButton(cancelButton);
    connect(helpButton, &QPushButton::clicked, this, &PrintForm::onHelpClicked);
    connect(setupButton, &QPushButton::clicked, this, &PrintForm::onSetupClicked);
    connect(listOnlyCheck, &QCheckBox::clicked, this, &PrintForm::ListOnlyBoxClick);
    connect(contentsCheck, &QCheckBox::clicked, this, &PrintForm::onContentsClicked);
    connect(newspaperCheck, &QCheckBox::clicked, this, &PrintForm::NewsPaperCheckBoxClick);
    // textChanged also fires for setText calls made in code. So any change to the shown count,
    // including one from the spin box arrows, selects Columns; code that must keep Rows sets the
    // radio buttons afterwards.
    connect(columnsEdit, &QLineEdit::textChanged, this, &PrintForm::onColumnsChanged);
    connect(columnsEdit, &QLineEdit::editingFinished, this, &PrintForm::onColumnsEditLeft);
    connect(columnsSpin, &QSpinBox::valueChanged, this, [this](int value) {
        if (columnsEdit->text() != QString::number(value))
            columnsEdit->setText(QString::number(value));
    });
    columnsEdit->installEventFilter(this);

    reportSystem.previewTitle = "Report preview";
    // The report system calls back into the form: before printing, to check for a printer, and on
    // each run, to draw the report.
    reportSystem.OnBeforePrint = [this] { onBeforePrint(); };
    reportSystem.OnPrint = [this](ReportCanvas& report) { onPrint(report); };
}

QList<QWidget*> PrintForm::AllControls() const
{
    QList<QWidget*> controls{previewCheck, listOnlyCheck, headerCheck, contentsCheck, headerEdit,
                             categoryNewPageCheck, playNewPageCheck, newspaperCheck, rowsButton, columnsButton,
                             columnsEdit, columnsSpin, noTextCheck, hidePlayNameCheck, qualityLabel, lowLabel, highLabel,
                             qualitySlider, okButton, setupButton, cancelButton, helpButton};
    // The ExtraControls widgets are appended, so enabling and disabling through this list reaches
    // them as well.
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
    // F1 opens help in FormKeyDown and is not passed on; every other key goes on to the base
    // class.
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
    if (watched == columnsEdit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Keys with no text, such as arrows, pass through. A key whose first character fails
        // NumericKeyAllowed beeps and is consumed, so the edit never receives it.
        if (!text.isEmpty() && !NumericKeyAllowed(text.at(0))) {
            QApplication::beep();
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

// With a printer, this clears the preview tooltip and returns true. Without one, Preview is forced
// on and locked, printing from the preview window is turned off and Setup is disabled, so output
// can only go to the screen.
bool PrintForm::TestPrinter()
{
    if (PrinterInstalled()) {
        previewCheck->setToolTip(QString());
        return true;
    }
    previewCheck->setToolTip(NoPrinterText);
    previewCheck->setChecked(true);
    previewCheck->setEnabled(false);
    reportSystem.allowPreviewPrint = false;
    setupButton->setEnabled(false);
    return false;
}

// Called after the paper may have changed. The spin box clamps its value into the new range and
// the edit shows the result; for example, a count of 5 with a new maximum of 3 becomes 3.
void PrintForm::SetColumnMaximum(int maximum)
{
    // A paper too narrow for two inches a column still prints one column.
    columnsSpin->setMaximum(qMax(1, maximum));
    columnsEdit->setText(QString::number(columnsSpin->value()));
}

void PrintForm::FormShow()
{
    EnablePrintButtons();
    previewCheck->setChecked(readFlag(keys_.Preview));
    // Setup and preview printing are switched back on before TestPrinter, so a printer installed
    // since the last showing is picked up. TestPrinter turns them off again when none is found.
    setupButton->setEnabled(true);
    reportSystem.allowPreviewPrint = true;
    TestPrinter();
    listOnlyCheck->setChecked(readFlag(keys_.ListOnly));
    headerCheck->setChecked(readFlag(keys_.ShowHeader));
    contentsCheck->setChecked(readFlag(keys_.Contents));
    categoryNewPageCheck->setChecked(readFlag(keys_.CategoryNewPage));
    playNewPageCheck->setChecked(readFlag(keys_.PlayNewPage));
    newspaperCheck->setChecked(readFlag(keys_.Newspaper));

    QString text;
    bool columns = false;
    int count = 0;
    ReadParam(keys_.Columns, text, columns, count);
    // The saved count is limited to what the paper allows, and the spin box raises values below 1
    // to 1. Example: a saved 6 with a maximum of 4 shows 4.
    columnsSpin->setMaximum(qMax(1, MaxPrintColumns(reportSystem)));
    columnsSpin->setValue(qMin(count, columnsSpin->maximum()));
    // Setting the edit's text selects Columns through onColumnsChanged, so the saved Rows or
    // Columns choice is applied right after it.
    columnsEdit->setText(QString::number(columnsSpin->value()));
    (columns ? columnsButton : rowsButton)->setChecked(true);

    noTextCheck->setChecked(readFlag(keys_.NoText));
    hidePlayNameCheck->setChecked(readFlag(keys_.HidePlayName));
    bool filled = false;
    int quality = 0;
    // The slider clamps the stored quality into 1 to 4, so a stored 0 shows as 1.
    ReadParam(keys_.ImageQuality, text, filled, quality);
    qualitySlider->setValue(quality);
    ReadHeaderText();

    // The enabling rules run only once every check box holds its loaded value, because they depend
    // on List only and Show contents page.
    ListOnlyBoxClick();
    if (okButton->isEnabled())
        okButton->setFocus();
}

void PrintForm::FormClose()
{
    writeFlag(keys_.Preview, previewCheck->isChecked());
    writeFlag(keys_.ListOnly, listOnlyCheck->isChecked());
    writeFlag(keys_.ShowHeader, headerCheck->isChecked());
    writeFlag(keys_.Contents, contentsCheck->isChecked());
    writeFlag(keys_.CategoryNewPage, categoryNewPageCheck->isChecked());
    writeFlag(keys_.PlayNewPage, playNewPageCheck->isChecked());
    writeFlag(keys_.Newspaper, newspaperCheck->isChecked());
    // The column parameter keeps both choices: its flag records Columns versus Rows, and its
    // number records the count.
    WriteParam(keys_.Columns, QString(), columnsButton->isChecked(), columnsSpin->value());
    writeFlag(keys_.NoText, noTextCheck->isChecked());
    writeFlag(keys_.HidePlayName, hidePlayNameCheck->isChecked());
    WriteParam(keys_.ImageQuality, QString(), false, qualitySlider->value());
    WriteHeaderText();
}

// List only prints only the contents list, so every picture, text and layout control is disabled
// with it. Start each play on a new page also needs more than one play. The header text can be
// edited when a list or a contents page uses it as the heading.
void PrintForm::ApplyEnablingRules()
{
    const bool listOnly = listOnlyCheck->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(qualityLabel), static_cast<QWidget*>(lowLabel),
                             static_cast<QWidget*>(highLabel), static_cast<QWidget*>(qualitySlider),
                             static_cast<QWidget*>(noTextCheck), static_cast<QWidget*>(hidePlayNameCheck),
                             static_cast<QWidget*>(rowsButton), static_cast<QWidget*>(columnsButton),
                             static_cast<QWidget*>(columnsEdit), static_cast<QWidget*>(columnsSpin),
                             static_cast<QWidget*>(categoryNewPageCheck), static_cast<QWidget*>(newspaperCheck),
                             static_cast<QWidget*>(contentsCheck)})
        control->setEnabled(!listOnly);
    playNewPageCheck->setEnabled(!listOnly && SeveralPlays());
    headerEdit->setEnabled(listOnly || contentsCheck->isChecked());
}

void PrintForm::ListOnlyBoxClick()
{
    ApplyEnablingRules();
}

void PrintForm::onContentsClicked()
{
    headerEdit->setEnabled(listOnlyCheck->isChecked() || contentsCheck->isChecked());
}

void PrintForm::NewsPaperCheckBoxClick()
{
    // Newspaper is a kind of column layout (see CurrentSettings), so ticking it selects Columns;
    // unticking it leaves the choice alone.
    if (newspaperCheck->isChecked())
        columnsButton->setChecked(true);
}

void PrintForm::onColumnsChanged()
{
    columnsButton->setChecked(true);
}

// Settles the typed count when editing ends. Text that is not a whole number gives 2, a negative
// number gives 1, and a number above the maximum gives the maximum; the spin box raises 0 to its
// minimum of 1. Example: "12" with a maximum of 4 becomes 4, and an empty edit becomes 2.
void PrintForm::onColumnsEditLeft()
{
    bool whole = false;
    int value = columnsEdit->text().toInt(&whole);
    if (!whole)
        value = DefaultColumns;
    else if (value < 0)
        value = 1;
    else if (value > columnsSpin->maximum())
        value = columnsSpin->maximum();
    columnsSpin->setValue(value);
    columnsEdit->setText(QString::number(columnsSpin->value()));
}

void PrintForm::EnablePrintButtons()
{
    // Everything is enabled first; then the printer test and the enabling rules switch off what
    // does not apply, so this order matters.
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

void PrintForm::onCancelClicked()
{
    reject();
}

void PrintForm::onHelpClicked()
{
    ShowHelpTopic(helpTopic_);
}

void PrintForm::onSetupClicked()
{
    // The setup dialog may change the paper, and the new text from SetColumnMaximum selects
    // Columns. A Rows choice made before the dialog is put back afterwards.
    const bool rows = rowsButton->isChecked();
    if (reportSystem.SetupDialog(this))
        SetColumnMaximum(MaxPrintColumns(reportSystem));
    if (rows)
        rowsButton->setChecked(true);
}

QString PrintForm::ReportTitleText() const
{
    return headerEdit->text();
}

PrintSettings PrintForm::CurrentSettings() const
{
    PrintSettings settings;
    // Rows wins over the newspaper box, which matters only when Columns is chosen. The column
    // count is passed in every case.
    if (rowsButton->isChecked())
        settings.Layout = PrintLayout::Rows;
    else
        settings.Layout = newspaperCheck->isChecked() ? PrintLayout::Newspaper : PrintLayout::Columns;
    settings.Columns = columnsSpin->value();
    settings.ShowHeader = headerCheck->isChecked();
    settings.ShowContents = contentsCheck->isChecked();
    settings.NewPageCategory = categoryNewPageCheck->isChecked();
    settings.NewPagePlay = playNewPageCheck->isChecked();
    settings.NoText = noTextCheck->isChecked();
    settings.HidePlayName = hidePlayNameCheck->isChecked();
    settings.Preview = previewCheck->isChecked();
    settings.ListOnly = listOnlyCheck->isChecked();
    settings.ImageQuality = qualitySlider->value();
    settings.HeaderText = headerEdit->text();
    settings.FirstTitle = FirstHeaderTitle();
    settings.ContentsEntryGap = ContentsEntryGap();
    return settings;
}

void PrintForm::PrintList()
{
    reportSystem.Execute(this);
}

void PrintForm::onBeforePrint()
{
    if (!PrinterInstalled())
        reportSystem.allowPreviewPrint = false;
}

void PrintForm::onPrint(ReportCanvas& report)
{
    // The layouts are rebuilt on every run from the current plays and settings. page_ is the same
    // object for both runs of onOkClicked, which clears its page numbers only before the first
    // run.
    PrintLayouts layouts(PlaysInScope(), CurrentSettings(), page_);
    if (listOnlyCheck->isChecked()) {
        // In list-only mode only the contents list is printed, headed by the header text.
        if (layouts.PrintContents(report, page_.ReportTitle, headerEdit->text()))
            PrintPageFooter(report, page_); // the list's last page gets its number too
        return;
    }
    layouts.PrintReport(report);
}

void PrintForm::onOkClicked()
{
    // The controls stay locked for the whole run and are unlocked again on every path out.
    DisablePrintButtons();
    const ReportDestination output = previewCheck->isChecked() ? ReportDestination::Preview : ReportDestination::Printer;
    try {
        page_.ReportTitle = ReportTitleText().trimmed();
        // Page numbers from an earlier print are dropped, so the first pass records fresh ones.
        page_.PageNumbers.clear();
        page_.LogoFile = logoFile_;
        reportSystem.pdfOptions.title = headerEdit->text();
        if (!listOnlyCheck->isChecked() && contentsCheck->isChecked()) {
            // The first pass lays the report out into a scratch file to learn where each play
            // starts; nothing reaches the screen or the printer.
            const QString scratch = State().folders.temp + ScratchFileName;
            // An old scratch file is deleted and an empty one created. If that fails, the print
            // stops with an error before any layout runs.
            if (QFile::exists(scratch) && !QFile::remove(scratch))
                throw IoError(scratch, "could not be deleted");
            QFile created(scratch);
            if (!created.open(QIODevice::WriteOnly))
                throw IoError(scratch, "could not be created");
            created.close();
            reportSystem.destination = ReportDestination::File;
            reportSystem.outputFileName = scratch;
            reportSystem.statusText = "Calculating page numbers %p";
            const bool finished = reportSystem.Execute(this);
            // The scratch file and the file output settings are cleaned up whether or not the
            // first run finished.
            QFile::remove(scratch);
            reportSystem.outputFileName.clear();
            reportSystem.statusText = "Generating page %p";
            // A cancelled first run re-enables the controls and leaves the dialog open without
            // printing.
            if (!finished) {
                EnablePrintButtons();
                return;
            }
        }
        reportSystem.destination = output;
        PrintList();
    } catch (const ProgramError& error) {
        // An error in either run removes the scratch file and resets the output settings the first
        // pass changed, then shows the message.
        QFile::remove(State().folders.temp + ScratchFileName);
        reportSystem.outputFileName.clear();
        reportSystem.statusText = "Generating page %p";
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
    } catch (const std::exception& error) {
        MessageDlg(QString("Printing failed: %1").arg(error.what()), MsgDlgType::Error, mbOK);
    }
    EnablePrintButtons();
    // Unless Preview is ticked, the dialog closes, also after a reported error; after a preview it
    // stays open for another run.
    if (!previewCheck->isChecked())
        accept();
}
