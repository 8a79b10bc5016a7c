#pragma once
// Small text routines that trim and rewrite rich-text sources: the bullet rewrites of the
// sequence texts, the tail trimming before a text is shown or stored, and plain replacements.
// None of them fails; an empty text gives an empty text.
#include <QString>

// Result is Text in which every Word that stands directly before a backslash, and after
// those every Word that stands directly before a blank, is replaced by Replacement (the
// backslash or blank stays), always the first occurrence and searching again from the start
// after each replacement, so that an occurrence a replacement makes is replaced as well.
// A rewrite that would never end (a Replacement that makes Word again, or one that grows the
// text without bound) replaces each occurrence of the original text once instead.
void replace_text(const QString& Text, const QString& Word, QString& Result, const QString& Replacement);

// Result is Text in which every Find is replaced by Replacement in the same way; an empty Find
// leaves the text as it is.
void replace_text2(const QString& Text, const QString& Find, QString& Result, const QString& Replacement);

// Result is Text without its trailing CR LF pairs; then one blank before a final " }";
// then without the CR LF "\par " groups directly before a final "}" (the brace stays).
void remove_enter(const QString& Text, QString& Result);

// Result is Text without its trailing blanks.
void remove_blanks(const QString& Text, QString& Result);
