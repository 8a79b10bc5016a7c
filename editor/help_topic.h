#pragma once
// Opening a topic of the program's help from a window's Help button or F1.
#include <QString>

// Opens the help file beside the program through the desktop, or says that help is not
// installed when there is none. The topic names the page the window asks for.
void ShowHelpTopic(const QString& topic);
