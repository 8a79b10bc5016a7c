#pragma once
// Whole-file reading and writing for the picture formats: reads are checked and name the file,
// writes go beside the file and replace it only when complete.
#include <QByteArray>
#include <QString>

QByteArray ReadPictureBytes(const QString& path);
void WritePictureBytes(const QString& path, const QByteArray& bytes);
