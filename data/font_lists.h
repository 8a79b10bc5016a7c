#pragma once
// Lists of installed fonts and of font sizes for the font boxes of the dialogs.
#include <QString>
#include <QStringList>

// Adds the outline (scalable) font families of the system to List: all of them when
// FamilyName is empty, else only that family when it is installed.
void ListTrueTypeFonts(const QString& FamilyName, QStringList& List);
// Adds one enumerated font to List: only outline fonts, each name once, never a name with an
// at sign (vertical fonts).
void FontFamilyEnumProc(const QString& FullName, bool TrueType, QStringList& List);
// The installed outline font whose lower-case name equals LowerName (the last when several
// do), or an empty text.
QString FindFontName(const QString& LowerName);
// Fills the size list of a font box for one enumerated font: an outline font replaces the
// list with the usual sizes; another font adds its height (two blanks before one digit)
// unless the list holds it already.
void FontSizeEnumProc(bool TrueType, int Height, QStringList& Sizes);
// Enumerates the sizes of a font family into Sizes with FontSizeEnumProc.
void ListFontSizes(const QString& FamilyName, QStringList& Sizes);
