/*
 * A dialog that shows the global text InfoMessage2 as up to five lines beside an information icon,
 * and raises itself every two seconds while it is shown. The caller sets InfoMessage2 before
 * showing the form. The show event calls FormShow, which splits and drains that text into the
 * labels and starts Timer1. Hiding stops the timer. InfoForm2 points at the most recently
 * constructed form until that form is destroyed.
 */
#include "output/info_form2.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

// Read by FormShow, which removes every part up to the last InfoLineBreak; any text after the last
// separator stays here.
QString InfoMessage2;
TInfoForm2* InfoForm2 = nullptr;

namespace {

constexpr int FrontIntervalMs = 2000;
constexpr int IconSize = 32;

} // namespace

TInfoForm2::TInfoForm2(QWidget* parent) : TForm(parent)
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
    // The icon spans rows 0 to 4 of column 0, the five labels fill those rows in column 1, and the
    // button spans both columns in row 5.
    layout->addWidget(Image1, 0, 0, 5, 1, Qt::AlignTop);
    int row = 0;
    for (QLabel* label : {Label1, Label2, Label3, Label4, Label5})
        layout->addWidget(label, row++, 1);
    layout->addWidget(Button1, 5, 0, 1, 2, Qt::AlignHCenter);
    Timer1 = new QTimer(this);
    Timer1->setInterval(FrontIntervalMs);
    connect(Timer1, &QTimer::timeout, this, &TInfoForm2::Timer1Timer);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    InfoForm2 = this;
}

TInfoForm2::~TInfoForm2()
{
    // The pointer is cleared only if it still names this form, so destroying an older form leaves
    // a newer one reachable.
    if (InfoForm2 == this)
        InfoForm2 = nullptr;
}

void TInfoForm2::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    FormShow();
}

void TInfoForm2::hideEvent(QHideEvent* event)
{
    // Stopping the timer here keeps a hidden form from being raised again.
    Timer1->stop();
    TForm::hideEvent(event);
}

void TInfoForm2::FormShow()
{
    QLabel* labels[] = {Label1, Label2, Label3, Label4};
    int i = 1;
    // Each part before a separator goes to the next of Label1 to Label4 and is removed together
    // with its separator. For "A\n\rB", Label1 gets "A", "B" is left and i ends at 2.
    for (qsizetype at = InfoMessage2.indexOf(InfoLineBreak); at >= 0; at = InfoMessage2.indexOf(InfoLineBreak)) {
        if (i <= 4)
            labels[i - 1]->setText(InfoMessage2.left(at));
        InfoMessage2.remove(0, at + InfoLineBreak.size());
        ++i;
    }
    // The rest goes to Label5 only when exactly four separators came before it, that is, when i
    // reached 5.
    if (i == 5 && !InfoMessage2.isEmpty())
        Label5->setText(InfoMessage2);
    Timer1->start();
}

void TInfoForm2::Timer1Timer()
{
    raise();
    activateWindow();
}
