#include "data/text_routines.h"

#include <optional>
#include <vector>

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString ParGroup = QStringLiteral("\r\n\\par ");

// How many characters a rewrite may read, the text's own and those of its replacements, before
// it counts as one that never ends: some replacements grow the text faster than any text can
// be held, without holding the searched text themselves.
constexpr qsizetype ReadBudgetPerCharacter = 64;
constexpr qsizetype ReadBudgetBase = qsizetype(1) << 24;

// Each occurrence of the original text of find + follower replaced once, front to back: the
// result of a rewrite that would never end.
QString replaceEachOnce(const QString& text, const QString& find, const QString& follower,
                        const QString& replacement)
{
    const QString pattern = find + follower;
    QString result;
    qsizetype copied = 0; // the text before this place is in the result
    for (qsizetype pos = text.indexOf(pattern); pos >= 0; pos = text.indexOf(pattern, pos + find.size())) {
        result += QStringView(text).mid(copied, pos - copied);
        result += replacement;
        copied = pos + find.size();
    }
    result += QStringView(text).mid(copied);
    return result;
}

// Replaces find + follower (the follower stays) until none is left, always taking the first
// occurrence, as a search from the start after every replacement would. The text before an
// occurrence holds none, so it is never searched again: each replacement goes back in front
// of what is still to be read, where an occurrence it makes with the text around it is found
// as well. Gives no result when the rewrite would not end.
std::optional<QString> replaceFromTheStart(const QString& text, const QString& find, const QString& follower,
                                           const QString& replacement)
{
    const QString pattern = find + follower;
    const QString putBack = replacement + follower;
    if (putBack.contains(pattern))
        return text.contains(pattern) ? std::nullopt : std::optional<QString>(text);
    const qsizetype budget = ReadBudgetPerCharacter * text.size() + ReadBudgetBase;
    const qsizetype reach = pattern.size() - 1; // how far an occurrence can reach back from its last character
    QString kept;
    kept.reserve(text.size());
    std::vector<QChar> pending; // read before the rest of the text, the last one first
    qsizetype next = 0;
    qsizetype read = 0;
    qsizetype fromText = 0; // characters at the end of kept read straight from the text
    while (next < text.size() || !pending.empty()) {
        if (!pending.empty()) {
            kept += pending.back();
            pending.pop_back();
            ++read;
            fromText = 0;
        } else if (fromText >= reach) {
            // The end of kept is the text's own: the next occurrence is the text's next one.
            const qsizetype found = text.indexOf(pattern, next - reach);
            const qsizetype end = found < 0 ? text.size() : found + pattern.size();
            kept += QStringView(text).mid(next, end - next);
            read += end - next;
            fromText += end - next;
            next = end;
        } else {
            kept += text.at(next++);
            ++read;
            ++fromText;
        }
        if (read > budget)
            return std::nullopt;
        if (!kept.endsWith(pattern))
            continue;
        kept.chop(pattern.size());
        fromText = 0;
        for (qsizetype k = putBack.size() - 1; k >= 0; --k)
            pending.push_back(putBack.at(k));
    }
    return kept;
}

QString replaceBefore(const QString& text, const QString& find, const QString& replacement,
                      const QString& follower)
{
    if (find.isEmpty())
        return text;
    if (std::optional<QString> result = replaceFromTheStart(text, find, follower, replacement))
        return *result;
    return replaceEachOnce(text, find, follower, replacement);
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
