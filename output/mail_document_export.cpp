#include "output/mail_document_export.h"

#include "data/program_state.h"
#include "output/export_progress_form.h"
#include "output/export_request.h"
#include "output/mail_wizard.h"
#include "platform/errors.h"
#include "platform/message_dlg.h"

namespace {

QString kindOf(MailFormat format)
{
    return format == MailFormat::Pdf ? QStringLiteral("pdf") : QStringLiteral("html");
}

} // namespace

void ExportMailDocument(ExportProgressForm& window, const MailFiles& files, const QString& messageText,
                        const QString& logoFile)
{
    ExportRequest request;
    request.FileName = files.document;
    request.OutputFolder = files.tempDir;
    request.ImageBase = files.imageBase;
    request.FigFolder = files.figFolder;
    request.Kind = kindOf(files.format);
    request.Mail = true;
    request.ImageFormat = files.imageFormat;
    request.HeaderImageFormat = files.headerImageFormat;
    request.JpegQuality = 100;
    request.LogoFile = logoFile;
    const int result = window.Execute(request, {State().selection.wanted.Playtype, State().selection.wanted.Category, State().selection.wanted.Drillname}, messageText);
    if (result != mrOk)
        throw IoError(files.document, "The document for the mail could not be made");
}

void InstallMailDocumentExport(MailWizard& wizard)
{
    auto* window = new ExportProgressForm(&wizard);
    wizard.setDocumentExport([window](const MailFiles& files, const QString& messageText, const QString& logoFile) {
        ExportMailDocument(*window, files, messageText, logoFile);
    });
}
