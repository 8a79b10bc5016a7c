#include "data/text_routines.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString ParGroup = QStringLiteral("\r\n\\par ");

// Replaces Find + one of Follow (the follower stays) until none is left, always taking the
// first occurrence. A text that cannot grow (Replacement shorter than Find) shrinks with
// every step, so the loop ends; otherwise each occurrence of the original text is replaced
// once in a forward pass, because a Replacement that recreates Find would never end.
QString replaceBefore(const QString& text, const QString& find, const QString& replacement,
                      const QString& follower)
{
    if (find.isEmpty())
        return text;
    const QString pattern = find + follower;
    QString result = text;
    const bool shrinks = replacement.size() < find.size();
    qsizetype from = 0;
    while (true) {
        const qsizetype pos = result.indexOf(pattern, from);
        if (pos < 0)
            return result;
        result.replace(pos, find.size(), replacement);
        // Text before pos held no occurrence and is unchanged, so the next first occurrence
        // cannot start earlier than this: searching from here equals searching from the start.
        from = shrinks ? qMax<qsizetype>(0, pos - pattern.size() + 1) : pos + replacement.size();
    }
}

} // namespace

void replace_text(const QString& Text, const QString& Word, QString& Result, const QString& Replacement)
{
    const QString afterBackslashes = replaceBefore(Text, Word, Replacement, QStringLiteral("\\"));
    Result = replaceBefore(afterBackslashes, Word, Replacement, QStringLiteral(" "));
}

void replace_text2(const QString& Text, const QString& Find, QString& Result, const QString& Replacement)
{
    Result = replaceBefore(Text, Find, Replacement, QString());
}

void remove_enter(const QString& Text, QString& Result)
{
    QString text = Text;
    while (text.endsWith(CrLf))
        text.chop(CrLf.size());
    if (text.endsWith(QStringLiteral(" }"))) {
        text.chop(1);
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        text += QStringLiteral(" }");
    }
    if (text.endsWith(QLatin1Char('}'))) {
        text.chop(1);
        while (text.endsWith(ParGroup))
            text.chop(ParGroup.size());
        text += QLatin1Char('}');
    }
    Result = text;
}

void remove_blanks(const QString& Text, QString& Result)
{
    QString text = Text;
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    Result = text;
}
