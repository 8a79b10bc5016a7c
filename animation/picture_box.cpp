/*
 * Keeps a 32-bit copy of the last picture given and paints it at the top left, filling any area it
 * does not cover with the window colour. Free-hand strokes are drawn into that copy.
 */
#include "animation/picture_box.h"

#include "platform/color.h"

#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    // paintEvent covers every pixel of the widget, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(const QImage& picture)
{
    // Kept as RGB32 so that drawLine can paint into it with QPainter.
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    update();
}

void PictureBox::drawLine(QPoint from, QPoint to, int colour, int width)
{
    // With no picture there is nothing to draw on, so the stroke is dropped.
    if (picture_.isNull())
        return;
    QPainter painter(&picture_);
    painter.setPen(QPen(ToQColor(colour), width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (picture_.isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    painter.drawImage(QPoint(0, 0), picture_);
    // A picture smaller than the box leaves the rest in the window colour.
    if (picture_.width() < width())
        painter.fillRect(picture_.width(), 0, width() - picture_.width(), height(), palette().window());
    if (picture_.height() < height())
        painter.fillRect(0, picture_.height(), width(), height() - picture_.height(), palette().window());
}
