#include "editor/main_window.h"

#include "platform/form.h"

#include <QEvent>
#include <QTabWidget>

bool FirstActivation = false;
double ZoomFactor = 1.0;

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    PageControl1 = new QTabWidget(this);
    setCentralWidget(PageControl1);
    FormCreate();
}

void TForm1::FormCreate()
{
    FirstActivation = true;
    setWindowTitle("Dadariru Marvolen");
    AdjustFormFont(this);
}

void TForm1::FormActivate()
{
    ZoomFactor = 1.0;
    if (FirstActivation)
        FirstActivation = false;
}

void TForm1::Exit1Click()
{
    close();
}

bool TForm1::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QMainWindow::event(e);
}
