// Reading one play of an exchange file.
#include "data/exchange_reader.h"

#include "data/exchange_labels.h"
#include "data/part_types.h"
#include "data/play_data_file.h"
#include "data/play_file_names.h"
#include "data/text_routines.h"
#include "platform/text_file.h"

#include <QStringList>
#include <climits>

namespace {

// Joins multi-line texts, such as the intro and sequence texts, back together.
const QString LineBreak = QStringLiteral("\r\n");
// The animation flag counts only when the value is exactly this text.
const QString AnimationYes = QStringLiteral("Yes");
const QString ShotType = QStringLiteral("shot");
// Tag number kept when a version 7 file gives no valid tag, and always kept for older versions.
constexpr int ComputeMarker = -9999;
// color2 of parts read from files older than version 7.
constexpr int NoSecondColor = -1;
// Ball positions of files older than version 5 are moved by minus this amount on both axes.
constexpr int BallShift = 7;
// The versions that added lines or changed values.
constexpr int FirstVersionWithLineValues = 4;   // thickness, rotation, arrow, the part text
constexpr int FirstVersionWithDetails = 5;      // descriptive values, focus, font name
constexpr int FirstVersionWithShotEnd = 6;      // "shot" no longer means its end segment
constexpr int CurrentVersion = 7;               // dates, Extra2, color2, tags, levels, extras
// Coordinates and shifted coordinates must fit this 16-bit range.
constexpr qint64 Int16Min = -32768;
constexpr qint64 Int16Max = 32767;

// Zones and text boxes get transparent 1 and extra3 "1" when the file does not store these values.
bool isZoneOrText(const QString& type)
{
    return type == u"ellipse" || type == u"poly" || type == u"ppoly" || type == u"Text";
}

// True when the value is a whole decimal integer that fits 32 bits.
bool validInteger(const QString& value, int& number)
{
    // The value is trimmed before parsing, so " 12 " is accepted. "12a" and "3000000000" fail, and
    // in that case callers ignore `number`.
    bool ok = false;
    number = QStringView(value).trimmed().toInt(&ok);
    return ok;
}

QString labelled(ExchangeLines& lines, const QString& label)
{
    // Consumes the line even when its label is wrong, and then throws with the current line
    // number.
    const QString line = lines.next();
    if (!HasExchangeLabel(line, label))
        throw ExchangeCorrupt(QString("line %1: \"%2\" was expected").arg(lines.lineNumber()).arg(label.trimmed()));
    return line;
}

// The lines up to the first one with the label, joined with CR LF and trimmed at the end as
// the texts are shown; the labelled line is read as well and given back in `last`.
QString textUpTo(ExchangeLines& lines, const QString& label, QString& last)
{
    // If no line carries the label, next() throws at the end of the file.
    QStringList text;
    for (;;) {
        last = lines.next();
        if (HasExchangeLabel(last, label))
            break;
        text.append(last);
    }
    QString trimmed;
    remove_enter(text.join(LineBreak), trimmed);
    return trimmed;
}

int number(ExchangeLines& lines, qint64 minimum = INT_MIN, qint64 maximum = INT_MAX)
{
    const QString line = lines.next();
    return ExchangeNumber(lines, line, minimum, maximum);
}

int coordinate(ExchangeLines& lines)
{
    return number(lines, Int16Min, Int16Max);
}

// A coordinate moved by a conversion must still fit its field.
int shifted(const ExchangeLines& lines, int value, int by)
{
    // The sum is taken in 64 bits so it cannot overflow. For example, -32765 moved by -7 gives
    // -32772, which is below -32768 and throws.
    const qint64 moved = qint64(value) + by;
    if (moved < Int16Min || moved > Int16Max)
        throw ExchangeCorrupt(QString("line %1: the value %2 is out of range (%3 to %4)")
                                  .arg(lines.lineNumber())
                                  .arg(moved)
                                  .arg(Int16Min)
                                  .arg(Int16Max));
    return int(moved);
}

// Each next() consumes one line, so the reads must follow the file's order. Graphicnr, Type, and
// the four coordinates come first. Versions from 4 add thickness, rotation and arrow, then color,
// version 7 adds color2, versions from 4 add the text, and versions from 5 add the font. Version 7
// then adds tag, level, transparent, extra3 and extra4.
PartFields readPart(ExchangeLines& lines, int version)
{
    PartFields p;
    p.Graphicnr = number(lines);
    // The type line's label is not checked; only its value from column 11 is taken.
    p.Type = ExchangeValue(lines.next());
    p.x1 = coordinate(lines);
    p.y1 = coordinate(lines);
    p.x2 = coordinate(lines);
    p.y2 = coordinate(lines);
    if (version >= FirstVersionWithLineValues) {
        p.thickness = number(lines);
        p.rotation = number(lines);
        p.arrow = number(lines);
    }
    p.color = number(lines);
    p.color2 = NoSecondColor;
    if (version == CurrentVersion)
        p.color2 = number(lines);
    if (version >= FirstVersionWithLineValues)
        p.tekst = PartTextFromLine(ExchangeValue(lines.next()));
    if (version >= FirstVersionWithDetails)
        p.fontname = ExchangeValue(lines.next());

    // Older values are converted only after the whole part has been read. For example, a version 4
    // ball at x1 = 100 becomes 93.
    if (version < FirstVersionWithShotEnd && p.Type == ShotType)
        p.Type = "pshot";
    if (version < FirstVersionWithDetails && IsBallType(p.Type)) {
        p.x1 = shifted(lines, p.x1, -BallShift);
        p.y1 = shifted(lines, p.y1, -BallShift);
    }
    if (version < CurrentVersion && IsSymbolType(p.Type))
        p.y2 = 0;

    // Defaults for files without these lines. Version 7 overrides them below.
    p.tagnr = ComputeMarker;
    p.level = DefaultLevelOfType(p.Type);
    p.transparent = isZoneOrText(p.Type) ? 1 : 0;
    p.extra3 = isZoneOrText(p.Type) ? "1" : "";
    if (version == CurrentVersion) {
        int value = 0;
        // An invalid tag or level keeps its default. An invalid transparent value, however, gives
        // 0, even for a zone.
        if (validInteger(ExchangeValue(lines.next()), value))
            p.tagnr = value;
        if (validInteger(ExchangeValue(lines.next()), value))
            p.level = value;
        p.transparent = validInteger(ExchangeValue(lines.next()), value) ? value : 0;
        p.extra3 = ExchangeValue(lines.next()).trimmed();
        p.extra4 = ExchangeValue(lines.next()).trimmed();
    }
    return p;
}

SequenceContent readSequence(ExchangeLines& lines, int version)
{
    SequenceContent sequence;
    // This line is consumed even when it lacks the Animation label; animationOnly then stays
    // false.
    const QString animation = lines.next();
    sequence.animationOnly = HasExchangeLabel(animation, ExchangeLabel::Animation) &&
                             ExchangeValue(animation) == AnimationYes;
    // The label of the text line is not checked.
    lines.next(); // the text label
    QString last;
    if (version >= FirstVersionWithDetails) {
        sequence.text = textUpTo(lines, ExchangeLabel::Focus, last);
        sequence.focus = textUpTo(lines, ExchangeLabel::NrParts, last);
    } else {
        sequence.text = textUpTo(lines, ExchangeLabel::NrParts, last);
    }
    // The part count comes from the Nr_parts line already read by textUpTo. Negative counts are
    // rejected.
    const int partCount = ExchangeNumber(lines, last, 0, INT_MAX);
    if (version == CurrentVersion)
        sequence.extra2 = ExchangeValue(lines.next());
    for (int j = 0; j < partCount; ++j)
        sequence.parts.append(readPart(lines, version));
    return sequence;
}

} // namespace

QString ExchangeLines::next()
{
    QString line;
    // The message tells an empty file apart from one that ends early.
    if (!tryNext(line))
        throw ExchangeCorrupt(lineNumber() == 0 ? QString("the file is empty")
                                                : QString("the file ends after line %1").arg(lineNumber()));
    return line;
}

bool ExchangeLines::tryNext(QString& line)
{
    // A line handed back by unread is returned once, before the reader's next line.
    if (hasPending_) {
        hasPending_ = false;
        line = pending_;
        return true;
    }
    return reader_.next(line);
}

// Holds only one line: a second unread before the next read replaces the first.
void ExchangeLines::unread(const QString& line)
{
    pending_ = line;
    hasPending_ = true;
}

int ExchangeLines::lineNumber() const
{
    return reader_.lineNumber() - (hasPending_ ? 1 : 0) + lineOffset_;
}

const QString& ExchangeLines::path() const
{
    return reader_.path();
}

QString ExchangeLines::whereReadingStopped(const ExchangeCorrupt& corrupt) const
{
    // An empty message, such as the one thrown for a missing Type line, is replaced by the line
    // where reading stopped.
    return corrupt.message().isEmpty() ? QString("line %1: reading stopped here").arg(lineNumber()) : corrupt.message();
}

int ExchangeNumber(const ExchangeLines& lines, const QString& line, qint64 minimum, qint64 maximum)
{
    const QString text = ExchangeValue(line);
    // Parsing is done by hand: leading blanks are skipped, then an optional '-', then digits up to
    // the first other character. So "12abc" gives 12, and an empty value gives 0.
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    const bool negative = i < text.size() && text[i] == u'-';
    if (negative)
        ++i;
    qint64 value = 0;
    bool tooLarge = false;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        // Reading stops once the value exceeds INT_MAX + 1. That limit still lets "-2147483648"
        // pass as INT_MIN, while the positive 2147483648 fails the maximum check.
        if (value > qint64(INT_MAX) + 1) {
            tooLarge = true;
            break;
        }
    }
    if (negative)
        value = -value;
    // The message shows at most 20 characters of the trimmed value.
    if (tooLarge || value < minimum || value > maximum)
        throw ExchangeCorrupt(QString("line %1: the value %2 is out of range (%3 to %4)")
                                  .arg(lines.lineNumber())
                                  .arg(text.trimmed().left(20))
                                  .arg(minimum)
                                  .arg(maximum));
    return int(value);
}

QString CleanImportedName(const QString& value, int width)
{
    QString name = value.trimmed();
    replacechars(name);
    // Control characters are removed before the name is cut to its width. The name is trimmed
    // again, so "ab cd" with width 3 gives "ab".
    name.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return name.left(width).trimmed();
}

PlayContent ReadExchangePlay(ExchangeLines& lines, int version,
                             const std::function<void(int read, int count)>& sequenceRead)
{
    using namespace ExchangeLabel;
    PlayContent play;
    PlayInfo_type& info = play.info;
    // The first line is either the optional Intro label or the Type line.
    QString line = lines.next();
    if (HasExchangeLabel(line, Intro)) {
        QStringList intro;
        for (;;) {
            line = lines.next();
            if (HasExchangeLabel(line, Type))
                break;
            // Too many intro lines throw with an empty message, which whereReadingStopped turns
            // into the stopping line.
            if (intro.size() == MaxIntroLines)
                throw ExchangeCorrupt(QString());
            intro.append(line);
        }
        remove_enter(intro.join(LineBreak), info.Intro);
    }
    if (!HasExchangeLabel(line, Type))
        throw ExchangeCorrupt(QString());
    info.Playtype = CleanImportedName(ExchangeValue(line), PlaytypeWidth);
    info.Category = CleanImportedName(ExchangeValue(labelled(lines, Category)), CategoryWidth);
    info.Drillname = CleanImportedName(ExchangeValue(labelled(lines, Playname)), DrillnameWidth);
    // A play without a complete key could be stored but never listed again.
    if (info.Playtype.isEmpty() || info.Category.isEmpty() || info.Drillname.isEmpty())
        throw ExchangeCorrupt(QString("line %1: the play has no play type, category or name").arg(lines.lineNumber()));
    const QString countLine = labelled(lines, NrSeq);
    const int sequenceCount = ExchangeNumber(lines, countLine, 0, INT_MAX);

    if (version >= FirstVersionWithDetails) {
        // These values are read in this order: Quality, Nrplayers, Nrballs, Agegroup, Hide. Each
        // accepts any 32-bit integer.
        for (int* value : {&info.Quality, &info.Nrplayers, &info.Nrballs, &info.Agegroup, &info.Hide})
            *value = number(lines);
        QList<QString*> texts = {&info.Subcat1, &info.Subcat2, &info.Subcat3, &info.Createdby};
        // Version 7 adds four more text lines.
        if (version == CurrentVersion)
            texts += {&info.Credate, &info.Moddate, &info.Drilltime, &info.Extra1};
        for (QString* text : texts)
            *text = ExchangeValue(lines.next());
    }
    for (int k = 1; k <= sequenceCount; ++k) {
        play.sequences.append(readSequence(lines, version));
        // The callback is optional. It gets the number of sequences read so far and the total.
        if (sequenceRead)
            sequenceRead(k, sequenceCount);
    }
    return play;
}
