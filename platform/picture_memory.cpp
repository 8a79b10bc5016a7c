#include "platform/picture_memory.h"

namespace {
int64_t maxPixels = DefaultMaxPicturePixels;
}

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
    QImage picture(width, height, format);
    if (picture.isNull())
        throw PictureTooLargeError(width, height);
    picture.setDotsPerMeterX(PictureDotsPerMeter);
    picture.setDotsPerMeterY(PictureDotsPerMeter);
    return picture;
}
