/*
 * Saves the current sequence as a formation under a category and a new name. FormShow draws the
 * court and the sequence's selected formation-kind elements into the preview, fills the editable
 * category box with the existing formation categories, and lists the formations of the shown
 * category; each edit of the category text refills that list. OkClick cleans and checks the key,
 * saves, and then asks the shared selection for a play and forgets the loaded one.
 */
#include "editor/save_formation_dialog.h"

#include "data/colour_slots.h"
#include "data/program_state.h"
#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/table_access.h"
#include "drawing/court.h"
#include "drawing/element_rendering.h"
#include "editor/formations.h"
#include "editor/picture_widget.h"
#include "editor/play_name_rules.h"
#include "platform/dialog_controls.h"
#include "platform/errors.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
constexpr int PreviewWidth = 217;
} // namespace

SaveFormationDialog::SaveFormationDialog(QWidget* parent)
    : FormationForm(parent, "Save as formation", "Selection:", PreviewWidth)
{
    categoryBox->setEditable(true);
    categoryBox->lineEdit()->setMaxLength(CategoryMaxLength);
    categoryBox->lineEdit()->installEventFilter(this);
    MakeLabel(this, "New formation name:", 8, 58);
    nameEdit = new QLineEdit(this);
    nameEdit->setGeometry(8, 76, 250, 26);
    MakeFormationList("Existing formations:", 108, 150);
    connect(categoryBox, &QComboBox::editTextChanged, this, &SaveFormationDialog::fillFormations);
}

void SaveFormationDialog::FormShow()
{
    previewImage->Clear();
    // The black-and-white flag is kept and restored, so whatever drawing the court does to it, the
    // shared state keeps its earlier value.
    const bool blackAndWhite = State().colours.blackAndWhite;
    DrawCourt(previewImage->Picture, CourtOfDrawing(DrawingOfSequence(sequence_)), -1, PreviewScale);
    State().colours.blackAndWhite = blackAndWhite;
    formationList->clear();
    nameEdit->clear();
    QStringList categories;
    ListCategories(categories, FormationPlayType);
    // Signals are blocked so clearing and refilling the box does not refill the list at each step;
    // one fillFormations call follows.
    categoryBox->blockSignals(true);
    categoryBox->clear();
    categoryBox->addItems(categories);
    // The first category, or an empty text when there are no formation categories yet.
    categoryBox->setEditText(categories.value(0));
    categoryBox->blockSignals(false);
    fillFormations();
    categoryBox->lineEdit()->selectAll();
    categoryBox->setFocus();
    drawSelection();
}

void SaveFormationDialog::fillFormations()
{
    QStringList names;
    // The list is looked up with the CapitalisedName form of the typed text, the same form
    // focus-out writes back into the box.
    ListPlayNames(names, FormationPlayType, CapitalisedName(categoryBox->currentText()));
    formationList->clear();
    formationList->addItems(names);
}

bool SaveFormationDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == categoryBox->lineEdit() && event->type() == QEvent::FocusOut) {
        const QString capitalised = CapitalisedName(categoryBox->currentText());
        // Written back only when it differs, so an unchanged name causes no extra editTextChanged
        // refill.
        if (capitalised != categoryBox->currentText())
            categoryBox->setEditText(capitalised);
    }
    return DialogForm::eventFilter(watched, event);
}

void SaveFormationDialog::drawSelection()
{
    // Only the parts of this sequence's drawing whose "Selected" field is above 0 are read, and of
    // those only formation kinds are drawn.
    auto rows = FilteredCopy(Datasets().partTable,
                             OfDrawing(DrawingOfSequence(sequence_)) && Condition::Greater("Selected", 0));
    for (; !rows->Eof(); rows->Next()) {
        const PartFields p = PartFieldsOfRow(*rows);
        if (!IsFormationKind(p.Type))
            continue;
        DrawPlayElement(previewImage->Picture, p.Type, p.tekst, p.fontname, p.extra3, p.extra4, p.x1, p.y1, p.x2, p.y2,
                        p.thickness, p.rotation, p.arrow, p.Graphicnr, p.color, p.color2, p.tagnr, p.level,
                        p.transparent, PreviewScale, false);
    }
    previewImage->Refresh();
}

void SaveFormationDialog::OkClick()
{
    // The cleaned key is written back into both boxes before the check, so a refusal message
    // matches the text shown; setting the category text also refills the list.
    const TypedKey key = CleanedKey(categoryBox->currentText(), nameEdit->text());
    nameEdit->setText(key.name);
    categoryBox->setEditText(key.category);
    NameWords words;
    words.nameKind = "Formation";
    const NameRefusal fault = CheckNewPlayKey(FormationPlayType, key.category, key.name, words);
    if (fault.refused()) {
        MessageDlg(fault.message, fault.type, mbOK);
        // Focus goes to the box the refusal names, the category box for anything but the name.
        if (fault.box == NameBox::Name)
            nameEdit->setFocus();
        else
            categoryBox->setFocus();
        return;
    }
    try {
        SaveFormation(FormationPlayType, key.category, key.name, sequence_);
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return;
    }
    // After a successful save the selection is asked for the play held in playtype_, category_ and
    // drillname_, and the loaded play is forgotten before the dialog closes.
    State().selection.wantPlay({playtype_, category_, drillname_});
    State().selection.forgetLoadedPlay();
    accept();
}
