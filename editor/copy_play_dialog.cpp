/*
 * Copies or renames the loaded play under a new key, and runs the window that asks for that key.
 * The window reads the source key from the owner's boxes each time it is shown and offers the
 * types, categories and plays of the chosen type. On OK it cleans and checks the typed key, then
 * calls RenameLoadedPlay or CopyLoadedPlay. Both of these write the source's descriptive fields
 * under the target before the store. When the store raises ProgramError, they remove the target's
 * play row and raise the error again. A successful OK makes the target the loaded and wanted play
 * and closes the window.
 */
#include "editor/copy_play_dialog.h"

#include "data/play_store.h"
#include "data/loaded_play_rows.h"
#include "data/program_state.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "editor/main_window.h"
#include "editor/new_play_dialog.h"
#include "editor/play_list_tab.h"
#include "editor/play_name_rules.h"
#include "platform/errors.h"
#include "platform/message_dlg.h"
#include "platform/dialog_controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

namespace {

// Takes the target's play row away again after a failed store.
void forgetPlayRow(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    // Delete acts on the play table's current row, so this relies on PlayExists leaving the table
    // on the target's row; when there is no such row, nothing is removed.
    if (PlayExists(Playtype, Category, Drillname))
        Datasets().playTable.Delete();
}

void copyPlayInfo(const QString& SourceType, const QString& SourceCategory, const QString& SourceName,
                  const QString& TargetType, const QString& TargetCategory, const QString& TargetName)
{
    // Both callers run this before the store, which is why they remove the target's play row when
    // the store fails.
    PlayInfo_type info;
    ReadPlayInfo(SourceType, SourceCategory, SourceName, info);
    WritePlayInfo(TargetType, TargetCategory, TargetName, info);
}

}  // namespace

void CopyLoadedPlay(const QString& SourceType, const QString& SourceCategory, const QString& SourceName,
                    const QString& TargetType, const QString& TargetCategory, const QString& TargetName,
                    const std::function<void()>& StepDone)
{
    // Holds the loaded play's rows: the copies are built from them, and a failed store puts the
    // tables back from them.
    const LoadedPlayRows before;
    ClientDataSet& sequenceTable = Datasets().sequenceTable;
    ClientDataSet& partTable = Datasets().partTable;
    const int sequenceAt = sequenceTable.FieldIndex("Sequence");
    const int sequenceDrawingAt = sequenceTable.FieldIndex("Drawingnr");
    const int partDrawingAt = partTable.FieldIndex("Drawingnr");
    const int selectedAt = partTable.FieldIndex("Selected");

    // The sort is stable, so sequences with equal numbers keep their loaded order; sequence 2
    // (drawing 7) and sequence 1 (drawing 4) sort to 1 then 2 and get StoreDrawingNrBase + 1 and +
    // 2.
    QList<QVariantList> sequences = before.sequences.rows;
    std::stable_sort(sequences.begin(), sequences.end(), [sequenceAt](const QVariantList& a, const QVariantList& b) {
        return a[sequenceAt].toInt() < b[sequenceAt].toInt();
    });
    TableRows copiedSequences;
    TableRows copiedParts;
    int drawing = StoreDrawingNrBase;
    for (QVariantList sequence : sequences) {
        // Parts are matched by the old drawing number, so parts of a drawing no sequence uses are
        // not copied, and a drawing shared by two sequences has its parts copied under each new
        // number.
        const int oldDrawing = sequence[sequenceDrawingAt].toInt();
        sequence[sequenceDrawingAt] = ++drawing;
        copiedSequences.rows.append(sequence);
        for (QVariantList part : before.parts.rows) {
            if (part[partDrawingAt].toInt() != oldDrawing)
                continue;
            part[partDrawingAt] = drawing;
            // Copies start unselected, whatever the source parts were.
            part[selectedAt] = PartSelection::None;
            copiedParts.rows.append(part);
        }
        // Runs once per sequence after its parts are copied; OkClick sets the bar's maximum to the
        // sequence count to match.
        if (StepDone)
            StepDone();
    }
    // The copied rows go into the loaded tables, and the DBUpdate below stores them under the
    // target key.
    RestoreRows(sequenceTable, copiedSequences);
    RestoreRows(partTable, copiedParts);
    copyPlayInfo(SourceType, SourceCategory, SourceName, TargetType, TargetCategory, TargetName);
    try {
        Store().DBUpdate(TargetType, TargetCategory, TargetName);
    } catch (const ProgramError&) {
        // Puts the source's rows back before the target's row is removed, then rethrows so the
        // caller reports the error.
        before.Restore();
        forgetPlayRow(TargetType, TargetCategory, TargetName);
        throw;
    }
}

void RenameLoadedPlay(const QString& SourceType, const QString& SourceCategory, const QString& SourceName,
                      const QString& TargetType, const QString& TargetCategory, const QString& TargetName)
{
    // The loaded rows are not rewritten for a rename, so a failure needs no restore, only removal
    // of the target's play row.
    copyPlayInfo(SourceType, SourceCategory, SourceName, TargetType, TargetCategory, TargetName);
    try {
        Store().updateName(SourceType, SourceCategory, SourceName, TargetType, TargetCategory, TargetName);
    } catch (const ProgramError&) {
        forgetPlayRow(TargetType, TargetCategory, TargetName);
        throw;
    }
}

CopyPlayDialog::CopyPlayDialog(MainWindow* owner) : DialogForm(owner), owner_(owner)
{
    setFixedSize(540, 330);
    MakeLabel(this, "From :", 8, 8);
    MakeLabel(this, "To :", 270, 8);
    const char* const captions[] = {"Type", "Category", "Play name"};
    QLabel** sources[] = {&fromTypeLabel, &fromCategoryLabel, &fromNameLabel};
    // Each caption row lies 44 pixels below the last (captions at y 32, 76, 120), with the
    // source's value 18 pixels under its caption; sources points at the three member labels so the
    // loop can set them.
    for (int i = 0; i < 3; ++i) {
        MakeLabel(this, captions[i], 8, 32 + 44 * i);
        *sources[i] = MakeLabel(this, QString(), 8, 50 + 44 * i);
        (*sources[i])->setFixedWidth(250);
        MakeLabel(this, captions[i], 270, 32 + 44 * i);
    }
    typeBox = new QComboBox(this);
    typeBox->setGeometry(270, 48, 250, 26);
    categoryBox = new QComboBox(this);
    // Editable so that a new category can be typed; its length is capped at CategoryMaxLength.
    categoryBox->setEditable(true);
    categoryBox->setGeometry(270, 92, 250, 26);
    categoryBox->lineEdit()->setMaxLength(CategoryMaxLength);
    nameEdit = new QLineEdit(this);
    nameEdit->setGeometry(270, 136, 250, 26);
    nameEdit->setMaxLength(PlayNameMaxLength);
    MakeLabel(this, "Plays in to category", 8, 166);
    playList = new QListWidget(this);
    playList->setGeometry(8, 184, 250, 100);
    MakeLabel(this, "Progress", 270, 184);
    progressBar = new QProgressBar(this);
    progressBar->setGeometry(270, 202, 250, 20);
    okButton = MakeFootButton(this, "OK", 8, 290);
    cancelButton = MakeFootButton(this, "Cancel", 88, 290);
    helpButton = MakeFootButton(this, "&Help", 168, 290);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &CopyPlayDialog::OkClick);
    connect(cancelButton, &QPushButton::clicked, this, &CopyPlayDialog::reject);
    setCancelButton(cancelButton);
    connect(helpButton, &QPushButton::clicked, this, &CopyPlayDialog::ShowHelp);
    // activated fires only on the user's choice, so the setCurrentText in FormShow does not refill
    // the categories.
    connect(typeBox, &QComboBox::activated, this, &CopyPlayDialog::onTypeChanged);
    // Each edit of the category text refills the plays list, so it shows the plays already in the
    // typed category.
    connect(categoryBox, &QComboBox::editTextChanged, this,
            [this](const QString& text) { updateList(typeBox->currentText(), text); });
}

QString CopyPlayDialog::HelpTopic() const
{
    if (mode_ == CopyPlayMode::Rename)
        return "renameplay";
    return mode_ == CopyPlayMode::Copy ? "copyplay" : "templateplay";
}

void CopyPlayDialog::FormShow()
{
    progressBar->setValue(0);
    if (mode_ == CopyPlayMode::Rename)
        setWindowTitle("Rename play");
    else if (mode_ == CopyPlayMode::Copy)
        setWindowTitle("Copy play");
    else
        setWindowTitle("Create a new play from template");
    // The source key is read from the owner's boxes each time the window is shown, so it follows
    // the play loaded at that moment; OkClick compares against these copies.
    sourceType_ = owner_->typeBox->currentText();
    sourceCategory_ = owner_->categoryBox->currentText();
    sourceName_ = owner_->nameBox->currentText();
    fromTypeLabel->setText(sourceType_);
    fromCategoryLabel->setText(sourceCategory_);
    fromNameLabel->setText(sourceName_);
    // An imported play may carry a type of its own: it is offered beside the usual six.
    typeBox->clear();
    typeBox->addItems(PlayTypeItems);
    // An empty source type is not added as an item.
    if (!PlayTypeItems.contains(sourceType_) && !sourceType_.isEmpty())
        typeBox->addItem(sourceType_);
    typeBox->setCurrentText(sourceType_);
    typeBox->setFocus();
    QStringList categories;
    ListCategories(categories, sourceType_);
    // Signals are blocked while the box is refilled, so editTextChanged does not refill the plays
    // list at each step; the list is filled once afterwards.
    categoryBox->blockSignals(true);
    categoryBox->clear();
    categoryBox->addItems(categories);
    categoryBox->setEditText(sourceCategory_);
    categoryBox->blockSignals(false);
    updateList(typeBox->currentText(), categoryBox->currentText());
    // The name starts as the source's name, so OK without edits is the unchanged case.
    nameEdit->setText(sourceName_);
}

void CopyPlayDialog::updateList(const QString& Playtype, const QString& Category)
{
    QStringList names;
    ListPlayNames(names, Playtype, Category);
    playList->clear();
    playList->addItems(names);
}

void CopyPlayDialog::onTypeChanged()
{
    QStringList categories;
    ListCategories(categories, typeBox->currentText());
    const QString text = categoryBox->currentText();
    categoryBox->blockSignals(true);
    categoryBox->clear();
    categoryBox->addItems(categories);
    // Keeps the typed category when the new type has it, else takes the type's first category;
    // value(0) gives an empty text when the type has none.
    categoryBox->setEditText(categories.contains(text) ? text : categories.value(0));
    categoryBox->blockSignals(false);
    updateList(typeBox->currentText(), categoryBox->currentText());
}

void CopyPlayDialog::OkClick()
{
    // The cleaned key is written back into the boxes so the user sees what is checked and stored.
    const TypedKey key = CleanedKey(categoryBox->currentText(), nameEdit->text());
    nameEdit->setText(key.name);
    categoryBox->setEditText(key.category);
    const QString type = typeBox->currentText();
    // Captures type and key by reference; it is only called inside OkClick, while both still live.
    const auto finish = [&] {
        State().selection.loaded = {type, key.category, key.name};
        State().selection.wantPlay(State().selection.loaded);
        accept();
    };
    const auto refuse = [this](const NameRefusal& fault) {
        MessageDlg(fault.message, fault.type, mbOK);
        if (fault.box == NameBox::Name)
            nameEdit->setFocus();
        else
            categoryBox->setFocus();
    };
    NameWords words;
    words.emptyCategory = "Please select or fill the Category";
    // The key's own texts first, so that an unchanged key is told as such.
    NameRefusal fault = CheckNewPlayKey(type, key.category, key.name, words, sourceType_, sourceCategory_, sourceName_);
    // The source texts are trimmed for this comparison, so blanks around the source key do not
    // make it count as changed.
    const bool unchanged = type == sourceType_.trimmed() && key.category == sourceCategory_.trimmed() &&
                           key.name == sourceName_.trimmed();
    // For an unchanged key, a Warning from the check is passed over and leads to the information
    // message below; any other refusal, and any refusal of a changed key, is shown and the window
    // stays open.
    if (fault.refused() && !(unchanged && fault.type == MsgDlgType::Warning)) {
        refuse(fault);
        return;
    }
    // Nothing is stored for an unchanged key, but it still becomes the loaded and wanted play and
    // the window closes.
    if (unchanged) {
        MessageDlg("The Category and Play name have not changed no modifications will be made",
                   MsgDlgType::Information, mbOK);
        finish();
        return;
    }
    // At least 1, because a QProgressBar whose minimum and maximum are both 0 shows a busy
    // indicator instead of a value.
    progressBar->setMaximum(std::max(1, SequenceCount()));
    try {
        if (mode_ == CopyPlayMode::Rename) {
            RenameLoadedPlay(sourceType_, sourceCategory_, sourceName_, type, key.category, key.name);
            // The play list follows the play to its new name, once the rename has succeeded.
            if (owner_->playListTab)
                owner_->playListTab->RenameQuickList(sourceType_, sourceCategory_, sourceName_, type, key.category,
                                                    key.name);
        } else {
            progressBar->setValue(0);
            CopyLoadedPlay(sourceType_, sourceCategory_, sourceName_, type, key.category, key.name,
                           [this] { progressBar->setValue(progressBar->value() + 1); });
        }
    } catch (const ProgramError& error) {
        // Only ProgramError is caught: the message is shown, the window stays open and the
        // selection is unchanged.
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return;
    }
    // Filled to the end, which also covers a rename, since it reports no steps.
    progressBar->setValue(progressBar->maximum());
    finish();
}
