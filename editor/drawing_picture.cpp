/*
 * Renders one sequence of a play as a finished picture and writes it to a file.
 * RenderDrawingPicture tries the antialiased renderer at the given factor and lowers the factor
 * after each failed attempt until one works or the factor is no longer positive; only then does it
 * fall back to the plain off-screen renderer. The factor that worked can be written to the size's
 * setting. SaveDrawingPicture writes JPEG or PNG directly, and writes a bitmap either at 24 bits
 * or reduced by the 4- or 8-bit converters through a scratch file. The antialiased renderer is a
 * replaceable function, and RenderPlayAntialiased is used while it is empty.
 */
#include "editor/drawing_picture.h"

#include "data/program_state.h"
#include "data/drawing_colors.h"
#include "data/part_rows.h"
#include "data/play_space.h"
#include "data/settings_store.h"
#include "data/folders.h"
#include "drawing/bitmap_converters.h"
#include "drawing/offscreen_renderer.h"
#include "drawing/render_state.h"
#include "platform/errors.h"
#include "platform/images.h"

#include <QFile>
#include <exception>

const QString PictureExportFilter =
    "Windows Bitmap (*.bmp)|*.bmp|Jpeg (*.jpg)|*.jpg|Portable Network Graphics (*.png)|*.png";

namespace {

constexpr int JpegQuality = 100;
constexpr int PlainBitmapBits = 24;
constexpr int SmallPaletteColours = 16;
constexpr int LargePaletteColours = 256;

// This holds the function-local renderer that SetAntialiasedRenderer swaps.
AntialiasedRenderer& antialiasedRenderer()
{
    static AntialiasedRenderer current;
    return current;
}

// One antialiased attempt; any failure of the renderer counts as a failed attempt.
bool TryAntialiased(Canvas& Image, const QString& Category, const QString& Drillname, int Sequence, int Factor,
                    int Size)
{
    // The supersampling smooths the whole picture; the per-element smoothing would only add work.
    const ElementSmoothingOff off;
    bool done = true;
    // Only std::exception counts as a failed attempt; any other exception propagates to the
    // caller.
    try {
        if (antialiasedRenderer())
            antialiasedRenderer()(Image, Category, Drillname, Sequence, Factor, Size);
        else
            RenderPlayAntialiased(Image, Category, Drillname, Sequence, Factor, Size);
    } catch (const std::exception&) {
        done = false;
    }
    return done;
}

}  // namespace

QString AntialiasSettingOf(int Size)
{
    // DoubleSize uses "Antiexp3" and every other size uses "Antiexp2".
    return Size == DoubleSize ? QStringLiteral("Antiexp3") : QStringLiteral("Antiexp2");
}

DrawingPicture RenderDrawingPicture(int Size, const QString& Category, const QString& Drillname, int Sequence,
                                    int& Factor, bool WriteSetting)
{
    DrawingPicture picture{Canvas(PlayWidth * Size, PlayHeight * Size), false};
    // For example, factor 8 failing is lowered and tried again; a factor that is no longer
    // positive leaves Antialiased false.
    while (Factor > 0 && !picture.Antialiased) {
        picture.Antialiased = TryAntialiased(picture.Image, Category, Drillname, Sequence, Factor, Size);
        if (!picture.Antialiased)
            Factor = LowerAntialiasFactor(Factor);
    }
    if (WriteSetting)
        WriteParam(AntialiasSettingOf(Size), QString(), picture.Antialiased, Factor);
    if (!picture.Antialiased) {
        picture.Image.setSize(PlayWidth * Size, PlayHeight * Size);
        bool done = false;
        OffscreenRenderer().getImage(picture.Image, Category, Drillname, Sequence, Size, done);
    }
    return picture;
}

void SaveDrawingPicture(const DrawingPicture& Picture, PictureFormat Format, const QString& Path, int Drawingnr)
{
    const QImage& image = Picture.Image.image();
    switch (Format) {
    case PictureFormat::Jpeg:
        SaveJpeg(image, Path, JpegQuality);
        return;
    case PictureFormat::Png:
        SavePng(image, Path);
        return;
    case PictureFormat::Bitmap:
        break;
    }
    const int colours = DrawingColorCount(Drawingnr);
    // A palette cannot hold antialiased edges, a plugin court, or more than 256 colours, so these
    // stay 24-bit. For example, 12 colours give 4 bits, 100 give 8 bits and 300 give 24 bits.
    if (Picture.Antialiased || HasPluginCourt(Drawingnr) || colours > LargePaletteColours) {
        SaveBmp(image, Path, PlainBitmapBits);
        return;
    }
    // The converters read the scratch file and write the chosen file.
    const BitmapFiles files{BitmapScratchFiles(State().folders.temp).Source, Path};
    SaveBmp(image, files.Source, PlainBitmapBits);
    try {
        if (colours <= SmallPaletteColours)
            Bmp24To4(files, Drawingnr);
        else
            Bmp24To8(files, Drawingnr);
    } catch (...) {
        QFile::remove(files.Source);
        throw;
    }
    QFile::remove(files.Source);
}

AntialiasedRenderer SetAntialiasedRenderer(AntialiasedRenderer next)
{
    // The previous renderer is returned so that a test can put it back.
    AntialiasedRenderer previous = antialiasedRenderer();
    antialiasedRenderer() = std::move(next);
    return previous;
}
