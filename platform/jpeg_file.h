#pragma once
// JPEG pictures through libjpeg.
#include <QByteArray>
#include <QImage>
#include <QString>

// Quality 1 to 100 (values outside are brought inside); baseline, 4:2:0, 96 dots per inch.
QByteArray EncodeJpeg(const QImage& picture, int quality);
void SaveJpeg(const QImage& picture, const QString& path, int quality);

// A Format_RGB32 picture; a damaged file raises FormatError naming `name`, a picture too large
// raises PictureTooLargeError.
QImage DecodeJpeg(const QByteArray& bytes, const QString& name);
QImage LoadJpeg(const QString& path);
