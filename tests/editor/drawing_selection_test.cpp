// Hit testing, selection, the release gestures, drops and keys on the drawing picture.
#include "drawing_editor_fixture.h"

#include "data/selection.h"
#include "data/table_access.h"
#include "editor/save_formation_dialog.h"
#include "platform/dataset.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include "platform/rich_text_edit.h"

namespace {

constexpr int FixturePlayer = 2; // the "Circle" at (110, 120)

// Returns the Selected flag of the part, or -1 when the shown drawing has no part with that
// number.
int selectedState(int partnr)
{
    for (const DrawingPart& p : PartsOfDrawing(DrawingOfSequence(State().selection.shownSequence)))
        if (p.Partnr == partnr)
            return p.Selected;
    return -1;
}

void addLine(const QString& kind, const QList<QPoint>& points)
{
    const int d = DrawingOfSequence(State().selection.shownSequence);
    // Each pair of neighbouring points becomes one segment, and only the last segment gets the "p"
    // prefix; four points give kind, kind, "p" + kind.
    for (int k = 0; k + 1 < points.size(); ++k)
        AddPart(d, 0, k + 2 == points.size() ? "p" + kind : kind, points[k].x(), points[k].y(), points[k + 1].x(),
                points[k + 1].y(), 1, 0, 0, 0, -1, 0, 6000, 0, "", "", "", "");
}

// The offense palette over a graphics library of numbered "Circle" symbols.
void fillOffensePalette(MainWindow& form)
{
    ClientDataSet& graphics = Datasets().graphicTable;
    // There are 23 numbered symbols, so the palette has a last entry at which a drop can no longer
    // advance the cursor.
    for (int n = 1; n <= 23; ++n) {
        graphics.Append();
        graphics.FieldByName("Graphicnr").setAsInteger(n);
        graphics.FieldByName("Type").setAsString("Circle");
        graphics.Post();
    }
    form.offensePalette = FilteredCopy(Datasets().graphicTable, Condition::Equal("Type", "Circle"));
}

void addCircle(int x, int y)
{
    // Each circle is stored with symbol number 4, tag 9 and level 4000, and it gets the next free
    // part number after those already in the drawing.
    AddPart(DrawingOfSequence(State().selection.shownSequence), 4, "Circle", x, y, 0, 100, 0, 0, 0, 0, -1, 9, 4000, 0, "", "", "", "");
}

} // namespace

TEST_F(DrawingEditorFixture, PressChoosesTheNearestObjectWithinTheDistanceLimit)
{
    // The distances are measured from (121, 131): 300 squared is 90000, which selects, and 320
    // squared is 102400, which does not, so the limit lies between the two.
    const struct { QPoint at; bool selectedBefore; int state; } cases[] = {
        {{121, 431}, false, 1}, // squared distance 90000
        {{121, 451}, true, 0},  // 102400: too far, and everything is deselected
        {{5, 460}, true, 0},    // on the field far from every object
        {{121, 431}, true, 0},  // a press on a selected object outside its box deselects it
    };
    for (const auto& c : cases) {
        // Every case starts with nothing selected, and the player is selected first only where the
        // case asks for it.
        editor().freeSelected();
        if (c.selectedBefore)
            click(121, 131);
        ASSERT_EQ(selectedState(FixturePlayer), c.selectedBefore ? 1 : 0);
        click(c.at.x(), c.at.y());
        EXPECT_EQ(selectedState(FixturePlayer), c.state) << c.at.y();
        EXPECT_EQ(selectedState(1), 0) << "the field is never selected";
    }
}

TEST_F(DrawingEditorFixture, EqualDistancesChooseTheEarlierPart)
{
    // Part 3's box starts 40 units to the right of the player's, so (141, 131) is as far from one
    // as from the other, and the tie goes to part 2.
    addCircle(150, 120);
    form_->showPlay();
    click(141, 131);
    EXPECT_EQ(selectedState(FixturePlayer), 1);
    EXPECT_EQ(selectedState(3), 0);
}

TEST_F(DrawingEditorFixture, PressOnASegmentSelectsTheWholeLine)
{
    addLine("pass", {{20, 300}, {80, 300}, {140, 300}, {200, 300}});
    form_->showPlay();
    // The press lands on the middle segment (80 to 140), yet all three segments are selected,
    // parts 3 to 5.
    click(110, 300);
    for (int partnr : {3, 4, 5})
        EXPECT_EQ(selectedState(partnr), 1);
    QString type;
    int partnr = 0;
    GetSelectedObject(drawingNr(), type, partnr);
    // The selected object is reported by its end segment: the "ppass" row, part 5.
    EXPECT_EQ(type, "ppass");
    EXPECT_EQ(partnr, 5);
}

TEST_F(DrawingEditorFixture, CtrlPressTogglesEvenAfterAnotherKeyWentUp)
{
    // Three points give parts 3 ("loop") and 4 ("ploop"); the plain click at x 50 selects both.
    addLine("loop", {{20, 300}, {80, 300}, {140, 300}});
    form_->showPlay();
    click(50, 300);
    click(121, 131, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(selectedState(FixturePlayer), 1);
    EXPECT_EQ(selectedState(3), 1);
    // Ctrl stays held while another key goes down and up; the next press still toggles.
    QTest::keyClick(surface(), Qt::Key_A, Qt::ControlModifier);
    // The Ctrl press on the already selected line toggles both of its segments off, while the
    // player stays selected, so a selection still exists.
    click(50, 300, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(selectedState(3), 0);
    EXPECT_EQ(selectedState(4), 0);
    EXPECT_EQ(selectedState(FixturePlayer), 1);
    EXPECT_TRUE(editor().SelectionExists);
}

TEST_F(DrawingEditorFixture, HandlesInvertTheCornersOfTheSymbolBoxAndGoAgain)
{
    const Canvas& picture = surface()->Picture;
    const QImage before = picture.image().copy();
    click(121, 131);
    // Each corner of the 21-by-21 symbol box has had its RGB value inverted, which is why the
    // expected pixel is the old one complemented and masked to 24 bits.
    for (const QPoint corner : {QPoint(110, 120), QPoint(131, 120), QPoint(131, 141), QPoint(110, 141)})
        EXPECT_EQ(picture.pixel(corner.x(), corner.y()), ~Canvas(before).pixel(corner.x(), corner.y()) & 0xFFFFFF)
            << corner.x() << "," << corner.y();
    // A point 14 units above the box is left as it was, so handles are drawn only at the corners.
    EXPECT_EQ(picture.pixel(121, 106), Canvas(before).pixel(121, 106));
    ClearSelection(drawingNr());
    // Drawing the handles again inverts the same corners a second time, which gives the picture
    // back bit for bit.
    editor().DrawSelectObjects(false);
    EXPECT_EQ(picture.image(), before);
}

TEST_F(DrawingEditorFixture, RubberBandSelectsWhatLiesWhollyInside)
{
    // The box of this circle spans 190 to 211, past the band's right edge at 200, so it must stay
    // unselected.
    addCircle(190, 100); // its box reaches 211
    addCircle(300, 300);
    form_->showPlay();
    click(311, 311); // the third circle is selected before the band
    // A Shift press starts the band; the Ctrl held at release decides whether the band adds to the
    // selection or replaces it.
    press(10, 10, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_TRUE(editor().RectSelecting);
    EXPECT_EQ(selectedState(FixturePlayer), 0);
    move(200, 200);
    release(200, 200, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(selectedState(FixturePlayer), 1);
    EXPECT_EQ(selectedState(3), 0);
    EXPECT_EQ(selectedState(4), 1) << "with Ctrl the band adds to the selection";

    press(10, 10, Qt::LeftButton, Qt::ShiftModifier);
    // Without Ctrl, a band dragged past the picture's edge deselects everything; SelectMoving
    // holds (369, 0) rather than the release point.
    release(500, -20);
    EXPECT_EQ(editor().SelectMoving, QPoint(369, 0));
    EXPECT_EQ(selectedState(FixturePlayer), 0);
    EXPECT_EQ(selectedState(4), 0);
    // Redrawing the play must give the same image, which shows that the band and the handles were
    // both inverted away.
    const QImage shown = surface()->Picture.image().copy();
    form_->showPlay();
    EXPECT_EQ(surface()->Picture.image(), shown) << "no rubber band or handle is left behind";
}

TEST_F(DrawingEditorFixture, DraggedSelectionMovesOnlyBeyondThreeUnits)
{
    // The first click selects the player; the press and release pairs below then drag the
    // selection.
    click(115, 125);
    const int stepsBefore = steps();
    press(115, 125);
    // An offset of 3 on each axis is not enough, so the row and the step count stay as they were.
    release(118, 122);
    PartFields player;
    ReadPart(drawingNr(), FixturePlayer, player);
    EXPECT_EQ(std::pair(player.x1, player.y1), std::pair(110, 120));
    EXPECT_EQ(steps(), stepsBefore);
    press(115, 125);
    // An offset of 4 along x moves the player from 110 to 114, and the move is journalled.
    release(119, 125);
    ReadPart(drawingNr(), FixturePlayer, player);
    EXPECT_EQ(std::pair(player.x1, player.y1), std::pair(114, 120));
    EXPECT_EQ(lastCommand(), "Move player");
    expectUndoRedoRestores();
}

TEST_F(DrawingEditorFixture, ArrowKeysMoveTheSelectionByOneUnitUnsnapped)
{
    form_->snapCheck->setChecked(true);
    form_->gridSizeSpin->setValue(20);
    // With nothing selected, the arrow key leaves the player where it was and adds no step.
    QTest::keyClick(surface(), Qt::Key_Right);
    PartFields player;
    ReadPart(drawingNr(), FixturePlayer, player);
    EXPECT_EQ(player.x1, 110) << "nothing selected: nothing moves";
    EXPECT_EQ(steps(), 0);

    click(121, 131);
    // Each key moves the player by exactly one unit even though snapping to a 20-unit grid is on,
    // and each key press adds a separate step.
    const struct { Qt::Key key; int x, y; } cases[] = {
        {Qt::Key_Right, 111, 120}, {Qt::Key_Down, 111, 121}, {Qt::Key_Left, 110, 121}, {Qt::Key_Up, 110, 120}};
    for (const auto& c : cases) {
        QTest::keyClick(surface(), c.key);
        ReadPart(drawingNr(), FixturePlayer, player);
        EXPECT_EQ(std::pair(player.x1, player.y1), std::pair(c.x, c.y));
    }
    EXPECT_EQ(steps(), 4);
    EXPECT_EQ(lastCommand(), "Move player");

    // The player now stands at x 0, so a step to the left would leave the sketch; a message is
    // shown and no step is added.
    UpdatePart(drawingNr(), FixturePlayer, 3, "Circle", 0, 120, 0, 100, 2, 30, 0, 255, -1, 1, 4000, 0, "A", "Arial", "", "");
    QTest::keyClick(surface(), Qt::Key_Left);
    EXPECT_TRUE(messages_.texts().contains("Move outside the sketch not possible"));
    EXPECT_EQ(steps(), 4);
}

TEST_F(DrawingEditorFixture, DraggingTheMiddleVertexRebuildsTheLineAsOneStep)
{
    // Three points give part 3 ("pass") and part 4 ("ppass"); the circle added next is part 5.
    addLine("pass", {{50, 300}, {100, 300}, {150, 300}});
    addCircle(300, 50); // the line is not the drawing's last object
    PartFields end;
    ReadPart(drawingNr(), 4, end);
    // Only the end segment gets colour 255 and thickness 3; after the drag both segments must
    // carry them.
    end.color = 255;
    end.thickness = 3;
    UpdatePart(drawingNr(), 4, end);
    form_->showPlay();
    click(75, 300);
    // Hovering near the middle vertex at (100, 300) sets VertexHover, and the press there grabs
    // vertex 1, counting from 0.
    move(101, 301);
    EXPECT_TRUE(form_->Editor->VertexHover);
    press(101, 301);
    EXPECT_EQ(editor().GrabbedVertex, 1);
    move(100, 320);
    move(100, 340);
    release(100, 340);
    EXPECT_EQ(partsOfType("pass").size(), 1u);
    const DrawingPart first = partsOfType("pass")[0], last = partsOfType("ppass")[0];
    // The rebuilt segments are numbered 6 and 7, after the circle, so the line is written anew at
    // the end of the drawing rather than in its old rows.
    EXPECT_EQ(std::tuple(first.Partnr, first.f.x1, first.f.y1, first.f.x2, first.f.y2), std::tuple(6, 50, 300, 100, 340));
    EXPECT_EQ(std::tuple(last.Partnr, last.f.x1, last.f.y1, last.f.x2, last.f.y2), std::tuple(7, 100, 340, 150, 300));
    for (const DrawingPart& p : {first, last}) {
        EXPECT_EQ(p.Selected, 1);
        EXPECT_EQ(std::pair(p.f.color, p.f.thickness), std::pair(255, 3));
    }
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(lastCommand(), "Move line point");
    form_->preferences().showUndoHistory = true;
    // Undo and redo move the shared vertex between y 300 and y 340 as a single step.
    undo();
    EXPECT_EQ(partsOfType("pass")[0].f.x2, 100);
    EXPECT_EQ(partsOfType("pass")[0].f.y2, 300);
    redo();
    EXPECT_EQ(partsOfType("pass")[0].f.y2, 340);
}

TEST_F(DrawingEditorFixture, DraggingAnEllipseCornerPastTheOtherKeepsTheCornersAsDragged)
{
    AddPart(drawingNr(), 0, "ellipse", 10, 10, 60, 40, 0, 0, 0, 0, -1, 0, 1000, 1, "", "", "1", "");
    form_->showPlay();
    click(35, 25);
    // Pressing on the corner (10, 10) of the selected ellipse grabs that corner.
    move(10, 10);
    press(10, 10);
    move(80, 50);
    release(80, 50);
    PartFields ellipse;
    ReadPart(drawingNr(), 3, ellipse);
    // The grabbed corner goes to (80, 50) beyond the other corner (60, 40), and the two are not
    // swapped or ordered.
    EXPECT_EQ(std::tuple(ellipse.x1, ellipse.y1, ellipse.x2, ellipse.y2), std::tuple(80, 50, 60, 40));
    EXPECT_EQ(lastCommand(), "Move ellipse point");
}

TEST_F(DrawingEditorFixture, DroppedPaletteSymbolLandsUpAndLeftOfThePointer)
{
    fillOffensePalette(*form_);
    ClientDataSet& offense = *form_->offensePalette;
    // The cursor moves on to the next symbol after a drop, except at the last one, number 23.
    const struct { int number; bool advances; } cases[] = {{5, true}, {22, true}, {23, false}};
    for (const auto& c : cases) {
        // Moves the palette cursor to the symbol the case drops.
        offense.First();
        while (!offense.Eof() && offense.FieldByName("Graphicnr").AsInteger() != c.number)
            offense.Next();
        ASSERT_FALSE(offense.Eof());
        const QString type = offense.FieldByName("Type").AsString();
        const int tag = MaxTagNr() + 1;
        QTest::mousePress(form_->offenseSymbolImage, Qt::LeftButton, {}, QPoint(5, 5));
        release(110, 210);
        PartFields dropped;
        ASSERT_TRUE(ReadPart(drawingNr(), LastPartNr(drawingNr()), dropped));
        // A release at (110, 210) stores the symbol at (100, 200), 10 units up and to the left,
        // with y2 holding the symbol zoom.
        EXPECT_EQ(std::tuple(dropped.Type, dropped.Graphicnr, dropped.x1, dropped.y1, dropped.x2, dropped.y2),
                  std::tuple(type, c.number, 100, 200, 0, form_->preferences().symbolZoom));
        // Each drop gets a tag one above the highest tag in use.
        EXPECT_EQ(std::tuple(dropped.level, dropped.color2, dropped.tagnr), std::tuple(4000, -1, tag));
        EXPECT_EQ(lastCommand(), "Add player");
        EXPECT_EQ(offense.FieldByName("Graphicnr").AsInteger(), c.advances ? c.number + 1 : c.number);
    }
    expectUndoRedoRestores();

    form_->snapCheck->setChecked(true);
    form_->gridSizeSpin->setValue(20);
    QTest::mousePress(form_->offenseSymbolImage, Qt::LeftButton, {}, QPoint(5, 5));
    // The release at (43, 57) is first moved to (33, 47) and then snapped to the grid, giving (40,
    // 40).
    release(43, 57);
    PartFields snapped;
    ReadPart(drawingNr(), LastPartNr(drawingNr()), snapped);
    EXPECT_EQ(std::pair(snapped.x1, snapped.y1), std::pair(40, 40));
}

TEST_F(DrawingEditorFixture, DeleteRemovesTheSelectionAsOneStep)
{
    addLine("pass", {{20, 300}, {80, 300}, {140, 300}, {200, 300}});
    form_->showPlay();
    const auto drawn = rows();
    click(110, 300);
    // Delete removes every segment of the selected line, and a single undo brings all three back.
    QTest::keyClick(surface(), Qt::Key_Delete);
    EXPECT_TRUE(partsOfType("pass").empty());
    EXPECT_TRUE(partsOfType("ppass").empty());
    EXPECT_EQ(lastCommand(), "Delete line");
    form_->preferences().showUndoHistory = true;
    undo();
    EXPECT_EQ(rows(), drawn);

    addCircle(300, 50);
    form_->showPlay();
    // The field, the player, the three restored segments and the circle make six parts; selecting
    // all and deleting leaves only the field.
    QTest::keyClick(surface(), Qt::Key_A, Qt::ControlModifier);
    editor().SelectAllObjects();
    editor().DrawSelectObjects(false);
    form_->deleteButton->click();
    EXPECT_EQ(parts().size(), 1u);
    EXPECT_EQ(lastCommand(), "Delete selection");
    undo();
    EXPECT_EQ(parts().size(), 6u);
}

TEST_F(DrawingEditorFixture, UndoingReaddedPartsNeverGivesTwoPartsOneNumber)
{
    form_->preferences().showUndoHistory = true;
    fillOffensePalette(*form_);
    const auto start = rows();
    // The first line gets parts 3 and 4, the dropped symbol part 5 and the second line parts 6 and
    // 7.
    draw(form_->passButton, {{20, 300}, {80, 300}, {140, 300}});
    QTest::mousePress(form_->offenseSymbolImage, Qt::LeftButton, {}, QPoint(5, 5));
    release(250, 250);
    draw(form_->passButton, {{20, 400}, {80, 400}, {140, 400}});
    click(50, 300);
    click(50, 400, Qt::LeftButton, Qt::ControlModifier);
    QTest::keyClick(surface(), Qt::Key_Delete);
    EXPECT_EQ(lastCommand(), "Delete selection");
    // The field, the player and the dropped symbol remain.
    EXPECT_EQ(parts().size(), 3u);
    // Four undos take back the delete, the second line, the drop and the first line; rows()
    // compares part numbers as well as fields, so a number reused by two rows would show up here.
    for (int k = 0; k < 4; ++k)
        undo();
    EXPECT_EQ(rows(), start);
    for (int k = 0; k < 4; ++k)
        redo();
    EXPECT_EQ(parts().size(), 3u);
}

TEST_F(DrawingEditorFixture, EditMenuFollowsTheJournalWithoutBeingOpened)
{
    form_->preferences().showUndoHistory = true;
    // The menu is shown only once; the undo and redo actions must then follow each change to the
    // journal without being shown again.
    form_->onEditMenuShown();
    EXPECT_FALSE(form_->undoAction->isEnabled());
    draw(form_->loopButton, {{50, 50}, {100, 50}});
    EXPECT_TRUE(form_->undoAction->isEnabled());
    EXPECT_FALSE(form_->redoAction->isEnabled());
    undo();
    EXPECT_FALSE(form_->undoAction->isEnabled());
    EXPECT_TRUE(form_->redoAction->isEnabled());

    // With the history off, undo toggles the last step: the second undo gives back the rows the
    // first one changed.
    form_->preferences().showUndoHistory = false; // a single-step toggle
    form_->onEditMenuShown();
    const auto undone = rows();
    undo();
    EXPECT_NE(rows(), undone);
    undo();
    EXPECT_EQ(rows(), undone);
}

TEST_F(DrawingEditorFixture, CtrlBAndCtrlUToggleTheTextStyleOnTheTextTab)
{
    // Page 2 is the Text tab; every key is sent to the sequence text editor.
    form_->pages->setCurrentIndex(2);
    // Each button must flip at each key compared with its state just before, so repeating a button
    // is no problem.
    const struct { Qt::Key key; Qt::KeyboardModifiers mods; QToolButton* button; } cases[] = {
        {Qt::Key_B, Qt::ControlModifier, form_->boldButton},
        {Qt::Key_2, Qt::ControlModifier | Qt::KeypadModifier, form_->boldButton},
        {Qt::Key_U, Qt::ControlModifier, form_->underlineButton},
        {Qt::Key_F6, Qt::ControlModifier, form_->underlineButton}};
    for (const auto& c : cases) {
        const bool was = c.button->isChecked();
        QTest::keyClick(form_->sequenceTextEdit, c.key, c.mods);
        EXPECT_NE(c.button->isChecked(), was) << c.key;
    }
}

TEST_F(DrawingEditorFixture, SelectAllSelectsEveryPartButTheField)
{
    addLine("pass", {{20, 300}, {80, 300}, {140, 300}});
    form_->showPlay();
    form_->selectAllAction->trigger();
    for (const DrawingPart& p : parts())
        EXPECT_EQ(p.Selected, p.f.Type == u"Court" ? 0 : 1) << p.f.Type.toStdString();
    EXPECT_TRUE(editor().SelectionExists);
}

TEST_F(DrawingEditorFixture, DraggingAPolygonsFirstVertexMovesBothEndsOfTheChain)
{
    // Three points give parts 3 and 4 ("poly") and the closing part 5 ("ppoly"), which runs back
    // to (20, 300); the click at (70, 330) inside selects it.
    draw(form_->polyButton, {{20, 300}, {120, 300}, {70, 390}});
    click(70, 330);
    ASSERT_EQ(selectedState(5), 1);
    move(20, 300);
    ASSERT_TRUE(form_->Editor->VertexHover);
    press(20, 300);
    move(10, 280);
    release(10, 280);
    const auto poly = partsOfType("poly"), end = partsOfType("ppoly");
    ASSERT_EQ(poly.size(), 2u);
    ASSERT_EQ(end.size(), 1u);
    // The first vertex is both the start of the first segment and the end of the closing one, so
    // both rows move to (10, 280).
    EXPECT_EQ(std::pair(poly[0].f.x1, poly[0].f.y1), std::pair(10, 280));
    EXPECT_EQ(std::pair(end[0].f.x2, end[0].f.y2), std::pair(10, 280));
    EXPECT_EQ(lastCommand(), "Move polygoon point");
}

TEST_F(DrawingEditorFixture, SaveSelectionAsFormationIsOfferedForMoreThanOnePlayerOnly)
{
    addLine("loop", {{20, 300}, {80, 300}, {140, 300}});
    addCircle(200, 200);
    form_->showPlay();
    const QPoint player(121, 131), otherPlayer(211, 211), line(50, 300);
    // Only a selection made up of two or more players offers the action; a line in the selection
    // withholds it.
    const struct {
        const char* name;
        QList<QPoint> clicks; // the first plain, the others with Ctrl
        bool offered;
    } cases[] = {
        {"nothing selected", {}, false},
        {"one player", {player}, false},
        {"a player and a line", {player, line}, false},
        {"two players", {player, otherPlayer}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        editor().freeSelected();
        for (int k = 0; k < c.clicks.size(); ++k)
            click(c.clicks[k].x(), c.clicks[k].y(), Qt::LeftButton, k == 0 ? Qt::NoModifier : Qt::ControlModifier);
        // Emitting aboutToShow refreshes the action's visible and enabled state as if the menu
        // opened.
        emit form_->editMenu->aboutToShow();
        EXPECT_EQ(form_->saveSelectionAsFormationAction->isVisible(), c.offered);
        EXPECT_EQ(form_->saveSelectionAsFormationAction->isEnabled(), c.offered);
    }
    // The item offered opens the window that saves the selection.
    bool opened = false;
    answerModal<SaveFormationDialog>([&](SaveFormationDialog* dialog) {
        opened = true;
        dialog->cancelButton->click();
    });
    form_->saveSelectionAsFormationAction->trigger();
    EXPECT_TRUE(opened);
}
