#pragma once
// The main window: navigation by play type, category, name and sequence; the tabs Overview,
// Edit Drawing, Edit Text and Play List; the menus that start every command. Its members are
// defined over main_window_<concern>.cpp, one file per concern.
#include "data/program_state.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QAction;
class PlayStore;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class UpDownArrows;
class QTabWidget;
class QTextCharFormat;
class QToolBar;
class QToolButton;
class QWidget;
class RichTextEdit;
class ClientDataSet;
class PictureWidget;
class PlayListTab;
class QElapsedTimer;
class QKeyEvent;
class DrawingEditor;
class DrawingEditorHost;
class DrawingSurfaceInput;

// True from the main window's creation until its first activation has begun.
extern bool FirstActivation;
// The pointer rests on a vertex of the line being drawn.
extern bool VertexHover;

// Start-up and shut-down state.
extern bool PlayOpen;        // a play is loaded and is written back at shut-down
extern bool StartupDone;     // the start-up completed; only then are settings and list saved
// Preferences read at start-up and again after the preferences window.
extern bool AutoMovePlayers;
extern bool KeepToolDown;
extern bool ShowUndoHistory;
extern int DoubleSizeAntialias;
extern int SymbolZoom;

// Longest sequence text the editors take.
constexpr int SequenceTextMaxLength = 512000;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The command line the start-up reads ("-d" FOLDER); the program's own by default.
    QStringList Arguments;

    // Creation, activation and closing (main_window.cpp, main_window_startup.cpp).
    void FormCreate();
    void FormActivate();
    // The start-up of the whole program, run by the first activation.
    void StartUp();
    // The number of earlier starts, read by the start-up; the backup reminder names it.
    int StartCount() const { return startCount_; }
    // The shut-down writes; the close is never refused.
    void FormCloseQuery();
    void Exit1Click();

    // Navigation (main_window_navigation.cpp).
    void typebox();
    void categorybox();
    void namebox();
    void sequencebox(int n);
    void seqtext();
    // Steps one sequence forward (Forward) or back.
    void UpDown1Click(bool Forward);
    void ComboBox3Change();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBoxEnter();
    void PageControl1Changing(int leaving);
    void PageControl1Change();

    // The sequence view (main_window_sequence_view.cpp).
    void showplay();

    // The sequence text (main_window_text.cpp).
    void Updatetext();
    void ResetFont();
    QTextCharFormat CurrText() const;
    void SetStyleButtons();
    void BoldButton1Click();
    void ItalicButton1Click();
    void UnderlineButton1Click();
    void BulletsButton1Click();
    void LeftAlignButton1Click();
    void CenterButton1Click();
    void RightAlignButton1Click();
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void Font1Click();
    // Alt+digit: the circled number of the digit in "Wingdings 2", when that font is there.
    void InsertCircledNumber(int digit);

    // The Field page's list of field layouts moved: redraw its preview.
    void DataSource1DataChange();
    void About1Click();
    // "&New Play..." / "&New List...".
    void New1Click();
    // "&Animation": plays the shown play in the animation window.
    void LinearAnimation1Click();

    // Play management (main_window_play_commands.cpp): new, copy, rename, template, delete.
    // "&New Play...": stores the shown play, asks for the new one and shows it.
    void NewPlayClick();
    // The new play window when the collection holds no play; false when it closed without
    // one and the main window closed, which ends the program.
    bool ForcedNewPlay();
    void CopyPlay1Click();
    void RenamePlay1Click();
    void BitBtn2Click();
    void DeleteplayClick();
    // Sequences (main_window_sequences.cpp): "Add Sequence" and "Delete Sequence".
    void BitBtn3Click();
    void BitBtn4Click();
    // Commands on the whole drawing (main_window_drawing_commands.cpp).
    void FlipIT(const QString& Mode);
    void CheckBox5Click();
    void Edit2Change();
    void CheckBox7Click();
    // Formations (main_window_formations.cpp).
    void AddFormation1Click();
    void BitBtn8Click();
    void SaveSelectionasFormation1Click();
    // Commands of the menus, the pop-up and the check boxes, and the windows they open
    // (main_window_commands.cpp).
    void File1Click();
    void Experiment1Click();
    void PlayInfo1Click();
    void Print1Click();
    void Sendplay1Click();
    void Plugin1Click();
    // The Play List tab's print and export (main_window_commands_list.cpp).
    void PrintList1Click();
    void Quicklist2Click();
    // "&Play..." and "&Category..." of the Export submenu.
    void ExportClick(bool WholeCategory);
    // "&Backup": the whole collection, or the shown category only.
    void BackupClick(bool CategoryOnly);
    void ChangeSymbols1Click();
    void Colors1Click();
    // "&Preferences...": the window, then the preferences the main window keeps read again.
    void Preferences1Click();
    void PlayAppearance2Click();
    void Exporthtml1Click();
    void HelpTopics1Click();
    void Contents1Click();
    void CheckBox1Click();
    void CheckBox4Click();
    void CheckBox2MouseUp();
    void CheckBox3MouseUp();
    // The help topic of the tab showing.
    QString TabHelpTopic() const;
    // Picture export and the clipboard picture (main_window_commands_image.cpp).
    void Image5Click();
    void Image2001Click();
    void ClipImage(int n);
    void CopyImage1Click();
    void CopyImage21Click();
    // Every item of the menus and the pop-up with what it reaches; an item whose window is not
    // in the program stays disabled, and this says why.
    struct CommandEntry {
        QAction* item;
        QString reaches;
    };
    QList<CommandEntry> CommandTable() const;

    // Follows what the play store reports: a removed play leaves the play list grid, a changed
    // collection refills the boxes. The application calls this once both exist.
    void watchPlayStore(PlayStore& store);
    void RemoveFromQuickList(const QString& Playtype, const QString& Category, const QString& Drillname);
    void ClearSelectWantedPlay();

    // The drawing editor of the Edit Drawing tab and its Players page (main_window_tools.cpp,
    // main_window_palettes.cpp, main_window_keys.cpp, main_window_undo.cpp).
    std::unique_ptr<DrawingEditor> Editor;
    QWidget* PlayersPage = nullptr;
    QToolButton* SpeedButton1 = nullptr; // ellipse
    QToolButton* SpeedButton2 = nullptr; // poly
    QToolButton* SpeedButton3 = nullptr; // text
    QToolButton* SpeedButton4 = nullptr; // fast (hidden)
    QToolButton* SpeedButton5 = nullptr; // shot
    QToolButton* SpeedButton6 = nullptr; // screen
    QToolButton* SpeedButton7 = nullptr; // dribbel
    QToolButton* SpeedButton8 = nullptr; // pass
    QToolButton* SpeedButton9 = nullptr; // loop
    QToolButton* SpeedButton10 = nullptr; // back (hidden)
    QPushButton* BitBtn7 = nullptr;      // "Delete"
    QPushButton* BitBtn1 = nullptr;      // the Field page's "OK"
    PictureWidget* DBImage2 = nullptr;     // offense symbols
    PictureWidget* DBImage3 = nullptr;     // defense symbols
    PictureWidget* DBImage4 = nullptr;     // other graphics
    // The kind of the tool button that is down, empty when none.
    QString ToolDown() const;
    void buttonsup();
    // A tool button was clicked (or a command abandons the line and re-arms the tool).
    void SpeedButtonDrawClick();
    // Shows the current symbol of each palette.
    void showPalettes();
    // Moves a palette (ClientDataSet2, 3 or 4) by how (0 first, 1 prior, 2 next, 3 last).
    void movePalette(ClientDataSet* palette, int how);
    // The selection's handles painted again after the drawing was redrawn.
    void drawSelectionHandles();
    // The window's key handler: true when the key was consumed.
    bool FormKeyDown(QKeyEvent* key);
    // The Edit menu's state, and its undo commands.
    void Edit1Click();
    void Undo1Click();
    void Redo1Click();
    void UndoHistory1Click();

    // Tabs and their views.
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr; // Overview
    QWidget* TabSheet2 = nullptr; // Edit Drawing
    QWidget* TabSheet3 = nullptr; // Edit Text
    QWidget* TabSheet6 = nullptr; // Play List
    PlayListTab* playListTab = nullptr;
    PictureWidget* Image1 = nullptr;
    RichTextEdit* RichEdit1 = nullptr;
    PictureWidget* Image2 = nullptr;
    QTabWidget* PageControl2 = nullptr; // the Edit Drawing tab's inner pages
    QWidget* FieldPage = nullptr;
    PictureWidget* Image3 = nullptr;
    QWidget* DBNavigator1 = nullptr;
    PictureWidget* Image4 = nullptr;
    RichTextEdit* RichEdit2 = nullptr;
    QCheckBox* CheckBox1 = nullptr; // "Animation only" on Edit Drawing
    QCheckBox* CheckBox2 = nullptr; // "Previous positions"
    QCheckBox* CheckBox3 = nullptr; // "Previous lines"
    QCheckBox* CheckBox4 = nullptr; // "Animation only" on Edit Text
    QCheckBox* CheckBox5 = nullptr; // "Snap"
    QSpinBox* UpDown2 = nullptr;    // grid size
    QCheckBox* CheckBox6 = nullptr; // "Curved lines"
    QCheckBox* CheckBox7 = nullptr; // mirror "X"
    QCheckBox* CheckBox8 = nullptr; // mirror "Y"
    QPushButton* BitBtn8 = nullptr; // "Add Formation"
    QPushButton* AddSequenceButton = nullptr;
    QPushButton* DeleteSequenceButton = nullptr;
    QPushButton* DrawingAddSequenceButton = nullptr; // the same two on the Players page
    QPushButton* DrawingDeleteSequenceButton = nullptr;

    // The Edit Text tab's tool bar.
    QToolBar* ToolBar1 = nullptr;
    QToolButton* CutButton1 = nullptr;
    QToolButton* CopyButton1 = nullptr;
    QToolButton* PasteButton1 = nullptr;
    QToolButton* UndoButton1 = nullptr;
    QToolButton* BoldButton1 = nullptr;
    QToolButton* ItalicButton1 = nullptr;
    QToolButton* UnderlineButton1 = nullptr;
    QToolButton* BulletsButton1 = nullptr;
    QToolButton* LeftAlignButton1 = nullptr;
    QToolButton* CenterButton1 = nullptr;
    QToolButton* RightAlignButton1 = nullptr;

    // Navigation below the tabs.
    QComboBox* ComboBox3 = nullptr; // type
    QComboBox* ComboBox1 = nullptr; // category
    QComboBox* ComboBox2 = nullptr; // name
    QLineEdit* Edit3 = nullptr;     // "k of m"
    UpDownArrows* UpDown1 = nullptr;
    QPushButton* BitBtn2 = nullptr; // "New Play" from a template

    // The Field page's list of field layouts and the three symbol palettes: reading copies of
    // the graphics library, each filtered to its kind of graphics.
    std::unique_ptr<ClientDataSet> ClientDataSet1;
    std::unique_ptr<ClientDataSet> ClientDataSet2;
    std::unique_ptr<ClientDataSet> ClientDataSet3;
    std::unique_ptr<ClientDataSet> ClientDataSet4;

    // Menus.
    QMenu* File1 = nullptr;
    QMenu* Edit1 = nullptr;
    QMenu* Options1 = nullptr;
    QMenu* List1 = nullptr;
    QMenu* Special1 = nullptr;
    QMenu* Help1 = nullptr;
    QMenu* ExportMenu = nullptr;
    QMenu* BackupMenu = nullptr;
    QMenu* OverviewPopup = nullptr;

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
    QList<QAction*> EditSeparators; // undo group, formation group

    QAction* Flip1 = nullptr;
    QAction* Mirror1 = nullptr;
    QAction* Font1 = nullptr;
    QAction* ChangeSymbols1 = nullptr;
    QAction* FieldColor1 = nullptr;
    QAction* Preferences1 = nullptr;
    QAction* Colors1 = nullptr;
    QList<QAction*> OptionsSeparators; // flip group, colour group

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
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTabs();
    void buildOverviewTab();
    void buildDrawingTab();
    void buildTextTab();
    void buildTextToolBar(QWidget* parent);
    void buildNavigation(QWidget* parent);
    void buildMenus();
    void buildFileMenu();
    void buildEditMenu();
    void buildOptionsMenu();
    void buildOtherMenus();
    void connectNavigation();
    void connectTabs();
    void connectTextCommands();
    void connectPlayManagement();
    // Stores the shown sequence's text and the loaded play under the current key.
    void storeLoadedPlay();
    // Ends the drawing's selection and redraws the shown sequence.
    void releaseSelection();
    void connectCommands();
    void connectPlayListCommands();
    // "&Open...": play files and backups, or a play list on the Play List tab.
    void openFiles();
    // The play list grid's first row holds a play.
    bool playListHasRows() const;
    // Disables the items whose windows are not in the program yet; runs after every change of
    // the menus' state.
    void applyCommandAvailability();
    // The building blocks of the commands: store the loaded play, hand the shown play's names
    // to the next window, reload the shown play from its file afterwards.
    bool storePlay();
    void handOver();
    // The selection released with a redraw.
    void freeSelected();
    void returnAndReload();
    bool requirePlay();
    void exportImage(int n, const QString& title);
    void toggleItalic();

    // Start-up steps (main_window_startup.cpp).
    void computeFolders();
    void resolvePlayRoot();
    void readPreferences();
    // The preferences kept in memory that the preferences window sets.
    void readPreferenceGlobals();
    void setUpPalettes();
    void waitForSplash(const QElapsedTimer& shown);
    void remindOfBackup();
    void offerSamplePlays(bool& empty);
    void showFirstPlay(bool empty);
    void loadLastList();
    // Shows the message of a failed write at shut-down; the other writes go on.
    void tryShutDownWrite(const std::function<void()>& write);

    bool textEditorEvent(QEvent* event);
    void alignWithoutBullets(Qt::Alignment alignment);
    void setAlignmentButtons(Qt::Alignment alignment);

    // Sequence view helpers (main_window_sequence_view.cpp).
    void loadSequenceText();
    void draw_prev_players();
    void draw_prev_lines();

    // Which tab shows.
    bool onOverview() const;
    bool onEditDrawing() const;
    bool onEditText() const;
    bool onPlayList() const;
    // Moves over the sequence rows as the stepper does.
    bool stepForward();
    // "k of m" for the current sequence row on the tab shown.
    QString positionText() const;
    bool stepBack();
    void showNewPlayButtons();
    // Releases the tool buttons and ends a line being drawn.
    void releaseTools();
    // releaseTools, and the selection and a vertex drag given up, before another play is chosen.
    void leaveDrawing();
    // Puts the loaded play back into the three boxes without loading anything.
    void showCurrentPlayInBoxes();
    bool hasFormationType() const;
    void applyTabMenus();
    void setAnimationOnlyBoxes(bool checked);
    void setCheckBoxesEnabled(bool enabled);
    void moveFieldList(int how);

    void buildPlayersPage();
    void connectEditorCommands();
    std::unique_ptr<DrawingEditorHost> editorHost_;
    DrawingSurfaceInput* surfaceInput_ = nullptr;

    int lastTab_ = 0;
    bool textLoading_ = false;
    int startCount_ = 0;
};

// The program's main window while it exists.
extern MainWindow* theMainWindow;
