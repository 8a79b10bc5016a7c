/*
 * Fills the graphics file table with built-in pictures. Each library entry is drawn by the shared
 * element renderer onto a white canvas of LibraryGraphicWidth x LibraryGraphicHeight, at an offset
 * and scale chosen by type, and then encoded as a bitmap. A row already in the table is skipped,
 * so a rebuild only adds what is missing, and the table is saved once at the end. Drawing sets the
 * shared smoothElements rendering flag, and the flag keeps its last value after the build. The
 * first-run set-up reaches the builder only through the registration call.
 */
#include "drawing/graphics_library_builder.h"

#include "data/folders.h"
#include "data/graphics_library.h"
#include "data/play_store.h"
#include "data/part_types.h"
#include "data/program_state.h"
#include "drawing/court.h"
#include "drawing/element_rendering.h"
#include "drawing/render_state.h"
#include "platform/bmp_file.h"

#include <vector>

namespace {

// Player symbols are added for numbers 1 through this value inclusive, with twelve types per
// number: 23 x 12 = 276 player entries.
constexpr int LastPlayerNumber = 23;

// Top-left offset in play units and the size factor handed to DrawPlayElement for one type.
struct Placement {
    int x, y;
    double scale;
};

// Where each kind of graphic is drawn in its picture.
Placement PlacementOf(const QString& Type)
{
    if (Type == u"Opop" || Type == u"Dpop")
        return {6, 4, 1.0};
    if (Type == u"Coach")
        return {6, 4, 1.1};
    if (IsBallType(Type))
        return {7, 5, 1.1};
    if (Type == u"Cross")
        return {7, 6, 1.1};
    if (Type == u"Crossf")
        return {8, 6, 1.1};
    if (Type == u"Triangle" || Type == u"Otriangl")
        return {8, 6, 1.0};
    if (Type == u"Rack" || Type == u"Pylon")
        return {8, 7, 1.0};
    if (Type == u"Triangf")
        return {9, 6, 1.0};
    if (Type == u"Circle" || Type == u"Dcircle" || Type == u"Osquare" || Type == u"Dsquare")
        return {9, 7, 1.0};
    if (Type == u"Ncross" || Type == u"Ocross")
        return {5, 8, 1.0};
    if (Type == u"Circlef")
        return {10, 7, 1.0};
    if (Type == u"Ochair" || Type == u"Dchair")
        return {8, 7, 1.0};
    if (Type == u"Goal")
        return {9, 6, 1.0};
    // Any type not listed above, Court and the line types among them, is drawn at (0, 0) with
    // scale 1.
    return {0, 0, 1.0};
}

// These four types are drawn smoothed and stored in colour; every other type is reduced to one
// bit.
bool IsColourGraphic(const QString& Type)
{
    return Type == u"Opop" || Type == u"Dpop" || Type == u"Coach" || Type == u"Goal";
}

// A two-colour picture: every pixel becomes the nearer of black and white.
QImage BlackAndWhitePicture(const QImage& picture)
{
    QImage out(picture.size(), QImage::Format_Mono);
    // Index 0 is black and index 1 is white; the value written by setPixel below is an index into
    // this table.
    out.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int r = qRed(in[x]), g = qGreen(in[x]), b = qBlue(in[x]);
            // Squared distances to black and to white, with a tie going to black. Example: grey
            // (128, 128, 128) gives toBlack 49152 and toWhite 3 x 127 x 127 = 48387, so the pixel
            // becomes white.
            const int toBlack = r * r + g * g + b * b;
            const int toWhite = (255 - r) * (255 - r) + (255 - g) * (255 - g) + (255 - b) * (255 - b);
            out.setPixel(x, y, toWhite < toBlack ? 1 : 0);
        }
    }
    return out;
}

QByteArray GraphicPicture(int Graphicnr, const QString& Type)
{
    Canvas image(LibraryGraphicWidth, LibraryGraphicHeight, ColorWhite);
    image.pen = CanvasPen{ColorWhite, 1, PenStyle::Solid, PenMode::Copy};
    image.brush = CanvasBrush{ColorWhite, BrushStyle::Solid};
    // The flag is set on shared state before drawing, so the renderer draws this type smoothed; it
    // is read back below to choose the bit depth.
    State().rendering.smoothElements = IsColourGraphic(Type);
    const Placement at = PlacementOf(Type);
    // Graphicnr selects the variant, for example the player number or the court type, and no label
    // text is passed.
    DrawPlayElement(image, Type, "", "", "", "", at.x, at.y, 0, 0, 0, 0, 0, Graphicnr, 0, -1, 0, 0, 0, at.scale, false);
    if (State().rendering.smoothElements)
        return EncodeBmp(image.image(), 24);
    return EncodeBmp(BlackAndWhitePicture(image.image()), 1);
}

struct LibraryEntry {
    int Graphicnr;
    const char* Type;
};

std::vector<LibraryEntry> LibraryEntries()
{
    // The fixed entries come first; rows are appended to the table in the order of this list.
    std::vector<LibraryEntry> entries{{1, "Ball"},    {1, "Ballf"}, {3, "Rack"}, {24, "Triangf"},
                                      {24, "Circlef"}, {24, "Crossf"}, {10, "Cross"}, {1, "Coach"},
                                      {1, "Goal"},    {1, "Pylon"}, {2, "Pylon"}, {3, "Pylon"}};
    static const char* const players[] = {"Ncross",   "Circle", "Otriangl", "Ocross", "Dcircle", "Triangle",
                                          "Ochair",   "Dchair", "Osquare",  "Dsquare", "Opop",   "Dpop"};
    // Players go number by number: all twelve types for number 1, then all twelve for 2, and so
    // on.
    for (int n = 1; n <= LastPlayerNumber; ++n)
        for (const char* type : players)
            entries.push_back({n, type});
    // One Court entry for each court type in the inclusive range.
    for (int court = FirstCourtType; court <= LastCourtType; ++court)
        entries.push_back({court, "Court"});
    // The line types are stored with number 0.
    for (const char* line : {"dribbel", "loop", "pass", "pdribbel", "ploop", "ppass", "pscreen", "screen", "shot"})
        entries.push_back({0, line});
    return entries;
}

}  // namespace

void AddDefaultGraphic(int Graphicnr, const QString& Type)
{
    ClientDataSet& table = Store().graphicsFileTable;
    // A row already present for this number and type returns early, so the picture is not redrawn
    // and no duplicate row is added.
    if (table.Locate("Graphicnr;Type", {Graphicnr, Type}))
        return;
    // The picture is made before the new row is opened; the row is then filled and posted in a
    // single sequence.
    const QByteArray picture = GraphicPicture(Graphicnr, Type);
    table.Append();
    table.FieldByName("Graphicnr").setAsInteger(Graphicnr);
    table.FieldByName("Type").setAsString(Type);
    table.FieldByName("Graphic").setAsBytes(picture);
    table.Post();
}

void BuildGraphicsLibrary()
{
    for (const LibraryEntry& e : LibraryEntries())
        AddDefaultGraphic(e.Graphicnr, QString::fromLatin1(e.Type));
    // Saved once, after every entry, under the fixed file name in the graphics folder.
    SaveDataFile(Store().graphicsFileTable, State().folders.graphicFile + GraphicFileName);
}

void RegisterGraphicsLibraryBuilder()
{
    // Only hands the builder to the setter; nothing is built here.
    SetGraphicsLibraryBuilder(BuildGraphicsLibrary);
}
