/*
 * Builds the fixed frame that both formation windows share: the category box on the left, the
 * captioned preview on the right, and OK, Cancel and Help along the foot. A subclass adds its list
 * with MakeFormationList and supplies OkClick. SetPlay only stores the play key and sequence for
 * the subclass to use later.
 */
#include "editor/formation_form.h"

#include "editor/picture_widget.h"
#include "platform/dialog_controls.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace {
constexpr int PreviewHeight = 273;
constexpr int ColumnWidth = 250;
} // namespace

FormationForm::FormationForm(QWidget* parent, const QString& Title, const QString& PreviewCaption, int PreviewWidth)
    : DialogForm(parent)
{
    setWindowTitle(Title);
    setFixedSize(500, 330);
    MakeLabel(this, "Category:", 8, 8);
    categoryBox = new QComboBox(this);
    categoryBox->setGeometry(8, 26, ColumnWidth, 26);
    MakeLabel(this, PreviewCaption, 270, 8);
    previewImage = new PictureWidget(PreviewWidth, PreviewHeight, this);
    previewImage->move(270, 26);
    okButton = MakeFootButton(this, "OK", 8, 290);
    cancelButton = MakeFootButton(this, "Cancel", 88, 290);
    helpButton = MakeFootButton(this, "&Help", 168, 290);
    okButton->setDefault(true);
    // The lambda runs OkClick at click time, after construction, so the subclass's override is the
    // one called.
    connect(okButton, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(cancelButton, &QPushButton::clicked, this, &FormationForm::reject);
    setCancelButton(cancelButton);
    connect(helpButton, &QPushButton::clicked, this, &FormationForm::ShowHelp);
}

void FormationForm::MakeFormationList(const QString& Caption, int Top, int Height)
{
    MakeLabel(this, Caption, 8, Top);
    formationList = new QListWidget(this);
    // The list starts 18 pixels below its caption, the same gap as between the category label and
    // its box.
    formationList->setGeometry(8, Top + 18, ColumnWidth, Height);
}

void FormationForm::SetPlay(const QString& Playtype, const QString& Category, const QString& Drillname, int Sequence)
{
    playtype_ = Playtype;
    category_ = Category;
    drillname_ = Drillname;
    sequence_ = Sequence;
}
