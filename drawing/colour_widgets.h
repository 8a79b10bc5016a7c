#pragma once
// The colour controls every dialog shares: a swatch that shows a colour and reports a click,
// a 6 x 6 palette that reports the colour of the clicked cell, and a picture that reports
// where it was clicked.
#include "platform/color.h"

#include <QLabel>
#include <QStringList>

class Canvas;

// A picture shown at its own size; reports presses in its pixels.
class PreviewBox : public QLabel {
    Q_OBJECT
public:
    PreviewBox(QWidget* parent, int left, int top, int width, int height);
    // Shows the picture of the canvas.
    void show(const Canvas& picture);
    using QLabel::show;

signals:
    void pressed(QPoint at);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A colour swatch (49 x 33 unless sized otherwise).
class ColourSwatch : public PreviewBox {
    Q_OBJECT
public:
    ColourSwatch(QWidget* parent, int left, int top, int width = 49, int height = 33);
    // Paints the swatch filled with Fill and outlined with Outline; colour() gives Fill.
    void setColour(BgrColor Fill, BgrColor Outline);
    void setColour(BgrColor Colour) { setColour(Colour, Colour); }
    BgrColor colour() const { return colour_; }

signals:
    void clicked();

private:
    BgrColor colour_ = 0;
};

// The 6 x 6 palette of a colour list (160 x 160).
class ColourPalette : public PreviewBox {
    Q_OBJECT
public:
    ColourPalette(QWidget* parent, int left, int top);
    void setColours(const QStringList& Colours);
    const QStringList& colours() const { return colours_; }

signals:
    // A click inside a cell (not on its frame) gives the cell's colour.
    void colourPicked(BgrColor colour);

private:
    QStringList colours_;
};
