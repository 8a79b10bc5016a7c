/*
 * Tidies rich-text source for sequence texts. Bullet groups for fonts 0 to LastBulletFontNumber
 * are dropped in three forms, keeping the paragraph mark or closing brace that follows. The tail
 * is then trimmed once for showing, or until stable for storing, where the stored ending goes
 * last.
 */
#include "editor/sequence_text_rules.h"

#include "data/text_routines.h"

namespace {

QString replaced(const QString& text, const QString& pattern, const QString& replacement)
{
    // Each pattern goes through both replace routines in turn, the second working on the first
    // one's result.
    QString once;
    replace_text(text, pattern, once, replacement);
    QString twice;
    replace_text2(once, pattern, twice, replacement);
    return twice;
}

QString trimmedTail(const QString& text)
{
    QString result;
    remove_enter(text, result);
    return result;
}

} // namespace

QString NormaliseBullets(const QString& Source)
{
    QString text = Source;
    for (int v = 0; v <= LastBulletFontNumber; ++v) {
        const QString group = "{\\pntext\\f" + QString::number(v) + "\\'B7\\tab}";
        text = replaced(text, group + "\\pard\\'b7\\tab", "\\pard");
        text = replaced(text, group + "\\pard", "\\pard");
        text = replaced(text, group + "}", "}");
    }
    return text;
}

QString TextForShow(const QString& Source)
{
    return trimmedTail(NormaliseBullets(Source));
}

QString TextForStore(const QString& Source)
{
    QString text = NormaliseBullets(Source);
    // Trimming repeats until a pass leaves the text unchanged.
    for (QString next = trimmedTail(text); next != text; next = trimmedTail(text))
        text = next;
    // The last character is dropped before the stored ending is added; on an empty text chop does
    // nothing.
    text.chop(1);
    return text + StoredTextEnding;
}
