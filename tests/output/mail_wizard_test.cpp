/*
 * Runs the mail wizard from its format page to the send, against a local SMTP server started
 * inside each test. exportFixture takes the place of the document export and writes a fixed page,
 * text copy and pictures. ModalAnswers answers the password prompt and failure notice from a timer
 * while onSendClicked waits in their modal loops. The tests check the mail and envelope as the
 * server parsed them, and that the temp folder is empty afterwards. SetUp stores a play with three
 * sequences and the sender settings, and TearDown resets the global SMTP certificate and limits.
 */
#include "data/data1_fixture.h"
#include "data/folders.h"
#include "data/program_state.h"
#include "data/play_access.h"
#include "data/program_state.h"
#include "data/settings_store.h"
#include "local_smtp_server.h"
#include "output/address_book.h"
#include "output/mail_failure_notice.h"
#include "output/mail_wizard.h"
#include "output/password_dialog.h"
#include "platform/smtp_client.h"

#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// The accented letter makes the subject, the attachment name and the temp file names carry
// non-ASCII text.
const QString PlayName = QString::fromUtf8("Zone Défense");
// PlayName lower-cased with "_" for the blank. The temp files and content ids of the wizard are
// expected under this base.
const QString Base = "zone_défense";
const QString Message = QString::fromUtf8("Bonjour, voilà le jeu.");

// Creates the parent folders first. An ASSERT failure here returns from this helper only, not from
// the calling test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Answers the modal windows the wizard opens: the password prompt with a password or Cancel,
// the notice by reading its first line and closing it.
class ModalAnswers {
public:
    explicit ModalAnswers(QString password = QString()) : password_(std::move(password))
    {
        // Polls every 10 ms. A timer still fires inside the modal loops that the wizard's send
        // runs, so whatever modal window is active gets answered.
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }
    QStringList notices;
    int prompts = 0;

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* prompt = qobject_cast<PasswordDialog*>(modal)) {
            ++prompts;
            // An empty password stands for pressing Cancel on the prompt.
            if (password_.isEmpty()) {
                prompt->reject();
            } else {
                prompt->passwordEdit->setText(password_);
                prompt->accept();
            }
        } else if (auto* notice = qobject_cast<MailFailureNotice*>(modal)) {
            // Only the first line label is recorded before the notice is closed.
            notices += notice->lineLabels[0]->text();
            notice->accept();
        }
    }
    QString password_;
    QTimer timer_;
};

class MailWizardTest : public Data1Fixture {
protected:
    void SetUp() override
    {
        Data1Fixture::SetUp();
        // Makes the client accept the local server's test certificate when the tests use TLS.
        SetSmtpTrustedCertificatesForTests(local_smtp::TestCertificate().cert);
        // A fresh temp folder per test, so leftInTemp sees only what this wizard left behind.
        State().folders.temp = MakeTestDir("wizard-temp") + "/";
        state_.selection.wanted.Playtype = "Drill";
        state_.selection.wanted.Category = "Offense";
        PlayInfo_type info;
        info.Createdby = QString::fromUtf8("Jörg");
        WritePlayInfo(state_.selection.wanted.Playtype, state_.selection.wanted.Category, PlayName, info);
        state_.selection.wanted.Drillname = PlayName;
        // Three sequences, the second flagged true, give the play something to export and attach.
        AddSequence(1, 1, false);
        AddSequence(2, 2, true);
        AddSequence(3, 3, false);
        // The sender address is made from these two rows, "coach" + "@" + "club.example", which
        // the envelope check at the "from" field expects.
        WriteParam("Yourmai", "coach", true, 0);
        WriteParam("Yourdns", "club.example", true, 0);
        WriteParam("Yournam", QString::fromUtf8("Jörg"), true, 0);
        WriteParam("Htmlpng", "", true, 0);
        WriteParam("Htmcahea", "", true, 0);
        // Every export is routed to exportFixture, which records the document path and writes the
        // files.
        wizard.setDocumentExport([this](const MailFiles& f, const QString&, const QString&) { exportFixture(f); });
    }
    void TearDown() override
    {
        // Clears the certificate and limits set by some tests so they do not reach the next test.
        SetSmtpTrustedCertificatesForTests(QString());
        SetSmtpLimitsForTests({});
        Data1Fixture::TearDown();
    }
    // The files the export leaves for a mail page: page, text copy, pictures and header pictures.
    void exportFixture(const MailFiles& f)
    {
        exports += f.document;
        // A PDF export leaves only the document, with no text copy and no pictures.
        if (f.format == MailFormat::Pdf) {
            writeFile(f.document, "%PDF-1.4\n%%EOF\n");
            return;
        }
        writeFile(f.document, QString("<html><body>" + Message + "<br><img src=\"cid:" + f.imageBase +
                                      "1.png\"></body></html>").toUtf8());
        writeFile(f.textFile, QString::fromUtf8("Offense\r\nPlayname : Zone Défense\r\n\r\nSequence: 1\r\nÉlan\r\n").toUtf8());
        // Two sequence pictures and the header pictures are written into the picture folder that
        // the wizard is expected to attach inline.
        for (const QString& name : {f.imageBase + "1.png", f.imageBase + "2.png", QString("logo.png"), QString("black.png")})
            writeFile(f.figFolder + name, name.toUtf8());
    }
    void useServer(int port, const QString& user = QString())
    {
        WriteParam("Yoursmt", "127.0.0.1", true, 0);
        // The port goes into the number field of "Yourpor", as the settings dialog stores it.
        WriteParam("Yourpor", "", true, port);
        // The user's flag is set only when a name is given, so a call without one makes no login.
        WriteParam("Youruse", user, !user.isEmpty(), 0);
    }
    void fillRecipients()
    {
        wizard.onNextClicked();
        // "Ann" is repeated in another case so the test can check that the cleaned list keeps the
        // first spelling once.
        wizard.toEdit->setText("Ann@one.example; ann@ONE.example; bob@two.example");
        wizard.ccEdit->setText("cy@three.example");
        wizard.messageEdit->setPlainText(Message);
    }
    QStringList leftInTemp() const
    {
        QStringList files;
        // Lists every file and folder left below the temp folder. Any path remaining after a send
        // shows a file that was not removed.
        QDirIterator it(State().folders.temp, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            files += it.next();
        return files;
    }

    MailWizard wizard;
    QStringList exports;
};

QJsonObject part(const QJsonObject& node, int i)
{
    // Gives part i of a node from local_smtp::ParseMail, taken from its "parts" array.
    return node["parts"].toArray()[i].toObject();
}

} // namespace

TEST_F(MailWizardTest, WithoutServerOnlyPlayFileAndPdfGoToTheMailClient)
{
    // HTML is ticked before showing. With no server set, the wizard falls back to the play file
    // and hides the HTML choice.
    wizard.htmlButton->setChecked(true);
    wizard.show();
    EXPECT_TRUE(wizard.formatGroup->isVisible());
    EXPECT_FALSE(wizard.recipientsGroup->isVisible());
    EXPECT_TRUE(wizard.kdzButton->isChecked());
    EXPECT_FALSE(wizard.htmlButton->isVisible());
    EXPECT_FALSE(wizard.animationCheck->isVisible());
    EXPECT_TRUE(wizard.sendButton->isVisible());
    EXPECT_FALSE(wizard.nextButton->isVisible());
    EXPECT_TRUE(wizard.formatNotes->toPlainText().endsWith("Animations can only be viewed with a marvolen program."));
    // The default subject is "category, play name".
    EXPECT_EQ(wizard.subjectEdit->text(), "Offense, " + PlayName);
}

TEST_F(MailWizardTest, WithServerNextLeadsToRecipientsAndBackReturns)
{
    useServer(25);
    wizard.show();
    EXPECT_TRUE(wizard.htmlButton->isVisible());
    EXPECT_TRUE(wizard.formatNotes->toPlainText().contains("With HTML the play can be viewed with most e-mail programs."));
    wizard.onNextClicked();
    // Next leads to the recipients page, numbered 3, and Back returns to page 1.
    EXPECT_EQ(wizard.page(), 3);
    EXPECT_TRUE(wizard.recipientsGroup->isVisible());
    EXPECT_TRUE(wizard.sendButton->isVisible());
    wizard.onBackClicked();
    EXPECT_EQ(wizard.page(), 1);
    EXPECT_TRUE(wizard.formatGroup->isVisible());
}

TEST_F(MailWizardTest, WithoutTheExportOnlyThePlayFileIsOffered)
{
    // With no export function set, HTML and PDF cannot be chosen, and a PDF choice falls back to
    // the play file.
    wizard.setDocumentExport({});
    useServer(25);
    wizard.pdfButton->setChecked(true);
    wizard.show();
    EXPECT_TRUE(wizard.kdzButton->isChecked());
    EXPECT_FALSE(wizard.htmlButton->isEnabled());
    EXPECT_FALSE(wizard.pdfButton->isEnabled());
}

TEST_F(MailWizardTest, HtmlMailCarriesTextsAndInlinePicturesAndLeavesNoFiles)
{
    local_smtp::Server server;
    ASSERT_GT(server.port(), 0);
    useServer(server.port());
    ModalAnswers answers;
    wizard.htmlButton->setChecked(true);
    wizard.show();
    fillRecipients();
    wizard.onSendClicked();

    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_TRUE(answers.notices.isEmpty());
    EXPECT_EQ(wizard.toEdit->text(), "Ann@one.example;bob@two.example;");
    ASSERT_EQ(server.received().size(), 1);
    EXPECT_EQ(server.envelope(1)["from"].toString(), "coach@club.example");
    // Three envelope recipients: the two To addresses left after cleaning plus the Cc.
    EXPECT_EQ(server.envelope(1)["to"].toArray().size(), 3);

    const QJsonObject mail = local_smtp::ParseMail(server.received()[0]);
    EXPECT_EQ(mail["Subject"].toString(), "Offense, " + PlayName);
    EXPECT_EQ(mail["type"].toString(), "multipart/related");
    // The related body starts with a multipart/alternative part holding plain text and HTML. Each
    // picture follows it as an inline part named by its content id.
    EXPECT_EQ(mail["params"].toObject()["type"].toString(), "multipart/alternative");
    const QJsonObject alternative = part(mail, 0);
    EXPECT_EQ(alternative["type"].toString(), "multipart/alternative");
    EXPECT_EQ(part(alternative, 0)["type"].toString(), "text/plain");
    // The plain part begins with the message and a blank line, followed by the text copy with its
    // CRLF line ends shown as "\n".
    EXPECT_TRUE(part(alternative, 0)["text"].toString().startsWith(Message + "\n\nOffense\n"));
    EXPECT_TRUE(part(alternative, 0)["text"].toString().contains(QString::fromUtf8("Élan")));
    EXPECT_EQ(part(alternative, 1)["type"].toString(), "text/html");
    EXPECT_TRUE(part(alternative, 1)["text"].toString().contains(Message));

    const QStringList ids = {"<" + Base + "1.png>", "<" + Base + "2.png>", "<logo.png>", "<black.png>"};
    // One alternative part plus four pictures gives 5 parts.
    ASSERT_EQ(mail["parts"].toArray().size(), 1 + ids.size());
    for (int i = 0; i < ids.size(); ++i) {
        const QJsonObject picture = part(mail, i + 1);
        EXPECT_EQ(picture["type"].toString(), "image/png");
        EXPECT_EQ(picture["disposition"].toString(), "inline");
        EXPECT_EQ(picture["content_id"].toString(), ids[i]);
    }
    EXPECT_EQ(leftInTemp(), QStringList());
}

TEST_F(MailWizardTest, PlayFileGoesOverTlsWithTheAskedPasswordWhichIsNotKept)
{
    local_smtp::Server server({"--tls", "--login", "coach", "s3cret"});
    ASSERT_GT(server.port(), 0);
    useServer(server.port(), "coach");
    ModalAnswers answers("s3cret");
    wizard.show();
    fillRecipients();
    wizard.onSendClicked();

    EXPECT_EQ(answers.prompts, 1);
    // After the send, the prompt's field holds no password.
    EXPECT_EQ(wizard.findChild<PasswordDialog*>()->passwordEdit->text(), "");
    ASSERT_EQ(server.received().size(), 1);
    EXPECT_TRUE(server.envelope(1)["tls"].toBool());
    EXPECT_EQ(server.envelope(1)["login"].toString(), "coach");
    const QJsonObject mail = local_smtp::ParseMail(server.received()[0]);
    // The play file goes as multipart/mixed: the message as text, then the file as an attachment.
    EXPECT_EQ(mail["type"].toString(), "multipart/mixed");
    EXPECT_EQ(part(mail, 0)["text"].toString(), Message + "\n");
    EXPECT_EQ(part(mail, 1)["disposition"].toString(), "attachment");
    // The play file keeps the play's name with its blanks and letters.
    EXPECT_EQ(part(mail, 1)["filename"].toString(), PlayName + ".kdz");
    // The parsed attachment arrives as hex, so it is turned back into bytes before its content is
    // checked.
    const QByteArray kdz = QByteArray::fromHex(part(mail, 1)["hex"].toString().toLatin1());
    EXPECT_TRUE(kdz.startsWith("Version  = Dadariru Marvolen 0.7\r\n")) << kdz.left(80).constData();
    EXPECT_TRUE(kdz.contains("J\xF6rg")) << "the play file is written in Windows-1252";
    EXPECT_EQ(leftInTemp(), QStringList());
}

TEST_F(MailWizardTest, CancelledPasswordSendsNothingAndMakesNoFile)
{
    local_smtp::Server server({"--tls", "--login", "coach", "s3cret"});
    useServer(server.port(), "coach");
    ModalAnswers answers;
    wizard.show();
    fillRecipients();
    wizard.onSendClicked();
    EXPECT_EQ(answers.prompts, 1);
    // Cancelling the prompt ends the send with one notice. The wizard stays open with Send enabled
    // and the To field editable.
    EXPECT_EQ(answers.notices, QStringList({"The program is unable to send this e-mail."}));
    EXPECT_EQ(leftInTemp(), QStringList());
    EXPECT_TRUE(server.received().isEmpty());
    EXPECT_NE(wizard.result(), QDialog::Accepted);
    EXPECT_TRUE(wizard.sendButton->isEnabled());
    EXPECT_FALSE(wizard.toEdit->isReadOnly());
}

TEST_F(MailWizardTest, ServerWithoutTlsForALogInGetsNoPasswordAndTheNoticeIsShown)
{
    // The server asks for a login without offering TLS, so the wizard must not send the password.
    local_smtp::Server server({"--login", "coach", "s3cret", "--login-in-clear"});
    ASSERT_GT(server.port(), 0);
    useServer(server.port(), "coach");
    ScriptedMessages messages;
    ModalAnswers answers("s3cret");
    wizard.pdfButton->setChecked(true);
    wizard.show();
    fillRecipients();
    wizard.onSendClicked();
    EXPECT_EQ(answers.notices, QStringList({"The program is unable to send this e-mail."}));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains("offers no secure connection"));
    EXPECT_EQ(server.authLog(), "");
    EXPECT_TRUE(server.received().isEmpty());
    // The PDF was exported once before the connection was refused, and leftInTemp shows that its
    // file was removed.
    EXPECT_EQ(exports.size(), 1);
    EXPECT_EQ(leftInTemp(), QStringList());
}

TEST_F(MailWizardTest, InvalidRecipientsStopTheSendWithTheirMessage)
{
    useServer(25259);
    ScriptedMessages messages;
    wizard.show();
    wizard.onNextClicked();
    // "* Nobody" is no group and stays as it is, so the check fails for its missing "@". An empty
    // To list gives "No e-mail address".
    wizard.toEdit->setText("* Nobody");
    wizard.onSendClicked();
    EXPECT_EQ(messages.texts(), QStringList({"No @ found in e-mail address"}));
    wizard.toEdit->setText("");
    wizard.onSendClicked();
    EXPECT_EQ(messages.texts().last(), "No e-mail address");
    EXPECT_EQ(leftInTemp(), QStringList());
}

TEST_F(MailWizardTest, MailClientGetsSubjectAndFileAsSeparateArgumentsAndAFailureIsNotASuccess)
{
    const QString bin = MakeTestDir("fake-xdg-email");
    const QString log = bin + "/args.txt";
    // A script placed first on PATH writes each argument it gets on its own line, then exits with
    // FAKE_MAIL_EXIT or 0.
    writeFile(bin + "/xdg-email", QString("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + log +
                                          "'; done\nexit ${FAKE_MAIL_EXIT:-0}\n").toUtf8());
    QFile::setPermissions(bin + "/xdg-email", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.toUtf8() + ":" + path);
    // A quote, a semicolon and a command substitution in the category must reach the mail client
    // as one literal argument.
    state_.selection.wanted.Category = "Off'ense; $(rm -rf x)";
    wizard.show();
    wizard.onSendClicked();
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    QFile args(log);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(args.readAll()).split('\n', Qt::SkipEmptyParts);
    // Five arguments are logged, with the subject at index 2 and the play file in the temp folder
    // at index 4.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[2], "Off'ense; $(rm -rf x), " + PlayName);
    EXPECT_EQ(lines[4], State().folders.temp + Base + ".kdz");

    // A nonzero exit from the mail client must count as a failure, producing a message and one
    // notice.
    qputenv("FAKE_MAIL_EXIT", "3");
    ScriptedMessages messages;
    ModalAnswers answers;
    // Resets the result of the first run so that the Accepted check below concerns this run only.
    wizard.setResult(0);
    wizard.show();
    wizard.onSendClicked();
    EXPECT_NE(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(answers.notices.size(), 1);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains("no mail program is set up"));
    qunsetenv("FAKE_MAIL_EXIT");
    // Restores PATH so later tests run the real mail client again.
    qputenv("PATH", path);
}

TEST(MailComposition, OnlyPicturesThatExistAreAttached)
{
    const QString dir = MakeTestDir("composition") + "/";
    // "My play" gives the picture base "my_play", and with the last flag false the pictures are
    // JPEG.
    MailFiles f = MailFilesFor(MailFormat::Html, dir, "My play", false, false);
    EXPECT_EQ(f.imageBase, "my_play");
    EXPECT_EQ(f.imageFormat, "jpg");
    writeFile(f.document, "<p>x</p>");
    writeFile(f.textFile, "x");
    writeFile(f.figFolder + "my_play1.jpg", "j");
    writeFile(f.figFolder + "black.jpg", "b");
    const MimeEntity body = MailBody(f, "hi", 2, true);
    // The text part plus the two pictures that exist make three parts. "my_play2.jpg" was never
    // written and is not attached.
    ASSERT_EQ(body.parts.size(), 3u);
    EXPECT_EQ(body.parts[1].contentType, "image/jpeg");
    EXPECT_EQ(body.parts[1].contentId, "my_play1.jpg");
    EXPECT_EQ(body.parts[2].contentId, "black.jpg");
    // Removes the picture folder and the document. MailBody then throws IoError, because the files
    // it reads are gone.
    RemoveMailFiles(f, 2);
    EXPECT_FALSE(QFileInfo::exists(f.figFolder));
    EXPECT_FALSE(QFileInfo::exists(f.document));
    EXPECT_THROW(MailBody(f, "hi", 2, true), IoError);
}

TEST_F(MailWizardTest, ExportThatLeavesNoDocumentIsAFailureNamingTheFile)
{
    local_smtp::Server server;
    ASSERT_GT(server.port(), 0);
    useServer(server.port());
    // An export that writes nothing makes the send fail with a message naming the PDF path the
    // wizard expected.
    wizard.setDocumentExport([](const MailFiles&, const QString&, const QString&) {});
    ScriptedMessages messages;
    ModalAnswers answers;
    wizard.pdfButton->setChecked(true);
    wizard.show();
    fillRecipients();
    wizard.onSendClicked();
    EXPECT_EQ(answers.notices.size(), 1);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains(State().folders.temp + Base + ".pdf")) << messages.texts()[0].toStdString();
    EXPECT_TRUE(server.received().isEmpty());
    EXPECT_NE(wizard.result(), QDialog::Accepted);
}

TEST_F(MailWizardTest, ServerThatFallsSilentIsReportedWithinTheLimitItNamesAndWhetherTheMailMayHaveArrived)
{
    // 2 seconds to get the greeting and 3 seconds of silence allowed later, as the expected
    // messages quote.
    const SmtpLimits limits{2, 3};
    SetSmtpLimitsForTests(limits);
    enum Limit { Connect, Silence };
    const struct {
        const char* silentAt;
        const char* expected;
        Limit limit;
    } cases[] = {
        {"GREETING", "did not answer within 2 seconds; the mail was not sent.", Connect},
        {"MAIL", "stopped answering for 3 seconds; the mail was not sent.", Silence},
        {"END", "did not confirm the mail within 3 seconds. The server may have received the mail: ask a recipient "
                "before sending it again.", Silence},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.silentAt);
        local_smtp::Server server({"--silent-at", c.silentAt});
        ASSERT_GT(server.port(), 0);
        useServer(server.port());
        ScriptedMessages messages;
        // The moment the coach is told: the wizard's message, shown before its notice.
        qint64 reportedNs = 0;
        MessageDlgHook scripted;
        // Wraps the current hook to note when the first message is shown, then passes the record
        // on. The wrapped hook is put back after the send.
        scripted = SetMessageDlgHook([&](const MessageRecord& record) {
            if (reportedNs == 0)
                reportedNs = local_smtp::MonotonicNs();
            return scripted(record);
        });
        ModalAnswers answers;
        wizard.setResult(0);
        wizard.kdzButton->setChecked(true);
        wizard.show();
        fillRecipients();
        // Taken just before the click, so it lies before both the connect start and the moment the
        // server goes silent.
        const qint64 clickNs = local_smtp::MonotonicNs();
        wizard.onSendClicked();
        SetMessageDlgHook(scripted);
        ASSERT_EQ(messages.texts().size(), 1);
        EXPECT_TRUE(messages.texts()[0].contains(c.expected)) << messages.texts()[0].toStdString();
        EXPECT_EQ(answers.notices, QStringList({"The program is unable to send this e-mail."}));
        EXPECT_NE(wizard.result(), QDialog::Accepted);
        EXPECT_EQ(leftInTemp(), QStringList());

        // The message comes when the limit it names is reached, not a second wait later;
        // counted as in SmtpTest.SilentAndHostileServersEndTheSendWithTheirReasonWithinTheLimitItNames
        // (tests/platform/mail_test.cpp), which says why the bounds hold on a busy machine. The
        // connect limit counts from the click, before the send starts: the play file written
        // and the mail composed in between are part of what load may add, within the 2 s.
        const qint64 sinceNs = c.limit == Connect ? clickNs : server.silentSinceNs();
        ASSERT_GE(sinceNs, clickNs) << "the server did not say when it fell silent";
        local_smtp::ExpectReportedAtTheLimit(sinceNs, reportedNs,
                                             c.limit == Connect ? limits.connectSeconds : limits.silenceSeconds);
    }
}

TEST_F(MailWizardTest, TeamOf46AndALongSubjectReachAServerThatRefusesLongLines)
{
    local_smtp::Server server({"--strict-lines"});
    ASSERT_GT(server.port(), 0);
    useServer(server.port());
    // A sender name of about 900 characters, 46 To addresses and a long subject would each make
    // header lines too long for this server. The parsed To and Subject must still come back whole.
    WriteParam("Yournam", QString("Head Coach of the Club ").repeated(40).trimmed(), true, 0);
    QStringList team;
    for (int i = 1; i <= 46; ++i)
        team += QString("player%1@team-of-the-club.example").arg(i);
    const QString subject = QString("Offense, zone press against the fast break ").repeated(25).trimmed();
    ModalAnswers answers;
    wizard.kdzButton->setChecked(true);
    wizard.show();
    wizard.onNextClicked();
    wizard.toEdit->setText(team.join("; "));
    wizard.subjectEdit->setText(subject);
    wizard.messageEdit->setPlainText(Message);
    wizard.onSendClicked();

    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_TRUE(answers.notices.isEmpty());
    ASSERT_EQ(server.received().size(), 1);
    // All 46 addresses reach the envelope, with none lost in splitting the long header.
    EXPECT_EQ(server.envelope(1)["to"].toArray().size(), 46);
    const QJsonObject mail = local_smtp::ParseMail(server.received()[0]);
    EXPECT_EQ(mail["To"].toString(), team.join(", "));
    EXPECT_EQ(mail["Subject"].toString(), subject);
}
