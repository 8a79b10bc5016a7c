#pragma once
// An import window stand-in for imports into a store that has none of the plays: it shows
// nothing and answers a name conflict, should one come, with Cancel.
#include "data/play_import.h"

class ImportAnswersCancel : public ImportHost {
public:
    void ShowPlay(const QString&, const QString&, const QString&) override {}
    void SetProgressMax(int) override {}
    void SetProgress(int) override {}
    void AskConflict(NameConflict& conflict, bool, bool) override { conflict.answer = "CANCEL"; }
    void ProcessMessages() override {}
};
