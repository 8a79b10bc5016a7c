/*
 * Sends one mail with libcurl's SMTP support. The server, sender and recipients are checked first.
 * The URL and options are then set on an easy handle, and SmtpTransfer runs it through a multi
 * handle. Each failure is turned into a MailError text, and timeouts are told apart by how far the
 * send got. The trusted certificate file and the limits sit in process-wide statics that tests
 * set, and each send reads them when it starts. The server's password is wiped when the send ends,
 * however it ends.
 */
#include "platform/smtp_client.h"

#include "platform/smtp_transfer.h"

#include <curl/curl.h>

#include <memory>
#include <optional>

namespace {

constexpr int ImplicitTlsPort = 465;
// curl's own wait for a reply ends this long after the silence limit, so that the transfer's
// watch, which ends a silent send without a second wait for a reply to QUIT, comes first. It
// still bounds the wait for that reply after a mail was sent.
constexpr long ReplyLimitMarginSeconds = 2;

// Empty means no CA file is set, and curl uses its default store.
QString& trustedCertificates()
{
    static QString file;
    return file;
}

SmtpLimits& limits()
{
    static SmtpLimits applied;
    return applied;
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct MultiDeleter {
    void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// An envelope address goes into an SMTP command as it is: it must be one plain address.
bool isEnvelopeAddress(const QString& address)
{
    // "a@b" passes. "@b" and "a@" fail on the position of "@", and "a b@c" fails on the blank.
    // Non-ASCII characters are let through.
    const qsizetype at = address.indexOf('@');
    if (at <= 0 || at == address.size() - 1)
        return false;
    for (QChar c : address) {
        if (c.unicode() <= ' ' || c == '<' || c == '>' || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

// How far the send got when it failed.
enum class SendStage { NotConnected, Connected, MessageSent };

SendStage stageOf(CURL* c, const QByteArray& message)
{
    curl_off_t connectTime = 0;
    curl_off_t uploaded = 0;
    curl_easy_getinfo(c, CURLINFO_CONNECT_TIME_T, &connectTime);
    curl_easy_getinfo(c, CURLINFO_SIZE_UPLOAD_T, &uploaded);
    // No connect time means that no connection was made.
    if (connectTime <= 0)
        return SendStage::NotConnected;
    // A 1000-byte message with 400 bytes uploaded counts as connected but not sent.
    return uploaded >= message.size() ? SendStage::MessageSent : SendStage::Connected;
}

std::optional<SmtpLimitReached> limitReached(CURLcode code, CURL* c, const SmtpTransfer& transfer)
{
    // Neither a timeout nor the silence watch: the failure is reported by failureText instead.
    if (code != CURLE_OPERATION_TIMEDOUT && !transfer.silenceReached)
        return std::nullopt;
    const SendStage stage = stageOf(c, *transfer.message);
    if (!transfer.silenceReached) {
        // curl's own limits: the connect limit until the session is open, then its reply limit.
        if (stage == SendStage::NotConnected)
            return SmtpLimitReached::Unreached;
        if (!transfer.sessionOpen)
            return SmtpLimitReached::SessionNotOpened;
    }
    // Once the session is open, or when the silence watch fired, the limit is Unconfirmed if the
    // whole message went out, else Silent.
    return stage == SendStage::MessageSent ? SmtpLimitReached::Unconfirmed : SmtpLimitReached::Silent;
}

QString whereOf(const SmtpServer& server)
{
    return server.host + ":" + QString::number(server.port);
}

QString failureText(CURLcode code, const char* detail, const SmtpServer& server)
{
    const QString where = whereOf(server);
    switch (code) {
    case CURLE_USE_SSL_FAILED:
        return "The mail server " + where +
               " offers no secure connection, so the password was not sent. Ask for the server's secure port.";
    case CURLE_LOGIN_DENIED:
        return "The mail server " + where + " refused the user name or password.";
    case CURLE_COULDNT_RESOLVE_HOST:
        return "The mail server " + server.host + " could not be found.";
    case CURLE_COULDNT_CONNECT:
        return "The mail server " + where + " could not be reached.";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
        return "The secure connection to the mail server " + where + " could not be checked: " +
               QString::fromUtf8(*detail ? detail : curl_easy_strerror(code));
    case CURLE_ABORTED_BY_CALLBACK:
        return "Sending the mail was stopped.";
    default:
        return "The mail server " + where + " did not take the mail: " +
               QString::fromUtf8(*detail ? detail : curl_easy_strerror(code));
    }
}

} // namespace

void WipeSecret(QString& secret)
{
    // The characters are overwritten with zeros before the text is emptied and its buffer
    // released.
    secret.fill(QChar(0));
    secret.clear();
    secret.squeeze();
}

void SetSmtpTrustedCertificatesForTests(const QString& caFile)
{
    trustedCertificates() = caFile;
}

void SetSmtpLimitsForTests(const SmtpLimits& replaced)
{
    limits() = replaced;
}

void SendSmtpMail(SmtpServer& server, const QString& Sender, const QStringList& Recipients, const QByteArray& Message,
                  const SmtpProgress& progress)
{
    struct PasswordWiper {
        SmtpServer& s;
        // Runs on every return and every throw, so the caller's server has no password after any
        // send.
        ~PasswordWiper() { WipeSecret(s.password); }
    } wiper{server};

    // Done once per process; a failed start is remembered and reported on every later call.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised)
        throw MailError("The mail library could not be started.");
    if (server.host.trimmed().isEmpty())
        throw MailError("No mail server is set.");
    if (Recipients.isEmpty())
        throw MailError("The mail has no recipient.");
    if (!isEnvelopeAddress(Sender))
        throw MailError("The sender address \"" + SingleLineHeaderValue(Sender) +
                        "\" is not complete; set your e-mail address in the mail preferences.");
    for (const QString& r : Recipients) {
        if (!isEnvelopeAddress(r))
            throw MailError("\"" + SingleLineHeaderValue(r) + "\" is not an e-mail address.");
    }

    // The handle's callbacks and error text are used up to the cleanup of the multi handle,
    // which closes the connection: they are made before both and so outlive them.
    const SmtpLimits applied = limits();
    SmtpTransfer transfer;
    transfer.message = &Message;
    transfer.progress = &progress;
    transfer.silenceMs = qint64(applied.silenceSeconds) * 1000;
    char detail[CURL_ERROR_SIZE] = {};
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        throw MailError("The mail library could not be started.");
    CURL* c = curl.get();
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!multi)
        throw MailError("The mail library could not be started.");

    // Port 465 uses TLS from the start. Any other port uses plain SMTP, upgraded as
    // CURLOPT_USE_SSL asks.
    const bool implicitTls = server.port == ImplicitTlsPort;
    const QByteArray url = QString("%1://%2:%3").arg(implicitTls ? "smtps" : "smtp", server.host.trimmed())
                               .arg(server.port).toUtf8();
    const QByteArray from = "<" + Sender.toUtf8() + ">";
    std::unique_ptr<curl_slist, ListDeleter> recipients;
    for (const QString& r : Recipients) {
        const QByteArray to = "<" + r.toUtf8() + ">";
        // curl_slist_append returns the list's head, or null with the old list left whole. release
        // keeps the old head from being freed before reset takes the new one.
        curl_slist* list = curl_slist_append(recipients.get(), to.constData());
        if (!list)
            throw MailError("The mail library ran out of memory.");
        recipients.release();
        recipients.reset(list);
    }
    QByteArray user = server.userName.toUtf8();
    QByteArray password = server.password.toUtf8();
    const QByteArray caFile = trustedCertificates().toLocal8Bit();

    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    // The URL may only lead to these two protocols.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    // The declared size tells curl where the upload ends; stageOf compares the uploaded count with
    // the same size.
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(Message.size()));
    transfer.watch(c);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(applied.connectSeconds));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, applied.silenceSeconds + ReplyLimitMarginSeconds);
    // No signals are used for curl's timeouts.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);
    // The server's certificate and its host name are both checked.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    // TLS whenever the server offers it; a log-in demands it.
    const bool login = !server.userName.isEmpty();
    // With a log-in, a server without TLS fails with CURLE_USE_SSL_FAILED, which failureText
    // reports as the password not being sent.
    curl_easy_setopt(c, CURLOPT_USE_SSL, login ? static_cast<long>(CURLUSESSL_ALL) : static_cast<long>(CURLUSESSL_TRY));
    if (login) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }

    const CURLcode result = transfer.run(multi.get());
    // The local copies are cleared before any of the throws below.
    password.fill('\0');
    user.fill('\0');
    if (result == CURLE_OK)
        return;
    if (const auto reached = limitReached(result, c, transfer)) {
        // After a limit is reached, the sockets still open are shut before the error is raised.
        transfer.shutOpenSockets();
        throw MailError(SmtpLimitMessage(*reached, whereOf(server), applied));
    }
    throw MailError(failureText(result, detail, server));
}
