/*
 * A modal progress window for the Flash export. Export stores the settings and shows the window.
 * The first show queues FormActivate, which runs the export synchronously and turns each reported
 * step into a tick and the next label. While the export runs, the window refuses to close.
 * Afterwards it closes itself after a short delay with mrOk, or with mrAbort at once after showing
 * an error.
 */
#include "animation/swf_export_form.h"

#include "animation/anim_part_table.h"
#include "animation/animation_settings.h"
#include "animation/flash_export.h"
#include "animation/flash_protection.h"
#include "platform/errors.h"
#include "platform/message_dlg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>

namespace {
constexpr int CloseDelay = 250;
constexpr int TickSize = 16;
}

SWFExportForm::SWFExportForm(QWidget* parent) : Form(parent)
{
    setObjectName("SWFExportForm");
    setWindowTitle("Export Flash");
    // No close box: the export cannot be stopped half-way.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    setFixedSize(320, 132);
    setStyleSheet("SWFExportForm { background: white; }");
    QFont font("Tahoma");
    font.setPixelSize(11);
    setFont(font);
    initializingLabel = new QLabel("Initializing", this);
    fieldsLabel = new QLabel("Creating courts", this);
    playersLabel = new QLabel("Creating players", this);
    streamLabel = new QLabel("Creating stream", this);
    // Each label row has its tick beside it, placed a few pixels higher.
    const int rows[4] = {16, 40, 64, 88};
    const int tickRows[4] = {13, 37, 61, 86};
    QLabel* labels[4] = {initializingLabel, fieldsLabel, playersLabel, streamLabel};
    const QPixmap tick = style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(TickSize, TickSize);
    for (int i = 0; i < 4; ++i) {
        labels[i]->setGeometry(18, rows[i], 105, 16);
        ticks[i] = new QLabel(this);
        ticks[i]->setPixmap(tick);
        ticks[i]->setGeometry(128, tickRows[i], TickSize, TickSize);
    }
    closeTimer = new QTimer(this);
    closeTimer->setInterval(CloseDelay);
    connect(closeTimer, &QTimer::timeout, this, &SWFExportForm::onCloseTimer);
}

int SWFExportForm::Export(const AnimationSettings& Settings)
{
    settings_ = Settings;
    return ShowModal();
}

void SWFExportForm::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    // Spontaneous shows, which come from the window system, do not restart the export.
    if (event->spontaneous())
        return;
    FormShow();
    // Queued so that the window is on screen and painted before the long export starts.
    QTimer::singleShot(0, this, &SWFExportForm::FormActivate);
}

void SWFExportForm::FormShow()
{
    firstActivation_ = true;
    // The result stays mrAbort unless the export ends normally.
    result_ = mrAbort;
    closeTimer->stop();
    for (QLabel* image : ticks)
        image->hide();
    fieldsLabel->hide();
    playersLabel->hide();
    streamLabel->hide();
}

void SWFExportForm::showStep(int Row)
{
    // The tick marks row Row as done, and the label of the next step appears. Row 3 shows only its
    // tick. Row 0 also replaces the text "Creating courts" with "Creating fields".
    ticks[Row]->show();
    if (Row == 0) {
        fieldsLabel->setText("Creating fields");
        fieldsLabel->show();
    } else if (Row == 1) {
        playersLabel->show();
    } else if (Row == 2) {
        streamLabel->show();
    }
    // The window is modal and stays in front; let it paint the step.
    QCoreApplication::processEvents();
}

void SWFExportForm::FormActivate()
{
    if (!firstActivation_)
        return;
    // Guards against a second activation running the export again.
    firstActivation_ = false;
    // While this is set, closeEvent ignores close requests.
    exporting_ = true;
    FlashExport job(settings_, FlashProtectPassword(), [this](FlashExportStep step) {
        switch (step) {
        case FlashExportStep::Fields: showStep(0); break;
        case FlashExportStep::Players: showStep(1); break;
        case FlashExportStep::Stream: showStep(2); break;
        case FlashExportStep::StreamWritten: showStep(3); break;
        }
    });
    try {
        if (job.Run() == FlashExport::Result::TooManySequences) {
            exporting_ = false;
            MessageDlg(TooManySequencesText, MsgDlgType::Error, mbOK);
            done(mrAbort);
            return;
        }
        // After the close delay, this becomes the window's result.
        result_ = mrOk;
    } catch (const ProgramError& e) {
        exporting_ = false;
        MessageDlg(e.message(), MsgDlgType::Error, mbOK);
        done(mrAbort);
        return;
    }
    exporting_ = false;
    // The delay lets the last tick show before onCloseTimer closes the window with result_.
    closeTimer->start();
}

void SWFExportForm::onCloseTimer()
{
    // QTimer repeats by default, so stopping it keeps done from being called twice.
    closeTimer->stop();
    done(result_);
}

void SWFExportForm::closeEvent(QCloseEvent* event)
{
    if (exporting_)
        event->ignore();
    else
        Form::closeEvent(event);
}
