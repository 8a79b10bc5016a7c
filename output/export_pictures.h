#pragma once
// The pictures of exported pages and documents: a sequence's drawing (antialiased while the
// export factor allows it), the half-size logo and the rule under the page header, encoded in
// the export's picture format.
#include <QByteArray>
#include <QImage>
#include <QString>

// The sequence's drawing of Round(369 x Scale) x Round(465 x Scale) pixels: antialiased at the
// export factor of the rendering preferences or plainly drawn. A picture that cannot be had at
// that factor lowers it (and writes "Antiexp2"), so that the following pictures do not try again.
QImage RenderExportPicture(const QString& Category, const QString& Drillname, int Sequence, double Scale);

// The picture as a "jpg" (with Quality) or "png" file's bytes.
QByteArray EncodeExportPicture(const QImage& Picture, const QString& Format, int Quality);

// The logo file at half its size (2 x 2 blocks averaged; stretched when that fails); a null
// picture when LogoFile names no file. A logo that cannot be read raises.
QImage HalfSizeLogo(const QString& LogoFile);

// A Width x 2 picture with a black line along its top row.
QImage RulePicture(int Width);
