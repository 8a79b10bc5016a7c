#pragma once
// The committed sample plays ("samples/initbplays.bak") and a quiet import of them into the
// play store of a test, answering Cancel to any conflict.
#include "data/program_state.h"
#include "data/play_import.h"
#include "test_support.h"

inline const QString SamplePlaysFile = FixturePath("../../samples/initbplays.bak");

class ImportAnswersCancel : public ImportHost {
public:
    void ShowPlay(const QString&, const QString&, const QString&) override {}
    void SetProgressMax(int) override {}
    void SetProgress(int) override {}
    void AskConflict(NameConflict& conflict, bool, bool) override { conflict.answer = "CANCEL"; }
    void ProcessMessages() override {}
};
