/*
 * Runs the mail document export as soon as the window shows. showEvent sets ExportPending and
 * queues FormActivate with a zero delay. FormActivate clears the flag, so each show runs the work
 * once. It calls CreatePDF or CreateHTML; LabelProgress carries the HTML writers' reports to the
 * label and bar. A ProgramError ends the window with mrCancel after its message. Success starts
 * the single-shot close timer, which ends it with mrOk.
 */
#include "output/export_progress_form.h"

#include "data/settings_store.h"
#include "animation/animation_settings.h"
#include "output/gif_run.h"
#include "output/html_pages.h"
#include "output/pdf_export.h"
#include "platform/message_dlg.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

constexpr int CloseDelay = 750;
constexpr QSize ClientSize(314, 67);
constexpr int DefaultPageWidth = 776;

// Only reports are forwarded; LetThrough is the base one.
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
    setObjectName("ExportProgressForm");
    setWindowTitle("Export");
    // The title bar shows without its system buttons, so the window cannot be closed while the
    // export runs.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    stepLabel = new QLabel(this);
    QFont bold("Arial");
    bold.setBold(true);
    stepLabel->setFont(bold);
    progressBar = new QProgressBar(this);
    layout->addWidget(stepLabel);
    layout->addWidget(progressBar);
    resize(ClientSize);
    closeTimer.setInterval(CloseDelay);
    closeTimer.setSingleShot(true);
    connect(&closeTimer, &QTimer::timeout, this, &ExportProgressForm::onCloseTimer);
    reportSystem.showStatus = false;
}

// The request and play are copied first, because the work reads them only after ShowModal has
// shown the window.
int ExportProgressForm::Execute(const ExportRequest& Request, const PrintPlay& Play, const QString& MessageText)
{
    request_ = Request;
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
    // Guards against a second activation without a new show.
    if (!ExportPending)
        return;
    ExportPending = false;
    // Stops a close still pending from a previous run, so it cannot end this one.
    closeTimer.stop();
    progressBar->setValue(0);
    try {
        if (request_.Kind == "pdf")
            CreatePDF();
        else
            CreateHTML();
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        progressBar->setValue(0);
        stepLabel->clear();
        done(mrCancel);
        return;
    }
    closeTimer.start();
}

void ExportProgressForm::onCloseTimer()
{
    closeTimer.stop();
    // The label and bar are reset after done(), so a later show starts blank.
    done(mrOk);
    progressBar->setValue(0);
    stepLabel->clear();
}

void ExportProgressForm::CreateHTML()
{
    setWindowTitle("Creating html mail");
    QApplication::processEvents();
    // The category window's options, as its last export left them in the settings: those of
    // its GIF tab for the animation page.
    const bool animation = request_.ImageFormat == "gif";
    HtmlExportOptions options;
    // Each option comes from the GIF tab's key or the HTML tab's key, e.g. "Gifhead" or "Htmcahea"
    // for the header.
    options.ShowHeader = ReadParamFilled(animation ? "Gifhead" : "Htmcahea");
    options.Plain = ReadParamFilled(animation ? "Gifplain" : "Htmcapla");
    const int width = ReadParamNumber(animation ? "Gifwidth" : "Htmcawid");
    // A stored width of 0 or less gives 776.
    options.Width = width > 0 ? width : DefaultPageWidth;
    options.LogoFile = request_.LogoFile;
    LabelProgress progress(stepLabel, progressBar);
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
        // The settings are captured by value, and play_ is read when the page writer calls the
        // maker. The final false is passed as it stands.
        const GifMaker makeGif = [this, settings](const QString& path) {
            return RunGifExport(settings, path, play_.Drillname, this, false);
        };
        CreateFlashHTML(request_, play_, options, messageText_, makeGif, progress);
    } else {
        ::CreateHTML(request_, play_, options, messageText_, progress);
    }
    // The plain-text copy is written only for a mail.
    if (request_.Mail)
        CreatePlain(request_, play_, progress);
}

void ExportProgressForm::CreatePDF()
{
    setWindowTitle("Creating pdf mail");
    // The PDF path moves the bar in fixed steps instead of through an ExportProgress.
    progressBar->setMaximum(5);
    stepLabel->setText("Creating temporary files");
    QApplication::processEvents();
    PdfExportOptions options;
    options.ShowContents = false;
    options.ShowHeader = ReadParamFilled("Pdfcahea");
    options.PlainText = ReadParamFilled("Pdfcapla");
    options.DocumentTitle = play_.Drillname;
    options.HeaderTitle = play_.Category;
    options.CreditLine = false;
    options.LogoFile = request_.LogoFile;
    progressBar->setValue(2);
    // A failure turns into a ProgramError, which FormActivate shows before closing with mrCancel.
    if (!WritePlaysPdf(reportSystem, {play_}, options, request_.FileName, this))
        throw ProgramError("The PDF " + request_.FileName + " was not made.");
    progressBar->setValue(4);
    stepLabel->setText("Ready");
}
