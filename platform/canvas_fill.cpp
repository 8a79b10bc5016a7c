// Canvas::floodFill: a scan-line fill on the raw rows of the picture. Fields and zones are
// painted by it at the size of every export, so it works a run of pixels at a time: the clip is
// looked up once per run, and what has been painted is kept as runs per row, not per pixel.
#include "platform/canvas.h"

#include <algorithm>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr QRgb ColourBits = 0xFFFFFFu;

// A run of columns of one row, both ends included.
struct Run {
    int left;
    int right;
};

// The clip as runs of columns for bands of rows, so a fill asks it once per run.
class ClipRuns {
public:
    ClipRuns(const std::optional<QRegion>& clip, int width, int height)
    {
        if (!clip) {
            bands_.push_back({0, height - 1, {{0, width - 1}}});
            return;
        }
        const QRegion inside = clip->intersected(QRect(0, 0, width, height));
        // Cut the rows where any rectangle starts or ends, so that every band has one set of runs.
        std::vector<int> edges;
        for (const QRect& r : inside) {
            edges.push_back(r.top());
            edges.push_back(r.bottom() + 1);
        }
        std::sort(edges.begin(), edges.end());
        edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
        for (size_t i = 0; i + 1 < edges.size(); ++i) {
            Band band{edges[i], edges[i + 1] - 1, {}};
            for (const QRect& r : inside)
                if (r.top() <= band.top && r.bottom() >= band.bottom)
                    band.runs.push_back({r.left(), r.right()});
            if (band.runs.empty())
                continue;
            std::sort(band.runs.begin(), band.runs.end(), [](Run a, Run b) { return a.left < b.left; });
            std::vector<Run> merged{band.runs.front()};
            for (const Run& run : band.runs) {
                if (run.left <= merged.back().right + 1)
                    merged.back().right = std::max(merged.back().right, run.right);
                else
                    merged.push_back(run);
            }
            band.runs = std::move(merged);
            bands_.push_back(std::move(band));
        }
    }

    // The runs of row y, left to right; none outside the clip.
    const std::vector<Run>& row(int y) const
    {
        static const std::vector<Run> none;
        const auto after = std::upper_bound(bands_.begin(), bands_.end(), y,
                                            [](int value, const Band& band) { return value < band.top; });
        if (after == bands_.begin() || std::prev(after)->bottom < y)
            return none;
        return std::prev(after)->runs;
    }

private:
    struct Band {
        int top;
        int bottom;
        std::vector<Run> runs;
    };
    std::vector<Band> bands_;
};

// The runs painted so far in each row, kept in order of their left ends. The fill paints whole
// runs that never overlap, so a column lies in a painted run exactly when the last run starting
// at or before it reaches it. The paint may keep the pixels fillable (a border fill in another
// colour than the border), so the colours alone cannot tell what is done.
class PaintedRuns {
public:
    explicit PaintedRuns(int height) : rows_(size_t(height)) {}

    bool contains(int y, int x) const
    {
        const std::vector<Run>& runs = rows_[size_t(y)];
        const auto after = std::upper_bound(runs.begin(), runs.end(), x,
                                            [](int value, const Run& run) { return value < run.left; });
        return after != runs.begin() && std::prev(after)->right >= x;
    }

    void add(int y, Run run)
    {
        std::vector<Run>& runs = rows_[size_t(y)];
        const auto after = std::upper_bound(runs.begin(), runs.end(), run.left,
                                            [](int value, const Run& r) { return value < r.left; });
        runs.insert(after, run);
    }

private:
    std::vector<std::vector<Run>> rows_;
};

// The run holding column x, or none.
const Run* RunHolding(const std::vector<Run>& runs, int x)
{
    const auto found =
        std::find_if(runs.begin(), runs.end(), [x](const Run& run) { return run.left <= x && x <= run.right; });
    return found == runs.end() ? nullptr : &*found;
}

// Border fills every pixel that is not the key colour, Surface every pixel that is. The scans
// along a row look at four pixels at a time, as a fill covers most of a print-sized field.
template <FillMode Mode>
struct Fillable {
    QRgb key;
    bool operator()(QRgb pixel) const
    {
        const bool isKey = (pixel & ColourBits) == key;
        return Mode == FillMode::Border ? !isKey : isKey;
    }

    // The first column from `from` up to `to` (both included) whose pixel is fillable (or not,
    // by `wanted`); to + 1 when there is none.
    int firstRightward(const QRgb* line, int from, int to, bool wanted) const
    {
        int x = from;
#if defined(__SSE2__)
        // The bits of the four pixels that hold the key colour, and those to look for.
        const bool keyWanted = (Mode == FillMode::Border) != wanted;
        const __m128i colour = _mm_set1_epi32(int(ColourBits)), keys = _mm_set1_epi32(int(key));
        for (; x + 3 <= to; x += 4) {
            const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + x));
            int found = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(p, colour), keys)));
            if (!keyWanted)
                found ^= 0xF;
            if (found != 0)
                return x + __builtin_ctz(unsigned(found));
        }
#endif
        for (; x <= to; ++x)
            if ((*this)(line[x]) == wanted)
                return x;
        return to + 1;
    }

    // The last column from `to` down to `from` whose pixel is not fillable; from - 1 when every
    // one is.
    int lastLeftwardBlocked(const QRgb* line, int from, int to) const
    {
        int x = to;
#if defined(__SSE2__)
        const bool keyBlocks = Mode == FillMode::Border;
        const __m128i colour = _mm_set1_epi32(int(ColourBits)), keys = _mm_set1_epi32(int(key));
        for (; x - 3 >= from; x -= 4) {
            const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + x - 3));
            int blocked = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(p, colour), keys)));
            if (!keyBlocks)
                blocked ^= 0xF;
            if (blocked != 0)
                return x - 3 + (31 - __builtin_clz(unsigned(blocked)));
        }
#endif
        for (; x >= from; --x)
            if (!(*this)(line[x]))
                return x;
        return from - 1;
    }
};

// A place to start painting, with the run it was found from: that run lies in the row `from`
// and is painted already, so the row need not be looked at again under it.
struct Seed {
    int x;
    int y;
    int from;  // the row of the run it was found from; y itself for the first seed
    Run under;
};

// Pushes a seed for every run of fillable pixels of `line` (row y) between the columns, both
// included.
template <typename Test>
void SeedRuns(std::vector<Seed>& seeds, const QRgb* line, int y, int left, int right, const Test& fillable,
              int from, Run under)
{
    int x = left;
    while (x <= right) {
        x = fillable.firstRightward(line, x, right, true);
        if (x > right)
            return;
        seeds.push_back({x, y, from, under});
        x = fillable.firstRightward(line, x, right, false);
    }
}

template <FillMode Mode>
void ScanLineFill(QImage& image, const std::optional<QRegion>& clip, QPoint start, QRgb key, QRgb paint)
{
    const int height = image.height();
    const Fillable<Mode> fillable{key};
    const ClipRuns clipRuns(clip, image.width(), height);
    // Nothing to paint leaves a shared picture shared.
    const QRgb first = reinterpret_cast<const QRgb*>(image.constScanLine(start.y()))[start.x()];
    if (!fillable(first) || !RunHolding(clipRuns.row(start.y()), start.x()))
        return;
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    auto rowOf = [&](int y) { return reinterpret_cast<QRgb*>(bits + stride * y); };
    PaintedRuns painted(height);

    std::vector<Seed> seeds{{start.x(), start.y(), start.y(), {0, -1}}};
    while (!seeds.empty()) {
        const Seed seed = seeds.back();
        seeds.pop_back();
        const int y = seed.y;
        QRgb* line = rowOf(y);
        if (!fillable(line[seed.x]) || painted.contains(y, seed.x))
            continue;
        const Run* limit = RunHolding(clipRuns.row(y), seed.x);
        if (!limit)
            continue;
        const int left = fillable.lastLeftwardBlocked(line, limit->left, seed.x) + 1;
        const int right = fillable.firstRightward(line, seed.x, limit->right, false) - 1;
        std::fill(line + left, line + right + 1, paint);
        painted.add(y, {left, right});

        // Every run of fillable pixels touching this one from above or below gets a seed; under
        // the run this one was found from there is nothing new.
        for (const int next : {y - 1, y + 1}) {
            if (next < 0 || next >= height)
                continue;
            const QRgb* nextLine = rowOf(next);
            // Left and right of the skipped columns; an empty skip leaves the whole run on the right.
            const Run skip = next == seed.from ? seed.under : Run{0, -1};
            for (const Run& run : clipRuns.row(next)) {
                const int from = std::max(run.left, left), to = std::min(run.right, right);
                SeedRuns(seeds, nextLine, next, from, std::min(to, skip.left - 1), fillable, y, Run{left, right});
                SeedRuns(seeds, nextLine, next, std::max(from, skip.right + 1), to, fillable, y, Run{left, right});
            }
        }
    }
}

}  // namespace

void Canvas::floodFill(int x, int y, BgrColor color, FillMode mode)
{
    if (brush.style != BrushStyle::Solid || x < 0 || y < 0 || x >= width() || y >= height())
        return;
    const QRgb key = ToRgb(color) & ColourBits;
    const QRgb paint = ToRgb(brush.color);
    realize();
    if (mode == FillMode::Border)
        ScanLineFill<FillMode::Border>(image_, clip_, QPoint(x, y), key, paint);
    else
        ScanLineFill<FillMode::Surface>(image_, clip_, QPoint(x, y), key, paint);
}
