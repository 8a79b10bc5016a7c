/*
 * Turns the limit that ended a send into the text shown to the user, quoting connectSeconds for
 * the two limits reached while connecting and silenceSeconds for the two reached once the session
 * was open.
 */
#include "platform/smtp_limits.h"

QString SmtpLimitMessage(SmtpLimitReached reached, const QString& Where, const SmtpLimits& limits)
{
    const QString connect = QString::number(limits.connectSeconds) + " seconds";
    const QString silence = QString::number(limits.silenceSeconds) + " seconds";
    switch (reached) {
    case SmtpLimitReached::Unreached:
        return "The mail server " + Where + " could not be reached within " + connect + ".";
    case SmtpLimitReached::SessionNotOpened:
        return "The mail server " + Where + " did not answer within " + connect + "; the mail was not sent.";
    case SmtpLimitReached::Silent:
        return "The mail server " + Where + " stopped answering for " + silence + "; the mail was not sent.";
    case SmtpLimitReached::Unconfirmed:
        return "The mail server " + Where + " did not confirm the mail within " + silence +
               ". The server may have received the mail: ask a recipient before sending it again.";
    }
    // Reached only for a value outside the four enumerators; the caller then gets an empty
    // message.
    return QString();
}
