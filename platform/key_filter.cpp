/*
 * Checks the text of each key press through an event filter parented to the control, so the filter
 * is deleted together with the control.
 */
#include "platform/key_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

class KeyFilter : public QObject {
public:
    KeyFilter(QObject* parent, std::function<bool(QChar)> allowed) : QObject(parent), allowed_(std::move(allowed)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const QString text = static_cast<QKeyEvent*>(event)->text();
        for (QChar c : text) {
            // One refused printable character swallows the whole key press. Arrows and other keys
            // whose text is empty or only control characters reach the control untouched.
            if (c.isPrint() && !allowed_(c)) {
                QApplication::beep();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QChar)> allowed_;
};

}  // namespace

void InstallKeyFilter(QWidget* control, std::function<bool(QChar typed)> allowed)
{
    control->installEventFilter(new KeyFilter(control, std::move(allowed)));
}
