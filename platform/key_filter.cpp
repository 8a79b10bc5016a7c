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
            return false;
        const QString text = static_cast<QKeyEvent*>(event)->text();
        for (QChar c : text) {
            if (c.isPrint() && !allowed_(c)) {
                QApplication::beep();
                return true;
            }
        }
        return false;
    }

private:
    std::function<bool(QChar)> allowed_;
};

} // namespace

void FilterKeys(QWidget* edit, std::function<bool(QChar)> allowed)
{
    edit->installEventFilter(new KeyFilter(edit, std::move(allowed)));
}
