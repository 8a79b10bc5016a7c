#include "editor/new_play_dialog.h"

#include "data/play_store.h"
#include "data/navigation_state.h"
#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/settings_store.h"
#include "data/colour_slots.h"
#include "drawing/court.h"
#include "editor/picture_widget.h"
#include "editor/play_name_rules.h"
#include "platform/dataset.h"
#include "platform/dialog_controls.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

NewPlayDialog* theNewPlayDialog = nullptr;
const QStringList PlayTypeItems = {"Drill", "Play", "Template", "Formation", "Other", "Unknown"};

namespace {
constexpr double PreviewScale = 0.585;
constexpr int PreviewWidth = 216;
constexpr int PreviewHeight = 273;
}  // namespace

void PrepareNewPlay(int CourtType, const QString& PartType)
{
    const int drawing = MaxDrawingNr() + 1;
    ClearSequencesAndParts();
    AddSequence(1, drawing, false);
    QString prefix;
    int number = 0;
    ReadActivePlugin(prefix, number);
    const QString pack = prefix.isEmpty() ? QString() : prefix + QString::number(number);
    AddPart(drawing, CourtType, PartType, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, pack, "", "", "");
}

NewPlayDialog::NewPlayDialog(ClientDataSet* Layouts, QWidget* parent) : DialogForm(parent, false), layouts_(Layouts)
{
    setWindowTitle("Add play");
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    setFixedSize(520, 340);
    MakeLabel(this, "Type", 8, 8);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setGeometry(8, 26, 250, 26);
    ComboBox2->addItems(PlayTypeItems);
    MakeLabel(this, "Category", 8, 58);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setEditable(true);
    ComboBox1->setGeometry(8, 76, 250, 26);
    ComboBox1->lineEdit()->setMaxLength(CategoryMaxLength);
    ComboBox1->lineEdit()->installEventFilter(this);
    MakeLabel(this, "Name", 8, 108);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(8, 126, 250, 26);
    Edit1->setMaxLength(PlayNameMaxLength);
    MakeLabel(this, "Existing Plays", 8, 158);
    ListBox1 = new QListWidget(this);
    ListBox1->setGeometry(8, 176, 250, 110);
    Image1 = new PictureWidget(PreviewWidth, PreviewHeight, this);
    Image1->move(280, 8);
    DBNavigator1 = new QWidget(this);
    DBNavigator1->setGeometry(280, 284, PreviewWidth, 28);
    auto* navigator = new QHBoxLayout(DBNavigator1);
    navigator->setContentsMargins(0, 0, 0, 0);
    const struct { const char* hint; Qt::ArrowType arrow; } moves[] = {
        {"First record", Qt::UpArrow}, {"Prior record", Qt::LeftArrow},
        {"Next record", Qt::RightArrow}, {"Last record", Qt::DownArrow}};
    for (int how = 0; how < 4; ++how) {
        auto* button = new QToolButton(DBNavigator1);
        button->setArrowType(moves[how].arrow);
        button->setToolTip(moves[how].hint);
        navigator->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, how] { MoveLayout(how); });
    }
    OkButton = MakeFootButton(this, "OK", 8, 298);
    CancelButton = MakeFootButton(this, "Cancel", 88, 298);
    AbortButton = MakeFootButton(this, "Abort", 88, 298);
    HelpButton = MakeFootButton(this, "&Help", 168, 298);
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &NewPlayDialog::OkClick);
    connect(CancelButton, &QPushButton::clicked, this, &NewPlayDialog::reject);
    connect(AbortButton, &QPushButton::clicked, this, &NewPlayDialog::AbortClick);
    connect(HelpButton, &QPushButton::clicked, this, &NewPlayDialog::ShowHelp);
    connect(ComboBox2, &QComboBox::activated, this, &NewPlayDialog::ComboBox2Change);
    connect(ComboBox1, &QComboBox::editTextChanged, this, &NewPlayDialog::ComboBox1Change);
}

void NewPlayDialog::FormShow()
{
    ComboBox2->setCurrentIndex(0);
    ComboBox2->setFocus();
    drawPreview();
    Edit1->clear();
    ComboBox1->clear();
    ListBox1->clear();
    const bool empty = Store().nodrill();
    AbortButton->setVisible(empty);
    CancelButton->setVisible(!empty);
    // Escape leaves only by a visible button: Cancel, never past Abort's question.
    if (empty)
        ComboBox1->setEditText(QString());
    else
        fillCategories();
}

void NewPlayDialog::fillCategories()
{
    QStringList categories;
    ListCategories(categories, ComboBox2->currentText());
    ComboBox1->blockSignals(true);
    ComboBox1->clear();
    ComboBox1->addItems(categories);
    ComboBox1->setEditText(categories.value(0));
    ComboBox1->blockSignals(false);
    fillPlays();
}

void NewPlayDialog::fillPlays()
{
    QStringList names;
    ListPlayNames(names, ComboBox2->currentText(), CapitalisedName(ComboBox1->currentText()));
    ListBox1->clear();
    ListBox1->addItems(names);
}

void NewPlayDialog::ComboBox2Change()
{
    fillCategories();
}

void NewPlayDialog::ComboBox1Change()
{
    fillPlays();
}

void NewPlayDialog::ComboBox1Exit()
{
    fillPlays();
    const QString capitalised = CapitalisedName(ComboBox1->currentText());
    if (!capitalised.isEmpty() && capitalised != ComboBox1->currentText())
        ComboBox1->setEditText(capitalised);
}

bool NewPlayDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ComboBox1->lineEdit() && event->type() == QEvent::FocusOut)
        ComboBox1Exit();
    return DialogForm::eventFilter(watched, event);
}

void NewPlayDialog::drawPreview()
{
    Image1->Clear();
    if (layouts_ && !layouts_->IsEmpty()) {
        DrawCourtPreview(Image1->Picture, layouts_->FieldByName("Graphicnr").AsInteger(), PreviewScale);
    }
    Image1->Refresh();
}

void NewPlayDialog::MoveLayout(int how)
{
    if (!layouts_)
        return;
    switch (how) {
    case 0: layouts_->First(); break;
    case 1: layouts_->Prior(); break;
    case 2: layouts_->Next(); break;
    default: layouts_->Last(); break;
    }
    drawPreview();
}

void NewPlayDialog::AbortClick()
{
    if (MessageDlg("This will end the Program!", MsgDlgType::Warning, mbOKCancel) == mrOk)
        reject();
}

void NewPlayDialog::OkClick()
{
    const TypedKey key = CleanedKey(ComboBox1->currentText(), Edit1->text());
    Edit1->setText(key.name);
    ComboBox1->setEditText(key.category);
    const QString type = ComboBox2->currentText();
    const NameRefusal fault = CheckNewPlayKey(type, key.category, key.name, NameWords{});
    if (fault.refused()) {
        MessageDlg(fault.message, fault.type, mbOK);
        if (fault.box == NameBox::Name)
            Edit1->setFocus();
        else
            ComboBox1->setFocus();
        return;
    }
    if (!layouts_ || layouts_->IsEmpty()) {
        MessageDlg("No field layout is installed; the play cannot be made", MsgDlgType::Error, mbOK);
        return;
    }
    PrepareNewPlay(layouts_->FieldByName("Graphicnr").AsInteger(), layouts_->FieldByName("Type").AsString());
    WantedPlaytype = type;
    WantedCategory = key.category;
    WantedDrillname = key.name;
    SelectWantedPlay = true;
    accept();
}
