/*
 * Derives the temporary-folder names of the files one mail send uses, builds the MIME body from
 * them, and deletes them again. MailFilesFor only computes names and creates no files. Other code
 * writes the play file or the export, MailBody reads what exists, and RemoveMailFiles deletes by
 * the same names. The play file, PDF, page and text copy must exist, or IoError is raised.
 * Pictures are attached only when present, so a missing picture never stops a send.
 */
#include "output/mail_composition.h"

#include "data/name_helpers.h"
#include "data/play_file_names.h"
#include "output/export_names.h"
#include "platform/errors.h"
#include "platform/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

const QString PlayFileSuffix = QStringLiteral(".kdz");
// The logo and rule pictures: attached by MailBody when WithHeader is set, and removed by
// RemoveMailFiles in both picture formats.
const QStringList HeaderPictures = {QStringLiteral("logo"), QStringLiteral("black")};
const QStringList PictureSuffixes = {QStringLiteral(".png"), QStringLiteral(".jpg")};

// Texts the export writes: UTF-8 when they read as such, else the play files' Windows-1252.
QString readText(const QString& path)
{
    const QByteArray bytes = ReadFileBytes(path);
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The whole file is decoded as UTF-8 first. Only if that decoder reports an error are the same
    // bytes decoded again as Windows-1252.
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder windows("windows-1252");
    return windows(bytes);
}

QString pictureSuffix(const QString& format)
{
    // Any format other than "png" gets ".jpg". The animation path names its ".gif" directly and
    // never calls this.
    return format == "png" ? QStringLiteral(".png") : QStringLiteral(".jpg");
}

QString pictureType(const QString& format)
{
    if (format == "gif")
        return "image/gif";
    // Formats other than "gif" and "png" map to "image/jpeg".
    return format == "png" ? "image/png" : "image/jpeg";
}

void attachPictureIfPresent(MimeEntity& body, const QString& folder, const QString& name, const QString& format)
{
    // A picture that was not made is skipped without an error.
    if (!QFileInfo(folder + name).isFile())
        return;
    body.parts.push_back(MimeEntity::filePart(folder + name, pictureType(format), "inline", name));
}

void requireFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw IoError(path, "was not made, so it cannot be attached to the mail");
}

} // namespace

MailFiles MailFilesFor(MailFormat format, const QString& tempDir, const QString& playName, bool PngPictures,
                       bool KeepPlayName)
{
    MailFiles f;
    f.format = format;
    f.tempDir = tempDir;
    // The file-name part of the play name is the base of every picture and document name; "play"
    // is used when nothing is left of it.
    f.imageBase = WithoutDotRuns(FileNameOf(playName));
    if (f.imageBase.isEmpty())
        f.imageBase = "play";
    QString keptName = playName;
    removeChars(keptName);
    keptName = WithoutDotRuns(PlayNamePart(keptName));
    // With tempDir "/tmp/m/" and imageBase "Drill", the play file is "/tmp/m/Drill.kdz", unless
    // KeepPlayName gives a non-empty kept name.
    f.playFile = tempDir + (KeepPlayName && !keptName.isEmpty() ? keptName : f.imageBase) + PlayFileSuffix;
    f.figFolder = tempDir + "fig/";
    f.headerImageFormat = PngPictures ? "png" : "jpg";
    // The animation is always GIF, while the header pictures keep the PNG/JPEG choice.
    f.imageFormat = format == MailFormat::HtmlAnimation ? QStringLiteral("gif") : f.headerImageFormat;
    // KDZ leaves document and textFile empty, and PDF sets only document. RemoveMailFiles relies
    // on this when it skips empty paths.
    if (format == MailFormat::Pdf)
        f.document = tempDir + f.imageBase + ".pdf";
    if (format == MailFormat::Html || format == MailFormat::HtmlAnimation) {
        f.document = tempDir + f.imageBase + ".html";
        f.textFile = tempDir + f.imageBase + ".txt";
    }
    return f;
}

MimeEntity MailBody(const MailFiles& files, const QString& MessageText, int ShownSequences, bool WithHeader)
{
    // The play file or PDF goes into a "mixed" body as an attachment after the plain message text.
    if (files.format == MailFormat::Kdz || files.format == MailFormat::Pdf) {
        const QString file = files.format == MailFormat::Kdz ? files.playFile : files.document;
        requireFile(file);
        MimeEntity body = MimeEntity::multipart("mixed");
        body.parts.push_back(MimeEntity::textPart("text/plain", MessageText));
        body.parts.push_back(MimeEntity::filePart(file, ContentTypeOfFile(file), "attachment"));
        return body;
    }
    requireFile(files.document);
    requireFile(files.textFile);
    // HTML is sent as a "related" body. Its first part is an "alternative" of plain text and HTML,
    // and the inline pictures follow it.
    MimeEntity body = MimeEntity::multipart("related", "multipart/alternative");
    MimeEntity alternative = MimeEntity::multipart("alternative");
    // The plain alternative is the typed message, a blank line, then the export's text copy of the
    // page.
    alternative.parts.push_back(MimeEntity::textPart("text/plain", MessageText + "\n\n" + readText(files.textFile)));
    alternative.parts.push_back(MimeEntity::textPart("text/html", readText(files.document)));
    body.parts.push_back(alternative);
    if (files.format == MailFormat::HtmlAnimation) {
        attachPictureIfPresent(body, files.figFolder, files.imageBase + ".gif", "gif");
    } else {
        // Pictures are numbered from 1. With imageBase "Drill", PNG and two sequences, this tries
        // "fig/Drill1.png" and "fig/Drill2.png".
        for (int n = 1; n <= ShownSequences; ++n)
            attachPictureIfPresent(body, files.figFolder, files.imageBase + QString::number(n) + pictureSuffix(files.imageFormat),
                                   files.imageFormat);
    }
    if (WithHeader) {
        for (const QString& name : HeaderPictures)
            attachPictureIfPresent(body, files.figFolder, name + pictureSuffix(files.headerImageFormat),
                                   files.headerImageFormat);
    }
    return body;
}

void RemoveMailFiles(const MailFiles& files, int SequenceCount)
{
    for (const QString& path : {files.playFile, files.document, files.textFile})
        if (!path.isEmpty())
            QFile::remove(path);
    QFile::remove(files.figFolder + files.imageBase + ".gif");
    // Both suffixes and the GIF are removed whatever format was made, so the clean-up does not
    // depend on which picture format the export wrote.
    for (const QString& suffix : PictureSuffixes) {
        for (int n = 1; n <= SequenceCount; ++n)
            QFile::remove(files.figFolder + files.imageBase + QString::number(n) + suffix);
        for (const QString& name : HeaderPictures)
            QFile::remove(files.figFolder + name + suffix);
    }
    // QDir::rmdir removes only an empty folder, so any unexpected file keeps the figure folder in
    // place.
    QDir().rmdir(files.figFolder);
}
