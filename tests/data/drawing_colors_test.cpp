/*
 * Checks how colour lists for drawings are built. AddColorToList appends decimal colour texts
 * without repeats, and FillCustomColorList fills a list by mode. AddDrawingColors, AddPlayColors,
 * DrawingColorList and DrawingColorCount gather the colours that one drawing or the whole play
 * uses. Each test starts from two sequences and the field and side colours set in SetUp, then adds
 * parts through the add helper.
 */
#include "data/drawing_colors.h"

#include "data/colour_slots.h"
#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/point_lists.h"
#include "data/program_state.h"
#include "data1_fixture.h"

#include <gtest/gtest.h>

namespace {

class DrawingColorsTest : public Data1Fixture {
protected:
    void SetUp() override
    {
        Data1Fixture::SetUp();
        // The hex colours match the decimal texts the tests expect: 0x438B13 is 4426515, 0x318EB0
        // is 3247792, 0xD0FFF8 is 13697016 and 0x80EAA0 is 8448672.
        State().colours.defaultField = {Colors{true, 0x438B13, ""}, Colors{true, 0x318EB0, ""}, Colors{true, 0xD0FFF8, ""},
                              Colors{true, 0xD0FFF8, ""}};
        State().colours.offense = {true, 0xD0FFF8, "0"};
        State().colours.defense = {true, 0x80EAA0, "1"};
        AddSequence(1, 1, false);
        AddSequence(2, 2, false);
    }
    // Adds a part of the given type to drawing d with its colour and second colour; every other
    // field is zero or empty.
    static void add(int d, const QString& type, int color, int color2, const QString& extra4 = "")
    {
        AddPart(d, 0, type, 0, 0, 10, 10, 0, 0, 0, color, color2, 0, 0, 0, "", "", "", extra4);
    }
};

TEST_F(DrawingColorsTest, AddColorToListSkipsNegativesAndLooksAtTheFirst256Only)
{
    QStringList list;
    AddColorToList(list, -1);
    EXPECT_TRUE(list.isEmpty());
    for (int i = 0; i < 300; ++i)
        AddColorToList(list, i);
    // Only the first 256 entries are searched for a repeat, so 5 at index 5 is not added again.
    // 299 sits at index 299 and is appended a second time.
    AddColorToList(list, 5);
    EXPECT_EQ(list.size(), 300);
    AddColorToList(list, 299);
    EXPECT_EQ(list.size(), 301);
    EXPECT_EQ(list.last(), "299");
}

TEST_F(DrawingColorsTest, CustomColorListModes)
{
    add(1, "Circle", 1234, 5678);
    add(2, "ellipse", 999, -1);
    State().fieldColours.chosen[1].Color = 4242;
    QStringList list;
    // Mode 0 opens with the 18-entry palette and ends with the circle's 1234 and 5678; the
    // ellipse's 999 and the chosen field colour 4242 stay out.
    FillCustomColorList(list, 0);
    const QStringList palette = {"0",        "128",     "32768",    "32896",    "8388608",  "8388736",
                                 "8421376",  "8421504", "10789024", "12632256", "255",      "65280",
                                 "65535",    "16711680", "16711935", "16776960", "15780518", "16777215"};
    EXPECT_EQ(list.mid(0, 18), palette);
    EXPECT_EQ(list.mid(list.size() - 4), (QStringList{"1234", "5678", "12639424", "15793151"}));
    EXPECT_FALSE(list.contains("999"));
    EXPECT_FALSE(list.contains("4242"));

    FillCustomColorList(list, 2);
    EXPECT_EQ(list.first(), "3247792");
    // The default field and side colours are among the element defaults, so they add nothing.
    const QStringList defaults = {"3247792", "4426515", "13697016", "8448672", "1234", "5678"};
    EXPECT_EQ(list, defaults);

    // Mode 3 holds the chosen field colour, fifth in the list.
    FillCustomColorList(list, 3);
    EXPECT_EQ(list.at(4), "4242");
}

TEST_F(DrawingColorsTest, DrawingColorsWithZoneTints)
{
    // The court's 0x010203 takes the place of the first default field colour 0x438B13, which
    // appears nowhere in the expected list.
    AddPart(1, 2, "Court", 0, 0, 369, 465, 0x010203, 0, 0, 0, -1, 0, 0, 0, "", "", "", "");
    add(1, "Circle", 255, -1);
    add(1, "ellipse", 0, 0); // tint 7105644, no extra4: grey fill
    QStringList list;
    AddDrawingColors(list, 1);
    const int f0 = 0x010203;
    const int f1 = 0x318EB0;
    const int f2 = 0xD0FFF8;
    // Tint 7105644 = (108, 108, 108): factor 0.8 on every channel.
    auto tinted = [](int c) {
        // Each channel is scaled by 0.8, rounded and capped at 255: a channel of 255 becomes 204,
        // and 248 becomes 198.
        auto ch = [](int v) { return std::min(int(std::lrint(v * 0.8)), 255) & 0xFF; };
        return ch(c & 0xFF) + 256 * ch((c >> 8) & 0xFF) + 65536 * ch((c >> 16) & 0xFF);
    };
    QStringList expected = {"0", "16777215", "13421772"};
    // Repeats are skipped, so the offense colour 13697016, which equals f2, is counted once.
    for (int c : {f1, f0, f2, 0x80EAA0, 13697016, 255, 8421504, tinted(f1), tinted(f2), tinted(f0), 32767}) {
        if (!expected.contains(QString::number(c)))
            expected.append(QString::number(c));
    }
    EXPECT_EQ(list, expected);
    EXPECT_EQ(DrawingColorCount(1), expected.size());
}

TEST_F(DrawingColorsTest, WholePlayCountsEachColourOnceAndBlackAndWhiteGreysAll)
{
    add(1, "Circle", 255, -1);
    add(2, "Circle", 255, 65280);
    QStringList one;
    AddDrawingColors(one, 1);
    QStringList play;
    AddPlayColors(play);
    EXPECT_EQ(DrawingColorCount(WholePlayColors), one.size() + 1); // 65280 is new
    EXPECT_EQ(DrawingColorList(WholePlayColors), play);
    EXPECT_EQ(DrawingColorList(1), one);
    // Each drawing's list ends with 32767, yet the whole-play list holds it only once.
    EXPECT_EQ(play.count("32767"), 1);

    State().colours.blackAndWhite = true;
    QStringList grey;
    AddPlayColors(grey);
    ASSERT_EQ(grey.last(), "32767");
    // With black and white on, every entry but the closing 32767 is already grey, so GrayColor
    // leaves it unchanged.
    for (const QString& entry : grey.mid(0, grey.size() - 1)) {
        const int c = entry.toInt();
        EXPECT_EQ(GrayColor(c), c) << c;
    }
}

} // namespace
