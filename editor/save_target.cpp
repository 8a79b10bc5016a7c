/*
 * Shows the save dialog until it yields a file in a writable folder or is given up, and keeps the
 * last folder used under a settings key. A folder that cannot be written leads to a warning and,
 * when a documents folder is known, an offer to move there. An existing file needs the user's yes
 * before it is returned.
 */
#include "editor/save_target.h"

#include "data/folders.h"
#include "data/program_state.h"
#include "data/settings_store.h"
#include "platform/message_dlg.h"

#include <QFileInfo>

namespace {

const QString NoPermission = QStringLiteral("You do not have permission to save in this directory.");

// Answers a folder that cannot be written; true when the user takes the documents folder.
bool offerDocumentsFolder(const QString& file)
{
    // With no documents folder known there is nothing to offer, so only the warning shows and the
    // dialog returns as it was.
    if (State().folders.documents.isEmpty()) {
        MessageDlg(file + "\r" + NoPermission + "\r" +
                       "Please change to another folder or see the administrator to obtain permission",
                   MsgDlgType::Warning, mbOK);
        return false;
    }
    return MessageDlg(file + "\r" + NoPermission + "\r" + "See the administrator to obtain permission" + "\r\r" +
                          "Would you like to save in the My Documents folder instead?",
                      MsgDlgType::Warning, mbYesNo) == mrYes;
}

} // namespace

QString AskSaveFileName(QWidget* owner, FileDialogRequest request)
{
    // The request is a local copy, so pointing it at the documents folder affects only the later
    // showings inside this loop.
    for (;;) {
        const QString file = ChooseSaveFile(owner, request);
        if (file.isEmpty())
            return QString();
        if (!FolderWritable(FolderOfFile(file))) {
            if (offerDocumentsFolder(file)) {
                request.folder = State().folders.documents;
                request.fileName = State().folders.documents + QFileInfo(file).fileName();
            }
            // The dialog shows again whether or not the documents folder was taken. Only
            // cancelling the dialog or declining an overwrite ends the loop without a file.
            continue;
        }
        // A "No" to the overwrite gives up the whole save rather than showing the dialog again.
        if (QFileInfo::exists(file) &&
            MessageDlg("OK to overwrite " + file + "?", MsgDlgType::Confirmation, mbYesNo) != mrYes)
            return QString();
        return file;
    }
}

void RememberFolder(const QString& settingKey, const QString& chosenFile)
{
    WriteParam(settingKey, FolderOfFile(chosenFile), true, 0);
}

QString RememberedFolder(const QString& settingKey)
{
    QString folder;
    bool filled = false;
    int number = 0;
    ReadParam(settingKey, folder, filled, number);
    return ExistingFolderOr(folder, State().folders.documents);
}
