// The main window's menu bar: every item with its caption and shortcut. Which items each tab
// shows is decided when the tab changes; the commands are connected where they are built.
#include "editor/main_window.h"

#include <QMenu>
#include <QMenuBar>

namespace {

// An empty key sequence, the default, leaves the item without a shortcut.
QAction* addItem(QMenu* menu, const QString& caption, const QKeySequence& shortcut = {})
{
    QAction* item = menu->addAction(caption);
    if (!shortcut.isEmpty())
        item->setShortcut(shortcut);
    return item;
}

} // namespace

void MainWindow::buildMenus()
{
    // The menus appear on the bar in this call order: File, Edit, Options, then List, Special and
    // Help.
    buildFileMenu();
    buildEditMenu();
    buildOptionsMenu();
    buildOtherMenus();
}

void MainWindow::buildFileMenu()
{
    fileMenu = menuBar()->addMenu("&File");
    newAction = addItem(fileMenu, "&New Play...");
    newFromTemplateAction = addItem(fileMenu, "New Play From &Template...");
    newFromTemplateAction->setVisible(false);
    openAction = addItem(fileMenu, "&Open...", QKeySequence("Ctrl+O"));
    // The Play List tab has its own Open, Save, Export and Print items with the same captions;
    // they start hidden and carry no shortcut, so Ctrl+O and Ctrl+P stay with the play items.
    openListAction = addItem(fileMenu, "&Open...");
    openListAction->setVisible(false);
    saveAction = addItem(fileMenu, "&Save...");
    saveListAction = addItem(fileMenu, "&Save...");
    saveListAction->setVisible(false);
    // The play Export is a submenu; the list's Export further down is a plain File item outside
    // it.
    exportMenu = fileMenu->addMenu("&Export");
    exportImageAction = addItem(exportMenu, "&Image...");
    exportDoubleImageAction = addItem(exportMenu, "I&mage 200%...");
    exportMenu->addSeparator();
    exportPlayAction = addItem(exportMenu, "&Play...");
    exportCategoryAction = addItem(exportMenu, "&Category...");
    exportListAction = addItem(fileMenu, "&Export...");
    exportListAction->setVisible(false);
    playInfoAction = addItem(fileMenu, "Play &Info...");
    exportHtmlAction = addItem(fileMenu, "E&xport html");
    exportHtmlAction->setVisible(false);
    fileMenu->addSeparator();
    copyPlayAction = addItem(fileMenu, "&Copy Play...");
    deletePlayAction = addItem(fileMenu, "&Delete Play");
    renamePlayAction = addItem(fileMenu, "&Rename Play...");
    fileMenu->addSeparator();
    printAction = addItem(fileMenu, "&Print...", QKeySequence("Ctrl+P"));
    printListAction = addItem(fileMenu, "&Print...");
    printListAction->setVisible(false);
    printerSetupAction = addItem(fileMenu, "P&rinter Setup...");
    printerSetupAction->setVisible(false);
    sendPlayAction = addItem(fileMenu, "Sen&d Play...");
    backupMenu = fileMenu->addMenu("&Backup");
    backupAllAction = addItem(backupMenu, "&Marvolen...");
    backupCategoryAction = addItem(backupMenu, "&Category...");
    fileMenu->addSeparator();
    exitAction = addItem(fileMenu, "E&xit");
    // Exit, Animation and About are the three items connected while the menus are built; the
    // others are connected by methods such as connectPlayListCommands and connectPlayManagement.
    connect(exitAction, &QAction::triggered, this, &MainWindow::onExitClicked);
}

void MainWindow::buildEditMenu()
{
    editMenu = menuBar()->addMenu("&Edit");
    undoAction = addItem(editMenu, "&Undo", QKeySequence("Ctrl+Z"));
    redoAction = addItem(editMenu, "&Redo", QKeySequence("Ctrl+Y"));
    undoHistoryAction = addItem(editMenu, "Undo &History", QKeySequence("Ctrl+Alt+Z"));
    // Each separator's action is kept in editSeparators, so it can be hidden or shown like an
    // item.
    editSeparators.append(editMenu->addSeparator());
    addFormationAction = addItem(editMenu, "Add &Formation...");
    saveSelectionAsFormationAction = addItem(editMenu, "&Save Selection As Formation...");
    editSeparators.append(editMenu->addSeparator());
    cutAction = addItem(editMenu, "Cu&t", QKeySequence("Ctrl+X"));
    copyImageAction = addItem(editMenu, "Copy &Image", QKeySequence("Ctrl+I"));
    copyDoubleImageAction = addItem(editMenu, "Copy Image 2", QKeySequence("Ctrl+Shift+I"));
    copyDoubleImageAction->setVisible(false);
    copyAction = addItem(editMenu, "&Copy All Text", QKeySequence("Ctrl+C"));
    pasteAction = addItem(editMenu, "&Paste", QKeySequence("Ctrl+V"));
    selectAllAction = addItem(editMenu, "Select &All", QKeySequence("Ctrl+A"));
}

void MainWindow::buildOptionsMenu()
{
    optionsMenu = menuBar()->addMenu("&Options");
    // connectPlayManagement connects Flip and Mirror to flipDrawing with "Flip" or "Mirror" as the
    // mode.
    flipAction = addItem(optionsMenu, "F&lip");
    mirrorAction = addItem(optionsMenu, "&Mirror");
    optionsSeparators.append(optionsMenu->addSeparator());
    fontAction = addItem(optionsMenu, "&Font...");
    changeSymbolsAction = addItem(optionsMenu, "Change Symbols...");
    fieldColourAction = addItem(optionsMenu, "Field Color...");
    optionsSeparators.append(optionsMenu->addSeparator());
    preferencesAction = addItem(optionsMenu, "&Preferences...");
    defaultColoursAction = addItem(optionsMenu, "Default &Colors...");
}

void MainWindow::buildOtherMenus()
{
    listMenu = menuBar()->addMenu("&List");
    // Ctrl+L adds the shown play; adding the category has no shortcut.
    addPlayToListAction = addItem(listMenu, "Add Play to Play &List", QKeySequence("Ctrl+L"));
    addCategoryToListAction = addItem(listMenu, "Add Category to Play List");
    clearPlayListAction = addItem(listMenu, "&Clear Play List");

    specialMenu = menuBar()->addMenu("&Special");
    animationAction = addItem(specialMenu, "&Animation", QKeySequence("Ctrl+N"));
    connect(animationAction, &QAction::triggered, this, &MainWindow::onAnimationClicked);
    pluginAction = addItem(specialMenu, "&Plugin...");
    pluginAction->setVisible(false);

    helpMenu = menuBar()->addMenu("&Help");
    helpTopicsAction = addItem(helpMenu, "&Help Topics");
    // F1 goes to the tab help item, whose caption starts as "Overview Help".
    tabHelpAction = addItem(helpMenu, "Overview Help", QKeySequence("F1"));
    aboutAction = addItem(helpMenu, "&About...");
    connect(aboutAction, &QAction::triggered, this, &MainWindow::onAboutClicked);

    // The Overview's pop-up offers the two list commands of the List menu.
    overviewPopup = new QMenu(this);
    // The same QAction objects are added, so the pop-up's items fire the List menu's connections
    // and share their visible and enabled state.
    overviewPopup->addAction(addPlayToListAction);
    overviewPopup->addAction(addCategoryToListAction);
}
