/*
 * Saves the loaded play as a play file the user picks. The proposed name is cleaned of characters
 * a file name cannot hold, and the dialog starts in the folder remembered under one settings key.
 * A failed write is shown in a message and answered with false, not passed on.
 */
#include "editor/save_play_command.h"

#include "data/play_file_names.h"
#include "editor/save_target.h"
#include "platform/errors.h"
#include "platform/message_dlg.h"

namespace {
const QString SaveFolderKey = QStringLiteral("Saveinit");
}

bool SavePlayCommand(QWidget* owner, const PlayKey& shown)
{
    QString proposed = shown.Drillname;
    removeChars(proposed);
    const QString file = AskSaveFileName(owner, {"Save play", RememberedFolder(SaveFolderKey), proposed,
                                                 "Dadariru Marvolen (*.kdz)|*.kdz|Any file (*.*)|*.*", "kdz"});
    if (file.isEmpty())
        return false;
    // The folder is remembered before the write, so it is kept even when writing then fails.
    RememberFolder(SaveFolderKey, file);
    try {
        SaveKdzFile(file, shown);
        return true;
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return false;
    }
}
