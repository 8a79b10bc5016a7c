#pragma once
// Refuses typed characters of an edit control with a beep: the window's rule decides per
// character; keys that type nothing (arrows, Backspace, Delete, Enter) always pass.
#include <QChar>
#include <functional>

class QWidget;

// Installs the rule on the control for as long as the control lives.
void InstallKeyFilter(QWidget* control, std::function<bool(QChar typed)> allowed);
