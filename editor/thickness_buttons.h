#pragma once
// The "Thickness" group of the line and zone dialogs: five radio buttons "1" to "5".
#include <QGroupBox>

class QButtonGroup;
class QRadioButton;

class ThicknessButtons : public QGroupBox {
    Q_OBJECT
public:
    ThicknessButtons(QWidget* parent, int left, int top, int width, int height);
    // Ticks the button of the number; none for a number outside 1 to 5. Does not report it.
    void tick(int thickness);
    QRadioButton* button(int thickness) const;

signals:
    // The user ticked a button.
    void ticked(int thickness);

private:
    QButtonGroup* group_;
};
