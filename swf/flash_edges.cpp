/*
 * Appends outline records to a caller's list while tracking the pen, scaling each input by the
 * movie's coordinate factor unless IgnoreMovieSettings is set. Moves reuse the last style-change
 * record when there is one. Lines are split so that no delta exceeds 65535 twips, and they may be
 * merged into the previous edge when OptimizeEdges is set. Curves that lie on a line become lines.
 * MakeEllipse and CurveDelta switch IgnoreMovieSettings on around inner calls whose values are
 * already in twips, and restore it afterwards.
 */
#include "swf/flash_edges.h"

#include "platform/rounding.h"
#include "swf/flash_movie.h"

#include <cmath>
#include <cstdlib>

namespace {

// Longest delta of one straight edge, in twips.
constexpr int64_t MaxEdgeDelta = 65535;
constexpr int32_t TwipsPerPixel = 20;

// Signs of control and anchor deltas of the eight curves of an ellipse, from the middle of its
// right side round through the bottom, left and top.
constexpr int EllipseSigns[8][4] = {
    {0, 1, -1, 1}, {-1, 1, -1, 0}, {-1, 0, -1, -1}, {-1, -1, 0, -1},
    {0, -1, 1, -1}, {1, -1, 1, 0}, {1, 0, 1, 1}, {1, 1, 0, 1},
};
constexpr double EllipseNear = 0.207;
constexpr double EllipseFar = 0.1465;

int64_t PiecesFor(int64_t delta)
{
    // The number of pieces a delta needs, rounded up: 140000 twips needs 3, and 0 needs 0.
    return (std::llabs(delta) + MaxEdgeDelta - 1) / MaxEdgeDelta;
}

}  // namespace

FlashEdges::FlashEdges(SwfList<SWFShapeRecord>* Records, FlashMovie* Movie) : records_(Records), movie_(Movie)
{
    auto* first = records_->Add(new SWFStyleChangeRecord());
    first->SetFillStyle1(0);
}

int32_t FlashEdges::CoordinateFactor() const
{
    if (IgnoreMovieSettings || !movie_)
        return 1;
    return movie_->CoordinateFactor();
}

SWFStyleChangeRecord* FlashEdges::CurrentStyleRecord()
{
    if (auto* last = dynamic_cast<SWFStyleChangeRecord*>(records_->Last()))
        return last;
    return records_->Add(new SWFStyleChangeRecord());
}

void FlashEdges::moveToTwips(SWFStyleChangeRecord* record, FlashPoint point)
{
    Pen = point;
    record->DeltaX = point.X;
    record->DeltaY = point.Y;
    record->StateMoveTo = true;
    LastMoveTo = point;
}

void FlashEdges::MoveTo(int32_t X, int32_t Y)
{
    SWFStyleChangeRecord* record = CurrentStyleRecord();
    const int32_t f = CoordinateFactor();
    const FlashPoint point{X * f, Y * f};
    // A move to where the pen already is gets dropped only while the initial style record is the
    // only record.
    if (point == Pen && records_->Count() == 1)
        return;
    moveToTwips(record, point);
}

void FlashEdges::MoveDelta(int32_t DX, int32_t DY)
{
    // CurrentStyleRecord runs before the zero test, so even a zero move appends a style-change
    // record when the last record is an edge.
    SWFStyleChangeRecord* record = CurrentStyleRecord();
    if (DX == 0 && DY == 0)
        return;
    const int32_t f = CoordinateFactor();
    moveToTwips(record, FlashPoint{Pen.X + DX * f, Pen.Y + DY * f});
}

bool FlashEdges::mergeLine(int32_t dx, int32_t dy)
{
    auto* last = dynamic_cast<SWFStraightEdgeRecord*>(records_->Last());
    // The exact Kind check keeps records of any other kind from being merged.
    if (!last || last->Kind != ShapeRecordStraightEdge)
        return false;
    const bool bothVertical = dx == 0 && last->DeltaX == 0 && (dy > 0) == (last->DeltaY > 0);
    const bool bothHorizontal = dy == 0 && last->DeltaY == 0 && (dx > 0) == (last->DeltaX > 0);
    if (bothVertical || bothHorizontal) {
        if (std::llabs(int64_t(last->DeltaX) + dx) >= MaxEdgeDelta ||
            std::llabs(int64_t(last->DeltaY) + dy) >= MaxEdgeDelta)
            return false;
        last->DeltaX += dx;
        last->DeltaY += dy;
        return true;
    }
    // Diagonal edges merge only when the new delta equals the last one, which doubles it, and only
    // while the doubled length stays under the limit.
    if (last->DeltaX != dx || last->DeltaY != dy)
        return false;
    if (Round64(2.0 * std::hypot(double(dx), double(dy))) >= MaxEdgeDelta)
        return false;
    last->DeltaX += dx;
    last->DeltaY += dy;
    return true;
}

SWFStraightEdgeRecord* FlashEdges::LineDelta(int32_t DX, int32_t DY)
{
    if (DX == 0 && DY == 0)
        return nullptr;
    const int32_t f = CoordinateFactor();
    const int64_t dx = int64_t(DX) * f;
    const int64_t dy = int64_t(DY) * f;
    SWFStraightEdgeRecord* result = nullptr;
    if (OptimizeEdges && mergeLine(int32_t(dx), int32_t(dy))) {
        result = static_cast<SWFStraightEdgeRecord*>(records_->Last());
    } else {
        const int64_t n = std::max(PiecesFor(dx), PiecesFor(dy));
        for (int64_t e = 1; e <= n; ++e) {
            // Each piece is the difference of rounded running positions, so the pieces add up
            // exactly: dx = 140000 over 3 pieces gives 46667, 46666 and 46667.
            const int64_t ex = Round64(double(dx) / double(n) * double(e)) - Round64(double(dx) / double(n) * double(e - 1));
            const int64_t ey = Round64(double(dy) / double(n) * double(e)) - Round64(double(dy) / double(n) * double(e - 1));
            result = records_->Add(new SWFStraightEdgeRecord(int32_t(ex), int32_t(ey)));
        }
    }
    Pen.X += int32_t(dx);
    Pen.Y += int32_t(dy);
    return result;
}

SWFCurvedEdgeRecord* FlashEdges::CurveDelta(int32_t ControlDX, int32_t ControlDY, int32_t AnchorDX, int32_t AnchorDY)
{
    const int32_t f = CoordinateFactor();
    const int32_t cx = ControlDX * f, cy = ControlDY * f, ax = AnchorDX * f, ay = AnchorDY * f;
    const FlashPoint end{Pen.X + cx + ax, Pen.Y + cy + ay};

    int32_t lineX = 0, lineY = 0;
    bool degenerate = true;
    // Four cases lie on one line: no control delta, no anchor delta, both deltas horizontal, or
    // both vertical. Each is written as one straight edge.
    if (cx == 0 && cy == 0) {
        lineX = ax, lineY = ay;
    } else if (ax == 0 && ay == 0) {
        lineX = cx, lineY = cy;
    } else if (cy == 0 && ay == 0) {
        lineX = cx + ax;
    } else if (cx == 0 && ax == 0) {
        lineY = cy + ay;
    } else {
        degenerate = false;
    }
    if (degenerate) {
        // The deltas are already scaled, so scaling is turned off for this LineDelta call to keep
        // them from being multiplied twice.
        const bool ignore = IgnoreMovieSettings;
        IgnoreMovieSettings = true;
        LineDelta(lineX, lineY);
        IgnoreMovieSettings = ignore;
        Pen = end;
        return nullptr;
    }
    auto* curve = records_->Add(new SWFCurvedEdgeRecord());
    curve->ControlDeltaX = cx;
    curve->ControlDeltaY = cy;
    curve->AnchorDeltaX = ax;
    curve->AnchorDeltaY = ay;
    Pen = end;
    return curve;
}

void FlashEdges::MakeRectangle(int32_t Width, int32_t Height)
{
    LineDelta(Width, 0);
    LineDelta(0, Height);
    LineDelta(-Width, 0);
    LineDelta(0, -Height);
}

void FlashEdges::MakeEllipse(int32_t Width, int32_t Height)
{
    // In pixel coordinates the curve points are computed in twips, for precision.
    const bool ignore = IgnoreMovieSettings;
    // With a factor of 20 the box is converted to twips here and scaling is switched off. The
    // EllipseNear and EllipseFar fractions are then truncated in twips rather than in pixels.
    if (CoordinateFactor() == TwipsPerPixel) {
        Width *= TwipsPerPixel;
        Height *= TwipsPerPixel;
        IgnoreMovieSettings = true;
    }
    // The outline starts in the middle of the box's right side. With Width = Height = 1000, the
    // first curve has control (0, 207) and anchor (-146, 146).
    MoveDelta(Width, Height / 2);
    for (int i = 0; i < 8; ++i) {
        const bool even = i % 2 == 0;
        const double a = even ? EllipseNear : EllipseFar;
        const double b = even ? EllipseFar : EllipseNear;
        const int* p = EllipseSigns[i];
        CurveDelta(Trunc(p[0] * a * Width), Trunc(p[1] * a * Height), Trunc(p[2] * b * Width),
                   Trunc(p[3] * b * Height));
    }
    IgnoreMovieSettings = ignore;
}

void FlashEdges::EndShape()
{
    records_->Add(new SWFEndShapeRecord());
}
