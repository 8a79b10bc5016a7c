#pragma once
// The picture of an animation window: shows the last picture copied into it, and passes the
// mouse on to its window for free-hand strokes.
#include <QImage>
#include <QWidget>

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    // Shows the picture at the box's size.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    // Draws a line on the picture shown (free-hand strokes) in the colour (0x00BBGGRR).
    void drawLine(QPoint from, QPoint to, int colour, int width);

signals:
    void mousePressed(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { emit mousePressed(event); }
    void mouseMoveEvent(QMouseEvent* event) override { emit mouseMoved(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { emit mouseReleased(event); }

private:
    QImage picture_;
};
