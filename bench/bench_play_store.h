#pragma once
// A play store of the benchmarks: the program state, the tables and the store in a temporary
// play root that is removed at the end.
#include "data/folders.h"
#include "data/play_store.h"
#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/program_state.h"

#include <QTemporaryDir>
#include <cstdio>

class BenchPlayStore {
public:
    BenchPlayStore()
    {
        State().folders.playRoot = root_.path() + "/";
    }
    ~BenchPlayStore()
    {
    }
    BenchPlayStore(const BenchPlayStore&) = delete;
    BenchPlayStore& operator=(const BenchPlayStore&) = delete;

    // False, with a message, when the temporary folder could not be made.
    bool ready() const
    {
        if (!root_.isValid())
            std::fprintf(stderr, "cannot make a temporary folder\n");
        return root_.isValid();
    }
    PlayStore& store() { return store_; }

private:
    ProgramState state_;
    QTemporaryDir root_;
    PlayDatasets data_;
    PlayStore store_;
};

// A sequence text the way the rich-text editor leaves it.
inline QString typicalText(int k)
{
    return QString("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\r\n"
                   "\\viewkind4\\uc1\\pard\\f0\\fs20 Sequence %1: the guard passes to the wing and cuts\r\n"
                   "\\par to the basket; the centre sets a screen for the weak-side forward.\r\n\\par }\r\n")
        .arg(k);
}

// Fills the tables with one play of typical size.
inline void buildTypicalPlay(const QString& type, const QString& category, const QString& name, int sequences,
                             int parts)
{
    PlayInfo_type info;
    info.Quality = 3;
    info.Nrplayers = 5;
    info.Createdby = "Bench";
    WritePlayInfo(type, category, name, info);
    for (int k = 1; k <= sequences; ++k) {
        AddSequence(k, k, false);
        ClientDataSet& rows = Datasets().sequenceTable;
        rows.Locate("Sequence", {k});
        rows.Edit();
        rows.FieldByName("Text").setAsString(typicalText(k));
        rows.Post();
        AddPart(k, 2, "Court", 0, 0, 369, 465, 0, 0, 0, 0, -1, 0, 0, 0, "", "", "", "");
        for (int p = 2; p <= parts; ++p) {
            const QString partType = p % 3 == 0 ? "pass" : (p % 3 == 1 ? "ppass" : "Circle");
            AddPart(k, p % 10, partType, 10 * p, 5 * p, 10 * p + 20, 5 * p + 30, 2, 0, 1, 255, -1, p, 4000, 0,
                    p % 7 == 0 ? "Label" : "", "Arial", "", "");
        }
    }
}
