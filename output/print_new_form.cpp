#include "output/print_new_form.h"

#include "data/settings_store.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const PrintSettingKeys NewPrintKeys{"Prprevie", "Prlstonl", "Prshwhea", "Prconten", "Prcatnep", "Prplanep",
                                    "Prnewspa", "Prcolpri", "Prnotext", "prhidepl", "primgqua"};
const QString HeaderTextKey = "Headtext";
constexpr QSize ClientSize(400, 381);

} // namespace

PrintNewForm::PrintNewForm(QWidget* parent) : PrintForm(parent, "Prepare Print", NewPrintKeys, "printnew")
{
    setObjectName("thePrintNewForm");
    RadioButton3 = new QRadioButton("Play", PrintGroup);
    RadioButton4 = new QRadioButton("Category", PrintGroup);
    RadioButton3->setChecked(true);
    auto* layout = static_cast<QVBoxLayout*>(PrintGroup->layout());
    layout->insertWidget(0, RadioButton3);
    layout->insertWidget(1, RadioButton4);
    // Never offered here: the stored choices still take part in the print.
    ListOnlyBox->hide();
    NewPageCatCheckBox1->hide();
    connect(RadioButton3, &QRadioButton::clicked, this, &PrintNewForm::RadioButton4Click);
    connect(RadioButton4, &QRadioButton::clicked, this, &PrintNewForm::RadioButton4Click);
    resize(ClientSize);
}

void PrintNewForm::SetCurrentPlay(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    current_ = {Playtype, Category, Drillname};
}

int PrintNewForm::Execute(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    SetCurrentPlay(Playtype, Category, Drillname);
    return ShowModal();
}

bool PrintNewForm::SeveralPlays() const
{
    return RadioButton4->isChecked();
}

void PrintNewForm::RadioButton4Click()
{
    NewPageCheckBox1->setEnabled(RadioButton4->isChecked() && !ListOnlyBox->isChecked());
}

QList<QWidget*> PrintNewForm::ExtraControls() const
{
    return {RadioButton3, RadioButton4};
}

QList<PrintPlay> PrintNewForm::PlaysInScope() const
{
    return PlaysOfScope(current_, RadioButton4->isChecked());
}

void PrintNewForm::ReadHeaderText()
{
    QString text;
    bool filled = false;
    int number = 0;
    ReadParam(HeaderTextKey, text, filled, number);
    HeaderEdit->setText(text);
}

void PrintNewForm::WriteHeaderText()
{
    WriteParam("HeadText", HeaderEdit->text(), true, 0);
}
