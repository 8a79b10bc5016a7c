/*
 * Hands a file to the desktop mail client through xdg-email with a subject and the attachment. It
 * waits a bounded time for the handover and turns any failure into the text left in Error.
 */
#include "platform/mail_client.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// xdg-email returns at once for a running client; a client it had to start keeps it waiting,
// and is then left running.
constexpr int HandOverWaitMs = 10000;

QString exitReason(int code)
{
    // xdg-email exit codes 1 to 3 get their own reason; every other code gets the generic text.
    switch (code) {
    case 1: return "it did not understand the request";
    case 2: return "the file to attach could not be found";
    case 3: return "no mail program is set up on this computer";
    default: return "the mail program could not be started";
    }
}

} // namespace

bool OpenInMailClient(const QString& Subject, const QString& Attachment, QString& Error)
{
    if (!QFileInfo(Attachment).isFile()) {
        Error = "The file " + Attachment + " to attach does not exist.";
        return false;
    }
    const QString program = QStandardPaths::findExecutable("xdg-email");
    if (program.isEmpty()) {
        Error = "No mail program can be started: xdg-email is not installed.";
        return false;
    }
    // The process is parented to the application so it outlives this call when the client keeps it
    // running; it deletes itself once it finishes.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(program);
    process->setArguments({"--utf8", "--subject", Subject, "--attach", QFileInfo(Attachment).absoluteFilePath()});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->start();
    if (!process->waitForStarted(HandOverWaitMs)) {
        Error = "The mail program could not be started (" + process->errorString() + ").";
        process->deleteLater();
        return false;
    }
    // A process still running after the wait counts as handed over.
    if (!process->waitForFinished(HandOverWaitMs))
        return true;
    if (process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0)
        return true;
    Error = "The mail program did not take the message: " + exitReason(process->exitCode()) + ".";
    return false;
}
