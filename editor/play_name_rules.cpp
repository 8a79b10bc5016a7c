/*
 * Checks a new play key in a fixed order and puts typed names in their stored form. The play name
 * is checked first, then the category, then whether a play of that key exists. Last comes whether
 * the play data file path belongs to another play. The first fault found is returned as a
 * NameRefusal naming the box and the message. CapitalisedName and CleanedPlayName give the forms
 * the check expects.
 */
#include "editor/play_name_rules.h"

#include "data/play_store.h"
#include "data/name_helpers.h"
#include "data/play_access.h"
#include "platform/errors.h"
#include "platform/text_file.h"

namespace {

// The first character the name boxes refuse, else an empty text.
QString refusedCharacter(const QString& text)
{
    for (QChar c : text) {
        // Control characters are refused even where CharAllowed accepts them.
        if (!CharAllowed(c) || c.category() == QChar::Other_Control)
            return QString(c);
    }
    return QString();
}

// The fault of one typed text, none when it may stand in a play key.
NameRefusal textFault(const QString& text, NameBox box, const QString& kind, const QString& emptyMessage,
                      int maxLength)
{
    // Characters are checked before emptiness and length. An empty text holds no bad character, so
    // it gets emptyMessage.
    if (!refusedCharacter(text).isEmpty() || !FindAnsiMisfit(text).fits())
        return {box, kind + " name contains characters which are not allowed", MsgDlgType::Information};
    if (text.isEmpty())
        return {box, emptyMessage, MsgDlgType::Information};
    // The length is counted in QString units.
    if (text.size() > maxLength)
        return {box, kind + " name is longer than " + QString::number(maxLength) + " characters", MsgDlgType::Information};
    return {};
}

}  // namespace

QString CapitalisedName(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return trimmed;
    // "  fAST break  " becomes "Fast break". mid(1, 50) keeps at most 51 characters in all.
    return trimmed.left(1).toUpper() + trimmed.mid(1, PlayNameMaxLength).toLower();
}

QString CleanedPlayName(const QString& text)
{
    QString name = CapitalisedName(text);
    // "Drill..." becomes "Drill" and "..." becomes "".
    while (name.endsWith(u'.'))
        name.chop(1);
    return name;
}

TypedKey CleanedKey(const QString& Category, const QString& Drillname)
{
    return {CapitalisedName(Category), CleanedPlayName(Drillname)};
}

NameRefusal CheckNewPlayKey(const QString& Playtype, const QString& Category, const QString& Drillname,
                            const NameWords& words, const QString& SourcePlaytype, const QString& SourceCategory,
                            const QString& SourceDrillname)
{
    NameRefusal fault = textFault(Drillname, NameBox::Name, words.nameKind,
                                  "Please fill in the new " + words.nameKind.toLower() + " name", PlayNameMaxLength);
    if (fault.refused())
        return fault;
    fault = textFault(Category, NameBox::Category, "Category", words.emptyCategory, CategoryMaxLength);
    if (fault.refused())
        return fault;
    if (PlayExists(Playtype, Category, Drillname))
        return {NameBox::Name, words.nameKind + " name in this category already exists please modify", MsgDlgType::Warning};
    try {
        const QString path = Store().PlayDataFilePath(Playtype, Category, Drillname);
        // A file owner error becomes a warning on the name box. The Source key lets a renamed or
        // copied play keep a file it already owns.
        Store().CheckFileOwner(path, Playtype, Category, Drillname, SourcePlaytype, SourceCategory, SourceDrillname);
    } catch (const ProgramError& error) {
        return {NameBox::Name, error.message(), MsgDlgType::Warning};
    }
    return {};
}
