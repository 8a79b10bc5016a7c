#pragma once
// The main window: navigation by play type, category, name and sequence; the tabs Overview,
// Edit Drawing, Edit Text and Play List; the menus that start every command.
#include <QMainWindow>

class QTabWidget;

// True from the main window's creation until its first activation has begun.
extern bool FirstActivation;
// Scale of the editor's views; 1.0 whenever the main window is active.
extern double ZoomFactor;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    void FormCreate();
    void FormActivate();
    void Exit1Click();

    QTabWidget* PageControl1 = nullptr;

protected:
    bool event(QEvent* event) override;
};
