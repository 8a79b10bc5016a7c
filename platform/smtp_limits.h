#pragma once
// How long the mail client waits for a server, and the message that tells the coach which of
// those limits ended a send.
#include <QString>

struct SmtpLimits {
    // Reaching the server and opening the session: the connection, the greeting, EHLO, STARTTLS
    // and the log-in.
    int connectSeconds = 20;
    // A reply to a command once the session is open, or any byte of the message taken.
    int silenceSeconds = 30;
};

// Which limit ended a send, and how far the send had got.
enum class SmtpLimitReached {
    Unreached,         // the connect limit, before a connection was made
    SessionNotOpened,  // the connect limit, with the server connected but the session not open
    Silent,            // the silence limit before the whole message was taken
    Unconfirmed,       // the silence limit after the whole message: it may have arrived
};

// The message for a send that the limit ended; Where is "host:port". It names the limit that
// applied, in seconds.
QString SmtpLimitMessage(SmtpLimitReached reached, const QString& Where, const SmtpLimits& limits);
