/*
 * Opens the help file in the program folder through the desktop, or says that it is missing and
 * names the topic; the topic is not passed to the opened file.
 */
#include "editor/help_topic.h"

#include "data/folders.h"
#include "data/system_queries.h"
#include "editor/application.h"
#include "platform/message_dlg.h"

#include <QFileInfo>

void ShowHelpTopic(const QString& topic)
{
    const QString file = ProgramFolder + HelpFileName;
    if (!QFileInfo::exists(file)) {
        MessageDlg("Help is not installed (" + file + ", topic " + topic + ")", MsgDlgType::Information, mbOK);
        return;
    }
    ShellOpen(file, QString(), ProgramFolder, 0);
}
