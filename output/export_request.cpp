/*
 * Chooses the page picture format from the "Htmlpng" flag alone; the setting's text and number go
 * unused.
 */
#include "output/export_request.h"

#include "data/settings_store.h"

ExportPictureFormat ExportPictureFormatFromSettings()
{
    QString text;
    bool png = false;
    int number = 0;
    ReadParam("Htmlpng", text, png, number);
    ExportPictureFormat picture;
    picture.format = png ? "png" : "jpg";
    picture.jpegQuality = 100;
    return picture;
}
