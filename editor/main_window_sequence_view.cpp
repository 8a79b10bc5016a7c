// The sequence view: the current sequence drawn on the drawing surface and the small picture
// of the Edit Text tab, copied to the Overview, with its text in both text views; on the Edit
// Drawing tab the previous positions and lines beneath it in grey.
#include "editor/main_window.h"

#include "data/program_state.h"
#include "data/part_rows.h"
#include "data/part_types.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "drawing/court.h"
#include "drawing/curved_lines.h"
#include "drawing/part_chains.h"
#include "drawing/element_rendering.h"
#include "editor/picture_widget.h"
#include "editor/sequence_text_rules.h"
#include "platform/rich_text_edit.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace {

// The drawing surface is drawn at full size and the Edit Text tab's small picture at three
// quarters; the Overview draws nothing of its own and takes a copy of the full picture.
constexpr double FullScale = 1.0;
constexpr double SmallScale = 0.75;
// Rows come ordered by drawing, then level, then part number, so parts of a later level are
// painted after those of an earlier one.
const QString LevelOrder = QStringLiteral("Drawingnr;Level;Partnr");

// Hands every field of one part row to DrawPlayElement and starts each element from a pen width of
// 1, whatever the previous drawing left; ghost draws the part in the grey of a previous sequence.
void drawElement(Canvas& image, const PartFields& r, double scale, bool ghost)
{
    image.pen.width = 1;
    DrawPlayElement(image, r.Type, r.tekst, r.fontname, r.extra3, r.extra4, r.x1, r.y1, r.x2, r.y2, r.thickness,
                    r.rotation, r.arrow, r.Graphicnr, r.color, r.color2, r.tagnr, r.level, r.transparent, scale, ghost);
}

// Draws the chain that starts at rows[i] on each picture; leaves i on its last row.
void drawChain(const std::vector<PartFields>& rows, size_t& i, std::initializer_list<std::pair<Canvas*, double>> images,
               bool ghost)
{
    // The chain's thickness, rotation, arrow, graphic and colour come from its first row, which is
    // taken before CollectChainPoints moves i on.
    const PartFields& first = rows[i];
    const PlotPointList points = CollectChainPoints(rows, i);
    // The points are collected once and drawn on each picture at that picture's own scale.
    for (const auto& [image, scale] : images) {
        image->pen.width = 1;
        DrawCurvedElement(*image, rows[i].Type, points, first.thickness, first.rotation, first.arrow, first.Graphicnr,
                          first.color, scale, ghost);
    }
}

// The box's signals are blocked, so matching it to the stored data does not run the handlers that
// a user's click would run.
void setTicked(QCheckBox* box, bool ticked)
{
    const QSignalBlocker quiet(box);
    box->setChecked(ticked);
}

} // namespace

void MainWindow::showPlay()
{
    // A play without sequences draws nothing, and the pictures keep what they showed before.
    ClientDataSet& sequences = Datasets().sequenceTable;
    if (sequences.IsEmpty())
        return;
    PlaySelection& selection = State().selection;
    // On the Overview, unless all sequences are shown and when the sequence shown before was not
    // the first, the current row steps back past animation-only sequences to the nearest earlier
    // one that is not. It stops when the table reports its beginning.
    if (onOverview() && !selection.showAllSequences && selection.shownSequence != 1) {
        while (sequences.FieldByName("Animationonly").AsBoolean() && !sequences.Bof())
            sequences.Prior();
    }
    // The shown sequence is read back from the row the table now stands on, which may be an
    // earlier one after the step back.
    selection.shownSequence = sequences.FieldByName("Sequence").AsInteger();
    // When sequence 1 is shown, the animation-only boxes and the previous positions and lines
    // boxes are disabled; from sequence 2 on they are enabled.
    setCheckBoxesEnabled(selection.shownSequence != 1);
    loadSequenceText();

    const int drawing = DrawingOfSequence(selection.shownSequence);
    setAnimationOnlyBoxes(SequenceAnimationOnly(selection.shownSequence));

    drawingImage->Clear();
    textPageImage->Clear();
    Canvas& full = drawingImage->Picture;
    Canvas& small = textPageImage->Picture;
    const std::vector<PartFields> rows = RowsOfDrawing(drawing, LevelOrder);
    for (size_t i = 0; i < rows.size(); ++i) {
        const PartFields& r = rows[i];
        // The court row ticks the mirror boxes when its x2 or y2 is 1 and draws the court on both
        // pictures. On the Edit Drawing tab, from sequence 2 on, it also adds the previous
        // sequence's ghosts on the full picture only. Parts that come after the court row are
        // drawn over them.
        if (r.Type == u"Court") {
            setTicked(mirrorXCheck, r.x2 == 1);
            setTicked(mirrorYCheck, r.y2 == 1);
            DrawCourt(full, r.Graphicnr, drawing, FullScale);
            DrawCourt(small, r.Graphicnr, drawing, SmallScale);
            if (State().selection.shownSequence > 1 && onEditDrawing()) {
                if (previousPositionsCheck->isChecked())
                    drawPreviousPlayers();
                if (previousLinesCheck->isChecked())
                    drawPreviousLines();
            }
            continue;
        }
        // A curve chain covers several rows. drawChain leaves i on the chain's last row, so the
        // loop's ++i resumes after the chain.
        if (StartsCurveChain(r)) {
            drawChain(rows, i, {{&full, FullScale}, {&small, SmallScale}}, false);
            continue;
        }
        drawElement(full, r, FullScale, false);
        drawElement(small, r, SmallScale, false);
    }
    // The Overview's copy is taken before the selection handles are drawn, so nothing the handles
    // draw reaches it.
    overviewImage->Picture.setImage(full.image());
    overviewImage->Refresh();
    drawSelectionHandles();
    drawingImage->Refresh();
    textPageImage->Refresh();

    if (onEditText()) {
        if (sequenceTextEdit->isVisible() && sequenceTextEdit->isEnabled())
            sequenceTextEdit->setFocus();
        SetStyleButtons();
    }
}

void MainWindow::loadSequenceText()
{
    // ResetFont clears both editors and gives them the default font before the stored text is
    // loaded over it.
    ResetFont();
    const QString source = TextForShow(SequenceText(State().selection.shownSequence));
    // textLoading_ is set only for the two loads and is cleared as soon as they finish.
    textLoading_ = true;
    overviewText->loadRtf(source);
    sequenceTextEdit->loadRtf(source);
    // A freshly loaded text counts as unedited, so updateText does not write it back until the
    // user changes it.
    sequenceTextEdit->document()->setModified(false);
    textLoading_ = false;
}

void MainWindow::drawPreviousPlayers()
{
    // Only the symbols and balls of the sequence just before are drawn, grey and at full scale,
    // and only on the drawing surface.
    const std::vector<PartFields> rows = RowsOfDrawing(DrawingOfSequence(State().selection.shownSequence - 1));
    for (const PartFields& r : rows) {
        if (IsSymbolType(r.Type) || IsBallType(r.Type))
            drawElement(drawingImage->Picture, r, FullScale, true);
    }
}

void MainWindow::drawPreviousLines()
{
    // Searches back from the previous sequence to the nearest one whose drawing has line parts.
    // For example, with sequence 5 shown and lines only in sequence 2, the lines of sequence 2 are
    // drawn. When no earlier sequence has lines, nothing is drawn.
    int drawing = DrawingOfSequence(1);
    bool found = false;
    for (int n = State().selection.shownSequence - 1; n >= 1 && !found; --n) {
        const int candidate = DrawingOfSequence(n);
        if (LinePartCount(candidate) > 0) {
            drawing = candidate;
            found = true;
        }
    }
    if (!found)
        return;
    const std::vector<PartFields> rows = RowsOfDrawing(drawing);
    for (size_t i = 0; i < rows.size(); ++i) {
        const PartFields& r = rows[i];
        // Parts that are not lines are skipped, and chains are drawn whole, with i moved to their
        // last row.
        if (!IsLineType(r.Type))
            continue;
        if (StartsCurveChain(r))
            drawChain(rows, i, {{&drawingImage->Picture, FullScale}}, true);
        else
            drawElement(drawingImage->Picture, r, FullScale, true);
    }
}

void MainWindow::setAnimationOnlyBoxes(bool checked)
{
    setTicked(drawingAnimationOnlyCheck, checked);
    setTicked(textAnimationOnlyCheck, checked);
}

void MainWindow::setCheckBoxesEnabled(bool enabled)
{
    for (QCheckBox* box : {drawingAnimationOnlyCheck, textAnimationOnlyCheck, previousPositionsCheck, previousLinesCheck})
        box->setEnabled(enabled);
}
