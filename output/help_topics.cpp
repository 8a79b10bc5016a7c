/*
 * Sends a help topic to a replaceable router kept in one function-local static. When no router is
 * set, it opens the compiled help file in the program folder through the shell, or reports that
 * help is missing.
 */
#include "output/help_topics.h"

#include "data/folders.h"
#include "data/system_queries.h"
#include "platform/message_dlg.h"

#include <QFileInfo>

namespace {

HelpTopicRouter& router()
{
    // Built on first use and shared by ShowHelpTopic and SetHelpTopicRouter.
    static HelpTopicRouter current;
    return current;
}

} // namespace

void ShowHelpTopic(const QString& topic)
{
    if (router()) {
        router()(topic);
        return;
    }
    const QString file = ProgramFolder + "dadariru.chm";
    if (QFileInfo(file).isFile())
        ShellOpen(file, QString(), ProgramFolder, 1);
    else
        MessageDlg("Help is not installed.", MsgDlgType::Information, mbOK);
}

HelpTopicRouter SetHelpTopicRouter(HelpTopicRouter next)
{
    // The previous router is handed back so that the caller can restore it after swapping in its
    // own.
    HelpTopicRouter previous = router();
    router() = std::move(next);
    return previous;
}
