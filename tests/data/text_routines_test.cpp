#include "data/text_routines.h"

#include <gtest/gtest.h>

namespace {

struct ReplaceCase {
    const char* text;
    const char* find;
    const char* replacement;
    const char* expected;
};

QString q(const char* s) { return QString::fromUtf8(s); }

} // namespace

TEST(TextRoutines, ReplaceText2ReplacesUntilNoneIsLeft)
{
    const ReplaceCase cases[] = {
        {"0.7", ".", "", "07"},
        {"Times New Roman", " ", "", "TimesNewRoman"},
        {"Arial Bold", "Bold", "", "Arial "},
        {"aab", "ab", "b", "b"},        // each replacement makes a new occurrence: searched again
        {"xaaabbby", "ab", "", "xy"},
        {"abc", "", "x", "abc"},        // nothing to find
        {"", "a", "b", ""},
        {"abc", "z", "y", "abc"},
        {R"({\pntext\f1\'B7\tab}}x)", R"({\pntext\f1\'B7\tab}})", "}", "}x"},
        // a replacement as long as the searched text or longer is searched again from the start
        {"aab", "ab", "ba", "baa"},
        {"aaab", "ab", "ba", "baaa"},
        {"abab", "ab", "bxa", "bxbxaxa"},
        {"xaab", "ab", "bab", "xabab"}, // holds the searched text: each original occurrence once
    };
    for (const auto& c : cases) {
        QString result = "stale";
        replace_text2(q(c.text), q(c.find), result, q(c.replacement));
        EXPECT_EQ(result, q(c.expected)) << c.text << " / " << c.find;
    }
}

TEST(TextRoutines, ReplacementHoldingTheSearchedTextEnds)
{
    const ReplaceCase cases[] = {
        {"a.b.c", ".", "..", "a..b..c"},
        {"xx", "x", "xx", "xxxx"},
        {"ab", "ab", "ab", "ab"},
        {"ab", "ab", "cab", "cab"},
    };
    for (const auto& c : cases) {
        QString result;
        replace_text2(q(c.text), q(c.find), result, q(c.replacement));
        EXPECT_EQ(result, q(c.expected)) << c.text << " / " << c.find;
    }
    QString result;
    replace_text(q("x\\ x y"), q("x"), result, q("xx"));
    EXPECT_EQ(result, q("xx\\ xx y"));
    // A replacement that doubles what follows it at every step ends too, each original
    // occurrence replaced once.
    const QString growing = QString(64, 'a') + "b";
    replace_text2(growing, q("ab"), result, q("bbaa"));
    EXPECT_EQ(result, QString(63, 'a') + "bbaa");
}

TEST(TextRoutines, ReplaceTextOnlyBeforeBackslashOrBlank)
{
    const ReplaceCase cases[] = {
        {"A\\b A c", "A", "Z", "Z\\b Z c"},
        {"Ax A", "A", "Z", "Ax A"},                 // followed by a letter or by nothing
        {"aab\\", "ab", "b", "b\\"},                // again from the start after each one
        {"aab ", "ab", "b", "b "},
        {"aab\\", "ab", "b\\", "b\\\\\\"},    // a made occurrence before a backslash is replaced too
        {"", "A", "Z", ""},
        // the bullet rewrites of the sequence texts
        {"\\par {\\pntext\\f1\\'B7\\tab}\\pard\\'b7\\tab after",
         "{\\pntext\\f1\\'B7\\tab}\\pard\\'b7\\tab", "\\pard", "\\par \\pard after"},
        {"x{\\pntext\\f3\\'B7\\tab}\\pard\\qc y", "{\\pntext\\f3\\'B7\\tab}\\pard", "\\pard",
         "x\\pard\\qc y"},
        {"x{\\pntext\\f3\\'B7\\tab}\\pard}", "{\\pntext\\f3\\'B7\\tab}\\pard", "\\pard",
         "x{\\pntext\\f3\\'B7\\tab}\\pard}"},       // a brace is neither follower
    };
    for (const auto& c : cases) {
        QString result;
        replace_text(q(c.text), q(c.find), result, q(c.replacement));
        EXPECT_EQ(result, q(c.expected)) << c.text;
    }
}

TEST(TextRoutines, RemoveEnterTrimsTheTailOfARichText)
{
    const struct { const char* text; const char* expected; } cases[] = {
        {"x\r\n\\par \r\n\\par }\r\n", "x}"},
        {"x\\par\r\n}\r\n", "x\\par\r\n}"},
        {"", ""},
        {"abc\r\n\r\n", "abc"},
        {"a   }", "a }"},
        {"a\r\n\\par    }\r\n\r\n", "a}"},
        {"a }x", "a }x"},
        {"a\r\n\\par", "a\r\n\\par"},
        {"\r\n", ""},
    };
    for (const auto& c : cases) {
        QString result;
        remove_enter(q(c.text), result);
        EXPECT_EQ(result, q(c.expected)) << c.text;
    }
}

TEST(TextRoutines, RemoveBlanksDropsTrailingBlanksOnly)
{
    const struct { const char* text; const char* expected; } cases[] = {
        {"a  ", "a"}, {"   ", ""}, {"a b", "a b"}, {" a\t ", " a\t"}, {"", ""},
    };
    for (const auto& c : cases) {
        QString result;
        remove_blanks(q(c.text), result);
        EXPECT_EQ(result, q(c.expected)) << c.text;
    }
}
