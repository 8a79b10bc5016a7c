#include "animation/swf_export_form.h"

#include "animation/anim_part_table.h"
#include "animation/animation_settings.h"
#include "animation/flash_export.h"
#include "animation/flash_protection.h"
#include "platform/errors.h"
#include "platform/message_dlg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>

SWFExportForm* theSWFExportForm = nullptr;

namespace {
constexpr int CloseDelay = 250;
constexpr int TickSize = 16;
}

SWFExportForm::SWFExportForm(QWidget* parent) : Form(parent)
{
    setObjectName("theSWFExportForm");
    setWindowTitle("Export Flash");
    // No close box: the export cannot be stopped half-way.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    setFixedSize(320, 132);
    setStyleSheet("SWFExportForm { background: white; }");
    QFont font("Tahoma");
    font.setPixelSize(11);
    setFont(font);
    Label1 = new QLabel("Initializing", this);
    Label2 = new QLabel("Creating courts", this);
    Label3 = new QLabel("Creating players", this);
    Label4 = new QLabel("Creating stream", this);
    const int rows[4] = {16, 40, 64, 88};
    const int tickRows[4] = {13, 37, 61, 86};
    QLabel* labels[4] = {Label1, Label2, Label3, Label4};
    const QPixmap tick = style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(TickSize, TickSize);
    for (int i = 0; i < 4; ++i) {
        labels[i]->setGeometry(18, rows[i], 105, 16);
        Images[i] = new QLabel(this);
        Images[i]->setPixmap(tick);
        Images[i]->setGeometry(128, tickRows[i], TickSize, TickSize);
    }
    Timer1 = new QTimer(this);
    Timer1->setInterval(CloseDelay);
    connect(Timer1, &QTimer::timeout, this, &SWFExportForm::Timer1Timer);
}

void SWFExportForm::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    if (event->spontaneous())
        return;
    FormShow();
    QTimer::singleShot(0, this, &SWFExportForm::FormActivate);
}

void SWFExportForm::FormShow()
{
    FirstActivation = true;
    result_ = mrAbort;
    Timer1->stop();
    for (QLabel* image : Images)
        image->hide();
    Label2->hide();
    Label3->hide();
    Label4->hide();
}

void SWFExportForm::showStep(int Row)
{
    Images[Row]->show();
    if (Row == 0) {
        Label2->setText("Creating fields");
        Label2->show();
    } else if (Row == 1) {
        Label3->show();
    } else if (Row == 2) {
        Label4->show();
    }
    // The window is modal and stays in front; let it paint the step.
    QCoreApplication::processEvents();
}

void SWFExportForm::FormActivate()
{
    if (!FirstActivation)
        return;
    FirstActivation = false;
    exporting_ = true;
    FlashExport job(AnimationSettings, FlashProtectPassword(), [this](FlashExportStep step) {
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
        result_ = mrOk;
    } catch (const ProgramError& e) {
        exporting_ = false;
        MessageDlg(e.message(), MsgDlgType::Error, mbOK);
        done(mrAbort);
        return;
    }
    exporting_ = false;
    Timer1->start();
}

void SWFExportForm::Timer1Timer()
{
    Timer1->stop();
    done(result_);
}

void SWFExportForm::closeEvent(QCloseEvent* event)
{
    if (exporting_)
        event->ignore();
    else
        Form::closeEvent(event);
}

void SWFExportForm::keyPressEvent(QKeyEvent* event)
{
    // Escape would close the window in the middle of the export.
    if (event->key() == Qt::Key_Escape)
        return;
    Form::keyPressEvent(event);
}
