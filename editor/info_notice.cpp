/*
 * A small dialog with an information icon, two text lines and OK. showNotice stores the lines and
 * runs the dialog modally. showEvent puts the lines in the labels and starts a single-shot timer,
 * so the notice accepts itself after InfoformDisplayMs unless it is closed first.
 */
#include "editor/info_notice.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace {
constexpr int InfoformWidth = 212;
constexpr int InfoformHeight = 95;
constexpr int IconSize = 32;
}

InfoNotice::InfoNotice(QWidget* parent) : Form(parent)
{
    setWindowTitle("Information");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setMinimumSize(InfoformWidth, InfoformHeight);

    auto* layout = new QGridLayout(this);
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(IconSize, IconSize));
    firstLineLabel = new QLabel(this);
    secondLineLabel = new QLabel(this);
    secondLineLabel->setAlignment(Qt::AlignCenter);
    auto* ok = new QPushButton("OK", this);
    ok->setDefault(true);
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(firstLineLabel, 0, 1);
    layout->addWidget(secondLineLabel, 1, 1);
    layout->addWidget(ok, 2, 0, 1, 2, Qt::AlignCenter);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    closeTimer = new QTimer(this);
    closeTimer->setSingleShot(true);
    // A precise timer keeps the close close to the set 1200 ms.
    closeTimer->setTimerType(Qt::PreciseTimer);
    closeTimer->setInterval(InfoformDisplayMs);
    connect(closeTimer, &QTimer::timeout, this, &InfoNotice::onCloseTimer);
}

void InfoNotice::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    // Stopping before starting gives a notice that is shown again the full interval.
    closeTimer->stop();
    firstLineLabel->setText(line1_);
    secondLineLabel->setText(line2_);
    closeTimer->start();
}

int InfoNotice::showNotice(const QString& line1, const QString& line2)
{
    line1_ = line1;
    line2_ = line2;
    return ShowModal();
}

bool InfoNotice::event(QEvent* event)
{
    // Raising on activation keeps the notice above the window that opened it.
    if (event->type() == QEvent::WindowActivate)
        raise();
    return Form::event(event);
}

void InfoNotice::onCloseTimer()
{
    closeTimer->stop();
    // Accepting closes the notice in the same way the OK button does.
    accept();
}
