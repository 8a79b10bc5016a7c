// Object property dialogs opened by a right press, text boxes placed with the text tool, and
// the Field page's layout.
#include "drawing_editor_fixture.h"

#include "data/colour_slots.h"
#include "data/program_state.h"
#include "data/table_access.h"
#include "editor/line_dialog.h"
#include "editor/player_dialog.h"
#include "editor/text_dialog.h"
#include "editor/zone_dialog.h"
#include "platform/dataset.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Runs the step once the modal dialog that the next action opens is showing.
template <class Dialog>
void whenDialogShows(std::function<void(Dialog&)> step)
{
    // The zero-delay timer only fires once an event loop runs, which here is the modal loop of the
    // dialog opened by the next action, so each test registers the step before the press or click
    // that opens the dialog.
    QTimer::singleShot(0, [step] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        // If the active modal widget is not a Dialog, the test fails here and the step is skipped.
        ASSERT_NE(dialog, nullptr);
        step(*dialog);
    });
}

} // namespace

TEST_F(DrawingEditorFixture, RightPressOnASegmentEditsTheWholeLineAsOneStep)
{
    const int d = drawingNr();
    // Three segments are chained end to end, and the "p" prefix marks the line's last one; the
    // right press at x 110 lands on the middle segment, which runs from 80 to 140.
    for (const auto& [type, x1, x2] : {std::tuple("loop", 20, 80), std::tuple("loop", 80, 140), std::tuple("ploop", 140, 200)})
        AddPart(d, 0, type, x1, 300, x2, 300, 1, 0, 0, 0, -1, 0, 6000, 0, "", "", "", "");
    form_->showPlay();
    // The dialog is given the end type "ppass"; the checks below show that the segments before the
    // end get "pass" and only the last gets "ppass", each with the new colour.
    whenDialogShows<LineDialog>([](LineDialog& dialog) {
        dialog.Rules.Part.color = 255;
        dialog.Rules.Part.Type = "ppass";
        dialog.okButton->click();
    });
    click(110, 300, Qt::RightButton);
    const auto pass = partsOfType("pass"), end = partsOfType("ppass");
    ASSERT_EQ(pass.size(), 2u);
    ASSERT_EQ(end.size(), 1u);
    for (const DrawingPart& p : {pass[0], pass[1], end[0]})
        EXPECT_EQ(std::tuple(p.f.color, p.f.y1, p.f.y2), std::tuple(255, 300, 300));
    EXPECT_EQ(std::tuple(pass[0].f.x1, pass[1].f.x1, end[0].f.x1), std::tuple(20, 80, 140));
    // One journal step covers all three rewritten rows, so a single undo gives the whole line
    // back.
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(lastCommand(), "Change line");
    expectUndoRedoRestores();
}

TEST_F(DrawingEditorFixture, CancelledPlayerDialogChangesNothingEvenForASideColour)
{
    // Part 2 becomes a "Triangle" with colour 0, so the colour the player dialog writes on OK can
    // be told apart from what was stored.
    UpdatePart(drawingNr(), 2, 3, "Triangle", 110, 120, 0, 100, 2, 30, 0, 0, -1, 1, 4000, 0, "A", "Arial", "", "");
    const auto before = rows();
    whenDialogShows<PlayerDialog>([](PlayerDialog& dialog) { dialog.cancelButton->click(); });
    // (121, 131) lies inside the symbol's box, which spans 110 to 131 by 120 to 141, so the right
    // press opens the player dialog.
    click(121, 131, Qt::RightButton);
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(steps(), 0);

    whenDialogShows<PlayerDialog>([](PlayerDialog& dialog) { dialog.okButton->click(); });
    click(121, 131, Qt::RightButton);
    PartFields player;
    ReadPart(drawingNr(), 2, player);
    EXPECT_NE(player.color, 0) << "OK writes the side's colour the dialog showed";
    EXPECT_EQ(lastCommand(), "Change player");
}

TEST_F(DrawingEditorFixture, TextToolPlacesATextAndEmptyingItDeletesIt)
{
    // With snapping on a 20-unit grid, the press at (33, 47) is stored at the nearest grid point
    // (40, 40).
    form_->snapCheck->setChecked(true);
    form_->gridSizeSpin->setValue(20);
    form_->preferences().keepToolDown = true;
    whenDialogShows<TextDialog>([](TextDialog& dialog) {
        dialog.textMemo->setPlainText("Hello");
        dialog.okButton->click();
    });
    form_->textButton->click();
    click(33, 47);
    const auto texts = partsOfType("Text");
    ASSERT_EQ(texts.size(), 1u);
    const PartFields& t = texts[0].f;
    EXPECT_EQ(std::tuple(t.tekst, t.x1, t.y1, t.x2, t.y2, t.level), std::tuple(QString("Hello"), 40, 40, 0, 0, 2000));
    EXPECT_EQ(std::tuple(t.color2, t.transparent, t.extra3, t.extra4), std::tuple(-1, 1, QString("1"), QString()));
    // keepToolDown is set above, yet the text tool still comes up after one placement.
    EXPECT_TRUE(form_->ToolDown().isEmpty()) << "the text tool is released whatever the keep-down preference says";
    EXPECT_EQ(lastCommand(), "Add text");

    // A cancelled text dialog adds no row and still releases the tool.
    whenDialogShows<TextDialog>([](TextDialog& dialog) { dialog.cancelButton->click(); });
    form_->textButton->click();
    click(100, 300);
    EXPECT_EQ(partsOfType("Text").size(), 1u);
    EXPECT_TRUE(form_->ToolDown().isEmpty());

    whenDialogShows<TextDialog>([](TextDialog& dialog) {
        dialog.textMemo->clear();
        dialog.okButton->click();
    });
    // The box runs from (40, 40) to (49, 49), so its centre is (44, 44), inside the text just
    // placed, and the right press there edits it.
    const QRect near(t.x1, t.y1, 10, 10);
    click(near.center().x(), near.center().y(), Qt::RightButton);
    EXPECT_TRUE(partsOfType("Text").empty());
    EXPECT_EQ(lastCommand(), "Delete text");
}

TEST_F(DrawingEditorFixture, FieldLayoutGoesToTheCourtPartWhateverItsNumber)
{
    // A field that is not part 1, as a play from another program may have it.
    const int d = drawingNr();
    PartFields court;
    ReadPart(d, 1, court);
    DeletePart(d, 1);
    // The thickness is set to a value the layout must overwrite, so the check below shows that the
    // first default field colour replaced it.
    court.thickness = 1234;
    // Re-adding the court gives it a new part number, so the layout has to find the court by its
    // type.
    const int courtPart = AddPart(d, court.Graphicnr, "Court", court.x1, court.y1, court.x2, court.y2, court.thickness, court.rotation,
            court.arrow, court.color, court.color2, court.tagnr, court.level, court.transparent, court.tekst,
            court.fontname, court.extra3, court.extra4);
    ClientDataSet& graphics = Datasets().graphicTable;
    // Two "Court" symbols are added, numbered 0 and 3; Last on the filtered copy picks number 3,
    // which the layout must then write into the court row.
    for (int type : {0, 3}) {
        graphics.Append();
        graphics.FieldByName("Graphicnr").setAsInteger(type);
        graphics.FieldByName("Type").setAsString("Court");
        graphics.Post();
    }
    form_->fieldList = FilteredCopy(graphics, Condition::Equal("Type", "Court"));
    form_->fieldList->Last();
    form_->fieldOkButton->click();
    PartFields field, player;
    ReadPart(d, courtPart, field);
    EXPECT_EQ(field.Graphicnr, 3);
    EXPECT_EQ(std::tuple(field.thickness, field.rotation, field.arrow, field.color),
              std::tuple(int(State().colours.defaultField[0].Color), int(State().colours.defaultField[1].Color),
                         int(State().colours.defaultField[2].Color), int(State().colours.defaultField[3].Color)));
    EXPECT_FALSE(State().colours.blackAndWhite);
    // The player keeps number 2 after the court was deleted and re-added.
    ASSERT_TRUE(ReadPart(d, 2, player));
    EXPECT_EQ(player.Type, "Circle");
    EXPECT_EQ(lastCommand(), "Change court");
}

TEST_F(DrawingEditorFixture, ZoneDialogGetsTheDrawingsFieldColours)
{
    // An ellipse with extra3 "1" spans (200, 300) to (260, 340); the right press at (230, 320) is
    // in its middle and opens the zone dialog.
    AddPart(drawingNr(), 0, "ellipse", 200, 300, 260, 340, 0, 0, 0, 0, -1, 0, 1000, 1, "", "", "1", "");
    form_->showPlay();
    Fieldtype expected;
    GetCourtColors(drawingNr(), expected);
    bool shown = false;
    whenDialogShows<ZoneDialog>([&shown](ZoneDialog& dialog) {
        shown = true;
        dialog.cancelButton->click();
    });
    click(230, 320, Qt::RightButton);
    EXPECT_TRUE(shown);
    // The colours stored at the moment the dialog shows must equal the drawing's own court
    // colours, read before the dialog opened.
    EXPECT_EQ(State().fieldColours.atShow, expected);
    EXPECT_EQ(steps(), 0);
}
