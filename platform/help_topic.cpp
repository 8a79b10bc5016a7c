#include "platform/help_topic.h"

#include "platform/message_dlg.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

void ShowHelpTopic(const QString& topic)
{
    const QString path = QCoreApplication::applicationDirPath() + "/" + HelpFile;
    if (!QFileInfo(path).isFile()) {
        ShowMessage("Help is not installed: " + path + " is missing (topic \"" + topic + "\").");
        return;
    }
    // Desktop viewers of this file format open it whole; the topic cannot be passed on.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
