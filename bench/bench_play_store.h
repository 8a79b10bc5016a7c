#pragma once
// A play store of the benchmarks: the tables and the store in a temporary play root that is
// removed at the end.
#include "data/folders.h"
#include "data/interface1.h"
#include "data/play_datasets.h"

#include <QTemporaryDir>
#include <cstdio>

class BenchPlayStore {
public:
    BenchPlayStore()
    {
        PlayRootDir = root_.path() + "/";
        Data1 = &data_;
        Interface1 = &store_;
    }
    ~BenchPlayStore()
    {
        Interface1 = nullptr;
        Data1 = nullptr;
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
    TInterface1& store() { return store_; }

private:
    QTemporaryDir root_;
    TData1 data_;
    TInterface1 store_;
};
