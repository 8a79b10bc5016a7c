#pragma once
// Opens the program's help file at a topic: the file beside the program, shown by the
// desktop's viewer, or a message that help is not installed.
#include <QString>

inline const QString HelpFile = QStringLiteral("dadariru.chm");

void ShowHelpTopic(const QString& topic);
