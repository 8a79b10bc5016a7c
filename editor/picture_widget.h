#pragma once
// A picture control that owns its picture (a canvas the renderers draw on) and tells when the
// pointer enters and leaves it. The main window's drawing surface and previews are of this kind.
#include "platform/canvas.h"

#include <QWidget>

class PictureWidget : public QWidget {
    Q_OBJECT
public:
    // A control of the given size with a white picture of that size.
    PictureWidget(int width, int height, QWidget* parent = nullptr);

    // The picture shown, stretched to the control when the sizes differ.
    Canvas Picture;
    // Empties the picture to white; call Refresh after drawing.
    void Clear();
    // Shows the picture as it is now.
    void Refresh();

signals:
    void OnMouseEnter(QObject* sender);
    void OnMouseLeave(QObject* sender);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
