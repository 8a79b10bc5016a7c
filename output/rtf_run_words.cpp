#include "output/rtf_run_words.h"

// The text read so far is kept without the occurrences found; an occurrence is always at its
// end when its last character comes in, so no place is searched twice.
int TakeEach(QString& run, QStringView word, const std::function<qsizetype(QStringView following)>& found)
{
    QString kept;
    kept.reserve(run.size());
    int count = 0;
    for (qsizetype i = 0; i < run.size();) {
        kept += run.at(i++);
        if (!QStringView(kept).endsWith(word))
            continue;
        kept.chop(word.size());
        ++count;
        if (found)
            i += found(QStringView(run).mid(i));
    }
    run = kept;
    return count;
}

int TakeEach(QString& run, const char* word)
{
    return TakeEach(run, QString::fromLatin1(word));
}

qsizetype AsciiDigitsAt(QStringView text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(n) >= u'0' && text.at(n) <= u'9')
        ++n;
    return n;
}

int TakeNumberedWords(QString& run, QStringView prefix, int highest)
{
    constexpr qsizetype MaxDigits = 9; // longer numbers name nothing in a table
    int largest = -1;
    QString kept;
    kept.reserve(run.size());
    for (qsizetype i = 0; i < run.size();) {
        const QStringView rest = QStringView(run).mid(i);
        const qsizetype digits = rest.startsWith(prefix) ? AsciiDigitsAt(rest.mid(prefix.size())) : 0;
        const int number = digits > 0 && digits <= MaxDigits ? rest.mid(prefix.size(), digits).toInt() : -1;
        if (number < 0 || number > highest) {
            kept += run.at(i++);
            continue;
        }
        largest = qMax(largest, number);
        i += prefix.size() + digits;
    }
    run = kept;
    return largest;
}
