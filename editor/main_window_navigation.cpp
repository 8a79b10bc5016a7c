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

// The shared sequence table; its cursor row is the sequence that the helpers and steps below read
// and move.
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
    // For an empty box even index 0 is not below count, so the box gets index -1 and an empty
    // current text.
    const int index = State().selection.selectWanted ? IndexOfEntry(box, wanted) : 0;
    box->setCurrentIndex(index < box->count() ? index : -1);
}

} // namespace

void MainWindow::connectNavigation()
{
    connect(typeBox, &QComboBox::activated, this, &MainWindow::onTypeChosen);
    connect(categoryBox, &QComboBox::activated, this, &MainWindow::onCategoryChosen);
    connect(nameBox, &QComboBox::activated, this, &MainWindow::onNameChosen);
    // The filter watches the three boxes for FocusIn, so that changed text is stored before a box
    // is used.
    for (QComboBox* box : {typeBox, categoryBox, nameBox})
        box->installEventFilter(this);
    connect(sequenceStepper, &UpDownArrows::stepped, this, &MainWindow::stepSequence);
}

void MainWindow::fillTypeBox()
{
    // fillTypeBox always refills the play dataset; fillCategoryBox skips that while skipPlayReload
    // is set.
    Store().FillPlayDataset();
    QStringList types;
    ListPlayTypes(types);
    FillSortedBox(typeBox, types);
    chooseEntry(typeBox, State().selection.wanted.Playtype);
    showNewPlayButtons();
    // Each fill calls the next one, type, category, name, then openSequence(1), so one call
    // refills the whole chain.
    fillCategoryBox();
}

void MainWindow::fillCategoryBox()
{
    if (!State().selection.skipPlayReload)
        Store().FillPlayDataset();
    QStringList categories;
    ListCategories(categories, typeBox->currentText());
    FillSortedBox(categoryBox, categories);
    chooseEntry(categoryBox, State().selection.wanted.Category);
    fillNameBox();
}

void MainWindow::fillNameBox()
{
    // Undo steps are dropped whenever the name box is refilled.
    ClearUndoJournal();
    QStringList names;
    ListPlayNames(names, typeBox->currentText(), categoryBox->currentText());
    FillSortedBox(nameBox, names);
    chooseEntry(nameBox, State().selection.wanted.Drillname);
    // selectWanted is reset after the last box, so it steers a single refill chain.
    State().selection.selectWanted = false;
    openSequence(1);
}

void MainWindow::openSequence(int n)
{
    const QString type = typeBox->currentText();
    const QString category = categoryBox->currentText();
    const QString name = nameBox->currentText();
    // Only a change of play writes and reloads; stepping inside one play goes straight to the
    // cursor search.
    if (type != State().selection.loaded.Playtype || category != State().selection.loaded.Category || name != State().selection.loaded.Drillname) {
        // The old play is written only when it is modified and its loaded key has a category and a
        // name.
        if (State().selection.modified && !State().selection.loaded.Category.isEmpty() && !State().selection.loaded.Drillname.isEmpty()) {
            try {
                Store().DBUpdate(State().selection.loaded.Playtype, State().selection.loaded.Category, State().selection.loaded.Drillname);
            } catch (const ProgramError& error) {
                // The changed play stays loaded and shown, so that nothing of it is lost.
                MessageDlg(error.message(), MsgDlgType::Error, mbOK);
                showCurrentPlayInBoxes();
                return;
            }
        }
        // The boxes' key becomes the loaded one even when a part of it is empty.
        State().selection.loadPlay({type, category, name});
        // A wanted play that is not in the boxes leaves one of them empty: nothing is loaded.
        if (type.isEmpty() || category.isEmpty() || name.isEmpty())
            ClearSequencesAndParts();
        else
            Store().FillSequenceDataset(type, category, name);
    }
    if (!sequences().IsEmpty()) {
        sequences().First();
        // Searches from the first row for sequence n; when it isn't found the cursor goes back to
        // the first row, e.g. openSequence(5) on a play with sequences 1 to 3 shows sequence 1.
        while (currentSequenceNumber() != n && !sequences().Eof())
            sequences().Next();
        if (currentSequenceNumber() != n)
            sequences().First();
        showSequencePosition();
        showPlay();
    }
    // The formation button's visibility is updated even when the play has no sequences.
    addFormationButton->setVisible(hasFormationType());
}

void MainWindow::showCurrentPlayInBoxes()
{
    const PlayKey& loaded = State().selection.loaded;
    QStringList categories;
    // The category and name lists are refilled for the loaded play, so its entries exist to be
    // chosen.
    ListCategories(categories, State().selection.loaded.Playtype);
    FillSortedBox(categoryBox, categories);
    QStringList names;
    ListPlayNames(names, State().selection.loaded.Playtype, State().selection.loaded.Category);
    FillSortedBox(nameBox, names);
    for (const auto& [box, name] : {std::pair{typeBox, State().selection.loaded.Playtype}, std::pair{categoryBox, State().selection.loaded.Category},
                                    std::pair{nameBox, State().selection.loaded.Drillname}}) {
        // The box's signals are blocked while its index is set back.
        const QSignalBlocker quiet(box);
        const int index = IndexOfEntry(box, name);
        box->setCurrentIndex(index < box->count() ? index : -1);
    }
}

void MainWindow::showSequencePosition()
{
    if (sequences().IsEmpty()) {
        sequenceEdit->clear();
        return;
    }
    // On the Overview, unless every sequence is shown, an animation-only row moves the cursor back
    // to the nearest earlier row that is not; Bof ends the loop at the first row.
    if (onOverview() && !State().selection.showAllSequences) {
        while (currentIsAnimationOnly() && !sequences().Bof())
            sequences().Prior();
    }
    sequenceEdit->setText(positionText());
}

QString MainWindow::positionText() const
{
    int k = currentSequenceNumber();
    int m = sequences().RecordCount();
    if (onOverview() && !State().selection.showAllSequences) {
        // In that case k and m come from ShownSequenceNumber and ShownSequenceCount instead of the
        // sequence number and the table's row count.
        m = ShownSequenceCount();
        k = ShownSequenceNumber(k);
    }
    return QString::number(k) + " of " + QString::number(m);
}

bool MainWindow::stepForward()
{
    if (sequences().Eof())
        return false;
    // Outside the restricted Overview every row is a step, and the tools are released before the
    // move.
    if (!onOverview() || State().selection.showAllSequences) {
        releaseTools();
        sequences().Next();
        return true;
    }
    // On the restricted Overview the last shown sequence ends the step; otherwise Next runs on
    // past animation-only rows.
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
    // Here only the tool buttons are released, without the onToolClicked call that releaseTools
    // adds.
    releaseToolButtons();
    sequences().Prior();
    while (currentIsAnimationOnly() && !sequences().Bof())
        sequences().Prior();
    return true;
}

void MainWindow::stepSequence(bool Forward)
{
    updateText();
    if (sequences().IsEmpty())
        return;
    // Whether the step moved is judged by comparing the position text before and after it.
    const QString before = sequenceEdit->text();
    if (Forward)
        stepForward();
    else
        stepBack();
    sequenceEdit->setText(positionText());
    // An unchanged text means no move, and nothing is redrawn.
    if (sequenceEdit->text() == before)
        return;
    // Clearing the selection redraws the sequence.
    if (Editor)
        Editor->freeSelected();
    else
        showPlay();
}

void MainWindow::onTypeChosen()
{
    // Drawing state is left before the boxes below are refilled.
    leaveDrawing();
    showNewPlayButtons();
    fillCategoryBox();
}

void MainWindow::onCategoryChosen()
{
    leaveDrawing();
    fillNameBox();
}

void MainWindow::onNameChosen()
{
    ClearUndoJournal();
    leaveDrawing();
    openSequence(1);
}

void MainWindow::releaseTools()
{
    if (!Editor)
        return;
    releaseToolButtons();
    onToolClicked();
}

void MainWindow::leaveDrawing()
{
    // releaseTools checks for an Editor itself; the check below guards the selection and drag
    // steps.
    releaseTools();
    if (!Editor)
        return;
    Editor->SelectionExists = false;
    // An unfinished vertex drag is ended through freeDrag.
    if (Editor->VertexDragging)
        Editor->freeDrag();
}

void MainWindow::onBoxEntered()
{
    // Text is stored only while the play is marked modified.
    if (State().selection.modified)
        updateText();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && (watched == typeBox || watched == categoryBox || watched == nameBox))
        onBoxEntered();
    // Events of the sequence text editor and its viewport also reach this filter and go to
    // textEditorEvent; the base class then decides whether the event is consumed.
    if (watched == sequenceTextEdit || watched == sequenceTextEdit->viewport())
        textEditorEvent(event);
    return QMainWindow::eventFilter(watched, event);
}
