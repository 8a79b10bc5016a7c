#include "output/export_request.h"

#include "data/settings_store.h"

exporttype ExportRequest;

void SetExportPictureFormatFromSettings()
{
    QString text;
    bool png = false;
    int number = 0;
    ReadParam("Htmlpng", text, png, number);
    ExportRequest.ImageFormat = png ? "png" : "jpg";
    ExportRequest.JpegQuality = 100;
}
