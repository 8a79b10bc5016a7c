#pragma once
// Builds the outline of a shape as shape records: moves, straight lines split to fit the
// format, quadratic curves, rectangles and ellipses, in the movie's coordinates.
#include "swf/shape_records.h"
#include "swf/swf_list.h"

class FlashMovie;

struct FlashPoint {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const FlashPoint&) const = default;
};

class FlashEdges {
public:
    // Appends to Records (not owned) and starts them with a style-change record that selects
    // fill style 1 = 0 (no fill).
    FlashEdges(SwfList<SWFShapeRecord>* Records, FlashMovie* Movie);

    FlashPoint Pen;  // twips
    bool IgnoreMovieSettings = false;
    FlashPoint LastMoveTo;
    bool OptimizeEdges = false;

    void SetMovie(FlashMovie* Movie) { movie_ = Movie; }
    // 1 when IgnoreMovieSettings is set or there is no movie, else the movie's factor.
    int32_t CoordinateFactor() const;

    void MoveTo(int32_t X, int32_t Y);
    void MoveDelta(int32_t DX, int32_t DY);
    // The last edge appended, nullptr when none was.
    SWFStraightEdgeRecord* LineDelta(int32_t DX, int32_t DY);
    // nullptr when the curve is degenerate and became a straight line.
    SWFCurvedEdgeRecord* CurveDelta(int32_t ControlDX, int32_t ControlDY, int32_t AnchorDX, int32_t AnchorDY);
    // Four lines from the pen.
    void MakeRectangle(int32_t Width, int32_t Height);
    // Eight curves in the box whose top-left corner is the pen.
    void MakeEllipse(int32_t Width, int32_t Height);
    void EndShape();
    // The last record when it is a style change, else a new one appended.
    SWFStyleChangeRecord* CurrentStyleRecord();

private:
    void moveToTwips(SWFStyleChangeRecord* record, FlashPoint point);
    bool mergeLine(int32_t dx, int32_t dy);

    SwfList<SWFShapeRecord>* records_;
    FlashMovie* movie_;
};
