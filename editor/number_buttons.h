#pragma once
// A group of five radio buttons "1" to "5": the "Thickness" of the line and zone dialogs, the
// "Quality" of the play info dialog.
#include <QGroupBox>

class QButtonGroup;
class QRadioButton;

class NumberButtons : public QGroupBox {
    Q_OBJECT
public:
    NumberButtons(QWidget* parent, const QString& title, int left, int top, int width, int height);
    // Ticks the button of the number; none for a number outside 1 to 5. Does not report it.
    void tick(int number);
    QRadioButton* button(int number) const;
    // The ticked number, 0 when none is.
    int ticked() const;

signals:
    // The user ticked a button.
    void clicked(int number);

private:
    QButtonGroup* group_;
};
