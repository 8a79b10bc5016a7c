#pragma once
// The main window: navigation by play type, category, name and sequence; the tabs Overview,
// Edit Drawing, Edit Text and Play List; the menus that start every command. Its members are
// defined over main_window_<concern>.cpp, one file per concern.
#include "data/play_list_state.h"
#include "editor/editor_preferences.h"
#include "editor/opened_windows.h"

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
class SplashForm;
struct FilteredSaveRequest;
class UndoHistoryForm;
class AddFormationDialog;
class SaveFormationDialog;
class NewPlayDialog;
class CopyPlayDialog;
enum class CopyPlayMode;

// Longest sequence text the editors take.
constexpr int SequenceTextMaxLength = 512000;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The windows the main window opens, made and owned by ProgramWindows (or by a test).
    void setWindows(const OpenedWindows& windows);
    // The splash the start-up shows and frees once it has been shown long enough.
    void setSplash(std::unique_ptr<SplashForm> splash);
    SplashForm* splash() const { return splash_.get(); }
    // The undo history window once "Undo History" has made it.
    UndoHistoryForm* undoHistoryForm() const { return undoHistoryForm_.get(); }
    // The import window of Open and of the sample plays: the one handed, else one of its own
    // made on first use.
    LoadingForm& loadingForm();

    // The preferences kept in memory (the start-up and the preferences command read them).
    EditorPreferences& preferences() { return preferences_; }
    // True from the window's creation until its first activation has begun.
    bool awaitsFirstActivation() const { return firstActivation_; }
    // A play is loaded and is written back at shut-down.
    bool playOpen() const { return playOpen_; }
    // The start-up completed; only then are the settings and the play list saved.
    bool startupDone() const { return startupDone_; }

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
    void onExitClicked();

    // Navigation (main_window_navigation.cpp).
    void fillTypeBox();
    void fillCategoryBox();
    void fillNameBox();
    void openSequence(int n);
    void showSequencePosition();
    // Steps one sequence forward (Forward) or back.
    void stepSequence(bool Forward);
    void onTypeChosen();
    void onCategoryChosen();
    void onNameChosen();
    void onBoxEntered();
    void onTabLeaving(int leaving);
    void onTabChanged();

    // The sequence view (main_window_sequence_view.cpp).
    void showPlay();

    // The sequence text (main_window_text.cpp).
    void updateText();
    void ResetFont();
    QTextCharFormat CurrText() const;
    void SetStyleButtons();
    void onBoldClicked();
    void onItalicClicked();
    void onUnderlineClicked();
    void onBulletsClicked();
    void onAlignLeftClicked();
    void onCenterClicked();
    void onAlignRightClicked();
    void onCutClicked();
    void onCopyClicked();
    void onPasteClicked();
    void onFontClicked();
    // Alt+digit: the circled number of the digit in "Wingdings 2", when that font is there.
    void InsertCircledNumber(int digit);

    // The Field page's list of field layouts moved: redraw its preview.
    void onFieldListMoved();
    void onAboutClicked();
    // "&New Play..." / "&New List...".
    void onNewClicked();
    // "&Animation": plays the shown play in the animation window.
    void onAnimationClicked();

    // Play management (main_window_play_commands.cpp): new, copy, rename, template, delete.
    // "&New Play...": stores the shown play, asks for the new one and shows it.
    void NewPlayClick();
    // The new play window when the collection holds no play; false when it closed without
    // one and the main window closed, which ends the program.
    bool ForcedNewPlay();
    void onCopyPlayClicked();
    void onRenamePlayClicked();
    void onNewFromTemplateClicked();
    void onDeletePlayClicked();
    // Sequences (main_window_sequences.cpp): "Add Sequence" and "Delete Sequence".
    void onAddSequenceClicked();
    void onDeleteSequenceClicked();
    // Commands on the whole drawing (main_window_drawing_commands.cpp).
    void flipDrawing(const QString& Mode);
    void onSnapClicked();
    void onGridSizeChanged();
    void onMirrorClicked();
    // Formations (main_window_formations.cpp).
    void onAddFormationClicked();
    void onFormationButtonClicked();
    void onSaveSelectionAsFormationClicked();
    // Commands of the menus, the pop-up and the check boxes, and the windows they open
    // (main_window_commands.cpp).
    void onFileMenuShown();
    void onSpecialMenuShown();
    void onPlayInfoClicked();
    void onPrintClicked();
    void onSendPlayClicked();
    void onPluginClicked();
    // The Play List tab's print and export (main_window_commands_list.cpp).
    void onPrintListClicked();
    void onExportListClicked();
    // "&Play..." and "&Category..." of the Export submenu.
    void ExportClick(bool WholeCategory);
    // "&Backup": the whole collection, or the shown category only.
    void BackupClick(bool CategoryOnly);
    void onChangeSymbolsClicked();
    void onDefaultColoursClicked();
    // "&Preferences...": the window, then the preferences the main window keeps read again.
    void onPreferencesClicked();
    void onFieldColourClicked();
    void onExportHtmlClicked();
    void onHelpTopicsClicked();
    void onTabHelpClicked();
    void onDrawingAnimationOnlyClicked();
    void onTextAnimationOnlyClicked();
    void onPreviousPositionsClicked();
    void onPreviousLinesClicked();
    // The help topic of the tab showing.
    QString TabHelpTopic() const;
    // Picture export and the clipboard picture (main_window_commands_image.cpp).
    void onExportImageClicked();
    void onExportDoubleImageClicked();
    void ClipImage(int n);
    void onCopyImageClicked();
    void onCopyDoubleImageClicked();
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
    QWidget* playersPage = nullptr;
    QToolButton* ellipseButton = nullptr;
    QToolButton* polyButton = nullptr;
    QToolButton* textButton = nullptr;
    QToolButton* fastButton = nullptr; // hidden
    QToolButton* shotButton = nullptr;
    QToolButton* screenButton = nullptr;
    QToolButton* dribbleButton = nullptr; // the tool kind "dribbel"
    QToolButton* passButton = nullptr;
    QToolButton* loopButton = nullptr;
    QToolButton* backButton = nullptr; // hidden
    QPushButton* deleteButton = nullptr;
    QPushButton* fieldOkButton = nullptr; // the Field page's "OK"
    PictureWidget* offenseSymbolImage = nullptr;
    PictureWidget* defenseSymbolImage = nullptr;
    PictureWidget* otherGraphicImage = nullptr;
    // The kind of the tool button that is down, empty when none.
    QString ToolDown() const;
    void releaseToolButtons();
    // A tool button was clicked (or a command abandons the line and re-arms the tool).
    void onToolClicked();
    // Shows the current symbol of each palette.
    void showPalettes();
    // Moves a palette (offensePalette, defensePalette or otherPalette) by how (0 first, 1 prior, 2 next, 3 last).
    void movePalette(ClientDataSet* palette, int how);
    // The selection's handles painted again after the drawing was redrawn.
    void drawSelectionHandles();
    // The window's key handler: true when the key was consumed.
    bool FormKeyDown(QKeyEvent* key);
    // The Edit menu's state, and its undo commands.
    void onEditMenuShown();
    void onUndoClicked();
    void onRedoClicked();
    void onUndoHistoryClicked();

    // Tabs and their views.
    QTabWidget* pages = nullptr;
    QWidget* overviewPage = nullptr;
    QWidget* drawingPage = nullptr;
    QWidget* textPage = nullptr;
    QWidget* playListPage = nullptr;
    PlayListTab* playListTab = nullptr;
    PictureWidget* overviewImage = nullptr;
    RichTextEdit* overviewText = nullptr;
    PictureWidget* drawingImage = nullptr;
    QTabWidget* drawingPages = nullptr; // the Edit Drawing tab's inner pages
    QWidget* fieldPage = nullptr;
    PictureWidget* fieldPreviewImage = nullptr;
    QWidget* fieldNavigator = nullptr;
    PictureWidget* textPageImage = nullptr;
    RichTextEdit* sequenceTextEdit = nullptr;
    QCheckBox* drawingAnimationOnlyCheck = nullptr; // "Animation only" on Edit Drawing
    QCheckBox* previousPositionsCheck = nullptr;
    QCheckBox* previousLinesCheck = nullptr;
    QCheckBox* textAnimationOnlyCheck = nullptr; // "Animation only" on Edit Text
    QCheckBox* snapCheck = nullptr;
    QSpinBox* gridSizeSpin = nullptr;
    QCheckBox* curvedCheck = nullptr;
    QCheckBox* mirrorXCheck = nullptr; // mirror "X"
    QCheckBox* mirrorYCheck = nullptr; // mirror "Y"
    QPushButton* addFormationButton = nullptr;
    QPushButton* addSequenceButton = nullptr;
    QPushButton* deleteSequenceButton = nullptr;
    QPushButton* drawingAddSequenceButton = nullptr; // the same two on the Players page
    QPushButton* drawingDeleteSequenceButton = nullptr;

    // The Edit Text tab's tool bar.
    QToolBar* textToolBar = nullptr;
    QToolButton* cutButton = nullptr;
    QToolButton* copyButton = nullptr;
    QToolButton* pasteButton = nullptr;
    QToolButton* undoButton = nullptr;
    QToolButton* boldButton = nullptr;
    QToolButton* italicButton = nullptr;
    QToolButton* underlineButton = nullptr;
    QToolButton* bulletsButton = nullptr;
    QToolButton* alignLeftButton = nullptr;
    QToolButton* centerButton = nullptr;
    QToolButton* alignRightButton = nullptr;

    // Navigation below the tabs.
    QComboBox* typeBox = nullptr;
    QComboBox* categoryBox = nullptr;
    QComboBox* nameBox = nullptr;
    QLineEdit* sequenceEdit = nullptr; // "k of m"
    UpDownArrows* sequenceStepper = nullptr;
    QPushButton* newFromTemplateButton = nullptr; // "New Play" from a template

    // The Field page's list of field layouts and the three symbol palettes: reading copies of
    // the graphics library, each filtered to its kind of graphics.
    std::unique_ptr<ClientDataSet> fieldList;
    std::unique_ptr<ClientDataSet> offensePalette;
    std::unique_ptr<ClientDataSet> defensePalette;
    std::unique_ptr<ClientDataSet> otherPalette;

    // Menus.
    QMenu* fileMenu = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* optionsMenu = nullptr;
    QMenu* listMenu = nullptr;
    QMenu* specialMenu = nullptr;
    QMenu* helpMenu = nullptr;
    QMenu* exportMenu = nullptr;
    QMenu* backupMenu = nullptr;
    QMenu* overviewPopup = nullptr;

    QAction* newAction = nullptr;
    QAction* newFromTemplateAction = nullptr;
    QAction* openAction = nullptr;
    QAction* openListAction = nullptr;
    QAction* saveAction = nullptr;
    QAction* saveListAction = nullptr;
    QAction* exportImageAction = nullptr; // "&Image..."
    QAction* exportDoubleImageAction = nullptr; // "I&mage 200%..."
    QAction* exportPlayAction = nullptr; // "&Play..." export
    QAction* exportCategoryAction = nullptr; // "&Category..." export
    QAction* exportListAction = nullptr; // "&Export..." of the play list
    QAction* playInfoAction = nullptr;
    QAction* exportHtmlAction = nullptr; // "E&xport html"
    QAction* copyPlayAction = nullptr;
    QAction* deletePlayAction = nullptr;
    QAction* renamePlayAction = nullptr;
    QAction* printAction = nullptr;
    QAction* printListAction = nullptr;
    QAction* printerSetupAction = nullptr;
    QAction* sendPlayAction = nullptr;
    QAction* backupAllAction = nullptr;
    QAction* backupCategoryAction = nullptr;
    QAction* exitAction = nullptr;

    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;
    QAction* undoHistoryAction = nullptr;
    QAction* addFormationAction = nullptr;
    QAction* saveSelectionAsFormationAction = nullptr;
    QAction* cutAction = nullptr;
    QAction* copyImageAction = nullptr;
    QAction* copyDoubleImageAction = nullptr;
    QAction* copyAction = nullptr;
    QAction* pasteAction = nullptr;
    QAction* selectAllAction = nullptr;
    QList<QAction*> editSeparators; // undo group, formation group

    QAction* flipAction = nullptr;
    QAction* mirrorAction = nullptr;
    QAction* fontAction = nullptr;
    QAction* changeSymbolsAction = nullptr;
    QAction* fieldColourAction = nullptr;
    QAction* preferencesAction = nullptr;
    QAction* defaultColoursAction = nullptr;
    QList<QAction*> optionsSeparators; // flip group, colour group

    QAction* addPlayToListAction = nullptr;
    QAction* addCategoryToListAction = nullptr;
    QAction* clearPlayListAction = nullptr;

    QAction* animationAction = nullptr;
    QAction* pluginAction = nullptr;

    QAction* helpTopicsAction = nullptr;
    QAction* tabHelpAction = nullptr;
    QAction* aboutAction = nullptr;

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
    void readKeptPreferences();
    void setUpPalettes();
    // The offense and defense palettes back to their first symbol.
    void resetPlayerPalettes();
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
    void drawPreviousPlayers();
    void drawPreviousLines();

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

    // The dialogs only the main window opens, made on first use.
    NewPlayDialog& newPlayWindow();
    CopyPlayDialog& copyWindow();
    // Opens the copy window in the mode; true when it chose a play.
    bool runCopyWindow(CopyPlayMode mode);

    OpenedWindows windows_;
    EditorPreferences preferences_;
    bool firstActivation_ = false;
    bool playOpen_ = false;
    bool startupDone_ = false;
    std::unique_ptr<SplashForm> splash_;
    std::unique_ptr<UndoHistoryForm> undoHistoryForm_;
    std::unique_ptr<AddFormationDialog> addFormationDialog_;
    std::unique_ptr<SaveFormationDialog> saveFormationDialog_;
    std::unique_ptr<NewPlayDialog> newPlayDialog_;
    std::unique_ptr<CopyPlayDialog> copyPlayDialog_;
    std::unique_ptr<LoadingForm> ownLoadingForm_;
    // The picture export's file request, kept for the run so that it opens where the last
    // export went.
    std::unique_ptr<FilteredSaveRequest> pictureExport_;

    int lastTab_ = 0;
    bool textLoading_ = false;
    int startCount_ = 0;
};
