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
    connect(ComboBox1, &QComboBox::activated, this, &AddFormationDialog::ComboBox1Change);
    connect(ListBox1, &QListWidget::itemClicked, this, &AddFormationDialog::showformation);
}

void AddFormationDialog::FormShow()
{
    loaded_ = false;
    ListBox1->clear();
    ComboBox1->clear();
    QStringList categories;
    ListCategories(categories, FormationPlayType);
    ComboBox1->addItems(categories);
    Image1->Clear();
    Image1->Refresh();
    if (!categories.isEmpty())
        ComboBox1Change();
    ListBox1->setFocus();
}

void AddFormationDialog::ComboBox1Change()
{
    QStringList names;
    ListPlayNames(names, FormationPlayType, ComboBox1->currentText());
    ListBox1->clear();
    ListBox1->addItems(names);
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
    ListBox1->setFocus();
    showformation();
}

void AddFormationDialog::showformation()
{
    if (!ListBox1->currentItem())
        return;
    try {
        ClearSequencesAndParts();
        loaded_ = true;
        Store().FillSequenceDataset(FormationPlayType, ComboBox1->currentText(), ListBox1->currentItem()->text());
        Image1->Clear();
        bool done = false;
        OffscreenRenderer().getimage(Image1->Picture, ComboBox1->currentText(), ListBox1->currentItem()->text(), 1,
                           PreviewScale, done);
        Image1->Refresh();
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
    }
}

void AddFormationDialog::reject()
{
    CancelClick();
    DialogForm::reject();
}

void AddFormationDialog::CancelClick()
{
    if (!loaded_)
        return;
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
    if (!loaded_ || !ListBox1->currentItem()) {
        reject();
        return;
    }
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
