/*
 * Builds the "Thickness" box: five radio buttons in a row along its bottom edge, held in a button
 * group whose ids are the numbers 1 to 5. tick and button look a button up by that number, and a
 * click comes out as ticked with the same number.
 */
#include "editor/thickness_buttons.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace {
constexpr int Buttons = 5;
}

ThicknessButtons::ThicknessButtons(QWidget* parent, int left, int top, int width, int height)
    : QGroupBox("Thickness", parent), group_(new QButtonGroup(this))
{
    setGeometry(left, top, width, height);
    // The width less 8 pixels is shared out equally. For a width of 169, each button is (169 - 8)
    // / 5 = 32 pixels wide, the first starting 6 pixels in.
    const int pitch = (width - 8) / Buttons;
    for (int n = 1; n <= Buttons; ++n) {
        auto* radio = new QRadioButton(QString::number(n), this);
        radio->setGeometry(6 + (n - 1) * pitch, height - 26, pitch, 20);
        group_->addButton(radio, n);
    }
    connect(group_, &QButtonGroup::idClicked, this, &ThicknessButtons::ticked);
}

void ThicknessButtons::tick(int thickness)
{
    // button returns null for an id outside 1 to 5, so such a number falls through to unticking
    // every button.
    if (QAbstractButton* b = group_->button(thickness)) {
        b->setChecked(true);
        return;
    }
    // A group that allows no empty choice has to let go for a moment to untick all.
    group_->setExclusive(false);
    for (QAbstractButton* b : group_->buttons())
        b->setChecked(false);
    group_->setExclusive(true);
}

QRadioButton* ThicknessButtons::button(int thickness) const
{
    return qobject_cast<QRadioButton*>(group_->button(thickness));
}
