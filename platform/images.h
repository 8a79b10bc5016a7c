#pragma once
// Picture files of every format the program reads and writes (bitmap, JPEG, PNG).
#include "platform/bmp_file.h"
#include "platform/jpeg_file.h"
#include "platform/picture_memory.h"
#include "platform/png_file.h"

#include <QImage>
#include <QString>

// Reads a bitmap, JPEG or PNG file, recognised by its first bytes whatever its name.
// Raises IoError when the file cannot be read, FormatError when it is none of these or
// damaged, PictureTooLargeError when it is too large.
QImage LoadPicture(const QString& path);
// The same for the bytes of a picture already read; `name` is the file the errors name.
QImage DecodePicture(const QByteArray& bytes, const QString& name);
