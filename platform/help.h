#pragma once
// Help by topic: the help file beside the program, opened through the desktop, or a message
// that help is not installed.
#include <QString>

// Opens the help file at the topic, or says that no help is installed.
void ShowHelpTopic(const QString& Topic);
