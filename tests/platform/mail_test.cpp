#include "local_smtp_server.h"
#include "platform/mail_headers.h"
#include "platform/mail_message.h"
#include "platform/smtp_client.h"
#include "test_support.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

const QString Accented = QString::fromUtf8("Équipe café – défense à trois");
// A dot line, a line far longer than a mail line may be, and blanks at a line end.
const QString PlainText = QString::fromUtf8("Voilà le jeu.\n.\n") + QString(200, QChar(0xE9)) + "  end  \nFin";

QString writeFile(const QString& dir, const QString& name, const QByteArray& bytes)
{
    QFile f(dir + "/" + name);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return f.fileName();
}

QByteArray binaryBytes()
{
    QByteArray b;
    for (int i = 0; i < 1000; ++i)
        b += static_cast<char>(i * 7 % 256);
    return b;
}

MailMessage sampleMessage(const QString& dir)
{
    MailMessage m;
    m.senderName = QString::fromUtf8("Jörg Coach");
    m.senderAddress = "coach@club.example";
    m.to = {"a@one.example", "b@two.example"};
    m.cc = {"c@three.example"};
    m.subject = Accented;
    m.body = MimeEntity::multipart("related", "multipart/alternative");
    MimeEntity alternative = MimeEntity::multipart("alternative");
    alternative.parts.push_back(MimeEntity::textPart("text/plain", PlainText));
    alternative.parts.push_back(MimeEntity::textPart("text/html", QString::fromUtf8("<p>Voilà</p><img src=\"cid:play1.png\">")));
    m.body.parts.push_back(alternative);
    m.body.parts.push_back(MimeEntity::filePart(writeFile(dir, "play1.png", binaryBytes()), "image/png", "inline", "play1.png"));
    m.body.parts.push_back(MimeEntity::filePart(writeFile(dir, QString::fromUtf8("défense.kdz"), "Version  = x\r\n"),
                                                "application/octet-stream", "attachment"));
    return m;
}

// Sends mail, the message m composed beforehand, to the local server s: for a test that times
// the send alone.
void sendComposed(const local_smtp::Server& s, const MailMessage& m, const QByteArray& mail, SmtpServer server = {})
{
    server.host = "127.0.0.1";
    server.port = s.port();
    SendSmtpMail(server, m.senderAddress, m.to + m.cc, mail);
}

void sendTo(const local_smtp::Server& s, const SmtpServer& server, const MailMessage& m)
{
    sendComposed(s, m, ComposeMail(m), server);
}

class SmtpTest : public ::testing::Test {
protected:
    void SetUp() override { SetSmtpTrustedCertificatesForTests(local_smtp::TestCertificate().cert); }
    void TearDown() override
    {
        SetSmtpTrustedCertificatesForTests(QString());
        SetSmtpLimitsForTests({});
    }
};

} // namespace

TEST_F(SmtpTest, PlainServerReceivesTheWholeStructureWithAccentsAndAttachments)
{
    local_smtp::Server s;
    ASSERT_GT(s.port(), 0);
    const QString dir = MakeTestDir("mail-plain");
    sendTo(s, {}, sampleMessage(dir));

    ASSERT_EQ(s.received().size(), 1);
    const QJsonObject env = s.envelope(1);
    EXPECT_EQ(env["from"].toString(), "coach@club.example");
    EXPECT_EQ(env["to"].toArray().size(), 3);
    EXPECT_FALSE(env["tls"].toBool());

    QFile raw(s.received()[0]);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    for (const QByteArray& line : raw.readAll().split('\n'))
        EXPECT_LE(line.size(), 78) << line.constData();

    const QJsonObject mail = local_smtp::ParseMail(s.received()[0]);
    EXPECT_EQ(mail["Subject"].toString(), Accented);
    EXPECT_TRUE(mail["raw_headers"].toObject()["Subject"].toString().startsWith("=?UTF-8?B?"));
    EXPECT_EQ(mail["From"].toString(), QString::fromUtf8("Jörg Coach <coach@club.example>"));
    EXPECT_EQ(mail["To"].toString(), "a@one.example, b@two.example");
    EXPECT_EQ(mail["Cc"].toString(), "c@three.example");
    EXPECT_EQ(mail["type"].toString(), "multipart/related");
    EXPECT_EQ(mail["params"].toObject()["type"].toString(), "multipart/alternative");
    EXPECT_TRUE(mail["defects"].toArray().isEmpty());

    const QJsonArray parts = mail["parts"].toArray();
    ASSERT_EQ(parts.size(), 3);
    const QJsonArray texts = parts[0].toObject()["parts"].toArray();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0].toObject()["type"].toString(), "text/plain");
    EXPECT_EQ(texts[0].toObject()["charset"].toString(), "utf-8");
    EXPECT_EQ(texts[0].toObject()["encoding"].toString(), "quoted-printable");
    EXPECT_EQ(texts[0].toObject()["text"].toString(), PlainText + "\n");
    EXPECT_EQ(texts[1].toObject()["type"].toString(), "text/html");
    EXPECT_TRUE(texts[1].toObject()["text"].toString().contains(QString::fromUtf8("<p>Voilà</p>")));

    const QJsonObject picture = parts[1].toObject();
    EXPECT_EQ(picture["type"].toString(), "image/png");
    EXPECT_EQ(picture["disposition"].toString(), "inline");
    EXPECT_EQ(picture["content_id"].toString(), "<play1.png>");
    EXPECT_EQ(QByteArray::fromHex(picture["hex"].toString().toLatin1()), binaryBytes());

    const QJsonObject file = parts[2].toObject();
    EXPECT_EQ(file["disposition"].toString(), "attachment");
    EXPECT_EQ(file["filename"].toString(), QString::fromUtf8("défense.kdz"));
    EXPECT_EQ(QByteArray::fromHex(file["hex"].toString().toLatin1()), QByteArray("Version  = x\r\n"));
}

TEST_F(SmtpTest, StartTlsIsUsedWheneverOffered)
{
    local_smtp::Server s({"--tls"});
    ASSERT_GT(s.port(), 0);
    sendTo(s, {}, sampleMessage(MakeTestDir("mail-tls")));
    ASSERT_EQ(s.received().size(), 1);
    EXPECT_TRUE(s.envelope(1)["tls"].toBool());
}

TEST_F(SmtpTest, LogInHappensOverTlsAndThePasswordIsWipedAfterTheSend)
{
    local_smtp::Server s({"--tls", "--login", "coach", "s3cret"});
    ASSERT_GT(s.port(), 0);
    SmtpServer server{"127.0.0.1", s.port(), "coach", "s3cret"};
    const MailMessage m = sampleMessage(MakeTestDir("mail-login"));
    SendSmtpMail(server, m.senderAddress, m.to, ComposeMail(m));
    EXPECT_TRUE(server.password.isEmpty());
    ASSERT_EQ(s.received().size(), 1);
    EXPECT_TRUE(s.envelope(1)["tls"].toBool());
    EXPECT_EQ(s.envelope(1)["login"].toString(), "coach");
    EXPECT_TRUE(s.authLog().contains("tls=True ok=True"));
}

TEST_F(SmtpTest, FailuresAreReportedAndNothingIsDelivered)
{
    const struct {
        QStringList options;
        QString user, password;
        QString expected;
    } cases[] = {
        // A server that takes a log-in only in the clear never sees the password.
        {{"--login", "coach", "s3cret", "--login-in-clear"}, "coach", "s3cret", "offers no secure connection"},
        {{"--tls", "--login", "coach", "s3cret"}, "coach", "wrong", "refused the user name or password"},
        {{"--tls", "--login", "coach", "s3cret"}, "", "", "did not take the mail"},
        {{"--refuse-recipients"}, "", "", "did not take the mail"},
        {{"--drop"}, "", "", "did not take the mail"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        local_smtp::Server s(c.options);
        ASSERT_GT(s.port(), 0);
        SmtpServer server{"127.0.0.1", s.port(), c.user, c.password};
        const MailMessage m = sampleMessage(MakeTestDir("mail-fail"));
        try {
            SendSmtpMail(server, m.senderAddress, m.to, ComposeMail(m));
            ADD_FAILURE() << "the send claimed success";
        } catch (const MailError& e) {
            EXPECT_TRUE(e.message().contains(c.expected)) << e.message().toStdString();
        }
        EXPECT_TRUE(server.password.isEmpty());
        EXPECT_TRUE(s.received().isEmpty());
        if (c.options.contains("--login-in-clear")) {
            EXPECT_EQ(s.authLog(), "");
        }
    }
}

TEST_F(SmtpTest, SilentAndHostileServersEndTheSendWithTheirReasonWithinTheLimitItNames)
{
    // Limits lowered to keep the test short; the connect limit stays below the silence limit,
    // as the program's own do.
    const SmtpLimits limits{2, 3};
    SetSmtpLimitsForTests(limits);
    enum Limit { None, Connect, Silence };
    const struct {
        QStringList options;
        QString expected; // empty: the mail goes through
        Limit limit = None;
        bool largeAttachment = false;
    } cases[] = {
        // Until the session is open, the connect limit: a listener that takes no more
        // connections, no greeting, no TLS handshake, no end to the EHLO reply.
        {{"--full-backlog"}, "could not be reached within 2 seconds.", Connect},
        {{"--silent-at", "GREETING"}, "did not answer within 2 seconds; the mail was not sent", Connect},
        {{"--silent-at", "STARTTLS"}, "did not answer within 2 seconds; the mail was not sent", Connect},
        {{"--silent-at", "EHLO"}, "did not answer within 2 seconds; the mail was not sent", Connect},
        {{"--drip"}, "did not answer within 2 seconds; the mail was not sent", Connect},
        // Then the silence limit, counted once: no second wait for a reply to QUIT.
        {{"--silent-at", "MAIL"}, "stopped answering for 3 seconds; the mail was not sent", Silence},
        {{"--silent-at", "RCPT"}, "stopped answering for 3 seconds; the mail was not sent", Silence},
        {{"--stop-reading"}, "stopped answering for 3 seconds; the mail was not sent", Silence, true},
        {{"--silent-at", "END"}, "did not confirm the mail within 3 seconds. The server may have received the mail", Silence},
        // servers that hang up or refuse the message
        {{"--hang-up-at", "EHLO"}, "did not take the mail"},
        {{"--hang-up-at", "RCPT"}, "did not take the mail"},
        {{"--refuse-message"}, "did not take the mail"},
        // a reply line of 100,000 characters, and a message taken slowly but steadily for longer
        // than the silence limit
        {{"--long-reply"}, ""},
        {{"--read-slowly", "1500000"}, "", None, true},
    };
    const QString dir = MakeTestDir("mail-silent");
    MailMessage large = sampleMessage(dir);
    // Far more than the socket buffers of both ends hold.
    large.body.parts.push_back(MimeEntity::filePart(writeFile(dir, "film.kdz", binaryBytes().repeated(6000)),
                                                    "application/octet-stream", "attachment"));
    const QByteArray largeMail = ComposeMail(large);
    const MailMessage small = sampleMessage(dir);
    const QByteArray smallMail = ComposeMail(small);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        local_smtp::Server s(c.options);
        ASSERT_GT(s.port(), 0);
        // Composed before the clock starts: the limits count from the connection on.
        const QByteArray& mail = c.largeAttachment ? largeMail : smallMail;
        QString error;
        const qint64 sendStartNs = local_smtp::MonotonicNs();
        qint64 reportedNs = 0;
        try {
            sendComposed(s, small, mail);
        } catch (const MailError& e) {
            reportedNs = local_smtp::MonotonicNs();
            error = e.message();
        }
        if (c.expected.isEmpty()) {
            EXPECT_EQ(error.toStdString(), "");
            EXPECT_EQ(s.received().size(), 1);
            continue;
        }
        EXPECT_TRUE(error.contains(c.expected)) << error.toStdString();
        EXPECT_TRUE(error.contains("127.0.0.1:" + QString::number(s.port()))) << error.toStdString();
        EXPECT_TRUE(s.received().isEmpty());
        if (c.limit == None || reportedNs == 0)
            continue;
        // The limit the message names is the one that ended the send, and the coach hears of it
        // then: not before it, and not only after a second wait as long.
        //
        // Counted from a moment the client's limit cannot have started before: for the connect
        // limit the start of the send (curl counts it from the start of the transfer, which
        // comes after); for the silence limit the moment just before the server wrote its last
        // reply, which the client receives (or, for the 354 to DATA, answers by sending the
        // message) only after it, so the client's count of silence starts no earlier.
        //
        // Not before: a client that keeps its limit reports at its own start + limit >= since +
        // limit. Load only makes the report later, so this holds on any machine; a client whose
        // limit fires early (limit - 1 s) falls short while its start lies within that second
        // after since, as it does unless the machine stalls there.
        //
        // Not a second limit later: a client that, once the limit is reached, waits again (for
        // a reply to QUIT, or for a doubled limit) reports at >= its start + 2 x limit >= since +
        // 2 x limit and always fails. A correct client reports at since + limit + what load adds
        // (the time from since to its own start: one reply over the loopback, or the start of
        // the transfer; the watch's tenth of a second; being scheduled late), and passes while
        // that stays under the limit: 2 s for the connect limit, 3 s for the silence limit.
        const qint64 sinceNs = c.limit == Connect ? sendStartNs : s.silentSinceNs();
        ASSERT_GE(sinceNs, sendStartNs) << "the server did not say when it fell silent";
        local_smtp::ExpectReportedAtTheLimit(sinceNs, reportedNs,
                                             c.limit == Connect ? limits.connectSeconds : limits.silenceSeconds);
    }
}

TEST_F(SmtpTest, ServerThatAnswersEveryCommandSlowlyGetsTheMailThoughAllTheRepliesTakeLongerThanTheSilenceLimit)
{
    // The silence limit counts from the server's last sign of life, not from the start of the
    // send: each reply here comes within it, all of them together take more than twice as long.
    // The connect limit, which bounds the greeting and EHLO together (two delayed replies, 1.6 s),
    // is raised above its usual place below the silence limit so that a busy machine, which
    // can only make those replies later, does not reach it: it is not the limit under test.
    const SmtpLimits limits{4, 3};
    SetSmtpLimitsForTests(limits);
    constexpr qint64 DelayNs = 800000000;
    local_smtp::Server s({"--slow", "0.8"});
    ASSERT_GT(s.port(), 0);
    const MailMessage m = sampleMessage(MakeTestDir("mail-slow"));
    const QByteArray mail = ComposeMail(m);
    const QStringList recipients = m.to + m.cc;
    QString error;
    const qint64 startNs = local_smtp::MonotonicNs();
    try {
        sendComposed(s, m, mail);
    } catch (const MailError& e) {
        error = e.message();
    }
    const qint64 tookNs = local_smtp::MonotonicNs() - startNs;
    EXPECT_EQ(error.toStdString(), "");
    ASSERT_EQ(s.received().size(), 1);
    EXPECT_EQ(s.envelope(1)["to"].toArray().size(), recipients.size());

    // Every reply of the session was delayed: the greeting, EHLO, MAIL, one RCPT per recipient,
    // DATA, the end of the message and QUIT. Delays only ever last longer on a busy machine, so
    // this lower bound holds on any.
    const qint64 replies = 6 + recipients.size();
    EXPECT_GE(tookNs, replies * DelayNs - local_smtp::ClockToleranceNs) << tookNs / 1000000 << " ms";
    EXPECT_GT(replies * DelayNs, 2 * qint64(limits.silenceSeconds) * 1000000000);
}

TEST_F(SmtpTest, LongHeadersAndLinesAreFoldedSoAStrictServerTakesThemWhole)
{
    // Words of a sentence repeated to the length; a single word when blank is empty.
    const auto words = [](const QString& word, int length, const QString& blank = " ") {
        QString text;
        while (text.size() < length)
            text += (text.isEmpty() ? "" : blank) + word;
        return text;
    };
    QStringList team;
    for (int i = 1; i <= 46; ++i)
        team += QString("player.number%1@team-of-the-club.example").arg(i);
    const struct {
        QString name, subject, fileName;
    } cases[] = {
        {words("Coach", 990), words("Zone defence against the fast break", 1000), words("Long", 50, "_") + ".kdz"},
        // no blank to fold at: encoded words carry them
        {words("x", 1000, ""), words("y", 1200, ""), "play.kdz"},
        {words(QString::fromUtf8("Jörg"), 900), words(QString::fromUtf8("Défense à trois 🏈"), 1000),
         words(QString::fromUtf8("é"), 50, "") + ".kdz"},
    };
    local_smtp::Server s({"--strict-lines"});
    ASSERT_GT(s.port(), 0);
    int sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subject.left(20).toStdString());
        const QString dir = MakeTestDir("mail-long");
        MailMessage m;
        m.senderName = c.name;
        m.senderAddress = "coach@club.example";
        m.to = team;
        m.subject = c.subject;
        m.body = MimeEntity::multipart("mixed");
        m.body.parts.push_back(MimeEntity::textPart("text/plain", words("pass", 5000)));
        m.body.parts.push_back(MimeEntity::textPart("text/html", "<p>" + words("cut", 3000, "") + "</p>"));
        m.body.parts.push_back(MimeEntity::filePart(writeFile(dir, c.fileName, "Version  = x\r\n"),
                                                    "application/octet-stream", "attachment"));
        sendTo(s, {}, m);
        ASSERT_EQ(s.received().size(), ++sent);

        QFile raw(s.received().last());
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        for (const QByteArray& line : raw.readAll().split('\n'))
            EXPECT_LE(line.size() - (line.endsWith('\r') ? 1 : 0), 78) << line.left(100).constData();
        const QJsonObject mail = local_smtp::ParseMail(s.received().last());
        EXPECT_EQ(mail["Subject"].toString(), c.subject);
        EXPECT_EQ(mail["decoded_headers"].toObject()["From"].toString().remove('"').toStdString(),
                  (c.name + " <coach@club.example>").toStdString());
        EXPECT_EQ(mail["To"].toString(), team.join(", "));
        EXPECT_TRUE(mail["defects"].toArray().isEmpty());
        const QJsonArray parts = mail["parts"].toArray();
        ASSERT_EQ(parts.size(), 3);
        EXPECT_EQ(parts[0].toObject()["text"].toString(), words("pass", 5000) + "\n");
        EXPECT_EQ(parts[2].toObject()["filename"].toString(), c.fileName);
        EXPECT_EQ(parts[2].toObject()["params"].toObject()["name"].toString(), c.fileName);
    }
}

TEST_F(SmtpTest, UnreachableServerAndUntrustedCertificateFail)
{
    SetSmtpTrustedCertificatesForTests(QString());
    local_smtp::Server s({"--tls"});
    ASSERT_GT(s.port(), 0);
    const MailMessage m = sampleMessage(MakeTestDir("mail-untrusted"));
    SmtpServer untrusted{"127.0.0.1", s.port(), "", ""};
    EXPECT_THROW(SendSmtpMail(untrusted, m.senderAddress, m.to, ComposeMail(m)), MailError);
    EXPECT_TRUE(s.received().isEmpty());

    const struct {
        QString sender;
        QStringList recipients;
        QString expected;
    } refused[] = {
        {"@club.example", m.to, "The sender address \"@club.example\" is not complete"},
        {"coach@club.example", {"a@b.example>\r\nRCPT TO:<spy@evil.example"}, "is not an e-mail address"},
    };
    for (const auto& r : refused) {
        SmtpServer server{"127.0.0.1", s.port(), "", ""};
        try {
            SendSmtpMail(server, r.sender, r.recipients, ComposeMail(m));
            ADD_FAILURE() << "the send claimed success";
        } catch (const MailError& e) {
            EXPECT_TRUE(e.message().contains(r.expected)) << e.message().toStdString();
        }
    }

    SmtpServer closed{"127.0.0.1", 25259, "", ""};
    try {
        SendSmtpMail(closed, m.senderAddress, m.to, ComposeMail(m));
        ADD_FAILURE() << "the send claimed success";
    } catch (const MailError& e) {
        EXPECT_TRUE(e.message().contains("127.0.0.1:25259")) << e.message().toStdString();
    }
}

TEST(SmtpLimits, TheCoachIsToldOfTheProgramsOwnLimits)
{
    const struct {
        SmtpLimitReached reached;
        QString message;
    } cases[] = {
        {SmtpLimitReached::Unreached, "The mail server mail.example:25 could not be reached within 20 seconds."},
        {SmtpLimitReached::SessionNotOpened,
         "The mail server mail.example:25 did not answer within 20 seconds; the mail was not sent."},
        {SmtpLimitReached::Silent, "The mail server mail.example:25 stopped answering for 30 seconds; the mail was not sent."},
        {SmtpLimitReached::Unconfirmed,
         "The mail server mail.example:25 did not confirm the mail within 30 seconds. The server may have received "
         "the mail: ask a recipient before sending it again."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SmtpLimitMessage(c.reached, "mail.example:25", SmtpLimits{}), c.message);
}

TEST(MailMessage, HeaderValuesCannotAddHeaders)
{
    MailMessage m;
    m.senderAddress = "coach@club.example";
    m.to = {"a@one.example\r\nBcc: spy@evil.example"};
    m.subject = "Play\r\nBcc: spy@evil.example";
    m.body = MimeEntity::textPart("text/plain", "x");
    const QByteArray mail = ComposeMail(m);
    EXPECT_FALSE(mail.contains("\nBcc:"));
    EXPECT_TRUE(mail.contains("Subject: Play  Bcc: spy@evil.example\r\n"));
    EXPECT_EQ(ContentTypeOfFile("/t/a.JPG"), "image/jpeg");
    EXPECT_EQ(MailAddresses(" a@b.c; ;d@e.f,\r\n"), QStringList({"a@b.c", "d@e.f"}));
}

TEST(MailMessage, MissingFileIsAnErrorNamingIt)
{
    MailMessage m;
    m.senderAddress = "coach@club.example";
    m.body = MimeEntity::multipart("mixed");
    m.body.parts.push_back(MimeEntity::filePart("/nonexistent/play.kdz", "application/octet-stream", "attachment"));
    try {
        ComposeMail(m);
        ADD_FAILURE();
    } catch (const IoError& e) {
        EXPECT_EQ(e.fileName(), "/nonexistent/play.kdz");
    }
}

TEST(MailMessage, FoldedHeaderLinesUnfoldToTheValue)
{
    const QByteArray cases[] = {
        "", "short", QByteArray("ab  ").repeated(300), QByteArray("word ").repeated(200) + "   ",
        QByteArray(100, 'x') + " tail", "a@b.example, " + QByteArray("player@team.example, ").repeated(60) + "z@z.z",
    };
    for (const QByteArray& value : cases) {
        const QByteArray folded = HeaderLine("Subject", value);
        ASSERT_TRUE(folded.endsWith("\r\n"));
        EXPECT_EQ(QByteArray(folded).replace("\r\n", ""), "Subject: " + value) << value.left(40).constData();
        for (const QByteArray& line : folded.chopped(2).split('\n')) {
            const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
            const QByteArray words = text.startsWith("Subject: ") ? text.mid(9) : text;
            // Longer only when one word is: the line then holds that word alone.
            EXPECT_TRUE(text.size() <= 78 || !words.trimmed().contains(' ')) << text.constData();
            EXPECT_FALSE(words.trimmed().isEmpty() && !value.isEmpty()) << value.left(40).constData();
        }
    }
}
