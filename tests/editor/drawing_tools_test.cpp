// The drawing tools driven by pointer events on the drawing picture.
#include "drawing_editor_fixture.h"

TEST_F(DrawingEditorFixture, EachLineKindIsStoredStraightOrCurvedAsOneStep)
{
    // The tools are taken in turn in one drawing, so each line's rows follow the rows of the
    // previous line.
    const struct { QToolButton* tool; QString kind; } tools[] = {
        {form_->loopButton, "loop"},   {form_->passButton, "pass"}, {form_->dribbleButton, "dribbel"},
        {form_->screenButton, "screen"}, {form_->shotButton, "shot"}};
    for (const auto& t : tools) {
        for (const bool curved : {false, true}) {
            SCOPED_TRACE((t.kind + (curved ? " curved" : " straight")).toStdString());
            form_->curvedCheck->setChecked(curved);
            const int before = LastPartNr(drawingNr());
            const int stepsBefore = steps();
            // Three points give two segments, the second of which is the end segment with the "p"
            // prefix.
            draw(t.tool, {{50, 50}, {100, 50}, {100, 120}});
            PartFields first, end;
            ASSERT_TRUE(ReadPart(drawingNr(), before + 1, first));
            ASSERT_TRUE(ReadPart(drawingNr(), before + 2, end));
            EXPECT_EQ(LastPartNr(drawingNr()), before + 2);
            EXPECT_EQ(std::tuple(first.Type, first.x1, first.y1, first.x2, first.y2), std::tuple(t.kind, 50, 50, 100, 50));
            EXPECT_EQ(std::tuple(end.Type, end.x1, end.y1, end.x2, end.y2), std::tuple("p" + t.kind, 100, 50, 100, 120));
            for (const PartFields& r : {first, end}) {
                // The curved check is stored in the rotation field as 1, straight as 0.
                EXPECT_EQ(r.rotation, curved ? 1 : 0);
                // Every segment is stored with level 6000, thickness 1 and second colour -1, and
                // with no symbol or tag.
                EXPECT_EQ(std::tuple(r.level, r.thickness, r.color2, r.Graphicnr, r.tagnr), std::tuple(6000, 1, -1, 0, 0));
            }
            EXPECT_EQ(steps(), stepsBefore + 1);
            EXPECT_EQ(lastCommand(), "Add line");
            EXPECT_TRUE(form_->ToolDown().isEmpty());
            EXPECT_FALSE(editor().LineInProgress);
            expectUndoRedoRestores();
        }
    }
}

TEST_F(DrawingEditorFixture, PolygonClosesBackToItsFirstVertex)
{
    // Three points give three segments: two "poly" rows and a closing "ppoly" of thickness 0 that
    // runs from the last point back to the first.
    draw(form_->polyButton, {{20, 20}, {120, 20}, {70, 90}});
    const auto all = parts();
    ASSERT_EQ(all.size(), 5u);
    const struct { QString type; int x1, y1, x2, y2, thickness; } expected[] = {
        {"poly", 20, 20, 120, 20, 1}, {"poly", 120, 20, 70, 90, 1}, {"ppoly", 70, 90, 20, 20, 0}};
    for (int k = 0; k < 3; ++k) {
        // Parts 1 and 2 are the field and the player, so the polygon starts at index 2.
        const PartFields& r = all[2 + k].f;
        EXPECT_EQ(std::tuple(r.Type, r.x1, r.y1, r.x2, r.y2, r.thickness),
                  std::tuple(expected[k].type, expected[k].x1, expected[k].y1, expected[k].x2, expected[k].y2,
                             expected[k].thickness));
        EXPECT_EQ(std::tuple(r.level, r.transparent, r.extra3), std::tuple(1000, 1, QString("1")));
    }
    EXPECT_EQ(lastCommand(), "Add polygoon");
    expectUndoRedoRestores();
}

TEST_F(DrawingEditorFixture, EllipseIsAddedOnlyWhenWiderAndHigherThanTwoUnits)
{
    // (10, 10) to (12, 40) is only 2 wide and (10, 10) to (60, 12) only 2 high, so neither is
    // added; (60, 40) is 50 by 30.
    const struct { QPoint to; bool added; } cases[] = {{{12, 40}, false}, {{60, 12}, false}, {{60, 40}, true}};
    for (const auto& c : cases) {
        const int before = LastPartNr(drawingNr());
        form_->ellipseButton->click();
        move(10, 10);
        click(10, 10);
        move(c.to.x(), c.to.y());
        click(c.to.x(), c.to.y(), Qt::RightButton);
        EXPECT_TRUE(form_->ToolDown().isEmpty());
        // The tool comes up after every ellipse attempt, even one that adds nothing.
        ASSERT_EQ(LastPartNr(drawingNr()), before + (c.added ? 1 : 0));
        if (!c.added)
            continue;
        PartFields r;
        ReadPart(drawingNr(), before + 1, r);
        EXPECT_EQ(std::tuple(r.Type, r.x1, r.y1, r.x2, r.y2, r.thickness, r.level),
                  std::tuple(QString("ellipse"), 10, 10, 60, 40, 0, 1000));
        expectUndoRedoRestores();
    }
}

TEST_F(DrawingEditorFixture, AbandonedLineDeletesOnlyItsOwnSegments)
{
    draw(form_->loopButton, {{50, 50}, {100, 50}, {100, 120}});
    const auto finished = rows();
    const int stepsBefore = steps();
    // The new line's first segment has the coordinates of the older line's first segment.
    form_->loopButton->click();
    // The two segments of the new line are stored at once as parts 5 and 6 while it is drawn; the
    // first has the same coordinates as part 3.
    for (const QPoint p : {QPoint(50, 50), QPoint(100, 50), QPoint(150, 80)}) {
        move(p.x(), p.y());
        click(p.x(), p.y());
    }
    click(150, 80); // a second press on the last vertex stores nothing
    EXPECT_EQ(LastPartNr(drawingNr()), 6);
    // Choosing another tool abandons the line: only parts 5 and 6 go, the older line is kept and
    // no step is added.
    form_->passButton->click();
    EXPECT_EQ(rows(), finished);
    EXPECT_EQ(steps(), stepsBefore);
    EXPECT_EQ(editor().DrawToolKind, "pass");
    EXPECT_FALSE(editor().LineInProgress);
}

TEST_F(DrawingEditorFixture, PressesSnapToTheGrid)
{
    form_->snapCheck->setChecked(true);
    form_->gridSizeSpin->setValue(20);
    // Each press snaps to the 20-unit grid: (33, 47) gives (40, 40) and (95, 47) gives (100, 40).
    draw(form_->loopButton, {{33, 47}, {95, 47}});
    PartFields r;
    ReadPart(drawingNr(), 3, r);
    EXPECT_EQ(std::tuple(r.x1, r.y1, r.x2, r.y2), std::tuple(40, 40, 100, 40));
}

TEST_F(DrawingEditorFixture, RubberBandDrawnTwiceLeavesThePictureAsItWas)
{
    const QImage before = surface()->Picture.image().copy();
    form_->loopButton->click();
    click(50, 50);
    // After the first press, the move draws a rubber band by inversion, so the picture changes.
    move(120, 90);
    EXPECT_NE(surface()->Picture.image(), before);
    form_->loopButton->click(); // abandons: the rubber band goes
    EXPECT_EQ(surface()->Picture.image(), before);
}
