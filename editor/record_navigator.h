#pragma once
// The four buttons that move a list of records to its first, prior, next or last row, as the
// field layouts and the symbol palettes offer them.
#include <QList>
#include <functional>

class QBoxLayout;
class QToolButton;
class QWidget;

enum class RecordMove { First = 0, Prior = 1, Next = 2, Last = 3 };

// Adds the buttons to into, in the order first, prior, next, last, each with its hint
// ("First record" ...); a click calls move. Down a column the buttons point up, left, right and
// down; across a row first and last show skip signs.
QList<QToolButton*> AddRecordNavigator(QWidget* parent, QBoxLayout* into, bool across,
                                       const std::function<void(RecordMove)>& move);
