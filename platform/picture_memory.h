#pragma once
// Allocation of pictures with a stated size limit, so that a picture too large for memory is
// an error the caller can catch (and retry smaller) instead of a crash.
#include "platform/errors.h"

#include <QImage>
#include <cstdint>

// A picture that was refused: too large, empty, or its memory could not be had.
class PictureTooLargeError : public ProgramError {
public:
    PictureTooLargeError(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_;
    int height_;
};

// The largest number of pixels one picture may have: 64 mebipixels, 256 MiB at 32 bits.
constexpr int64_t DefaultMaxPicturePixels = int64_t(64) * 1024 * 1024;
// The largest width or height of a picture.
constexpr int MaxPictureSide = 32767;
// The resolution every picture carries: 96 dots per inch.
constexpr int PictureDotsPerMeter = 3780;

int64_t MaxPicturePixels();
// Sets the pixel limit and gives the previous one (tests lower it to provoke the refusal).
int64_t SetMaxPicturePixels(int64_t pixels);

// True when a picture of that size is within the limits.
bool PictureSizeAllowed(int width, int height);
// A new picture of the size and format; raises PictureTooLargeError when the size is not
// allowed or the memory cannot be had. The contents are not initialised.
QImage NewPicture(int width, int height, QImage::Format format = QImage::Format_RGB32);
