// Navigation: the type, category and name boxes that choose the loaded play, and the stepper
// that chooses its sequence. Choosing another play stores the changed one first.
#include "editor/main_window.h"

#include "data/play_store.h"
#include "data/program_state.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "editor/drawing_editor.h"
#include "editor/sorted_box.h"
#include "editor/up_down_arrows.h"
#include "platform/errors.h"
#include "platform/message_dlg.h"
#include "platform/rich_text_edit.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

ClientDataSet& sequences()
{
    return Datasets().sequenceTable;
}

int currentSequenceNumber()
{
    return sequences().FieldByName("Sequence").AsInteger();
}

bool currentIsAnimationOnly()
{
    return sequences().FieldByName("Animationonly").AsBoolean();
}

// Chooses the entry equal to the wanted text when the refill selects a wanted play, else the
// first entry; a wanted text that is not there leaves the box without a choice.
void chooseEntry(QComboBox* box, const QString& wanted)
{
    const int index = State().selection.selectWanted ? IndexOfEntry(box, wanted) : 0;
    box->setCurrentIndex(index < box->count() ? index : -1);
}

} // namespace

void MainWindow::connectNavigation()
{
    connect(ComboBox3, &QComboBox::activated, this, &MainWindow::ComboBox3Change);
    connect(ComboBox1, &QComboBox::activated, this, &MainWindow::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &MainWindow::ComboBox2Change);
    for (QComboBox* box : {ComboBox3, ComboBox1, ComboBox2})
        box->installEventFilter(this);
    connect(UpDown1, &UpDownArrows::stepped, this, &MainWindow::UpDown1Click);
}

void MainWindow::typebox()
{
    Store().FillPlayDataset();
    QStringList types;
    ListPlayTypes(types);
    FillSortedBox(ComboBox3, types);
    chooseEntry(ComboBox3, State().selection.wanted.Playtype);
    showNewPlayButtons();
    categorybox();
}

void MainWindow::categorybox()
{
    if (!State().selection.skipPlayReload)
        Store().FillPlayDataset();
    QStringList categories;
    ListCategories(categories, ComboBox3->currentText());
    FillSortedBox(ComboBox1, categories);
    chooseEntry(ComboBox1, State().selection.wanted.Category);
    namebox();
}

void MainWindow::namebox()
{
    ClearUndoJournal();
    QStringList names;
    ListPlayNames(names, ComboBox3->currentText(), ComboBox1->currentText());
    FillSortedBox(ComboBox2, names);
    chooseEntry(ComboBox2, State().selection.wanted.Drillname);
    State().selection.selectWanted = false;
    sequencebox(1);
}

void MainWindow::sequencebox(int n)
{
    const QString type = ComboBox3->currentText();
    const QString category = ComboBox1->currentText();
    const QString name = ComboBox2->currentText();
    PlaySelection& selection = State().selection;
    if (type != selection.loaded.Playtype || category != selection.loaded.Category || name != selection.loaded.Drillname) {
        if (selection.modified && selection.hasLoadedPlay()) {
            try {
                Store().DBUpdate(selection.loaded.Playtype, selection.loaded.Category, selection.loaded.Drillname);
            } catch (const ProgramError& error) {
                // The changed play stays loaded and shown, so that nothing of it is lost.
                MessageDlg(error.message(), MsgDlgType::Error, mbOK);
                showCurrentPlayInBoxes();
                return;
            }
        }
        selection.loadPlay({type, category, name});
        // A wanted play that is not in the boxes leaves one of them empty: nothing is loaded.
        if (type.isEmpty() || category.isEmpty() || name.isEmpty())
            ClearSequencesAndParts();
        else
            Store().FillSequenceDataset(type, category, name);
    }
    if (!sequences().IsEmpty()) {
        sequences().First();
        while (currentSequenceNumber() != n && !sequences().Eof())
            sequences().Next();
        if (currentSequenceNumber() != n)
            sequences().First();
        seqtext();
        showplay();
    }
    BitBtn8->setVisible(hasFormationType());
}

void MainWindow::showCurrentPlayInBoxes()
{
    const PlayKey& loaded = State().selection.loaded;
    QStringList categories;
    ListCategories(categories, loaded.Playtype);
    FillSortedBox(ComboBox1, categories);
    QStringList names;
    ListPlayNames(names, loaded.Playtype, loaded.Category);
    FillSortedBox(ComboBox2, names);
    for (const auto& [box, name] : {std::pair{ComboBox3, loaded.Playtype}, std::pair{ComboBox1, loaded.Category},
                                    std::pair{ComboBox2, loaded.Drillname}}) {
        const QSignalBlocker quiet(box);
        const int index = IndexOfEntry(box, name);
        box->setCurrentIndex(index < box->count() ? index : -1);
    }
}

void MainWindow::seqtext()
{
    if (sequences().IsEmpty()) {
        Edit3->clear();
        return;
    }
    if (onOverview() && !State().selection.showAllSequences) {
        while (currentIsAnimationOnly() && !sequences().Bof())
            sequences().Prior();
    }
    Edit3->setText(positionText());
}

QString MainWindow::positionText() const
{
    int k = currentSequenceNumber();
    int m = sequences().RecordCount();
    if (onOverview() && !State().selection.showAllSequences) {
        m = ShownSequenceCount();
        k = ShownSequenceNumber(k);
    }
    return QString::number(k) + " of " + QString::number(m);
}

bool MainWindow::stepForward()
{
    if (sequences().Eof())
        return false;
    if (!onOverview() || State().selection.showAllSequences) {
        releaseTools();
        sequences().Next();
        return true;
    }
    if (ShownSequenceNumber(currentSequenceNumber()) >= ShownSequenceCount())
        return false;
    sequences().Next();
    while (currentIsAnimationOnly() && !sequences().Eof())
        sequences().Next();
    return true;
}

bool MainWindow::stepBack()
{
    if (sequences().Bof())
        return false;
    if (!onOverview() || State().selection.showAllSequences) {
        releaseTools();
        sequences().Prior();
        return true;
    }
    if (ShownSequenceNumber(currentSequenceNumber()) <= 1)
        return false;
    buttonsup();
    sequences().Prior();
    while (currentIsAnimationOnly() && !sequences().Bof())
        sequences().Prior();
    return true;
}

void MainWindow::UpDown1Click(bool Forward)
{
    Updatetext();
    if (sequences().IsEmpty())
        return;
    const QString before = Edit3->text();
    if (Forward)
        stepForward();
    else
        stepBack();
    Edit3->setText(positionText());
    if (Edit3->text() == before)
        return;
    // Clearing the selection redraws the sequence.
    if (Editor)
        Editor->Freeselected();
    else
        showplay();
}

void MainWindow::ComboBox3Change()
{
    leaveDrawing();
    showNewPlayButtons();
    categorybox();
}

void MainWindow::ComboBox1Change()
{
    leaveDrawing();
    namebox();
}

void MainWindow::ComboBox2Change()
{
    ClearUndoJournal();
    leaveDrawing();
    sequencebox(1);
}

void MainWindow::releaseTools()
{
    if (!Editor)
        return;
    buttonsup();
    SpeedButtonDrawClick();
}

void MainWindow::leaveDrawing()
{
    releaseTools();
    if (!Editor)
        return;
    Editor->SelectionExists = false;
    if (Editor->VertexDragging)
        Editor->Freedrag();
}

void MainWindow::ComboBoxEnter()
{
    if (State().selection.modified)
        Updatetext();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && (watched == ComboBox3 || watched == ComboBox1 || watched == ComboBox2))
        ComboBoxEnter();
    if (watched == RichEdit2 || watched == RichEdit2->viewport())
        textEditorEvent(event);
    return QMainWindow::eventFilter(watched, event);
}
