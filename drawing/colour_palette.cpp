/*
 * Draws the dialogs' 6 x 6 colour palette and the colour swatch onto a Canvas, and maps a click
 * back to a cell and its colour. Cells repeat every 27 pixels, with frame lines or gap at offsets
 * 0, 1 and 23 to 26 of each pitch, and PaletteCellAt rejects exactly those offsets. Drawing and
 * picking read the same decimal-text list, black past its end, so a pick matches the drawn cell
 * without reading any pixels.
 */
#include "drawing/colour_palette.h"

#include "data/drawing_colors.h"
#include "platform/colour_dialog.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

constexpr BgrColor FrameGrey = 0x808080;
constexpr BgrColor FrameCream = 0xF0FBFF;
// Offsets within a cell that belong to its frame or the gap after it.
constexpr int FrameOffsets[] = {0, 1, 23, 24, 25, 26};

void line(Canvas& image, int x1, int y1, int x2, int y2)
{
    image.moveTo(x1, y1);
    image.lineTo(x2, y2);
}

void drawCell(Canvas& image, int x, int y, BgrColor colour)
{
    image.pen.color = FrameGrey;
    line(image, x, y, x + 24, y);
    line(image, x, y + 1, x + 23, y + 1);
    line(image, x, y, x, y + 24);
    line(image, x + 1, y, x + 1, y + 23);
    image.pen.color = ButtonFaceColor();
    // Repaints the two-pixel gaps between cells in button face across the whole picture, at
    // offsets 25 and 26 of each pitch: for k = 1 that is columns and rows 25 and 26, for k = 2 it
    // is 52 and 53.
    for (int k = 1; k < PaletteColumns; ++k) {
        for (int gap : {PaletteCellPitch * k - 1, PaletteCellPitch * k - 2}) {
            line(image, gap, 0, gap, PaletteSize);
            line(image, 0, gap, PaletteSize, gap);
        }
    }
    image.pen.color = FrameCream;
    line(image, x + 1, y + 23, x + 25, y + 23);
    line(image, x, y + 24, x + 25, y + 24);
    line(image, x + 23, y + 1, x + 23, y + 25);
    line(image, x + 24, y, x + 24, y + 25);
    image.pen.color = colour;
    image.brush = {colour, BrushStyle::Solid};
    image.rectangle(x + 2, y + 2, x + 23, y + 23);
}

// Offset 50 gives 50 % 27 = 23, which is frame; offset 30 gives 3, which is inside a cell.
bool onFrame(int offset)
{
    const int within = offset % PaletteCellPitch;
    return std::find(std::begin(FrameOffsets), std::end(FrameOffsets), within) != std::end(FrameOffsets);
}

}  // namespace

BgrColor ButtonFaceColor()
{
    return FromRgb(QGuiApplication::palette().color(QPalette::Button).rgb());
}

void DrawColourPalette(Canvas& Image, const QStringList& Colours)
{
    Image.setSize(PaletteSize, PaletteSize, ButtonFaceColor());
    Image.pen = CanvasPen{};
    for (int cell = 0; cell < PaletteColumns * PaletteColumns; ++cell) {
        // A text that is not a number gives 0 from toInt. Cells beyond the list are black, the
        // same rule PaletteColourAt applies to a click.
        const BgrColor colour = cell < Colours.size() ? Colours[cell].toInt() : ColorBlack;
        drawCell(Image, PaletteCellPitch * (cell % PaletteColumns), PaletteCellPitch * (cell / PaletteColumns), colour);
    }
}

std::optional<int> PaletteCellAt(int X, int Y)
{
    if (X < 0 || Y < 0 || X >= PaletteSize || Y >= PaletteSize || onFrame(X) || onFrame(Y))
        return std::nullopt;
    // Cells are counted row by row: (30, 60) lies in column 1 and row 2, so it is cell 2 * 6 + 1 =
    // 13.
    return (Y / PaletteCellPitch) * PaletteColumns + X / PaletteCellPitch;
}

std::optional<BgrColor> PaletteColourAt(const QStringList& Colours, int X, int Y)
{
    const std::optional<int> cell = PaletteCellAt(X, Y);
    if (!cell)
        return std::nullopt;
    return *cell < Colours.size() ? Colours[*cell].toInt() : ColorBlack;
}

void DrawColourSwatch(Canvas& Image, BgrColor Fill, BgrColor Outline)
{
    const int w = Image.width();
    const int h = Image.height();
    Image.brush = {ButtonFaceColor(), BrushStyle::Solid};
    Image.fillRect(0, 0, w, h);
    Image.pen = CanvasPen{FrameGrey};
    line(Image, 0, 0, w, 0);
    line(Image, 0, 1, w, 1);
    line(Image, 0, 0, 0, h);
    line(Image, 1, 0, 1, h);
    Image.pen.color = Outline;
    Image.brush = {Fill, BrushStyle::Solid};
    Image.rectangle(2, 2, w - 2, h - 2);
}

QList<BgrColor> CustomColours(const QStringList& List)
{
    QList<BgrColor> colours;
    // Takes at most CustomColourCount entries; a shorter list gives a shorter result.
    for (int i = 0; i < List.size() && i < CustomColourCount; ++i)
        colours.append(List[i].toInt());
    return colours;
}

QStringList DialogColourList(std::initializer_list<int> OwnColours)
{
    QStringList list;
    FillCustomColorList(list, 2);
    for (int colour : OwnColours) {
        // Only values above 0 pass, so black (0) is never added by this loop.
        if (colour > 0)
            AddColorToList(list, colour);
    }
    return list;
}
