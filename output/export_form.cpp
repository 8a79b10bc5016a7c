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

constexpr int DefaultPageWidth = 776;
constexpr int BestImageQuality = 100;

// The window's progress bar, and its Cancel button as a way to stop the export.
class WindowProgress : public ExportProgress {
public:
    WindowProgress(QProgressBar* bar, const bool& cancelRequested) : bar_(bar), cancelRequested_(cancelRequested) {}
    void SetMaximum(int maximum) override { bar_->setMaximum(maximum); }
    void SetPosition(int position) override { bar_->setValue(position); }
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
    if (!QFileInfo(info.absolutePath()).isWritable())
        return false;
    QFile probe(file);
    if (info.exists())
        return probe.open(QIODevice::Append); // opening for appending leaves the file as it is
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

ExportForm::ExportForm(QWidget* parent, const QString& name, const ExportSettingKeys& keys,
                         bool categoryNewPageBox)
    : Form(parent), keys_(keys)
{
    setObjectName(name);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* main = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    main->addWidget(PageControl1);

    HtmlTab = new QWidget(PageControl1);
    auto* html = new QGridLayout(HtmlTab);
    OnePageCheckBox1 = new QCheckBox("One page", HtmlTab);
    ContentsHTMLCheckBox1 = new QCheckBox("Show contents", HtmlTab);
    HeaderHtmlCheckBox1 = new QCheckBox("Show header", HtmlTab);
    FontCheckBox1 = new QCheckBox("Use plain text", HtmlTab);
    WidthLabel = new QLabel("Page width", HtmlTab);
    UpDown1 = new QSpinBox(HtmlTab);
    UpDown1->setRange(350, 2000);
    UpDown1->setValue(DefaultPageWidth);
    HtmlbrowserCheckbox = new QCheckBox("Open in default browser", HtmlTab);
    ProgressBar1 = new QProgressBar(HtmlTab);
    ProgressBar1->setValue(0);
    for (QCheckBox* box : {OnePageCheckBox1, ContentsHTMLCheckBox1, HeaderHtmlCheckBox1})
        box->setChecked(true);
    html->addWidget(OnePageCheckBox1, 0, 0, 1, 2);
    html->addWidget(ContentsHTMLCheckBox1, 1, 0, 1, 2);
    html->addWidget(HeaderHtmlCheckBox1, 2, 0, 1, 2);
    html->addWidget(FontCheckBox1, 3, 0, 1, 2);
    html->addWidget(WidthLabel, 4, 0);
    html->addWidget(UpDown1, 4, 1);
    html->addWidget(HtmlbrowserCheckbox, 5, 0, 1, 2);
    html->addWidget(new QLabel("Progress:", HtmlTab), 6, 0, 1, 2);
    html->addWidget(ProgressBar1, 7, 0, 1, 2);
    PageControl1->addTab(HtmlTab, "HTML");

    PdfTab = new QWidget(PageControl1);
    auto* pdf = new QGridLayout(PdfTab);
    ContentsCheckBox1 = new QCheckBox("Show contents page", PdfTab);
    HeaderCheckBox1 = new QCheckBox("Show header", PdfTab);
    NewPageCheckBox1 = new QCheckBox("Start each play on a new page", PdfTab);
    PlaintxtCheckBox1 = new QCheckBox("Use plain text", PdfTab);
    IncFontsCheckbox1 = new QCheckBox("Include fonts", PdfTab);
    TrackBar1 = new QSlider(Qt::Horizontal, PdfTab);
    TrackBar1->setRange(1, BestImageQuality);
    TrackBar1->setValue(BestImageQuality);
    TrackBar1->setTickInterval(10);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    PDFReaderCheckbox = new QCheckBox("Open in reader", PdfTab);
    ContentsCheckBox1->setChecked(true);
    HeaderCheckBox1->setChecked(true);
    IncFontsCheckbox1->setChecked(true);
    int row = 0;
    pdf->addWidget(ContentsCheckBox1, row++, 0, 1, 3);
    pdf->addWidget(HeaderCheckBox1, row++, 0, 1, 3);
    if (categoryNewPageBox) {
        NewPageCatCheckBox1 = new QCheckBox("Start new category on a new page", PdfTab);
        NewPageCatCheckBox1->setChecked(true);
        pdf->addWidget(NewPageCatCheckBox1, row++, 0, 1, 3);
    }
    pdf->addWidget(NewPageCheckBox1, row++, 0, 1, 3);
    pdf->addWidget(PlaintxtCheckBox1, row++, 0, 1, 3);
    pdf->addWidget(new QLabel("PDF settings:", PdfTab), row++, 0, 1, 3);
    pdf->addWidget(IncFontsCheckbox1, row++, 0, 1, 3);
    pdf->addWidget(new QLabel("Image quality:", PdfTab), row++, 0, 1, 3);
    pdf->addWidget(new QLabel("Low", PdfTab), row, 0);
    pdf->addWidget(TrackBar1, row, 1);
    pdf->addWidget(new QLabel("High", PdfTab), row++, 2);
    pdf->addWidget(PDFReaderCheckbox, row++, 0, 1, 3);
    PageControl1->addTab(PdfTab, "PDF");

    const QList<QPushButton*> buttons = AddButtonRow(this, main, {"OK", "Cancel", "&Help"});
    BitBtn1 = buttons[0];
    BitBtn2 = buttons[1];
    BitBtn3 = buttons[2];

    connect(BitBtn1, &QPushButton::clicked, this, &ExportForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &ExportForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &ExportForm::BitBtn3Click);
    connect(OnePageCheckBox1, &QCheckBox::clicked, this, &ExportForm::OnePageCheckBox1Click);
}

void ExportForm::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    FormShow();
}

void ExportForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        BitBtn3Click();
        return;
    }
    Form::keyPressEvent(event);
}

void ExportForm::reject()
{
    // Escape or the window's close while an export runs stops the export; the writer takes
    // its files back and the window closes once it has.
    if (exporting_) {
        cancelRequested_ = true;
        return;
    }
    Form::reject();
}

void ExportForm::FormShow()
{
    readSettings();
    PDFReaderCheckbox->setVisible(AcrobatInstalled());
    enableButtons();
    ProgressBar1->setValue(0);
    BitBtn1->setFocus();
}

QList<std::pair<QCheckBox*, QString>> ExportForm::flagSettings(bool htmlTab) const
{
    if (htmlTab)
        return {{OnePageCheckBox1, keys_.OnePage},  {ContentsHTMLCheckBox1, keys_.Contents},
                {HeaderHtmlCheckBox1, keys_.Header}, {FontCheckBox1, keys_.Plain},
                {HtmlbrowserCheckbox, keys_.Browser}};
    return {{ContentsCheckBox1, keys_.PdfContents},          {HeaderCheckBox1, keys_.PdfHeader},
            {NewPageCatCheckBox1, keys_.PdfCategoryNewPage}, {NewPageCheckBox1, keys_.PdfNewPage},
            {PlaintxtCheckBox1, keys_.PdfPlain},             {IncFontsCheckbox1, keys_.PdfFonts},
            {PDFReaderCheckbox, keys_.PdfReader}};
}

void ExportForm::readSettings()
{
    for (bool htmlTab : {true, false})
        for (const auto& [box, key] : flagSettings(htmlTab))
            if (box && !key.isEmpty())
                box->setChecked(ReadParamFilled(key));
    const int width = ReadParamNumber(keys_.Width);
    UpDown1->setValue(width > 0 ? width : DefaultPageWidth);
    const int quality = ReadParamNumber(keys_.PdfImage);
    TrackBar1->setValue(quality > 0 ? quality : BestImageQuality);
}

void ExportForm::writeSettings(bool htmlTab, const QString& folder)
{
    WriteParam(htmlTab ? keys_.HtmlFolder : keys_.PdfFolder, folder, true, 0);
    for (const auto& [box, key] : flagSettings(htmlTab))
        if (box && !key.isEmpty())
            WriteParam(key, QString(), box->isChecked(), 0);
    if (htmlTab)
        WriteParam(keys_.Width, QString(), true, UpDown1->value());
    else
        WriteParam(keys_.PdfImage, QString(), true, TrackBar1->value());
}

void ExportForm::OnePageCheckBox1Click()
{
    ContentsHTMLCheckBox1->setEnabled(OnePageCheckBox1->isChecked());
}

void ExportForm::disableButtons()
{
    for (QWidget* control : findChildren<QWidget*>())
        if (control != BitBtn2 && control != PageControl1 && control->parent() != PageControl1
            && control != ProgressBar1)
            control->setEnabled(false);
    PageControl1->tabBar()->setEnabled(false);
}

void ExportForm::enableButtons()
{
    for (QWidget* control : findChildren<QWidget*>())
        control->setEnabled(true);
    ApplyEnablingRules();
}

void ExportForm::ApplyEnablingRules()
{
    OnePageCheckBox1Click();
}

HtmlExportOptions ExportForm::HtmlOptions() const
{
    HtmlExportOptions options;
    options.Width = UpDown1->value();
    options.Plain = FontCheckBox1->isChecked();
    options.ShowHeader = HeaderHtmlCheckBox1->isChecked();
    options.ShowContents = ContentsHTMLCheckBox1->isChecked() && !ContentsHTMLCheckBox1->isHidden()
                           && OnePageCheckBox1->isChecked();
    options.ImageFormat = ExportRequest.ImageFormat == "png" ? "png" : "jpg";
    options.JpegQuality = ExportRequest.JpegQuality;
    return options;
}

PdfExportOptions ExportForm::PdfOptions() const
{
    auto shownAndChecked = [](const QCheckBox* box) { return box && !box->isHidden() && box->isChecked(); };
    PdfExportOptions options;
    options.ShowContents = shownAndChecked(ContentsCheckBox1);
    options.ShowHeader = HeaderCheckBox1->isChecked();
    options.NewPagePlay = shownAndChecked(NewPageCheckBox1);
    options.NewPageCategory = shownAndChecked(NewPageCatCheckBox1);
    options.PlainText = PlaintxtCheckBox1->isChecked();
    options.ImageQuality = TrackBar1->value();
    options.DocumentTitle = PdfDocumentTitle();
    const QList<PrintPlay> plays = Plays();
    options.HeaderTitle = plays.isEmpty() ? QString() : plays.first().Category;
    return options;
}

ExportForm::TabOutput ExportForm::OutputOf(const QWidget* tab) const
{
    if (tab == HtmlTab)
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
    request.folder = !lastFolder.isEmpty() && QDir(lastFolder).exists() ? lastFolder : State().folders.documents;
    request.fileName = ExportFileNameOf(BaseName(), output.keepBlanks) + "." + output.extension;
    while (true) {
        const QString file = AskSaveFileName(this, request);
        if (file.isEmpty())
            return QString();
        request.folder = QFileInfo(file).absolutePath();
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
    if (tab == HtmlTab) {
        HtmlExportJob job;
        job.PageFile = file;
        job.Scope = Scope();
        job.Plays = Plays();
        job.ListTitle = ListTitle();
        job.Options = HtmlOptions();
        ExportProgress& progress = *WindowProgressOf(ProgressBar1);
        if (OnePageCheckBox1->isChecked() || job.Scope == HtmlScope::Play)
            Onepagehtml(job, progress);
        else
            MultiplePagehtml(job, progress);
        return HtmlbrowserCheckbox->isChecked();
    }
    if (!WritePlaysPdf(RvSystem1, Plays(), PdfOptions(), file, this))
        throw ExportCancelled();
    return !PDFReaderCheckbox->isHidden() && PDFReaderCheckbox->isChecked();
}

void ExportForm::WriteTabSettings(QWidget* tab, const QString& folder)
{
    writeSettings(tab == HtmlTab, folder);
}

ExportProgress* ExportForm::WindowProgressOf(QProgressBar* bar)
{
    progress_ = std::make_unique<WindowProgress>(bar, cancelRequested_);
    return progress_.get();
}

void ExportForm::BitBtn1Click()
{
    disableButtons();
    QWidget* tab = PageControl1->currentWidget();
    const TabOutput output = OutputOf(tab);
    if (output.pictures)
        SetExportPictureFormatFromSettings();
    bool overwriteRefused = false;
    const QString file = chooseFile(output, overwriteRefused);
    if (file.isEmpty()) {
        enableButtons();
        if (!overwriteRefused)
            Form::reject();
        return;
    }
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
    WriteTabSettings(tab, QFileInfo(file).absolutePath() + "/");
    if (open)
        ShellOpen(file, QString(), QString(), 0);
    enableButtons();
    accept();
}

void ExportForm::BitBtn2Click()
{
    reject();
}

void ExportForm::BitBtn3Click()
{
    ShowHelpTopic(HelpTopic(PageControl1->currentWidget()));
}
