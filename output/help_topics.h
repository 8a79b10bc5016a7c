#pragma once
// Opens a topic of the program's help from the Help buttons and F1 of the output windows.
#include <QString>
#include <functional>

// Hands the topic to the router the main window installed; without one, opens the help file
// beside the program, or says that help is not installed.
void ShowHelpTopic(const QString& topic);
using HelpTopicRouter = std::function<void(const QString& topic)>;
// Installs a router (an empty one restores the default) and returns the previous one.
HelpTopicRouter SetHelpTopicRouter(HelpTopicRouter router);
