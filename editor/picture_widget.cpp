/*
 * Holds a canvas picture, paints it stretched over the widget and emits signals as the pointer
 * enters and leaves.
 */
#include "editor/picture_widget.h"

#include <QPainter>

PictureWidget::PictureWidget(int width, int height, QWidget* parent) : QWidget(parent), Picture(width, height)
{
    setFixedSize(width, height);
}

void PictureWidget::Clear()
{
    // The picture takes the widget's current size, not the size given at construction.
    Picture.setSize(width(), height());
}

void PictureWidget::Refresh()
{
    update();
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Drawing into rect() stretches the picture to the widget when their sizes differ.
    painter.drawImage(rect(), Picture.image());
}

void PictureWidget::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    emit OnMouseEnter(this);
}

void PictureWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    emit OnMouseLeave(this);
}
