#include "output/font_resize.h"

QString ResizeFont(const QString& Text, int FontSize)
{
    static const QString Word = "\\fs";
    static const QString Marker = "<>fs"; // a done size, so the same spot is not found again
    QString text = Text;
    for (qsizetype at = text.indexOf(Word); at >= 0; at = text.indexOf(Word)) {
        const qsizetype start = at + Word.size();
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\\' && text[end] != u' ')
            ++end;
        const QString number = text.mid(start, end - start);
        bool ok = false;
        const long long halfPoints = number.toLongLong(&ok);
        const long long points = ok ? halfPoints / 2 : 0;
        // Whole-number arithmetic gives trunc(points x FontSize / 10) without rounding errors.
        const QString size = points != 0 ? QString::number(2 * (points * FontSize / 10 + 1)) : number;
        text.replace(at, end - at, Marker + size);
    }
    return text.replace(Marker, Word);
}
