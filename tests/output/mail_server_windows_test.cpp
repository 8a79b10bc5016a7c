/*
 * Drives the mail server settings dialog, the failure notice and the password prompt directly
 * through their widgets and slots. For the settings dialog it reads back what onOkClicked stored,
 * using ReadParam. Each stored row gives a text, a filled flag and a number. The port is kept in
 * the number and the user name in the text, and the flag tells whether each is in use.
 */
#include "data/data1_fixture.h"
#include "data/settings_store.h"
#include "output/mail_failure_notice.h"
#include "output/mail_server_settings.h"
#include "output/password_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

using MailServerWindows = Data1Fixture;

// Holds ReadParam's three outputs for one key. The initial values show which fields a read left
// unset.
struct Row {
    QString htext;
    bool filled = false;
    int color = -1;
};

Row row(const QString& key)
{
    Row r;
    ReadParam(key, r.htext, r.filled, r.color);
    return r;
}

} // namespace

// Only a whole port other than 25 is stored with the flag set. An empty, fractional or
// out-of-range entry such as 70000 (above 65535) stores 25 with the flag cleared, and the dialog
// shows 25 again when reopened.
TEST_F(MailServerWindows, PortIsStoredAsSetOnlyWhenItIsAnotherNumberThan25)
{
    const struct {
        QString typed;
        bool filled;
        int stored;
        QString shown;
    } cases[] = {
        {"587", true, 587, "587"},
        {"25", false, 25, "25"},
        {"", false, 25, "25"},
        {"5.8", false, 25, "25"},
        {"70000", false, 25, "25"},
    };
    MailServerSettingsDialog form;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        form.show();
        form.portEdit->setText(c.typed);
        form.onOkClicked();
        // The port lives in the number field of the "Yourpor" row, and its text stays empty.
        const Row port = row("Yourpor");
        EXPECT_EQ(port.filled, c.filled);
        EXPECT_EQ(port.color, c.stored);
        EXPECT_EQ(port.htext, "");
        EXPECT_EQ(SmtpPortSetting(), c.stored);
        // Showing the dialog again reloads the field from the stored row, which checks the round
        // trip.
        form.show();
        EXPECT_EQ(form.portEdit->text(), c.shown);
        form.hide();
    }
}

TEST_F(MailServerWindows, UntickedAuthenticationKeepsTheUserNameButLogsInNoMore)
{
    // A stored user name with its flag set makes the dialog open with authentication ticked.
    WriteParam("Youruse", "coach", true, 0);
    MailServerSettingsDialog form;
    form.show();
    EXPECT_TRUE(form.authenticationCheck->isChecked());
    EXPECT_EQ(form.userNameEdit->text(), "coach");
    EXPECT_TRUE(form.userNameEdit->isEnabled());
    // Unticking disables the field. On OK the name text is still stored but its flag is cleared,
    // so no login is made.
    QTest::mouseClick(form.authenticationCheck, Qt::LeftButton);
    EXPECT_FALSE(form.userNameEdit->isEnabled());
    form.onOkClicked();
    const Row user = row("Youruse");
    EXPECT_EQ(user.htext, "coach");
    EXPECT_FALSE(user.filled);
}

TEST_F(MailServerWindows, PortFieldTakesOnlyNumericKeys)
{
    MailServerSettingsDialog form;
    form.show();
    form.portEdit->clear();
    // Letters and "-" are refused as they are typed, leaving only the digits.
    QTest::keyClicks(form.portEdit, "5a8-7");
    EXPECT_EQ(form.portEdit->text(), "587");
}

TEST(MailNotice, FillsOneLabelPerLineAndDropsTheTextAfterTheLastBreakWhenFewerThanFour)
{
    MailFailureNotice notice;
    // Lines are split at "\n\r", so each doubled break yields an empty line and five lines fill
    // labels 0 to 4.
    notice.setMessage("The program is unable to send this e-mail.\n\r\n\rPlease check your internet connection.\n\r\n\r"
                       "And mail preferences under the options menu.");
    notice.show();
    EXPECT_EQ(notice.lineLabels[0]->text(), "The program is unable to send this e-mail.");
    EXPECT_EQ(notice.lineLabels[1]->text(), "");
    EXPECT_EQ(notice.lineLabels[2]->text(), "Please check your internet connection.");
    EXPECT_EQ(notice.lineLabels[4]->text(), "And mail preferences under the options menu.");
    // The timer runs only while the notice is shown, and hiding it stops the timer.
    EXPECT_TRUE(notice.frontTimer->isActive());
    notice.hide();
    EXPECT_FALSE(notice.frontTimer->isActive());

    // Of the three parts, "one" and "two" fill labels 0 and 1, while "rest", after the last break,
    // is not shown.
    notice.setMessage("one\n\rtwo\n\rrest");
    notice.show();
    EXPECT_EQ(notice.lineLabels[0]->text(), "one");
    EXPECT_EQ(notice.lineLabels[1]->text(), "two");
    // Labels that get no new text keep what they showed.
    EXPECT_EQ(notice.lineLabels[2]->text(), "Please check your internet connection.");
    EXPECT_EQ(notice.lineLabels[4]->text(), "And mail preferences under the options menu.");
}

TEST(PasswordPrompt, PasswordIsTakenOnceAndACancelledPromptKeepsNothing)
{
    PasswordDialog prompt;
    EXPECT_EQ(prompt.passwordEdit->echoMode(), QLineEdit::Password);
    prompt.show();
    prompt.passwordEdit->setText("s3cret");
    prompt.accept();
    // TakePassword hands back the typed text and empties the field, so a second call cannot get it
    // again.
    EXPECT_EQ(prompt.TakePassword(), "s3cret");
    EXPECT_EQ(prompt.passwordEdit->text(), "");
    prompt.show();
    prompt.passwordEdit->setText("typed");
    prompt.reject();
    // Rejecting also empties the field, so a cancelled prompt keeps nothing typed.
    EXPECT_EQ(prompt.passwordEdit->text(), "");
}
