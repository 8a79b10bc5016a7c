/*
 * Combines a QLineEdit with two auto-repeating arrow buttons stacked at its right. Clicks go
 * through step(), which clamps position_ to the range, rewrites the text and emits stepped. Typing
 * only forwards textTyped and left, so position_ stays where it was until the window calls
 * movePosition or setPosition.
 */
#include "platform/up_down_edit.h"

#include <QLineEdit>
#include <QToolButton>

namespace {
constexpr int ArrowWidth = 17;
constexpr int EditHeight = 21;
constexpr int LargestIncrement = 10;

QToolButton* arrow(QWidget* parent, Qt::ArrowType type)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(type);
    button->setAutoRepeat(true);
    // Two buttons of EditHeight / 2 + 1 = 11 pixels stack to 22, the widget's full height.
    button->setFixedSize(ArrowWidth, EditHeight / 2 + 1);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
}  // namespace

UpDownEdit::UpDownEdit(QWidget* parent, int x, int y, int editWidth, int minimum, int maximum, int maxLength)
    : QWidget(parent), minimum_(minimum), maximum_(maximum), position_(minimum)
{
    setGeometry(x, y, editWidth + ArrowWidth, EditHeight + 1);
    edit_ = new QLineEdit(this);
    edit_->setMaxLength(maxLength);
    edit_->setGeometry(0, 0, editWidth, EditHeight + 1);
    up_ = arrow(this, Qt::UpArrow);
    down_ = arrow(this, Qt::DownArrow);
    up_->move(editWidth, 0);
    down_->move(editWidth, EditHeight / 2 + 1);
    setFocusProxy(edit_);

    connect(up_, &QToolButton::clicked, this, [this] { step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
    for (QToolButton* button : {up_, down_})
        connect(button, &QToolButton::released, this, [this] { increment_ = 1; });
    connect(edit_, &QLineEdit::textEdited, this, &UpDownEdit::textTyped);
    connect(edit_, &QLineEdit::editingFinished, this, [this] { emit left(edit_->text()); });
}

QString UpDownEdit::text() const
{
    return edit_->text();
}

void UpDownEdit::movePosition(int value)
{
    position_ = std::clamp(value, minimum_, maximum_);
}

void UpDownEdit::setPosition(int value)
{
    movePosition(value);
    edit_->setText(QString::number(position_));
}

void UpDownEdit::step(int direction)
{
    setPosition(position_ + direction * increment_);
    // The increment grows only while the arrow stays pressed during auto-repeat: held steps go 1,
    // 2, 3 and on up to 10, and release sets it back to 1.
    if ((direction > 0 ? up_ : down_)->isDown())
        increment_ = std::min(increment_ + 1, LargestIncrement);
    emit stepped(position_);
}
