/*
 * Lays five radio buttons in a row along the bottom of a group box, each with its number as its id
 * in a QButtonGroup, and forwards the group's idClicked as clicked; tick and ticked set and read
 * the choice by number.
 */
#include "editor/number_buttons.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace {
constexpr int Buttons = 5;
}

NumberButtons::NumberButtons(QWidget* parent, const QString& title, int left, int top, int width, int height)
    : QGroupBox(title, parent), group_(new QButtonGroup(this))
{
    setGeometry(left, top, width, height);
    // Example: width 208 gives a pitch of (208 - 4) / 5 = 40, so the buttons start at x 2, 42, 82,
    // 122 and 162.
    const int pitch = (width - 4) / Buttons;
    for (int n = 1; n <= Buttons; ++n) {
        auto* radio = new QRadioButton(QString::number(n), this);
        radio->setGeometry(2 + (n - 1) * pitch, height - 24, pitch, 22);
        group_->addButton(radio, n);
    }
    connect(group_, &QButtonGroup::idClicked, this, &NumberButtons::clicked);
}

void NumberButtons::tick(int number)
{
    if (QAbstractButton* b = group_->button(number)) {
        b->setChecked(true);
        return;
    }
    // A group that allows no empty choice has to let go for a moment to untick all.
    group_->setExclusive(false);
    for (QAbstractButton* b : group_->buttons())
        b->setChecked(false);
    group_->setExclusive(true);
}

QRadioButton* NumberButtons::button(int number) const
{
    return qobject_cast<QRadioButton*>(group_->button(number));
}

int NumberButtons::ticked() const
{
    // checkedId is -1 when no button is checked, which turns into 0.
    return std::max(group_->checkedId(), 0);
}
