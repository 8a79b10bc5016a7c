#include "editor/save_formation_dialog.h"

#include "data/colour_slots.h"
#include "data/navigation_state.h"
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

SaveFormationDialog* theSaveFormationDialog = nullptr;

namespace {
constexpr int PreviewWidth = 217;
} // namespace

SaveFormationDialog::SaveFormationDialog(QWidget* parent)
    : FormationForm(parent, "Save as formation", "Selection:", PreviewWidth)
{
    ComboBox1->setEditable(true);
    ComboBox1->lineEdit()->setMaxLength(CategoryMaxLength);
    ComboBox1->lineEdit()->installEventFilter(this);
    MakeLabel(this, "New formation name:", 8, 58);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(8, 76, 250, 26);
    MakeFormationList("Existing formations:", 108, 150);
    connect(ComboBox1, &QComboBox::editTextChanged, this, &SaveFormationDialog::fillFormations);
}

void SaveFormationDialog::FormShow()
{
    Image1->Clear();
    DrawCourtPreview(Image1->Picture, CourtOfDrawing(DrawingOfSequence(sequence_)), PreviewScale);
    ListBox1->clear();
    Edit1->clear();
    QStringList categories;
    ListCategories(categories, FormationPlayType);
    ComboBox1->blockSignals(true);
    ComboBox1->clear();
    ComboBox1->addItems(categories);
    ComboBox1->setEditText(categories.value(0));
    ComboBox1->blockSignals(false);
    fillFormations();
    ComboBox1->lineEdit()->selectAll();
    ComboBox1->setFocus();
    Drawselection();
}

void SaveFormationDialog::fillFormations()
{
    QStringList names;
    ListPlayNames(names, FormationPlayType, CapitalisedName(ComboBox1->currentText()));
    ListBox1->clear();
    ListBox1->addItems(names);
}

bool SaveFormationDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ComboBox1->lineEdit() && event->type() == QEvent::FocusOut) {
        const QString capitalised = CapitalisedName(ComboBox1->currentText());
        if (capitalised != ComboBox1->currentText())
            ComboBox1->setEditText(capitalised);
    }
    return DialogForm::eventFilter(watched, event);
}

void SaveFormationDialog::Drawselection()
{
    auto rows = FilteredCopy(Datasets().partTable,
                             OfDrawing(DrawingOfSequence(sequence_)) && Condition::Greater("Selected", 0));
    for (; !rows->Eof(); rows->Next()) {
        const PartFields p = PartFieldsOfRow(*rows);
        if (!IsFormationKind(p.Type))
            continue;
        DrawPlayElement(Image1->Picture, p.Type, p.tekst, p.fontname, p.extra3, p.extra4, p.x1, p.y1, p.x2, p.y2,
                        p.thickness, p.rotation, p.arrow, p.Graphicnr, p.color, p.color2, p.tagnr, p.level,
                        p.transparent, PreviewScale, false);
    }
    Image1->Refresh();
}

void SaveFormationDialog::OkClick()
{
    const TypedKey key = CleanedKey(ComboBox1->currentText(), Edit1->text());
    Edit1->setText(key.name);
    ComboBox1->setEditText(key.category);
    NameWords words;
    words.nameKind = "Formation";
    const NameRefusal fault = CheckNewPlayKey(FormationPlayType, key.category, key.name, words);
    if (fault.refused()) {
        MessageDlg(fault.message, fault.type, mbOK);
        if (fault.box == NameBox::Name)
            Edit1->setFocus();
        else
            ComboBox1->setFocus();
        return;
    }
    try {
        save_formation(FormationPlayType, key.category, key.name, sequence_);
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return;
    }
    WantedPlaytype = playtype_;
    WantedCategory = category_;
    WantedDrillname = drillname_;
    CurrentPlaytype.clear();
    CurrentCategory.clear();
    CurrentDrillname.clear();
    SelectWantedPlay = true;
    accept();
}
