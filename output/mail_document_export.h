#pragma once
// Lets the mail wizard have its PDF or HTML page made by the export window.
#include "output/mail_composition.h"

class ExportProgressForm;
class MailWizard;

// Makes the document of a mail of the wanted play, with its pictures and plain-text copy,
// under the names in files, through the export window; an HTML page starts with the mail's
// text, and the header shows the logo (none when empty). IoError naming the document when the
// export failed or was cancelled.
void ExportMailDocument(ExportProgressForm& window, const MailFiles& files, const QString& messageText,
                        const QString& logoFile);

// Gives the wizard an export window of its own (its child) and has it export PDF and HTML
// mails with ExportMailDocument.
void InstallMailDocumentExport(MailWizard& wizard);
