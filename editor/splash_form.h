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

// Shortest time the splash stays, from its showing to its end. Tests shorten it.
extern int SplashMinimumMs;
