#pragma once
// One SMTP send as curl's callbacks see it: the message handed out, the connection's sockets,
// whether the session is open, and when the server last answered or took part of the message.
// A server that has done neither for the silence limit ends the send there.
#include "platform/smtp_client.h"

#include <curl/curl.h>

#include <QElapsedTimer>
#include <QList>

struct SmtpTransfer {
    const QByteArray* message = nullptr;
    const SmtpProgress* progress = nullptr;
    qint64 silenceMs = 0;

    qsizetype offset = 0;           // bytes of the message curl has read
    bool sessionOpen = false;       // greeting, EHLO, STARTTLS and log-in are done
    bool silenceReached = false;    // the watch ended the send
    curl_off_t uploaded = 0;        // bytes of the message sent, as curl last reported them
    QElapsedTimer sinceServerMoved; // runs from the connection on
    QList<curl_socket_t> openSockets;
    CURL* handle = nullptr;

    // Sets the callbacks that keep this state on the handle; the state must outlive the handle
    // and the multi handle that runs it, whose cleanup closes the connection.
    void watch(CURL* c);
    // Runs the send on Multi until it ends, waking the watch at least every tenth of a second;
    // the handle leaves Multi again. Raises MailError when curl itself fails.
    CURLcode run(CURLM* multi);
    // Shuts the connection that a send ended by a limit leaves open, so that closing it does
    // not wait for a reply to QUIT that will not come.
    void shutOpenSockets();
};
