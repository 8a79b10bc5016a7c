/*
 * The notice that a mail could not be sent. setMessage stores the text, and the show event has
 * FormShow split it at InfoLineBreak into five labels and start a two-second timer that raises the
 * window. Hiding stops the timer. Escape and the OK button both accept.
 */
#include "output/mail_failure_notice.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace {

constexpr int FrontIntervalMs = 2000;
constexpr int IconSize = 32;

} // namespace

MailFailureNotice::MailFailureNotice(QWidget* parent) : Form(parent)
{
    setWindowTitle("Information");
    resize(300, 128);
    iconImage = new QLabel;
    iconImage->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(IconSize, IconSize));
    okButton = new QPushButton("OK");
    okButton->setDefault(true);
    auto* layout = new QGridLayout(this);
    // The icon spans rows 0 to 4 on the left, the five line labels sit beside it, and the button
    // spans row 5.
    layout->addWidget(iconImage, 0, 0, 5, 1, Qt::AlignTop);
    for (int row = 0; row < 5; ++row) {
        lineLabels[row] = new QLabel;
        layout->addWidget(lineLabels[row], row, 1);
    }
    layout->addWidget(okButton, 5, 0, 1, 2, Qt::AlignHCenter);
    frontTimer = new QTimer(this);
    frontTimer->setInterval(FrontIntervalMs);
    connect(frontTimer, &QTimer::timeout, this, &MailFailureNotice::onFrontTimer);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    // The notice only tells; Escape closes it as its one button does.
    setCancelButton(okButton);
}

void MailFailureNotice::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    FormShow();
}

void MailFailureNotice::hideEvent(QHideEvent* event)
{
    frontTimer->stop();
    Form::hideEvent(event);
}

void MailFailureNotice::FormShow()
{
    int i = 1;
    // The wizard's notice has four separators: "The program…", "", "Please check…", "" go to
    // labels 0 to 3. The loop ends with i at 5, so "And mail preferences…" goes to lineLabels[4].
    for (qsizetype at = message_.indexOf(InfoLineBreak); at >= 0; at = message_.indexOf(InfoLineBreak)) {
        if (i <= 4)
            lineLabels[i - 1]->setText(message_.left(at));
        // Showing drains the message up to its last separator; text after the last separator is
        // left in message_.
        message_.remove(0, at + InfoLineBreak.size());
        ++i;
    }
    if (i == 5 && !message_.isEmpty())
        lineLabels[4]->setText(message_);
    // While shown, the notice is raised and activated every 2000 ms until hideEvent stops the
    // timer.
    frontTimer->start();
}

void MailFailureNotice::onFrontTimer()
{
    raise();
    activateWindow();
}
