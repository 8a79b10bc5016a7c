#pragma once
// The shown sequence as a finished picture for the picture export and the clipboard: rendered
// afresh off-screen at normal or double size, supersampled with the size's anti-alias factor
// (lowered step by step when a factor fails), and written as a bitmap reduced to the drawing's
// own colours, a JPEG or a PNG.
#include "platform/canvas.h"

#include <QString>
#include <functional>

// The sizes: 1 = 369 x 465, 2 = 738 x 930.
constexpr int NormalSize = 1;
constexpr int DoubleSize = 2;

// The setting that keeps the anti-alias factor of a size ("Antiexp2", "Antiexp3").
QString AntialiasSettingOf(int Size);

struct DrawingPicture {
    Canvas Image;
    bool Antialiased = false;
};

// Renders sequence Sequence of the play (Category, Drillname) at Size. Factor is the size's
// anti-alias factor; it is tried and lowered (8, 4, 2, 1, none) until a rendering succeeds,
// and comes back as the factor that worked (0 when the picture was drawn plainly). When
// WriteSetting is set, the size's setting gets that factor (Filled when a factor worked).
DrawingPicture RenderDrawingPicture(int Size, const QString& Category, const QString& Drillname, int Sequence,
                                    int& Factor, bool WriteSetting);

// The picture formats of the export dialog's filters, in filter order.
enum class PictureFormat { Bitmap = 1, Jpeg = 2, Png = 3 };
// The export dialog's filter list.
extern const QString PictureExportFilter;

// Writes the picture to Path in the format. A bitmap of a plain drawing with at most 256
// colours whose field is not a court-pack picture is reduced to 4 bits (up to 16 colours) or
// 8 bits with the drawing's colours, through the converters' scratch file; any other bitmap
// keeps 24 bits. JPEG with quality 100. The file is replaced only once the new one is whole;
// IoError or FormatError names the file that failed.
void SaveDrawingPicture(const DrawingPicture& Picture, PictureFormat Format, const QString& Path, int Drawingnr);

// Test seam: the antialiased renderer (RenderPlayAntialiased by default).
using AntialiasedRenderer =
    std::function<void(Canvas& Image, const QString& Category, const QString& PlayName, int Sequence, int Factor,
                       double Scale)>;
AntialiasedRenderer SetAntialiasedRenderer(AntialiasedRenderer renderer);
