/*
 * Reads a GIF back with giflib and replays it onto one canvas the size of the logical screen. The
 * canvas starts black. Each frame paints its own rectangle onto it, except where a pixel holds
 * that frame's transparent index. A copy of the canvas after each frame is kept with that frame's
 * delay, transparent index, area and raw indices. The palette comes from the global colour map
 * alone, and the repeat count comes from a NETSCAPE2.0 application block.
 */
#include "gif_reading.h"

#include <gif_lib.h>

std::optional<ReadGif> ReadGifFile(const QString& path)
{
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.toLocal8Bit().constData(), &error);
    if (gif == nullptr)
        return std::nullopt;
    // DGifSlurp loads every frame into SavedImages. A file without a global colour map counts as
    // unreadable, because every pixel below is looked up in that map.
    if (DGifSlurp(gif) == GIF_ERROR || gif->SColorMap == nullptr) {
        DGifCloseFile(gif, &error);
        return std::nullopt;
    }
    ReadGif result;
    for (int i = 0; i < gif->SColorMap->ColorCount; ++i) {
        const GifColorType c = gif->SColorMap->Colors[i];
        result.colours.append(qRgb(c.Red, c.Green, c.Blue));
    }
    QImage screen(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
    screen.fill(Qt::black);
    for (int f = 0; f < gif->ImageCount; ++f) {
        const SavedImage& image = gif->SavedImages[f];
        ReadGifFrame frame;
        // The loop stops one block early because the loop count sits in the data block after the
        // 11-byte identifier. Its bytes 1 and 2 are little-endian: 0x02 0x00 gives 2.
        for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e) {
            const ExtensionBlock& block = image.ExtensionBlocks[e];
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11
                && QByteArray(reinterpret_cast<const char*>(block.Bytes), 11) == "NETSCAPE2.0") {
                const ExtensionBlock& data = image.ExtensionBlocks[e + 1];
                result.loopCount = data.Bytes[1] | (data.Bytes[2] << 8);
            }
        }
        // When a frame has no graphics control block, the defaults stay: delay 0 and no
        // transparency (-1).
        GraphicsControlBlock control{};
        if (DGifSavedExtensionToGCB(gif, f, &control) == GIF_OK) {
            frame.delay = control.DelayTime;
            frame.transparentIndex = control.TransparentColor;
        }
        const GifImageDesc& d = image.ImageDesc;
        frame.area = QRect(d.Left, d.Top, d.Width, d.Height);
        // Each index is stored as a grey level over the whole screen, so pixels outside the
        // frame's area read as index 0.
        frame.indices = QImage(gif->SWidth, gif->SHeight, QImage::Format_Grayscale8);
        frame.indices.fill(0);
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                const int index = image.RasterBits[y * d.Width + x];
                frame.indices.setPixel(d.Left + x, d.Top + y, qRgb(index, index, index));
                // Transparent pixels leave the canvas as the earlier frames left it.
                if (index != frame.transparentIndex)
                    screen.setPixel(d.Left + x, d.Top + y, result.colours.value(index));
            }
        // copy() detaches the image, so painting later frames cannot alter this frame's picture.
        frame.shown = screen.copy();
        result.frames.append(frame);
    }
    DGifCloseFile(gif, &error);
    return result;
}
