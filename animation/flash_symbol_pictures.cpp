/*
 * Renders the moving pictures of a Flash movie twice into an 80-pixel box: once as a
 * white-on-black mask that becomes an alpha plane, and once in colour on a background matching the
 * symbol's fill. The opaque bounds of the mask decide the cut. Both images are cut to it and saved
 * as a pair, and the cut's size and offset are returned in a FlashPictureBox for placing.
 */
#include "animation/flash_symbol_pictures.h"

#include "animation/animation_drawing.h"
#include "animation/supersampled_picture.h"
#include "data/colour_slots.h"
#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/program_state.h"
#include "drawing/element_rendering.h"
#include "platform/bmp_file.h"
#include "platform/jpeg_file.h"
#include "platform/rounding.h"

#include <QSet>

namespace {

constexpr int CounterRightMargin = 5;
constexpr int CounterTop = 20;
constexpr int CounterFontSize = 10;
constexpr int JpegQualityOfPictures = 100;

// The mask and the colour picture both go through this, so the text falls on the same pixels in
// each. The text starts its width back from x 75: a number 14 pixels wide starts at 61.
void WriteCounter(Canvas& Image, const QString& Text, BgrColor Color)
{
    Image.font.name = "Arial";
    Image.font.size = CounterFontSize;
    Image.font.style = FontBold;
    Image.font.color = Color;
    // A clear brush draws only the glyphs, leaving the canvas colour around them.
    Image.brush.style = BrushStyle::Clear;
    Image.textOut(FlashPictureSide - CounterRightMargin - Image.textWidth(Text), CounterTop, Text);
}

// The part is drawn with its reference point at (20, 20) of the box.
void DrawSymbol(Canvas& Image, const AnimPart& Part, int Color, int Color2, double Scale)
{
    DrawPlayElement(Image, Part.type, Part.tekst, QString(), QString(), QString(), SymbolReferencePoint,
                    SymbolReferencePoint, 0, Part.size, 0, Part.rotation, Part.arrow, Part.graphicnr, Color, Color2, 0,
                    0, Part.transparent, Scale, false);
}

} // namespace

QImage AlphaPlaneOf(const QImage& Mask)
{
    // Converting to RGB32 lets every scanline be read as QRgb, whatever format the mask had.
    const QImage rgb = Mask.convertToFormat(QImage::Format_RGB32);
    QImage alpha(rgb.size(), QImage::Format_Indexed8);
    QList<QRgb> grey(256);
    for (int i = 0; i < 256; ++i)
        grey[i] = qRgb(i, i, i);
    alpha.setColorTable(grey);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = alpha.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            out[x] = uchar(Round((qBlue(in[x]) + qGreen(in[x]) + qRed(in[x])) / 3.0));
    }
    return alpha;
}

QRect OpaqueBounds(const QImage& Alpha)
{
    // right stays -1 when no pixel is found, which signals the empty result.
    int left = Alpha.width(), top = Alpha.height(), right = -1, bottom = -1;
    for (int y = 0; y < Alpha.height(); ++y) {
        const uchar* row = Alpha.constScanLine(y);
        for (int x = 0; x < Alpha.width(); ++x) {
            if (row[x] == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // The corners are inclusive, so the width is right - left + 1.
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

void SaveCutPicturePair(const QImage& Alpha, const QImage& Colour, const QRect& Box, const QString& FileBase)
{
    SaveBmp(Alpha.copy(Box), FileBase + ".bmp", 8);
    // JPEG holds no alpha, so the alpha plane travels separately in the 8-bit BMP.
    SaveJpeg(Colour.copy(Box).convertToFormat(QImage::Format_RGB32), FileBase + ".jpg", JpegQualityOfPictures);
}

BgrColor SymbolBackgroundColor(const QString& Type, int Color, int Color2, bool BlackAndWhite)
{
    static const QSet<QString> outlined = {"circle", "triangle", "circlef", "triangf",
                                           "otriangl", "dcircle", "osquare", "dsquare"};
    static const QSet<QString> filled = {"opop", "dpop", "ocross", "ncross", "coach", "pylon",
                                         "rack", "goal", "ball", "ballf", "cross", "crossf"};
    if (BlackAndWhite)
        return ColorBlack;
    const QString type = Type.toLower();
    int chosen = ColorBlack;
    if (outlined.contains(type))
        chosen = Color2;
    else if (filled.contains(type))
        chosen = Color;
    // A negative colour also falls back to black.
    return chosen < 0 ? ColorBlack : BgrColor(chosen);
}

bool DrawAlphaLayer(const AnimPart& Part, const QString& FileBase, AnimationSettings& Settings, FlashPictureBox& Box)
{
    // The mask is drawn with black-and-white mode off, so the white passed for both colours is
    // used as given. The saved mode is restored before the colour pass and decides whether the
    // background is black.
    const KeptBlackAndWhite guard(State().colours);
    State().colours.blackAndWhite = false;
    const QImage alpha = AlphaPlaneOf(RenderSupersampled(
        Settings, FlashPictureSide, FlashPictureSide, ColorBlack,
        [&](Canvas& image, double scale) { DrawSymbol(image, Part, ColorWhite, ColorWhite, scale); }));
    State().colours.blackAndWhite = guard.saved();
    const QRect box = OpaqueBounds(alpha);
    // Box is left untouched when false is returned.
    if (box.isEmpty())
        return false;
    const BgrColor background = SymbolBackgroundColor(Part.type, Part.color, Part.color2, guard.saved());
    const QImage colour = RenderSupersampled(
        Settings, FlashPictureSide, FlashPictureSide, background,
        [&](Canvas& image, double scale) { DrawSymbol(image, Part, Part.color, Part.color2, scale); });
    SaveCutPicturePair(alpha, colour, box, FileBase);
    // Offsets are measured from the reference point: a cut starting at (12, 15) gives XOff -8 and
    // YOff -5.
    Box = {box.width(), box.height(), box.left() - SymbolReferencePoint, box.top() - SymbolReferencePoint};
    return true;
}

// Unlike symbols, the counter is drawn on a plain canvas without supersampling.
bool DrawAlphaNumber(const QString& FileBase, int Seq, int Counter, FlashPictureBox& Box)
{
    const QString text = QString::number(Counter);
    Canvas mask(FlashPictureSide, FlashPictureSide, ColorBlack);
    WriteCounter(mask, text, ColorWhite);
    const QImage alpha = AlphaPlaneOf(mask.image());
    const QRect box = OpaqueBounds(alpha);
    if (box.isEmpty())
        return false;
    // Starts from the default field, which GetCourtColors fills from the drawing of sequence Seq;
    // its first colour is the background.
    Fieldtype field = State().colours.defaultField;
    GetCourtColors(DrawingOfSequence(Seq), field);
    const BgrColor background = field[0].Color;
    Canvas colour(FlashPictureSide, FlashPictureSide, background);
    WriteCounter(colour, text, CounterColorOn(background));
    SaveCutPicturePair(alpha, colour.image(), box, FileBase);
    // A cut starting at x 61 gives XOff 19.
    Box = {box.width(), box.height(), FlashPictureSide - box.left(), box.top()};
    return true;
}
