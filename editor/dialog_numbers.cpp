/*
 * Parses the trimmed text as an int: " 42 " gives 42, "4x" nothing.
 */
#include "editor/dialog_numbers.h"

std::optional<int> NumberOfText(const QString& Text)
{
    bool ok = false;
    const int value = Text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}
