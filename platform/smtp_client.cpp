#include "platform/smtp_client.h"

#include <curl/curl.h>

#include <cstring>
#include <memory>

namespace {

constexpr long ConnectTimeoutSeconds = 20;
// A server that stops answering for this long ends the send: no reply to a command, or no
// byte of the message taken.
constexpr long SilentSeconds = 30;
constexpr int ImplicitTlsPort = 465;

QString& trustedCertificates()
{
    static QString file;
    return file;
}

long& silentSeconds()
{
    static long seconds = SilentSeconds;
    return seconds;
}

struct UploadState {
    const QByteArray* message = nullptr;
    qsizetype offset = 0;
    const SmtpProgress* progress = nullptr;
};

size_t readMessage(char* buffer, size_t size, size_t count, void* user)
{
    auto* state = static_cast<UploadState*>(user);
    const qsizetype left = state->message->size() - state->offset;
    const size_t n = std::min(static_cast<size_t>(left), size * count);
    std::memcpy(buffer, state->message->constData() + state->offset, n);
    state->offset += static_cast<qsizetype>(n);
    return n;
}

int reportProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto* state = static_cast<UploadState*>(user);
    if (!*state->progress)
        return 0;
    return (*state->progress)(state->offset, state->message->size()) ? 0 : 1;
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// An envelope address goes into an SMTP command as it is: it must be one plain address.
bool isEnvelopeAddress(const QString& address)
{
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

SendStage stageOf(CURL* c, const UploadState& state)
{
    curl_off_t connectTime = 0;
    curl_off_t uploaded = 0;
    curl_easy_getinfo(c, CURLINFO_CONNECT_TIME_T, &connectTime);
    curl_easy_getinfo(c, CURLINFO_SIZE_UPLOAD_T, &uploaded);
    if (connectTime <= 0)
        return SendStage::NotConnected;
    return uploaded >= state.message->size() ? SendStage::MessageSent : SendStage::Connected;
}

QString failureText(CURLcode code, const char* detail, const SmtpServer& server, SendStage stage)
{
    const QString where = server.host + ":" + QString::number(server.port);
    const QString silence = QString::number(silentSeconds()) + " seconds";
    if (code == CURLE_OPERATION_TIMEDOUT && stage == SendStage::MessageSent)
        return "The mail server " + where + " did not confirm the mail within " + silence +
               ". The server may have received the mail: ask a recipient before sending it again.";
    if (code == CURLE_OPERATION_TIMEDOUT && stage == SendStage::Connected)
        return "The mail server " + where + " stopped answering for " + silence + "; the mail was not sent.";
    switch (code) {
    case CURLE_USE_SSL_FAILED:
        return "The mail server " + where +
               " offers no secure connection, so the password was not sent. Ask for the server's secure port.";
    case CURLE_LOGIN_DENIED:
        return "The mail server " + where + " refused the user name or password.";
    case CURLE_COULDNT_RESOLVE_HOST:
        return "The mail server " + server.host + " could not be found.";
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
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
    secret.fill(QChar(0));
    secret.clear();
    secret.squeeze();
}

void SetSmtpTrustedCertificatesForTests(const QString& caFile)
{
    trustedCertificates() = caFile;
}

void SetSmtpSilenceLimitForTests(int seconds)
{
    silentSeconds() = seconds > 0 ? seconds : SilentSeconds;
}

void SendSmtpMail(SmtpServer& server, const QString& Sender, const QStringList& Recipients, const QByteArray& Message,
                  const SmtpProgress& progress)
{
    struct PasswordWiper {
        SmtpServer& s;
        ~PasswordWiper() { WipeSecret(s.password); }
    } wiper{server};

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

    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        throw MailError("The mail library could not be started.");
    CURL* c = curl.get();

    const bool implicitTls = server.port == ImplicitTlsPort;
    const QByteArray url = QString("%1://%2:%3").arg(implicitTls ? "smtps" : "smtp", server.host.trimmed())
                               .arg(server.port).toUtf8();
    const QByteArray from = "<" + Sender.toUtf8() + ">";
    std::unique_ptr<curl_slist, ListDeleter> recipients;
    for (const QString& r : Recipients) {
        const QByteArray to = "<" + r.toUtf8() + ">";
        curl_slist* list = curl_slist_append(recipients.get(), to.constData());
        if (!list)
            throw MailError("The mail library ran out of memory.");
        recipients.release();
        recipients.reset(list);
    }
    QByteArray user = server.userName.toUtf8();
    QByteArray password = server.password.toUtf8();
    const QByteArray caFile = trustedCertificates().toLocal8Bit();

    UploadState state{&Message, 0, &progress};
    char detail[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readMessage);
    curl_easy_setopt(c, CURLOPT_READDATA, &state);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(Message.size()));
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, reportProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &state);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, silentSeconds());
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, silentSeconds());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    // TLS whenever the server offers it; a log-in demands it.
    const bool login = !server.userName.isEmpty();
    curl_easy_setopt(c, CURLOPT_USE_SSL, login ? static_cast<long>(CURLUSESSL_ALL) : static_cast<long>(CURLUSESSL_TRY));
    if (login) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }

    const CURLcode result = curl_easy_perform(c);
    password.fill('\0');
    user.fill('\0');
    if (result != CURLE_OK)
        throw MailError(failureText(result, detail, server, stageOf(c, state)));
}
