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

void sendTo(const local_smtp::Server& s, SmtpServer server, const MailMessage& m)
{
    server.host = "127.0.0.1";
    server.port = s.port();
    SendSmtpMail(server, m.senderAddress, m.to + m.cc, ComposeMail(m));
}

class SmtpTest : public ::testing::Test {
protected:
    void SetUp() override { SetSmtpTrustedCertificatesForTests(local_smtp::TestCertificate().cert); }
    void TearDown() override { SetSmtpTrustedCertificatesForTests(QString()); }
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

TEST_F(SmtpTest, SilentSlowAndHostileServersEndTheSendWithTheirReason)
{
    // Every wait for the server is bounded by the silence limit, lowered here to keep the test short.
    SetSmtpSilenceLimitForTests(2);
    const struct {
        QStringList options;
        QString expected; // empty: the mail goes through
    } cases[] = {
        {{"--silent-at", "EHLO"}, "stopped answering for 2 seconds; the mail was not sent"},
        {{"--silent-at", "MAIL"}, "stopped answering for 2 seconds; the mail was not sent"},
        {{"--silent-at", "RCPT"}, "stopped answering for 2 seconds; the mail was not sent"},
        {{"--drip"}, "stopped answering for 2 seconds; the mail was not sent"},
        {{"--silent-at", "END"}, "did not confirm the mail within 2 seconds. The server may have received the mail"},
        // a reply line of 100,000 characters and replies that keep the client waiting a while
        {{"--long-reply"}, ""},
        {{"--slow", "0.5"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        local_smtp::Server s(c.options);
        ASSERT_GT(s.port(), 0);
        const MailMessage m = sampleMessage(MakeTestDir("mail-silent"));
        QString error;
        try {
            sendTo(s, {}, m);
        } catch (const MailError& e) {
            error = e.message();
        }
        if (c.expected.isEmpty()) {
            EXPECT_EQ(error, "");
            EXPECT_EQ(s.received().size(), 1);
        } else {
            EXPECT_TRUE(error.contains(c.expected)) << error.toStdString();
            EXPECT_TRUE(error.contains("127.0.0.1:" + QString::number(s.port()))) << error.toStdString();
        }
    }
    SetSmtpSilenceLimitForTests(0);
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
        {words(QString::fromUtf8("Jörg"), 900), words(QString::fromUtf8("Défense à trois"), 1000),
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
