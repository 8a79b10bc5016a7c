// The main window's tabs: what leaving a tab ends, and the menu items each tab shows.
#include "editor/main_window.h"

#include "animation/animation_window.h"
#include "data/program_state.h"
#include "data/play_datasets.h"
#include "drawing/render_state.h"
#include "editor/about_box.h"
#include "editor/drawing_editor.h"
#include "editor/play_list_tab.h"
#include "platform/rich_text_edit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Compared exactly and with case against the type box's texts.
const QString TemplateType = QStringLiteral("Template");
const QString FormationType = QStringLiteral("Formation");

// Sets one menu item's visibility and enabled state together.
void setItem(QAction* item, bool visible, bool enabled)
{
    item->setVisible(visible);
    item->setEnabled(enabled);
}

} // namespace

void MainWindow::onTabLeaving(int leaving)
{
    // onTabLeaving gets the index of the tab being left. Leaving Edit Drawing ends the current
    // tool and frees the selection, and leaving Edit Text stores the edited text in its sequence
    // row.
    if (leaving == pages->indexOf(drawingPage) && Editor) {
        releaseTools();
        Editor->freeSelected();
    }
    if (leaving == pages->indexOf(textPage))
        updateText();
}

void MainWindow::onTabChanged()
{
    // Only the Overview and Edit Drawing show the drawn sequence, so only they redraw it.
    if (onOverview() || onEditDrawing())
        showPlay();
    applyTabMenus();
    // showPlay is cleared here and set again below only on the Play List tab.
    State().playList.showPlay = false;
    showNewPlayButtons();

    if (onOverview()) {
        if (overviewPage->isVisible())
            overviewPage->setFocus();
    } else if (onEditDrawing()) {
        // The add-formation button appears only when the type box holds "Formation" exactly.
        addFormationButton->setVisible(hasFormationType());
        if (Editor)
            Editor->LineInProgress = false;
        curvedCheck->setEnabled(true);
    } else if (onEditText()) {
        if (sequenceTextEdit->isVisible() && sequenceTextEdit->isEnabled())
            sequenceTextEdit->setFocus();
        SetStyleButtons();
    } else {
        State().playList.showPlay = true;
    }
    showSequencePosition();
}

bool MainWindow::hasFormationType() const
{
    return typeBox->findText(FormationType, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
}

void MainWindow::showNewPlayButtons()
{
    // The template buttons show only when the type box's current text is "Template" and the tab is
    // not the Play List.
    const bool shown = typeBox->currentText() == TemplateType && !onPlayList();
    newFromTemplateButton->setVisible(shown);
    newFromTemplateAction->setVisible(shown);
}

void MainWindow::applyTabMenus()
{
    const bool overview = onOverview();
    const bool drawing = onEditDrawing();
    const bool text = onEditText();
    const bool list = onPlayList();

    newAction->setText(list ? "&New List..." : "&New Play...");
    editMenu->menuAction()->setVisible(!list);
    // Cut and paste belong to Edit Text alone. Copy works on the Overview, where it copies all
    // text, and on Edit Text, where it copies the selection.
    setItem(cutAction, text, text);
    setItem(pasteAction, text, text);
    setItem(copyAction, overview || text, overview || text);
    copyAction->setText(text ? "&Copy Selected Text" : "&Copy All Text");
    // Copy Image is shown on the Overview and Edit Drawing but enabled on every tab except the
    // Play List.
    setItem(copyImageAction, overview || drawing, !list);
    copyDoubleImageAction->setEnabled(!list);
    // Undo is shown on Edit Drawing and Edit Text but enabled only on Edit Text. Redo and the undo
    // history are shown on Edit Drawing, disabled.
    setItem(undoAction, drawing || text, text);
    setItem(redoAction, drawing, false);
    setItem(undoHistoryAction, drawing, false);
    // The two formation items are hidden and disabled on every tab.
    setItem(addFormationAction, false, false);
    setItem(saveSelectionAsFormationAction, false, false);
    setItem(selectAllAction, drawing || text, drawing || text);
    setItem(fontAction, text, text);
    flipAction->setVisible(drawing);
    mirrorAction->setVisible(drawing);
    setItem(changeSymbolsAction, drawing, drawing);
    setItem(fieldColourAction, drawing, drawing);
    defaultColoursAction->setVisible(!list);
    clearPlayListAction->setVisible(list);
    tabHelpAction->setText(overview ? "Overview Help" : drawing ? "Edit Drawing Help" : text ? "Edit Text Help"
                                                                                       : "Play List Help");
    // The separators follow their groups: undo, formations, flip.
    editSeparators[0]->setVisible(drawing || text);
    editSeparators[1]->setVisible(false);
    optionsSeparators[0]->setVisible(drawing);
    optionsSeparators[1]->setVisible(drawing || text);
    // Runs after every tab setting above.
    applyCommandAvailability();
}

void MainWindow::connectTabs()
{
    // lastTab_ still holds the old index when onTabLeaving runs; only then is it moved to the new
    // tab, before onTabChanged.
    connect(pages, &QTabWidget::currentChanged, this, [this](int) {
        onTabLeaving(lastTab_);
        lastTab_ = pages->currentIndex();
        onTabChanged();
    });
    connect(newAction, &QAction::triggered, this, &MainWindow::onNewClicked);
    // Only the Overview has a pop-up menu.
    pages->setContextMenuPolicy(Qt::CustomContextMenu);
    // The click point is mapped from the tab widget to the screen, and the menu opens only on the
    // Overview.
    connect(pages, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (onOverview())
            overviewPopup->popup(pages->mapToGlobal(at));
    });
}

void MainWindow::onNewClicked()
{
    // On the Play List tab the item reads "&New List..." and starts a new list.
    if (onPlayList())
        playListTab->clearList();
    else
        NewPlayClick();
}

void MainWindow::onAnimationClicked()
{
    if (!windows_.animationWindow || !requirePlay())
        return;
    updateText();
    // The animation draws its own frames; the per-element smoothing is only for the editor.
    {
        // The smoothing is off only inside these braces, around Animate.
        const ElementSmoothingOff off;
        windows_.animationWindow->Animate(State().selection.loaded.Drillname);
    }
    // The selection is freed once the animation returns.
    freeSelected();
}

void MainWindow::onAboutClicked()
{
    if (windows_.aboutBox)
        windows_.aboutBox->ShowModal();
}
