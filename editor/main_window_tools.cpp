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

constexpr int ToolWidth = 55;
constexpr int ToolHeight = 33;
constexpr int PaletteSize = 44;

// The editor's questions answered by the main window's controls and preferences.
class MainWindowEditorHost : public DrawingEditorHost {
public:
    explicit MainWindowEditorHost(MainWindow& form) : f_(form) {}
    Canvas& Picture() override { return f_.Image2->Picture; }
    void RefreshPicture() override { f_.Image2->Refresh(); }
    void showplay() override { f_.showplay(); }
    QString BoxPlaytype() const override { return f_.ComboBox3->currentText(); }
    QString BoxCategory() const override { return f_.ComboBox1->currentText(); }
    QString BoxDrillname() const override { return f_.ComboBox2->currentText(); }
    bool SnapTicked() const override { return f_.CheckBox5->isChecked(); }
    int GridSize() const override { return f_.UpDown2->value(); }
    bool CurvedTicked() const override { return f_.CheckBox6->isChecked(); }
    void EnableCurved(bool enabled) override { f_.CheckBox6->setEnabled(enabled); }
    QString ToolDown() const override { return f_.ToolDown(); }
    void buttonsup() override { f_.buttonsup(); }
    void SetMoveCursor(bool move) override { f_.Image2->setCursor(move ? Qt::SizeAllCursor : Qt::ArrowCursor); }
    std::optional<NewTextRequest> AskNewText() override
    {
        // A new text starts from the request the text dialog handed back last.
        TextEditRequest r = madeOnce(theTextDialog)->Request();
        r.NoBackground = 1;
        r.Extra3 = "1";
        r.BackgroundColor.clear();
        r.BorderColor = -1;
        r.Accepted = 0;
        if (!EditText(r))
            return std::nullopt;
        return NewTextRequest{r.FontName, r.Size, r.StyleBits, int(r.TextColor), r.BorderColor, r.Text,
                              r.NoBackground, r.Extra3, r.BackgroundColor};
    }
    bool EditObject(ObjectDialogKind kind, PartFields& part) override
    {
        switch (kind) {
        case ObjectDialogKind::Player: return edit(madeOnce(thePlayerDialog), part);
        case ObjectDialogKind::Line: return edit(madeOnce(theLineDialog), part);
        case ObjectDialogKind::Zone: return edit(madeOnce(theZoneDialog), part);
        }
        return false;
    }
    bool EditText(TextEditRequest& request) override
    {
        TextDialog* dialog = madeOnce(theTextDialog);
        dialog->SetRequest(request);
        dialog->ShowModal();
        request = dialog->Request();
        return request.Accepted == 1;
    }
    void NextPaletteSymbol(bool offense) override
    {
        f_.movePalette(offense ? f_.ClientDataSet2.get() : f_.ClientDataSet3.get(), 2);
    }
    bool KeepToolDown() const override { return ::KeepToolDown; }
    int SymbolZoom() const override { return ::SymbolZoom; }
    bool ShowUndoHistory() const override { return ::ShowUndoHistory; }

private:
    // Each dialog is made once, on its first use, and kept for the run.
    template <typename Dialog>
    Dialog* madeOnce(Dialog*& dialog)
    {
        if (!dialog)
            dialog = new Dialog(&f_);
        return dialog;
    }
    static bool edit(ObjectDialog* dialog, PartFields& part)
    {
        dialog->SetPart(part);
        const bool accepted = dialog->ShowModal() == mrOk;
        part = dialog->Part();
        return accepted;
    }

    MainWindow& f_;
};

QToolButton* toolButton(QWidget* parent, const QString& text, const QString& kind)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setProperty("kind", kind);
    button->setCheckable(true);
    button->setFixedSize(ToolWidth, ToolHeight);
    return button;
}

} // namespace

void MainWindow::buildPlayersPage()
{
    PlayersPage = new QWidget;
    auto* page = new QVBoxLayout(PlayersPage);
    page->setContentsMargins(2, 2, 2, 2);
    auto* tools = new QGridLayout;
    tools->setSpacing(2);
    SpeedButton9 = toolButton(PlayersPage, "Run", "loop");
    SpeedButton8 = toolButton(PlayersPage, "Pass", "pass");
    SpeedButton7 = toolButton(PlayersPage, "Dribble", "dribbel");
    SpeedButton6 = toolButton(PlayersPage, "Screen", "screen");
    SpeedButton5 = toolButton(PlayersPage, "Shot", "shot");
    SpeedButton3 = toolButton(PlayersPage, "Text", "text");
    SpeedButton1 = toolButton(PlayersPage, "Ellipse", "ellipse");
    SpeedButton2 = toolButton(PlayersPage, "Polygon", "poly");
    SpeedButton4 = toolButton(PlayersPage, "Fast", "fast");
    SpeedButton10 = toolButton(PlayersPage, "Back", "back");
    SpeedButton4->hide();
    SpeedButton10->hide();
    const QList<QToolButton*> shown{SpeedButton9, SpeedButton8, SpeedButton7, SpeedButton6,
                                    SpeedButton5, SpeedButton3, SpeedButton1, SpeedButton2};
    for (int k = 0; k < shown.size(); ++k)
        tools->addWidget(shown[k], k / 4, k % 4);
    for (QToolButton* button : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6,
                                SpeedButton7, SpeedButton8, SpeedButton9, SpeedButton10}) {
        // One group in which all buttons may be up: a click on another button releases this one.
        connect(button, &QToolButton::clicked, this, [this, button](bool down) {
            if (down)
                for (QToolButton* other : PlayersPage->findChildren<QToolButton*>())
                    if (other != button && other->isCheckable())
                        other->setChecked(false);
            SpeedButtonDrawClick();
        });
    }
    page->addLayout(tools);

    auto* palettes = new QHBoxLayout;
    for (PictureWidget** palette : {&DBImage2, &DBImage3, &DBImage4}) {
        auto* column = new QVBoxLayout;
        *palette = new PictureWidget(PaletteSize, PaletteSize, PlayersPage);
        column->addWidget(*palette);
        auto* arrows = new QHBoxLayout;
        PictureWidget* shownPalette = *palette;
        AddRecordNavigator(PlayersPage, arrows, true, [this, shownPalette](RecordMove how) {
            movePalette(shownPalette == DBImage2 ? ClientDataSet2.get()
                        : shownPalette == DBImage3 ? ClientDataSet3.get() : ClientDataSet4.get(), int(how));
        });
        column->addLayout(arrows);
        palettes->addLayout(column);
    }
    page->addLayout(palettes);
    BitBtn7 = new QPushButton("Delete", PlayersPage);
    page->addWidget(BitBtn7);
    // The sequence buttons of the Edit Text tab, here too, so that a drawing can grow without
    // leaving the tab.
    DrawingAddSequenceButton = new QPushButton("Add Sequence", PlayersPage);
    DrawingDeleteSequenceButton = new QPushButton("Delete Sequence", PlayersPage);
    auto* sequenceButtons = new QHBoxLayout;
    sequenceButtons->addWidget(DrawingAddSequenceButton);
    sequenceButtons->addWidget(DrawingDeleteSequenceButton);
    page->addLayout(sequenceButtons);
    page->addStretch(1);
    PageControl2->insertTab(0, PlayersPage, "Players");

    editorHost_ = std::make_unique<MainWindowEditorHost>(*this);
    Editor = std::make_unique<DrawingEditor>(*editorHost_);
    Image2->setFocusPolicy(Qt::ClickFocus);
    surfaceInput_ = new DrawingSurfaceInput(*Editor, Image2, this, [this](QKeyEvent* key) { return FormKeyDown(key); },
                                            [this] { Edit1Click(); });
    const struct { PictureWidget* picture; std::unique_ptr<ClientDataSet>* rows; } sources[] = {
        {DBImage2, &ClientDataSet2}, {DBImage3, &ClientDataSet3}, {DBImage4, &ClientDataSet4}};
    for (const auto& source : sources) {
        auto* rows = source.rows;
        surfaceInput_->addPalette(source.picture, [this, rows] {
            if (!*rows || (*rows)->IsEmpty())
                return;
            Editor->PickUp((*rows)->FieldByName("Graphicnr").AsInteger(), (*rows)->FieldByName("Type").AsString());
        });
    }
    connect(BitBtn7, &QPushButton::clicked, this, [this] {
        Editor->BitBtn7Click();
        Edit1Click();
    });
    connect(PageControl2, &QTabWidget::currentChanged, this,
            [this](int page) { Editor->PageControl2Change(page == 1); });
}

QString MainWindow::ToolDown() const
{
    for (QToolButton* button : {SpeedButton9, SpeedButton8, SpeedButton7, SpeedButton6, SpeedButton5, SpeedButton3,
                                SpeedButton1, SpeedButton2, SpeedButton4, SpeedButton10})
        if (button && button->isChecked())
            return button->property("kind").toString();
    return QString();
}

void MainWindow::buttonsup()
{
    for (QToolButton* button : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6,
                                SpeedButton7, SpeedButton8, SpeedButton9, SpeedButton10})
        button->setChecked(false);
}

void MainWindow::SpeedButtonDrawClick()
{
    Editor->SpeedButtonDrawClick();
}

void MainWindow::drawSelectionHandles()
{
    if (Editor && onEditDrawing() && SelectedObjectCount(DrawingOfSequence(State().selection.shownSequence), QString()) > 0)
        Editor->DrawSelectObjects(true);
}
