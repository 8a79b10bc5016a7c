/*
 * Text helpers built on fixed character sets: character removal and lower-casing for names, the
 * ".bmp" to "256.bmp" renaming, splitting tab-separated rows, the format version number and the
 * key filters of edit boxes.
 */
#include "data/name_helpers.h"

#include "data/text_routines.h"

const QString ReplacedNameChars = QStringLiteral("`\"'|");
// '|' is in both sets.
const QString RemovedNameChars = QStringLiteral("*|\\:<>/");

namespace {

// The characters CleanName removes; '_' is not among them.
const QString CleanedChars = QStringLiteral("!#$%&()*,/:<>\\^|@");
const QString FormatVersionText = QStringLiteral("0.7");
const QString BmpEnding = QStringLiteral(".bmp");
const QString Bmp256Ending = QStringLiteral("256.bmp");
constexpr char16_t CarriageReturn = 13;
constexpr char16_t FirstPrintable = 32;

bool isControlButCr(QChar key)
{
    // Control codes below 32 pass, except CR (13); backspace (8), for example, is let through.
    return key.unicode() < FirstPrintable && key.unicode() != CarriageReturn;
}

bool isAsciiLetter(QChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= '0' && c <= '9';
}

} // namespace

QString StripSpaces(const QString& text)
{
    QString out = text;
    // Only plain blanks are removed; tabs stay.
    out.remove(' ');
    return out;
}

QString CleanName(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (!CleanedChars.contains(c))
            out.append(c);
    }
    // Lower case is applied after the removal.
    return out.toLower();
}

QString FileNameOf(const QString& text)
{
    QString underscored = text;
    // Blanks become underscores first, so they survive the cleaning: "My Play!" gives "my_play".
    underscored.replace(' ', '_');
    return CleanName(underscored);
}

QString Bmp256Name(const QString& fileName)
{
    if (!fileName.endsWith(BmpEnding, Qt::CaseInsensitive))
        return fileName;
    // "Field.BMP" becomes "field256.bmp"; the ending is matched in any letter case.
    return (fileName.left(fileName.size() - BmpEnding.size()) + Bmp256Ending).toLower();
}

void SplitTabFields(const QString& line, QString& First, QString& Second, QString& Third)
{
    const qsizetype tab = line.indexOf('\t');
    // Without any tab, all three outputs keep their values.
    if (tab < 0)
        return;
    First = line.left(tab).trimmed();
    // The rest is trimmed before the second tab is searched for, so a tab at its very start or end
    // is lost: "a\t\tb" sets only First.
    const QString rest = line.mid(tab + 1).trimmed();
    const qsizetype second = rest.indexOf('\t');
    if (second < 0)
        return;
    Second = rest.left(second).trimmed();
    Third = rest.mid(second + 1).trimmed();
}

int FormatVersion()
{
    QString digits;
    replace_text2(FormatVersionText, ".", digits, "");
    // "0.7" without its point is "07", which toInt reads as 7.
    return digits.toInt();
}

bool NumericKeyAllowed(QChar key)
{
    // A numeric box accepts no minus sign and no comma.
    return isAsciiDigit(key) || key == '.' || isControlButCr(key);
}

bool NameKeyAllowed(QChar key)
{
    // ASCII letters only: letters with accents are dropped.
    return isAsciiLetter(key) || isAsciiDigit(key) || key == ' ' || key == '#' || key == '.' || isControlButCr(key);
}

bool CharAllowed(QChar key)
{
    // Anything outside the two refused sets is accepted, control characters and non-ASCII
    // characters included.
    return !ReplacedNameChars.contains(key) && !RemovedNameChars.contains(key);
}
