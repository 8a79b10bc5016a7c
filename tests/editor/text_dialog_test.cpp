/*
 * Checks the text dialog in two layers: the TextDialogRules helpers and SizeListIndex on their
 * own, then the dialog through DialogFixture. Each dialog test hands a TextEditRequest in with
 * SetRequest, drives the controls, and reads form->Request() after OK or Cancel, or
 * form->Rules.Request while the form is open. Settings written with WriteParam supply the defaults
 * for a new text and for the Default button; dialogAnswer sets what the colour dialog returns, and
 * dialogStart holds the colour it opened with.
 */
#include "drawing/colour_dialog_fixture.h"
#include "drawing/colour_widgets.h"
#include "editor/text_dialog.h"
#include "platform/canvas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A request for a text already placed: italic, background on, with border and background colours.
// Its CR LF is what the memo must show as a plain newline and OK must restore.
TextEditRequest existingText()
{
    TextEditRequest r;
    r.FontName = "DejaVu Sans";
    r.Size = 12;
    r.StyleBits = FontItalic;
    r.TextColor = 0x0000FF;
    r.BorderColor = 0x00FF00;
    r.Text = "Line one\r\nLine two";
    r.NoBackground = 0;
    r.Extra3 = "1";
    r.BackgroundColor = QString::number(0xFFFF00);
    return r;
}

// The name is in the box once, between its alphabetical neighbours.
void ExpectListedOnceInItsPlace(const QComboBox* box, const QString& name)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    EXPECT_EQ(items.count(name), 1) << name.toStdString();
    // A missing name gives -1 here; the count check has failed already, and both neighbour checks
    // are skipped.
    const int at = int(items.indexOf(name));
    // Only the two direct neighbours are compared, so this proves local order, not that the whole
    // list is sorted.
    if (at > 0)
        EXPECT_LE(items[at - 1], name);
    if (at >= 0 && at + 1 < items.size())
        EXPECT_GE(items[at + 1], name);
}

class TextDialogTest : public DialogFixture<TextDialog> {
protected:
    void open(const TextEditRequest& request)
    {
        showForm([&request](TextDialog& dialog) { dialog.SetRequest(request); });
    }
    void ok() { QTest::mouseClick(form->okButton, Qt::LeftButton); }
};

}  // namespace

TEST(TextDialogRules, TheStoredTextLosesTrailingBlanksAndBreaksAndNeverHoldsTheLineBreakMark)
{
    struct Case { QString typed, stored; };
    // Trailing spaces and breaks go, an inner newline becomes CR LF, the '|' in "a | b" is removed
    // leaving both spaces, blanks alone give an empty text, and 300 characters are cut to 255.
    for (const Case& c : {Case{"Play hard  \n\n ", "Play hard"}, Case{"One\nTwo", "One\r\nTwo"},
                          Case{"a | b", "a  b"}, Case{"  ", ""}, Case{QString(300, 'x'), QString(255, 'x')}})
        EXPECT_EQ(TextDialogRules::CleanedText(c.typed), c.stored) << c.typed.toStdString();
    // '|' is refused at any length; other keys are refused once the text holds 255 characters and
    // allowed at 254.
    EXPECT_FALSE(TextDialogRules::KeyAllowed('|', 3));
    EXPECT_FALSE(TextDialogRules::KeyAllowed('a', 255));
    EXPECT_TRUE(TextDialogRules::KeyAllowed('a', 254));
    // For 11 the expected index is 2, the entry "12"; for 99, beyond every entry, it is 0. Entries
    // may carry leading blanks, as "  8" does.
    EXPECT_EQ(SizeListIndex({"  8", "10", "12", "14"}, 11), 2);
    EXPECT_EQ(SizeListIndex({"  8", "10"}, 99), 0);
}

TEST_F(TextDialogTest, ANewTextWithoutFontTakesTheDefaultFontOfTheSettings)
{
    // The request names no font, so the font, size 14, bold and colour 255 can only come from
    // these settings.
    WriteParam("Fname1", "DejaVu Sans", false, 0);
    WriteParam("Fsize", "", false, 14);
    WriteParam("Fbold", "", true, 0);
    WriteParam("Fcolor", "", false, 255);
    TextEditRequest fresh;
    fresh.NoBackground = 1;
    fresh.Extra3 = "1";
    fresh.BorderColor = -1;
    fresh.Text = "Go";
    open(fresh);
    EXPECT_EQ(form->fontBox->currentText(), "DejaVu Sans");
    EXPECT_EQ(form->sizeBox->currentText(), "14");
    // Style button 0 is the bold switch, as the FontBold result after OK confirms.
    EXPECT_TRUE(form->styleButtons[0]->isChecked());
    ok();
    EXPECT_EQ(form->Request().FontName, "DejaVu Sans");
    EXPECT_EQ(form->Request().Size, 14);
    EXPECT_EQ(form->Request().StyleBits, FontBold);
    EXPECT_EQ(form->Request().TextColor, 255);
    EXPECT_EQ(form->Request().Accepted, 1);
    EXPECT_EQ(form->Request().Text, "Go");
}

TEST_F(TextDialogTest, EveryControlReachesTheRequestOnOk)
{
    open(existingText());
    // The stored CR LF shows as a plain newline.
    EXPECT_EQ(form->textMemo->toPlainText(), "Line one\nLine two");
    EXPECT_TRUE(form->styleButtons[1]->isChecked());
    // Bold on, underline on, italic off: together FontBold | FontUnderline.
    form->styleButtons[0]->click();
    form->styleButtons[2]->click();
    form->styleButtons[1]->click();
    // The size reaches the request on every edit; a text that is no number gives 10.
    form->sizeBox->setCurrentText("abc");
    EXPECT_EQ(form->Rules.Request.Size, 10);
    form->sizeBox->setCurrentText("16");
    // The palette cell under (13, 13) sets the background colour, kept as a decimal string.
    QTest::mouseClick(form->palette, Qt::LeftButton, {}, QPoint(13, 13));
    EXPECT_EQ(form->Rules.Request.BackgroundColor, "3247792");
    dialogAnswer = 0x112233;
    form->textColourButton->click();
    // The colour dialog opens at the current text colour, and its answer becomes the new one.
    EXPECT_EQ(dialogStart, 0x0000FF);
    dialogAnswer = 0x445566;
    form->borderColourButton->click();
    EXPECT_EQ(dialogStart, 0x00FF00);
    form->textMemo->moveCursor(QTextCursor::End);
    // Of these keys the '|' is refused and the two trailing spaces are dropped on OK, leaving
    // "Line two!" after a restored CR LF.
    QTest::keyClicks(form->textMemo, "!|  ");
    ok();
    const TextEditRequest& r = form->Request();
    EXPECT_EQ(r.StyleBits, FontBold | FontUnderline);
    EXPECT_EQ(r.Size, 16);
    EXPECT_EQ(r.TextColor, 0x112233);
    EXPECT_EQ(r.BorderColor, 0x445566);
    EXPECT_EQ(r.BackgroundColor, "3247792");
    EXPECT_EQ(r.Text, "Line one\r\nLine two!");
    EXPECT_EQ(r.Accepted, 1);
}

TEST_F(TextDialogTest, BackgroundAndBorderSwitchesKeepTheirColours)
{
    TextEditRequest request = existingText();
    // A black border shows why switching off is more than negating: 0 turns into -1 and comes back
    // as 1.
    request.BorderColor = 0;
    open(request);
    form->borderCheck->click();
    EXPECT_EQ(form->Rules.Request.BorderColor, -1);
    EXPECT_FALSE(form->borderColourButton->isEnabled());
    form->borderCheck->click();
    EXPECT_EQ(form->Rules.Request.BorderColor, 1);
    form->backgroundCheck->click();
    EXPECT_EQ(form->Rules.Request.NoBackground, 1);
    EXPECT_FALSE(form->palette->isEnabled());
    // A colour chosen while the background is off is ignored.
    form->Rules.SetBackgroundColour(5);
    EXPECT_EQ(form->Rules.Request.BackgroundColor, QString::number(0xFFFF00));  // only while the background is on
    form->backgroundCheck->click();
    EXPECT_EQ(form->Rules.Request.NoBackground, 0);
}

TEST_F(TextDialogTest, DefaultResetAndCancel)
{
    WriteParam("Fname1", "DejaVu Serif", false, 0);
    WriteParam("Fsize", "", false, 9);
    const TextEditRequest request = existingText();
    open(request);
    // Default switches background and border off, clears the background colour, keeps Extra3 and
    // takes the font from the Fname1 setting.
    QTest::mouseClick(form->defaultButton, Qt::LeftButton);
    EXPECT_EQ(form->Rules.Request.NoBackground, 1);
    EXPECT_EQ(form->Rules.Request.Extra3, "1");
    EXPECT_EQ(form->Rules.Request.BackgroundColor, "");
    EXPECT_EQ(form->Rules.Request.BorderColor, -1);
    EXPECT_EQ(form->Rules.Request.FontName, "DejaVu Serif");
    // Reset goes back to the request as it was opened.
    QTest::mouseClick(form->resetButton, Qt::LeftButton);
    EXPECT_EQ(form->Rules.Request.FontName, "DejaVu Sans");
    EXPECT_EQ(form->Rules.Request.BorderColor, 0x00FF00);

    form->styleButtons[0]->click();
    form->textMemo->setPlainText("changed");
    // Cancel hands back the opened request unchanged and unaccepted, even after the style and text
    // were edited.
    QTest::mouseClick(form->cancelButton, Qt::LeftButton);
    EXPECT_EQ(form->Request(), request);  // nothing changed, not accepted
    EXPECT_EQ(form->Request().Accepted, 0);
}

TEST_F(TextDialogTest, TheMemoRefusesTheLineBreakMarkAndShowsReceivedTextsAsPlainText)
{
    TextEditRequest request = existingText();
    request.Text = "<b>Not bold</b>";
    open(request);
    // A received text is set as plain text, so its markup stays literal.
    EXPECT_EQ(form->textMemo->toPlainText(), "<b>Not bold</b>");
    form->textMemo->setPlainText("");
    QTest::keyClicks(form->textMemo, "a|b");
    EXPECT_EQ(form->textMemo->toPlainText(), "ab");
    form->textMemo->setPlainText(QString(255, 'x'));
    form->textMemo->moveCursor(QTextCursor::End);
    QTest::keyClicks(form->textMemo, "y");
    EXPECT_EQ(form->textMemo->toPlainText().size(), 255);
}

TEST_F(TextDialogTest, AStoredFontThisMachineLacksIsShownChosenAndKeptUntilAnotherIsPicked)
{
    const struct {
        QString stored;
        QString picked; // empty: the coach leaves the font box alone
        QString kept;
    } cases[] = {
        {"Arial", "", "Arial"},
        {"No Such Font 123", "", "No Such Font 123"},
        {"Arial", "DejaVu Serif", "DejaVu Serif"},
        {"DejaVu Sans", "", "DejaVu Sans"},
    };
    // The missing-font cases need Arial absent, so a machine that has it skips rather than fails.
    if (QFontDatabase::families().contains("Arial"))
        GTEST_SKIP() << "this machine has Arial; the check needs one that lacks it";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString() + " / " + c.picked.toStdString());
        TextEditRequest request = existingText();
        request.FontName = c.stored;
        open(request);
        // The stored family is selected although the font database lacks it, is listed once among
        // the others, and is applied to the memo.
        EXPECT_EQ(form->fontBox->currentText(), c.stored);
        ExpectListedOnceInItsPlace(form->fontBox, c.stored);
        EXPECT_EQ(form->sizeBox->currentText(), "12");
        EXPECT_EQ(form->textMemo->font().family(), c.stored);
        // Without a pick the stored name survives OK; with one, the picked family replaces it.
        if (!c.picked.isEmpty())
            form->fontBox->setCurrentText(c.picked);
        form->sizeBox->setCurrentText("14");
        ok();
        EXPECT_EQ(form->Request().FontName, c.kept);
        EXPECT_EQ(form->Request().Size, 14);
    }
}
