#include "output/export_progress_form.h"

#include "data/settings_store.h"
#include "animation/animation_settings.h"
#include "output/export_request.h"
#include "output/gif_run.h"
#include "output/html_pages.h"
#include "output/pdf_export.h"
#include "platform/message_dlg.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

ExportProgressForm* theExportProgressForm = nullptr;

namespace {

constexpr int CloseDelay = 750;
constexpr QSize ClientSize(314, 67);
constexpr int DefaultPageWidth = 776;

class LabelProgress : public ExportProgress {
public:
    LabelProgress(QLabel* label, QProgressBar* bar) : label_(label), bar_(bar) {}
    void SetMaximum(int maximum) override { bar_->setMaximum(maximum); }
    void SetPosition(int position) override { bar_->setValue(position); }
    void SetStep(const QString& step) override { label_->setText(step); }

private:
    QLabel* label_;
    QProgressBar* bar_;
};

} // namespace

ExportProgressForm::ExportProgressForm(QWidget* parent) : Form(parent)
{
    setObjectName("theExportProgressForm");
    setWindowTitle("Export");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    QFont bold("Arial");
    bold.setBold(true);
    Label1->setFont(bold);
    ProgressBar1 = new QProgressBar(this);
    layout->addWidget(Label1);
    layout->addWidget(ProgressBar1);
    resize(ClientSize);
    Timer1.setInterval(CloseDelay);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &ExportProgressForm::Timer1Timer);
    RvSystem1.showStatus = false;
}

int ExportProgressForm::Execute(const PrintPlay& Play, const QString& MessageText)
{
    play_ = Play;
    messageText_ = MessageText;
    return ShowModal();
}

void ExportProgressForm::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    FormShow();
    // The work starts once the window is on the screen.
    QTimer::singleShot(0, this, &ExportProgressForm::FormActivate);
}

void ExportProgressForm::FormShow()
{
    ExportPending = true;
}

void ExportProgressForm::FormActivate()
{
    if (!ExportPending)
        return;
    ExportPending = false;
    Timer1.stop();
    ProgressBar1->setValue(0);
    try {
        if (ExportRequest.Kind == "pdf")
            CreatePDF();
        else
            CreateHTML();
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        ProgressBar1->setValue(0);
        Label1->clear();
        done(mrCancel);
        return;
    }
    Timer1.start();
}

void ExportProgressForm::Timer1Timer()
{
    Timer1.stop();
    done(mrOk);
    ProgressBar1->setValue(0);
    Label1->clear();
}

void ExportProgressForm::CreateHTML()
{
    setWindowTitle("Creating html mail");
    QApplication::processEvents();
    // The category window's options, as its last export left them in the settings: those of
    // its GIF tab for the animation page.
    const bool animation = ExportRequest.ImageFormat == "gif";
    HtmlExportOptions options;
    options.ShowHeader = ReadParamFilled(animation ? "Gifhead" : "Htmcahea");
    options.Plain = ReadParamFilled(animation ? "Gifplain" : "Htmcapla");
    const int width = ReadParamNumber(animation ? "Gifwidth" : "Htmcawid");
    options.Width = width > 0 ? width : DefaultPageWidth;
    LabelProgress progress(Label1, ProgressBar1);
    if (animation) {
        const GifDelays delays = GifDelaysFromSettings();
        AnimationSettings settings;
        settings.Transparent = ReadParamFilled("Giftrans");
        settings.LoopForever = true;
        settings.Loops = 0;
        settings.FirstDelay = delays.First;
        settings.NormalDelay = delays.Normal;
        settings.SketchDelay = delays.Sketch;
        settings.LastDelay = delays.Last;
        settings.Antialias = false;
        const GifMaker makeGif = [this, settings](const QString& path) {
            return RunGifExport(settings, path, play_.Drillname, this, false);
        };
        CreateFlashHTML(ExportRequest, play_, options, messageText_, makeGif, progress);
    } else {
        ::CreateHTML(ExportRequest, play_, options, messageText_, progress);
    }
    if (ExportRequest.Mail)
        CreatePlain(ExportRequest, play_, progress);
}

void ExportProgressForm::CreatePDF()
{
    setWindowTitle("Creating pdf mail");
    ProgressBar1->setMaximum(5);
    Label1->setText("Creating temporary files");
    QApplication::processEvents();
    PdfExportOptions options;
    options.ShowContents = false;
    options.ShowHeader = ReadParamFilled("Pdfcahea");
    options.PlainText = ReadParamFilled("Pdfcapla");
    options.DocumentTitle = play_.Drillname;
    options.HeaderTitle = play_.Category;
    options.CreditLine = false;
    ProgressBar1->setValue(2);
    if (!WritePlaysPdf(RvSystem1, {play_}, options, ExportRequest.FileName, this))
        throw ProgramError("The PDF " + ExportRequest.FileName + " was not made.");
    ProgressBar1->setValue(4);
    Label1->setText("Ready");
}
