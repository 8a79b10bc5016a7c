/*
 * A fixed-size widget that paints its Picture canvas stretched over its own rect and reports
 * itself when the mouse enters or leaves. Refresh only schedules a repaint.
 */
#include "editor/image_extra.h"

#include <QPainter>

TImageExtra::TImageExtra(int width, int height, QWidget* parent) : QWidget(parent), Picture(width, height)
{
    setFixedSize(width, height);
}

void TImageExtra::Clear()
{
    Picture.setSize(width(), height());
}

void TImageExtra::Refresh()
{
    update();
}

void TImageExtra::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(rect(), Picture.image());
}

void TImageExtra::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    emit OnMouseEnter(this);
}

void TImageExtra::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    emit OnMouseLeave(this);
}
