/*
 * Turns a MailMessage into the bytes of a mail: the header lines come first, folded and encoded by
 * the mail_headers helpers, then the body tree, which appendEntity and appendMultipart write
 * recursively. Each multipart gets its own fresh boundary. A text entity goes out as UTF-8
 * quoted-printable. A file entity has its bytes read only during composition and sent as base64.
 * The builder functions just fill MimeEntity fields; nothing is kept between calls except the
 * clock and random UUIDs.
 */
#include "platform/mail_message.h"

#include "platform/file_bytes.h"
#include "platform/mail_headers.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QUuid>

namespace {

// RFC 2045 allows at most 76 characters on an encoded body line; both encoders keep to that.
constexpr int Base64LineLength = 76;
constexpr int QuotedPrintableLineLength = 76;

// Each call gives a new UUID, so nested multiparts never share a boundary.
QByteArray newBoundary()
{
    // "=_" never stands in quoted-printable or base64 text, so no body line can match it.
    return "=_dm_" + QUuid::createUuid().toByteArray(QUuid::Id128);
}

QByteArray base64Lines(const QByteArray& bytes)
{
    const QByteArray encoded = bytes.toBase64();
    QByteArray out;
    // Room for each full line's CR LF plus one more: 100 bytes give 136 characters in lines of 76
    // and 60, so 136 + 2 + 2 = 140 bytes, which is exactly the output.
    out.reserve(encoded.size() + encoded.size() / Base64LineLength * 2 + 2);
    for (qsizetype i = 0; i < encoded.size(); i += Base64LineLength)
        out += encoded.mid(i, Base64LineLength) + "\r\n";
    return out;
}

// Line ends become LF, then each line is encoded on its own and the lines are joined with CR LF.
// Printable characters other than "=" stay as they are, as do blanks and tabs that are not last on
// their line. Every other byte becomes "=XX", so non-ASCII text goes out as its UTF-8 bytes.
QByteArray quotedPrintable(const QString& text)
{
    QString normal = text;
    normal.replace("\r\n", "\n").replace('\r', '\n');
    const QList<QByteArray> lines = normal.toUtf8().split('\n');
    QByteArray out;
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const QByteArray& line = lines[l];
        QByteArray encodedLine;
        int column = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(line[i]);
            const bool last = i == line.size() - 1;
            QByteArray piece;
            if ((c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !last))
                piece = QByteArray(1, static_cast<char>(c));
            else
                piece = "=" + QByteArray::number(c, 16).rightJustified(2, '0').toUpper();
            // A soft break comes before any piece that would pass column 75, so with its "=" a
            // line holds at most 76 characters; a three-character "=XX" is never cut.
            if (column + piece.size() > QuotedPrintableLineLength - 1) {
                encodedLine += "=\r\n";
                column = 0;
            }
            encodedLine += piece;
            column += piece.size();
        }
        out += encodedLine;
        if (l < lines.size() - 1)
            out += "\r\n";
    }
    // The text always ends with CR LF: an empty text gives just CR LF, and "a\n" gives "a", CR LF,
    // an empty line, CR LF.
    return out + "\r\n";
}

QByteArray headerAddress(const QString& address)
{
    QString clean = SingleLineHeaderValue(address);
    // Once CR and LF are blanks, \s removes them together with other whitespace, angle brackets,
    // commas, semicolons and quotes, so one address can neither leave its <...> nor start a second
    // list entry.
    clean.remove(QRegularExpression("[\\s<>,;\"]"));
    return clean.toUtf8();
}

QByteArray addressList(const QStringList& addresses)
{
    QList<QByteArray> parts;
    for (const QString& a : addresses)
        parts += headerAddress(a);
    // The blank after each comma is where HeaderLine may fold a long list.
    return parts.join(", ");
}

// Declared ahead because a multipart writes its parts through appendEntity, which comes back here
// for nested multiparts.
void appendEntity(QByteArray& out, const MimeEntity& entity);

void appendMultipart(QByteArray& out, const MimeEntity& entity)
{
    const QByteArray boundary = newBoundary();
    QByteArray type = entity.contentType.toLatin1();
    if (!entity.typeParameter.isEmpty())
        type += "; " + HeaderParameter("type", entity.typeParameter);
    // The boundary is quoted because "=" is a tspecial and cannot stand in an unquoted parameter.
    // The extra CR LF ends the entity's header block.
    out += HeaderLine("Content-Type", type + "; boundary=\"" + boundary + "\"") + "\r\n";
    out += "This is a multi-part message in MIME format.\r\n";
    for (const MimeEntity& part : entity.parts) {
        out += "\r\n--" + boundary + "\r\n";
        appendEntity(out, part);
    }
    out += "\r\n--" + boundary + "--\r\n";
}

void appendEntity(QByteArray& out, const MimeEntity& entity)
{
    // The kind of entity is chosen in order: a multipart by its type, then a text by its empty
    // filePath, otherwise a file.
    if (entity.contentType.startsWith("multipart/")) {
        appendMultipart(out, entity);
        return;
    }
    if (entity.filePath.isEmpty()) {
        out += "Content-Type: " + entity.contentType.toLatin1() + "; charset=UTF-8\r\n";
        out += "Content-Transfer-Encoding: quoted-printable\r\n\r\n";
        out += quotedPrintable(entity.text);
        return;
    }
    // Only the last path component is used, for both name and filename.
    const QString name = QFileInfo(entity.filePath).fileName();
    out += HeaderLine("Content-Type", entity.contentType.toLatin1() + "; " + HeaderParameter("name", name));
    out += "Content-Transfer-Encoding: base64\r\n";
    const QString disposition = entity.disposition.isEmpty() ? QStringLiteral("attachment") : entity.disposition;
    out += HeaderLine("Content-Disposition", disposition.toLatin1() + "; " + HeaderParameter("filename", name));
    if (!entity.contentId.isEmpty())
        out += HeaderLine("Content-ID", "<" + headerAddress(entity.contentId) + ">");
    // The file is read at this point, so it is sent as it is when ComposeMail runs.
    out += "\r\n" + base64Lines(ReadFileBytes(entity.filePath));
}

QByteArray numericZone()
{
    // The offset is in seconds and turned into minutes: +5:30 gives 330 and "+0530", -3:00 gives
    // "-0300", UTC gives "+0000".
    const int offset = QDateTime::currentDateTime().offsetFromUtc() / 60;
    const int hours = std::abs(offset) / 60;
    const int minutes = std::abs(offset) % 60;
    return QByteArray(offset < 0 ? "-" : "+") + QByteArray::number(hours).rightJustified(2, '0') +
           QByteArray::number(minutes).rightJustified(2, '0');
}

} // namespace

// A multipart starts without parts; the caller appends them to parts.
MimeEntity MimeEntity::multipart(const QString& subtype, const QString& typeParameter)
{
    MimeEntity e;
    e.contentType = "multipart/" + subtype;
    e.typeParameter = typeParameter;
    return e;
}

MimeEntity MimeEntity::textPart(const QString& contentType, const QString& text)
{
    MimeEntity e;
    e.contentType = contentType;
    e.text = text;
    return e;
}

MimeEntity MimeEntity::filePart(const QString& path, const QString& contentType, const QString& disposition,
                                const QString& contentId)
{
    MimeEntity e;
    e.filePath = path;
    e.contentType = contentType;
    e.disposition = disposition;
    e.contentId = contentId;
    return e;
}

QStringList MailAddresses(const QString& list)
{
    QStringList result;
    // CR and LF turn into blanks before splitting. trimmed() then drops items made only of blanks,
    // which SkipEmptyParts keeps: "a@x; , b@y" gives a@x and b@y.
    for (const QString& item : SingleLineHeaderValue(list).split(QRegularExpression("[;,]"), Qt::SkipEmptyParts)) {
        const QString address = item.trimmed();
        if (!address.isEmpty())
            result += address;
    }
    return result;
}

QString ContentTypeOfFile(const QString& path)
{
    // The extension is lowercased, so "PHOTO.JPEG" is image/jpeg; a path with no extension is
    // application/octet-stream.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "png")
        return "image/png";
    if (suffix == "jpg" || suffix == "jpeg")
        return "image/jpeg";
    if (suffix == "gif")
        return "image/gif";
    if (suffix == "pdf")
        return "application/pdf";
    return "application/octet-stream";
}

QByteArray ComposeMail(const MailMessage& message)
{
    QByteArray out;
    const QByteArray sender = headerAddress(message.senderAddress);
    if (!message.senderName.trimmed().isEmpty())
        out += HeaderLine("From", HeaderPhrase(message.senderName) + " <" + sender + ">");
    else
        out += HeaderLine("From", sender);
    if (!message.to.isEmpty())
        out += HeaderLine("To", addressList(message.to));
    if (!message.cc.isEmpty())
        out += HeaderLine("Cc", addressList(message.cc));
    out += HeaderLine("Subject", EncodeHeaderText(message.subject));
    // The C locale keeps weekday and month names in English, as the Date header needs, whatever
    // the user's locale is.
    out += HeaderLine("Date", QLocale::c().toString(QDateTime::currentDateTime(), "ddd, dd MMM yyyy HH:mm:ss ").toLatin1() +
                                  numericZone());
    // The domain is everything after the first "@"; a sender without one uses localhost.
    const QString domain = sender.contains('@') ? QString::fromUtf8(sender.mid(sender.indexOf('@') + 1)) : "localhost";
    out += HeaderLine("Message-ID", "<" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@" + domain.toUtf8() + ">");
    out += "MIME-Version: 1.0\r\n";
    // The body entity's Content-Type and other headers follow straight on, so they become headers
    // of the mail itself.
    appendEntity(out, message.body);
    return out;
}
