// The main window's menu bar: every item with its caption and shortcut. Which items each tab
// shows is decided when the tab changes; the commands are connected where they are built.
#include "editor/main_window.h"

#include <QMenu>
#include <QMenuBar>

namespace {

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
    buildFileMenu();
    buildEditMenu();
    buildOptionsMenu();
    buildOtherMenus();
}

void MainWindow::buildFileMenu()
{
    File1 = menuBar()->addMenu("&File");
    New1 = addItem(File1, "&New Play...");
    NewFromTemplate1 = addItem(File1, "New Play From &Template...");
    NewFromTemplate1->setVisible(false);
    Open1 = addItem(File1, "&Open...", QKeySequence("Ctrl+O"));
    OpenList1 = addItem(File1, "&Open...");
    OpenList1->setVisible(false);
    Save1 = addItem(File1, "&Save...");
    SaveList1 = addItem(File1, "&Save...");
    SaveList1->setVisible(false);
    ExportMenu = File1->addMenu("&Export");
    Image5 = addItem(ExportMenu, "&Image...");
    Image2001 = addItem(ExportMenu, "I&mage 200%...");
    ExportMenu->addSeparator();
    Html1 = addItem(ExportMenu, "&Play...");
    Category2 = addItem(ExportMenu, "&Category...");
    Quicklist2 = addItem(File1, "&Export...");
    Quicklist2->setVisible(false);
    PlayInfo1 = addItem(File1, "Play &Info...");
    ExportHtml1 = addItem(File1, "E&xport html");
    ExportHtml1->setVisible(false);
    File1->addSeparator();
    CopyPlay1 = addItem(File1, "&Copy Play...");
    DeletePlay1 = addItem(File1, "&Delete Play");
    RenamePlay1 = addItem(File1, "&Rename Play...");
    File1->addSeparator();
    Print1 = addItem(File1, "&Print...", QKeySequence("Ctrl+P"));
    PrintList1 = addItem(File1, "&Print...");
    PrintList1->setVisible(false);
    PrintSetup1 = addItem(File1, "P&rinter Setup...");
    PrintSetup1->setVisible(false);
    Sendplay1 = addItem(File1, "Sen&d Play...");
    BackupMenu = File1->addMenu("&Backup");
    BackupAll1 = addItem(BackupMenu, "&Marvolen...");
    BackupCategory1 = addItem(BackupMenu, "&Category...");
    File1->addSeparator();
    Exit1 = addItem(File1, "E&xit");
    connect(Exit1, &QAction::triggered, this, &MainWindow::Exit1Click);
}

void MainWindow::buildEditMenu()
{
    Edit1 = menuBar()->addMenu("&Edit");
    Undo1 = addItem(Edit1, "&Undo", QKeySequence("Ctrl+Z"));
    Redo1 = addItem(Edit1, "&Redo", QKeySequence("Ctrl+Y"));
    UndoHistory1 = addItem(Edit1, "Undo &History", QKeySequence("Ctrl+Alt+Z"));
    EditSeparators.append(Edit1->addSeparator());
    AddFormation1 = addItem(Edit1, "Add &Formation...");
    SaveSelectionAsFormation1 = addItem(Edit1, "&Save Selection As Formation...");
    EditSeparators.append(Edit1->addSeparator());
    Cut1 = addItem(Edit1, "Cu&t", QKeySequence("Ctrl+X"));
    CopyImage1 = addItem(Edit1, "Copy &Image", QKeySequence("Ctrl+I"));
    CopyImage21 = addItem(Edit1, "Copy Image 2", QKeySequence("Ctrl+Shift+I"));
    CopyImage21->setVisible(false);
    Copy1 = addItem(Edit1, "&Copy All Text", QKeySequence("Ctrl+C"));
    Paste1 = addItem(Edit1, "&Paste", QKeySequence("Ctrl+V"));
    SelectAll1 = addItem(Edit1, "Select &All", QKeySequence("Ctrl+A"));
}

void MainWindow::buildOptionsMenu()
{
    Options1 = menuBar()->addMenu("&Options");
    Flip1 = addItem(Options1, "F&lip");
    Mirror1 = addItem(Options1, "&Mirror");
    OptionsSeparators.append(Options1->addSeparator());
    Font1 = addItem(Options1, "&Font...");
    ChangeSymbols1 = addItem(Options1, "Change Symbols...");
    FieldColor1 = addItem(Options1, "Field Color...");
    OptionsSeparators.append(Options1->addSeparator());
    Preferences1 = addItem(Options1, "&Preferences...");
    Colors1 = addItem(Options1, "Default &Colors...");
}

void MainWindow::buildOtherMenus()
{
    List1 = menuBar()->addMenu("&List");
    AddPlayToList1 = addItem(List1, "Add Play to Play &List", QKeySequence("Ctrl+L"));
    AddCategoryToList1 = addItem(List1, "Add Category to Play List");
    ClearPlayList1 = addItem(List1, "&Clear Play List");

    Special1 = menuBar()->addMenu("&Special");
    LinearAnimation1 = addItem(Special1, "&Animation", QKeySequence("Ctrl+N"));
    connect(LinearAnimation1, &QAction::triggered, this, &MainWindow::LinearAnimation1Click);
    Plugin1 = addItem(Special1, "&Plugin...");
    Plugin1->setVisible(false);

    Help1 = menuBar()->addMenu("&Help");
    HelpTopics1 = addItem(Help1, "&Help Topics");
    Contents1 = addItem(Help1, "Overview Help", QKeySequence("F1"));
    About1 = addItem(Help1, "&About...");
    connect(About1, &QAction::triggered, this, &MainWindow::About1Click);

    // The Overview's pop-up offers the two list commands of the List menu.
    OverviewPopup = new QMenu(this);
    OverviewPopup->addAction(AddPlayToList1);
    OverviewPopup->addAction(AddCategoryToList1);
}
