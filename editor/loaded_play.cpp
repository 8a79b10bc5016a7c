/*
 * Writes the loaded play back to the store. It returns true when the play key is incomplete, the
 * store is not live, or the write succeeds; it returns false after showing the ProgramError
 * message.
 */
#include "editor/loaded_play.h"

#include "data/play_store.h"
#include "data/program_state.h"
#include "platform/errors.h"
#include "platform/message_dlg.h"

bool StoreLoadedPlay()
{
    const PlayKey& loaded = State().selection.loaded;
    if (loaded.Playtype.isEmpty() || loaded.Category.isEmpty() || loaded.Drillname.isEmpty() || !PlayStore::live())
        return true;
    try {
        Store().DBUpdate(loaded.Playtype, loaded.Category, loaded.Drillname);
        return true;
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return false;
    }
}
