#pragma once
// PNG pictures through libpng.
#include <QByteArray>
#include <QImage>
#include <QString>

// 24-bit RGB PNG of the picture (8-bit RGBA when the picture has an alpha channel).
QByteArray EncodePng(const QImage& picture);
void SavePng(const QImage& picture, const QString& path);

// A Format_RGB32 picture (Format_ARGB32 when the file has transparency); a damaged file raises
// FormatError naming `name`, a picture too large raises PictureTooLargeError.
QImage DecodePng(const QByteArray& bytes, const QString& name);
QImage LoadPng(const QString& path);
