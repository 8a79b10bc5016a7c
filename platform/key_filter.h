#pragma once
// Key filters of edit boxes: a typed character that the rule refuses is dropped with a beep.
#include <QChar>
#include <functional>

class QWidget;

// Installs the rule on the edit box; control keys (backspace, arrows, shortcuts) always pass.
void FilterKeys(QWidget* edit, std::function<bool(QChar)> allowed);
