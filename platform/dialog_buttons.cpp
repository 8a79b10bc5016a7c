/*
 * Creates the dialogs' foot buttons as children of the parent. MakeFootButton makes one bold,
 * black, 13-pixel Arial button of the fixed foot size at a given point, and MakeFootButtons lays
 * five of them in a row, pitch apart, with OK as the default.
 */
#include "platform/dialog_buttons.h"

#include <QPalette>
#include <QPushButton>

QPushButton* MakeFootButton(QWidget* parent, const QString& caption, int left, int top)
{
    auto* button = new QPushButton(caption, parent);
    QFont font("Arial");
    font.setPixelSize(13);
    font.setBold(true);
    button->setFont(font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(palette);
    // With auto-default off, a focused button does not take over Enter; only the explicitly set
    // default answers it.
    button->setAutoDefault(false);
    button->setGeometry(left, top, FootButtonWidth, FootButtonHeight);
    return button;
}

FootButtons MakeFootButtons(QWidget* parent, int left, int top, int pitch)
{
    FootButtons b;
    b.ok = MakeFootButton(parent, "OK", left, top);
    b.cancel = MakeFootButton(parent, "Cancel", left + pitch, top);
    // With left 10 and pitch 80, the five buttons start at x 10, 90, 170, 250 and 330.
    b.byDefault = MakeFootButton(parent, "Default", left + 2 * pitch, top);
    b.reset = MakeFootButton(parent, "Reset", left + 3 * pitch, top);
    b.help = MakeFootButton(parent, "&Help", left + 4 * pitch, top);
    b.ok->setDefault(true);
    return b;
}
