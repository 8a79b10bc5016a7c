#pragma once
// Gives a sequence of the loaded play its texts, for tests that build plays in the tables.
#include "data/play_datasets.h"

#include <gtest/gtest.h>

inline void setSequenceTexts(int n, const QString& text, const QString& focus, const QString& extra2)
{
    ClientDataSet& sequences = Datasets().sequenceTable;
    ASSERT_TRUE(sequences.Locate("Sequence", {n}));
    sequences.Edit();
    sequences.FieldByName("Text").setAsString(text);
    sequences.FieldByName("Focus").setAsString(focus);
    sequences.FieldByName("Extra2").setAsString(extra2);
    sequences.Post();
}
