#pragma once
// A horizontal pair of arrow buttons that steps a value shown elsewhere (the sequence stepper
// beside "k of m").
#include <QWidget>

class QToolButton;

class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget* parent = nullptr);

    QToolButton* Left = nullptr;
    QToolButton* Right = nullptr;

signals:
    // The right arrow steps forward, the left one back.
    void stepped(bool forward);
};
