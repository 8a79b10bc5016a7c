/*
 * Tests the RTF reader, the RTF writer and the rich-text edit built on them. The helpers build
 * documents with known formatting through a cursor. The header's describe() turns each document
 * into one text line per paragraph, so most checks compare two strings. Reader tests use the
 * fixture and small hand-written RTF snippets, and writer tests check the exact output and that
 * writing then reading keeps the description. The edit tests cover loading, saving, Shift+Enter
 * and the length limit.
 */
#include "platform/rich_text_edit.h"
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"
#include "platform/text_file.h"
#include "rich_text_description.h"
#include "test_support.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <gtest/gtest.h>

namespace {

// Each letter in styles switches one style on: b, i, u and s, with ^ for superscript and _ for
// subscript. If both ^ and _ are given, _ wins because it is set last. An invalid (default) colour
// sets no foreground, so describe() prints no colour for the run.
QTextCharFormat run(const QString& family, double points, const QString& styles = {},
                    const QColor& colour = {})
{
    QTextCharFormat f;
    f.setFontFamilies({family});
    f.setFontPointSize(points);
    // The weight is set even when not bold, because describe() calls a run bold only above
    // QFont::Medium.
    f.setFontWeight(styles.contains('b') ? QFont::Bold : QFont::Normal);
    f.setFontItalic(styles.contains('i'));
    f.setFontUnderline(styles.contains('u'));
    f.setFontStrikeOut(styles.contains('s'));
    if (styles.contains('^'))
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (styles.contains('_'))
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (colour.isValid())
        f.setForeground(colour);
    return f;
}

// The cursor's block gets a fresh format holding only the alignment. A bullet then turns that
// block into a new disc list.
void setParagraph(QTextCursor& cursor, Qt::Alignment alignment, bool bullet)
{
    QTextBlockFormat block;
    block.setAlignment(alignment);
    cursor.setBlockFormat(block);
    if (bullet)
        cursor.createList(QTextListFormat::ListDisc);
}

// A document with every kind of formatting the sequence texts carry.
void fillSample(QTextDocument& doc)
{
    QTextCursor c(&doc);
    setParagraph(c, Qt::AlignLeft, false);
    c.insertText("Plain ", run("Arial", 10));
    c.insertText("bold", run("Arial", 10, "b"));
    c.insertText(" and ", run("Arial", 10));
    c.insertText("red italic", run("Arial", 10, "i", QColor(255, 0, 0)));
    c.insertText(" {braces} \\ back\tslash", run("Arial", 10));
    c.insertBlock();
    setParagraph(c, Qt::AlignHCenter, false);
    c.insertText("Caf\u00e9 \u20ac5 \u03a9 ", run("Times New Roman", 14, "u"));
    c.insertText("big", run("Times New Roman", 20.5, "s", QColor(0, 0, 255)));
    c.insertBlock();
    setParagraph(c, Qt::AlignLeft, true);
    c.insertText("first item", run("Arial", 10));
    // There is no setParagraph here, so the new block keeps the bullet block's format and both
    // items share one list.
    c.insertBlock();
    c.insertText("second ", run("Arial", 10, "b"));
    c.insertText("blue", run("Times New Roman", 12, "b", QColor(0, 0, 255)));
    c.insertBlock();
    setParagraph(c, Qt::AlignRight, false);
    c.insertText("x", run("Arial", 10));
    c.insertText("2", run("Arial", 10, "^"));
    c.insertText(" H", run("Arial", 10));
    c.insertText("2", run("Arial", 10, "_b"));
    c.insertText("O", run("Arial", 10));
    // The final insertBlock leaves an empty left paragraph at the end, which describe() prints as
    // a bare "left" line and the round trip must keep.
    c.insertBlock();
    setParagraph(c, Qt::AlignLeft, false);
}

QString readFixture()
{
    return ReadTextFile(FixturePath("rich_sequence_text.rtf"));
}

} // namespace

// The expected text lists runs in document order, each as [text|family size styles colour]. This
// shows how the fixture's groups split the paragraphs into runs.
TEST(RtfReader, FixtureReadsIntoTheDocumentItDescribes)
{
    QTextDocument doc;
    ReadRtf(readFixture(), doc);
    const QString expected =
        "left [Pick & roll: the |Arial 10] [guard|Arial 10 b] [ passes to the |Arial 10]"
        " [post|Arial 10 #ff0000] [.|Arial 10]\n"
        "center [Caf\u00e9 cr\u00e8me \u20ac5|Times New Roman 14 i]\n"
        "left bullet [Screen|Arial 10 u] [ left <here>|Arial 10]\n"
        "left bullet [Cut|Arial 10 #0000ff] [ to the basket|Arial 10]\n"
        "right [x|Arial 10] [2|Arial 10 sup] [ and H|Arial 10] [2|Arial 10 sub] [O |Arial 10]"
        " [old|Arial 10 s]";
    EXPECT_EQ(describe(doc), expected);
    // Both bullet paragraphs belong to one list.
    EXPECT_EQ(doc.findBlockByNumber(2).textList(), doc.findBlockByNumber(3).textList());
}

// Snippets without a font table or size give runs with an empty family and 12 points, which
// describe() prints as "| 12".
TEST(RtfReader, ReadsGroupsEscapesAndSkippedDestinations)
{
    const struct { const char* rtf; const char* expected; } cases[] = {
        // a group keeps its formatting to itself
        {"{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 a{\\b b}c\\par }",
         "left [a|Arial 10] [b|Arial 10 b] [c|Arial 10]"},
        // no size: RTF's 12 points; Unicode with its fallback; escaped symbols
        {"{\\rtf1\\f0 \\u937?\\u-3913?x \\{\\}\\\\\\~y}",
         "left [\u03a9\uf0b7x {}\\\u00a0y| 12]"},
        // optional destinations, style sheet and the bullet text are no text
        {"{\\rtf1{\\*\\generator Writer 1.0;}{\\stylesheet{\\s0 Normal;}}{\\pntext\\f1\\'B7\\tab}x}",
         "left [x| 12]"},
        // the paragraph numbering makes bullets until "\\pard"
        {"{\\rtf1{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'B7}}a\\par b\\par\\pard c\\par }",
         "left bullet [a| 12]\nleft bullet [b| 12]\nleft [c| 12]"},
        // an empty last paragraph ended by "\\par" stays; the final "\\par" adds none
        {"{\\rtf1 a\\par \\par }", "left [a| 12]\nleft"},
        {"{\\rtf1 \\qc a\\par\\pard }", "center [a| 12]"},
        // "\\plain" ends the styles; "\\ulnone" and "\\b0" switch off
        {"{\\rtf1 \\b\\i\\ul\\strike a\\plain b\\b c\\b0\\ul d\\ulnone e}",
         "left [a| 12 b i u s] [b| 12] [c| 12 b] [d| 12 u] [e| 12]"},
    };
    for (const auto& c : cases) {
        QTextDocument doc;
        ReadRtf(QString::fromUtf8(c.rtf), doc);
        // Streaming the source RTF into the failure message shows which case failed.
        EXPECT_EQ(describe(doc), QString::fromUtf8(c.expected)) << c.rtf;
    }
}

// These checks use RtfToPlainText, which ends every paragraph with CR LF, including the last one.
TEST(RtfReader, ReadsTableCellsAndRefusesCharactersThatAreNone)
{
    const struct { const char* rtf; QString plain; } cases[] = {
        // cells of other editors' tables end with a tab, rows with a paragraph
        {"{\\rtf1\\trowd\\cellx1000\\cellx2000\\pard\\intbl Name\\cell Position\\cell\\row "
         "\\pard\\intbl Smith\\cell Guard\\cell\\row}",
         "Name\tPosition\t\r\nSmith\tGuard\t\r\n"},
        // "\\uN" beyond the signed 16 bits names no character: its fallback shows
        {"{\\rtf1 a\\u65536?b\\u-32769?c\\u99999999999?d\\u32767?e\\u-32768?f}",
         QString("a?b?c?d") + QChar(0x7FFF) + "e" + QChar(0x8000) + "f\r\n"},
        // "\\'" needs two hex digits: a cut-off one shows nothing and takes no blank
        {"{\\rtf1 a\\'5 b\\'+5c\\'}", "a b+5c\r\n"},
        {"{\\rtf1 a\\'e9\\'4}", "a\u00e9\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RtfToPlainText(QString::fromUtf8(c.rtf)), c.plain) << c.rtf;
}

// Input without an RTF header is taken as it stands, braces and backslashes included.
// RtfToPlainText still appends CR LF after the last line.
TEST(RtfReader, TextThatIsNoRichTextIsPlain)
{
    QTextDocument doc;
    ReadRtf("a {b}\\c", doc);
    EXPECT_EQ(doc.toPlainText(), "a {b}\\c");
    EXPECT_EQ(RtfToPlainText("one\r\ntwo"), "one\r\ntwo\r\n");
}

TEST(RtfReader, PlainTextShowsParagraphsWithoutBullets)
{
    EXPECT_EQ(RtfToPlainText(readFixture()),
              "Pick & roll: the guard passes to the post.\r\n"
              "Caf\u00e9 cr\u00e8me \u20ac5\r\n"
              "Screen left <here>\r\n"
              "Cut to the basket\r\n"
              "x2 and H2O old\r\n");
}

// Sizes are written in half points, so 10 points is \fs20 and 12 points is \fs24. Symbol takes
// slot f1 for the bullet glyph, which pushes Courier New to f2. The colour table opens with an
// empty entry, so red is \cf1 and \cf0 returns to the default. \b0 and \cf0 switch off the
// previous run's styles only where they change, and only the first bullet paragraph writes the \pn
// numbering, while later items repeat just the \pntext.
TEST(RtfWriter, WritesTheStoredDialect)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText("Line one", run("Arial", 10));
    c.insertBlock();
    c.insertText("Caf\u00e9 ", run("Arial", 10));
    c.insertText("red", run("Arial", 10, "b", QColor(255, 0, 0)));
    c.insertBlock();
    setParagraph(c, Qt::AlignLeft, true);
    c.insertText("item", run("Arial", 10));
    c.insertBlock();
    c.insertText("two", run("Arial", 10));
    c.insertBlock();
    setParagraph(c, Qt::AlignHCenter, false);
    c.insertText("end", run("Courier New", 12));
    EXPECT_EQ(WriteRtf(doc),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}"
              "{\\f1\\fnil\\fcharset2 Symbol;}{\\f2\\fnil\\fcharset0 Courier New;}}\r\n"
              "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
              "\\viewkind4\\uc1\\pard\\f0\\fs20 Line one\r\n"
              "\\par Caf\\'e9 \\b\\cf1 red\r\n"
              "\\par \\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
              "\\fi-200\\li200\\b0\\cf0 item\r\n"
              "\\par {\\pntext\\f1\\'B7\\tab}two\r\n"
              "\\par \\pard\\qc\\f2\\fs24 end\r\n"
              "\\par }\r\n");
}

// This round trip checks the description, then that writing the copy again yields byte-identical
// RTF.
TEST(RtfWriter, WrittenTextReadsBackIntoTheSameDocument)
{
    QTextDocument original;
    fillSample(original);
    const QString rtf = WriteRtf(original);
    QTextDocument copy;
    ReadRtf(rtf, copy);
    EXPECT_EQ(describe(copy), describe(original)) << qPrintable(rtf);
    EXPECT_EQ(WriteRtf(copy), rtf);
    // Every character the writer stores is Windows-1252 and every line ends in CR LF.
    EXPECT_EQ(DecodeAnsi(EncodeAnsi(rtf)), rtf);
    // Equal counts mean no line ends in a bare LF.
    EXPECT_EQ(rtf.count("\r\n"), rtf.count('\n'));
}

// Only the descriptions are compared here: the writer's RTF need not match the fixture's own text.
TEST(RtfWriter, FixtureSurvivesARoundTrip)
{
    QTextDocument first;
    ReadRtf(readFixture(), first);
    QTextDocument second;
    ReadRtf(WriteRtf(first), second);
    EXPECT_EQ(describe(second), describe(first));
}

// Through the default font, Arial 10 becomes \f0\fs20 even with no text. The empty paragraph is
// still closed by \par, and reading it back gives one empty block.
TEST(RtfWriter, EmptyDocumentIsOneEmptyParagraph)
{
    QTextDocument doc;
    doc.setDefaultFont(QFont("Arial", 10));
    const QString rtf = WriteRtf(doc);
    EXPECT_TRUE(rtf.endsWith("\\viewkind4\\uc1\\pard\\f0\\fs20 \r\n\\par }\r\n")) << qPrintable(rtf);
    QTextDocument copy;
    ReadRtf(rtf, copy);
    EXPECT_EQ(copy.blockCount(), 1);
    EXPECT_TRUE(copy.toPlainText().isEmpty());
}

// The fixture's five paragraphs make five blocks. The saved text is compared by reading it back,
// not as a string.
TEST(RichTextEdit, LoadsAndSavesRichText)
{
    RichTextEdit edit;
    edit.loadRtf(readFixture());
    EXPECT_EQ(edit.document()->blockCount(), 5);
    QTextDocument reread;
    ReadRtf(edit.saveRtf(), reread);
    QTextDocument fixture;
    ReadRtf(readFixture(), fixture);
    EXPECT_EQ(describe(reread), describe(fixture));
}

// Shift+Enter must make a second block rather than a line break inside one. Two blocks read back
// as "ab\ncd".
TEST(RichTextEdit, ShiftEnterStartsAParagraph)
{
    RichTextEdit edit;
    edit.show();
    QTest::keyClicks(&edit, "ab");
    QTest::keyClick(&edit, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&edit, "cd");
    EXPECT_EQ(edit.document()->blockCount(), 2);
    QTextDocument reread;
    ReadRtf(edit.saveRtf(), reread);
    EXPECT_EQ(reread.toPlainText(), "ab\ncd");
}

// The limit applies to cursor insertions as well as typing: 8 characters plus "abcdef" keeps only
// "ab", reaching 10. Once full, typed keys add nothing. loadRtf is exempt, so its 20-character
// text stays whole.
TEST(RichTextEdit, TypingAndPastingStopAtTheLimitButALoadedTextIsKept)
{
    RichTextEdit edit;
    edit.setMaxLength(10);
    QTextCursor cursor = edit.textCursor();
    cursor.insertText("12345678");
    cursor.insertText("abcdef");
    EXPECT_EQ(edit.toPlainText(), "12345678ab");
    QTest::keyClicks(&edit, "xyz");
    EXPECT_EQ(edit.toPlainText(), "12345678ab");

    edit.loadRtf("{\\rtf1\\ansi A longer stored text\\par }");
    EXPECT_EQ(edit.toPlainText(), "A longer stored text");
}
