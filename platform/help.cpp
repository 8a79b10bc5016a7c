/*
 * Opens help pages. A topic becomes a path in the help folder beside the program, is checked, and
 * is handed to xdg-open, unless a router set by tests takes every topic first. The opener seam
 * replaces only the starting of xdg-open.
 */
#include "platform/help.h"

#include "platform/message_dlg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <algorithm>

namespace {

const QString HelpFolder = QStringLiteral("help");
const QString ContentsPage = QStringLiteral("index");
const QString PageExtension = QStringLiteral(".htm");

HelpTopicRouter& router()
{
    static HelpTopicRouter current;
    return current;
}

DesktopOpener& opener()
{
    static DesktopOpener current;
    return current;
}

// Topic names are the program's own; anything else never becomes part of a path.
bool IsPlainTopic(const QString& topic)
{
    // An empty topic passes, since all_of holds on nothing, and then means the contents page. '.'
    // and '/' fail, so a topic such as "../x" is refused.
    return std::all_of(topic.begin(), topic.end(), [](QChar c) { return c.isLetterOrNumber() || c == '_'; });
}

bool OpenOnDesktop(const QString& page)
{
    // The page goes to the opener as one argument: no shell ever sees it.
    const QStringList arguments = {QUrl::fromLocalFile(page).toString()};
    if (opener())
        return opener()("xdg-open", arguments);
    return QProcess::startDetached("xdg-open", arguments);
}

}  // namespace

QString HelpPagePath(const QString& Topic)
{
    const QString page = Topic.isEmpty() ? ContentsPage : Topic;
    return QDir(QCoreApplication::applicationDirPath()).filePath(HelpFolder + '/' + page + PageExtension);
}

void ShowHelpTopic(const QString& Topic)
{
    if (router()) {
        router()(Topic);
        return;
    }
    const QString page = HelpPagePath(Topic);
    // The path is built before this check so that the message can name it, even for a refused
    // topic.
    if (!IsPlainTopic(Topic) || !QFileInfo(page).isFile()) {
        MessageDlg("Help is not installed: the help page " + QDir::toNativeSeparators(page) + " is missing.",
                   MsgDlgType::Information, mbOK);
        return;
    }
    if (!OpenOnDesktop(page))
        MessageDlg("The help page " + QDir::toNativeSeparators(page) +
                       " could not be opened: xdg-open could not be started.",
                   MsgDlgType::Error, mbOK);
}

HelpTopicRouter SetHelpTopicRouter(HelpTopicRouter next)
{
    // Returns the router it replaces so that a test can put it back afterwards.
    HelpTopicRouter previous = router();
    router() = std::move(next);
    return previous;
}

DesktopOpener SetDesktopOpener(DesktopOpener next)
{
    DesktopOpener previous = opener();
    opener() = std::move(next);
    return previous;
}
