/*
 * Tests of how sequences are drawn: the points collected for a chain of line parts, the checkboxes
 * that depend on there being a sequence before the shown one, and the grey ghost of earlier lines
 * and positions. The helpers build part rows, flatten plotted points for comparison, and count
 * pixels of the ghost colour along a row of a picture.
 */
#include "drawing/colour_records.h"
#include "drawing/part_chains.h"
#include "editor/picture_widget.h"
#include "main_window_fixture.h"

#include <QCheckBox>
#include <QTabWidget>

namespace {

// Only the type and the two ends are set; every other field keeps its default.
PartFields segment(const QString& type, int x1, int y1, int x2, int y2)
{
    PartFields row;
    row.Type = type;
    row.x1 = x1;
    row.y1 = y1;
    row.x2 = x2;
    row.y2 = y2;
    return row;
}

// Converting to QPoint lets QList equality compare the whole chain in one check.
QList<QPoint> pointsOf(const PlotPointList& list)
{
    QList<QPoint> points;
    for (const PlotPoint& p : list)
        points.append(QPoint(p.X, p.Y));
    return points;
}

// Pixels of the ghost grey on the row y between x0 and x1 of the picture.
int ghostPixels(const Canvas& picture, int y, int x0, int x1)
{
    int count = 0;
    // Both ends are included: x0 = 30 and x1 = 190 count 161 pixels.
    for (int x = x0; x <= x1; ++x)
        count += picture.pixel(x, y) == GhostColor ? 1 : 0;
    return count;
}

} // namespace

TEST(LineChains, ControlPointsMirrorTheEndsOfTheChain)
{
    // The added end points mirror the neighbours: 2·(10,10) − (20,10) = (0,10) before the start
    // and 2·(40,20) − (30,20) = (50,20) after the end; the Circle is not part of the chain, so i
    // stops at 2, the last part taken.
    const std::vector<PartFields> loop = {segment("loop", 10, 10, 20, 10), segment("loop", 20, 10, 30, 20),
                                          segment("ploop", 30, 20, 40, 20), segment("Circle", 0, 0, 0, 0)};
    size_t i = 0;
    EXPECT_EQ(pointsOf(CollectChainPoints(loop, i)),
              QList<QPoint>({{0, 10}, {10, 10}, {20, 10}, {30, 20}, {40, 20}, {50, 20}}));
    EXPECT_EQ(i, 2u);

    const std::vector<PartFields> shot = {segment("pshot", 5, 5, 15, 25)};
    i = 0;
    // A single part is mirrored both ways: 2·(5,5) − (15,25) = (−5,−15) and 2·(15,25) − (5,5) =
    // (25,45); i stays on that part.
    EXPECT_EQ(pointsOf(CollectChainPoints(shot, i)), QList<QPoint>({{-5, -15}, {5, 5}, {15, 25}, {25, 45}}));
    EXPECT_EQ(i, 0u);
}

TEST_F(MainWindowFixture, FirstSequenceCannotBeAnimationOnlyAndTheOverviewCopiesTheDrawing)
{
    writePlay("Play", "Zone", "Run", plainSequences(2));
    startUp();
    // Sequence 1 has no sequence before it, so all four boxes are disabled.
    for (QCheckBox* box : {form_->drawingAnimationOnlyCheck, form_->textAnimationOnlyCheck, form_->previousPositionsCheck, form_->previousLinesCheck})
        EXPECT_FALSE(box->isEnabled()) << box->text().toStdString();
    EXPECT_EQ(form_->overviewImage->Picture.image(), form_->drawingImage->Picture.image());
    // The text page shows the drawing at three quarters of its size: drawing pixel (110,120) is
    // text page pixel (82,90).
    EXPECT_EQ(form_->textPageImage->Picture.pixel(int(110 * 0.75), 120 * 3 / 4), form_->drawingImage->Picture.pixel(110, 120));

    form_->stepSequence(true);
    for (QCheckBox* box : {form_->drawingAnimationOnlyCheck, form_->textAnimationOnlyCheck, form_->previousPositionsCheck, form_->previousLinesCheck})
        EXPECT_TRUE(box->isEnabled()) << box->text().toStdString();
}

TEST_F(MainWindowFixture, PreviousLinesComeFromTheNearestSequenceWithLinesOnTheDrawingTabOnly)
{
    QList<TestSequence> sequences = plainSequences(4);
    // Only the first sequence gets a pass, so at sequence 4 the ghost lines can only come from it.
    sequences[0].pass = true;
    writePlay("Play", "Zone", "Lines", sequences);
    startUp();
    // Previous positions are turned off, so any grey counted comes only from lines.
    form_->previousPositionsCheck->setChecked(false);
    form_->previousLinesCheck->setChecked(true);
    form_->pages->setCurrentWidget(form_->drawingPage);
    for (int k = 1; k < 4; ++k)
        form_->stepSequence(true);
    ASSERT_EQ(State().selection.shownSequence, 4);
    // More than 100 grey pixels are expected on row 400 of the drawing, and none on the text page
    // picture.
    EXPECT_GT(ghostPixels(form_->drawingImage->Picture, 400, 30, 190), 100);
    EXPECT_EQ(ghostPixels(form_->textPageImage->Picture, 300, 20, 150), 0);

    form_->previousLinesCheck->setChecked(false);
    // showPlay redraws after the box is cleared, and the ghost is expected to be gone.
    form_->showPlay();
    EXPECT_EQ(ghostPixels(form_->drawingImage->Picture, 400, 30, 190), 0);

    form_->previousLinesCheck->setChecked(true);
    // Even with the box checked, the overview picture is expected to show no ghost lines.
    form_->pages->setCurrentWidget(form_->overviewPage);
    EXPECT_EQ(ghostPixels(form_->overviewImage->Picture, 400, 30, 190), 0);
}

TEST_F(MainWindowFixture, PreviousPositionsShowTheSymbolsOfTheSequenceBefore)
{
    writePlay("Play", "Zone", "Moves", plainSequences(2));
    startUp();
    form_->previousPositionsCheck->setChecked(true);
    form_->pages->setCurrentWidget(form_->drawingPage);
    form_->stepSequence(true);
    ASSERT_EQ(State().selection.shownSequence, 2);
    // The player of sequence 1 stood 10 units left of the one of sequence 2: its left half
    // shows in grey.
    int ghost = 0;
    // The window covers rows 120 to 140 and columns 105 to 116, where the left half of the earlier
    // symbol is expected.
    for (int y = 120; y <= 140; ++y)
        ghost += ghostPixels(form_->drawingImage->Picture, y, 105, 116);
    EXPECT_GT(ghost, 0);
}
