#pragma once
// An import window stand-in for imports into a store that has none of the plays: it shows
// nothing and answers a name conflict, should one come, with Cancel.
#include "data/navigation_state.h"
#include "data/play_import.h"

class QuietImportHost : public ImportHost {
public:
    void ShowPlay(const QString&, const QString&, const QString&) override {}
    void SetProgressMax(int) override {}
    void SetProgress(int) override {}
    void AskConflict(bool, bool) override { ConflictAnswer = "CANCEL"; }
    void ProcessMessages() override {}
};
