#include "output/mail_document_export.h"

#include "data/program_state.h"
#include "output/export_progress_form.h"
#include "output/export_request.h"
#include "output/mail_wizard.h"
#include "platform/errors.h"
#include "platform/message_dlg.h"

#include <QPlainTextEdit>

namespace {

QString kindOf(MailFormat format)
{
    return format == MailFormat::Pdf ? QStringLiteral("pdf") : QStringLiteral("html");
}

} // namespace

void ExportMailDocument(const MailFiles& files)
{
    if (!theExportProgressForm)
        throw ProgramError("The export window is not available.");
    ExportRequest.FileName = files.document;
    ExportRequest.OutputFolder = files.tempDir;
    ExportRequest.ImageBase = files.imageBase;
    ExportRequest.FigFolder = files.figFolder;
    ExportRequest.Kind = kindOf(files.format);
    ExportRequest.Mail = true;
    ExportRequest.ImageFormat = files.imageFormat;
    ExportRequest.HeaderImageFormat = files.headerImageFormat;
    ExportRequest.JpegQuality = 100;
    const QString messageText = theMailWizard ? theMailWizard->Memo1->toPlainText() : QString();
    const int result = theExportProgressForm->Execute({State().selection.wanted.Playtype, State().selection.wanted.Category, State().selection.wanted.Drillname}, messageText);
    // The mail flag belongs to this one document: later exports of the windows are not mails.
    ExportRequest.Mail = false;
    if (result != mrOk)
        throw IoError(files.document, "The document for the mail could not be made");
}

void InstallMailDocumentExport()
{
    SetMailDocumentExport(ExportMailDocument);
}
