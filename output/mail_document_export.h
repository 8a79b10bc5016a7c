#pragma once
// Lets the mail wizard have its PDF or HTML page made by the export window.
#include "output/mail_composition.h"

class MailWizard;

// Makes the document of a mail of the wanted play, with its pictures and plain-text copy,
// under the names in files, through the export window theExportProgressForm, with the mail's
// message text; IoError naming the document when the export failed or was cancelled.
void ExportMailDocument(const MailFiles& files, const QString& messageText);

// Installs ExportMailDocument as the exporter the wizard calls for PDF and HTML mails; the
// message is the one the wizard holds then.
void InstallMailDocumentExport(const MailWizard& wizard);
