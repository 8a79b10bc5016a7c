#pragma once
// Numbers typed into the dialogs' boxes or kept as text in part fields.
#include <QString>
#include <optional>

// The whole number the text holds (blanks around it allowed), or nothing.
std::optional<int> NumberOfText(const QString& Text);
