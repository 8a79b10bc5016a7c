#pragma once
// Rewriting an uncompressed Windows bitmap in another depth: any depth to 24 bits, and 8, 16,
// 24 or 32 bits to a small 8-bit or 4-bit file whose palette is the list of colours a drawing
// (or the whole play) uses. The work is done on the bytes in memory; the file routines read
// one file and write another.
#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/color.h"

// The bitmap a file routine reads and the one it writes.
struct BitmapFiles {
    QString Source;
    QString Target;
};
// The converters' scratch files inside the folder (ending with '/'), the program's private
// temporary folder: "print~.bmp" to read and "print2~.bmp" to write. A caller may write the
// user's chosen file in place of the second.
BitmapFiles BitmapScratchFiles(const QString& Folder);

// The palette of P entries for a colour list: entry P - 1 - i holds list entry i, the rest are
// black. SearchStart gets the first entry a pixel may take: max(0, P - 1 - list size).
QList<BgrColor> PaletteOfColorList(const QStringList& List, int Entries, int& SearchStart);
// The palette entry nearest to the colour (sum of squared channel differences) from
// SearchStart on; ties take the lower entry, and entry 0 when every distance is 30000 or more.
int NearestPaletteEntry(const QList<BgrColor>& Palette, int SearchStart, BgrColor Colour);

// Converts the bitmap bytes. The source must be an uncompressed bitmap (bit fields allowed for
// 16 and 32 bits) with the 40-byte info header and the depth the routine names; its header is
// checked before anything is allocated, and FormatError naming `name` is raised otherwise.
// Palette gives the colours of an 8-bit or 4-bit result.
QByteArray ConvertBitmapTo24(const QByteArray& Source, int SourceBits, const QString& name);
QByteArray ConvertBitmapToPalette(const QByteArray& Source, int SourceBits, int OutputBits,
                                  const QList<BgrColor>& Palette, int SearchStart, const QString& name);

// File to file (Files.Source to Files.Target); the palettized ones take their
// palette from the colours of the drawing, or of the whole play for WholePlayColors (data/drawing_colors.h). IoError
// when a file cannot be read or written; the previous output file stays until the new one is
// complete.
void Bmp32To24(const BitmapFiles& Files);
void Bmp16To24(const BitmapFiles& Files);
void Bmp8To24(const BitmapFiles& Files);
void Bmp8To8(const BitmapFiles& Files, int Drawingnr);
void Bmp24To8(const BitmapFiles& Files, int Drawingnr);
void Bmp32To8(const BitmapFiles& Files, int Drawingnr);
void Bmp16To8(const BitmapFiles& Files, int Drawingnr);
void Bmp16To4(const BitmapFiles& Files, int Drawingnr);
void Bmp24To4(const BitmapFiles& Files, int Drawingnr);
void Bmp32To4(const BitmapFiles& Files, int Drawingnr);
