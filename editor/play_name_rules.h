#pragma once
// The one check of a new play key that the new play, copy, rename and formation windows share:
// the name and category as the user typed them are put in their stored form, then refused with
// the message of the first fault and the box that gets the focus.
#include "platform/message_dlg.h"

#include <QString>

// Longest category and play name the name windows take.
constexpr int CategoryMaxLength = 25;
constexpr int PlayNameMaxLength = 50;

// The text trimmed, its first character upper case and at most PlayNameMaxLength more in lower case.
QString CapitalisedName(const QString& text);
// CapitalisedName without trailing dots; a name of dots only becomes empty.
QString CleanedPlayName(const QString& text);

// The box a refusal sends the focus to.
enum class NameBox { None, Name, Category };

struct NameRefusal {
    NameBox box = NameBox::None;
    QString message;
    MsgDlgType type = MsgDlgType::Information;
    bool refused() const { return box != NameBox::None; }
};

// The words of one window's messages: what a name is called and the empty-category text.
struct NameWords {
    QString nameKind = "Play";                                    // "Play" or "Formation"
    QString emptyCategory = "Please select or fill the category"; // the copy window says "Category"
};

// The typed name and category in their stored forms, as the windows show them before checking.
struct TypedKey {
    QString category;
    QString name;
};
TypedKey CleanedKey(const QString& Category, const QString& Drillname);

// The fault of a key in its stored form (CleanedKey), none when the play can be made under it:
// a character the name boxes refuse, a control character or one that Windows-1252 lacks, an empty
// or too long text, a play of that key (letter case ignored), or a play file of that name that
// belongs to another play. The play (Source) being renamed or copied may own the file already.
NameRefusal CheckNewPlayKey(const QString& Playtype, const QString& Category, const QString& Drillname,
                            const NameWords& words, const QString& SourcePlaytype = QString(),
                            const QString& SourceCategory = QString(), const QString& SourceDrillname = QString());
