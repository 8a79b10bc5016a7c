/*
 * Builds the HTML and PDF tabs, loads their check boxes, page width and image quality from the
 * settings store each time the window is shown, and runs an export when OK is pressed. onOkClicked
 * drives the run: it disables the controls, asks for a file through chooseFile, calls the virtual
 * RunTabExport, then writes the tab's settings and opens the result. The exporting_ and
 * cancelRequested_ flags link reject() to WindowProgress, which pumps events during the export and
 * throws ExportCancelled once Cancel or Escape has set the flag. Derived windows supply the plays,
 * titles and help topics.
 */
#include "output/export_form.h"

#include "data/folders.h"
#include "data/program_state.h"
#include "data/settings_store.h"
#include "data/system_queries.h"
#include "output/export_names.h"
#include "output/export_request.h"
#include "output/help_topics.h"
#include "platform/message_dlg.h"
#include "platform/save_dialog.h"
#include "platform/dialog_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Both the spin box's starting value and the fallback when the stored width is zero or less.
constexpr int DefaultPageWidth = 776;
// Top of the slider's range, its starting value and the fallback when no quality is stored.
constexpr int BestImageQuality = 100;

// The window's progress bar, and its Cancel button as a way to stop the export.
class WindowProgress : public ExportProgress {
public:
    // Holds a reference to the form's cancelRequested_, so it must not outlive the form; the form
    // keeps it in progress_.
    WindowProgress(QProgressBar* bar, const bool& cancelRequested) : bar_(bar), cancelRequested_(cancelRequested) {}
    void SetMaximum(int maximum) override { bar_->setMaximum(maximum); }
    void SetPosition(int position) override { bar_->setValue(position); }
    // Pumping events lets a Cancel click or Escape reach reject(), which sets the flag; the throw
    // then unwinds the writer back to onOkClicked's catch.
    void LetThrough() override
    {
        QApplication::processEvents();
        if (cancelRequested_)
            throw ExportCancelled();
    }

private:
    QProgressBar* bar_;
    const bool& cancelRequested_;
};

// With a known documents folder the warning ends in a yes/no offer to save there; without one it
// only tells the user to pick another folder.
QString permissionWarning(const QString& file)
{
    if (!State().folders.documents.isEmpty())
        return file + "\rYou do not have permission to save in this directory.\rSee the administrator to obtain "
                      "permission\r\rOr the file is in use by another process\r\rWould you like to save in the My "
                      "Documents folder instead?";
    return file + "\rYou do not have permission to save in this directory.\rOr the file is in use by another "
                  "process\rPlease change to another folder or see the administrator to obtain permission";
}

} // namespace

bool ExportFileWritable(const QString& file)
{
    const QFileInfo info(file);
    // An unwritable folder fails the check even when the file itself exists.
    if (!QFileInfo(info.absolutePath()).isWritable())
        return false;
    QFile probe(file);
    // A locked or read-only file fails to open here; the probe closes when it goes out of scope.
    if (info.exists())
        return probe.open(QIODevice::Append); // opening for appending leaves the file as it is
    // A new file is made only to prove it can be, then closed and removed so no empty file stays
    // behind.
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

// When categoryNewPageBox is false, categoryNewPageCheck stays null; flagSettings' callers and
// PdfOptions both allow for that.
ExportForm::ExportForm(QWidget* parent, const QString& name, const ExportSettingKeys& keys,
                         bool categoryNewPageBox)
    : Form(parent), keys_(keys)
{
    setObjectName(name);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* main = new QVBoxLayout(this);
    pages = new QTabWidget(this);
    main->addWidget(pages);

    htmlPage = new QWidget(pages);
    auto* html = new QGridLayout(htmlPage);
    onePageCheck = new QCheckBox("One page", htmlPage);
    htmlContentsCheck = new QCheckBox("Show contents", htmlPage);
    htmlHeaderCheck = new QCheckBox("Show header", htmlPage);
    htmlPlainTextCheck = new QCheckBox("Use plain text", htmlPage);
    widthLabel = new QLabel("Page width", htmlPage);
    pageWidthSpin = new QSpinBox(htmlPage);
    pageWidthSpin->setRange(350, 2000);
    pageWidthSpin->setValue(DefaultPageWidth);
    htmlBrowserCheck = new QCheckBox("Open in default browser", htmlPage);
    progressBar = new QProgressBar(htmlPage);
    progressBar->setValue(0);
    // Defaults for a fresh window only; readSettings replaces them at each show.
    for (QCheckBox* box : {onePageCheck, htmlContentsCheck, htmlHeaderCheck})
        box->setChecked(true);
    html->addWidget(onePageCheck, 0, 0, 1, 2);
    html->addWidget(htmlContentsCheck, 1, 0, 1, 2);
    html->addWidget(htmlHeaderCheck, 2, 0, 1, 2);
    html->addWidget(htmlPlainTextCheck, 3, 0, 1, 2);
    html->addWidget(widthLabel, 4, 0);
    html->addWidget(pageWidthSpin, 4, 1);
    html->addWidget(htmlBrowserCheck, 5, 0, 1, 2);
    html->addWidget(new QLabel("Progress:", htmlPage), 6, 0, 1, 2);
    html->addWidget(progressBar, 7, 0, 1, 2);
    pages->addTab(htmlPage, "HTML");

    pdfPage = new QWidget(pages);
    auto* pdf = new QGridLayout(pdfPage);
    pdfContentsCheck = new QCheckBox("Show contents page", pdfPage);
    pdfHeaderCheck = new QCheckBox("Show header", pdfPage);
    playNewPageCheck = new QCheckBox("Start each play on a new page", pdfPage);
    pdfPlainTextCheck = new QCheckBox("Use plain text", pdfPage);
    includeFontsCheck = new QCheckBox("Include fonts", pdfPage);
    imageQualitySlider = new QSlider(Qt::Horizontal, pdfPage);
    imageQualitySlider->setRange(1, BestImageQuality);
    imageQualitySlider->setValue(BestImageQuality);
    imageQualitySlider->setTickInterval(10);
    imageQualitySlider->setTickPosition(QSlider::TicksBelow);
    pdfReaderCheck = new QCheckBox("Open in reader", pdfPage);
    pdfContentsCheck->setChecked(true);
    pdfHeaderCheck->setChecked(true);
    includeFontsCheck->setChecked(true);
    // A running row lets the PDF rows close up when the category box is not made.
    int row = 0;
    pdf->addWidget(pdfContentsCheck, row++, 0, 1, 3);
    pdf->addWidget(pdfHeaderCheck, row++, 0, 1, 3);
    if (categoryNewPageBox) {
        categoryNewPageCheck = new QCheckBox("Start new category on a new page", pdfPage);
        categoryNewPageCheck->setChecked(true);
        pdf->addWidget(categoryNewPageCheck, row++, 0, 1, 3);
    }
    pdf->addWidget(playNewPageCheck, row++, 0, 1, 3);
    pdf->addWidget(pdfPlainTextCheck, row++, 0, 1, 3);
    pdf->addWidget(new QLabel("PDF settings:", pdfPage), row++, 0, 1, 3);
    pdf->addWidget(includeFontsCheck, row++, 0, 1, 3);
    pdf->addWidget(new QLabel("Image quality:", pdfPage), row++, 0, 1, 3);
    pdf->addWidget(new QLabel("Low", pdfPage), row, 0);
    pdf->addWidget(imageQualitySlider, row, 1);
    pdf->addWidget(new QLabel("High", pdfPage), row++, 2);
    pdf->addWidget(pdfReaderCheck, row++, 0, 1, 3);
    pages->addTab(pdfPage, "PDF");

    const QList<QPushButton*> buttons = AddButtonRow(this, main, {"OK", "Cancel", "&Help"});
    okButton = buttons[0];
    cancelButton = buttons[1];
    helpButton = buttons[2];

    connect(okButton, &QPushButton::clicked, this, &ExportForm::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &ExportForm::onCancelClicked);
    setCancelButton(cancelButton);
    connect(helpButton, &QPushButton::clicked, this, &ExportForm::onHelpClicked);
    // Wired to clicked rather than toggled, so setChecked in readSettings does not call it;
    // enableButtons re-applies the rule instead.
    connect(onePageCheck, &QCheckBox::clicked, this, &ExportForm::onOnePageClicked);
}

void ExportForm::showEvent(QShowEvent* event)
{
    // This calls the non-virtual ExportForm::FormShow; ExportCategoryForm overrides showEvent for
    // its own.
    Form::showEvent(event);
    FormShow();
}

void ExportForm::keyPressEvent(QKeyEvent* event)
{
    // F1 shows the help topic of the current tab, like the Help button.
    if (event->key() == Qt::Key_F1) {
        onHelpClicked();
        return;
    }
    Form::keyPressEvent(event);
}

void ExportForm::reject()
{
    // Escape or the window's close while an export runs stops the export; the writer takes
    // its files back and the window closes once it has.
    if (exporting_) {
        // The flag is only read at the writer's next LetThrough; the window then closes in
        // onOkClicked's ExportCancelled handler, not here.
        cancelRequested_ = true;
        return;
    }
    Form::reject();
}

void ExportForm::FormShow()
{
    // Settings are read before enableButtons so the enabling rules see the stored check states.
    readSettings();
    pdfReaderCheck->setVisible(AcrobatInstalled());
    enableButtons();
    progressBar->setValue(0);
    okButton->setFocus();
}

// The PDF list may hold a null categoryNewPageCheck, and a window may leave a key empty;
// readSettings and writeSettings skip both.
QList<std::pair<QCheckBox*, QString>> ExportForm::flagSettings(bool htmlTab) const
{
    if (htmlTab)
        return {{onePageCheck, keys_.OnePage},  {htmlContentsCheck, keys_.Contents},
                {htmlHeaderCheck, keys_.Header}, {htmlPlainTextCheck, keys_.Plain},
                {htmlBrowserCheck, keys_.Browser}};
    return {{pdfContentsCheck, keys_.PdfContents},          {pdfHeaderCheck, keys_.PdfHeader},
            {categoryNewPageCheck, keys_.PdfCategoryNewPage}, {playNewPageCheck, keys_.PdfNewPage},
            {pdfPlainTextCheck, keys_.PdfPlain},             {includeFontsCheck, keys_.PdfFonts},
            {pdfReaderCheck, keys_.PdfReader}};
}

void ExportForm::readSettings()
{
    for (bool htmlTab : {true, false})
        for (const auto& [box, key] : flagSettings(htmlTab))
            if (box && !key.isEmpty())
                box->setChecked(ReadParamFilled(key));
    // A stored width of 0, for example, gives 776; quality below follows the same rule with 100.
    const int width = ReadParamNumber(keys_.Width);
    pageWidthSpin->setValue(width > 0 ? width : DefaultPageWidth);
    const int quality = ReadParamNumber(keys_.PdfImage);
    imageQualitySlider->setValue(quality > 0 ? quality : BestImageQuality);
}

void ExportForm::writeSettings(bool htmlTab, const QString& folder)
{
    // The folder goes in as text, each box as the filled flag with empty text, and the width or
    // quality as the number.
    WriteParam(htmlTab ? keys_.HtmlFolder : keys_.PdfFolder, folder, true, 0);
    for (const auto& [box, key] : flagSettings(htmlTab))
        if (box && !key.isEmpty())
            WriteParam(key, QString(), box->isChecked(), 0);
    if (htmlTab)
        WriteParam(keys_.Width, QString(), true, pageWidthSpin->value());
    else
        WriteParam(keys_.PdfImage, QString(), true, imageQualitySlider->value());
}

void ExportForm::onOnePageClicked()
{
    // Contents apply only to a single page, so the box is usable only while One page is checked.
    htmlContentsCheck->setEnabled(onePageCheck->isChecked());
}

void ExportForm::disableButtons()
{
    // Cancel stays usable and the progress bar stays enabled; the tab bar has pages as its parent,
    // so it is skipped here and disabled below, keeping the tab that onOkClicked read from
    // changing during the export.
    for (QWidget* control : findChildren<QWidget*>())
        if (control != cancelButton && control != pages && control->parent() != pages
            && control != progressBar)
            control->setEnabled(false);
    pages->tabBar()->setEnabled(false);
}

void ExportForm::enableButtons()
{
    // Everything is enabled first, then the rules disable what depends on unchecked boxes.
    for (QWidget* control : findChildren<QWidget*>())
        control->setEnabled(true);
    ApplyEnablingRules();
}

void ExportForm::ApplyEnablingRules()
{
    onOnePageClicked();
}

HtmlExportOptions ExportForm::HtmlOptions() const
{
    HtmlExportOptions options;
    options.Width = pageWidthSpin->value();
    options.Plain = htmlPlainTextCheck->isChecked();
    options.ShowHeader = htmlHeaderCheck->isChecked();
    // Contents need the box checked, visible (the category window hides it for a single play) and
    // One page checked.
    options.ShowContents = htmlContentsCheck->isChecked() && !htmlContentsCheck->isHidden()
                           && onePageCheck->isChecked();
    // Any stored format other than "png" is written as "jpg".
    options.ImageFormat = pictureFormat_.format == "png" ? "png" : "jpg";
    options.JpegQuality = pictureFormat_.jpegQuality;
    options.LogoFile = logoFile_;
    return options;
}

PdfExportOptions ExportForm::PdfOptions() const
{
    // Treats a null or hidden box as unchecked, covering the missing category box and boxes hidden
    // for a single play.
    auto shownAndChecked = [](const QCheckBox* box) { return box && !box->isHidden() && box->isChecked(); };
    PdfExportOptions options;
    options.ShowContents = shownAndChecked(pdfContentsCheck);
    options.ShowHeader = pdfHeaderCheck->isChecked();
    options.NewPagePlay = shownAndChecked(playNewPageCheck);
    options.NewPageCategory = shownAndChecked(categoryNewPageCheck);
    options.PlainText = pdfPlainTextCheck->isChecked();
    options.ImageQuality = imageQualitySlider->value();
    options.DocumentTitle = PdfDocumentTitle();
    const QList<PrintPlay> plays = Plays();
    // The header shows the first play's category, and is empty when there are no plays.
    options.HeaderTitle = plays.isEmpty() ? QString() : plays.first().Category;
    options.LogoFile = logoFile_;
    return options;
}

ExportForm::TabOutput ExportForm::OutputOf(const QWidget* tab) const
{
    // HTML names drop their blanks and write pictures; PDF names keep blanks and write none.
    if (tab == htmlPage)
        return {"HTML files|*.html", "html", keys_.HtmlFolder, false, true};
    return {"PDF files|*.pdf", "pdf", keys_.PdfFolder, true, false};
}

QString ExportForm::chooseFile(const TabOutput& output, bool& overwriteRefused)
{
    overwriteRefused = false;
    QString lastFolder;
    bool filled = false;
    int number = 0;
    ReadParam(output.folderKey, lastFolder, filled, number);
    SaveDialogRequest request;
    request.title = DialogTitle();
    request.filter = output.filter;
    request.defaultExtension = output.extension;
    // The last folder is used only while it still exists; otherwise the documents folder.
    request.folder = !lastFolder.isEmpty() && QDir(lastFolder).exists() ? lastFolder : State().folders.documents;
    request.fileName = ExportFileNameOf(BaseName(), output.keepBlanks) + "." + output.extension;
    // After an unwritable choice the dialog reopens with the same file name, in the documents
    // folder when the user accepted it, otherwise in the folder just chosen.
    while (true) {
        const QString file = AskSaveFileName(this, request);
        if (file.isEmpty())
            return QString();
        request.folder = QFileInfo(file).absolutePath();
        // Declining to overwrite ends the choice instead of asking again; the caller then keeps
        // the window open.
        if (QFileInfo::exists(file)
            && MessageDlg("OK to overwrite " + QFileInfo(file).fileName() + "?", MsgDlgType::Confirmation, mbYesNo)
                   != mrYes) {
            overwriteRefused = true;
            return QString();
        }
        if (ExportFileWritable(file))
            return file;
        const int answer = MessageDlg(permissionWarning(file), MsgDlgType::Warning, mbYesNo);
        if (!State().folders.documents.isEmpty() && answer == mrYes)
            request.folder = State().folders.documents;
        request.fileName = QFileInfo(file).fileName();
    }
}

bool ExportForm::RunTabExport(QWidget* tab, const QString& file)
{
    if (tab == htmlPage) {
        HtmlExportJob job;
        job.PageFile = file;
        job.Scope = Scope();
        job.Plays = Plays();
        job.ListTitle = ListTitle();
        job.Options = HtmlOptions();
        ExportProgress& progress = *WindowProgressOf(progressBar);
        // A single play always goes onto one page, whatever the One page box says.
        if (onePageCheck->isChecked() || job.Scope == HtmlScope::Play)
            OnePageHtml(job, progress);
        else
            MultiplePageHtml(job, progress);
        return htmlBrowserCheck->isChecked();
    }
    // A false return from the PDF writer is handled like Cancel, closing the window.
    if (!WritePlaysPdf(reportSystem, Plays(), PdfOptions(), file, this))
        throw ExportCancelled();
    return !pdfReaderCheck->isHidden() && pdfReaderCheck->isChecked();
}

void ExportForm::WriteTabSettings(QWidget* tab, const QString& folder)
{
    writeSettings(tab == htmlPage, folder);
}

ExportProgress* ExportForm::WindowProgressOf(QProgressBar* bar)
{
    // Each call replaces the previous progress object, so the returned pointer lasts only until
    // the next call.
    progress_ = std::make_unique<WindowProgress>(bar, cancelRequested_);
    return progress_.get();
}

void ExportForm::onOkClicked()
{
    disableButtons();
    QWidget* tab = pages->currentWidget();
    const TabOutput output = OutputOf(tab);
    // The picture format is refreshed before every export that writes pictures, so HtmlOptions
    // sees current settings.
    if (output.pictures)
        pictureFormat_ = ExportPictureFormatFromSettings();
    bool overwriteRefused = false;
    const QString file = chooseFile(output, overwriteRefused);
    if (file.isEmpty()) {
        enableButtons();
        // A cancelled dialog closes the window; a refused overwrite leaves it open for another
        // name or tab.
        if (!overwriteRefused)
            Form::reject();
        return;
    }
    // Set only once a file is chosen, so from here on reject() requests a stop instead of closing.
    exporting_ = true;
    cancelRequested_ = false;
    bool open = false;
    try {
        open = RunTabExport(tab, file);
    } catch (const ExportCancelled&) {
        exporting_ = false;
        enableButtons();
        Form::reject();
        return;
    } catch (const ProgramError& error) {
        exporting_ = false;
        enableButtons();
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return;
    }
    exporting_ = false;
    // Settings, including the folder with a trailing slash, are saved only after a successful
    // export.
    WriteTabSettings(tab, QFileInfo(file).absolutePath() + "/");
    if (open)
        ShellOpen(file, QString(), QString(), 0);
    enableButtons();
    accept();
}

void ExportForm::onCancelClicked()
{
    // Goes through reject() so Cancel during an export stops it rather than closing the window.
    reject();
}

void ExportForm::onHelpClicked()
{
    // Each tab has its own help topic, chosen by the derived window.
    ShowHelpTopic(HelpTopic(pages->currentWidget()));
}
