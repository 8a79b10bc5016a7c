#include "output/mail_failure_notice.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

QString InfoMessage2;
MailFailureNotice* theMailFailureNotice = nullptr;

namespace {

constexpr int FrontIntervalMs = 2000;
constexpr int IconSize = 32;

} // namespace

MailFailureNotice::MailFailureNotice(QWidget* parent) : Form(parent)
{
    setWindowTitle("Information");
    resize(300, 128);
    Image1 = new QLabel;
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(IconSize, IconSize));
    Label1 = new QLabel;
    Label2 = new QLabel;
    Label3 = new QLabel;
    Label4 = new QLabel;
    Label5 = new QLabel;
    Button1 = new QPushButton("OK");
    Button1->setDefault(true);
    auto* layout = new QGridLayout(this);
    layout->addWidget(Image1, 0, 0, 5, 1, Qt::AlignTop);
    int row = 0;
    for (QLabel* label : {Label1, Label2, Label3, Label4, Label5})
        layout->addWidget(label, row++, 1);
    layout->addWidget(Button1, 5, 0, 1, 2, Qt::AlignHCenter);
    Timer1 = new QTimer(this);
    Timer1->setInterval(FrontIntervalMs);
    connect(Timer1, &QTimer::timeout, this, &MailFailureNotice::Timer1Timer);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    theMailFailureNotice = this;
}

MailFailureNotice::~MailFailureNotice()
{
    if (theMailFailureNotice == this)
        theMailFailureNotice = nullptr;
}

void MailFailureNotice::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    FormShow();
}

void MailFailureNotice::hideEvent(QHideEvent* event)
{
    Timer1->stop();
    Form::hideEvent(event);
}

void MailFailureNotice::FormShow()
{
    QLabel* labels[] = {Label1, Label2, Label3, Label4};
    int i = 1;
    for (qsizetype at = InfoMessage2.indexOf(InfoLineBreak); at >= 0; at = InfoMessage2.indexOf(InfoLineBreak)) {
        if (i <= 4)
            labels[i - 1]->setText(InfoMessage2.left(at));
        InfoMessage2.remove(0, at + InfoLineBreak.size());
        ++i;
    }
    if (i == 5 && !InfoMessage2.isEmpty())
        Label5->setText(InfoMessage2);
    Timer1->start();
}

void MailFailureNotice::Timer1Timer()
{
    raise();
    activateWindow();
}
