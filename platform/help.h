#pragma once
// Help by topic: the program's help pages, one HTML page per topic in the "help" folder beside
// the program, opened by the desktop's browser (xdg-open), or a message naming the missing page.
#include <QString>
#include <QStringList>
#include <functional>

// The page of a topic ("overview" -> <program folder>/help/overview.htm); the contents page
// for an empty topic.
QString HelpPagePath(const QString& Topic);

// Opens the help page of the topic, or says which page is not installed.
void ShowHelpTopic(const QString& Topic);

// Test seam: while a router is set, every topic goes to it instead of the desktop.
using HelpTopicRouter = std::function<void(const QString& topic)>;
// Installs a router (an empty one restores the desktop) and returns the previous one.
HelpTopicRouter SetHelpTopicRouter(HelpTopicRouter router);

// Test seam: the program and arguments that open a page; the real one starts xdg-open
// detached and answers whether it could be started.
using DesktopOpener = std::function<bool(const QString& program, const QStringList& arguments)>;
DesktopOpener SetDesktopOpener(DesktopOpener opener);
