#include "editor/info_notice.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

QString InfoLine1;
QString InfoLine2;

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
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    Label2->setAlignment(Qt::AlignCenter);
    auto* ok = new QPushButton("OK", this);
    ok->setDefault(true);
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(Label1, 0, 1);
    layout->addWidget(Label2, 1, 1);
    layout->addWidget(ok, 2, 0, 1, 2, Qt::AlignCenter);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(InfoformDisplayMs);
    connect(Timer1, &QTimer::timeout, this, &InfoNotice::Timer1Timer);
}

void InfoNotice::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    Timer1->stop();
    Label1->setText(InfoLine1);
    Label2->setText(InfoLine2);
    Timer1->start();
}

bool InfoNotice::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        raise();
    return Form::event(event);
}

void InfoNotice::Timer1Timer()
{
    Timer1->stop();
    accept();
}
