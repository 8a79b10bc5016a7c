/*
 * Collects the type, category, name and field layout of a new play. Choosing a type refills the
 * categories, which refills the list of existing plays; editing the category refills that list,
 * and leaving the category box writes the category back capitalised. The four navigator buttons
 * move the cursor of the layouts dataset, and the preview shows the court of the current row's
 * "Graphicnr". OK cleans and checks the key, then fills the loaded-play tables from the current
 * layout row and records the key as the wanted play. FormShow resets every box on each showing and
 * picks Abort or Cancel.
 */
#include "editor/new_play_dialog.h"

#include "data/play_store.h"
#include "data/program_state.h"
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

// FormShow selects index 0, so "Drill" is the type each showing starts on.
const QStringList PlayTypeItems = {"Drill", "Play", "Template", "Formation", "Other", "Unknown"};

namespace {
// Scale handed to DrawCourt for the preview; the width also sizes the navigator row under the
// preview.
constexpr double PreviewScale = 0.585;
constexpr int PreviewWidth = 216;
constexpr int PreviewHeight = 273;
}  // namespace

void PrepareNewPlay(int CourtType, const QString& PartType)
{
    // The new drawing takes one more than the largest number MaxDrawingNr gives; this is read
    // before the tables are emptied.
    const int drawing = MaxDrawingNr() + 1;
    ClearSequencesAndParts();
    AddSequence(1, drawing, false);
    QString prefix;
    int number = 0;
    // The pack identifier is the prefix followed by the number, so prefix "X" with number 3 gives
    // "X3"; an empty prefix gives an empty identifier whatever the number.
    ReadActivePlugin(prefix, number);
    const QString pack = prefix.isEmpty() ? QString() : prefix + QString::number(number);
    AddPart(drawing, CourtType, PartType, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, pack, "", "", "");
}

NewPlayDialog::NewPlayDialog(ClientDataSet* Layouts, QWidget* parent) : DialogForm(parent), layouts_(Layouts)
{
    setWindowTitle("Add play");
    // With the close button removed, the window is left only through its foot buttons.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    setFixedSize(520, 340);
    MakeLabel(this, "Type", 8, 8);
    typeBox = new QComboBox(this);
    typeBox->setGeometry(8, 26, 250, 26);
    typeBox->addItems(PlayTypeItems);
    MakeLabel(this, "Category", 8, 58);
    categoryBox = new QComboBox(this);
    categoryBox->setEditable(true);
    categoryBox->setGeometry(8, 76, 250, 26);
    categoryBox->lineEdit()->setMaxLength(CategoryMaxLength);
    // The filter catches this line edit's focus-out and calls onCategoryLeft.
    categoryBox->lineEdit()->installEventFilter(this);
    MakeLabel(this, "Name", 8, 108);
    nameEdit = new QLineEdit(this);
    nameEdit->setGeometry(8, 126, 250, 26);
    nameEdit->setMaxLength(PlayNameMaxLength);
    MakeLabel(this, "Existing Plays", 8, 158);
    playList = new QListWidget(this);
    playList->setGeometry(8, 176, 250, 110);
    previewImage = new PictureWidget(PreviewWidth, PreviewHeight, this);
    previewImage->move(280, 8);
    layoutNavigator = new QWidget(this);
    layoutNavigator->setGeometry(280, 284, PreviewWidth, 28);
    auto* navigator = new QHBoxLayout(layoutNavigator);
    navigator->setContentsMargins(0, 0, 0, 0);
    // The order of the entries is the how index that MoveLayout takes: 0 first, 1 prior, 2 next, 3
    // last.
    const struct { const char* hint; Qt::ArrowType arrow; } moves[] = {
        {"First record", Qt::UpArrow}, {"Prior record", Qt::LeftArrow},
        {"Next record", Qt::RightArrow}, {"Last record", Qt::DownArrow}};
    for (int how = 0; how < 4; ++how) {
        auto* button = new QToolButton(layoutNavigator);
        button->setArrowType(moves[how].arrow);
        button->setToolTip(moves[how].hint);
        navigator->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, how] { MoveLayout(how); });
    }
    okButton = MakeFootButton(this, "OK", 8, 298);
    cancelButton = MakeFootButton(this, "Cancel", 88, 298);
    // Abort sits at Cancel's place; FormShow makes exactly one of the two visible.
    abortButton = MakeFootButton(this, "Abort", 88, 298);
    helpButton = MakeFootButton(this, "&Help", 168, 298);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &NewPlayDialog::OkClick);
    connect(cancelButton, &QPushButton::clicked, this, &NewPlayDialog::reject);
    setCancelButton(cancelButton);
    connect(abortButton, &QPushButton::clicked, this, &NewPlayDialog::AbortClick);
    connect(helpButton, &QPushButton::clicked, this, &NewPlayDialog::ShowHelp);
    // activated is emitted only on a user's choice, so FormShow's setCurrentIndex does not fire
    // it, and FormShow fills the lists itself.
    connect(typeBox, &QComboBox::activated, this, &NewPlayDialog::onTypeChanged);
    connect(categoryBox, &QComboBox::editTextChanged, this, &NewPlayDialog::onCategoryChanged);
}

void NewPlayDialog::FormShow()
{
    typeBox->setCurrentIndex(0);
    typeBox->setFocus();
    drawPreview();
    nameEdit->clear();
    categoryBox->clear();
    playList->clear();
    // With no plays stored, Abort replaces Cancel.
    const bool empty = Store().hasNoPlays();
    abortButton->setVisible(empty);
    cancelButton->setVisible(!empty);
    // Escape leaves only by a visible button: Cancel, never past Abort's question.
    if (empty)
        categoryBox->setEditText(QString());
    else
        fillCategories();
}

void NewPlayDialog::fillCategories()
{
    QStringList categories;
    ListCategories(categories, typeBox->currentText());
    // Signals are blocked so clearing and refilling do not run fillPlays for each passing text; it
    // runs once at the end.
    categoryBox->blockSignals(true);
    categoryBox->clear();
    categoryBox->addItems(categories);
    // With no categories, value(0) gives an empty text.
    categoryBox->setEditText(categories.value(0));
    categoryBox->blockSignals(false);
    fillPlays();
}

void NewPlayDialog::fillPlays()
{
    QStringList names;
    // The category is looked up in the capitalised form that onCategoryLeft writes back.
    ListPlayNames(names, typeBox->currentText(), CapitalisedName(categoryBox->currentText()));
    playList->clear();
    playList->addItems(names);
}

void NewPlayDialog::onTypeChanged()
{
    fillCategories();
}

void NewPlayDialog::onCategoryChanged()
{
    fillPlays();
}

void NewPlayDialog::onCategoryLeft()
{
    fillPlays();
    const QString capitalised = CapitalisedName(categoryBox->currentText());
    // The text is written only when it differs and is not empty, so an unchanged box fires no
    // second editTextChanged refill.
    if (!capitalised.isEmpty() && capitalised != categoryBox->currentText())
        categoryBox->setEditText(capitalised);
}

bool NewPlayDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == categoryBox->lineEdit() && event->type() == QEvent::FocusOut)
        onCategoryLeft();
    // Every event still goes on to the base filter; nothing is swallowed here.
    return DialogForm::eventFilter(watched, event);
}

void NewPlayDialog::drawPreview()
{
    previewImage->Clear();
    // With no layouts dataset or an empty one, the preview stays an empty white picture.
    if (layouts_ && !layouts_->IsEmpty()) {
        // The preview must not change how the shown drawing is drawn.
        const bool blackAndWhite = State().colours.blackAndWhite;
        DrawCourt(previewImage->Picture, layouts_->FieldByName("Graphicnr").AsInteger(), -1, PreviewScale);
        State().colours.blackAndWhite = blackAndWhite;
    }
    previewImage->Refresh();
}

void NewPlayDialog::MoveLayout(int how)
{
    // Without a layouts dataset the buttons do nothing and the preview is not redrawn.
    if (!layouts_)
        return;
    switch (how) {
    case 0: layouts_->First(); break;
    case 1: layouts_->Prior(); break;
    case 2: layouts_->Next(); break;
    // Any value other than 0, 1 or 2 moves to the last record.
    default: layouts_->Last(); break;
    }
    drawPreview();
}

void NewPlayDialog::AbortClick()
{
    // Cancel on the warning leaves the dialog open; only OK rejects it.
    if (MessageDlg("This will end the Program!", MsgDlgType::Warning, mbOKCancel) == mrOk)
        reject();
}

void NewPlayDialog::OkClick()
{
    const TypedKey key = CleanedKey(categoryBox->currentText(), nameEdit->text());
    // The cleaned name and category are written back into the boxes before the check, so the user
    // sees the key that is checked and kept.
    nameEdit->setText(key.name);
    categoryBox->setEditText(key.category);
    const QString type = typeBox->currentText();
    const NameRefusal fault = CheckNewPlayKey(type, key.category, key.name, NameWords{});
    if (fault.refused()) {
        MessageDlg(fault.message, fault.type, mbOK);
        // Focus goes to the box the refusal names, the category box for any refusal not of the
        // name.
        if (fault.box == NameBox::Name)
            nameEdit->setFocus();
        else
            categoryBox->setFocus();
        return;
    }
    // Name faults are reported before a missing layout.
    if (!layouts_ || layouts_->IsEmpty()) {
        MessageDlg("No field layout is installed; the play cannot be made", MsgDlgType::Error, mbOK);
        return;
    }
    // The layout row current at OK, the one the preview shows, gives the court type and part type.
    PrepareNewPlay(layouts_->FieldByName("Graphicnr").AsInteger(), layouts_->FieldByName("Type").AsString());
    State().selection.wantPlay({type, key.category, key.name});
    accept();
}
