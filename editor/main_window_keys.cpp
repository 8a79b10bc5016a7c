// The window's keys, seen before the focused control: on the Edit Drawing tab Delete, the arrow
// keys and the modifier keys go to the drawing editor; on the Edit Text tab Ctrl+B and Ctrl+U
// (and Ctrl with Numpad-2 or F6, their old aliases) toggle bold and underline.
#include "editor/main_window.h"

#include "editor/drawing_editor.h"

#include <QKeyEvent>
#include <QToolButton>

bool MainWindow::FormKeyDown(QKeyEvent* key)
{
    if (key->type() == QEvent::KeyRelease) {
        if (onEditDrawing() && !key->isAutoRepeat())
            Editor->FormKeyUp();
        return false;
    }
    if (onEditDrawing())
        return Editor->FormKeyDown(Qt::Key(key->key()));
    if (!onEditText() || !key->modifiers().testFlag(Qt::ControlModifier))
        return false;
    const bool keypad = key->modifiers().testFlag(Qt::KeypadModifier);
    if (key->key() == Qt::Key_B || (keypad && key->key() == Qt::Key_2)) {
        boldButton->toggle();
        onBoldClicked();
        return true;
    }
    if (key->key() == Qt::Key_U || key->key() == Qt::Key_F6) {
        underlineButton->toggle();
        onUnderlineClicked();
        return true;
    }
    return false;
}
