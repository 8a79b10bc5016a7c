// Reading and writing play data files.
#include "data/play_data_file.h"

#include "data/part_rows.h"
#include "data/part_types.h"
#include "data/play_access.h"
#include "data/play_content.h"
#include "data/play_datasets.h"
#include "data/play_load_numbers.h"
#include "data/play_store.h"
#include "data/table_access.h"
#include "platform/errors.h"
#include "platform/text_file.h"

#include <QFile>
#include <QLocale>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString LineBreak = QStringLiteral("\r\n");
// Labelled lines: a 9-character label, "=", a blank, the value from column 12.
constexpr int ValueColumn = 11;
const QString IntroLabel = QStringLiteral("Intro    = ");
const QString TypeLabel = QStringLiteral("Type     = ");
const QString CategoryLabel = QStringLiteral("Category = ");
const QString PlaynameLabel = QStringLiteral("Playname = ");
const QString NrSeqLabel = QStringLiteral("Nr_seq   = ");
const QString TextLabel = QStringLiteral("Text     = ");
const QString FocusLabel = QStringLiteral("Focus    = ");
const QString NrPartsLabel = QStringLiteral("Nr_parts = ");
const QString AnimationOnlyYes = QStringLiteral("Yes");
const QString AnimationOnlyNo = QStringLiteral("No");
// The writer's version and the one that added tags, levels and the extra fields.
constexpr int CurrentVersion = 7;
constexpr int FirstVersionWithShotEnd = 6;
// Intro lines the play list reads at most.
constexpr int MaxIntroLines = 10000;
// Header lines after the sequence count: five numbers and four texts, plus four texts in 0.7.
constexpr int HeaderTailLines = 9;
constexpr int HeaderTailLines07 = 13;
// A stored tag or level that asks to be computed.
constexpr int ComputeMarker = -9999;
constexpr int NoSecondColor = -1;

// The label test of the readers: the label and its "=" (the blank after it is not required).
bool hasLabel(const QString& line, const QString& label)
{
    // The label and its "=" are the first 10 characters of each label, so a line passes with or
    // without the blank. For example "Type     =x" matches TypeLabel, while a line shorter than 10
    // characters never matches.
    return line.startsWith(QStringView(label).left(ValueColumn - 1));
}

// Everything from index 11 on, where the writer puts the value; a line that is not longer than the
// label gives an empty value.
QString valueOf(const QString& line)
{
    return line.mid(ValueColumn);
}

// A number as the file gives it: leading blanks, a sign and the leading digits; 0 without digits.
int leadingInteger(const QString& text)
{
    // Worked case: "  -12ab" skips two blanks, takes the minus sign, reads 12 and returns -12.
    // Only ASCII digits count. The running value is capped at INT_MAX+1 on each step, so it cannot
    // overflow before the clamp: "99999999999" gives INT_MAX, "-99999999999" gives INT_MIN, and
    // "-2147483648" is kept exactly.
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    qint64 value = 0;
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i)
        value = std::min<qint64>(value * 10 + (text[i].unicode() - '0'), qint64(INT_MAX) + 1);
    value = negative ? -value : value;
    return int(std::clamp<qint64>(value, INT_MIN, INT_MAX));
}

// True when the text is a whole decimal integer (leading blanks allowed).
bool isValidInteger(const QString& text, int& value)
{
    // Leading blanks are trimmed away, but a trailing blank fails the test: " 5" gives true and 5,
    // "5 " gives false, and an empty line gives false. A number outside int also fails, because
    // toInt fails on it.
    bool ok = false;
    value = QStringView(text).trimmed().toInt(&ok);
    return ok && !text.endsWith(u' ');
}

// Reads a file line by line, stopping quietly at the end or at a reading failure. It reads in
// small blocks, so that reading a header does not read the whole file.
class HeaderLines {
public:
    // A failed open leaves fd_ negative; fill then returns false, so the first next gives false
    // and the header reader reports the file as unreadable.
    explicit HeaderLines(const QString& path) : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
    {
    }
    ~HeaderLines()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    HeaderLines(const HeaderLines&) = delete;
    HeaderLines& operator=(const HeaderLines&) = delete;

    // Looks for a LF from start_ in the bytes already buffered and reads more only when none is
    // there. At the end of the file, a last line without a LF is still returned once; false comes
    // only when no bytes are left.
    bool next(QString& line)
    {
        for (;;) {
            const qsizetype end = buffer_.indexOf('\n', start_);
            if (end >= 0) {
                take(end, end + 1, line);
                return true;
            }
            if (!fill()) {
                if (start_ >= buffer_.size())
                    return false;
                take(buffer_.size(), buffer_.size(), line);
                return true;
            }
        }
    }

private:
    static constexpr qsizetype BlockSize = 4096;

    void take(qsizetype end, qsizetype next, QString& line)
    {
        qsizetype stop = end;
        // A CR is dropped only when it comes just before a found LF. For the unterminated last
        // line, end equals the buffer size, so a trailing CR stays in that line.
        if (stop > start_ && buffer_[stop - 1] == '\r' && end < buffer_.size())
            --stop;
        // fromRawData does not copy, so the bytes are decoded here, before the next fill shifts or
        // grows the buffer.
        line = DecodeAnsi(QByteArray::fromRawData(buffer_.constData() + start_, stop - start_));
        start_ = next;
    }

    // Reads the next block after what is left of the buffer; false at the end or on a failure.
    bool fill()
    {
        if (fd_ < 0)
            return false;
        // Consumed lines are discarded, so the buffer holds only the unfinished line plus the new
        // block. The buffer grows only while a single line is longer than what has been read.
        buffer_.remove(0, start_);
        start_ = 0;
        const qsizetype had = buffer_.size();
        buffer_.resize(had + BlockSize);
        ssize_t got;
        // An interrupted read is retried. On a failure got is negative, the buffer shrinks back to
        // what it held, and the reading ends as at the end of the file.
        do
            got = ::read(fd_, buffer_.data() + had, BlockSize);
        while (got < 0 && errno == EINTR);
        buffer_.resize(had + std::max<ssize_t>(got, 0));
        return got > 0;
    }

    // Negative when the open failed.
    int fd_;
    QByteArray buffer_;
    // Offset of the first byte in buffer_ that has not yet been returned as a line.
    qsizetype start_ = 0;
};

// The lines of a whole file, read in order; running out of lines makes the file corrupt.
struct CorruptFile {
    // The number that ReadPlayDataFile returns as PlayFileLoad::corruptMessage.
    int message;
};

class FileLines {
public:
    explicit FileLines(QStringList lines) : lines_(std::move(lines)) {}
    // Every read of the whole-file reader passes through here, so a file that ends early is
    // reported as message 1, wherever it stops.
    const QString& next()
    {
        if (at_ >= lines_.size())
            throw CorruptFile{1};
        return lines_[at_++];
    }
    void skip(int count)
    {
        for (int i = 0; i < count; ++i)
            next();
    }
    // Only valid after at least one next.
    const QString& lastRead() const { return lines_[at_ - 1]; }
    // The lines up to the first one with the label, each followed by CR LF; the labelled line
    // is read as well.
    QString textUpTo(const QString& label)
    {
        QString text;
        for (;;) {
            const QString& line = next();
            if (hasLabel(line, label))
                return text;
            // Each collected line gets CR LF back. For example the lines "a", "b", "Focus    = "
            // give "a\r\nb\r\n"; a label on the very first line gives an empty text.
            text += line + LineBreak;
        }
    }

private:
    QStringList lines_;
    qsizetype at_ = 0;
};

// The block is 12 lines before version 7: Graphicnr, Type, the seven numbers from x1 to color,
// tekst and fontname. Version 7 adds color2 after color and then tag, level, transparent, extra3
// and extra4, for 18 lines. Older files get their tags from numbers and their levels from
// DefaultLevelOfType.
PartFields readPartBlock(FileLines& lines, int version, PlayLoadNumbers& numbers)
{
    PartFields p;
    p.Graphicnr = leadingInteger(lines.next());
    p.Type = lines.next();
    p.x1 = leadingInteger(lines.next());
    p.y1 = leadingInteger(lines.next());
    p.x2 = leadingInteger(lines.next());
    p.y2 = leadingInteger(lines.next());
    p.thickness = leadingInteger(lines.next());
    p.rotation = leadingInteger(lines.next());
    p.arrow = leadingInteger(lines.next());
    p.color = leadingInteger(lines.next());
    // The rename happens before the tag and level are worked out, so both see "pshot".
    if (version < FirstVersionWithShotEnd && p.Type == u"shot")
        p.Type = "pshot";
    if (version < CurrentVersion) {
        p.color2 = NoSecondColor;
        p.tekst = PartTextFromLine(lines.next());
        p.fontname = lines.next();
        p.tagnr = numbers.newTag(p.Type, p.Graphicnr);
        p.level = DefaultLevelOfType(p.Type);
        // In older files an ellipse, poly or ppoly part gets transparent 1 and extra3 "1"; every
        // other type gets 0 and an empty text.
        const bool zone = p.Type == u"ellipse" || p.Type == u"poly" || p.Type == u"ppoly";
        p.transparent = zone ? 1 : 0;
        p.extra3 = zone ? "1" : "";
        return p;
    }
    p.color2 = leadingInteger(lines.next());
    p.tekst = PartTextFromLine(lines.next());
    p.fontname = lines.next();
    int tag = 0, level = 0, transparent = 0;
    const bool tagValid = isValidInteger(lines.next(), tag);
    const bool levelValid = isValidInteger(lines.next(), level);
    // A tag line such as "abc", "7 " or "-9999" gets a new tag from numbers; any other whole
    // number is kept as it stands. Levels follow the same rule with the type's default level.
    p.tagnr = tagValid && tag != ComputeMarker ? tag : numbers.newTag(p.Type, p.Graphicnr);
    p.level = levelValid && level != ComputeMarker ? level : DefaultLevelOfType(p.Type);
    p.transparent = isValidInteger(lines.next(), transparent) ? transparent : 0;
    p.extra3 = lines.next();
    p.extra4 = lines.next();
    return p;
}

// The filter is turned off before the insert, and the row is posted at once.
void insertSequence(int Sequence, bool animationOnly, int Drawingnr, const QString& text, const QString& focus,
                    const QString& extra2)
{
    ClientDataSet& sequences = Datasets().sequenceTable;
    sequences.setFiltered(false);
    sequences.Insert();
    sequences.FieldByName("Sequence").setAsInteger(Sequence);
    sequences.FieldByName("Animationonly").setAsBoolean(animationOnly);
    sequences.FieldByName("Drawingnr").setAsInteger(Drawingnr);
    sequences.FieldByName("Text").setAsString(text);
    sequences.FieldByName("Focus").setAsString(focus);
    sequences.FieldByName("Extra2").setAsString(extra2);
    sequences.Post();
}

// Inserts the parts of a play being read, each field found once for all of them.
class PartInserter {
public:
    // The field indexes are looked up once here and reused for every part of the file.
    PartInserter()
        : parts_(Datasets().partTable), at_(parts_), drawingnr_(parts_.FieldByName("Drawingnr").Index()),
          partnr_(parts_.FieldByName("Partnr").Index()), selected_(parts_.FieldByName("Selected").Index())
    {
        parts_.setFiltered(false);
    }

    // Inserts the part unselected and gives its type as the table keeps it (cut to its width).
    QString insert(int Drawingnr, int Partnr, const PartFields& part)
    {
        // The drawing number and part number come from the reader; every other field comes from
        // the part through at_.
        parts_.Insert();
        parts_.Fields(drawingnr_).setAsInteger(Drawingnr);
        parts_.Fields(partnr_).setAsInteger(Partnr);
        SetPartFieldsOfRow(parts_, part, at_);
        parts_.Fields(selected_).setAsInteger(PartSelection::None);
        parts_.Post();
        // Post leaves the stored row current.
        return parts_.Fields(at_.Type).AsString();
    }

private:
    ClientDataSet& parts_;
    PartFieldIndexes at_;
    int drawingnr_, partnr_, selected_;
};

// The header is checked label by label, and the message number says which check failed. The tables
// are emptied only after the header has passed, so a file rejected in the header never touches
// them. The intro lines and the header tail are skipped, not stored.
void readBody(FileLines& lines)
{
    const int version = PlayFileVersion(lines.next());
    if (version == 0)
        throw CorruptFile{1};
    QString line = lines.next();
    // Without an Intro label, the line just read must already be the Type label. With one, every
    // line up to the Type label is skipped.
    if (hasLabel(line, IntroLabel)) {
        do
            line = lines.next();
        while (!hasLabel(line, TypeLabel));
    }
    if (!hasLabel(line, TypeLabel) || !hasLabel(lines.next(), CategoryLabel))
        throw CorruptFile{1};
    if (!hasLabel(lines.next(), PlaynameLabel))
        throw CorruptFile{2};
    line = lines.next();
    if (!hasLabel(line, NrSeqLabel))
        throw CorruptFile{3};
    // A count that is not a number, or is negative, reads no sequences at all.
    const int count = leadingInteger(valueOf(line));
    // Version 7 has 13 tail lines; versions 5 and 6 have 9.
    lines.skip(version == CurrentVersion ? HeaderTailLines07 : HeaderTailLines);

    ClearSequencesAndParts();
    PlayLoadNumbers numbers(MaxDrawingNr());
    PartInserter parts;
    for (int k = 1; k <= count; ++k) {
        const int drawing = numbers.startSequence();
        // Only an exact "Yes" sets the flag; "No" and any other line clear it.
        const bool animationOnly = lines.next() == AnimationOnlyYes;
        // The label line is skipped without being checked.
        lines.next(); // the text label
        const QString text = lines.textUpTo(FocusLabel);
        const QString focus = lines.textUpTo(NrPartsLabel);
        // textUpTo has read the part count line.
        const int partCount = leadingInteger(valueOf(lines.lastRead()));
        // Only version 7 has an Extra2 line after the part count.
        const QString extra2 = version == CurrentVersion ? lines.next() : QString();
        insertSequence(k, animationOnly, drawing, text, focus, extra2);
        for (int j = 1; j <= partCount; ++j) {
            const PartFields part = readPartBlock(lines, version, numbers);
            // The type as the table keeps it, as NewTagNr compares it.
            numbers.partAdded(parts.insert(drawing, j, part), part.Graphicnr, part.tagnr);
        }
    }
}

// The fields of a sequence row that its file block holds.
void writePart(TextFileWriter& file, const PartFields& p)
{
    file.writeLine(QString::number(p.Graphicnr));
    file.writeLine(SingleLine(p.Type));
    // The same order and line count as the version 7 branch of readPartBlock, so a written file
    // reads back field for field.
    for (int number : {p.x1, p.y1, p.x2, p.y2, p.thickness, p.rotation, p.arrow, p.color, p.color2})
        file.writeLine(QString::number(number));
    file.writeLine(PartTextToLine(p.tekst));
    file.writeLine(SingleLine(p.fontname));
    for (int number : {p.tagnr, p.level, p.transparent})
        file.writeLine(QString::number(number));
    file.writeLine(SingleLine(p.extra3));
    file.writeLine(SingleLine(p.extra4));
}

} // namespace

// The whole first line must match exactly; extra blanks or another version give 0.
int PlayFileVersion(const QString& firstLine)
{
    if (firstLine == VersionLine07)
        return 7;
    if (firstLine == VersionLine06)
        return 6;
    if (firstLine == VersionLine05)
        return 5;
    return 0;
}

// A field the file does not reach keeps the value the caller passed in. Only as many bytes are
// read as the header needs.
bool ReadPlayFileHeader(const QString& path, PlayInfo_type& Info)
{
    HeaderLines lines(path);
    QString line;
    if (!lines.next(line))
        return false;
    const int version = PlayFileVersion(line);
    if (version == 0)
        return false;
    // Older files hold no Credate, so it gets the store's current time; for them the text list
    // below never overwrites it.
    if (version < CurrentVersion)
        Info.Credate = DateTimeText(Store().clock());
    if (!lines.next(line))
        return true;
    if (hasLabel(line, IntroLabel)) {
        int introLines = 0;
        for (;;) {
            if (!lines.next(line))
                return true;
            if (hasLabel(line, TypeLabel))
                break;
            Info.Intro += line + LineBreak;
            // After MaxIntroLines intro lines, the next line is taken where the Type label is
            // expected. If it is not that label, Playtype stays unset, and the category and name
            // checks are made on the lines that follow.
            if (++introLines == MaxIntroLines) {
                if (!lines.next(line))
                    return true;
                break;
            }
        }
    }
    // The line is used up whether or not its label matches, and a missing label just leaves the
    // field unset.
    if (hasLabel(line, TypeLabel))
        Info.Playtype = valueOf(line);
    if (!lines.next(line))
        return true;
    if (hasLabel(line, CategoryLabel))
        Info.Category = valueOf(line);
    if (!lines.next(line))
        return true;
    if (hasLabel(line, PlaynameLabel))
        Info.Drillname = valueOf(line);
    if (!lines.next(line)) // the sequence count
        return true;
    // The five numbers come after the sequence count line, which is read and thrown away above.
    for (int* number : {&Info.Quality, &Info.Nrplayers, &Info.Nrballs, &Info.Agegroup, &Info.Hide}) {
        if (!lines.next(line))
            return true;
        *number = leadingInteger(line);
    }
    QList<QString*> texts = {&Info.Subcat1, &Info.Subcat2, &Info.Subcat3, &Info.Createdby};
    if (version == CurrentVersion)
        texts += {&Info.Credate, &Info.Moddate, &Info.Drilltime, &Info.Extra1};
    for (QString* text : texts) {
        if (!lines.next(line))
            return true;
        *text = line;
    }
    return true;
}

// The file is read into memory as a whole first. Each failure empties the sequence and part tables
// again, so a half-read play is never left loaded.
PlayFileLoad ReadPlayDataFile(const QString& path)
{
    FileLines lines(ReadTextLines(path));
    try {
        readBody(lines);
    } catch (const CorruptFile& corrupt) {
        ClearSequencesAndParts();
        return {corrupt.message};
    } catch (const ProgramError&) {
        // A value the tables refuse (a coordinate beyond 16 bits, say): the file is damaged.
        ClearSequencesAndParts();
        return {1};
    }
    // After a successful read, parts are ordered by drawing and part number and sequences by
    // number.
    Datasets().partTable.setIndexFieldNames(PartKeyOrder);
    Datasets().sequenceTable.setIndexFieldNames("Sequence");
    return {};
}

void WritePlayDataFile(const QString& path, const QString& Playtype, const QString& Category,
                       const QString& Drillname)
{
    PlayContent play;
    play.info = PlayRowInfo(Playtype, Category, Drillname);
    // Moddate is always now; Credate keeps the row's value and takes Moddate only when the row has
    // none, so a new play starts with both equal.
    play.info.Moddate = DateTimeText(Store().clock());
    if (play.info.Credate.isEmpty())
        play.info.Credate = play.info.Moddate;
    play.sequences = LoadedSequences(PartOrder::Added);
    WritePlayDataFile(path, play);
}

// The layout is the one the readers expect: the version line, a bare Intro label with the intro
// text, the Type, Category, Playname and Nr_seq lines, then five numbers and eight texts (the 13
// tail lines of 0.7). After that each sequence gives Yes or No, Text label and text, Focus label
// and text, Nr_parts with the count, Extra2 and the part blocks.
void WritePlayDataFile(const QString& path, const PlayContent& play)
{
    const PlayInfo_type& info = play.info;
    TextFileWriter file(path);
    // Every write is version 0.7, so a written file reads back with 13 tail lines and 18-line part
    // blocks.
    file.writeLine(VersionLine07);
    file.writeLine(IntroLabel);
    WriteTextSection(file, info.Intro);
    file.writeLine(TypeLabel + SingleLine(info.Playtype));
    file.writeLine(CategoryLabel + SingleLine(info.Category));
    file.writeLine(PlaynameLabel + SingleLine(info.Drillname));
    file.writeLine(NrSeqLabel + QString::number(play.sequences.size()));
    for (int number : {info.Quality, info.Nrplayers, info.Nrballs, info.Agegroup, info.Hide})
        file.writeLine(QString::number(number));
    for (const QString& text : {info.Subcat1, info.Subcat2, info.Subcat3, info.Createdby, info.Credate,
                                info.Moddate, info.Drilltime, info.Extra1})
        file.writeLine(SingleLine(text));

    for (const SequenceContent& sequence : play.sequences) {
        file.writeLine(sequence.animationOnly ? AnimationOnlyYes : AnimationOnlyNo);
        file.writeLine(TextLabel);
        WriteTextSection(file, sequence.text);
        file.writeLine(FocusLabel);
        WriteTextSection(file, sequence.focus);
        file.writeLine(NrPartsLabel + QString::number(sequence.parts.size()));
        file.writeLine(SingleLine(sequence.extra2));
        for (const PartFields& part : sequence.parts)
            writePart(file, part);
    }
    // Nothing is replaced at path until this call, so a failed write above leaves the earlier
    // file.
    file.commit();
}

// Worked case: "a\nb" is written as "a\r\nb\r\n"; an empty text is written as one empty line.
void WriteTextSection(TextFileWriter& file, const QString& text)
{
    const QString normal = NormalizeLineBreaks(text);
    file.write(normal);
    if (!normal.endsWith(LineBreak))
        file.write(LineBreak);
}

QString DateTimeText(const QDateTime& moment)
{
    const QLocale locale = QLocale::system();
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    // Removing every 't' removes the time zone field from the long time format; trimmed then drops
    // the blank that was before it.
    timeFormat.remove(u't'); // no time zone
    return locale.toString(moment.date(), QLocale::ShortFormat) + " " +
           locale.toString(moment.time(), timeFormat.trimmed());
}

// CR LF is collapsed to LF first, so the last step does not double it. Then a lone CR and the
// paragraph separator become LF, and every LF becomes CR LF. Example: "a\r\nb\rc" gives
// "a\r\nb\r\nc".
QString NormalizeLineBreaks(const QString& text)
{
    QString out = text;
    out.replace(LineBreak, "\n");
    out.replace(u'\r', u'\n');
    out.replace(QChar(0x2029), u'\n');
    out.replace(u'\n', LineBreak);
    return out;
}

QString SingleLine(const QString& value)
{
    // Example: "a\r\nb\nc" gives "a b c".
    return NormalizeLineBreaks(value).replace(LineBreak, " ");
}

QString PartTextToLine(const QString& tekst)
{
    // Example: "a\nb" gives "a|b". A "|" already in the text reads back as a line break.
    return NormalizeLineBreaks(tekst).replace(LineBreak, "|");
}

QString PartTextFromLine(const QString& line)
{
    // The parameter is const, so replace works on a copy.
    QString text = line;
    return text.replace(u'|', LineBreak);
}
