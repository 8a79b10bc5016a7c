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
    form_->PageControl1->setCurrentWidget(form_->TabSheet3);
    form_->BulletsButton1->click();
    QTextCursor cursor = form_->RichEdit2->textCursor();
    cursor.insertText("one");
    cursor.insertBlock();
    cursor.insertText("two");
    cursor.insertBlock();
    cursor.insertText("three");
    form_->UpDown1Click(true);
    const QString stored = SequenceText(1);

    form_->UpDown1Click(false);
    const QTextDocument* text = form_->RichEdit2->document();
    int bulleted = 0;
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next())
        bulleted += block.textList() ? 1 : 0;
    EXPECT_EQ(bulleted, 3);
    // Stored once more without an edit, the text keeps its bytes.
    form_->RichEdit2->document()->setModified(true);
    form_->Updatetext();
    EXPECT_EQ(SequenceText(1), stored);
}

TEST_F(MainWindowFixture, AltWithADigitInsertsACircledNumberOnlyWithItsFont)
{
    writePlay("Play", "Zone", "Keys", plainSequences(1));
    startUp();
    form_->PageControl1->setCurrentWidget(form_->TabSheet3);
    const QString before = form_->RichEdit2->toPlainText();
    const bool installed = !FindFontName("wingdings 2").isEmpty();
    const struct { Qt::KeyboardModifiers modifiers; bool inserts; } cases[] = {
        {Qt::AltModifier, installed}, {Qt::ControlModifier, false}, {Qt::AltModifier | Qt::ShiftModifier, false}};
    for (const auto& c : cases) {
        QTest::keyRelease(form_->RichEdit2, Qt::Key_1, c.modifiers);
        EXPECT_EQ(form_->RichEdit2->toPlainText().contains(QChar(106)), c.inserts);
    }
    if (!installed)
        EXPECT_EQ(form_->RichEdit2->toPlainText(), before);
    EXPECT_TRUE(state_.selection.modified);
}

TEST_F(MainWindowFixture, CopyAllTextLeavesNoSelectionBehind)
{
    QList<TestSequence> sequences = plainSequences(1);
    sequences[0].text = "{\\rtf1\\ansi Cross the lane\\par }";
    writePlay("Play", "Zone", "Copy", sequences);
    startUp();
    form_->Copy1->trigger();
    EXPECT_EQ(QApplication::clipboard()->text().trimmed(), "Cross the lane");
    EXPECT_FALSE(form_->RichEdit1->textCursor().hasSelection());
}
