/*
 * Builds four tool buttons from one table, adds them to the layout in table order, returns them in
 * that order, and makes each click call move with that button's RecordMove.
 */
#include "editor/record_navigator.h"

#include <QBoxLayout>
#include <QStyle>
#include <QToolButton>

QList<QToolButton*> AddRecordNavigator(QWidget* parent, QBoxLayout* into, bool across,
                                       const std::function<void(RecordMove)>& move)
{
    const struct {
        const char* hint;
        RecordMove how;
        Qt::ArrowType arrow; // down a column
        QStyle::StandardPixmap sign; // across a row; SP_CustomBase: an arrow
    } buttons[] = {
        {"First record", RecordMove::First, Qt::UpArrow, QStyle::SP_MediaSkipBackward},
        {"Prior record", RecordMove::Prior, Qt::LeftArrow, QStyle::SP_CustomBase},
        {"Next record", RecordMove::Next, Qt::RightArrow, QStyle::SP_CustomBase},
        {"Last record", RecordMove::Last, Qt::DownArrow, QStyle::SP_MediaSkipForward},
    };
    QList<QToolButton*> made;
    for (const auto& b : buttons) {
        auto* button = new QToolButton(parent);
        // Across a row only First and Last take the style's skip icons; Prior and Next, marked
        // SP_CustomBase, keep their left and right arrows.
        if (across && b.sign != QStyle::SP_CustomBase)
            button->setIcon(button->style()->standardIcon(b.sign));
        else
            button->setArrowType(b.arrow);
        button->setToolTip(b.hint);
        into->addWidget(button);
        // The move is copied out of the loop entry so each lambda holds its own; move is captured
        // by value, so the caller's function object need not outlive the buttons.
        const RecordMove how = b.how;
        QObject::connect(button, &QToolButton::clicked, parent, [move, how] { move(how); });
        made.append(button);
    }
    return made;
}
