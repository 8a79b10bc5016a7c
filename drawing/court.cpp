#include "drawing/court.h"

#include "data/part_rows.h"
#include "data/program_state.h"
#include "data/settings_store.h"
#include "drawing/court_pack.h"
#include "drawing/court_types.h"
#include "drawing/court_zones.h"
#include "drawing/render_state.h"
#include "platform/images.h"
#include "platform/rounding.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <new>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool IsBlackAndWhiteCourt(int CourtType)
{
    return !IsColorCourtType(CourtType);
}

int ScreenHeight()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size().height() : 0;
}

// The court-pack picture of the court type, converted for drawing; a null picture when the
// pack has none or it cannot be read.
QImage CourtPackPicture(const QString& Id, int CourtType, double Scale)
{
    const QString path = FindCourtPackPicture(Id, CourtType, Scale);
    if (path.isEmpty())
        return QImage();
    try {
        return LoadPicture(path).convertToFormat(QImage::Format_RGB32);
    } catch (const ProgramError&) {
        return QImage();
    } catch (const std::bad_alloc&) {
        return QImage();
    }
}

// True when one of the pixels holds pure black. Large pictures are scanned four pixels at a
// time, since the scan covers every pixel of a print-sized picture.
bool RowHasBlackPixel(const QRgb* line, int width)
{
    int x = 0;
#if defined(__SSE2__)
    const __m128i colour = _mm_set1_epi32(0xFFFFFF);
    const __m128i zero = _mm_setzero_si128();
    for (; x + 16 <= width; x += 16) {
        auto black = [&](int i) {
            const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + x + i));
            return _mm_cmpeq_epi32(_mm_and_si128(p, colour), zero);
        };
        const __m128i any = _mm_or_si128(_mm_or_si128(black(0), black(4)), _mm_or_si128(black(8), black(12)));
        if (_mm_movemask_epi8(any) != 0)
            return true;
    }
#endif
    for (; x < width; ++x)
        if ((line[x] & 0xFFFFFFu) == 0)
            return true;
    return false;
}

bool HasBlackPixel(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y)
        if (RowHasBlackPixel(reinterpret_cast<const QRgb*>(picture.constScanLine(y)), picture.width()))
            return true;
    return false;
}

// The black frame round the whole picture, drawn with the pen; the brush stays solid.
void DrawFrame(Canvas& Image)
{
    Image.brush.style = BrushStyle::Clear;
    Image.rectangle(0, 0, Image.width(), Image.height());
    Image.brush.style = BrushStyle::Solid;
}

// True when the picture is still all of one colour that is not black and (start, start) lies
// beyond the reach of the frame's pen: a fill from there then covers every pixel but the frame.
bool OneColourInsideTheFrame(const Canvas& Image, int start)
{
    const std::optional<BgrColor> colour = Image.uniformColor();
    const int margin = Image.pen.width + 2;
    return colour && *colour != ColorBlack && start >= margin &&
        start < std::min(Image.width(), Image.height()) - margin;
}

// The black frame round the picture, and the inside filled up to it from (3, 3) times the
// scale. On a picture without black pixels the frame is the only border, so the fill reaches
// every pixel but the frame: the picture is filled and framed at once. Otherwise it is a flood fill.
void FrameAndFill(Canvas& Image, double Scale)
{
    const BgrColor background = Image.brush.color;
    const int start = Round(3 * Scale);
    if (!Image.hasClip() && OneColourInsideTheFrame(Image, start)) {
        // Filled before the frame is drawn, so that the picture's memory is written once.
        Image.fill(background);
        DrawFrame(Image);
        return;
    }
    const bool plain = !Image.hasClip() && !HasBlackPixel(Image.image());
    DrawFrame(Image);
    if (!plain) {
        Image.floodFill(start, start, ColorBlack, FillMode::Border);
        return;
    }
    const BgrColor seed = Image.pixel(start, start);
    if (seed == ColorBlack || seed == -1)
        return;
    Image.fill(background);
    DrawFrame(Image);
}

void PaintBackground(Canvas& Image, int CourtType, int DrawingNr, double Scale)
{
    Image.pen.style = PenStyle::Solid;
    Image.pen.mode = PenMode::Copy;
    Image.pen.color = ColorBlack;
    Image.brush.style = BrushStyle::Solid;
    Image.brush.color = ColorWhite;
    if (IsColorCourtType(CourtType)) {
        Fieldtype colours;
        GetCourtColors(DrawingNr, colours);
        Image.brush.color = colours[0].Color;
    }
    if (ScreenHeight() < Image.height()) {
        // Large pictures for printing.
        FrameAndFill(Image, Scale);
        return;
    }
    Image.rectangle(0, 0, Image.width(), Image.height());
}

}  // namespace

bool IsColorCourtType(int CourtType)
{
    switch (CourtType) {
    case 3: case 4: case 5: case 9: case 10: case 11: case 13:
        return true;
    default:
        return false;
    }
}

QString CourtPackOfDrawing(int DrawingNr)
{
    if (DrawingNr > 0)
        return GetPartText(DrawingNr, "Court");
    QString prefix;
    int number = 0;
    ReadActivePlugin(prefix, number);
    if (prefix.isEmpty())
        return QString();
    return prefix + QString::number(number);
}

void DrawCourtPreview(Canvas& Image, int CourtType, double Scale)
{
    const KeptBlackAndWhite kept(State().colours);
    DrawCourt(Image, CourtType, -1, Scale);
}

void DrawCourt(Canvas& Image, int CourtType, int DrawingNr, double Scale)
{
    Scale *= State().zoomFactor;
    const QString packId = CourtPackOfDrawing(DrawingNr);
    if (!packId.isEmpty()) {
        const QImage picture = CourtPackPicture(packId, CourtType, Scale);
        if (!picture.isNull()) {
            Image.stretchDraw(Image.clipRect(), picture);
            State().colours.blackAndWhite = IsBlackAndWhiteCourt(CourtType);
            DrawCourtZones(Image, DrawingNr, ZoneClipLeft, ZoneClipTop, ZoneClipRight, ZoneClipBottom, Scale);
            return;
        }
    }
    PaintBackground(Image, CourtType, DrawingNr, Scale);
    if (CourtType < FirstCourtType || CourtType > LastCourtType)
        return;
    State().colours.blackAndWhite = IsBlackAndWhiteCourt(CourtType);
    switch (CourtType) {
    case 0: case 1: case 2:
        DrawDiamondField(Image, CourtSize(CourtType), DrawingNr, Scale);
        break;
    case 3: case 4: case 5:
        DrawColorDiamondField(Image, CourtSize(CourtType - 3), DrawingNr, Scale);
        break;
    case 6: case 7: case 8:
        DrawBoxField(Image, CourtSize(CourtType - 6), DrawingNr, Scale);
        break;
    case 9: case 10: case 11:
        DrawColorBoxField(Image, CourtSize(CourtType - 9), DrawingNr, Scale);
        break;
    case EmptyWhiteCourt:
        DrawCourtZones(Image, DrawingNr, ZoneClipLeft, ZoneClipTop, ZoneClipRight, ZoneClipBottom, Scale);
        break;
    case EmptyColorCourt:
        DrawEmptyColorField(Image, DrawingNr, Scale);
        break;
    }
}
