/*
 * Cuts a shape's straight and curved edges into dash pieces while copying its style changes, with
 * one dash pattern running on across all edges. Dasher holds the pattern state: the current entry,
 * the length left in it, and whether it draws. It also keeps two positions: pos_ is the exact
 * position along the source path, and pen_ is the rounded point where the last written record
 * ended. Every new delta is taken from pen_, so rounding errors do not add up. walk splits one
 * edge's length at pattern boundaries, and piece turns each part into a move or an edge record.
 */
#include "swf/flash_dash.h"

#include "platform/rounding.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Samples taken along a curve to measure it.
constexpr int CurveSteps = 32;
// A curve piece shorter than this (twips) is drawn straight.
constexpr double ShortCurvePiece = 40;
constexpr double Epsilon = 1e-6;

struct PointF {
    double x = 0, y = 0;
};

PointF Lerp(PointF a, PointF b, double t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

double Distance(PointF a, PointF b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

class Dasher {
public:
    Dasher(SwfList<SWFShapeRecord>& dest, const std::vector<int32_t>& dashes, uint16_t gapStyle)
        : dest_(dest), dashes_(dashes), gapStyle_(gapStyle), left_(dashes.front()) {}

    void styleChange(const SWFStyleChangeRecord& record)
    {
        auto* copy = dest_.Add(new SWFStyleChangeRecord());
        copy->Assign(record);
        if (record.StateMoveTo) {
            // Move coordinates are absolute, so both positions are set directly from the deltas.
            pos_ = {double(record.DeltaX), double(record.DeltaY)};
            pen_ = {record.DeltaX, record.DeltaY};
        }
        if (record.StateLineStyle)
            lineStyle_ = record.LineStyle;
    }

    void straight(int32_t dx, int32_t dy)
    {
        const PointF from = pos_;
        const PointF to{from.x + dx, from.y + dy};
        walk(Distance(from, to), [&](double s0, double s1, double length) {
            piece(Lerp(from, to, s1 / length), nullptr, s1 - s0);
        });
        pos_ = to;
    }

    void curve(const SWFCurvedEdgeRecord& c)
    {
        const PointF p0 = pos_;
        const PointF p1{p0.x + c.ControlDeltaX, p0.y + c.ControlDeltaY};
        const PointF p2{p1.x + c.AnchorDeltaX, p1.y + c.AnchorDeltaY};
        const auto at = [&](double t) { return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t); };
        // Arc length at each sample, to turn lengths along the curve into parameters.
        std::vector<double> lengths(CurveSteps + 1, 0.0);
        // The table approximates arc length with 32 chords. parameter(s) finds the chord holding s
        // and interpolates inside it, so s equal to lengths[16] gives t = 0.5.
        for (int i = 1; i <= CurveSteps; ++i)
            lengths[size_t(i)] = lengths[size_t(i - 1)] + Distance(at(double(i - 1) / CurveSteps), at(double(i) / CurveSteps));
        const auto parameter = [&](double s) {
            for (int i = 1; i <= CurveSteps; ++i) {
                const double a = lengths[size_t(i - 1)], b = lengths[size_t(i)];
                if (s <= b + Epsilon)
                    return (i - 1 + (b > a ? (s - a) / (b - a) : 0.0)) / CurveSteps;
            }
            return 1.0;
        };
        walk(lengths.back(), [&](double s0, double s1, double) {
            const double t0 = parameter(s0), t1 = parameter(s1);
            // The part of a quadratic curve between t0 and t1 is the quadratic curve whose
            // control point lies on the tangent at t0.
            const PointF start = at(t0);
            const PointF tangent{2 * ((1 - t0) * (p1.x - p0.x) + t0 * (p2.x - p1.x)),
                                 2 * ((1 - t0) * (p1.y - p0.y) + t0 * (p2.y - p1.y))};
            // The derivative at t0 is 2((1−t0)(p1−p0)+t0(p2−p1)). Scaling it by half the parameter
            // span gives the sub-curve's control point: t0 = 0 and t1 = 1 give p1 back.
            const PointF control{start.x + tangent.x * (t1 - t0) / 2, start.y + tangent.y * (t1 - t0) / 2};
            piece(at(t1), &control, s1 - s0);
        });
        pos_ = p2;
    }

    void copy(const SWFShapeRecord& record)
    {
        // Only end records are carried over; a record of any other kind is not copied.
        if (record.Kind == ShapeRecordEnd)
            dest_.Add(new SWFEndShapeRecord());
    }

private:
    // Calls piece(s0, s1, length) for the pieces of a path of that length, moving on through
    // the pattern.
    template <class Piece>
    void walk(double length, Piece piece)
    {
        double s = 0;
        // With pattern {100, 50} and an edge of 250 starting fresh, the pieces are 0–100 drawn,
        // 100–150 gap and 150–250 drawn. The 100 entry is then used up, so the next edge starts in
        // a 50 gap. A zero entry gives no piece but still flips drawing_.
        while (length - s > Epsilon) {
            const double step = std::min(left_, length - s);
            if (step > Epsilon)
                piece(s, s + step, length);
            s += step;
            left_ -= step;
            if (left_ <= Epsilon) {
                next_ = (next_ + 1) % dashes_.size();
                left_ = dashes_[next_];
                drawing_ = !drawing_;
            }
        }
    }

    void piece(PointF end, const PointF* control, double length)
    {
        const PointI target{int32_t(Round64(end.x)), int32_t(Round64(end.y))};
        // A gap without a line style becomes a move to the absolute rounded target, leaving no
        // ink.
        if (!drawing_ && gapStyle_ == 0) {
            auto* move = dest_.Add(new SWFStyleChangeRecord());
            move->StateMoveTo = true;
            move->DeltaX = target.x;
            move->DeltaY = target.y;
            pen_ = target;
            return;
        }
        // A gap with a line style is drawn between two style changes, switching to gapStyle_ and
        // then back to the line style last seen in the source.
        if (!drawing_)
            dest_.Add(new SWFStyleChangeRecord())->SetLineStyle(gapStyle_);
        edge(target, control, length);
        if (!drawing_)
            dest_.Add(new SWFStyleChangeRecord())->SetLineStyle(lineStyle_);
    }

    struct PointI {
        int32_t x, y;
    };

    void edge(PointI target, const PointF* control, double length)
    {
        // Curve pieces shorter than ShortCurvePiece, and all straight pieces, become straight
        // edges. A straight piece that rounds to the pen's own point writes nothing.
        if (control && length >= ShortCurvePiece) {
            const PointI c{int32_t(Round64(control->x)), int32_t(Round64(control->y))};
            auto* curve = dest_.Add(new SWFCurvedEdgeRecord());
            curve->ControlDeltaX = c.x - pen_.x;
            curve->ControlDeltaY = c.y - pen_.y;
            curve->AnchorDeltaX = target.x - c.x;
            curve->AnchorDeltaY = target.y - c.y;
        } else if (target.x != pen_.x || target.y != pen_.y) {
            dest_.Add(new SWFStraightEdgeRecord(target.x - pen_.x, target.y - pen_.y));
        }
        pen_ = target;
    }

    SwfList<SWFShapeRecord>& dest_;
    const std::vector<int32_t>& dashes_;
    uint16_t gapStyle_;
    uint16_t lineStyle_ = 0;
    size_t next_ = 0;
    double left_;
    bool drawing_ = true;
    PointF pos_;
    PointI pen_{0, 0};
};

}  // namespace

void DashRecords(const SwfList<SWFShapeRecord>& Source, SwfList<SWFShapeRecord>& Dest,
                 const std::vector<int32_t>& DashTwips, uint16_t GapLineStyle)
{
    // Cutting needs a nonempty pattern with no negative entry and a positive total, since walk
    // would keep stepping through zero lengths otherwise. When these do not hold, the records are
    // copied unchanged.
    const bool cut = !DashTwips.empty() && std::all_of(DashTwips.begin(), DashTwips.end(), [](int32_t d) { return d >= 0; }) &&
                     std::accumulate(DashTwips.begin(), DashTwips.end(), int64_t(0)) > 0;
    if (!cut) {
        CopyShapeRecords(Source, Dest);
        return;
    }
    Dasher dasher(Dest, DashTwips, GapLineStyle);
    for (const SWFShapeRecord* record : Source) {
        if (const auto* style = dynamic_cast<const SWFStyleChangeRecord*>(record))
            dasher.styleChange(*style);
        else if (const auto* curve = dynamic_cast<const SWFCurvedEdgeRecord*>(record))
            dasher.curve(*curve);
        else if (const auto* line = dynamic_cast<const SWFStraightEdgeRecord*>(record))
            dasher.straight(line->DeltaX, line->DeltaY);
        else
            dasher.copy(*record);
    }
}
