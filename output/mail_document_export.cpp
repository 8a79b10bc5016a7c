#include "output/mail_document_export.h"

#include "data/navigation_state.h"
#include "output/export_progress_form.h"
#include "output/export_request.h"
#include "output/mail_wizard.h"
#include "platform/errors.h"
#include "platform/message_dlg.h"

#include <QPlainTextEdit>
#include <QPointer>

namespace {

QString kindOf(MailFormat format)
{
    return format == MailFormat::Pdf ? QStringLiteral("pdf") : QStringLiteral("html");
}

} // namespace

void ExportMailDocument(const MailFiles& files, const QString& messageText)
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
    const int result = theExportProgressForm->Execute({WantedPlaytype, WantedCategory, WantedDrillname}, messageText);
    // The mail flag belongs to this one document: later exports of the windows are not mails.
    ExportRequest.Mail = false;
    if (result != mrOk)
        throw IoError(files.document, "The document for the mail could not be made");
}

void InstallMailDocumentExport(const MailWizard& wizard)
{
    // The exporter outlives the wizard it was installed for; then the message is empty.
    SetMailDocumentExport([wizard = QPointer<const MailWizard>(&wizard)](const MailFiles& files) {
        ExportMailDocument(files, wizard ? wizard->Memo1->toPlainText() : QString());
    });
}
