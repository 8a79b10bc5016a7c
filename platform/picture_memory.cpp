#include "platform/picture_memory.h"

#include <sys/mman.h>

namespace {

int64_t maxPixels = DefaultMaxPicturePixels;

// Pictures from this size on (supersampled exports, print-sized fields) take their memory
// straight from the system in huge pages where it offers them: a fresh picture of 170 MiB
// otherwise costs some 40,000 page faults, more time than drawing much of it.
constexpr size_t HugePageBytes = size_t(2) << 20;
constexpr size_t LargePictureBytes = size_t(4) << 20;

struct Mapping {
    void* start;
    size_t length;
};

void ReleaseMapping(void* info)
{
    const Mapping* mapping = static_cast<const Mapping*>(info);
    munmap(mapping->start, mapping->length);
    delete mapping;
}

// A picture of the size; a null picture when its memory cannot be had.
QImage AllocatePicture(int width, int height, QImage::Format format)
{
    const qsizetype stride = (qsizetype(width) * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
    const size_t bytes = size_t(stride) * size_t(height);
    if (bytes < LargePictureBytes)
        return QImage(width, height, format);
    // One huge page more than needed, so that the pixels can start on a huge-page boundary.
    const size_t length = (bytes + HugePageBytes - 1) / HugePageBytes * HugePageBytes + HugePageBytes;
    void* start = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED)
        return QImage();
    const uintptr_t aligned = (reinterpret_cast<uintptr_t>(start) + HugePageBytes - 1) / HugePageBytes * HugePageBytes;
    uchar* pixels = reinterpret_cast<uchar*>(aligned);
    madvise(pixels, bytes, MADV_HUGEPAGE);  // a hint: without huge pages the picture works the same
    auto* mapping = new Mapping{start, length};
    QImage picture(pixels, width, height, stride, format, ReleaseMapping, mapping);
    if (picture.isNull())
        ReleaseMapping(mapping);
    return picture;
}

}  // namespace

PictureTooLargeError::PictureTooLargeError(int width, int height)
    : ProgramError(QString("Cannot create a picture of %1 x %2 pixels").arg(width).arg(height)),
      width_(width), height_(height) {}

int64_t MaxPicturePixels()
{
    return maxPixels;
}

int64_t SetMaxPicturePixels(int64_t pixels)
{
    const int64_t previous = maxPixels;
    maxPixels = pixels;
    return previous;
}

bool PictureSizeAllowed(int width, int height)
{
    if (width <= 0 || height <= 0 || width > MaxPictureSide || height > MaxPictureSide)
        return false;
    return int64_t(width) * height <= maxPixels;
}

QImage NewPicture(int width, int height, QImage::Format format)
{
    if (!PictureSizeAllowed(width, height))
        throw PictureTooLargeError(width, height);
    QImage picture = AllocatePicture(width, height, format);
    if (picture.isNull())
        throw PictureTooLargeError(width, height);
    picture.setDotsPerMeterX(PictureDotsPerMeter);
    picture.setDotsPerMeterY(PictureDotsPerMeter);
    return picture;
}
