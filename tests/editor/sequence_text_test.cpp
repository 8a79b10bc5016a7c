#include "data/font_lists.h"
#include "main_window_fixture.h"
#include "platform/rich_text_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextList>
#include <QToolButton>

TEST_F(MainWindowFixture, ABulletedListIsStoredAndComesBackAsBullets)
{
    writePlay("Play", "Zone", "List", plainSequences(2));
    startUp();
    form_->pages->setCurrentWidget(form_->textPage);
    form_->bulletsButton->click();
    QTextCursor cursor = form_->sequenceTextEdit->textCursor();
    cursor.insertText("one");
    cursor.insertBlock();
    cursor.insertText("two");
    cursor.insertBlock();
    cursor.insertText("three");
    form_->stepSequence(true);
    const QString stored = SequenceText(1);

    form_->stepSequence(false);
    const QTextDocument* text = form_->sequenceTextEdit->document();
    int bulleted = 0;
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next())
        bulleted += block.textList() ? 1 : 0;
    EXPECT_EQ(bulleted, 3);
    // Stored once more without an edit, the text keeps its bytes.
    form_->sequenceTextEdit->document()->setModified(true);
    form_->updateText();
    EXPECT_EQ(SequenceText(1), stored);
}

TEST_F(MainWindowFixture, AltWithADigitInsertsACircledNumberOnlyWithItsFont)
{
    writePlay("Play", "Zone", "Keys", plainSequences(1));
    startUp();
    form_->pages->setCurrentWidget(form_->textPage);
    const QString before = form_->sequenceTextEdit->toPlainText();
    const bool installed = !FindFontName("wingdings 2").isEmpty();
    const struct { Qt::KeyboardModifiers modifiers; bool inserts; } cases[] = {
        {Qt::AltModifier, installed}, {Qt::ControlModifier, false}, {Qt::AltModifier | Qt::ShiftModifier, false}};
    for (const auto& c : cases) {
        QTest::keyRelease(form_->sequenceTextEdit, Qt::Key_1, c.modifiers);
        EXPECT_EQ(form_->sequenceTextEdit->toPlainText().contains(QChar(106)), c.inserts);
    }
    if (!installed)
        EXPECT_EQ(form_->sequenceTextEdit->toPlainText(), before);
    EXPECT_TRUE(State().selection.modified);
}

TEST_F(MainWindowFixture, CopyAllTextLeavesNoSelectionBehind)
{
    QList<TestSequence> sequences = plainSequences(1);
    sequences[0].text = "{\\rtf1\\ansi Cross the lane\\par }";
    writePlay("Play", "Zone", "Copy", sequences);
    startUp();
    form_->copyAction->trigger();
    EXPECT_EQ(QApplication::clipboard()->text().trimmed(), "Cross the lane");
    EXPECT_FALSE(form_->overviewText->textCursor().hasSelection());
}
