/*
 * Runs the add-formation dialog. Each showing fills the category box with the formation play
 * type's categories and lists the first category's formations. Clicking a formation loads it into
 * the play tables through the store and renders a preview offscreen. loaded_ records that the
 * tables hold a formation rather than the play. OK adds the loaded formation to the edited play
 * and accepts, and every path through reject reloads the play instead.
 */
#include "editor/add_formation_dialog.h"

#include "data/play_store.h"
#include "data/play_access.h"
#include "drawing/offscreen_renderer.h"
#include "editor/formations.h"
#include "editor/picture_widget.h"
#include "platform/dialog_controls.h"
#include "platform/errors.h"
#include "platform/message_dlg.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace {
constexpr int PreviewWidth = 216;
} // namespace

AddFormationDialog::AddFormationDialog(QWidget* parent)
    : FormationForm(parent, "Add formation to play", "Preview:", PreviewWidth)
{
    MakeFormationList("Formations:", 58, 200);
    connect(categoryBox, &QComboBox::activated, this, &AddFormationDialog::onCategoryChosen);
    connect(formationList, &QListWidget::itemClicked, this, &AddFormationDialog::showFormation);
}

void AddFormationDialog::FormShow()
{
    // A fresh showing has previewed nothing, so a cancel must not reload the play until
    // showFormation has run.
    loaded_ = false;
    formationList->clear();
    categoryBox->clear();
    QStringList categories;
    ListCategories(categories, FormationPlayType);
    categoryBox->addItems(categories);
    previewImage->Clear();
    previewImage->Refresh();
    // With no categories, the list and the preview stay empty.
    if (!categories.isEmpty())
        onCategoryChosen();
    formationList->setFocus();
}

void AddFormationDialog::onCategoryChosen()
{
    QStringList names;
    ListPlayNames(names, FormationPlayType, categoryBox->currentText());
    formationList->clear();
    formationList->addItems(names);
    // With no formations there is no current row, and showFormation returns at once.
    if (formationList->count() > 0)
        formationList->setCurrentRow(0);
    formationList->setFocus();
    showFormation();
}

void AddFormationDialog::showFormation()
{
    if (!formationList->currentItem())
        return;
    try {
        ClearSequencesAndParts();
        // Set before the fill: if the store throws partway, the tables may already have changed,
        // and a cancel still reloads the play.
        loaded_ = true;
        Store().FillSequenceDataset(FormationPlayType, categoryBox->currentText(), formationList->currentItem()->text());
        previewImage->Clear();
        bool done = false;
        OffscreenRenderer().getImage(previewImage->Picture, categoryBox->currentText(), formationList->currentItem()->text(), 1,
                           PreviewScale, done);
        previewImage->Refresh();
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
    }
}

void AddFormationDialog::reject()
{
    // The play is reloaded before the window closes.
    CancelClick();
    DialogForm::reject();
}

void AddFormationDialog::CancelClick()
{
    if (!loaded_)
        return;
    // Cleared first, so a second call does not reload the play again.
    loaded_ = false;
    try {
        ReloadCurrentPlay(playtype_, category_, drillname_);
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
    }
}

void AddFormationDialog::OkClick()
{
    // Without a chosen formation there is nothing to add: the play stays as stored.
    if (!loaded_ || !formationList->currentItem()) {
        reject();
        return;
    }
    // Cleared before the add, so no later reject reloads over the added formation. On failure, the
    // catch calls the base reject directly and skips CancelClick.
    loaded_ = false;
    try {
        AddLoadedFormation(playtype_, category_, drillname_, sequence_);
    } catch (const ProgramError&) {
        // The play is back as stored; the window closes without a message.
        DialogForm::reject();
        return;
    }
    accept();
}
