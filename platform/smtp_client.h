#pragma once
// Sends a composed mail to an SMTP server: STARTTLS whenever the server offers it, and a log-in
// only over TLS, so a password never crosses the network in the clear.
#include "platform/mail_message.h"
#include "platform/smtp_limits.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

struct SmtpServer {
    QString host;
    int port = 25;
    // Empty: no log-in. Otherwise the server must offer TLS, else nothing is sent.
    QString userName;
    // Held only for the one send; SendSmtpMail wipes it before it returns.
    QString password;
};

// Told how many bytes of the message went out; returns false to stop the send.
using SmtpProgress = std::function<bool(qint64 sent, qint64 total)>;

// Sends Message from Sender to every recipient. Raises MailError naming what went wrong (the
// server could not be reached, refused the log-in, a sender or recipient, offered no TLS for a
// log-in, dropped the connection, or reached one of the limits of SmtpLimits, which after the
// whole message says that it may have received the mail); a limit is reported when it is
// reached, without waiting for the server again. Port 465 speaks TLS from the start.
void SendSmtpMail(SmtpServer& server, const QString& Sender, const QStringList& Recipients, const QByteArray& Message,
                  const SmtpProgress& progress = {});

// Test seam: a file of certificate authorities that the client trusts in place of the
// system's. The program never sets it; certificates are always verified.
void SetSmtpTrustedCertificatesForTests(const QString& caFile);
// Test seam: limits in place of the program's own; SmtpLimits{} restores them.
void SetSmtpLimitsForTests(const SmtpLimits& limits);

// Overwrites the text's characters before it is released.
void WipeSecret(QString& secret);
