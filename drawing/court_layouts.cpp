/*
 * Holds the fixed pixel coordinates of the diamond and plate-box courts in three sizes, on a
 * picture whose centre line is x = 184. The lines both layouts share for a size sit in one table.
 * LinesOf joins them with a layout's own second base and foul-line segments, and MakeDiamonds and
 * MakeBoxes fill one layout per size from literals. DiamondLayouts and BoxLayouts build their
 * arrays once and return them by constant reference.
 */
#include "drawing/court_layouts.h"

namespace {

using Points = QList<QPoint>;

// Home plate, base paths, bases and rubber of one size; the plate-box layout shares all but
// the second base.
struct SharedLines {
    Points HomePlate, BasePaths, FirstBase, ThirdBase, Rubber;
};

// Indexed by size: 0 large, 1 medium, 2 small, as in MakeDiamonds and MakeBoxes. The base paths
// run from first base over second to third; the large one goes from (360, 219) up 176 and across
// 176 to (184, 43).
const std::array<SharedLines, CourtSizeCount> Shared{{
    {{{184, 397}, {187, 394}, {187, 391}, {181, 391}, {181, 394}},
     {{360, 219}, {184, 43}, {8, 219}},
     {{360, 219}, {356, 215}, {352, 219}, {356, 223}},
     {{8, 219}, {12, 215}, {16, 219}, {12, 223}},
     {{178, 225}, {178, 228}, {190, 228}, {190, 225}}},
    {{{184, 395}, {186, 393}, {186, 391}, {182, 391}, {182, 393}},
     {{311, 268}, {184, 141}, {57, 268}},
     {{311, 268}, {308, 271}, {305, 268}, {308, 265}},
     {{57, 268}, {60, 271}, {63, 268}, {60, 265}},
     {{180, 273}, {180, 275}, {188, 275}, {188, 273}}},
    {{{184, 405}, {185, 404}, {185, 403}, {183, 403}, {183, 404}},
     {{260, 329}, {184, 253}, {108, 329}},
     {{260, 329}, {258, 327}, {256, 329}, {258, 331}},
     {{108, 329}, {110, 327}, {112, 329}, {110, 331}},
     {{182, 332}, {182, 333}, {186, 333}, {186, 332}}},
}};

// Builds the result by position, so the argument order must follow CourtLines' member order:
// shared plate and paths, the layout's own second base, shared bases and rubber, then the right
// and left foul segments. size must be below CourtSizeCount, since std::array's [] does not check
// it.
CourtLines LinesOf(int size, const Points& secondBase, CourtSegment right, CourtSegment left)
{
    const SharedLines& s = Shared[size];
    return CourtLines{s.HomePlate, s.BasePaths, secondBase, s.FirstBase, s.ThirdBase, s.Rubber, right, left};
}

std::array<DiamondLayout, CourtSizeCount> MakeDiamonds()
{
    std::array<DiamondLayout, CourtSizeCount> d;
    // Large (court types 0 and 3).
    d[0].HomeCircle = {148, 359, 220, 431};
    d[0].InfieldArc = {210, 330, {49, 99, 319, 367}};
    d[0].Mound = {159, 202, 209, 252};
    // Right and left pieces mirror each other about x = 184, or within a pixel of it: 190 pairs
    // with 178, and 203 with 165.
    d[0].RightBattersBox = {{190, 405}, {190, 387}, {203, 387}, {203, 405}};
    d[0].LeftBattersBox = {{178, 405}, {178, 387}, {165, 387}, {165, 405}};
    d[0].CatchersBox = {{191, 405}, {191, 422}, {177, 422}, {177, 405}};
    // Each foul-line segment runs at 45 degrees: the large right one, from (193, 387) to (368,
    // 212), goes 175 across and 175 up.
    d[0].Lines = LinesOf(0, {{184, 43}, {180, 47}, {184, 51}, {188, 47}}, {{193, 387}, {368, 212}},
                         {{176, 387}, {1, 212}});
    d[0].RightFoulStrip = {{205, 385}, {197, 375}, {369, 204}, {369, 221}};
    d[0].LeftFoulStrip = {{164, 385}, {172, 375}, {0, 204}, {0, 221}};
    d[0].InfieldPoint = {184, 274};
    // The grass diamond is the base-path square pulled in at each corner. Here that is 12 pixels
    // (8 to 20, 43 to 55, 360 to 348); medium uses 10 and small uses 8.
    d[0].GrassDiamond = {{184, 383}, {20, 219}, {184, 55}, {348, 219}};
    d[0].SecondBaseCircle = {151, 18, 217, 84};
    d[0].FirstBaseArc = {120, 240, {351, 210, 369, 228}};
    // The base points lie one pixel inside the grass diamond's side corners: 347 against 348, and
    // 21 against 20.
    d[0].FirstBasePoint = {347, 219};
    d[0].ThirdBaseArc = {-60, 60, {-1, 210, 17, 228}};
    d[0].ThirdBasePoint = {21, 219};
    // Medium (court types 1 and 4).
    d[1].HomeCircle = {158, 369, 210, 421};
    d[1].InfieldArc = {200, 340, {89, 182, 278, 376}};
    d[1].Mound = {166, 256, 202, 292};
    d[1].RightBattersBox = {{188, 399}, {188, 387}, {196, 387}, {196, 399}};
    d[1].LeftBattersBox = {{180, 399}, {180, 387}, {172, 387}, {172, 399}};
    d[1].CatchersBox = {{189, 399}, {189, 411}, {179, 411}, {179, 399}};
    d[1].Lines = LinesOf(1, {{184, 141}, {181, 144}, {184, 147}, {187, 144}}, {{193, 387}, {368, 212}},
                         {{176, 387}, {1, 212}});
    d[1].RightFoulStrip = {{205, 383}, {197, 375}, {363, 209}, {364, 224}};
    d[1].LeftFoulStrip = {{164, 383}, {172, 375}, {5, 208}, {4, 223}};
    d[1].InfieldPoint = {184, 274};
    d[1].GrassDiamond = {{184, 385}, {67, 268}, {184, 151}, {301, 268}};
    d[1].SecondBaseCircle = {160, 120, 208, 168};
    d[1].FirstBaseArc = {120, 240, {301, 261, 315, 275}};
    d[1].FirstBasePoint = {300, 268};
    d[1].ThirdBaseArc = {-60, 60, {53, 261, 67, 275}};
    d[1].ThirdBasePoint = {68, 268};
    // Small (court types 2 and 5).
    d[2].HomeCircle = {168, 389, 200, 421};
    d[2].InfieldArc = {198, 342, {127, 275, 241, 389}};
    d[2].Mound = {173, 321, 195, 343};
    d[2].RightBattersBox = {{187, 407}, {187, 400}, {192, 400}, {192, 407}};
    d[2].LeftBattersBox = {{181, 407}, {181, 400}, {176, 400}, {176, 407}};
    d[2].CatchersBox = {{188, 407}, {188, 414}, {180, 414}, {180, 407}};
    d[2].Lines = LinesOf(2, {{184, 253}, {182, 255}, {184, 257}, {186, 255}}, {{190, 400}, {368, 222}},
                         {{179, 400}, {1, 222}});
    d[2].RightFoulStrip = {{195, 402}, {187, 396}, {291, 292}, {292, 305}};
    d[2].LeftFoulStrip = {{173, 402}, {181, 396}, {77, 292}, {76, 305}};
    d[2].InfieldPoint = {184, 284};
    d[2].GrassDiamond = {{184, 397}, {116, 329}, {184, 261}, {252, 329}};
    d[2].SecondBaseCircle = {170, 239, 198, 267};
    d[2].FirstBaseArc = {120, 240, {255, 324, 265, 334}};
    d[2].FirstBasePoint = {251, 329};
    d[2].ThirdBaseArc = {-60, 60, {103, 324, 113, 334}};
    d[2].ThirdBasePoint = {117, 329};
    return d;
}

std::array<BoxLayout, CourtSizeCount> MakeBoxes()
{
    std::array<BoxLayout, CourtSizeCount> b;
    // Large (court types 6 and 9).
    b[0].InfieldArc = {210, 330, {49, 99, 319, 367}};
    b[0].BattersArea = {{198, 381}, {198, 437}, {170, 437}, {170, 381}};
    b[0].LeftPartition = {{179, 381}, {179, 404}, {170, 404}};
    b[0].RightPartition = {{189, 381}, {189, 404}, {198, 404}};
    // The box's second base sits above the diamond's: 41 against 43 here, 139 against 141 for
    // medium and 252 against 253 for small. It is therefore passed to LinesOf for each layout
    // instead of being shared.
    b[0].Lines = LinesOf(0, {{184, 41}, {180, 45}, {184, 49}, {188, 45}}, {{184, 396}, {368, 212}},
                         {{184, 395}, {1, 212}});
    // Box foul strips start on the centre line x = 184 on both sides, while diamond strips start
    // about 20 pixels to either side.
    b[0].RightFoulStrip = {{184, 406}, {184, 388}, {369, 204}, {369, 221}};
    b[0].LeftFoulStrip = {{184, 406}, {184, 388}, {0, 204}, {0, 221}};
    b[0].InfieldPoint = {184, 274};
    // Medium (court types 7 and 10); its arc ends one degree later than the medium diamond's.
    b[1].InfieldArc = {200, 341, {89, 182, 278, 376}};
    b[1].BattersArea = {{196, 381}, {196, 430}, {172, 430}, {172, 381}};
    b[1].LeftPartition = {{179, 381}, {179, 402}, {172, 402}};
    b[1].RightPartition = {{189, 381}, {189, 402}, {196, 402}};
    b[1].Lines = LinesOf(1, {{184, 139}, {181, 142}, {184, 145}, {187, 142}}, {{184, 396}, {368, 212}},
                         {{184, 395}, {1, 212}});
    b[1].RightFoulStrip = {{184, 404}, {184, 388}, {363, 209}, {364, 224}};
    b[1].LeftFoulStrip = {{184, 404}, {184, 388}, {5, 208}, {4, 224}};
    b[1].InfieldPoint = {184, 274};
    // Small (court types 8 and 11).
    b[2].InfieldArc = {198, 342, {127, 275, 241, 389}};
    b[2].BattersArea = {{194, 393}, {194, 432}, {174, 432}, {174, 393}};
    b[2].LeftPartition = {{179, 393}, {179, 409}, {174, 409}};
    b[2].RightPartition = {{189, 393}, {189, 409}, {194, 409}};
    b[2].Lines = LinesOf(2, {{184, 252}, {182, 254}, {184, 256}, {186, 254}}, {{184, 406}, {368, 222}},
                         {{184, 406}, {1, 223}});
    b[2].RightFoulStrip = {{184, 413}, {184, 399}, {291, 292}, {292, 305}};
    b[2].LeftFoulStrip = {{184, 413}, {184, 399}, {77, 292}, {76, 305}};
    b[2].InfieldPoint = {184, 284};
    return b;
}

}  // namespace

const std::array<DiamondLayout, CourtSizeCount>& DiamondLayouts()
{
    // MakeDiamonds runs on the first call only. C++ performs this initialisation once even when
    // first calls race, and every call returns the same array.
    static const std::array<DiamondLayout, CourtSizeCount> layouts = MakeDiamonds();
    return layouts;
}

const std::array<BoxLayout, CourtSizeCount>& BoxLayouts()
{
    static const std::array<BoxLayout, CourtSizeCount> layouts = MakeBoxes();
    return layouts;
}
