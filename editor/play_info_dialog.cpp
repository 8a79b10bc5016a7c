#include "editor/play_info_dialog.h"

#include "data/name_helpers.h"
#include "editor/number_buttons.h"
#include "platform/dialog_controls.h"
#include "platform/key_filter.h"
#include "platform/up_down_edit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
const char* const CountCaptions[] = {"Nr of players:", "Nr of balls:", "Minimum age:"};
const char* const SubcategoryCaptions[] = {"Sub category 1:", "Sub category 2:", "Sub category 3:"};
constexpr int FieldLeft = 128;
}  // namespace

PlayInfoDialog::PlayInfoDialog(QWidget* parent) : DialogForm(parent)
{
    setWindowTitle("Edit play info");
    setFixedSize(344, 292);
    for (int i = 0; i < 3; ++i) {
        MakeLabel(this, CountCaptions[i], 8, 12 + 30 * i);
        Counts[i] = new UpDownEdit(this, FieldLeft, 8 + 30 * i, 45, 0, LargestPlayCount, 3);
        InstallKeyFilter(Counts[i]->edit(), NumericKeyAllowed);
        UpDownEdit* box = Counts[i];
        connect(box, &UpDownEdit::left, this, [box](const QString& text) { box->setPosition(PlayCountOfText(text)); });
        connect(box, &UpDownEdit::textTyped, this, [box](const QString& text) { box->movePosition(PlayCountOfText(text)); });
    }
    QualityGroup = new NumberButtons(this, "Quality", 8, 98, 208, 48);
    for (int i = 0; i < 3; ++i) {
        MakeLabel(this, SubcategoryCaptions[i], 8, 162 + 30 * i);
        Subcategories[i] = new QComboBox(this);
        Subcategories[i]->setGeometry(FieldLeft, 158 + 30 * i, 208, 26);
    }
    OkButton = MakeButton(this, "OK", 8, 252, 80, 32);
    CancelButton = MakeButton(this, "Cancel", 96, 252, 80, 32);
    HelpButton = MakeButton(this, "&Help", 184, 252, 80, 32);
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &PlayInfoDialog::OkClick);
    connect(CancelButton, &QPushButton::clicked, this, &PlayInfoDialog::reject);
    connect(HelpButton, &QPushButton::clicked, this, &PlayInfoDialog::ShowHelp);
}

void PlayInfoDialog::SetPlay(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    playtype_ = Playtype;
    category_ = Category;
    drillname_ = Drillname;
}

void PlayInfoDialog::FormShow()
{
    Rules.Open(playtype_, category_, drillname_);
    const PlayInfo_type& info = Rules.Read();
    const std::array<SubcategoryList, 3> lists = Rules.Subcategories();
    for (int i = 0; i < 3; ++i) {
        Subcategories[i]->clear();
        Subcategories[i]->addItems(lists[i].entries);
        Subcategories[i]->setCurrentIndex(lists[i].selected);
    }
    QualityGroup->tick(info.Quality);
    Counts[0]->setPosition(info.Nrplayers);
    Counts[1]->setPosition(info.Nrballs);
    Counts[2]->setPosition(info.Agegroup);
}

void PlayInfoDialog::OkClick()
{
    Rules.Ok(QualityGroup->ticked(),
             {Subcategories[0]->currentText(), Subcategories[1]->currentText(), Subcategories[2]->currentText()},
             {Counts[0]->text(), Counts[1]->text(), Counts[2]->text()});
    accept();
}
