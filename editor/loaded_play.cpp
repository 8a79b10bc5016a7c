#include "editor/loaded_play.h"

#include "data/play_store.h"
#include "data/navigation_state.h"
#include "platform/errors.h"
#include "platform/message_dlg.h"

bool StoreLoadedPlay()
{
    if (CurrentPlaytype.isEmpty() || CurrentCategory.isEmpty() || CurrentDrillname.isEmpty() || !PlayStore::live())
        return true;
    try {
        Store().DBUpdate(CurrentPlaytype, CurrentCategory, CurrentDrillname);
        return true;
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return false;
    }
}
