/*
 * Checks the parts of an e-mail address in a fixed order and reports the first fault found.
 * SplitMailAddress cuts the address at its first at sign. CheckMailName and CheckMailDomain test
 * the first character and then every character against small ASCII sets.
 */
#include "data/mail_checks.h"

namespace {

bool isAsciiLetterOrDigit(QChar c)
{
    // ASCII only: letters with accents and other non-ASCII letters are refused.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Characters a name part may start with.
bool isNameStart(QChar c)
{
    // '-' is not among these, so a name may contain a hyphen but may not start with one.
    return isAsciiLetterOrDigit(c) || c == '+' || c == '.' || c == '\\' || c == '_';
}

// Sets the message and returns false, so a check can return its failure in one statement.
bool fail(QString& message, const char* text)
{
    message = QString::fromLatin1(text);
    return false;
}

} // namespace

bool SplitMailAddress(const QString& Address, QString& Name, QString& Domain)
{
    const qsizetype at = Address.indexOf('@');
    if (at < 0)
        return false;
    Name = Address.left(at);
    Domain = Address.mid(at + 1);
    return true;
}

bool CheckMailName(const QString& Name, QString& Message)
{
    if (Name.isEmpty())
        return fail(Message, "No name given");
    if (!isNameStart(Name.front()))
        return fail(Message, "First character is invalid");
    for (QChar c : Name) {
        // The first character is checked again here, but it has already passed the stricter test.
        if (!isNameStart(c) && c != '-')
            return fail(Message, "Illigal character found");
    }
    return true;
}

bool CheckMailDomain(const QString& Domain, QString& Message)
{
    if (Domain.isEmpty())
        return fail(Message, "No name given");
    // A domain such as "-x.com" fails at this step, before the dot checks run.
    if (!isAsciiLetterOrDigit(Domain.front()))
        return fail(Message, "First character is invalid");
    if (!Domain.contains('.'))
        return fail(Message, "No . found");
    for (qsizetype i = 0; i < Domain.size(); ++i) {
        // Every dot must be followed by a letter or a digit, so "x." and "x..y" both fail; the
        // size bound catches a dot at the end.
        if (Domain[i] == '.' && (i + 1 >= Domain.size() || !isAsciiLetterOrDigit(Domain[i + 1])))
            return fail(Message, "Illigal character after a . ");
    }
    for (QChar c : Domain) {
        // Apart from letters and digits, only '-' and '.' are allowed.
        if (!isAsciiLetterOrDigit(c) && c != '-' && c != '.')
            return fail(Message, "Illigal character found");
    }
    return true;
}
