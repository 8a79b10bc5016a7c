#include "platform/smtp_transfer.h"

#include "platform/mail_message.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace {

// curl_easy_perform wakes its callbacks about once a second, so a limit could pass by up to a
// second before the watch saw it.
constexpr int WatchIntervalMs = 100;

SmtpTransfer& transferOf(void* user)
{
    return *static_cast<SmtpTransfer*>(user);
}

size_t readMessage(char* buffer, size_t size, size_t count, void* user)
{
    SmtpTransfer& t = transferOf(user);
    const qsizetype left = t.message->size() - t.offset;
    const size_t n = std::min(static_cast<size_t>(left), size * count);
    std::memcpy(buffer, t.message->constData() + t.offset, n);
    t.offset += static_cast<qsizetype>(n);
    return n;
}

// Every reply line of the server comes here.
size_t replyLine(char*, size_t size, size_t count, void* user)
{
    transferOf(user).sinceServerMoved.start();
    return size * count;
}

int sessionOpened(void* user, char*, char*, int, int)
{
    transferOf(user).sessionOpen = true;
    return CURL_PREREQFUNC_OK;
}

int socketMade(void* user, curl_socket_t socket, curlsocktype)
{
    transferOf(user).openSockets += socket;
    return CURL_SOCKOPT_OK;
}

int closeSocket(void* user, curl_socket_t socket)
{
    transferOf(user).openSockets.removeOne(socket);
    return close(socket);
}

bool connected(CURL* c)
{
    curl_off_t connectTime = 0;
    return curl_easy_getinfo(c, CURLINFO_CONNECT_TIME_T, &connectTime) == CURLE_OK && connectTime > 0;
}

// curl's own limits react too late for the coach: its low-speed check averages over five
// seconds, and a reply limit it reaches makes it send QUIT and wait the limit again for the
// answer, while a send its callback ends closes at once. The watch runs from the connection
// on, and the server moves when it answers or takes a byte of the message.
bool serverSilentTooLong(SmtpTransfer& t, CURL* c, curl_off_t uploaded)
{
    if (!t.sinceServerMoved.isValid()) {
        if (connected(c))
            t.sinceServerMoved.start();
        return false;
    }
    if (uploaded != t.uploaded) {
        t.uploaded = uploaded;
        t.sinceServerMoved.start();
        return false;
    }
    return t.sinceServerMoved.hasExpired(t.silenceMs);
}

int reportProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded)
{
    SmtpTransfer& t = transferOf(user);
    if (t.silenceReached || serverSilentTooLong(t, t.handle, uploaded)) {
        t.silenceReached = true;
        return 1;
    }
    if (!*t.progress)
        return 0;
    return (*t.progress)(t.offset, t.message->size()) ? 0 : 1;
}

} // namespace

void SmtpTransfer::watch(CURL* c)
{
    handle = c;
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readMessage);
    curl_easy_setopt(c, CURLOPT_READDATA, this);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, replyLine);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(c, CURLOPT_PREREQFUNCTION, sessionOpened);
    curl_easy_setopt(c, CURLOPT_PREREQDATA, this);
    curl_easy_setopt(c, CURLOPT_SOCKOPTFUNCTION, socketMade);
    curl_easy_setopt(c, CURLOPT_SOCKOPTDATA, this);
    curl_easy_setopt(c, CURLOPT_CLOSESOCKETFUNCTION, closeSocket);
    curl_easy_setopt(c, CURLOPT_CLOSESOCKETDATA, this);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, reportProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
}

void SmtpTransfer::shutOpenSockets()
{
    // Shut, not closed: the sockets stay curl's to close.
    for (const curl_socket_t socket : openSockets)
        shutdown(socket, SHUT_RDWR);
}

CURLcode SmtpTransfer::run(CURLM* multi)
{
    CURLMcode state = curl_multi_add_handle(multi, handle);
    int running = 1;
    while (state == CURLM_OK && running > 0) {
        state = curl_multi_perform(multi, &running);
        if (state == CURLM_OK && running > 0)
            state = curl_multi_poll(multi, nullptr, 0, WatchIntervalMs, nullptr);
    }
    CURLcode result = CURLE_OK;
    int left = 0;
    while (const CURLMsg* done = curl_multi_info_read(multi, &left)) {
        if (done->msg == CURLMSG_DONE && done->easy_handle == handle)
            result = done->data.result;
    }
    curl_multi_remove_handle(multi, handle);
    if (state != CURLM_OK)
        throw MailError(QString("The mail library failed: ") + curl_multi_strerror(state) + ".");
    return result;
}
