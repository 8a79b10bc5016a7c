// The Edit menu's undo commands. Their state is computed again after every change of the
// journal and of the tab, because a shortcut may run them while the menu stays closed.
#include "editor/main_window.h"

#include "data/program_state.h"
#include "data/play_access.h"
#include "data/selection.h"
#include "editor/drawing_editor.h"
#include "editor/picture_widget.h"
#include "editor/owned_window.h"
#include "editor/undo_history_form.h"

#include "platform/dataset.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QPushButton>
#include <QMenu>
#include <QTabWidget>

// Each call starts with the optional commands hidden and disabled, so one shown for one tab never
// stays on another.
void MainWindow::onEditMenuShown()
{
    redoAction->setVisible(false);
    redoAction->setEnabled(false);
    undoHistoryAction->setVisible(false);
    undoHistoryAction->setEnabled(false);
    saveSelectionAsFormationAction->setVisible(false);
    saveSelectionAsFormationAction->setEnabled(false);
    addFormationAction->setVisible(false);
    addFormationAction->setEnabled(false);
    if (editSeparators.size() > 1)
        editSeparators[1]->setVisible(false);
    // Flip, mirror, font and the first separator are not hidden on this path; their visibility
    // stays as the last call left it.
    if (!onEditDrawing()) {
        // The text editor keeps its own undo.
        undoAction->setEnabled(onEditText());
        return;
    }
    if (!editSeparators.isEmpty())
        editSeparators[0]->setVisible(true);
    flipAction->setVisible(true);
    mirrorAction->setVisible(true);
    fontAction->setVisible(true);
    undoAction->setVisible(true);
    const bool u = Editor->CanUndo();
    const bool r = Editor->CanRedo();
    // With the history shown, Undo and Redo are separate commands. Without it, Redo stays hidden
    // and Undo is enabled when either step is possible.
    if (preferences_.showUndoHistory) {
        redoAction->setVisible(true);
        undoHistoryAction->setVisible(true);
        undoAction->setEnabled(u);
        redoAction->setEnabled(r);
        undoHistoryAction->setEnabled(u || r);
    } else {
        undoAction->setEnabled(u || r);
    }
    // Saving a formation needs more than one selected object counted under "Players".
    if (SelectedObjectCount(DrawingOfSequence(State().selection.shownSequence), "Players") > 1) {
        saveSelectionAsFormationAction->setVisible(true);
        saveSelectionAsFormationAction->setEnabled(true);
        if (editSeparators.size() > 1)
            editSeparators[1]->setVisible(true);
    }
}

void MainWindow::onUndoClicked()
{
    // The Edit Text tab's undo is the text editor's own (main_window_text.cpp).
    if (onEditDrawing())
        Editor->undo();
    // The menu state is computed again whatever tab the command ran on.
    onEditMenuShown();
}

void MainWindow::onRedoClicked()
{
    if (onEditDrawing())
        Editor->redo();
    onEditMenuShown();
}

void MainWindow::onUndoHistoryClicked()
{
    if (!onEditDrawing())
        return;
    // The history form is made on first use and kept. Each showing is given the play named in the
    // three boxes and the shown sequence.
    UndoHistoryForm& history = OwnedWindow(undoHistoryForm_, this);
    history.setPlay({typeBox->currentText(), categoryBox->currentText(), nameBox->currentText()});
    history.SetSequence(State().selection.shownSequence);
    history.ShowModal();
    // The editor's selection is released after the form closes, then the menu state is computed
    // again.
    Editor->freeSelected();
    onEditMenuShown();
}

// The lambdas use Editor when they fire, so no command may be triggered before the editor is
// built.
void MainWindow::connectEditorCommands()
{
    connect(undoHistoryAction, &QAction::triggered, this, &MainWindow::onUndoHistoryClicked);
    connect(curvedCheck, &QCheckBox::clicked, this, [this] { Editor->onCurvedClicked(); });
    connect(selectAllAction, &QAction::triggered, this, [this] {
        if (!onEditDrawing())
            return;
        Editor->SelectAllObjects();
        Editor->DrawSelectObjects(false);
        onEditMenuShown();
    });
    connect(drawingImage, &PictureWidget::OnMouseEnter, this,
            [this] { drawingImage->setCursor(Editor->VertexHover ? Qt::SizeAllCursor : Qt::ArrowCursor); });
    connect(drawingImage, &PictureWidget::OnMouseLeave, this, [this] { drawingImage->setCursor(Qt::ArrowCursor); });
    connect(editMenu, &QMenu::aboutToShow, this, &MainWindow::onEditMenuShown);
    connect(undoAction, &QAction::triggered, this, &MainWindow::onUndoClicked);
    connect(redoAction, &QAction::triggered, this, &MainWindow::onRedoClicked);
    // A change of main tab also recomputes the menu, as the commands may be run by shortcut.
    connect(pages, &QTabWidget::currentChanged, this, &MainWindow::onEditMenuShown);

    fieldOkButton = new QPushButton("OK", fieldPage);
    // fieldPage must already have a layout, as it is used without a check.
    fieldPage->layout()->addWidget(fieldOkButton);
    connect(fieldOkButton, &QPushButton::clicked, this, [this] {
        // Without a field list, or with an empty one, OK does nothing.
        if (!fieldList || fieldList->IsEmpty())
            return;
        Editor->onFieldOkClicked(fieldList->FieldByName("Graphicnr").AsInteger(), mirrorXCheck->isChecked(),
                             mirrorYCheck->isChecked());
        onEditMenuShown();
    });
}
