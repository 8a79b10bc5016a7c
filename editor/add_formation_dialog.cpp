#include "editor/add_formation_dialog.h"

#include "data/interface1.h"
#include "data/play_access.h"
#include "drawing/offscreen_renderer.h"
#include "editor/formations.h"
#include "editor/image_extra.h"
#include "platform/dialog_controls.h"
#include "platform/errors.h"
#include "platform/message_dlg.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

TAddFormationForm* AddFormationForm = nullptr;

namespace {
constexpr double PreviewScale = 0.585;
constexpr int PreviewWidth = 216;
constexpr int PreviewHeight = 273;
}  // namespace

TAddFormationForm::TAddFormationForm(QWidget* parent) : TDialogForm(parent)
{
    setWindowTitle("Add formation to play");
    setFixedSize(500, 330);
    MakeLabel(this, "Category:", 8, 8);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setGeometry(8, 26, 250, 26);
    MakeLabel(this, "Formations:", 8, 58);
    ListBox1 = new QListWidget(this);
    ListBox1->setGeometry(8, 76, 250, 200);
    MakeLabel(this, "Preview:", 270, 8);
    Image1 = new TImageExtra(PreviewWidth, PreviewHeight, this);
    Image1->move(270, 26);
    OkButton = MakeFootButton(this, "OK", 8, 290);
    CancelButton = MakeFootButton(this, "Cancel", 88, 290);
    HelpButton = MakeFootButton(this, "&Help", 168, 290);
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &TAddFormationForm::OkClick);
    connect(CancelButton, &QPushButton::clicked, this, &TAddFormationForm::reject);
    connect(HelpButton, &QPushButton::clicked, this, &TAddFormationForm::ShowHelp);
    connect(ComboBox1, &QComboBox::activated, this, &TAddFormationForm::ComboBox1Change);
    connect(ListBox1, &QListWidget::itemClicked, this, &TAddFormationForm::showformation);
}

void TAddFormationForm::SetPlay(const QString& Playtype, const QString& Category, const QString& Drillname,
                                int Sequence)
{
    playtype_ = Playtype;
    category_ = Category;
    drillname_ = Drillname;
    sequence_ = Sequence;
}

void TAddFormationForm::FormShow()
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

void TAddFormationForm::ComboBox1Change()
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

void TAddFormationForm::showformation()
{
    if (!ListBox1->currentItem())
        return;
    try {
        ClearSequencesAndParts();
        loaded_ = true;
        Interface1->FillSequenceDataset(FormationPlayType, ComboBox1->currentText(), ListBox1->currentItem()->text());
        Image1->Clear();
        bool done = false;
        TForm17().getimage(Image1->Picture, ComboBox1->currentText(), ListBox1->currentItem()->text(), 1,
                           PreviewScale, done);
        Image1->Refresh();
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
    }
}

void TAddFormationForm::reject()
{
    CancelClick();
    TDialogForm::reject();
}

void TAddFormationForm::CancelClick()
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

void TAddFormationForm::OkClick()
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
        TDialogForm::reject();
        return;
    }
    accept();
}
