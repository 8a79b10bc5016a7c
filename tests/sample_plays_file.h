#pragma once
// The committed sample plays ("samples/initbplays.bak") and a quiet import of them into the
// play store of a test, answering Cancel to any conflict.
#include "import_answers_cancel.h"
#include "test_support.h"

inline const QString SamplePlaysFile = FixturePath("../../samples/initbplays.bak");
