#include "output/rtf_tables.h"

#include <QSet>

namespace {

constexpr qsizetype ScanLimit = 10000; // how far a lookup looks before it gives up
constexpr qsizetype MaxNumberDigits = 9; // longer numbers name no font of a table that fits in memory
const QString DefaultFace = QStringLiteral("Arial");
const QString Black = QStringLiteral("#000000");

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The first n from 0 up that is not in numbers.
int firstMissing(const QSet<int>& numbers)
{
    int n = 0;
    while (numbers.contains(n))
        ++n;
    return n;
}

} // namespace

RtfFontTable::RtfFontTable(const QString& table) : table_(table)
{
    QSet<int> numbers; // every n for which "\f" + n stands in the table, also inside a longer number
    for (qsizetype p = table_.indexOf(QLatin1String("\\f")); p >= 0; p = table_.indexOf(QLatin1String("\\f"), p + 1)) {
        qsizetype end = p + 2;
        if (end < table_.size() && table_.at(end) == u'-')
            ++end;
        const qsizetype digits = end;
        while (end < table_.size() && isAsciiDigit(table_.at(end)))
            ++end;
        if (end == digits)
            continue;
        if (end < table_.size() && table_.at(end) == u'\\') {
            const QString number = table_.mid(p + 2, end - p - 2);
            if (!places_.contains(number))
                places_.insert(number, p); // the first place counts
        }
        if (digits != p + 2)
            continue; // "\f-" + digits names no count
        // "\f12" holds "\f1" as well; a number with a leading zero is not written that way.
        const qsizetype longest = qMin(end - digits, table_.at(digits) == u'0' ? qsizetype(1) : MaxNumberDigits);
        for (qsizetype length = 1; length <= longest; ++length)
            numbers.insert(table_.mid(digits, length).toInt());
    }
    count_ = firstMissing(numbers);
}

QString RtfFontTable::face(int font) const
{
    const auto cached = faces_.constFind(font);
    if (cached != faces_.constEnd())
        return *cached;
    QString face = DefaultFace;
    const auto place = places_.constFind(QString::number(font - 1));
    if (place != places_.constEnd()) {
        const QStringView rest = QStringView(table_).mid(*place);
        const qsizetype blank = rest.left(ScanLimit + 1).indexOf(QLatin1Char(' '));
        if (blank >= 0) {
            const qsizetype end = rest.mid(blank + 1, ScanLimit).indexOf(QLatin1Char(';'));
            if (end >= 0)
                face = rest.mid(blank + 1, end).toString();
        }
    }
    faces_.insert(font, face);
    return face;
}

RtfColourTable::RtfColourTable(const QString& table) : entries_(table.split(QLatin1Char(';')))
{
}

QString RtfColourTable::hex(int colour) const
{
    // Entry k lies between the k-th and the (k+1)-th ";"; what follows the last ";" is none.
    const int entries = qMax(1, int(entries_.size()) - 1);
    const int index = qBound(0, colour, entries - 1);
    const auto cached = hexes_.constFind(index);
    if (cached != hexes_.constEnd())
        return *cached;
    const QString entry = entries_.value(index) + QLatin1Char('\\');
    QString hex = QStringLiteral("#");
    for (const char* name : {"\\red", "\\green", "\\blue"}) {
        int value = 0;
        const qsizetype pos = entry.indexOf(QLatin1String(name));
        if (pos >= 0) {
            const qsizetype start = pos + qstrlen(name);
            const qsizetype end = entry.indexOf(QLatin1Char('\\'), start);
            bool ok = false;
            value = entry.mid(start, end - start).toInt(&ok);
            if (!ok || end - start > ScanLimit) {
                hex = Black;
                break;
            }
        }
        hex += QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    }
    hexes_.insert(index, hex);
    return hex;
}
