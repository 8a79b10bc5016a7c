#pragma once
// The picture shown while the program starts.
#include <QWidget>

class SplashForm : public QWidget {
    Q_OBJECT
public:
    explicit SplashForm(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

// The splash while it exists; the start-up frees it and clears this.

// Shortest time the splash stays, from its showing to its end.
constexpr int SplashMinimumMs = 2000;
