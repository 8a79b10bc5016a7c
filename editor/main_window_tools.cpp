// The Players page of the Edit Drawing tab: the drawing tool buttons, the symbol palettes and
// "Delete", and the drawing editor that the page and the drawing picture drive.
#include "editor/main_window.h"

#include "data/program_state.h"
#include "data/play_access.h"
#include "data/selection.h"
#include "editor/drawing_editor.h"
#include "editor/drawing_surface_input.h"
#include "editor/record_navigator.h"
#include "editor/picture_widget.h"
#include "editor/line_dialog.h"
#include "editor/owned_window.h"
#include "editor/player_dialog.h"
#include "editor/text_dialog.h"
#include "editor/zone_dialog.h"
#include "platform/message_dlg.h"
#include "platform/dataset.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Fixed size of each tool button, and the size handed to each palette picture.
constexpr int ToolWidth = 55;
constexpr int ToolHeight = 33;
constexpr int PaletteSize = 44;

// The editor's questions answered by the main window's controls and preferences.
class MainWindowEditorHost : public DrawingEditorHost {
public:
    // The host keeps references to the window and its dialog table. It is owned by MainWindow as
    // editorHost_ and built in buildPlayersPage.
    MainWindowEditorHost(MainWindow& form, OpenedWindows& windows) : f_(form), windows_(windows) {}
    Canvas& Picture() override { return f_.drawingImage->Picture; }
    void RefreshPicture() override { f_.drawingImage->Refresh(); }
    void showPlay() override { f_.showPlay(); }
    QString BoxPlaytype() const override { return f_.typeBox->currentText(); }
    QString BoxCategory() const override { return f_.categoryBox->currentText(); }
    QString BoxDrillname() const override { return f_.nameBox->currentText(); }
    bool SnapTicked() const override { return f_.snapCheck->isChecked(); }
    int GridSize() const override { return f_.gridSizeSpin->value(); }
    bool CurvedTicked() const override { return f_.curvedCheck->isChecked(); }
    void EnableCurved(bool enabled) override { f_.curvedCheck->setEnabled(enabled); }
    // The kind property of the first down tool button, or an empty string when none is down.
    QString ToolDown() const override { return f_.ToolDown(); }
    void releaseToolButtons() override { f_.releaseToolButtons(); }
    void SetMoveCursor(bool move) override { f_.drawingImage->setCursor(move ? Qt::SizeAllCursor : Qt::ArrowCursor); }
    std::optional<NewTextRequest> AskNewText() override
    {
        // A new text starts from the request the text dialog handed back last.
        TextEditRequest r = dialog(windows_.textDialog, ownTextDialog_).Request();
        // Background, border and acceptance are reset on the copied request, so an acceptance left
        // from the previous call does not count for this one.
        r.NoBackground = 1;
        r.Extra3 = "1";
        r.BackgroundColor.clear();
        r.BorderColor = -1;
        r.Accepted = 0;
        // Any answer but Accepted == 1 gives no text.
        if (!EditText(r))
            return std::nullopt;
        return NewTextRequest{r.FontName, r.Size, r.StyleBits, int(r.TextColor), r.BorderColor, r.Text,
                              r.NoBackground, r.Extra3, r.BackgroundColor};
    }
    // Each kind opens its own dialog. A kind outside the three handled opens nothing and gives
    // false.
    bool EditObject(ObjectDialogKind kind, PartFields& part) override
    {
        switch (kind) {
        case ObjectDialogKind::Player: return edit(dialog(windows_.playerDialog, ownPlayerDialog_), part);
        case ObjectDialogKind::Line: return edit(dialog(windows_.lineDialog, ownLineDialog_), part);
        case ObjectDialogKind::Zone: return edit(dialog(windows_.zoneDialog, ownZoneDialog_), part);
        }
        return false;
    }
    bool EditText(TextEditRequest& request) override
    {
        TextDialog& text = dialog(windows_.textDialog, ownTextDialog_);
        text.SetRequest(request);
        text.ShowModal();
        // The request is overwritten with the dialog's request even when it was cancelled; only
        // Accepted == 1 counts as accepted.
        request = text.Request();
        return request.Accepted == 1;
    }
    void NextPaletteSymbol(bool offense) override
    {
        // The step 2 is handed over as the palette arrows hand over their RecordMove, as an int.
        f_.movePalette(offense ? f_.offensePalette.get() : f_.defensePalette.get(), 2);
    }
    bool KeepToolDown() const override { return f_.preferences().keepToolDown; }
    int SymbolZoom() const override { return f_.preferences().symbolZoom; }
    bool ShowUndoHistory() const override { return f_.preferences().showUndoHistory; }

private:
    // A dialog that was not handed is made on its first use and kept for the run.
    template <typename Dialog>
    Dialog& dialog(Dialog*& handed, std::unique_ptr<Dialog>& own)
    {
        // handed is the slot in the window table, so the dialog made here is stored there too.
        // Later calls, and every other reader of that slot, get the same dialog.
        if (!handed)
            handed = &OwnedWindow(own, &f_);
        return *handed;
    }
    static bool edit(ObjectDialog& dialog, PartFields& part)
    {
        dialog.SetPart(part);
        const bool accepted = dialog.ShowModal() == mrOk;
        // The part is copied back even when the dialog was cancelled; acceptance is only a result
        // of mrOk.
        part = dialog.Part();
        return accepted;
    }

    MainWindow& f_;
    OpenedWindows& windows_;
    // Dialogs this host had to make itself are destroyed with it.
    std::unique_ptr<PlayerDialog> ownPlayerDialog_;
    std::unique_ptr<LineDialog> ownLineDialog_;
    std::unique_ptr<ZoneDialog> ownZoneDialog_;
    std::unique_ptr<TextDialog> ownTextDialog_;
};

QToolButton* toolButton(QWidget* parent, const QString& text, const QString& kind)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    // The kind string is what ToolDown hands to the editor.
    button->setProperty("kind", kind);
    // Checkable, so a button stays down after its click until it is clicked again or released.
    button->setCheckable(true);
    button->setFixedSize(ToolWidth, ToolHeight);
    return button;
}

} // namespace

// Needs drawingImage, drawingPages and the boxes and checks the host reads, since the host, the
// surface input and the tab are wired to them here.
void MainWindow::buildPlayersPage()
{
    playersPage = new QWidget;
    auto* page = new QVBoxLayout(playersPage);
    page->setContentsMargins(2, 2, 2, 2);
    auto* tools = new QGridLayout;
    tools->setSpacing(2);
    loopButton = toolButton(playersPage, "Run", "loop");
    passButton = toolButton(playersPage, "Pass", "pass");
    dribbleButton = toolButton(playersPage, "Dribble", "dribbel");
    screenButton = toolButton(playersPage, "Screen", "screen");
    shotButton = toolButton(playersPage, "Shot", "shot");
    textButton = toolButton(playersPage, "Text", "text");
    ellipseButton = toolButton(playersPage, "Ellipse", "ellipse");
    polyButton = toolButton(playersPage, "Polygon", "poly");
    fastButton = toolButton(playersPage, "Fast", "fast");
    backButton = toolButton(playersPage, "Back", "back");
    // Fast and Back are hidden and have no place in the grid, but they still join the click
    // handling and ToolDown.
    fastButton->hide();
    backButton->hide();
    const QList<QToolButton*> shown{loopButton, passButton, dribbleButton, screenButton,
                                    shotButton, textButton, ellipseButton, polyButton};
    for (int k = 0; k < shown.size(); ++k)
        tools->addWidget(shown[k], k / 4, k % 4);
    for (QToolButton* button : {ellipseButton, polyButton, textButton, fastButton, shotButton, screenButton,
                                dribbleButton, passButton, loopButton, backButton}) {
        // One group in which all buttons may be up: a click on another button releases this one.
        connect(button, &QToolButton::clicked, this, [this, button](bool down) {
            // Pressing a button releases every other checkable tool button on the page. Clicking a
            // down button raises it and leaves the others as they are, so at most one stays down.
            if (down)
                for (QToolButton* other : playersPage->findChildren<QToolButton*>())
                    if (other != button && other->isCheckable())
                        other->setChecked(false);
            // The editor is told of the click both when a button goes down and when it comes up.
            onToolClicked();
        });
    }
    page->addLayout(tools);

    auto* palettes = new QHBoxLayout;
    // The loop walks the addresses of the members, so the assignment through palette fills the
    // member itself.
    for (PictureWidget** palette : {&offenseSymbolImage, &defenseSymbolImage, &otherGraphicImage}) {
        auto* column = new QVBoxLayout;
        *palette = new PictureWidget(PaletteSize, PaletteSize, playersPage);
        // The symbol sits centred over the four buttons that move through it.
        column->addWidget(*palette, 0, Qt::AlignHCenter);
        auto* arrows = new QHBoxLayout;
        PictureWidget* shownPalette = *palette;
        AddRecordNavigator(playersPage, arrows, true, [this, shownPalette](RecordMove how) {
            // The palette is chosen when the arrow is clicked, so a dataset replaced after this
            // point is still the one moved.
            movePalette(shownPalette == offenseSymbolImage ? offensePalette.get()
                        : shownPalette == defenseSymbolImage ? defensePalette.get() : otherPalette.get(), int(how));
        });
        column->addLayout(arrows);
        palettes->addLayout(column);
    }
    page->addLayout(palettes);
    deleteButton = new QPushButton("Delete", playersPage);
    page->addWidget(deleteButton);
    // The sequence buttons of the Edit Text tab, here too, so that a drawing can grow without
    // leaving the tab.
    drawingAddSequenceButton = new QPushButton("Add Sequence", playersPage);
    drawingDeleteSequenceButton = new QPushButton("Delete Sequence", playersPage);
    auto* sequenceButtons = new QHBoxLayout;
    sequenceButtons->addWidget(drawingAddSequenceButton);
    sequenceButtons->addWidget(drawingDeleteSequenceButton);
    page->addLayout(sequenceButtons);
    page->addStretch(1);
    // Inserted at index 0, so Players becomes the first drawing page.
    drawingPages->insertTab(0, playersPage, "Players");

    // The host must exist before the editor, which keeps a reference to it.
    editorHost_ = std::make_unique<MainWindowEditorHost>(*this, windows_);
    Editor = std::make_unique<DrawingEditor>(*editorHost_);
    drawingImage->setFocusPolicy(Qt::ClickFocus);
    // Keys on the picture go on to FormKeyDown; the second callback brings the Edit menu state up
    // to date.
    surfaceInput_ = new DrawingSurfaceInput(*Editor, drawingImage, this, [this](QKeyEvent* key) { return FormKeyDown(key); },
                                            [this] { onEditMenuShown(); });
    // Each palette is paired with the address of its dataset pointer, so a pick reads whichever
    // dataset is current at that moment.
    const struct { PictureWidget* picture; std::unique_ptr<ClientDataSet>* rows; } sources[] = {
        {offenseSymbolImage, &offensePalette}, {defenseSymbolImage, &defensePalette}, {otherGraphicImage, &otherPalette}};
    for (const auto& source : sources) {
        auto* rows = source.rows;
        surfaceInput_->addPalette(source.picture, [this, rows] {
            // A palette without rows, or with none, picks up nothing. Otherwise the current row's
            // Graphicnr and Type are picked up.
            if (!*rows || (*rows)->IsEmpty())
                return;
            Editor->PickUp((*rows)->FieldByName("Graphicnr").AsInteger(), (*rows)->FieldByName("Type").AsString());
        });
    }
    connect(deleteButton, &QPushButton::clicked, this, [this] {
        Editor->onDeleteClicked();
        // Deleting changes the selection, so the Edit menu state is computed again.
        onEditMenuShown();
    });
    connect(drawingPages, &QTabWidget::currentChanged, this,
            [this](int page) { Editor->onPageChanged(page == 1); });
}

QString MainWindow::ToolDown() const
{
    for (QToolButton* button : {loopButton, passButton, dribbleButton, screenButton, shotButton, textButton,
                                ellipseButton, polyButton, fastButton, backButton})
        if (button && button->isChecked())
            return button->property("kind").toString();
    return QString();
}

void MainWindow::releaseToolButtons()
{
    // No null check here, unlike ToolDown, so this needs buildPlayersPage to have run. setChecked
    // emits no clicked signal, so the editor is not told.
    for (QToolButton* button : {ellipseButton, polyButton, textButton, fastButton, shotButton, screenButton,
                                dribbleButton, passButton, loopButton, backButton})
        button->setChecked(false);
}

void MainWindow::onToolClicked()
{
    Editor->onToolClicked();
}

void MainWindow::drawSelectionHandles()
{
    // Handles are drawn only once the editor exists, on the drawing tab, when the shown sequence's
    // drawing has a selected object. The count is asked with an empty type, where the Edit menu
    // asks with "Players".
    if (Editor && onEditDrawing() && SelectedObjectCount(DrawingOfSequence(State().selection.shownSequence), QString()) > 0)
        Editor->DrawSelectObjects(true);
}
