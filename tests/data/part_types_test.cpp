/*
 * Checks the part-type predicates and default drawing levels against a table of type names, and
 * the end form that closes a chain of line parts. The cases show that the equipment test ignores
 * case while the line tests do not. Any unknown or empty type gets level 1000.
 */
#include "data/part_types.h"

#include <gtest/gtest.h>

namespace {

TEST(PartTypes, TestsAndLevels)
{
    // Each row gives one type with the expected answer of every predicate and its default level.
    // Equipment types also count as symbols but take level 3000, not 4000.
    const struct {
        const char* type;
        bool symbol, equipment, ball, line, lineEnd;
        int level;
    } cases[] = {
        {"Court", false, false, false, false, false, 0},
        {"court", false, false, false, false, false, 0},
        {"Circle", true, false, false, false, false, 4000},
        {"Otriangl", true, false, false, false, false, 4000},
        {"Dpop", true, false, false, false, false, 4000},
        {"Crossf", true, false, false, false, false, 4000},
        {"Coach", true, false, false, false, false, 4000},
        {"Goal", true, true, false, false, false, 3000},
        {"goal", true, true, false, false, false, 3000},
        {"PYLON", true, true, false, false, false, 3000},
        {"Ball", false, false, true, false, false, 5000},
        {"Ballf", false, false, true, false, false, 5000},
        {"loop", false, false, false, true, false, 6000},
        {"pass", false, false, false, true, false, 6000},
        {"ppass", false, false, false, true, true, 6000},
        {"pdribbel", false, false, false, true, true, 6000},
        {"Ploop", false, false, false, false, false, 6000}, // levels lower-case, tests do not
        {"Pass", false, false, false, false, false, 6000},
        {"poly", false, false, false, false, false, 1000},
        {"ppoly", false, false, false, false, false, 1000},
        {"ellipse", false, false, false, false, false, 1000},
        {"Text", false, false, false, false, false, 2000},
        {"text", false, false, false, false, false, 2000},
        {"", false, false, false, false, false, 1000},
        {"Unknown", false, false, false, false, false, 1000},
    };
    for (const auto& c : cases) {
        const QString type = c.type;
        // Streaming the type names the failing row, since all six checks share one loop.
        EXPECT_EQ(IsSymbolType(type), c.symbol) << c.type;
        EXPECT_EQ(IsEquipmentType(type), c.equipment) << c.type;
        EXPECT_EQ(IsBallType(type), c.ball) << c.type;
        EXPECT_EQ(IsLineType(type), c.line) << c.type;
        EXPECT_EQ(IsLineEndType(type), c.lineEnd) << c.type;
        EXPECT_EQ(DefaultLevelOfType(type), c.level) << c.type;
    }
}

TEST(PartTypes, EndFormOfAChain)
{
    // The end form puts a "p" before a type that lacks one and keeps a type that already starts
    // with it: "loop" becomes "ploop", while "pscreen" stays.
    const struct { const char* type; const char* end; } cases[] = {
        {"pass", "ppass"}, {"ppass", "ppass"}, {"loop", "ploop"}, {"pscreen", "pscreen"},
        {"poly", "ppoly"}, {"ppoly", "ppoly"}, {"dribbel", "pdribbel"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EndFormOfType(c.type), c.end) << c.type;
}

} // namespace
