/*
 * Builds the font and size lists of the dialogs' font boxes from Qt's font database.
 * ListTrueTypeFonts passes every family, or only the matching one, through FontFamilyEnumProc,
 * which keeps scalable, non-vertical names once each. FindFontName searches that list.
 * ListFontSizes gives a scalable family the fixed outline sizes and any other family its stored
 * point sizes through FontSizeEnumProc.
 */
#include "data/font_lists.h"

#include <QFontDatabase>

namespace {

// One-digit sizes carry two leading blanks so that they line up with the two-digit sizes in a box.
const QStringList OutlineFontSizes = {"  8", "  9", "10", "11", "12", "14", "16", "18", "20",
                                      "22", "24", "26", "28", "36", "48", "60"};
// Non-negative heights below this get the two-blank padding.
constexpr int FirstTwoDigitSize = 10;

bool isOutlineFont(const QString& family)
{
    // A smoothly scalable family counts as an outline font.
    return QFontDatabase::isSmoothlyScalable(family);
}

} // namespace

void FontFamilyEnumProc(const QString& FullName, bool TrueType, QStringList& List)
{
    // The duplicate check runs against the whole list, including entries that were in it before
    // the call, and it is case sensitive.
    if (!TrueType || FullName.contains('@') || List.contains(FullName))
        return;
    List.append(FullName);
}

void ListTrueTypeFonts(const QString& FamilyName, QStringList& List)
{
    for (const QString& family : QFontDatabase::families()) {
        // The family filter ignores letter case.
        if (!FamilyName.isEmpty() && family.compare(FamilyName, Qt::CaseInsensitive) != 0)
            continue;
        FontFamilyEnumProc(family, isOutlineFont(family), List);
    }
}

QString FindFontName(const QString& LowerName)
{
    QStringList fonts;
    ListTrueTypeFonts(QString(), fonts);
    QString found;
    // The loop does not stop at a match, so the last matching name wins.
    for (const QString& name : fonts) {
        if (name.toLower() == LowerName)
            found = name;
    }
    return found;
}

void FontSizeEnumProc(bool TrueType, int Height, QStringList& Sizes)
{
    if (TrueType) {
        // Replaces the whole list, which drops anything added before.
        Sizes = OutlineFontSizes;
        return;
    }
    // For example, 8 becomes "  8", 12 becomes "12" and -1 becomes "-1".
    const QString text = (Height < FirstTwoDigitSize && Height >= 0 ? "  " : "") + QString::number(Height);
    if (!Sizes.contains(text))
        Sizes.append(text);
}

void ListFontSizes(const QString& FamilyName, QStringList& Sizes)
{
    // A scalable family never reaches the per-size loop.
    if (isOutlineFont(FamilyName)) {
        FontSizeEnumProc(true, 0, Sizes);
        return;
    }
    for (int size : QFontDatabase::pointSizes(FamilyName))
        FontSizeEnumProc(false, size, Sizes);
}
