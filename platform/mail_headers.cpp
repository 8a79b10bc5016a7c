#include "platform/mail_headers.h"

namespace {

constexpr qsizetype FoldedLineLength = 78;
// Bytes of text in one encoded word: 52 base64 characters, so that a word with its markers
// (64 characters) fits on a folded line even after "Subject: ".
constexpr qsizetype EncodedWordBytes = 39;
// A parameter or a piece of a continued one, with the blank before it, fits on a folded line.
constexpr qsizetype ParameterLength = FoldedLineLength - 2;

bool isPrintableAscii(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// True when no run of characters without a blank is too long to stand on a folded line.
bool wordsFitOnALine(const QString& text)
{
    qsizetype run = 0;
    for (QChar c : text) {
        run = c == u' ' ? 0 : run + 1;
        if (run > FoldedLineLength - 1)
            return false;
    }
    return true;
}

// Encoded words that cut between characters, never inside one UTF-8 sequence.
QByteArray encodedWords(const QString& text)
{
    QList<QByteArray> words;
    QByteArray chunk;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString one(text[i]);
        if (text[i].isHighSurrogate() && i + 1 < text.size())
            one += text[++i];
        const QByteArray bytes = one.toUtf8();
        if (chunk.size() + bytes.size() > EncodedWordBytes) {
            words += "=?UTF-8?B?" + chunk.toBase64() + "?=";
            chunk.clear();
        }
        chunk += bytes;
    }
    if (!chunk.isEmpty())
        words += "=?UTF-8?B?" + chunk.toBase64() + "?=";
    return words.join(' ');
}

bool isAttributeChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           QByteArrayView("!#$&+-.^_`|~").contains(c);
}

} // namespace

QString SingleLineHeaderValue(const QString& value)
{
    QString clean = value;
    clean.replace('\r', ' ').replace('\n', ' ');
    return clean;
}

QByteArray HeaderLine(const QByteArray& name, const QByteArray& value)
{
    QByteArray out;
    QByteArray line = name + ": ";
    bool lineHasPiece = false;
    // Pieces of the value: each starts at the first blank of a run of blanks.
    for (qsizetype p = 0; p < value.size();) {
        qsizetype end = p;
        while (end < value.size() && value[end] == ' ')
            ++end;
        const bool onlyBlanks = end == value.size();
        while (end < value.size() && value[end] != ' ')
            ++end;
        const QByteArrayView piece(value.constData() + p, end - p);
        // A fold never leaves a line of blanks alone, nor the name without a value.
        if (lineHasPiece && line.size() + piece.size() > FoldedLineLength && !onlyBlanks) {
            out += line + "\r\n";
            line.clear();
        }
        line += piece;
        lineHasPiece = true;
        p = end;
    }
    return out + line + "\r\n";
}

QByteArray EncodeHeaderText(const QString& value)
{
    const QString clean = SingleLineHeaderValue(value);
    if (isPrintableAscii(clean) && wordsFitOnALine(clean))
        return clean.toLatin1();
    return encodedWords(clean);
}

QByteArray HeaderPhrase(const QString& name)
{
    const QString clean = SingleLineHeaderValue(name).remove('"').remove('\\');
    // The quotes stand next to the first and the last word.
    if (isPrintableAscii(clean) && wordsFitOnALine("\"" + clean + "\""))
        return '"' + clean.toLatin1() + '"';
    return encodedWords(clean);
}

QByteArray HeaderParameter(const QByteArray& attribute, const QString& value)
{
    QString clean = SingleLineHeaderValue(value);
    if (isPrintableAscii(clean)) {
        clean.remove('"').remove('\\');
        const QByteArray plain = attribute + "=\"" + clean.toLatin1() + '"';
        if (plain.size() <= ParameterLength)
            return plain;
    }
    // Percent-encoded pieces, each cut between two encoded bytes.
    QList<QByteArray> pieces{"UTF-8''"};
    const qsizetype room = ParameterLength - attribute.size() - 6; // "*nn*=" and ";"
    for (const char c : clean.toUtf8()) {
        const QByteArray encoded = isAttributeChar(c) ? QByteArray(1, c)
                                                      : "%" + QByteArray::number(uchar(c), 16).rightJustified(2, '0').toUpper();
        if (pieces.last().size() + encoded.size() > room)
            pieces += QByteArray();
        pieces.last() += encoded;
    }
    if (pieces.size() == 1)
        return attribute + "*=" + pieces.first();
    QList<QByteArray> continued;
    for (qsizetype n = 0; n < pieces.size(); ++n)
        continued += attribute + "*" + QByteArray::number(n) + "*=" + pieces[n];
    return continued.join("; ");
}
