#include "output/rtf_to_html.h"
#include "data/text_routines.h"
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"
#include "platform/text_file.h"
#include "platform/rich_text_description.h"
#include "test_support.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <gtest/gtest.h>

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

const char* const Header = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n";
const char* const ArialTen = "<font face=\"Arial\" color=#000000 size=3 style=\"font-size: 10pt\">";

// A rich text with the one-font header, the body lines, and the closing "\par }".
QString richText(const char* body)
{
    return q(Header) + q("\\viewkind4\\uc1\\pard\\f0\\fs20 ") + q(body) + q("\r\n\\par }\r\n");
}

// What CreateHtmlText makes of such a text: the leading blank, the Arial 10 font element,
// the body's HTML and the closing font tag.
QString fragment(const char* html)
{
    return q(" ") + q(ArialTen) + q(html) + q("</font>");
}

} // namespace

TEST(RtfToHtml, ConvertsTheRichTextExamples)
{
    const struct { QString rtf; QString html; } cases[] = {
        {q(Header) + "\\viewkind4\\uc1\\pard\\f0\\fs20 Line one\r\n\\par Line two\r\n\\par }\r\n",
         fragment("Line one\r\n<br>Line two")},
        // bold run: the blank that ends a run is dropped, a second blank is text
        {richText("\\b bold\\b0  more"), fragment("<b>bold</b> more")},
        // two "\\b" against one "\\b0" in one run: bold
        {richText("\\b\\b0\\b x"), fragment("<b>x</b>")},
        // a font change closes and reopens bold around the new font element
        {q("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset0 Times New Roman;}}\r\n"
           "\\viewkind4\\uc1\\pard\\f0\\fs20\\b a\\f1  b\r\n\\par }\r\n"),
         q(" ") + ArialTen + "<b>a</b><font face=\"Times New Roman\" color=#000000 size=3 "
                             "style=\"font-size: 10pt\"><b> b</b></font>"},
        // a font change resets the colour to the automatic entry
        {q("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
           "\\viewkind4\\uc1\\pard\\f0\\fs20\\cf1 red\\f0  black\r\n\\par }\r\n"),
         q(" <font face=\"Arial\" color=#FF0000 size=3 style=\"font-size: 10pt\">red") + ArialTen
             + " black</font>"},
        // in a run with "\\super" the bold word is not seen
        {richText("\\super\\b x\\nosupersub  y"), fragment("<sup>x</sup> y")},
        {richText("\\sub 2\\nosupersub  O"), fragment("<sub>2</sub> O")},
        // a control word before CR LF takes the next word into its run
        {richText("\\b\r\nNext word\\b0  end"), fragment("<b>word</b> end")},
        // bullets: a bullet group is a list item, an empty one before "\\pard" leaves none
        {richText("a\r\n\\par {\\pntext\\f1\\'B7\\tab}item\r\n\\par {\\pntext\\f1\\'B7\\tab}\\pard b"),
         fragment("a\r\n<br><li>item\r\n<br>b")},
        // alignment blocks
        {richText("\\qc mid\r\n\\par \\pard\\qr right\r\n\\par \\pard left"),
         q(" ") + ArialTen + "<center>" + ArialTen + "mid\r\n<br></center><div align=right>" + ArialTen
             + "right\r\n<br></div>" + ArialTen + "left</font>"},
        // underline, italic and strike switch on and off
        {richText("\\ul u\\ulnone  \\i i\\i0  \\strike s\\strike0  x"),
         fragment("<u>u</u> <i>i</i> <strike>s</strike> x")},
        // styles still open at the end are closed in the order bold, underline, italic, strike
        {richText("\\b\\i\\ul\\strike all"), fragment("<b><i><u><strike>all</b></u></i></strike>")},
        // blanks in a row
        {richText("a   b"), fragment("a &nbsp;&nbsp;b")},
        // sizes: 24 half-points, 25 (halves round to even) and 35
        {q(Header) + "\\viewkind4\\uc1\\pard\\f0\\fs24 x\r\n\\par }\r\n",
         q(" <font face=\"Arial\" color=#000000 size=3 style=\"font-size: 12pt\">x</font>")},
        {q(Header) + "\\viewkind4\\uc1\\pard\\f0\\fs25 x\r\n\\par }\r\n",
         q(" <font face=\"Arial\" color=#000000 size=3 style=\"font-size: 12pt\">x</font>")},
        {q(Header) + "\\viewkind4\\uc1\\pard\\f0\\fs35 x\r\n\\par }\r\n",
         q(" <font face=\"Arial\" color=#000000 size=5 style=\"font-size: 18pt\">x</font>")},
        // no font table: every face is Arial; no colour table: every colour black
        {q("{\\rtf1\\ansi\r\n\\pard\\f2\\fs20\\cf3 x\\par }"), q(" <font face=\"Arial\" color=#000000 size=3 "
                                                                 "style=\"font-size: 10pt\">x</font>")},
        // a style sheet is dropped with the header
        {q("{\\rtf1\\ansi{\\stylesheet{\\s0 Normal;}}\r\n\\pard\\fs20 x\\par }"),
         q(" <font face=\"Arial\" color=#000000 size=3 style=\"font-size: 10pt\">x</font>")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CreateHtmlText(c.rtf), c.html) << qPrintable(c.rtf);
}

TEST(RtfToHtml, PlainTextOnlyGetsItsLineBreaks)
{
    const struct { const char* text; const char* html; } cases[] = {
        {"", ""},
        {"a\r\nb\r\n", "a<br>b"},
        {"{\\rtf2 x", "{\\rtf2 x"},
        {"{\\RTF1 x", "{\\RTF1 x"},
        {"Tom & Jerry <3\r\n\r\n", "Tom &amp; Jerry &lt;3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CreateHtmlText(q(c.text)), q(c.html)) << c.text;
}

TEST(RtfToHtml, TextIsEscapedAndEscapedCharactersDecoded)
{
    const struct { const char* body; const char* html; } cases[] = {
        {"a < b & c > d", "a &lt; b &amp; c &gt; d"},
        {"<script>x</script>", "&lt;script&gt;x&lt;/script&gt;"},
        {"Caf\\'e9 cr\\'e8me", "Café crème"},
        {"\\'80 and \\u8364?5", "€ and €5"},
        {"\\u937?\\u-3913?", "Ω\uf0b7"},
        // escaped characters directly after a control word or before one keep their text
        {"\\b\\'e9t\\'e9\\b0  x", "<b>été</b> x"},
        {"x \\u8364?5\\i\\f0 y", "x €5<i>y</i>"},
        {"\\{braces\\} and \\\\", "&#123;braces&#125; and \\"},
        {"say \"hi\"", "say \"hi\""},
        {"\\'ff\\'ff\\'ff", "&#255;&#255;&#255;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CreateHtmlText(richText(c.body)), fragment(c.html)) << c.body;
    // a face from the file cannot leave its attribute
    EXPECT_EQ(CreateHtmlText("{\\rtf1{\\fonttbl{\\f0\\fnil A\"&B\\'e9;}}\r\n\\pard\\f0\\fs20 x\\par }"),
              q(" <font face=\"A&quot;&amp;Bé\" color=#000000 size=3 style=\"font-size: 10pt\">x</font>"));
}

TEST(RtfToHtml, FallbacksTabsAndCharactersThatAreNone)
{
    const struct { const char* body; QString html; } cases[] = {
        // "\ucN" says how many characters after a "\uN" are its fallback
        {"\\uc2\\u8364 ee", "€"},
        {"\\uc0\\u8364 x", "€x"},
        {"\\uc2\\u8364\\'80\\'80x", "€x"},
        {"\\uc2\\pard\\u8364 eex", "€x"},
        {"\\u8364?x", "€x"},
        // a tab shows as a blank, also when the writer ends it with its own blank
        {"Pass\\tab then", "Pass then"},
        {"a\\tab\\tab b", "a &nbsp;b"},
        // "\uN" beyond the signed 16 bits names no character: its fallback shows
        {"x\\u65536?y", "x?y"},
        {"x\\u-32769?y", "x?y"},
        {"x\\u99999999999?y", "x?y"},
        {"x\\u32767?y", QString("x") + QChar(0x7FFF) + "y"},
        // "\ucN" holds to the end of its group; escaped braces open or close none
        {"{\\uc0 \\u8220}\\u8220\\'93x", "\u201c\u201cx"},
        {"{\\uc2{\\uc0 \\u8364}\\u8364 ab}\\u8364?c", "\u20ac\u20ac\u20acc"},
        {"{\\uc0 \\}\\u8364}\\u8364?x", "&#125;\u20ac\u20acx"},
        {"{\\uc0 {\\b b\\b0}\\u8364}\\u8364?x", "<b>b</b>\u20ac\u20acx"},
        {"}\\uc0\\u8364 x", "\u20acx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CreateHtmlText(richText(c.body)), q(" ") + ArialTen + c.html + "</font>") << c.body;
}

TEST(RtfToHtml, FixtureComesOutAsTheConverterSays)
{
    const QString html = CreateHtmlText(ReadTextFile(FixturePath("rich_sequence_text.rtf")));
    const QString times = "<font face=\"Times New Roman\" color=#000000 size=4 style=\"font-size: 14pt\">";
    EXPECT_EQ(html,
              q(" ") + ArialTen + "Pick &amp; roll: the <b>guard</b> passes to the "
                  "<font face=\"Arial\" color=#FF0000 size=3 style=\"font-size: 10pt\">post" + ArialTen + ".\r\n"
                  "<br><center>" + times + "<i>Café crème €5</i>" + ArialTen + "\r\n"
                  "<br></center>" + ArialTen + "<li><u>Screen</u> left &lt;here&gt;\r\n"
                  "<br><li><font face=\"Arial\" color=#0000FF size=3 style=\"font-size: 10pt\">Cut" + ArialTen
                  + " to the basket\r\n"
                  "<br><div align=right>" + ArialTen
                  + "x<sup>2</sup> and H<sub>2</sub>O <strike>old</strike></font>");
}

TEST(RtfToHtml, TextWrittenByTheEditorConverts)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat plain;
    plain.setFontFamilies({"Arial"});
    plain.setFontPointSize(10);
    QTextCharFormat red = plain;
    red.setForeground(QColor(255, 0, 0));
    red.setFontWeight(QFont::Bold);
    c.insertText("Pass & cut", plain);
    c.insertBlock();
    c.createList(QTextListFormat::ListDisc);
    c.insertText("one ", plain);
    c.insertText("red", red);
    c.insertBlock();
    c.insertText("two", plain);
    EXPECT_EQ(CreateHtmlText(WriteRtf(doc)),
              q(" ") + ArialTen + "Pass &amp; cut\r\n<br><li>one <font face=\"Arial\" color=#FF0000 size=3 "
                  "style=\"font-size: 10pt\"><b>red\r\n<br><li></b>" + ArialTen + "two</font>");
}

TEST(RtfToHtml, RemoveCrapDropsClosingTagsThatCloseNothing)
{
    const struct { const char* text; const char* tag; const char* expected; } cases[] = {
        {"<b>a</b>b</b>", "</b>", "<b>a</b>b"},
        {"</b>x", "</b>", "x"},
        {"<b><b>a</b></b>", "</b>", "<b><b>a</b>"},  // both openings claim the first closing
        {"<br></b>", "</b>", "<br>"},                 // "<br>" opens nothing
        {"<li>a</li></li>", "</li>", "<li>a</li>"},
        {"<center>x</center></center>", "</center>", "<center>x</center>"},
        {"", "</b>", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemoveStrayClosingTags(q(c.text), q(c.tag)), q(c.expected)) << c.text;
}

TEST(RtfToHtml, RemoveCrapExaminesOnlyTheFirstHundred)
{
    EXPECT_EQ(RemoveStrayClosingTags(QString("</b>").repeated(101), "</b>"), "</b>");
    // an opening tag after all hundred examined closing tags claims the hundredth
    EXPECT_EQ(RemoveStrayClosingTags(QString("x</b>").repeated(100) + "<b>y", "</b>"),
              QString("x").repeated(99) + "x</b><b>y");
}

TEST(RtfToHtml, TailAndBlankHelpers)
{
    EXPECT_EQ(RemoveTrailingBreaks("a<br><br>"), "a");
    EXPECT_EQ(RemoveTrailingBreaks("<br>a"), "<br>a");
    EXPECT_EQ(ReplaceBlanks("a   b c  "), "a &nbsp;&nbsp;b c &nbsp;");
    EXPECT_EQ(ReplaceBlanks(""), "");
}

TEST(RtfToHtml, TableLookups)
{
    const QString fonts = "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset0 Times New Roman;}";
    EXPECT_EQ(FontTableSize(fonts), 2);
    EXPECT_EQ(FontTableSize("{\\fonttbl{\\f1 B;}"), 0);
    EXPECT_EQ(FontTableSize(""), 0);
    const struct { QString table; int font; const char* face; } faces[] = {
        {fonts, 1, "Arial"}, {fonts, 2, "Times New Roman"}, {fonts, 0, "Arial"}, {fonts, 3, "Arial"},
        {"{\\fonttbl{\\f0\\fnil Courier}", 1, "Arial"}, // no ";" after the name
    };
    for (const auto& f : faces)
        EXPECT_EQ(FontFace(f.table, f.font), q(f.face)) << f.font;

    const QString colours = "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue10;}\r";
    EXPECT_EQ(ColourTableSize(colours), 3);
    EXPECT_EQ(ColourTableSize(""), 0);
    const struct { QString table; int colour; const char* hex; } hexes[] = {
        {colours, 0, "#000000"}, {colours, 1, "#FF0000"}, {colours, 2, "#00800A"},
        {colours, 7, "#00800A"},                                   // beyond the table: the last entry
        {"{\\colortbl ;\\green255;}", 1, "#00FF00"},                // missing components count 0
        {"{\\colortbl ;\\red2x5\\green9\\blue0;}", 1, "#000000"},   // not a number
        {"", 3, "#000000"},
    };
    for (const auto& h : hexes)
        EXPECT_EQ(ColourString(h.table, h.colour), q(h.hex)) << qPrintable(h.table) << h.colour;

    const struct { int size; const char* html; const char* points; } sizes[] = {
        {20, "3", "10"}, {24, "3", "12"}, {25, "3", "12"}, {27, "4", "14"}, {35, "5", "18"},
        {15, "3", "8"}, {0, "1", "0"},
    };
    for (const auto& s : sizes) {
        EXPECT_EQ(HtmlSizeString(s.size), q(s.html)) << s.size;
        EXPECT_EQ(PointSizeString(s.size), q(s.points)) << s.size;
    }
}

TEST(RtfToHtml, FormattingRunsAreFoundBySubstring)
{
    const struct { const char* run; bool formatting; } cases[] = {
        {"\\b", true}, {"\\lang1033", true}, {"\\fi-360", true}, {"\\sa200", true}, {"\\tab", true},
        {"\\viewkind4", false}, {"\\line", false}, {"\\'e9", false}, {"\\u8364?", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsFormattingRun(q(c.run)), c.formatting) << c.run;
}

// The text as the editor stores it: the bullet groups of the rich-text control rewritten,
// the tail trimmed, and "\par\pard }" in place of the closing brace.
static QString storedText(const QString& rtf)
{
    QString text = rtf;
    for (int v = 0; v <= 20; ++v) {
        const QString group = QString("{\\pntext\\f%1\\'B7\\tab}").arg(v);
        const QString rewrites[][2] = {
            {group + "\\pard\\'b7\\tab", "\\pard"}, {group + "\\pard", "\\pard"}, {group + "}", "}"}};
        for (const auto& r : rewrites) {
            replace_text(text, r[0], text, r[1]);
            replace_text2(text, r[0], text, r[1]);
        }
    }
    for (QString previous; previous != text;) {
        previous = text;
        remove_enter(previous, text);
    }
    text.chop(1);
    return text + "\\par\\pard }";
}

TEST(RtfToHtml, EditorTextSurvivesStoringAndConverts)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat arial;
    arial.setFontFamilies({"Arial"});
    arial.setFontPointSize(10);
    QTextCharFormat times = arial;
    times.setFontFamilies({"Times New Roman"});
    times.setFontItalic(true);
    times.setForeground(QColor(0, 128, 0));
    c.insertText("Caf\u00e9 ", arial);
    c.insertText("vert", times);
    c.insertBlock();
    c.createList(QTextListFormat::ListDisc);
    c.insertText("one", arial);
    c.insertBlock();
    c.insertText("", arial);
    c.insertBlock();
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centred);
    c.insertText("end", arial);

    // Stored texts end in "\\par\\pard }": the alignment change there closes the centred block.
    const QString stored = storedText(WriteRtf(doc));
    QTextDocument reread;
    ReadRtf(stored, reread);
    EXPECT_EQ(describe(reread), describe(doc)) << qPrintable(stored);
    EXPECT_EQ(CreateHtmlText(stored),
              q(" ") + ArialTen + "Café <font face=\"Times New Roman\" color=#008000 size=3 "
                  "style=\"font-size: 10pt\"><i>vert\r\n<br><li></i>" + ArialTen + "one\r\n<br><li>\r\n"
                  "<br><center>" + ArialTen + "end<br></center>" + ArialTen + "</font>");
}

TEST(RtfToHtml, TextKeptOnOneLineKeepsItsWords)
{
    // Each body follows the font table directly, as the store keeps a text on one line, and
    // on a line of its own after the header, as the editor writes it: both give the fragment.
    const QString table = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}";
    const struct { const char* body; QString html; } cases[] = {
        {"\\f0\\fs20 Runner on station one.\\par }", fragment("Runner on station one.")},
        {"\\f0\\fs20 Line one\r\n\\par Line two\\par }", fragment("Line one\r\n<br>Line two")},
        {"\\viewkind4\\uc1\\pard\\f0\\fs20 Caf\\'e9 \\u8364?5\\par }", fragment("Café €5")},
        {"\\b\\f0\\fs20 Bold\\b0  text\\par }", fragment("<b>Bold</b> text")},
        // an escaped character ends the header's words and keeps its text
        {"\\'e9t\\'e9\\par }", q(" été</font>")},
        {"\\u8220?go\\u8221?\\par }", q(" \u201cgo\u201d</font>")},
    };
    for (const auto& c : cases) {
        for (const QString& layout : {table + c.body + "\r\n", table + c.body, table + "\r\n" + c.body + "\r\n"})
            EXPECT_EQ(CreateHtmlText(layout), c.html) << qPrintable(layout);
    }
    // no formatting word: the header's words and the blank that ends them go
    EXPECT_EQ(CreateHtmlText("{\\rtf1\\ansi\\deff0\\nouicompat Plain words\\par }\r\n"), q(" Plain words</font>"));
}
