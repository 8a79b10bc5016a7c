#pragma once
// The one description of a document export for a mail: the mail wizard fills it and the export
// progress window performs it; the export windows set its picture format before they write
// pictures, and the page writers take the mail page's file names from it. Fields a request
// does not set keep their values from earlier requests.
#include <QString>

struct exporttype {
    QString FileName;          // the document to write: the HTML page (".html") or the PDF
    QString OutputFolder;      // folder of the document and of its figure folder
    QString ImageBase;         // base name of the picture files and of their content ids
    QString FigFolder;         // folder of the pictures: OutputFolder + "fig/"
    QString Kind;              // "html" or "pdf"
    bool Mail = false;         // the document is made for a mail
    QString ImageFormat;       // "jpg", "png", or "gif" for the animation page
    QString HeaderImageFormat; // "jpg" or "png": logo and rule of an animation mail
    int JpegQuality = 100;     // 1..100
};

extern exporttype ExportRequest;

// The picture format the export windows use: "png" when the setting "Htmlpng" is on, else
// "jpg"; with quality 100. Set before every picture export, so that a mail's choice does not
// carry over.
void SetExportPictureFormatFromSettings();
