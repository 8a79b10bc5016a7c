#pragma once
// The plain text of a sequence's explanation, as the rich-text control shows it.
#include <QString>

// Paragraphs end in "\n"; a text that is no rich text comes back as it is.
QString PlainTextOf(const QString& RichText);
