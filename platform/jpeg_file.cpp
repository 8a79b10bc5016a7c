#include "platform/jpeg_file.h"

#include "platform/errors.h"
#include "platform/picture_file.h"
#include "platform/picture_memory.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {

// libjpeg reports errors by calling error_exit; we jump back to the call and raise there, so
// that no exception has to pass through the C library.
struct ErrorManager {
    jpeg_error_mgr base;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info)
{
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, err->message);
    longjmp(err->jump, 1);
}

void OnMessage(j_common_ptr, int) {}

// Real pictures have a few scans; a file of thousands of them, each over the whole picture,
// would keep the decoder busy for minutes. Progressive encoders write about ten.
constexpr int MaxScans = 100;

// Called by the decoder as it goes; stops it like an error once a scan past the limit starts.
void OnProgress(j_common_ptr info)
{
    if (!info->is_decompressor)
        return;
    const auto* decompressor = reinterpret_cast<j_decompress_ptr>(info);
    if (decompressor->input_scan_number <= MaxScans)
        return;
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    std::snprintf(err->message, sizeof err->message, "it has more than %d scans", MaxScans);
    longjmp(err->jump, 1);
}

// The error manager a compressor or decompressor starts with: errors jump, warnings are quiet.
jpeg_error_mgr* InstallErrorManager(ErrorManager& err)
{
    jpeg_error_mgr* manager = jpeg_std_error(&err.base);
    err.base.error_exit = OnError;
    err.base.emit_message = OnMessage;
    return manager;
}

constexpr UINT16 DotsPerInch = 96;

// libjpeg-turbo reads and writes the bytes of a Format_RGB32 picture as they lie in memory
// (blue, green, red, alpha on a little-endian machine), which saves a copy of every picture.
#if !defined(JCS_EXTENSIONS) || Q_BYTE_ORDER != Q_LITTLE_ENDIAN
#error "libjpeg-turbo on a little-endian machine is needed"
#endif

// Compresses a Format_RGB32 picture; returns false with the message filled on failure.
bool Compress(const QImage& rgb, int quality, unsigned char** buffer, unsigned long* size, ErrorManager& err)
{
    jpeg_compress_struct info;
    info.err = InstallErrorManager(err);
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.density_unit = 1;
    info.X_density = DotsPerInch;
    info.Y_density = DotsPerInch;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

QByteArray EncodeJpeg(const QImage& picture, int quality)
{
    if (picture.isNull())
        throw FormatError("An empty picture cannot be written as JPEG");
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull())
        throw PictureTooLargeError(picture.width(), picture.height());
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    ErrorManager err;
    const bool ok = Compress(rgb, std::clamp(quality, 1, 100), &buffer, &size, err);
    QByteArray out;
    if (ok)
        out = QByteArray(reinterpret_cast<const char*>(buffer), qsizetype(size));
    free(buffer);
    if (!ok)
        throw FormatError(QString("Cannot write the JPEG picture: %1").arg(err.message));
    return out;
}

void SaveJpeg(const QImage& picture, const QString& path, int quality)
{
    WritePictureBytes(path, EncodeJpeg(picture, quality));
}

namespace {

struct Decoded {
    int width = 0;
    int height = 0;
    QImage picture;
    bool tooLarge = false;
};

bool Decompress(const QByteArray& bytes, Decoded& out, ErrorManager& err)
{
    jpeg_decompress_struct info;
    info.err = InstallErrorManager(err);
    jpeg_progress_mgr progress{};
    progress.progress_monitor = OnProgress;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.progress = &progress;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()), (unsigned long)bytes.size());
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRA; // opaque: the alpha bytes come out as 255
    out.width = int(info.image_width);
    out.height = int(info.image_height);
    if (PictureSizeAllowed(out.width, out.height))
        out.picture = QImage(out.width, out.height, QImage::Format_RGB32);
    if (out.picture.isNull()) {
        out.tooLarge = true;
        jpeg_destroy_decompress(&info);
        return true;
    }
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.picture.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

QImage DecodeJpeg(const QByteArray& bytes, const QString& name)
{
    Decoded decoded;
    ErrorManager err;
    if (!Decompress(bytes, decoded, err))
        throw FormatError(QString("Not a readable JPEG picture (%1): %2").arg(err.message, name));
    if (decoded.tooLarge)
        throw PictureTooLargeError(decoded.width, decoded.height);
    return decoded.picture;
}

QImage LoadJpeg(const QString& path)
{
    return DecodeJpeg(ReadPictureBytes(path), path);
}
