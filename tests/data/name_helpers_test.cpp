/*
 * Tests the name and text helpers: cleaning names for display and file names, the 256-colour
 * bitmap name, splitting tab-separated fields, the key filters, text block size measured on a
 * Canvas, and listing installed fonts and sizes. The font tests expect Liberation Sans to be
 * installed.
 */
#include "data/font_lists.h"
#include "data/name_helpers.h"
#include "data/text_metrics.h"
#include "platform/canvas.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

namespace {

// CleanName lowercases the text and drops characters outside the kept set. FileNameOf also turns
// spaces into underscores. For example, "Zone: #1 (Press)/Half" becomes "zone 1 presshalf", then
// "zone_1_presshalf".
TEST(NameHelpers, CleaningNamesForFiles)
{
    const struct {
        const char* text;
        const char* clean;
        const char* fileName;
    } cases[] = {
        {"Zone: #1 (Press)/Half", "zone 1 presshalf", "zone_1_presshalf"},
        {"FAST BREAK", "fast break", "fast_break"},
        {"a!b$c%d&e*f,g<h>i\\j^k|l@m", "abcdefghijklm", "abcdefghijklm"},
        {"keep+-.;=?[]{}_~'\"", "keep+-.;=?[]{}_~'\"", "keep+-.;=?[]{}_~'\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CleanName(c.text), c.clean);
        EXPECT_EQ(FileNameOf(c.text), c.fileName);
    }
    EXPECT_EQ(StripSpaces(" a b  c "), "abc");
}

TEST(NameHelpers, Bmp256Name)
{
    // The whole path is lowercased, and 256 goes before a ".bmp" extension of any case. Other
    // extensions come back unchanged, case kept.
    EXPECT_EQ(Bmp256Name("C/Logos/MyLogo.BMP"), "c/logos/mylogo256.bmp");
    EXPECT_EQ(Bmp256Name("logo.bmp"), "logo256.bmp");
    EXPECT_EQ(Bmp256Name("Logo.Png"), "Logo.Png");
}

TEST(NameHelpers, SplitTabFieldsSetsOnlyWhatItFinds)
{
    // The fields start with sentinel values, so the test can show which ones the split actually
    // writes.
    QString a = "a", b = "b", c = "c";
    SplitTabFields("no tab here", a, b, c);
    EXPECT_EQ(QStringList({a, b, c}), QStringList({"a", "b", "c"}));
    // With one tab only the first field is written, trimmed. The second and third keep their old
    // values.
    SplitTabFields(" Offense \t Zone press ", a, b, c);
    EXPECT_EQ(QStringList({a, b, c}), QStringList({"Offense", "b", "c"}));
    SplitTabFields("1\t Offense \t Zone\t Press one ", a, b, c);
    // The third field takes everything after the second tab, including any further tabs, trimmed
    // at its ends.
    EXPECT_EQ(QStringList({a, b, c}), QStringList({"1", "Offense", "Zone\t Press one"}));
}

TEST(NameHelpers, FormatVersionIsSeven)
{
    EXPECT_EQ(FormatVersion(), 7);
}

// Each key is checked by three filters: numeric entry, name entry and general text. Backspace
// passes all three, while CR, hyphen and underscore pass only the general filter.
TEST(NameHelpers, KeyFilters)
{
    const struct {
        QChar key;
        bool numeric;
        bool name;
        bool allowed;
    } cases[] = {
        {'5', true, true, true},
        {'.', true, true, true},
        {'-', false, false, true},
        {QChar(8), true, true, true},   // backspace
        {QChar(13), false, false, true}, // CR
        {'a', false, true, true},
        {' ', false, true, true},
        {'#', false, true, true},
        {'_', false, false, true},
        {'"', false, false, false},
        {'`', false, false, false},
        {'|', false, false, false},
        {'*', false, false, false},
        {':', false, false, false},
        {'/', false, false, false},
        {'\\', false, false, false},
        {QChar(0xE9), false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.key.unicode()));
        EXPECT_EQ(NumericKeyAllowed(c.key), c.numeric);
        EXPECT_EQ(NameKeyAllowed(c.key), c.name);
        EXPECT_EQ(CharAllowed(c.key), c.allowed);
    }
}

TEST(TextMetrics, HeightCountsLinesOfElevenTenthsTheFontHeight)
{
    Canvas picture(10, 10);
    // 10 points are 13 pixels at 96 per inch: |round(1.1 x -13)| = 14 per line.
    EXPECT_EQ(TextBlockHeight(picture, "", "Liberation Sans", 0, 10), 14.0);
    EXPECT_EQ(TextBlockHeight(picture, "a\r\nb", "Liberation Sans", 0, 10), 28.0);
    // A trailing CRLF starts a third line: 3 x 14 = 42. Style 1 is bold, as the picture's font
    // shows after the call.
    EXPECT_EQ(TextBlockHeight(picture, "a\r\nb\r\n", "Liberation Sans", 1, 10), 42.0);
    EXPECT_EQ(picture.font.name, "Liberation Sans");
    EXPECT_EQ(picture.font.style, FontBold);
    EXPECT_EQ(picture.font.size, 10);
}

TEST(TextMetrics, WidthIsTheWidestLine)
{
    Canvas picture(10, 10);
    const double one = TextBlockWidth(picture, "WWWW", "Liberation Sans", 0, 12);
    EXPECT_GT(one, 0.0);
    // The block is as wide as its widest line, so the narrow lines add nothing.
    EXPECT_EQ(TextBlockWidth(picture, "i\r\nWWWW\r\nii", "Liberation Sans", 0, 12), one);
    EXPECT_EQ(TextBlockWidth(picture, "", "Liberation Sans", 0, 12), 0.0);
}

TEST(Fonts, ListsInstalledOutlineFontsOnce)
{
    QStringList all;
    ListTrueTypeFonts("", all);
    ASSERT_TRUE(all.contains("Liberation Sans")) << all.join(", ").toStdString();
    // removeDuplicates returning 0 shows each family is listed once.
    EXPECT_EQ(all.removeDuplicates(), 0);

    QStringList one = {"Liberation Sans"};
    ListTrueTypeFonts("Liberation Sans", one);
    // A family already in the list is not added again.
    EXPECT_EQ(one, QStringList{"Liberation Sans"});

    // Lookup ignores case and returns the installed spelling. An unknown name gives an empty
    // string.
    EXPECT_EQ(FindFontName("liberation sans"), "Liberation Sans");
    EXPECT_EQ(FindFontName("no such font"), QString());
}

TEST(Fonts, EnumerationCallbacks)
{
    QStringList list;
    // Names starting with @ and fonts that are not outline fonts are skipped, and so are repeats.
    FontFamilyEnumProc("@Vertical", true, list);
    FontFamilyEnumProc("Bitmap Font", false, list);
    FontFamilyEnumProc("Arial", true, list);
    FontFamilyEnumProc("Arial", true, list);
    EXPECT_EQ(list, QStringList{"Arial"});

    QStringList sizes = {"7"};
    // Fixed sizes are appended right-aligned to three characters, skipping ones already listed.
    FontSizeEnumProc(false, 8, sizes);
    FontSizeEnumProc(false, 12, sizes);
    FontSizeEnumProc(false, 8, sizes);
    EXPECT_EQ(sizes, QStringList({"7", "  8", "12"}));
    // A scalable font replaces the list with the standard sizes: 16 of them, from 8 to 60.
    FontSizeEnumProc(true, 0, sizes);
    EXPECT_EQ(sizes.first(), "  8");
    EXPECT_EQ(sizes.last(), "60");
    EXPECT_EQ(sizes.size(), 16);

    QStringList listed;
    ListFontSizes("Liberation Sans", listed);
    // Liberation Sans is scalable, so ListFontSizes gives that same standard list.
    EXPECT_EQ(listed, sizes);
}

} // namespace
