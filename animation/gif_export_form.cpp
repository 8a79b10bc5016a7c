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

bool AnimationCancelled = false;
GifExportForm* theGifExportForm = nullptr;

namespace {
constexpr int FrameInterval = 10;
constexpr int AfterStillInterval = 25;
}

GifExportForm::GifExportForm(QWidget* parent) : Form(parent)
{
    setWindowTitle("Animation ");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(PlayWidth + 16, 580);
    Label2 = new QLabel("Playname : ", this);
    Label2->setGeometry(8, 8, 80, 20);
    Label1 = new QLabel(this);
    Label1->setGeometry(88, 8, 220, 20);
    Label4 = new QLabel(this);
    Label4->setGeometry(310, 8, 67, 20);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PaintBox1 = new PictureBox(this);
    PaintBox1->setGeometry(8, 32, PlayWidth, PlayHeight);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(8, 504, PlayWidth, 16);
    ProgressBar1->setTextVisible(false);
    Label3 = new QLabel(this);
    Label3->setGeometry(8, 524, 300, 20);
    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
    BitBtn2->setToolTip("Cancel");
    BitBtn2->setGeometry(PlayWidth + 8 - 40, 524, 40, 40);
    connect(BitBtn2, &QPushButton::clicked, this, &GifExportForm::BitBtn2Click);
    Timer1 = new QTimer(this);
    Timer1->setInterval(FrameInterval);
    connect(Timer1, &QTimer::timeout, this, &GifExportForm::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setInterval(AfterStillInterval);
    connect(Timer2, &QTimer::timeout, this, &GifExportForm::Timer2Timer);
}

GifExportForm::~GifExportForm() = default;

int GifExportForm::Export(const QString& PlayName)
{
    Label1->setText(PlayName);
    return ShowModal();
}

void GifExportForm::ShowLabel(const QString& Text)
{
    Label3->setText(Text);
    // Let the window repaint and Cancel be pressed between the frames.
    QCoreApplication::processEvents();
}

void GifExportForm::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    if (!event->spontaneous())
        QTimer::singleShot(0, this, &GifExportForm::FormShow);
}

void GifExportForm::FormShow()
{
    AnimationCancelled = false;
    BitBtn2->setEnabled(true);
    Label4->clear();
    ProgressBar1->setValue(0);
    ShowLabel("Initializing...");
    if (!isVisible())
        return;  // cancelled while it was starting
    setWindowTitle("Animation");
    job_ = std::make_unique<GifExportJob>(AnimationSettings);
    try {
        switch (job_->Open()) {
        case GifExportJob::OpenResult::TooManySequences:
            fail(TooManySequencesText);
            return;
        case GifExportJob::OpenResult::NoSequences:
            done(mrAbort);
            return;
        case GifExportJob::OpenResult::Ready:
            break;
        }
        ProgressBar1->setMaximum(job_->SequenceCount());
        if (job_->Step())
            showFrame();
    } catch (const ProgramError& e) {
        fail(e.message());
        return;
    }
    Timer1->start();
}

void GifExportForm::showFrame()
{
    PaintBox1->setPicture(job_->LastFrame().Picture);
    Label4->setText(QStringLiteral("%1/%2").arg(job_->CurrentSeq()).arg(job_->SequenceCount()));
    ProgressBar1->setValue(job_->CurrentSeq());
}

void GifExportForm::Timer1Timer()
{
    Timer1->stop();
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
    if (!isVisible() || !job_)
        return;
    if (job_->LastFrame().FrameNr == 0)
        Timer2->start();
    else
        Timer1->start();
}

void GifExportForm::Timer2Timer()
{
    Timer2->stop();
    Timer1->start();
}

void GifExportForm::BitBtn2Click()
{
    reject();
}

void GifExportForm::reject()
{
    if (!BitBtn2->isEnabled())
        return;  // the file is being written
    AnimationCancelled = true;
    done(mrCancel);
}

// A frame that cannot be made ends the export in order: reported, nothing written.
void GifExportForm::fail(const QString& message)
{
    Timer1->stop();
    Timer2->stop();
    job_.reset();
    MessageDlg(message, MsgDlgType::Error, mbOK);
    done(mrAbort);
}

void GifExportForm::done(int result)
{
    Timer1->stop();
    Timer2->stop();
    if (result == mrOk && job_ && !AnimationCancelled) {
        BitBtn2->setEnabled(false);
        ShowLabel("Creating animation");
        try {
            job_->Finish();
        } catch (const ProgramError& e) {
            MessageDlg(e.message(), MsgDlgType::Error, mbOK);
            result = mrAbort;
        }
    }
    job_.reset();
    // Whatever the export left in the temporary folder goes, the player bar pictures included.
    DeleteFlashButtons();
    Form::done(result);
}
