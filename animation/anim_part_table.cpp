/*
 * Builds the working table an animation plays from, one row of part slots per sequence of the
 * loaded play. FillFromLoadedPlay refuses an oversized play before touching anything, then resets
 * the table, copies each sequence's ball and symbol rows into slots 1 onward, and pairs every part
 * with one in the next sequence. Pairing runs in four passes of falling strictness: same slot,
 * same symbol, circle/triangle swap, then label. Each pair records its path length and can raise
 * its sequence's longest path, which sets Fraction and StepsOfSequence; PositionAt then
 * interpolates each paired part between its stand and its target. getCourts separately records
 * which field each sequence paints and whether its still is shown.
 */
#include "animation/anim_part_table.h"

#include "data/colour_slots.h"
#include "data/part_rows.h"
#include "data/part_types.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/program_state.h"
#include "data/settings_store.h"
#include "data/table_access.h"
#include "platform/dataset_condition.h"
#include "platform/rounding.h"

#include <algorithm>
#include <cmath>

namespace {

// A sequence where nothing moves still takes one step.
constexpr double StillPathLength = 0.1;
// Play units the longest path of a sequence advances in one step.
constexpr double UnitsPerStep = 5.0;
// Type and label strings are cut to these many characters when fillSequence copies a row.
constexpr int TypeLength = 8;
constexpr int TekstLength = 32;

// Worked in double, so a large coordinate difference is not squared in int; (0,0) to (3,4) gives
// 5.
double Distance(int xa, int ya, int xb, int yb)
{
    const double dx = double(xb) - xa, dy = double(yb) - ya;
    return std::sqrt(dx * dx + dy * dy);
}

// x + Step x Fraction x (target - x), rounded; the last step lands exactly on the target.
int StepTowards(int from, int target, int Step, int Steps, double Fraction)
{
    // Snapping the last step to the target keeps rounding, or a Fraction that does not divide the
    // path evenly, from leaving the part short: from 0 to 10 with Fraction 0.3 and Steps 3, steps
    // 1 and 2 give 3 and 6, and step 3 returns 10 rather than 9.
    if (Step == Steps)
        return target;
    // Each step is computed from the start point, not from the previous step, so rounding errors
    // never add up.
    return Round(from + Step * Fraction * (double(target) - from));
}

// Only the two exact, case-sensitive orders count; two parts of the same type are never a swap.
bool IsSwapPair(const QString& from, const QString& to)
{
    return (from == u"Circle" && to == u"Triangle") || (from == u"Triangle" && to == u"Circle");
}

// Either the labels are equal, or one part's label is the other's graphic number written in
// decimal: a label "7" matches a part with graphicnr 7. Two empty labels also count as equal.
bool LabelsMatch(const AnimPart& a, const AnimPart& b)
{
    return a.tekst == b.tekst || b.tekst == QString::number(a.graphicnr) || a.tekst == QString::number(b.graphicnr);
}

// True when the drawing's "Court" part keeps field colours or sizes of its own.
bool CourtHasOwnColours(ClientDataSet& court)
{
    // A stored value counts as the court's own only when it is nonzero and differs from the
    // default field colour in the given slot; thickness, rotation, arrow and color are checked
    // against slots 0 to 3.
    auto own = [](int stored, int slot) { return stored != 0 && stored != State().colours.defaultField[slot].Color; };
    return own(court.FieldByName("thickness").AsInteger(), 0) || own(court.FieldByName("rotation").AsInteger(), 1)
        || own(court.FieldByName("arrow").AsInteger(), 2) || own(court.FieldByName("color").AsInteger(), 3)
        || court.FieldByName("x2").AsInteger() != 0 || court.FieldByName("y2").AsInteger() != 0;
}

} // namespace

// Count is clamped to 0..MaxAnimSequences, so a negative count leaves N at 0 and clears nothing.
// Clearing type turns slot 1 into a terminator, so PartCount is 0 until fillSequence runs.
void AnimPartTable::Reset(int Count)
{
    N = std::clamp(Count, 0, MaxAnimSequences);
    for (int k = 1; k <= N; ++k) {
        for (AnimPart& part : parts_[k]) {
            part.type.clear();
            part.Taken = false;
        }
        // Starting at StillPathLength keeps Fraction from dividing by zero: with nothing moving,
        // Fraction is 5 / 0.1 = 50, 1/50 + 0.5 truncates to 0, and StepsOfSequence gives its
        // minimum of 1.
        longestPath_[k] = StillPathLength;
        // A drawing without a field part would otherwise keep the court type of an earlier
        // animation.
        courts_[k] = CourtEntry{};
    }
}

// Uses the table's default EveryTarget of false when pairing.
bool AnimPartTable::FillFromLoadedPlay(CourtChoice Choice)
{
    const int count = ::SequenceCount();
    // The count is checked before Reset, so a refused play leaves the previous table and N as they
    // were.
    if (count > MaxAnimSequences)
        return false;
    Reset(count);
    getPlayers();
    getCourts(Choice);
    return true;
}

// Counts nonempty types from slot 1 up to the first empty one: parts in slots 1 to 3 with slot 4
// empty stop i at 4 and give 3. The bound stops the scan at slot 50, so a full sequence gives 49.
int AnimPartTable::PartCount(int k) const
{
    int i = 1;
    while (i < AnimSlotsPerSequence && !parts_[k][i].type.isEmpty())
        ++i;
    return i - 1;
}

// Reads the drawing of sequence k through a cloned cursor of the part table, sorted by drawing,
// level and part number, so parts take their slots in that order.
void AnimPartTable::fillSequence(int k)
{
    auto rows = Datasets().partTable.CloneCursor();
    rows->setIndexFieldNames("Drawingnr;level;Partnr");
    rows->setFilter(OfDrawing(DrawingOfSequence(k)));
    rows->setFiltered(true);
    int slot = 0;
    // Rows past MaxAnimPartsPerSequence kept parts are dropped.
    for (rows->First(); !rows->Eof() && slot < MaxAnimPartsPerSequence; rows->Next()) {
        const PartFields row = PartFieldsOfRow(*rows);
        // Lines, texts and every other type take no slot.
        if (!IsBallType(row.Type) && !IsSymbolType(row.Type))
            continue;
        // Slots are 1-based; slot 0 stays unused.
        AnimPart& part = parts_[k][++slot];
        part.graphicnr = row.Graphicnr;
        part.type = row.Type.left(TypeLength);
        part.x1 = row.x1;
        part.y1 = row.y1;
        part.x2 = row.x2;
        part.y2 = row.y2;
        // A symbol's stored y2 is its size, so it is copied to size as well as to y2.
        part.size = row.y2;
        part.arrow = row.arrow;
        part.rotation = row.rotation;
        part.color = row.color;
        part.color2 = row.color2;
        part.transparent = row.transparent;
        part.tekst = row.tekst.left(TekstLength);
        part.Match = AnimMatch::None;
        part.Taken = false;
        part.PathLength = 0;
    }
    // Marks the end of the sequence; with 49 parts this writes slot 50, which exists because each
    // inner array has AnimSlotsPerSequence + 1 entries. With no matching rows it clears slot 1.
    parts_[k][slot + 1].type.clear();
}

// Links part i of sequence k to part j of sequence k + 1. SameSlot pairs reach j == i (the first
// pass demands it), so their path is measured to the same slot and their stored x2, y2 are kept
// unless EveryTarget asks for the partner's position. Every other match always stores the
// partner's position as target, and a Swap also takes the partner's type, so the part is drawn as
// the shape it becomes.
void AnimPartTable::pair(int k, int i, int j, int Match, bool EveryTarget)
{
    AnimPart& part = parts_[k][i];
    AnimPart& partner = parts_[k + 1][j];
    part.Match = Match;
    if (Match == AnimMatch::SameSlot) {
        part.PathLength = pathLength(k, i);
        if (EveryTarget) {
            part.x2 = partner.x1;
            part.y2 = partner.y1;
        }
    } else {
        part.PathLength = pathLengthTo(k, i, j);
        part.x2 = partner.x1;
        part.y2 = partner.y1;
        if (Match == AnimMatch::Swap)
            part.type = partner.type;
    }
    // Marks the partner so no later part, in this pass or a looser one, can claim it twice.
    partner.Taken = true;
    // The longest path of a transition sets its pace: every part covers its own distance in the
    // same number of steps.
    longestPath_[k] = std::max(longestPath_[k], part.PathLength);
}

// One pairing rule over every sequence: each part still without partner takes the first free
// part of the next sequence that the rule accepts.
template <typename Accepts>
void AnimPartTable::pairPass(int Match, bool EveryTarget, Accepts accepts)
{
    // k stops at N - 1 because the last sequence has no next one to pair with.
    for (int k = 1; k < N; ++k) {
        const int count = PartCount(k), nextCount = PartCount(k + 1);
        for (int i = 1; i <= count; ++i) {
            // Parts paired in an earlier, stricter pass are skipped, so pass order decides which
            // rule wins.
            if (parts_[k][i].Match != AnimMatch::None)
                continue;
            for (int j = 1; j <= nextCount; ++j) {
                const AnimPart& candidate = parts_[k + 1][j];
                // The first free candidate in slot order that the rule accepts wins; the break
                // keeps one part from taking two partners.
                if (!candidate.Taken && accepts(parts_[k][i], candidate, i, j)) {
                    pair(k, i, j, Match, EveryTarget);
                    break;
                }
            }
        }
    }
}

// Without the live play datasets nothing is filled: the table stays as Reset left it, with every
// PartCount 0.
void AnimPartTable::getPlayers(bool EveryTarget)
{
    if (PlayDatasets::live() == nullptr)
        return;
    // Every sequence is filled before any pairing, because each pass reads sequence k + 1.
    for (int k = 1; k <= N; ++k)
        fillSequence(k);

    pairPass(AnimMatch::SameSlot, EveryTarget, [](const AnimPart& a, const AnimPart& b, int i, int j) {
        return i == j && a.graphicnr == b.graphicnr && a.type == b.type;
    });
    pairPass(AnimMatch::SameSymbol, EveryTarget, [](const AnimPart& a, const AnimPart& b, int, int) {
        return a.graphicnr == b.graphicnr && a.type == b.type;
    });
    pairPass(AnimMatch::Swap, EveryTarget, [](const AnimPart& a, const AnimPart& b, int, int) {
        return a.graphicnr == b.graphicnr && IsSwapPair(a.type, b.type);
    });
    pairPass(AnimMatch::ByLabel, EveryTarget, [](const AnimPart& a, const AnimPart& b, int, int) {
        return a.type == b.type && LabelsMatch(a, b);
    });
    // The last sequence has no next one: its parts stand where they are.
    for (int i = 1, count = PartCount(N); N > 0 && i <= count; ++i)
        parts_[N][i].Match = AnimMatch::ByLabel;
}

// For each sequence the first "court" row (compared in lower case) sets the court type and names
// this drawing as the field only if the court has its own colours; later court rows are ignored,
// and any ppoly or ellipse row also names the drawing. Entries start from the CourtEntry Reset
// wrote, so CourtDrawing 0 means the plain field.
void AnimPartTable::getCourts(CourtChoice Choice)
{
    if (PlayDatasets::live() == nullptr)
        return;
    bool courtPackUsed = false;
    for (int k = 1; k <= N; ++k) {
        const int d = DrawingOfSequence(k);
        CourtEntry& entry = courts_[k];
        auto rows = FilteredCopy(Datasets().partTable, OfDrawing(d));
        bool courtFound = false;
        for (; !rows->Eof(); rows->Next()) {
            const QString type = rows->FieldByName("Type").AsString().toLower();
            if (type == u"court" && !courtFound) {
                courtFound = true;
                entry.CourtType = rows->FieldByName("Graphicnr").AsInteger();
                if (CourtHasOwnColours(*rows))
                    entry.CourtDrawing = d;
            } else if (type == u"ppoly" || type == u"ellipse") {
                entry.CourtDrawing = d;
            }
        }
        // A sequence marked for animation only still takes part in the transitions but has no
        // still of its own.
        entry.Shown = !SequenceAnimationOnly(k);
        courtPackUsed = courtPackUsed || HasPluginCourt(d);
    }
    QString prefix;
    int number = 0;
    ReadActivePlugin(prefix, number);
    // Own fields are forced for every sequence when the caller asks, when any drawing uses a
    // plugin court, or when an active plugin prefix is set.
    const bool ownFields = Choice == CourtChoice::AlwaysOwn || courtPackUsed || !prefix.isEmpty();
    for (int k = 1; ownFields && k <= N; ++k)
        courts_[k].CourtDrawing = DrawingOfSequence(k);
}

double AnimPartTable::pathLength(int Seq, int Slot) const
{
    return pathLengthTo(Seq, Slot, Slot);
}

// Only the stand points x1, y1 of the two parts are measured; the targets in x2, y2 play no part.
double AnimPartTable::pathLengthTo(int Seq, int Slot, int Partner) const
{
    const AnimPart& a = parts_[Seq][Slot];
    const AnimPart& b = parts_[Seq + 1][Partner];
    return Distance(a.x1, a.y1, b.x1, b.y1);
}

// Moves toward the same slot of the next sequence, which is the partner only for SameSlot pairs.
int AnimPartTable::stepX1(int Seq, int Slot, int Step, int Steps, double Fraction) const
{
    return StepTowards(parts_[Seq][Slot].x1, parts_[Seq + 1][Slot].x1, Step, Steps, Fraction);
}

int AnimPartTable::stepY1(int Seq, int Slot, int Step, int Steps, double Fraction) const
{
    return StepTowards(parts_[Seq][Slot].y1, parts_[Seq + 1][Slot].y1, Step, Steps, Fraction);
}

// Moves along the part's own x1 to x2 line; for pairs other than SameSlot, pair stored the
// partner's position there.
int AnimPartTable::stepX2(int Seq, int Slot, int Step, int Steps, double Fraction) const
{
    return StepTowards(parts_[Seq][Slot].x1, parts_[Seq][Slot].x2, Step, Steps, Fraction);
}

int AnimPartTable::stepY2(int Seq, int Slot, int Step, int Steps, double Fraction) const
{
    return StepTowards(parts_[Seq][Slot].y1, parts_[Seq][Slot].y2, Step, Steps, Fraction);
}

// The share of every part's own path covered per step: a longest path of 50 gives 0.1, so each
// part moves a tenth of its own distance, and shorter paths arrive together with the longest.
double AnimPartTable::Fraction(int k) const
{
    return UnitsPerStep / longestPath_[k];
}

int AnimPartTable::StepsOfSequence(int k) const
{
    // 1 / Fraction rounded half up: a longest path of 50 gives 10 + 0.5, truncated to 10 steps; a
    // path of 12 gives 2.4 + 0.5, so 2 steps, and the last step snaps onto the target.
    return std::max(1, Trunc(1 / Fraction(k) + 0.5));
}

// Parts without partner are not drawn. SameSlot pairs interpolate toward the next sequence's slot;
// every other pair interpolates along its own x1 to x2 line.
bool AnimPartTable::PositionAt(int k, int i, int Step, int Steps, double Fraction, int& x, int& y) const
{
    switch (parts_[k][i].Match) {
    case AnimMatch::None:
        return false;
    case AnimMatch::SameSlot:
        x = stepX1(k, i, Step, Steps, Fraction);
        y = stepY1(k, i, Step, Steps, Fraction);
        return true;
    default:
        x = stepX2(k, i, Step, Steps, Fraction);
        y = stepY2(k, i, Step, Steps, Fraction);
        return true;
    }
}
