#pragma once
// An edit box with an up-down beside it: the arrows step the number in the box within a range,
// each step while an arrow is held one larger than the one before (up to 10), back to 1 when
// the arrow is released. What the typed text means is left to the window.
#include <QWidget>

class QLineEdit;
class QToolButton;

class UpDownEdit : public QWidget {
    Q_OBJECT
public:
    // Placed at (left, top) with an edit of the given width; at most maxLength characters.
    UpDownEdit(QWidget* parent, int left, int top, int editWidth, int minimum, int maximum, int maxLength);

    QLineEdit* edit() const { return edit_; }
    QString text() const;
    // Shows the number in the box and moves the up-down to it (clamped to the range).
    void setPosition(int value);
    int position() const { return position_; }
    // Moves the up-down without changing the text.
    void movePosition(int value);
    // Steps as the arrows do.
    void step(int direction);

signals:
    // An arrow changed the number; the box shows it.
    void stepped(int value);
    // The user changed the text.
    void textTyped(const QString& text);
    // The box lost the focus or Enter was pressed in it.
    void left(const QString& text);

private:
    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
    int minimum_;
    int maximum_;
    int position_;
    int increment_ = 1;
};
