/*
 * Paints the Flash player bar and its buttons at four times their final size, then reduces each
 * picture. Shapes are first filled in a key colour, a separate gradient canvas is painted, and
 * CopyKeyedPixels copies the gradient into exactly the keyed pixels. PaintPlayerBar draws the bar
 * once, then for each of the three states redraws the four buttons on that same bar with
 * DrawFlashButtonSet and cuts the reduced buttons out. MakeFlashButtons writes the results into
 * the temporary folder, and DeleteFlashButtons removes them.
 */
#include "animation/player_bar.h"

#include "data/folders.h"
#include "data/program_state.h"
#include "drawing/downsample.h"
#include "platform/bmp_file.h"
#include "platform/hls_color.h"
#include "platform/picture_memory.h"
#include "platform/rounding.h"

#include <QFile>
#include <QPainter>

namespace {

// The bar is painted at four times its size.
constexpr int Factor = 4;
constexpr int WorkWidth = PlayerBarWidth * Factor;   // 1476
constexpr int WorkHeight = PlayerBarHeight * Factor; // 120
// The width of each button's slot on the large bar. Its circle is 16 pixels narrower, so 104.
constexpr int ButtonStep = 120;
constexpr int CircleSize = ButtonStep - 16;
constexpr BgrColor OutlineGrey = 0x808080;
// Subtracted from the starting lightness of the button shading, so the over and down states start
// darker than up.
constexpr std::array<int, PlayerButtonStateCount> StateOffsets{0, 15, 30};

const std::array<QString, PlayerButtonCount> ButtonNames{"play", "pause", "stop", "info"};
const std::array<QString, PlayerButtonStateCount> StateNames{"up", "over", "down"};

// The circle of a button on the large bar (left, top inclusive; right, bottom exclusive).
QRect CircleOf(int button)
{
    // Buttons 0 to 2 sit left to right from x 24, and the last sits at the right end. For example,
    // button 1 has left 144, so its circle covers 144..247 by 8..111, and CutOutOf gives 36, 2, 26
    // x 26.
    const int left = button < 3 ? 24 + ButtonStep * button : WorkWidth - ButtonStep - 8;
    return QRect(QPoint(left, 8), QPoint(left + CircleSize - 1, 8 + CircleSize - 1));
}

// The left edge of the gradient square behind a button.
int GradientLeftOf(int button)
{
    return button < 3 ? 16 + ButtonStep * button : WorkWidth - ButtonStep - 16;
}

// The button on the reduced bar.
QRect CutOutOf(int button)
{
    const QRect c = CircleOf(button);
    // Dividing by Factor maps the large circle onto the reduced bar; the size is fixed at
    // PlayerButtonSize.
    return QRect(c.left() / Factor, c.top() / Factor, PlayerButtonSize, PlayerButtonSize);
}

void Line(Canvas& image, BgrColor colour, int x1, int y1, int x2, int y2)
{
    image.pen.color = colour;
    image.moveTo(x1, y1);
    image.lineTo(x2, y2);
}

void Ellipse(Canvas& image, const QRect& r)
{
    // The canvas ellipse takes exclusive right and bottom edges, so one is added to the inclusive
    // QRect edges.
    image.ellipse(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

QImage Reduce(const Canvas& bar)
{
    Canvas reduced(PlayerBarWidth, PlayerBarHeight);
    try {
        // If downsampling throws ProgramError, a plain stretch is used instead.
        DownsampleImage(bar, reduced, Factor);
    } catch (const ProgramError&) {
        reduced.stretchDraw(QRect(0, 0, PlayerBarWidth, PlayerBarHeight), bar.image());
    }
    // Converted to 24 bits, matching the 24-bit bitmaps written later.
    return reduced.image().convertToFormat(QImage::Format_RGB888);
}

} // namespace

void CopyKeyedPixels(const Canvas& Source, Canvas& Target, int X1, int Y1, int X2, int Y2, BgrColor Key)
{
    QImage& target = Target.pixels();
    const QImage& source = Source.image();
    // Clamped so that both canvases can be indexed. For example, X2 1500 on a 1476-wide canvas
    // becomes 1475.
    X1 = std::max(X1, 0);
    Y1 = std::max(Y1, 0);
    X2 = std::min({X2, target.width() - 1, source.width() - 1});
    Y2 = std::min({Y2, target.height() - 1, source.height() - 1});
    // Compared without the top byte, so alpha or unused bits do not stop a match.
    const QRgb key = ToRgb(Key) & 0xFFFFFF;
    for (int y = Y1; y <= Y2; ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = X1; x <= X2; ++x)
            if ((out[x] & 0xFFFFFF) == key)
                out[x] = in[x];
    }
}

void DrawFlashButtonSet(Canvas& Gradient, Canvas& Bar, BgrColor Color, BgrColor Key, int Offset)
{
    const HlsColor hls = ColorRGBToHLS(Color);
    // Each circle is filled in the key colour so that the shading lands only inside the circles.
    // On later calls with the same bar, this also wipes the previous state's shading.
    Bar.pen = CanvasPen{Key, 1, PenStyle::Solid, PenMode::Copy};
    Bar.brush = CanvasBrush{Key, BrushStyle::Solid};
    for (int b = 0; b < PlayerButtonCount; ++b)
        Ellipse(Bar, CircleOf(b));

    // Each square shades diagonally from its top left corner to its bottom right one.
    Gradient.pen.width = 1;
    // The lightness lost per line. Each square takes 240 lines (two triangles of ButtonStep lines
    // each), so it darkens by 240 x fall from HlsMax - Offset, never below 0.
    const double fall = (HlsMax - hls.lightness) / double(HlsMax);
    for (int b = 0; b < PlayerButtonCount; ++b) {
        const int x0 = GradientLeftOf(b);
        double v = HlsMax - Offset;
        auto shade = [&] {
            v = std::max(0.0, v - fall);
            return ColorHLSToRGB(hls.hue, Round(v), hls.saturation);
        };
        // First the upper-left triangle is drawn, one anti-diagonal per step from the top edge to
        // the left edge, then the lower-right triangle. shade() darkens once for each line, in
        // that order.
        for (int j = 0; j < ButtonStep; ++j)
            Line(Gradient, shade(), x0 + j, 0, x0, j);
        for (int j = 0; j < ButtonStep; ++j)
            Line(Gradient, shade(), x0 + ButtonStep - 1, j, x0 + j, ButtonStep - 1);
    }
    // Only the key pixels, which are the circle interiors, take the squares' shading.
    CopyKeyedPixels(Gradient, Bar, 0, 0, Bar.width() - 1, Bar.height() - 1, Key);

    // A grey outline goes on after the fill. Then black glyphs go on top: the play triangle, the
    // pause bars and the stop square inside the first three circles.
    Bar.brush.style = BrushStyle::Clear;
    Bar.pen.color = OutlineGrey;
    for (int b = 0; b < PlayerButtonCount; ++b)
        Ellipse(Bar, CircleOf(b));

    Bar.brush = CanvasBrush{ColorBlack, BrushStyle::Solid};
    Bar.rectangle(294, 38, 338, 82);
    Bar.rectangle(174, 38, 192, 82);
    Bar.rectangle(200, 38, 218, 82);
    Bar.polygon({QPoint(56, 38), QPoint(102, 60), QPoint(56, 82), QPoint(56, 38)});

    Bar.font = CanvasFont{"Arial", 56, FontBold | FontItalic, ColorBlack, 0};
    Bar.brush.style = BrushStyle::Clear;
    const QSize size = Bar.textExtent("i");
    // The vertical position centres the letter in the bar's height.
    Bar.textOut(Round((WorkWidth - 38) - (ButtonStep - size.width()) / 2.0), Round((WorkHeight - size.height()) / 2.0),
                "i");
}

PlayerBarPictures PaintPlayerBar(BgrColor Color)
{
    // Both canvases start white, so the corners outside the rounded rectangle stay white.
    Canvas bar(WorkWidth, WorkHeight, ColorWhite);
    Canvas gradient(WorkWidth, WorkHeight, ColorWhite);
    const HlsColor hls = ColorRGBToHLS(Color);
    // Black areas are filled from the gradient, unless black is the colour itself.
    const BgrColor key = (Color & 0xFFFFFF) == ColorBlack ? MakeColor(0, 0, 255) : ColorBlack;

    {
        QPainter painter(&bar.pixels());
        // Antialiasing is off so that every edge pixel is exactly the key colour. Blended edge
        // pixels would not match in CopyKeyedPixels.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(ToQColor(key));
        painter.setBrush(ToQColor(key));
        painter.drawRoundedRect(QRect(0, 0, WorkWidth - 1, WorkHeight - 1), 10, 10);
    }
    // One horizontal line is drawn per row, with lightness falling from HlsMax at the top to the
    // colour's own at the bottom. Row y gets HlsMax - round(y x (HlsMax - lightness) / 120).
    for (int y = 0; y <= WorkHeight; ++y)
        Line(gradient, ColorHLSToRGB(hls.hue, HlsMax - Round(y * (HlsMax - hls.lightness) / double(WorkHeight)), hls.saturation),
             0, y, WorkWidth, y);
    CopyKeyedPixels(gradient, bar, 0, 0, WorkWidth - 1, WorkHeight - 1, key);

    PlayerBarPictures pictures;
    // The same bar is reused. Each state repaints only the buttons, and state 0 also supplies the
    // whole bar.
    for (int state = 0; state < PlayerButtonStateCount; ++state) {
        DrawFlashButtonSet(gradient, bar, Color, key, StateOffsets[state]);
        const QImage reduced = Reduce(bar);
        if (state == 0)
            pictures.bar = reduced;
        for (int b = 0; b < PlayerButtonCount; ++b)
            pictures.buttons[state][b] = reduced.copy(CutOutOf(b));
    }
    return pictures;
}

QString PlayerButtonFile(PlayerButton Button, PlayerButtonState State)
{
    // For example, Pause and Over give the temporary folder plus "pauseover.bmp".
    return ::State().folders.temp + ButtonNames[int(Button)] + StateNames[int(State)] + ".bmp";
}

QStringList PlayerBarFileNames()
{
    QStringList names{"playbar.bmp"};
    // State is the outer loop and button the inner one. After playbar.bmp come playup, pauseup,
    // stopup and infoup, then the over and down sets, 13 names in all.
    for (const QString& state : StateNames)
        for (const QString& button : ButtonNames)
            names << button + state + ".bmp";
    return names;
}

void MakeFlashButtons(BgrColor Color)
{
    const PlayerBarPictures pictures = PaintPlayerBar(Color);
    SaveBmp(pictures.bar, State().folders.temp + "playbar.bmp", 24);
    for (int state = 0; state < PlayerButtonStateCount; ++state)
        for (int b = 0; b < PlayerButtonCount; ++b)
            SaveBmp(pictures.buttons[state][b], PlayerButtonFile(PlayerButton(b), PlayerButtonState(state)), 24);
}

void DeleteFlashButtons()
{
    // QFile::remove returns false for a missing file; the result is not checked.
    for (const QString& name : PlayerBarFileNames())
        QFile::remove(State().folders.temp + name);
}
