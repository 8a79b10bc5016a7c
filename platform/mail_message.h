#pragma once
// A mail message as the program sends it: sender, recipients, subject and a tree of MIME
// entities (texts, files, multiparts), turned into the bytes an SMTP server takes.
#include "platform/errors.h"
#include "platform/mail_headers.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// One entity of a message. A multipart has parts; a text entity has text; a file entity has
// a file whose bytes are read when the message is composed.
struct MimeEntity {
    QString contentType;      // "multipart/mixed", "text/plain", "image/png", ...
    QString typeParameter;    // the type of a multipart/related root, e.g. "multipart/alternative"
    QString text;             // text entities: sent as UTF-8, quoted-printable
    QString filePath;         // file entities: sent base64
    QString disposition;      // "attachment" or "inline" for file entities
    QString contentId;        // without the angle brackets; empty for none
    std::vector<MimeEntity> parts;

    static MimeEntity multipart(const QString& subtype, const QString& typeParameter = QString());
    static MimeEntity textPart(const QString& contentType, const QString& text);
    static MimeEntity filePart(const QString& path, const QString& contentType, const QString& disposition,
                               const QString& contentId = QString());
};

struct MailMessage {
    QString senderName;
    QString senderAddress;
    QStringList to;
    QStringList cc;
    QString subject;
    MimeEntity body;
};

// A mail could not be composed or sent; the message says what went wrong.
class MailError : public ProgramError {
public:
    using ProgramError::ProgramError;
};

// The message in the form an SMTP server takes: headers and body with CR LF line ends.
// Header values lose CR and LF, carry non-ASCII text as encoded words, and their lines are
// folded (at most 78 characters where the value allows, never more than 998). Raises IoError when
// a file entity cannot be read.
QByteArray ComposeMail(const MailMessage& message);

// The address list of a message without line breaks or blanks, split at ";" and ",".
QStringList MailAddresses(const QString& list);
// "image/png", "image/jpeg", "image/gif", "application/pdf" or "application/octet-stream"
// after the file's extension.
QString ContentTypeOfFile(const QString& path);
