/*
 * Tests of the sequence text editor in the main window: a bulleted list that survives storage, Alt
 * with a digit, copying the overview text, and a stored text longer than the editor's limit. Each
 * test writes a play with writePlay, calls startUp, works through the form's widgets, and then
 * checks either the editor's document or the stored text read back with SequenceText.
 * stepSequence(true) stores the current sequence's text while moving on, and stepSequence(false)
 * goes back and reloads it, so a check after stepping back reads the stored form and not the typed
 * one.
 */
#include "data/font_lists.h"
#include "large_rich_texts.h"
#include "main_window_fixture.h"
#include "platform/rich_text_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextList>
#include <QToolButton>
#include <algorithm>

TEST_F(MainWindowFixture, ABulletedListIsStoredAndComesBackAsBullets)
{
    writePlay("Play", "Zone", "List", plainSequences(2));
    startUp();
    form_->pages->setCurrentWidget(form_->textPage);
    // Bullets are switched on before typing, so each of the three blocks inserted below belongs to
    // the list; the count later expects exactly 3.
    form_->bulletsButton->click();
    QTextCursor cursor = form_->sequenceTextEdit->textCursor();
    cursor.insertText("one");
    cursor.insertBlock();
    cursor.insertText("two");
    cursor.insertBlock();
    cursor.insertText("three");
    // Moving to sequence 2 stores sequence 1, and the stored bytes are kept as the reference for
    // the second store.
    form_->stepSequence(true);
    const QString stored = SequenceText(1);

    // Coming back reloads sequence 1 from storage, so the bullets counted below are the ones that
    // survived storing.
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
    // Whether a character is expected follows from whether the font is found on the machine
    // running the test.
    const bool installed = !FindFontName("wingdings 2").isEmpty();
    // Only plain Alt may insert; Ctrl and Alt with Shift are expected to insert nothing.
    const struct { Qt::KeyboardModifiers modifiers; bool inserts; } cases[] = {
        {Qt::AltModifier, installed}, {Qt::ControlModifier, false}, {Qt::AltModifier | Qt::ShiftModifier, false}};
    for (const auto& c : cases) {
        // Only the release of the key is sent, so the expectation relies on the editor acting on
        // the release.
        QTest::keyRelease(form_->sequenceTextEdit, Qt::Key_1, c.modifiers);
        EXPECT_EQ(form_->sequenceTextEdit->toPlainText().contains(QChar(106)), c.inserts);
    }
    if (!installed)
        EXPECT_EQ(form_->sequenceTextEdit->toPlainText(), before);
    // The selection is expected to be marked modified whether or not a character went in.
    EXPECT_TRUE(State().selection.modified);
}

TEST_F(MainWindowFixture, CopyAllTextLeavesNoSelectionBehind)
{
    QList<TestSequence> sequences = plainSequences(1);
    // A minimal stored text whose plain form is known, so the clipboard can be compared after
    // trimming.
    sequences[0].text = "{\\rtf1\\ansi Cross the lane\\par }";
    writePlay("Play", "Zone", "Copy", sequences);
    startUp();
    form_->copyAction->trigger();
    EXPECT_EQ(QApplication::clipboard()->text().trimmed(), "Cross the lane");
    // The copy selects the overview text to copy it; this checks that the selection does not
    // remain afterwards.
    EXPECT_FALSE(form_->overviewText->textCursor().hasSelection());
}

namespace {

// A stored text longer than the editor lets a coach make it (a text from another computer, say),
// in the form the program stores: numbered lines, one paragraph each.
QString LinesOverTheLimit()
{
    // The %1 field is filled with a five-digit number, so every line has the same length.
    const QString line = QStringLiteral("Line %1: cut to the basket and wait for the pass.");
    // Each line takes 53 characters with its paragraph end: some 30,000 more than the limit.
    const int lines = SequenceTextMaxLength / 50;
    QStringList paragraphs;
    for (int k = 1; k <= lines; ++k)
        paragraphs.append(line.arg(k, 5, 10, QChar('0')));
    // The join puts a paragraph mark between lines, and the tail closes the last one, so the
    // written text can equal the stored text byte for byte.
    return LargeRichTextHeader(1, 0) + paragraphs.join(QStringLiteral("\r\n\\par ")) + QStringLiteral("\\par\\pard }");
}

// Where two texts part, for a failure message that does not print half a megabyte.
std::string FirstDifference(const QString& got, const QString& expected)
{
    // With four iterators, mismatch stops at the shorter text; if one text is a prefix of the
    // other, offset is its length and its mid() below is empty.
    const auto at = std::mismatch(got.begin(), got.end(), expected.begin(), expected.end());
    const qsizetype offset = at.first - got.begin();
    return "lengths " + std::to_string(got.size()) + " and " + std::to_string(expected.size()) +
           ", first difference at " + std::to_string(offset) + ": \"" + got.mid(offset, 20).toStdString() +
           "\" instead of \"" + expected.mid(offset, 20).toStdString() + "\"";
}

} // namespace

TEST_F(MainWindowFixture, AStoredTextOverTheLimitRefusesATypedCharacterAndLosesNothing)
{
    QList<TestSequence> sequences = plainSequences(2);
    const QString written = LinesOverTheLimit();
    sequences[0].text = written;
    writePlay("Play", "Zone", "Long", sequences);
    startUp();
    // The window must be shown and the editor focused, because the places below are reached by
    // cursor keys.
    ASSERT_TRUE(showActive());
    form_->pages->setCurrentWidget(form_->textPage);
    RichTextEdit* edit = form_->sequenceTextEdit;
    ASSERT_TRUE(WaitUntil([&] { return edit->hasFocus(); }));
    const QString loaded = edit->toPlainText();
    // Without a loaded text over the limit, the refusal below would not be tested.
    ASSERT_GT(loaded.size(), SequenceTextMaxLength);

    // The second place is Ctrl+Home, two lines down and one character right, which puts the cursor
    // inside the word "Line" of the third line.
    const struct {
        const char* name;
        QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    } places[] = {
        {"at the end", {{Qt::Key_End, Qt::ControlModifier}}},
        {"in the middle of a word",
         {{Qt::Key_Home, Qt::ControlModifier}, {Qt::Key_Down, {}}, {Qt::Key_Down, {}}, {Qt::Key_Right, {}}}},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        for (const auto& [key, modifiers] : place.keys)
            QTest::keyClick(edit, key, modifiers);
        // The position is kept to check that the refused character does not move the cursor
        // either.
        const int cursor = edit->textCursor().position();
        QTest::keyClick(edit, Qt::Key_X);
        // A plain comparison with FirstDifference replaces EXPECT_EQ, so a failure does not print
        // the whole text.
        EXPECT_TRUE(edit->toPlainText() == loaded) << FirstDifference(edit->toPlainText(), loaded);
        EXPECT_EQ(edit->textCursor().position(), cursor);
    }
    // Stored on the way to the next sequence, the text is the one that was written.
    form_->stepSequence(true);
    EXPECT_TRUE(SequenceText(1) == written) << FirstDifference(SequenceText(1), written);
}
