#pragma once
// The description of a document export for a mail: the mail wizard's export fills it and
// hands it to the export progress window, and the page writers take the mail page's file
// names from it.
#include <QString>

struct ExportRequest {
    QString FileName;          // the document to write: the HTML page (".html") or the PDF
    QString OutputFolder;      // folder of the document and of its figure folder
    QString ImageBase;         // base name of the picture files and of their content ids
    QString FigFolder;         // folder of the pictures: OutputFolder + "fig/"
    QString Kind;              // "html" or "pdf"
    bool Mail = false;         // the document is made for a mail
    QString ImageFormat;       // "jpg", "png", or "gif" for the animation page
    QString HeaderImageFormat; // "jpg" or "png": logo and rule of an animation mail
    int JpegQuality = 100;     // 1..100
    QString LogoFile;          // the logo of the page header; none when empty
};

// The picture format of the export windows' pages.
struct ExportPictureFormat {
    QString format = QStringLiteral("jpg"); // "jpg" or "png"
    int jpegQuality = 100;
};

// "png" when the setting "Htmlpng" is on, else "jpg"; with quality 100. Read before every
// picture export.
ExportPictureFormat ExportPictureFormatFromSettings();
