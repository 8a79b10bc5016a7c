#pragma once
// Asking for the file that a save writes (a play file, a play list, a backup): the save dialog,
// the permission messages for a folder that cannot be written (which offer the documents folder
// and show the dialog again) and the question before an existing file is overwritten.
#include "editor/file_dialogs.h"

// The chosen file, or an empty text when the user cancelled the dialog or did not want the
// existing file overwritten.
QString AskSaveFileName(QWidget* owner, FileDialogRequest request);

// Remembers the chosen file's folder in a settings key (text = the folder, flag set, number 0).
void RememberFolder(const QString& settingKey, const QString& chosenFile);
// The folder a settings key names when it exists, else the documents folder.
QString RememberedFolder(const QString& settingKey);
