/*
 * Builds an animated GIF in memory with giflib. The constructor opens the encoder over bytes_ and
 * writes the screen with its one colour table, plus the loop block when one is asked for. Each
 * addFrame appends a control block, an image descriptor and the rows. finish closes the stream and
 * returns the bytes. Encoder owns the giflib handle and closes it when destroyed if finish never
 * ran, so a writer dropped after an exception still releases it.
 */
#include "platform/gif_writer.h"

#include "platform/errors.h"

#include <gif_lib.h>

#include <algorithm>
#include <vector>

namespace {

// giflib's output callback: UserData is the &bytes_ passed to EGifOpen, and returning the full
// length reports every byte as written.
int AppendBytes(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

QString GifErrorText(int code)
{
    const char* text = GifErrorString(code);
    return QString::fromLatin1(text ? text : "unknown error");
}

// Leave each frame in place, so that a later frame with transparent pixels shows it through.
constexpr int DisposeDoNot = 1;

} // namespace

struct GifWriter::Encoder {
    GifFileType* gif = nullptr;
    // Turns a GIF_ERROR result into a FormatError naming the step, with the text for the code
    // giflib left in gif->Error.
    void check(int result, const char* what) const
    {
        if (result == GIF_ERROR)
            throw FormatError(QStringLiteral("GIF encoding failed (%1): %2").arg(what, GifErrorText(gif->Error)));
    }
    ~Encoder()
    {
        if (gif != nullptr)
            EGifCloseFile(gif, nullptr);
    }
};

GifWriter::GifWriter(int Width, int Height, const QList<QRgb>& Palette, int LoopCount)
    : encoder_(std::make_unique<Encoder>()), width_(Width), height_(Height)
{
    if (Width < 1 || Height < 1 || Width > 65535 || Height > 65535 || Palette.isEmpty() || Palette.size() > 256)
        throw FormatError(QStringLiteral("A GIF picture of %1 x %2 with %3 colours cannot be written")
                              .arg(Width).arg(Height).arg(Palette.size()));
    int error = 0;
    encoder_->gif = EGifOpen(&bytes_, AppendBytes, &error);
    if (encoder_->gif == nullptr)
        throw FormatError(QStringLiteral("GIF encoding failed: %1").arg(GifErrorText(error)));
    EGifSetGifVersion(encoder_->gif, true);

    // Finds the smallest power of two, at least 2, that holds the palette: 5 colours go 2, 4, 8,
    // and the 3 spare entries stay black.
    int tableSize = 2;
    while (tableSize < Palette.size())
        tableSize *= 2;
    std::vector<GifColorType> colours(tableSize, GifColorType{0, 0, 0});
    for (int i = 0; i < Palette.size(); ++i)
        colours[i] = GifColorType{GifByteType(qRed(Palette[i])), GifByteType(qGreen(Palette[i])), GifByteType(qBlue(Palette[i]))};
    ColorMapObject* map = GifMakeMapObject(tableSize, colours.data());
    if (map == nullptr)
        throw FormatError(QStringLiteral("GIF encoding failed: no memory for the colour table"));
    const int screen = EGifPutScreenDesc(encoder_->gif, Width, Height, 8, 0, map);
    // The map is freed before the result is checked, so a failed screen descriptor still releases
    // it.
    GifFreeMapObject(map);
    encoder_->check(screen, "screen");

    if (LoopCount >= 0) {
        static const GifByteType application[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
        // Sub-block 1 carries the count low byte first: 300 gives 44 and 1.
        const GifByteType loop[] = {1, GifByteType(LoopCount & 0xFF), GifByteType((LoopCount >> 8) & 0xFF)};
        encoder_->check(EGifPutExtensionLeader(encoder_->gif, APPLICATION_EXT_FUNC_CODE), "loop");
        encoder_->check(EGifPutExtensionBlock(encoder_->gif, sizeof application, application), "loop");
        encoder_->check(EGifPutExtensionBlock(encoder_->gif, sizeof loop, loop), "loop");
        encoder_->check(EGifPutExtensionTrailer(encoder_->gif), "loop");
    }
}

GifWriter::~GifWriter() = default;

void GifWriter::addFrame(const QImage& Indexed, QPoint Position, int DelayCs, int TransparentIndex)
{
    if (encoder_->gif == nullptr)
        throw FormatError(QStringLiteral("GIF encoding failed: the file was already finished"));
    const QRect area(Position, Indexed.size());
    if (Indexed.format() != QImage::Format_Indexed8 || area.isEmpty() || !QRect(0, 0, width_, height_).contains(area))
        throw FormatError(QStringLiteral("A GIF frame must be an 8-bit picture within %1 x %2").arg(width_).arg(height_));
    GraphicsControlBlock control{};
    control.DisposalMode = DisposeDoNot;
    control.UserInputFlag = false;
    // The delay field has 16 bits, so a larger or negative DelayCs is pinned to 0..65535.
    control.DelayTime = std::clamp(DelayCs, 0, 65535);
    control.TransparentColor = TransparentIndex < 0 ? NO_TRANSPARENT_COLOR : TransparentIndex;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    encoder_->check(EGifPutExtension(encoder_->gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension), "frame");
    // No interlace and no local colour table, so every frame uses the table written with the
    // screen.
    encoder_->check(EGifPutImageDesc(encoder_->gif, area.left(), area.top(), area.width(), area.height(), false, nullptr),
                    "frame");
    // Rows go one at a time because QImage pads each scan line to four bytes: a frame 10 pixels
    // wide has 12 bytes per line, but giflib takes 10.
    for (int y = 0; y < Indexed.height(); ++y) {
        // giflib takes the row as writable but does not change it.
        auto* row = const_cast<GifPixelType*>(Indexed.constScanLine(y));
        encoder_->check(EGifPutLine(encoder_->gif, row, Indexed.width()), "frame");
    }
    ++frames_;
}

QByteArray GifWriter::finish()
{
    if (encoder_->gif != nullptr) {
        int error = 0;
        const int result = EGifCloseFile(encoder_->gif, &error);
        // The handle is cleared before the result is looked at, so neither the destructor nor a
        // second finish closes it again. A second call returns the same bytes, and addFrame
        // refuses.
        encoder_->gif = nullptr;
        if (result == GIF_ERROR)
            throw FormatError(QStringLiteral("GIF encoding failed: %1").arg(GifErrorText(error)));
    }
    return bytes_;
}
