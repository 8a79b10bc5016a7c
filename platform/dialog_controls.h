#pragma once
// Controls of the editing dialogs placed where each dialog says: labels, check boxes and
// buttons sized to their text, and the row of foot buttons ("OK", "Cancel", "Default", "Reset",
// "&Help") in bold black Arial of 13 pixels, 73 x 33.
#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QLabel;
class QBoxLayout;
class QPushButton;
class QWidget;

// A label or check box at (left, top), as large as its text needs.
QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top);
QCheckBox* MakeCheckBox(QWidget* parent, const QString& text, int left, int top);
// A push button at (left, top) of the given size.
QPushButton* MakeButton(QWidget* parent, const QString& text, int left, int top, int width, int height);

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

// A row of buttons with these captions, added to the bottom of Layout; the first is the
// default button. The buttons come back in the order of the captions.
QList<QPushButton*> AddButtonRow(QWidget* parent, QBoxLayout* Layout, const QStringList& Captions);
