// Large rich texts convert in time that grows with their size, not with its square: tables of
// many fonts and colours are read once, and a long tail of empty paragraphs is trimmed in place.
#include "output/rtf_to_html.h"
#include "large_rich_texts.h"

#include <gtest/gtest.h>

TEST(RtfToHtmlSize, ManyChangesInLargeTables)
{
    constexpr int Changes = 40000;
    constexpr int TableSize = 10000;
    const QString html = CreateHtmlText(FormattingChanges(Changes, TableSize));
    // The header's font and size, then one font element for every change.
    EXPECT_EQ(html.count("<font "), Changes + 1);
    // The last change: font 9999 is read whole, and its colour entry is found in the table.
    const int k = Changes - 1;
    const int colour = k * 7 % TableSize + 1;
    const QString hex = QString("%1%2%3")
                            .arg(colour % 256, 2, 16, QChar('0'))
                            .arg(colour * 7 % 256, 2, 16, QChar('0'))
                            .arg(colour * 13 % 256, 2, 16, QChar('0'))
                            .toUpper();
    const QString last = QString("<font face=\"Face %1\" color=#%2 size=3 style=\"font-size: 10pt\"><b>w%3")
                             .arg(k % TableSize)
                             .arg(hex)
                             .arg(k);
    EXPECT_TRUE(html.endsWith(last + "</b></font>")) << qPrintable(html.right(200));
}

TEST(RtfToHtmlSize, LongTailOfEmptyParagraphs)
{
    constexpr int Paragraphs = 60000;
    const QString rtf = LargeRichTextHeader(1, 0) + "end" + QString("\r\n\\par ").repeated(Paragraphs) + "}\r\n";
    EXPECT_EQ(CreateHtmlText(rtf),
              " <font face=\"Face 0\" color=#000000 size=3 style=\"font-size: 10pt\">end</font>");
}
