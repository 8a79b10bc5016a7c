// Speed of dragging a selection on the drawing: a drawing of 40 elements (the field, 24 symbols
// and balls, and lines) with 5 symbols selected; 100 pointer moves, each handled as the editor
// handles a pointer move and then a drop of the selection one step further (the selection moved
// in the part rows with its undo step, the drawing repainted and the handles drawn with the
// inverting pen). Prints milliseconds per move, beside a plain copy of the picture as the floor.
// Run it held to two cores: taskset -c 0,1 build/bench_drawing_drag_bench
// The moves go there and back again, so the selection must end where it began, with one undo
// step for each move. With --smoke 10 moves are made.
#include "bench/bench_run.h"
#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/program_state.h"
#include "data/selection.h"
#include "data/undo_journal.h"
#include "drawing/offscreen_renderer.h"
#include "editor/drawing_editor.h"
#include "platform/canvas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <memory>

namespace {

constexpr int Moves = 100;
constexpr int SmokeMoves = 10;
constexpr int Selected = 5;

// A window stand-in: the drawing picture repainted from the rows as the sequence view does.
class BenchHost : public DrawingEditorHost {
public:
    explicit BenchHost(DrawingEditor*& editor) : editor_(editor) {}
    Canvas Image{369, 465};
    Canvas& Picture() override { return Image; }
    void RefreshPicture() override {}
    void showPlay() override
    {
        Image.setSize(Image.width(), Image.height(), 0xFFFFFF);
        bool done = false;
        OffscreenRenderer().getImage(Image, "", "", 1, 1.0, done);
        editor_->DrawSelectObjects(true);
    }
    QString BoxPlaytype() const override { return "Bench"; }
    QString BoxCategory() const override { return "Drag"; }
    QString BoxDrillname() const override { return "Forty"; }
    bool SnapTicked() const override { return false; }
    int GridSize() const override { return 10; }
    bool CurvedTicked() const override { return false; }
    void EnableCurved(bool) override {}
    QString ToolDown() const override { return QString(); }
    void releaseToolButtons() override {}
    void SetMoveCursor(bool) override {}
    std::optional<NewTextRequest> AskNewText() override { return std::nullopt; }
    bool EditObject(ObjectDialogKind, PartFields&) override { return false; }
    bool EditText(TextEditRequest&) override { return false; }
    void NextPaletteSymbol(bool) override {}
    bool KeepToolDown() const override { return false; }
    int SymbolZoom() const override { return 100; }
    bool ShowUndoHistory() const override { return true; }

private:
    DrawingEditor*& editor_;
};

void addDrawing()
{
    AddSequence(1, 1, false);
    AddPart(1, 0, "Court", 0, 0, 369, 465, 0, 0, 0, 0, -1, 0, 0, 0, "", "", "", "");
    const char* symbols[] = {"Circle", "Triangle", "Ball", "Pylon"};
    for (int k = 0; k < 24; ++k)
        AddPart(1, k % 12 + 1, symbols[k % 4], 10 + 25 * (k % 6), 20 + 40 * (k / 6), 0, 100, 0, 0, 0, 0, -1, k + 1,
                4000, 0, "", "", "", "");
    for (int k = 0; k < 5; ++k) {
        const int y = 250 + 40 * k;
        AddPart(1, 0, k % 2 ? "pass" : "loop", 20, y, 120, y + 10, 1, k % 2, 0, 0, -1, 0, 6000, 0, "", "", "", "");
        AddPart(1, 0, k % 2 ? "ppass" : "ploop", 120, y + 10, 220, y, 1, k % 2, 0, 0, -1, 0, 6000, 0, "", "", "", "");
    }
    AddPart(1, 0, "ellipse", 250, 250, 340, 320, 0, 0, 0, 0, -1, 0, 1000, 1, "", "", "1", "");
    AddPart(1, 0, "Text", 240, 400, 0, 0, 10, 0, 1, 0, -1, 0, 2000, 1, "Screen here", "Arial", "1", "");
    for (int k = 0; k < 4; ++k)
        AddPart(1, 0, k < 3 ? "poly" : "ppoly", 260 + 20 * k, 340, 280 + 20 * k, 360, 1, 0, 0, 0, -1, 0, 1000, 1, "",
                "", "1", "");
    for (int partnr = 2; partnr < 2 + Selected; ++partnr)
        SetPartSelected(1, partnr, 1);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int moves = bench::SmokeRun(argc, argv) ? SmokeMoves : Moves;
    ProgramState state;
    auto data = std::make_unique<PlayDatasets>();
    state.selection.shownSequence = 1;
    addDrawing();
    DrawingEditor* editorPointer = nullptr;
    BenchHost host(editorPointer);
    DrawingEditor editor(host);
    editorPointer = &editor;
    editor.SelectionExists = true;
    host.showPlay();
    std::printf("drawing of %d parts, %d selected objects\n", LastPartNr(1), SelectedObjectCount(1, QString()));

    PartFields start;
    ReadPart(1, 2, start);
    QElapsedTimer timer;
    timer.start();
    QPoint at(30, 30);
    for (int k = 0; k < moves; ++k) {
        editor.DragStartPoint = at;
        editor.Dragging = DragSource::Surface;
        // Right and down for the first half, back for the second: each step beyond the slack
        // within which a drop leaves the selection where it was.
        at += k < moves / 2 ? QPoint(4, 2) : QPoint(-4, -2);
        editor.onMouseMoved(at.x(), at.y());
        editor.onDropped(DragSource::Surface, at.x(), at.y());
    }
    const double perMove = timer.nsecsElapsed() / 1e6 / moves;
    PartFields moved;
    ReadPart(1, 2, moved);
    const int steps = LastUndoNr("Bench", "Drag", "Forty", 1);

    QImage copy;
    timer.restart();
    for (int k = 0; k < moves; ++k)
        copy = host.Image.image().copy();
    const double floor = timer.nsecsElapsed() / 1e6 / moves;
    std::printf("%d moves: %.3f ms per move (goal: under 16 ms); %d undo steps; first symbol back at (%d, %d)\n",
                moves, perMove, steps, moved.x1, moved.y1);
    std::printf("floor, a plain copy of the %d x %d picture: %.3f ms per move\n", copy.width(), copy.height(), floor);
    bench::WorkCheck check;
    check.expect(steps == moves, QString("%1 undo steps for %2 moves").arg(steps).arg(moves));
    check.expect(moved.x1 == start.x1 && moved.y1 == start.y1,
                 QString("the first symbol ended at (%1, %2), not where it began, (%3, %4)")
                     .arg(moved.x1).arg(moved.y1).arg(start.x1).arg(start.y1));
    return check.verdict();
}
