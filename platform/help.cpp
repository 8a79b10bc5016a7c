#include "platform/help.h"

#include "platform/message_dlg.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {
// The help file beside the program.
const QString HelpFile = "dadariru.chm";
}  // namespace

void ShowHelpTopic(const QString& Topic)
{
    const QString file = QDir(QCoreApplication::applicationDirPath()).filePath(HelpFile);
    if (!QFileInfo::exists(file)) {
        MessageDlg("Help is not installed (" + file + ").", MsgDlgType::Information, mbOK);
        return;
    }
    QUrl url = QUrl::fromLocalFile(file);
    url.setFragment(Topic);
    if (!QDesktopServices::openUrl(url))
        MessageDlg("The help file " + file + " could not be opened.", MsgDlgType::Error, mbOK);
}
