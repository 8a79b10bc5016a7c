/*
 * Builds two auto-repeating arrow buttons side by side, with no margins or spacing, and turns
 * their clicks into one stepped signal: true for the right arrow, false for the left. Holding a
 * button down repeats the step.
 */
#include "editor/up_down_arrows.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace {
QToolButton* makeArrow(QWidget* parent, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    return button;
}
} // namespace

UpDownArrows::UpDownArrows(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Left = makeArrow(this, Qt::LeftArrow);
    Right = makeArrow(this, Qt::RightArrow);
    layout->addWidget(Left);
    layout->addWidget(Right);
    connect(Left, &QToolButton::clicked, this, [this] { emit stepped(false); });
    connect(Right, &QToolButton::clicked, this, [this] { emit stepped(true); });
}
