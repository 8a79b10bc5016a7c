/*
 * Builds the "Prepare Print" window for one play or its whole category on top of the shared print
 * form, under its own set of stored setting keys. Execute records the logo and the play shown in
 * the main window, then opens the window modally; the shared form then asks this class, through
 * its overrides, which plays are in scope and whether there are several. The Play/Category buttons
 * decide both answers, and onScopeClicked keeps the per-play page option in step with them.
 */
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
    setObjectName("PrintNewForm");
    playButton = new QRadioButton("Play", printGroup);
    categoryButton = new QRadioButton("Category", printGroup);
    playButton->setChecked(true);
    // Assumes the shared form gave printGroup a vertical box layout; indexes 0 and 1 put the scope
    // buttons above its other widgets.
    auto* layout = static_cast<QVBoxLayout*>(printGroup->layout());
    layout->insertWidget(0, playButton);
    layout->insertWidget(1, categoryButton);
    // Never offered here: the stored choices still take part in the print.
    listOnlyCheck->hide();
    categoryNewPageCheck->hide();
    connect(playButton, &QRadioButton::clicked, this, &PrintNewForm::onScopeClicked);
    connect(categoryButton, &QRadioButton::clicked, this, &PrintNewForm::onScopeClicked);
    resize(ClientSize);
}

void PrintNewForm::SetCurrentPlay(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    current_ = {Playtype, Category, Drillname};
}

int PrintNewForm::Execute(const QString& Playtype, const QString& Category, const QString& Drillname,
                          const QString& LogoFile)
{
    SetLogoFile(LogoFile);
    // Must come before ShowModal, because PlaysInScope reads current_ while the window is open.
    SetCurrentPlay(Playtype, Category, Drillname);
    return ShowModal();
}

bool PrintNewForm::SeveralPlays() const
{
    return categoryButton->isChecked();
}

void PrintNewForm::onScopeClicked()
{
    // Example: with Category checked and list only off the option is enabled; choosing Play
    // disables it.
    playNewPageCheck->setEnabled(categoryButton->isChecked() && !listOnlyCheck->isChecked());
}

QList<QWidget*> PrintNewForm::ExtraControls() const
{
    return {playButton, categoryButton};
}

QList<PrintPlay> PrintNewForm::PlaysInScope() const
{
    return PlaysOfScope(current_, categoryButton->isChecked());
}

void PrintNewForm::ReadHeaderText()
{
    // The flag and number that ReadParam fills are not used here; only the text reaches the edit
    // box.
    QString text;
    bool filled = false;
    int number = 0;
    ReadParam(HeaderTextKey, text, filled, number);
    headerEdit->setText(text);
}

void PrintNewForm::WriteHeaderText()
{
    WriteParam("HeadText", headerEdit->text(), true, 0);
}
