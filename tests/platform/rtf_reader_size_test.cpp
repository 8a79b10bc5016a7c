// Large rich texts read in time that grows with their size, not with its square: the reader
// keeps the document from laying out again after every insert and keeps lists short.
#include "platform/rtf_reader.h"
#include "large_rich_texts.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <gtest/gtest.h>

TEST(RtfReaderSize, ManyFormattingRunsInOneParagraph)
{
    constexpr int Runs = 40000;
    QTextDocument document;
    ReadRtf(RunsInOneParagraph(Runs), document);
    ASSERT_EQ(document.blockCount(), 1);
    const QTextBlock block = document.firstBlock();
    int fragments = 0;
    int bold = 0;
    for (auto it = block.begin(); !it.atEnd(); ++it, ++fragments)
        bold += it.fragment().charFormat().fontWeight() > QFont::Medium;
    EXPECT_EQ(fragments, Runs);
    EXPECT_EQ(bold, Runs / 2);
    EXPECT_TRUE(block.text().endsWith(QString("w%1 ").arg(Runs - 1)));
}

TEST(RtfReaderSize, ManyBulletParagraphs)
{
    constexpr int Paragraphs = 60000;
    QTextDocument document;
    ReadRtf(BulletParagraphs(Paragraphs), document);
    ASSERT_EQ(document.blockCount(), Paragraphs);
    int bullets = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        bullets += block.textList() != nullptr && block.textList()->format().style() == QTextListFormat::ListDisc;
    EXPECT_EQ(bullets, Paragraphs);
    EXPECT_EQ(document.lastBlock().text(), QString("item %1").arg(Paragraphs - 1));
}
