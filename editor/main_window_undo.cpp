// The Edit menu's undo commands. Their state is computed again after every change of the
// journal and of the tab, because a shortcut may run them while the menu stays closed.
#include "editor/main_window.h"

#include "data/program_state.h"
#include "data/play_access.h"
#include "data/selection.h"
#include "editor/drawing_editor.h"
#include "editor/picture_widget.h"
#include "editor/undo_history_form.h"

#include "platform/dataset.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QPushButton>
#include <QMenu>
#include <QTabWidget>

void MainWindow::Edit1Click()
{
    Redo1->setVisible(false);
    Redo1->setEnabled(false);
    UndoHistory1->setVisible(false);
    UndoHistory1->setEnabled(false);
    SaveSelectionAsFormation1->setVisible(false);
    SaveSelectionAsFormation1->setEnabled(false);
    AddFormation1->setVisible(false);
    AddFormation1->setEnabled(false);
    if (EditSeparators.size() > 1)
        EditSeparators[1]->setVisible(false);
    if (!onEditDrawing()) {
        // The text editor keeps its own undo.
        Undo1->setEnabled(onEditText());
        return;
    }
    if (!EditSeparators.isEmpty())
        EditSeparators[0]->setVisible(true);
    Flip1->setVisible(true);
    Mirror1->setVisible(true);
    Font1->setVisible(true);
    Undo1->setVisible(true);
    const bool u = Editor->CanUndo();
    const bool r = Editor->CanRedo();
    if (ShowUndoHistory) {
        Redo1->setVisible(true);
        UndoHistory1->setVisible(true);
        Undo1->setEnabled(u);
        Redo1->setEnabled(r);
        UndoHistory1->setEnabled(u || r);
    } else {
        Undo1->setEnabled(u || r);
    }
    if (SelectedObjectCount(DrawingOfSequence(State().selection.shownSequence), "Players") > 1) {
        SaveSelectionAsFormation1->setVisible(true);
        SaveSelectionAsFormation1->setEnabled(true);
        if (EditSeparators.size() > 1)
            EditSeparators[1]->setVisible(true);
    }
}

void MainWindow::Undo1Click()
{
    // The Edit Text tab's undo is the text editor's own (main_window_text.cpp).
    if (onEditDrawing())
        Editor->Undo1Click();
    Edit1Click();
}

void MainWindow::Redo1Click()
{
    if (onEditDrawing())
        Editor->Redo1Click();
    Edit1Click();
}

void MainWindow::UndoHistory1Click()
{
    if (!onEditDrawing())
        return;
    if (!theUndoHistoryForm)
        theUndoHistoryForm = new UndoHistoryForm(this);
    theUndoHistoryForm->setPlay({ComboBox3->currentText(), ComboBox1->currentText(), ComboBox2->currentText()});
    theUndoHistoryForm->SetSequence(State().selection.shownSequence);
    theUndoHistoryForm->ShowModal();
    Editor->Freeselected();
    Edit1Click();
}

void MainWindow::connectEditorCommands()
{
    connect(UndoHistory1, &QAction::triggered, this, &MainWindow::UndoHistory1Click);
    connect(CheckBox6, &QCheckBox::clicked, this, [this] { Editor->CheckBox6Click(); });
    connect(SelectAll1, &QAction::triggered, this, [this] {
        if (!onEditDrawing())
            return;
        Editor->SelectAllObjects();
        Editor->DrawSelectObjects(false);
        Edit1Click();
    });
    connect(Image2, &PictureWidget::OnMouseEnter, this,
            [this] { Image2->setCursor(VertexHover ? Qt::SizeAllCursor : Qt::ArrowCursor); });
    connect(Image2, &PictureWidget::OnMouseLeave, this, [this] { Image2->setCursor(Qt::ArrowCursor); });
    connect(Edit1, &QMenu::aboutToShow, this, &MainWindow::Edit1Click);
    connect(Undo1, &QAction::triggered, this, &MainWindow::Undo1Click);
    connect(Redo1, &QAction::triggered, this, &MainWindow::Redo1Click);
    connect(PageControl1, &QTabWidget::currentChanged, this, &MainWindow::Edit1Click);

    BitBtn1 = new QPushButton("OK", FieldPage);
    FieldPage->layout()->addWidget(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        if (!ClientDataSet1 || ClientDataSet1->IsEmpty())
            return;
        Editor->BitBtn1Click(ClientDataSet1->FieldByName("Graphicnr").AsInteger(), CheckBox7->isChecked(),
                             CheckBox8->isChecked());
        Edit1Click();
    });
}
