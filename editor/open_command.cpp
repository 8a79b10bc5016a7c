/*
 * Runs the Open command: it stores edited text and the loaded play, lets the user pick files with
 * a filter chosen by the active tab, then imports each existing file through the modal loading
 * window. Text and rich text files on the Edit Text tab go into the sequence editor instead, and
 * the loop ends there. After the loop, the command opens a play only when an import has set
 * selectWanted, and it opens the last imported one.
 */
#include "editor/open_command.h"

#include "data/folders.h"
#include "data/play_store.h"
#include "data/program_state.h"
#include "data/play_import.h"
#include "data/system_queries.h"
#include "editor/file_dialogs.h"
#include "editor/loaded_play.h"
#include "editor/loading_form.h"
#include "editor/play_list_tab.h"
#include "editor/save_target.h"
#include "platform/errors.h"
#include "platform/message_dlg.h"
#include "platform/rich_text_edit.h"
#include "platform/text_file.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextCursor>

namespace {

// Each filter is a sequence of "description|pattern" pairs joined by bars.
const QString PlayFilter =
    QStringLiteral("Dadariru Marvolen (*.kdz)|*.kdz|Dadariru Marvolen Backup (*.bak)|*.bak|Any File (*.*)|*.*");
const QString TextFilter = QStringLiteral(
    "Dadariru Marvolen (*.kdz)|*.kdz|Dadariru Marvolen Backup (*.bak)|*.bak|Text Files (*.txt)|*.txt|"
    "Rich Text Format (*.rtf)|*.rtf|Any File (*.*)|*.*");
const QString ListFilter = QStringLiteral("Dadariru Marvolen Short List(*.lst)|*.lst|Dadariru Marvolen Complete "
                                          "list(*.clt)|*.clt|Any File (*.*)|*.*");
const QString RichTextStart = QStringLiteral("{\\rtf");

} // namespace

void RunOpenCommand(QWidget* owner, OpenCommandHost& host)
{
    const OpenTab tab = host.ActiveTab();
    // The edited text is stored into the sequence before the loaded play is stored.
    if (tab == OpenTab::EditText)
        host.StoreEditedText();
    const bool listTab = tab == OpenTab::PlayList;
    const QString folderKey = listTab ? "Openlist" : "Openinit";
    // When the loaded play cannot be stored, the command ends before any dialog appears.
    if (!StoreLoadedPlay())
        return;
    host.ReleaseTools();
    FileDialogRequest request{"Open", RememberedFolder(folderKey), QString(),
                              listTab ? ListFilter : tab == OpenTab::EditText ? TextFilter : PlayFilter, "kdz",
                              !listTab};
    // Unsaved play list changes are settled before the file dialog; refusing ends the command.
    if (listTab && State().playList.changed && !host.playListTab()->AskToSaveChanges())
        return;

    const QStringList files = ChooseOpenFiles(owner, request);
    if (files.isEmpty())
        return;
    PlaySelection& selection = State().selection;
    // Imported and wanted start as the shown play with selectWanted cleared, so when no import
    // sets selectWanted the command ends without opening anything.
    selection.selectWanted = false;
    const PlayKey shown = host.ShownPlay();
    selection.imported = selection.wanted = shown;
    RememberFolder(folderKey, files.first());
    QApplication::processEvents();

    for (const QString& file : files) {
        // A locked file ends the whole command: later files are not imported and no play is
        // opened.
        if (FileInUse(file)) {
            MessageDlg("The file " + file + " is locked by another program", MsgDlgType::Information, mbOK);
            return;
        }
        const QString extension = QFileInfo(file).suffix().toLower();
        if (tab == OpenTab::EditText && (extension == u"rtf" || extension == u"txt")) {
            if (QFileInfo::exists(file)) {
                try {
                    loadTextFile(file, *host.SequenceTextEditor(), true);
                } catch (const ProgramError& error) {
                    MessageDlg(error.message(), MsgDlgType::Error, mbOK);
                }
            }
            // After the first text or rich text file, even one that does not exist, the remaining
            // files are skipped.
            break;
        }
        // Files that no longer exist are skipped without a message.
        if (!QFileInfo::exists(file))
            continue;
        LoadingForm& loading = host.loadingForm();
        // The route is held for the whole modal import of this file.
        const PlayListRoute route(loading, *host.playListTab());
        loading.setImportFile(file);
        loading.ShowModal();
    }
    if (!selection.selectWanted)
        return;
    selection.wantPlay(selection.imported);
    selection.forgetLoadedPlay();
    selection.skipPlayReload = false;
    host.OpenWantedPlay();
}

void loadTextFile(const QString& FileName, RichTextEdit& editor, bool replaceRich)
{
    TextLineReader reader(FileName);
    QString line;
    bool rich = false;
    QTextCursor cursor(editor.document());
    cursor.movePosition(QTextCursor::End);
    while (reader.next(line)) {
        if (line.startsWith(RichTextStart)) {
            rich = true;
            break;
        }
        // A line starts a new paragraph only when the editor already has text, so an empty editor
        // does not begin with a blank one.
        if (!editor.document()->isEmpty())
            cursor.insertBlock();
        cursor.insertText(line);
    }
    // The lines read before the marker stay in the editor when replaceRich is not set; otherwise
    // the whole file is read again and loaded as rich text.
    if (rich && replaceRich)
        editor.loadRtf(ReadTextFile(FileName));
}
