/*
 * Edits the info of one play. SetPlay keeps the key, and FormShow opens it in Rules, then fills
 * the sub category boxes, the quality buttons and the three count boxes from what Rules reads. OK
 * hands the ticked quality, the three sub category texts and the three count texts back to
 * Rules.Ok before accepting; Cancel hands nothing back.
 */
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
        // Each count box runs from 0 to LargestPlayCount, and its edit takes only the keys
        // NumericKeyAllowed lets through.
        countBoxes[i] = new UpDownEdit(this, FieldLeft, 8 + 30 * i, 45, 0, LargestPlayCount, 3);
        InstallKeyFilter(countBoxes[i]->edit(), NumericKeyAllowed);
        UpDownEdit* box = countBoxes[i];
        // The handlers capture the box itself, not the loop index, so each acts only on its own
        // box.
        connect(box, &UpDownEdit::left, this, [box](const QString& text) { box->setPosition(PlayCountOfText(text)); });
        connect(box, &UpDownEdit::textTyped, this, [box](const QString& text) { box->movePosition(PlayCountOfText(text)); });
    }
    qualityButtons = new NumberButtons(this, "Quality", 8, 98, 208, 48);
    for (int i = 0; i < 3; ++i) {
        MakeLabel(this, SubcategoryCaptions[i], 8, 162 + 30 * i);
        subcategoryBoxes[i] = new QComboBox(this);
        subcategoryBoxes[i]->setGeometry(FieldLeft, 158 + 30 * i, 208, 26);
    }
    okButton = MakeButton(this, "OK", 8, 252, 80, 32);
    cancelButton = MakeButton(this, "Cancel", 96, 252, 80, 32);
    helpButton = MakeButton(this, "&Help", 184, 252, 80, 32);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &PlayInfoDialog::OkClick);
    connect(cancelButton, &QPushButton::clicked, this, &PlayInfoDialog::reject);
    setCancelButton(cancelButton);
    connect(helpButton, &QPushButton::clicked, this, &PlayInfoDialog::ShowHelp);
}

void PlayInfoDialog::SetPlay(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    playtype_ = Playtype;
    category_ = Category;
    drillname_ = Drillname;
}

void PlayInfoDialog::FormShow()
{
    // Open must come before Read and Subcategories, which give the opened play's data.
    Rules.Open(playtype_, category_, drillname_);
    const PlayInfo_type& info = Rules.Read();
    const std::array<SubcategoryList, 3> lists = Rules.Subcategories();
    for (int i = 0; i < 3; ++i) {
        subcategoryBoxes[i]->clear();
        subcategoryBoxes[i]->addItems(lists[i].entries);
        subcategoryBoxes[i]->setCurrentIndex(lists[i].selected);
    }
    // A quality outside 1 to 5 leaves all the buttons unticked.
    qualityButtons->tick(info.Quality);
    countBoxes[0]->setPosition(info.Nrplayers);
    countBoxes[1]->setPosition(info.Nrballs);
    countBoxes[2]->setPosition(info.Agegroup);
}

void PlayInfoDialog::OkClick()
{
    // ticked() gives 0 when no button is ticked; the counts go back as the typed texts.
    Rules.Ok(qualityButtons->ticked(),
             {subcategoryBoxes[0]->currentText(), subcategoryBoxes[1]->currentText(), subcategoryBoxes[2]->currentText()},
             {countBoxes[0]->text(), countBoxes[1]->text(), countBoxes[2]->text()});
    accept();
}
