#pragma once
// The working table of an animation: the ball and symbol parts of every sequence of the
// loaded play, each paired with its part in the next sequence, their path lengths, the steps
// of every transition, the positions in between, and which field each sequence paints.
#include <QString>
#include <array>

// The most sequences an animation holds; a longer play is refused before the table is touched.
constexpr int MaxAnimSequences = 75;
// Slots of one sequence: at most 49 parts and the terminator after them.
constexpr int AnimSlotsPerSequence = 50;
constexpr int MaxAnimPartsPerSequence = AnimSlotsPerSequence - 1;
// The message every animation shows for a play longer than the table.
inline const QString TooManySequencesText = QStringLiteral("Unable to animate more than 75 sequences");

// How a part found its partner in the next sequence.
namespace AnimMatch {
constexpr int None = 0;       // no partner: not drawn in its sequence
constexpr int SameSlot = 1;   // the same slot of the next sequence
constexpr int SameSymbol = 2; // the first free slot with the same symbol
constexpr int Swap = 3;       // an offense circle that became a defense triangle, or back
constexpr int ByLabel = 4;    // found by its label; every part of the last sequence
}

// One ball or symbol part of one sequence.
struct AnimPart {
    int graphicnr = 0;
    QString type;          // at most 8 characters; empty after the last part of a sequence
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;            // the partner's position for pairs other than SameSlot
    int y2 = 0;
    int Match = AnimMatch::None;
    int color = 0;
    int color2 = 0;
    int arrow = 0;
    int size = 0;          // the stored y2: a symbol's size in percent
    int rotation = 0;
    int transparent = 0;
    QString tekst;         // at most 32 characters
    bool Taken = false;    // a part of the previous sequence chose this one
    double PathLength = 0;
};

// Which field a sequence paints and whether it is a still of the play.
struct CourtEntry {
    int CourtType = 0;
    int CourtDrawing = 0;  // 0: the court type's plain field in the default colours
    bool Shown = false;
};

// Which drawing's field the court table names: the animation window paints a sequence's own
// field only when it differs from the plain one; the exports always paint the sequence's own.
enum class CourtChoice { WhereItDiffers, AlwaysOwn };

class AnimPartTable {
public:
    // Fills the table from the loaded play: reset, parts paired, court table. False, with
    // nothing touched, when the play has more sequences than the table holds.
    bool FillFromLoadedPlay(CourtChoice Choice);
    // Empties sequences 1 to Count and stores Count (at most MaxAnimSequences).
    void Reset(int Count);
    // Fills the sequences from the loaded play's part rows and pairs each part with its
    // partner in the next sequence. Needs Reset first. With EveryTarget a part paired to the
    // same slot also takes its partner's position as its target (x2, y2), as the other pairs
    // do, so that every paired part names where it moves to (the Flash export reads that).
    void getPlayers(bool EveryTarget = false);
    // Fills the court table of every sequence.
    void getCourts(CourtChoice Choice);

    int SequenceCount() const { return N; }
    // Sequence k (1..N), slot i (1..50).
    const AnimPart& Part(int k, int i) const { return parts_[k][i]; }
    AnimPart& Part(int k, int i) { return parts_[k][i]; }
    // The number of parts of sequence k (the slots before the terminator).
    int PartCount(int k) const;
    double LongestPath(int k) const { return longestPath_[k]; }
    const CourtEntry& Court(int k) const { return courts_[k]; }

    // The distance a part moves to the same slot, or to the partner's slot, of the next sequence.
    double pathLength(int Seq, int Slot) const;
    double pathLengthTo(int Seq, int Slot, int Partner) const;
    // Where a part stands at a step: on its way to the next sequence (x1, y1), or along its
    // own line (x2, y2).
    int stepX1(int Seq, int Slot, int Step, int Steps, double Fraction) const;
    int stepY1(int Seq, int Slot, int Step, int Steps, double Fraction) const;
    int stepX2(int Seq, int Slot, int Step, int Steps, double Fraction) const;
    int stepY2(int Seq, int Slot, int Step, int Steps, double Fraction) const;

    // The part of the longest path that one step covers in the transition from sequence k.
    double Fraction(int k) const;
    // The steps of the transition from sequence k: about 5 play units of the longest path
    // each, at least 1.
    int StepsOfSequence(int k) const;
    // Where the part of sequence k, slot i stands at a step of the transition; false for a
    // part without partner, which is not drawn.
    bool PositionAt(int k, int i, int Step, int Steps, double Fraction, int& x, int& y) const;

private:
    void fillSequence(int k);
    void pair(int k, int i, int j, int Match, bool EveryTarget);
    template <typename Accepts> void pairPass(int Match, bool EveryTarget, Accepts accepts);

    int N = 0;
    std::array<std::array<AnimPart, AnimSlotsPerSequence + 1>, MaxAnimSequences + 2> parts_;
    std::array<double, MaxAnimSequences + 2> longestPath_{};
    std::array<CourtEntry, MaxAnimSequences + 2> courts_{};
};
