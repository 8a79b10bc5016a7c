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

const QString TemplateType = QStringLiteral("Template");
const QString FormationType = QStringLiteral("Formation");

void setItem(QAction* item, bool visible, bool enabled)
{
    item->setVisible(visible);
    item->setEnabled(enabled);
}

} // namespace

void MainWindow::PageControl1Changing(int leaving)
{
    if (leaving == PageControl1->indexOf(TabSheet2) && Editor) {
        releaseTools();
        Editor->Freeselected();
    }
    if (leaving == PageControl1->indexOf(TabSheet3))
        Updatetext();
}

void MainWindow::PageControl1Change()
{
    if (onOverview() || onEditDrawing())
        showplay();
    applyTabMenus();
    State().playList.showPlay = false;
    showNewPlayButtons();

    if (onOverview()) {
        if (TabSheet1->isVisible())
            TabSheet1->setFocus();
    } else if (onEditDrawing()) {
        BitBtn8->setVisible(hasFormationType());
        if (Editor)
            Editor->LineInProgress = false;
        CheckBox6->setEnabled(true);
    } else if (onEditText()) {
        if (RichEdit2->isVisible() && RichEdit2->isEnabled())
            RichEdit2->setFocus();
        SetStyleButtons();
    } else {
        State().playList.showPlay = true;
    }
    seqtext();
}

bool MainWindow::hasFormationType() const
{
    return ComboBox3->findText(FormationType, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
}

void MainWindow::showNewPlayButtons()
{
    const bool shown = ComboBox3->currentText() == TemplateType && !onPlayList();
    BitBtn2->setVisible(shown);
    NewFromTemplate1->setVisible(shown);
}

void MainWindow::applyTabMenus()
{
    const bool overview = onOverview();
    const bool drawing = onEditDrawing();
    const bool text = onEditText();
    const bool list = onPlayList();

    New1->setText(list ? "&New List..." : "&New Play...");
    Edit1->menuAction()->setVisible(!list);
    setItem(Cut1, text, text);
    setItem(Paste1, text, text);
    setItem(Copy1, overview || text, overview || text);
    Copy1->setText(text ? "&Copy Selected Text" : "&Copy All Text");
    setItem(CopyImage1, overview || drawing, !list);
    CopyImage21->setEnabled(!list);
    setItem(Undo1, drawing || text, text);
    setItem(Redo1, drawing, false);
    setItem(UndoHistory1, drawing, false);
    setItem(AddFormation1, false, false);
    setItem(SaveSelectionAsFormation1, false, false);
    setItem(SelectAll1, drawing || text, drawing || text);
    setItem(Font1, text, text);
    Flip1->setVisible(drawing);
    Mirror1->setVisible(drawing);
    setItem(ChangeSymbols1, drawing, drawing);
    setItem(FieldColor1, drawing, drawing);
    Colors1->setVisible(!list);
    ClearPlayList1->setVisible(list);
    Contents1->setText(overview ? "Overview Help" : drawing ? "Edit Drawing Help" : text ? "Edit Text Help"
                                                                                       : "Play List Help");
    // The separators follow their groups: undo, formations, flip.
    EditSeparators[0]->setVisible(drawing || text);
    EditSeparators[1]->setVisible(false);
    OptionsSeparators[0]->setVisible(drawing);
    OptionsSeparators[1]->setVisible(drawing || text);
    applyCommandAvailability();
}

void MainWindow::connectTabs()
{
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        PageControl1Changing(lastTab_);
        lastTab_ = PageControl1->currentIndex();
        PageControl1Change();
    });
    connect(New1, &QAction::triggered, this, &MainWindow::New1Click);
    // Only the Overview has a pop-up menu.
    PageControl1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PageControl1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (onOverview())
            OverviewPopup->popup(PageControl1->mapToGlobal(at));
    });
}

void MainWindow::New1Click()
{
    // On the Play List tab the item reads "&New List..." and starts a new list.
    if (onPlayList())
        playListTab->Clear1Click();
    else
        NewPlayClick();
}

void MainWindow::LinearAnimation1Click()
{
    if (!theAnimationWindow || !requirePlay())
        return;
    Updatetext();
    // The animation draws its own frames; the per-element smoothing is only for the editor.
    const bool smoothing = AntialiasElements;
    AntialiasElements = false;
    theAnimationWindow->Animate(State().selection.loaded.Drillname);
    AntialiasElements = smoothing;
    freeSelected();
}

void MainWindow::About1Click()
{
    if (theAboutBox)
        theAboutBox->ShowModal();
}
