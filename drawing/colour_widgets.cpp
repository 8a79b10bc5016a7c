/*
 * Qt widgets for the shared colour controls: a label that shows a Canvas picture and reports
 * left-button presses, with two controls built on it. The swatch turns a press into clicked, and
 * the palette turns it into the colour of the picked cell.
 */
#include "drawing/colour_widgets.h"

#include "drawing/colour_palette.h"
#include "platform/canvas.h"

#include <QMouseEvent>

PreviewBox::PreviewBox(QWidget* parent, int left, int top, int width, int height) : QLabel(parent)
{
    setGeometry(left, top, width, height);
    // Top-left alignment keeps the picture's pixel (0, 0) at the widget's corner, so press
    // positions are picture coordinates as PaletteColourAt expects them.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PreviewBox::show(const Canvas& picture)
{
    setPixmap(QPixmap::fromImage(picture.image()));
}

void PreviewBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed(event->position().toPoint());
    QLabel::mousePressEvent(event);
}

ColourSwatch::ColourSwatch(QWidget* parent, int left, int top, int width, int height)
    : PreviewBox(parent, left, top, width, height)
{
    setCursor(Qt::PointingHandCursor);
    connect(this, &PreviewBox::pressed, this, [this] {
        if (isEnabled())
            emit clicked();
    });
}

void ColourSwatch::setColour(BgrColor Fill, BgrColor Outline)
{
    colour_ = Fill;
    Canvas picture(width(), height());
    DrawColourSwatch(picture, Fill, Outline);
    show(picture);
}

ColourPalette::ColourPalette(QWidget* parent, int left, int top)
    : PreviewBox(parent, left, top, PaletteSize, PaletteSize)
{
    connect(this, &PreviewBox::pressed, this, [this](QPoint at) {
        // A disabled palette emits nothing, and neither does a press on a frame or a gap.
        if (!isEnabled())
            return;
        if (const std::optional<BgrColor> colour = PaletteColourAt(colours_, at.x(), at.y()))
            emit colourPicked(*colour);
    });
}

void ColourPalette::setColours(const QStringList& Colours)
{
    // Stored before drawing because picks read this list, not the picture.
    colours_ = Colours;
    Canvas picture(PaletteSize, PaletteSize);
    DrawColourPalette(picture, colours_);
    show(picture);
}
