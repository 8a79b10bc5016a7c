#pragma once
// What one send of the mail wizard attaches: the files the play file writer or the export
// leaves in the temporary folder, their MIME structure, and their removal afterwards.
#include "platform/mail_message.h"

#include <QString>
#include <QStringList>

enum class MailFormat { Kdz, Pdf, Html, HtmlAnimation };

// The files of one send, all in the temporary folder.
struct MailFiles {
    MailFormat format = MailFormat::Kdz;
    QString tempDir;           // ends with '/'
    QString imageBase;         // the play name made file-safe
    QString playFile;          // the play file (".kdz")
    QString document;          // the PDF or the HTML page
    QString textFile;          // the plain-text copy of the HTML page
    QString figFolder;         // tempDir + "fig/"
    QString imageFormat;       // "png", "jpg", or "gif" for the animation
    QString headerImageFormat; // "png" or "jpg": the logo and rule pictures
};

// The file names of a send of the play. PngPictures is the "Htmlpng" setting; KeepPlayName
// names the play file after the play name with blanks and letter case kept (the SMTP route).
MailFiles MailFilesFor(MailFormat format, const QString& tempDir, const QString& playName, bool PngPictures,
                       bool KeepPlayName);

// The message body of the send: the play file or the PDF as an attachment, or the HTML page
// with its plain-text copy and inline pictures (ShownSequences of them, or the animation), and
// the logo and rule pictures when WithHeader. Only files that exist are attached as pictures;
// a missing play file, PDF, page or text raises IoError naming it.
MimeEntity MailBody(const MailFiles& files, const QString& MessageText, int ShownSequences, bool WithHeader);

// Deletes every file the send made, the pictures of both formats, and the figure folder.
void RemoveMailFiles(const MailFiles& files, int SequenceCount);
