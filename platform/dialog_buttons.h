#pragma once
// The row of buttons at the foot of the editing dialogs ("OK", "Cancel", "Default", "Reset",
// "&Help"): bold black Arial of 13 pixels, 73 x 33, placed where the dialog says.
#include <QString>

class QPushButton;
class QWidget;

// Width and height of one foot button.
constexpr int FootButtonWidth = 73;
constexpr int FootButtonHeight = 33;

// A foot button with its caption at (left, top).
QPushButton* MakeFootButton(QWidget* parent, const QString& caption, int left, int top);

// The five foot buttons "OK", "Cancel", "Default", "Reset" and "&Help" in a row from
// (left, top), pitch apart; "OK" is the default button.
struct FootButtons {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* byDefault = nullptr;
    QPushButton* reset = nullptr;
    QPushButton* help = nullptr;
};
FootButtons MakeFootButtons(QWidget* parent, int left, int top, int pitch);
