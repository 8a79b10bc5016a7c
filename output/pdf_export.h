#pragma once
// The PDF documents of the export windows and of a mail: the plays one below the other, each
// picture with its explanation beside and below it, an optional contents page with the page
// on which every play starts, page headers, numbered footers and a credit line at the end.
#include "output/play_loading.h"

#include <QList>
#include <QString>

class ReportCanvas;
struct PageState;
class ReportSystem;
class QWidget;

struct PdfExportOptions {
    bool ShowContents = true;
    bool ShowHeader = true;
    bool NewPagePlay = false;
    bool NewPageCategory = false;   // the play list's "Start new category on a new page"
    bool PlainText = false;
    int ImageQuality = 100;         // JPEG quality of the pictures in the file
    QString DocumentTitle;          // the category, the play's name or the play list's title
    QString HeaderTitle;            // title of the first page's header
    bool CreditLine = true;         // the last footer names the program (not in a mail's PDF)
    QString LogoFile;               // the logo of the page headers; none when empty
};

// Runs the report into File through the system (status texts and cancel as it shows them),
// twice when the contents page is wanted. The file replaces an earlier one only once it is
// complete. False when the user cancelled.
bool WritePlaysPdf(ReportSystem& System, const QList<PrintPlay>& Plays, const PdfExportOptions& Options,
                   const QString& File, QWidget* Owner = nullptr);

// The last page's footer: the credit line at the left, the page number at the right.
void PrintLastPageNumber(ReportCanvas& report, PageState& page);

// The credit line's text.
extern const QString PdfCreditLine;
