#pragma once
// The main window: navigation by play type, category, name and sequence; the tabs Overview,
// Edit Drawing, Edit Text and Play List; the menus that start every command.
#include "data/play_list_state.h"

#include <QMainWindow>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QWidget;

// True from the main window's creation until its first activation has begun.
extern bool FirstActivation;
// The pointer rests on a vertex of the line being drawn.
extern bool VertexHover;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    void FormCreate();
    void FormActivate();
    void Exit1Click();

    // Tabs and their views.
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr; // Overview
    QWidget* TabSheet2 = nullptr; // Edit Drawing
    QWidget* TabSheet3 = nullptr; // Edit Text
    QWidget* TabSheet6 = nullptr; // Play List
    QLabel* Image1 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image4 = nullptr;
    QTextEdit* RichEdit2 = nullptr;
    QCheckBox* CheckBox1 = nullptr; // "Animation only" on Edit Drawing
    QCheckBox* CheckBox2 = nullptr; // "Previous positions"
    QCheckBox* CheckBox3 = nullptr; // "Previous lines"
    QCheckBox* CheckBox4 = nullptr; // "Animation only" on Edit Text
    QPushButton* AddSequenceButton = nullptr;
    QPushButton* DeleteSequenceButton = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QLineEdit* Edit4 = nullptr;

    // Navigation below the tabs.
    QComboBox* ComboBox3 = nullptr; // type
    QComboBox* ComboBox1 = nullptr; // category
    QComboBox* ComboBox2 = nullptr; // name
    QLineEdit* Edit3 = nullptr;     // "k of m"
    QSpinBox* UpDown1 = nullptr;
    QPushButton* BitBtn2 = nullptr; // "New Play" from a template

    // Menus.
    QMenu* File1 = nullptr;
    QMenu* Edit1 = nullptr;
    QMenu* Options1 = nullptr;
    QMenu* List1 = nullptr;
    QMenu* Special1 = nullptr;
    QMenu* Help1 = nullptr;
    QMenu* ExportMenu = nullptr;
    QMenu* BackupMenu = nullptr;

    QAction* New1 = nullptr;
    QAction* NewFromTemplate1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* OpenList1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* SaveList1 = nullptr;
    QAction* Image5 = nullptr;      // "&Image..."
    QAction* Image2001 = nullptr;   // "I&mage 200%..."
    QAction* Html1 = nullptr;       // "&Play..." export
    QAction* Category2 = nullptr;   // "&Category..." export
    QAction* Quicklist2 = nullptr;  // "&Export..." of the play list
    QAction* PlayInfo1 = nullptr;
    QAction* ExportHtml1 = nullptr; // "E&xport html"
    QAction* CopyPlay1 = nullptr;
    QAction* DeletePlay1 = nullptr;
    QAction* RenamePlay1 = nullptr;
    QAction* Print1 = nullptr;
    QAction* PrintList1 = nullptr;
    QAction* PrintSetup1 = nullptr;
    QAction* Sendplay1 = nullptr;
    QAction* BackupAll1 = nullptr;
    QAction* BackupCategory1 = nullptr;
    QAction* Exit1 = nullptr;

    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
    QAction* UndoHistory1 = nullptr;
    QAction* AddFormation1 = nullptr;
    QAction* SaveSelectionAsFormation1 = nullptr;
    QAction* Cut1 = nullptr;
    QAction* CopyImage1 = nullptr;
    QAction* CopyImage21 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* Paste1 = nullptr;
    QAction* SelectAll1 = nullptr;
    QList<QAction*> EditSeparators;

    QAction* Flip1 = nullptr;
    QAction* Mirror1 = nullptr;
    QAction* Font1 = nullptr;
    QAction* ChangeSymbols1 = nullptr;
    QAction* FieldColor1 = nullptr;
    QAction* Preferences1 = nullptr;
    QAction* Colors1 = nullptr;
    QList<QAction*> OptionsSeparators;

    QAction* AddPlayToList1 = nullptr;
    QAction* AddCategoryToList1 = nullptr;
    QAction* ClearPlayList1 = nullptr;

    QAction* LinearAnimation1 = nullptr;
    QAction* Plugin1 = nullptr;

    QAction* HelpTopics1 = nullptr;
    QAction* Contents1 = nullptr;
    QAction* About1 = nullptr;

protected:
    bool event(QEvent* event) override;

private:
    void buildTabs();
    void buildNavigation(QWidget* parent);
    void buildMenus();
    void buildFileMenu();
    void buildEditMenu();
    void buildOptionsMenu();
    void buildOtherMenus();
};
