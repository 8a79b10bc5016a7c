/*
 * Runs a GifExportJob a frame at a time on timers inside a modal window, showing each frame and
 * the progress through the sequences. FormShow starts the job once the window is shown, and
 * onFrameTimer makes one frame per tick, pausing longer after the first frame of a sequence. fail
 * and reject both end through done. done writes the file only on a normal end that was not
 * cancelled, and it always drops the job and deletes the button pictures.
 */
#include "animation/gif_export_form.h"

#include "animation/anim_part_table.h"
#include "animation/gif_export.h"
#include "animation/picture_box.h"
#include "animation/player_bar.h"
#include "data/play_space.h"
#include "platform/errors.h"
#include "platform/message_dlg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>

namespace {
// Milliseconds between frames, and the longer pause after a sequence's first frame.
constexpr int FrameInterval = 10;
constexpr int AfterStillInterval = 25;
}

GifExportForm::GifExportForm(QWidget* parent) : Form(parent)
{
    setWindowTitle("Animation ");
    // A title bar with no system buttons, so the window has no close button of its own.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(PlayWidth + 16, 580);
    playNameCaption = new QLabel("Playname : ", this);
    playNameCaption->setGeometry(8, 8, 80, 20);
    playNameLabel = new QLabel(this);
    playNameLabel->setGeometry(88, 8, 220, 20);
    sequenceLabel = new QLabel(this);
    sequenceLabel->setGeometry(310, 8, 67, 20);
    sequenceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    framePicture = new PictureBox(this);
    framePicture->setGeometry(8, 32, PlayWidth, PlayHeight);
    sequenceProgress = new QProgressBar(this);
    sequenceProgress->setGeometry(8, 504, PlayWidth, 16);
    sequenceProgress->setTextVisible(false);
    stepLabel = new QLabel(this);
    stepLabel->setGeometry(8, 524, 300, 20);
    cancelButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
    cancelButton->setToolTip("Cancel");
    cancelButton->setGeometry(PlayWidth + 8 - 40, 524, 40, 40);
    connect(cancelButton, &QPushButton::clicked, this, &GifExportForm::onCancelClicked);
    setCancelButton(cancelButton);
    frameTimer = new QTimer(this);
    frameTimer->setInterval(FrameInterval);
    connect(frameTimer, &QTimer::timeout, this, &GifExportForm::onFrameTimer);
    afterStillTimer = new QTimer(this);
    afterStillTimer->setInterval(AfterStillInterval);
    connect(afterStillTimer, &QTimer::timeout, this, &GifExportForm::onAfterStillTimer);
}

GifExportForm::~GifExportForm() = default;

// GifExportJob keeps a reference to settings_, which therefore must live until done drops the job.
int GifExportForm::Export(const AnimationSettings& Settings, const QString& PlayName)
{
    settings_ = Settings;
    playNameLabel->setText(PlayName);
    return ShowModal();
}

void GifExportForm::ShowLabel(const QString& Text)
{
    stepLabel->setText(Text);
    // Let the window repaint and Cancel be pressed between the frames.
    QCoreApplication::processEvents();
}

void GifExportForm::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    // Only a show made by the program starts the export; FormShow runs after the show event
    // returns.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, &GifExportForm::FormShow);
}

void GifExportForm::FormShow()
{
    cancelled_ = false;
    cancelButton->setEnabled(true);
    sequenceLabel->clear();
    sequenceProgress->setValue(0);
    ShowLabel("Initializing...");
    // ShowLabel processes events, so Cancel may already have closed the window.
    if (!isVisible())
        return;  // cancelled while it was starting
    setWindowTitle("Animation");
    job_ = std::make_unique<GifExportJob>(settings_);
    try {
        switch (job_->Open()) {
        case GifExportJob::OpenResult::TooManySequences:
            fail(TooManySequencesText);
            return;
        case GifExportJob::OpenResult::NoSequences:
            // Without sequences the window closes with mrAbort and no message.
            done(mrAbort);
            return;
        case GifExportJob::OpenResult::Ready:
            break;
        }
        sequenceProgress->setMaximum(job_->SequenceCount());
        // The first frame is made at once; the timer makes the rest.
        if (job_->Step())
            showFrame();
    } catch (const ProgramError& e) {
        fail(e.message());
        return;
    }
    frameTimer->start();
}

void GifExportForm::showFrame()
{
    framePicture->setPicture(job_->LastFrame().Picture);
    sequenceLabel->setText(QStringLiteral("%1/%2").arg(job_->CurrentSeq()).arg(job_->SequenceCount()));
    sequenceProgress->setValue(job_->CurrentSeq());
}

void GifExportForm::onFrameTimer()
{
    // The timer stays stopped while a frame is made and restarts only at the end, so a slow frame
    // never overlaps the next tick.
    frameTimer->stop();
    if (!job_)
        return;
    try {
        if (!job_->Step()) {
            done(mrOk);
            return;
        }
        showFrame();
        ShowLabel("Saving individual frames");
    } catch (const ProgramError& e) {
        fail(e.message());
        return;
    }
    // Events processed in ShowLabel may have run done, which hides the window and drops the job.
    if (!isVisible() || !job_)
        return;
    // The first frame of a sequence (FrameNr 0) is followed by a 25 ms pause instead of 10.
    if (job_->LastFrame().FrameNr == 0)
        afterStillTimer->start();
    else
        frameTimer->start();
}

void GifExportForm::onAfterStillTimer()
{
    afterStillTimer->stop();
    frameTimer->start();
}

void GifExportForm::onCancelClicked()
{
    reject();
}

void GifExportForm::reject()
{
    if (!cancelButton->isEnabled())
        return;  // the file is being written
    cancelled_ = true;
    done(mrCancel);
}

// A frame that cannot be made ends the export in order: reported, nothing written.
void GifExportForm::fail(const QString& message)
{
    frameTimer->stop();
    afterStillTimer->stop();
    // The job is dropped before done, so nothing is written.
    job_.reset();
    MessageDlg(message, MsgDlgType::Error, mbOK);
    done(mrAbort);
}

void GifExportForm::done(int result)
{
    frameTimer->stop();
    afterStillTimer->stop();
    // Cancel is disabled before the file is written, so reject cannot end the export halfway
    // through.
    if (result == mrOk && job_ && !cancelled_) {
        cancelButton->setEnabled(false);
        ShowLabel("Creating animation");
        try {
            job_->Finish();
        } catch (const ProgramError& e) {
            MessageDlg(e.message(), MsgDlgType::Error, mbOK);
            // A failed write turns the result into mrAbort after the message.
            result = mrAbort;
        }
    }
    job_.reset();
    // Whatever the export left in the temporary folder goes, the player bar pictures included.
    DeleteFlashButtons();
    Form::done(result);
}
